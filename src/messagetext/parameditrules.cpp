#include "messagetext/parameditrules.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "blocks/analogblocks.h"
#include "blocks/blockcounters.h"
#include "blocks/blocktime.h"
#include "model/blockobj.h"
#include "model/hextext.h"

namespace {

using Control = ParamEditControl;
using namespace ParamEditId;

constexpr int kDateMessageId = 632;

bool In(int n, int lo, int hi) { return n >= lo && n <= hi; }

QString Between(int lo, int hi) {
    return QStringLiteral("Please enter an integer between %1 and %2").arg(lo).arg(hi);
}

// A string-table text with two "%d" filled in order.
QString FormatTwo(QString strFormat, int n1, int n2) {
    for (const int n : {n1, n2}) {
        const qsizetype i = strFormat.indexOf(QLatin1String("%d"));
        if (i < 0) break;
        strFormat.replace(i, 2, QString::number(n));
    }
    return strFormat;
}

// ---- Where each parameter lives in the block

// The time parameter (1 or 2) a time-pair field edits.
int TimeParamOf(int nType, int nParam) {
    switch (nType) {
        case 402:
            return nParam == 7 ? 2 : 1;
        case 405:
        case 406:
            return nParam == 39 ? 2 : 1;
        case 407:
            return nParam == 11 ? 2 : 1;
        case 408:
            return 2;
        case 409:
            return nParam == 41 ? 2 : 1;
        default:
            return 1;
    }
}

struct TimeFields {
    int* pFirst;
    int* pSecond;
    int* pBase;
};

TimeFields TimeFieldsOf(CBlockObj& b, int k) {
    if (k == 2) return {&b.m_nPar14, &b.m_nPar13, &b.m_nPar15};
    return {&b.m_nPar9, &b.m_nPar8, &b.m_nPar10};
}

// The week cam of a weekly-timer field: its position in the parameter list, three per cam.
size_t CamOf(int nFieldKind) { return In(nFieldKind, 0, 8) ? size_t(nFieldKind / 3) : 0; }

bool IsOnTime(int nParam) { return nParam == 42 || nParam == 45 || nParam == 48; }

// The integer field a kind-5 or kind-6 parameter edits; null when the field shows none.
int* IntegerField(CBlockObj& b, int nParam) {
    const int t = b.m_nType;
    auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b);
    switch (t) {
        case 800:
            return nParam == 17 ? &b.m_nPar9 : nParam == 18 ? &b.m_nPar14 : nullptr;
        case 801:
            return nParam == 19 ? &b.m_nPar9 : nullptr;
        case 802:
            return nParam == 37 ? &b.m_nPar9 : nParam == 38 ? &b.m_nPar8 : nullptr;
        case 803:
        case 804:
        case 806:
        case 807:
            if (!pAnalog) return nullptr;
            if (nParam == 24) return &pAnalog->m_nThreshold1;
            if (nParam == 31 || (nParam == 25 && t != 807)) return &pAnalog->m_nThreshold2;
            return nullptr;
        case 815: {
            int* const v[] = {&b.m_nPar9, &b.m_nPar14, &b.m_nPar19, &b.m_nPar21};
            return In(nParam, 71, 74) ? v[nParam - 71] : nullptr;
        }
        case 844:
            return nParam == 121 ? &b.m_nPar14 : nullptr;
        case 848:
            return nParam == 140   ? &b.m_nPar7
                   : nParam == 141 ? &b.m_nPar9
                   : nParam == 142 ? &b.m_nPar14
                                   : nullptr;
        case 849:
        case 850:
        case 851:
        case 852:
            if (nParam == 126 || nParam == 138) return &b.m_nPar14;
            if (nParam == 127 || nParam == 143) return &b.m_nPar19;
            return nullptr;
        default:
            // The number parameter of the word blocks, the divisor of modulo and remainder.
            return In(t, 834, 837) || t == 846 || t == 854 || t == 862 || t == 863 ? &b.m_nPar9 : nullptr;
    }
}

