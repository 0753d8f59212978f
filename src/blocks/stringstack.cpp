#include "blocks/stringstack.h"

void CStringStack::Fail(const char* text) {
    if (m_strFirstError.isEmpty()) m_strFirstError = QString::fromLatin1(text);
}

void CStringStack::Push(QString text) {
    if (IsFull()) {
        Fail("Full Stack");
        return;
    }
    m_arrEntries[++m_nTop] = std::move(text);
}

void CStringStack::Pop() {
    if (IsEmpty()) {
        Fail("Empty Stack");
        return;
    }
    --m_nTop;
}

QString CStringStack::Top() {
    if (IsEmpty()) {
        Fail("Empty Stack");
        return {};
    }
    return m_arrEntries[m_nTop];
}

QString CStringStack::PopValue() {
    if (IsEmpty()) {
        Fail("Empty Stack");
        return {};
    }
    return m_arrEntries[m_nTop--];
}
