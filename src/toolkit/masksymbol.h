#pragma once

#include <QChar>

// One placeholder character of a mask: which characters it accepts and what
// it stores for them.
class CMaskSymbol {
public:
    using TestFunc = bool (*)(QChar);
    using ConvertFunc = QChar (*)(QChar);

    // No test accepts every character; no conversion stores it unchanged.
    CMaskSymbol(QChar ch, TestFunc pfnTest, ConvertFunc pfnConvert = nullptr)
        : m_ch(ch), m_pfnTest(pfnTest), m_pfnConvert(pfnConvert) {}
    virtual ~CMaskSymbol() = default;

    QChar GetChar() const { return m_ch; }
    virtual bool Test(QChar ch) const { return !m_pfnTest || m_pfnTest(ch); }
    virtual QChar Convert(QChar ch) const { return m_pfnConvert ? m_pfnConvert(ch) : ch; }

private:
    QChar m_ch;
    TestFunc m_pfnTest;
    ConvertFunc m_pfnConvert;
};