// Whether the field shows the block's current count rather than a parameter.
bool ShowsCount(int nType, int nParam) {
    return (nType == 800 && nParam == 16) || (nType == 848 && nParam == 144);
}

int* ChoiceField(CBlockObj& b, int nParam) {
    switch (b.m_nType) {
        case 844:
        case 845:
            return &b.m_nPar9;
        case 848:
            return nParam == 130 ? &b.m_nPar19 : nullptr;
        default:
            return &b.m_nPar10;  // base of 864, decimal places of 871 and 872
    }
}

QStringList ChoiceItems(int nType) {
    if (nType == 844 || nType == 845) return {"Maximum", "Minimum", "Average"};
    if (nType == 848) return {"I0&I1", "I2&I3"};
    if (nType == 864) return {"e", "2", "10"};
    return {"0", "1", "2", "3", "4", "5"};
}

int Digits(int n) { return int(QString::number(n).size()); }

// ---- Geometry

struct Cells {
    int U, H, n;
    QRect Cell(int k) const { return QRect(k * U, 0, U, H); }
    QRect Span(int k, int nCount) const { return QRect(k * U, 0, nCount * U, H); }
    QRect AllButLast() const { return QRect(0, 0, (n - 1) * U, H); }
    QRect Last() const { return Cell(n - 1); }
};

QRect EditRect(QRect rc) { return rc.adjusted(0, 7, 0, -4); }

Control Edit(int nId, QRect rcCells, Control::Entry entry, int nLimit, const QString& strText, bool bGroup) {
    Control c;
    c.nId = nId;
    c.type = Control::Type::edit;
    c.rc = EditRect(rcCells);
    c.entry = entry;
    c.nTextLimit = nLimit;
    c.strText = strText;
    c.bGroupStart = bGroup;
    return c;
}

Control Spin(int nId, QRect rc, int nBuddy, int nMin, int nMax) {
    Control c;
    c.nId = nId;
    c.type = Control::Type::spin;
    c.rc = rc;
    c.nBuddy = nBuddy;
    c.nMin = nMin;
    c.nMax = nMax;
    return c;
}

Control List(QRect rcCells, const QStringList& items, int nSel, int nListHeight, int H) {
    Control c;
    c.nId = kList;
    c.type = Control::Type::list;
    c.rc = QRect(rcCells.left(), rcCells.top() + 7, rcCells.width(), H - 15);
    c.items = items;
    c.nSelection = nSel;
    c.nListHeight = nListHeight;
    return c;
}

Control Check(int nId, QRect rc, bool bChecked, bool bGroup) {
    Control c;
    c.nId = nId;
    c.type = Control::Type::check;
    c.rc = rc;
    c.bChecked = bChecked;
    c.bGroupStart = bGroup;
    return c;
}

void AddTimePair(std::vector<Control>& out, CBlockObj& b, int nParam, const Cells& g) {
    const TimeFields f = TimeFieldsOf(b, TimeParamOf(b.m_nType, nParam));
    const int nLimit = Digits(b.m_nMaxValue);
    out.push_back(
        Edit(kFirstEdit, g.Cell(0), Control::Entry::digits, nLimit, QString::number(*f.pFirst), true));
    out.push_back(Spin(kFirstSpin, g.Cell(1), kFirstEdit, 0, 99));
    out.push_back(
        Edit(kSecondEdit, g.Cell(2), Control::Entry::digits, nLimit, QString::number(*f.pSecond), false));
    out.push_back(Spin(kSecondSpin, g.Cell(3), kSecondEdit, 0, 99));
    out.push_back(List(g.Span(4, 2), {"h", "m", "s"}, *f.pBase, 4 * g.H - 53, g.H));
}

