#pragma once

#include <QString>
#include <array>

// The fixed stack of 20 texts through which the mathematical instruction
// converts and evaluates its formula. A push onto a full stack or a pop from an
// empty one changes nothing; the failure is remembered (never shown from a
// scan) so that the evaluation can log it once.
class CStringStack {
public:
    CStringStack() = default;

    bool IsEmpty() const { return m_nTop == -1; }
    bool IsFull() const { return m_nTop == m_nCapacity - 1; }

    // Drops the text when the stack is full.
    void Push(QString text);
    // Removes the top entry; nothing when empty.
    void Pop();
    // A copy of the top entry; empty when the stack is empty.
    QString Top();
    // Top and Pop in one.
    QString PopValue();

    int Count() const { return m_nTop + 1; }
    // The first failure ("Full Stack" or "Empty Stack"), empty when none.
    const QString& FirstError() const { return m_strFirstError; }

private:
    void Fail(const char* text);

    int m_nTop = -1;
    int m_nCapacity = 20;
    std::array<QString, 20> m_arrEntries;
    QString m_strFirstError;
};