void AddWeeklyTime(std::vector<Control>& out, CBlockTime& b, int nParam, int nFieldKind, const Cells& g) {
    const size_t cam = CamOf(nFieldKind);
    const bool bOn = IsOnTime(nParam);
    const auto& time = bOn ? b.m_nCamOnTime[cam] : b.m_nCamOffTime[cam];
    const bool bDisabled = (bOn ? b.m_nCamOnUnset[cam] : b.m_nCamOffUnset[cam]) != 0;
    const int nLimit = Digits(b.m_nMaxValue);
    out.push_back(Check(kFirstCheck, g.Cell(0).adjusted(2, 11, -2, -8), bDisabled, false));
    out.push_back(
        Edit(kFirstEdit, g.Cell(1), Control::Entry::digits, nLimit, QString::number(time[0]), false));
    out.push_back(Spin(kFirstSpin, g.Cell(2), kFirstEdit, 0, 99));
    out.push_back(
        Edit(kSecondEdit, g.Cell(3), Control::Entry::digits, nLimit, QString::number(time[1]), false));
    out.push_back(Spin(kSecondSpin, g.Cell(4), kSecondEdit, 0, 99));
    for (size_t i = 1; i < out.size(); ++i) out[i].bEnabled = !bDisabled;
}

void AddWeekdays(std::vector<Control>& out, CBlockTime& b, int nFieldKind, const Cells& g) {
    static const char* const kLetters[] = {"M", "T", "W", "T", "F", "S", "S"};
    const size_t cam = CamOf(nFieldKind);
    for (int i = 0; i < 7; ++i) {
        Control label;
        label.nId = kLabel;
        label.type = Control::Type::label;
        label.rc = g.Cell(i).adjusted(0, 0, 0, -15);
        label.strText = QString::fromLatin1(kLetters[i]);
        out.push_back(label);
        const size_t day = size_t((i + 1) % 7);  // the block keeps Sunday first
        out.push_back(
            Check(kFirstCheck + i, g.Cell(i).adjusted(3, 17, -3, 0), b.m_nCamDays[cam][day] != 0, i == 0));
    }
}

void AddDate(std::vector<Control>& out, const CBlockObj& b, int nParam, const Cells& g) {
    const int nMonth = nParam == 35 ? b.m_nPar9 : nParam == 36 ? b.m_nPar14 : 0;
    const int nDay = nParam == 35 ? b.m_nPar8 : nParam == 36 ? b.m_nPar13 : 0;
    const int nLimit = Digits(b.m_nMaxValue);
    out.push_back(Edit(kMonthEdit, g.Cell(0), Control::Entry::digits, nLimit, QString::number(nMonth), true));
    out.push_back(Spin(kMonthSpin, g.Cell(1), kMonthEdit, 1, 12));
    out.push_back(Edit(kDayEdit, g.Cell(2), Control::Entry::digits, nLimit, QString::number(nDay), false));
    out.push_back(Spin(kDaySpin, g.Cell(3), kDayEdit, 1, 31));
}

void AddIntegerSpin(std::vector<Control>& out, CBlockObj& b, int nParam, const Cells& g) {
    const int t = b.m_nType;
    int nValue = 0;
    if (ShowsCount(t, nParam))
        nValue = int(b.m_dCurrent);
    else if (const int* p = IntegerField(b, nParam))
        nValue = *p;
    Control::Entry entry = Control::Entry::digits;
    int nLimit = Digits(b.m_nMaxValue);
    if (In(t, 803, 807)) {
        entry = Control::Entry::integer;  // whole digits as many as the maximum has; a sign may come first
    } else if (t == 862 || t == 863 || t == 848) {
        entry = Control::Entry::integer;
        nLimit = Digits(b.m_nMinValue);  // room for the minus sign
    }
    out.push_back(Edit(kFirstEdit, g.AllButLast(), entry, nLimit, QString::number(nValue), true));
    out.push_back(Spin(kFirstSpin, g.Last(), kFirstEdit, b.m_nMinValue, b.m_nMaxValue));
}

}  // namespace

ParamEditKind ParamEditKindOf(int nType, int nParam) {
    using K = ParamEditKind;
    if (In(nType, 400, 409)) return K::timePair;
    if (nType == 410) {
        if (nParam == 15 || nParam == 44 || nParam == 47) return K::weekdays;
        if (In(nParam, 42, 43) || In(nParam, 45, 46) || In(nParam, 48, 49)) return K::weeklyTime;
        return K::noControls;
    }
    if (nType == 411) return K::date;
    if (nType == 844) return nParam == 121 ? K::integerPlain : K::choice;
    if (nType == 845 || nType == 871 || nType == 872 || (nType == 848 && nParam == 130) ||
        (nType == 864 && nParam == 122))
        return K::choice;
    if (In(nType, 849, 852)) return K::integerPlain;
    if (nType == 838 || nType == 839 || In(nType, 841, 843)) return K::hexMask;
    if (nType == 864 || nType == 865 || nType == 869 || nType == 870 || In(nType, 873, 879))
        return K::decimal;
    if (In(nType, 800, 804) || nType == 806 || nType == 807 || nType == 815 || In(nType, 834, 837) ||
        nType == 846 || nType == 848 || nType == 854 || nType == 862 || nType == 863)
        return K::integerSpin;
    return K::noControls;
}

ParamEditLayout BuildParamEditLayout(const CBlockObj& block, int nParam, int nFieldKind, QRect rcField,
                                     int nCells) {
    ParamEditLayout layout;
    layout.kind = ParamEditKindOf(block.m_nType, nParam);
    auto& b = const_cast<CBlockObj&>(block);  // the field getters serve reading and writing
    const int n = std::max(1, nCells);
    const Cells g{rcField.width() / n, rcField.height(), n};
    std::vector<Control>& out = layout.controls;
    auto* pTime = dynamic_cast<CBlockTime*>(&b);
    switch (layout.kind) {
        case ParamEditKind::timePair:
            AddTimePair(out, b, nParam, g);
            break;
        case ParamEditKind::weeklyTime:
            if (pTime) AddWeeklyTime(out, *pTime, nParam, nFieldKind, g);
            break;
        case ParamEditKind::weekdays:
            if (pTime) AddWeekdays(out, *pTime, nFieldKind, g);
            break;
        case ParamEditKind::date:
            AddDate(out, b, nParam, g);
            break;
        case ParamEditKind::integerSpin:
            AddIntegerSpin(out, b, nParam, g);
            break;
        case ParamEditKind::integerPlain: {
            const int* p = IntegerField(b, nParam);
            out.push_back(Edit(kFirstEdit, g.AllButLast(), Control::Entry::digits, Digits(b.m_nMaxValue),
                               QString::number(uint32_t(p ? *p : 0)), true));
            break;
        }
        case ParamEditKind::hexMask:
            out.push_back(Edit(kFirstEdit, g.AllButLast(), Control::Entry::uppercase,
                               int(QString::number(uint32_t(b.m_nMaxValue) & 0xFFFF, 16).size()),
                               QString::number(uint32_t(b.m_nPar9) & 0xFFFF, 16).toUpper(), true));
            break;
        case ParamEditKind::choice: {
            const int* p = ChoiceField(b, nParam);
            out.push_back(List(g.Span(0, n), ChoiceItems(b.m_nType), p ? *p : 0, 8 * g.H - 113, g.H));
            break;
        }
        case ParamEditKind::decimal:
            out.push_back(
                Edit(kFirstEdit, g.AllButLast(), Control::Entry::decimal, 5, DecimalText(b.m_dExtra), true));
            out.push_back(Spin(kDecimalSpin, g.Last(), kFirstEdit, b.m_nMinValue, b.m_nMaxValue));
            break;
        case ParamEditKind::noControls:
            break;
    }
    return layout;
}

QRect ParamEditPopupRect(QRect rcField, QRect rcVisible) {
    if (rcVisible.isEmpty()) return rcField;
    QRect rc(rcField.topLeft(), QSize(std::min(rcField.width(), rcVisible.width()),
                                      std::min(rcField.height(), rcVisible.height())));
    if (rc.right() > rcVisible.right()) rc.moveRight(rcVisible.right());
    if (rc.bottom() > rcVisible.bottom()) rc.moveBottom(rcVisible.bottom());
    if (rc.left() < rcVisible.left()) rc.moveLeft(rcVisible.left());
    if (rc.top() < rcVisible.top()) rc.moveTop(rcVisible.top());
    return rc;
}

ParamApplyResult ApplyParamEdit(CBlockObj& b, int nParam, int nFieldKind, const ParamEditValues& values,
                                const std::function<QString(int nId)>& pfnText) {
    ParamApplyResult result;
    const int t = b.m_nType;
    auto refuse = [&result](const QString& strMessage) {
        result.strMessage = strMessage;
        return result;
    };
    auto intOf = [&values](int nId) { return ReadInteger(values.texts.value(nId)); };
    switch (ParamEditKindOf(t, nParam)) {
        case ParamEditKind::timePair: {
            const int nBase = values.nSelection;
            const int a = intOf(kFirstEdit);
            const int v = intOf(kSecondEdit);
            // Neither value may exceed two digits; the second counts minutes or seconds below 60.
            if (!In(a, 0, 99)) return refuse(Between(0, 99));
            if ((nBase == 0 || nBase == 1) && !In(v, 0, 59)) return refuse(Between(0, 59));
            if (!In(v, 0, 99)) return refuse(Between(0, 99));
            const TimeFields f = TimeFieldsOf(b, TimeParamOf(t, nParam));
            *f.pFirst = a;
            *f.pSecond = v;
            *f.pBase = nBase;
            auto* pTime = dynamic_cast<CBlockTime*>(&b);
            const bool bTakesCurrent = t == 402 || t == 404 || t == 405 || t == 406 || t == 408 || t == 409;
            if (bTakesCurrent && pTime && !pTime->m_nTimerRunning) {
                double dMs = 0.0;
                if (nBase == 0) dMs = (60.0 * a + v) * 60000.0;
                if (nBase == 1) dMs = (60.0 * a + v) * 1000.0;
                if (nBase == 2) dMs = (100.0 * a + v) * 10.0;
                b.m_dCurrent = dMs;
            }
            break;
        }
        case ParamEditKind::weeklyTime: {
            auto* pTime = dynamic_cast<CBlockTime*>(&b);
            if (!pTime) return result;
            const bool bDisabled = values.checks.value(kFirstCheck);
            const int h = intOf(kFirstEdit);
            const int m = intOf(kSecondEdit);
            if (!bDisabled && !In(h, 0, 23)) return refuse(Between(0, 23));
            if (!bDisabled && !In(m, 0, 59)) return refuse(Between(0, 59));
            const size_t cam = CamOf(nFieldKind);
            const bool bOn = IsOnTime(nParam);
            (bOn ? pTime->m_nCamOnUnset : pTime->m_nCamOffUnset)[cam] = bDisabled ? 1 : 0;
            auto& time = bOn ? pTime->m_nCamOnTime[cam] : pTime->m_nCamOffTime[cam];
            time[0] = h;
            time[1] = m;
            break;
        }
        case ParamEditKind::weekdays: {
            auto* pTime = dynamic_cast<CBlockTime*>(&b);
            if (!pTime) return result;
            const size_t cam = CamOf(nFieldKind);
            for (int i = 0; i < 7; ++i)
                pTime->m_nCamDays[cam][size_t((i + 1) % 7)] = values.checks.value(kFirstCheck + i) ? 1 : 0;
            break;
        }
        case ParamEditKind::date: {
            const int nMonth = intOf(kMonthEdit);
            const int nDay = intOf(kDayEdit);
            auto dateRefusal = [&](int lo, int hi) {
                return refuse(FormatTwo(pfnText ? pfnText(kDateMessageId) : QString(), lo, hi));
            };
            if (!In(nMonth, 1, 12)) return dateRefusal(1, 12);
            if (!In(nDay, 1, 31)) return dateRefusal(1, 31);
            if (nDay == 31 && (nMonth == 4 || nMonth == 6 || nMonth == 9 || nMonth == 11))
                return dateRefusal(1, 30);
            if (nMonth == 2 && nDay >= 30) return dateRefusal(1, 29);
            if (nParam == 35) {
                b.m_nPar9 = nMonth;
                b.m_nPar8 = nDay;
            } else if (nParam == 36) {
                b.m_nPar14 = nMonth;
                b.m_nPar13 = nDay;
            } else {
                return result;
            }
            break;
        }
        case ParamEditKind::integerSpin:
        case ParamEditKind::integerPlain: {
            const int v = intOf(kFirstEdit);
            if (t == 801 && !In(v, 0, 1023)) return refuse(Between(0, 1023));
            if (In(t, 803, 807) && !In(v, -20000, 20000)) return refuse(Between(-20000, 20000));
            if (In(t, 834, 837) && !In(v, 1, 15))
                return refuse(QStringLiteral("Please enter an integer between 1 and 15"));
            if (t == 854 && !In(v, 0, 15))
                return refuse(QStringLiteral("Please enter an integer between 0 and 15"));
            if (t == 846 && !In(v, 1, 32767)) return refuse(Between(1, 32767));
            if ((t == 862 || t == 863) && (!In(v, -32767, 32767) || v == 0))
                return refuse(QStringLiteral("Please enter an integer between -32767 and 32767 and <> 0"));
            if (t == 848 && (In(nParam, 140, 142) || nParam == 144) && !In(v, -999999, 999999))
                return refuse(Between(-999999, 999999));
            if (t == 844 && !In(v, 1, 32)) return refuse(Between(1, 32));
            if (In(t, 849, 852) && !In(v, 0, 99999999)) return refuse(Between(0, 99999999));
            if (ShowsCount(t, nParam)) {
                b.m_dCurrent = v;
                result.bRefreshLiveValues = true;
            } else if (int* p = IntegerField(b, nParam)) {
                *p = v;
                if (t == 801) {
                    // The time to maintenance restarts from the new interval; no interval, no time.
                    auto* pHours = dynamic_cast<CBlockHCOUNTER*>(&b);
                    if (pHours) pHours->m_nMnRemaining = v > 0 ? 60 * (v - b.m_nPar14 % v) : 0;
                }
                result.bRefreshLiveValues = t == 807;
            } else {
                return result;
            }
            break;
        }
        case ParamEditKind::hexMask: {
            const std::optional<uint16_t> mask = HexTextToWord(values.texts.value(kFirstEdit));
            if (!mask)
                return refuse(
                    QStringLiteral("Please enter an Hexadecimal number  between 0x0000 and 0xFFFF"));
            b.m_nPar9 = *mask;
            break;
        }
        case ParamEditKind::choice:
            if (int* p = ChoiceField(b, nParam)) *p = values.nSelection;
            break;
        case ParamEditKind::decimal: {
            const double v = ReadDecimal(values.texts.value(kFirstEdit));
            if (v > 10000.0 || v < -10000.0)
                return refuse(QStringLiteral("Please enter an number between -10000 and 10000"));
            b.m_dExtra = v;
            break;
        }
        case ParamEditKind::noControls:
            return result;
    }
    result.bWritten = true;
    return result;
}

std::optional<double> StepDecimal(double dValue, int nDelta, double dMin, double dMax) {
    // Kept to hundredths, so that steps land on the limits exactly.
    const double d = std::round((dValue + nDelta * 0.01) * 100.0) / 100.0;
    if (d < dMin || d > dMax) return std::nullopt;
    return d;
}

int ReadInteger(const QString& strText) {
    static const QRegularExpression kLeading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = kLeading.match(strText);
    if (!match.hasMatch()) return 0;
    bool bOk = false;
    const qlonglong n = match.captured(1).toLongLong(&bOk);
    if (!bOk)
        return match.captured(1).startsWith(u'-') ? std::numeric_limits<int>::min()
                                                  : std::numeric_limits<int>::max();
    return int(std::clamp<qlonglong>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double ReadDecimal(const QString& strText) {
    static const QRegularExpression kLeading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = kLeading.match(strText);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

QString DecimalText(double dValue) { return QString::asprintf("%.2f", dValue); }
