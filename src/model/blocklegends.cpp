// The parameter legend beside a block's parameter pin: a column of short
// texts left of the block with the block's time values, thresholds, gains,
// modes, references and its retentivity and protection marks. Pure
// presentation: it reads block fields and the series of the document.
#include <QPainter>
#include <algorithm>
#include <vector>

#include "model/amptypes.h"
#include "model/blockdrawfields.h"
#include "model/blockobj.h"
#include "model/decimaltext.h"
#include "model/drawingparts.h"
#include "model/legendformat.h"
#include "platform/dc.h"

namespace {

const QColor kLegendColour(64, 128, 64);
// The legend's columns and lines: the block text font's 6 x 12 cell.
constexpr int kLegendCharWidth = 6;
constexpr int kLegendLineHeight = 12;

QString RefUnit(int nBase) {
    return nBase == 0 ? QStringLiteral("m") : (nBase == 1 ? QStringLiteral("s") : QStringLiteral("ms"));
}
// "%02d" of a number, appended (the legends are rebuilt on every paint).
void AppendTwoDigits(QString& s, int n) {
    if (n >= 0 && n < 10) s.append(QLatin1Char('0'));
    s.append(DecimalText(n).View());
}

// "%02d:%02d" and the unit letter of the time base.
QString TimeText(int nHigh, int nLow, int nBase) {
    QString s;
    s.reserve(8);
    AppendTwoDigits(s, nHigh);
    s.append(QLatin1Char(':'));
    AppendTwoDigits(s, nLow);
    s.append(nBase == 0 ? QLatin1Char('h') : (nBase == 1 ? QLatin1Char('m') : QLatin1Char('s')));
    return s;
}
QString F(const char* pszFormat, auto... args) { return LegendText(pszFormat, args...); }

// The texts that several lines share, prepared before the lines are drawn.
struct Prepared {
    QString R, S, D1, D2, V1, V2, V3, V4, G, O, Pt, A1, A2;
};

// Block number of a resolved reference, as shown ("B%d").
int Bn(const CBlockObj* pRef) { return pRef->m_nNumber - 9000; }

void PrepareRetention(const CBlockObj& b, bool bNewer, Prepared& p) {
    const int t = b.m_nType;
    if (b.m_nPar0 != 0)
        p.R = t == 801 ? (b.m_nPar17 ? QStringLiteral("Q->0=R") : QStringLiteral("Q->0=R+En"))
                       : QStringLiteral("Rem=on\n");
    else if (t == 411)
        p.R = bNewer ? QStringLiteral("YY:MM.DD\n") : QStringLiteral("MM.DD\n");
    else
        p.R = QStringLiteral("Rem=off\n");
    p.S = b.m_nPar1 == 0 ? QStringLiteral("+") : QStringLiteral("-");
}

void PrepareDates(const CBlockObj& b, bool bNewer, Prepared& p) {
    const int ys = b.m_nPar6 - 2000, ye = b.m_nPar5 - 2000;
    if (bNewer) {
        if (b.m_nPar2) {
            p.D1 = F("%02d:**.%02d", ys, b.m_nPar8);
            p.D2 = F("%02d:**.%02d", ye, b.m_nPar13);
        } else {
            p.D1 = F("%02d:%02d.%02d", ys, b.m_nPar9, b.m_nPar8);
            p.D2 = F("%02d:%02d.%02d", ye, b.m_nPar14, b.m_nPar13);
        }
    } else if (b.m_nPar2) {
        p.D1 = F("**.%02d", b.m_nPar8);
        p.D2 = F("**.%02d", b.m_nPar13);
    } else {
        p.D1 = F("%02d.%02d", b.m_nPar9, b.m_nPar8);
        p.D2 = F("%02d.%02d", b.m_nPar14, b.m_nPar13);
    }
}

QString ModeWord(int n) {
    return n == 0 ? QStringLiteral("MAX") : (n == 1 ? QStringLiteral("MIN") : QStringLiteral("AVG"));
}

void PrepareValuesNewer(const CBlockObj& b, Prepared& p) {
    const int t = b.m_nType;
    const CBlockObj* r1 = b.m_pRefBlock[0];
    const CBlockObj* r2 = b.m_pRefBlock[1];
    // Value 1: the constant, or the reference when it is flagged and resolved.
    if (!b.m_bUseRef[0] || r1) {
        const bool bRef = b.m_bUseRef[0] != 0;
        switch (t) {
            case 800:
            case 848:
                p.V1 = bRef ? F("On=B%d", Bn(r1)) : F("On=%d", b.m_nPar9);
                break;
            case 801:
                p.V1 = bRef ? F("MI=B%dh", Bn(r1)) : F("MI=%dh%2dm", b.m_nPar9, b.m_nPar8);
                break;
            case 802:
                p.R = bRef ? F("G_T=B%dms", Bn(r1)) : F("G_T=%02d:%02ds", b.m_nPar14, b.m_nPar13);
                break;
            case 815:
            case 816:
                p.V1 = bRef ? F("V1=B%d", Bn(r1)) : F("V1=%d", b.m_nPar9);
                break;
            case 844:
                p.V1 = bRef ? F("Mode=B%d", Bn(r1)) : QStringLiteral("Mode=") + ModeWord(b.m_nPar9);
                break;
            case 845:
                p.V1 = bRef ? F("Mode=B%d", Bn(r1))
                            : QStringLiteral("Mode=") + ModeWord(b.m_nPar9) + QStringLiteral("(Ax,Ay)");
                break;
            case 846:
                p.V1 = bRef ? F("Base=B%d", Bn(r1)) : F("Base=%d", b.m_nPar9);
                break;
            case 864:
                p.V1 = bRef ? F("Base=B%d", Bn(r1))
                            : QStringLiteral("Base=") +
                                  (b.m_nPar10 == 0
                                       ? QStringLiteral("e")
                                       : (b.m_nPar10 == 1 ? QStringLiteral("2") : QStringLiteral("10")));
                break;
            case 850:
                p.V1 = bRef ? F("Steps=B%d", Bn(r1)) : F("Steps=%d", b.m_nPar19);
                break;
            case 852:
                p.V1 = bRef ? F("Number=B%d", Bn(r1)) : F("Number=%d", b.m_nPar19);
                break;
            default:
                p.V1 = bRef ? F("B%d", Bn(r1)) + RefUnit(b.m_nPar11)
                            : TimeText(b.m_nPar9, b.m_nPar8, b.m_nPar10);
                break;
        }
    }
    if (!b.m_bUseRef[1] || r2) {
        const bool bRef = b.m_bUseRef[1] != 0;
        switch (t) {
            case 800:
            case 848:
                p.V2 = bRef ? F("Off=B%d", Bn(r2)) : F("Off=%d", b.m_nPar14);
                break;
            case 801:
                p.V2 =
                    bRef ? F("B%d", Bn(r2)) + RefUnit(b.m_nPar12) : F("OT=%dh%2dm", b.m_nPar14, b.m_nPar13);
                break;
            case 815:
            case 816:
                p.V2 = bRef ? F("V2=B%d", Bn(r2)) : F("V2=%d", b.m_nPar14);
                break;
            case 844:
                p.V2 = bRef ? F("Count=B%d", Bn(r2)) : F("Count=%d", b.m_nPar14);
                break;
            case 849:
            case 850:
                p.V2 = bRef ? F("Speed=B%d", Bn(r2)) : F("Speed=%d", b.m_nPar14);
                break;
            case 851:
            case 852:
                p.V2 = bRef ? F("Pulse Width=B%d", Bn(r2)) : F("Pulse Width=%d", b.m_nPar14);
                break;
            default:
                p.V2 = bRef ? F("B%d", Bn(r2)) + RefUnit(b.m_nPar12)
                            : TimeText(b.m_nPar14, b.m_nPar13, b.m_nPar15);
                break;
        }
    }
    if (t == 408 || t == 409) {
        const int b1 = r1 ? b.m_nPar11 : b.m_nPar10;
        const int b2 = r2 ? b.m_nPar12 : b.m_nPar15;
        const int nBase = t == 409 ? b2 : b1;
        const CBlockObj* r3 = b.m_pRefBlock[2];
        const CBlockObj* r4 = b.m_pRefBlock[3];
        if (!b.m_bUseRef[2])
            p.V3 = TimeText(b.m_nPar19, b.m_nPar18, nBase);
        else if (r3)
            p.V3 = F("B%d", Bn(r3)) + RefUnit(nBase);
        if (!b.m_bUseRef[3])
            p.V4 = TimeText(b.m_nPar21, b.m_nPar20, nBase);
        else if (r4)
            p.V4 = F("B%d", Bn(r4)) + RefUnit(nBase);
    } else if (t == 815 || t == 816) {
        const CBlockObj* r3 = b.m_pRefBlock[2];
        const CBlockObj* r4 = b.m_pRefBlock[3];
        if (!b.m_bUseRef[2])
            p.V3 = F("V3=%d", b.m_nPar19);
        else if (r3)
            p.V3 = F("V3=B%d", Bn(r3));
        // A resolved fourth reference reads like the third one.
        if (!b.m_bUseRef[3])
            p.V4 = F("V4=%d", b.m_nPar21);
        else if (r4)
            p.V4 = F("V4=B%d", Bn(r4));
    }
}

void PrepareValuesOlder(const CBlockObj& b, Prepared& p) {
    const int t = b.m_nType;
    const CBlockObj* r1 = b.m_pRefBlock[0];
    const CBlockObj* r2 = b.m_pRefBlock[1];
    const bool bCounter = t == 800 || t == 848;
    if (!b.m_bUseRef[0]) {
        if (bCounter) {
            p.V1 = F("On=%d", b.m_nPar9);
        } else if (t == 801) {
            p.V1 = F("MI=%dh%2dm", b.m_nPar9, b.m_nPar8);
            p.V2 = F("OT=%dh%2dm", b.m_nPar14, b.m_nPar13);
        } else if (t == 802) {
            p.R = F("G_T=%02d:%02ds", b.m_nPar14, b.m_nPar13);
        } else {
            const int nBase34 = t == 408 ? b.m_nPar10 : b.m_nPar15;
            p.V1 = TimeText(b.m_nPar9, b.m_nPar8, b.m_nPar10);
            p.V2 = TimeText(b.m_nPar14, b.m_nPar13, b.m_nPar15);
            p.V3 = TimeText(b.m_nPar19, b.m_nPar18, nBase34);
            p.V4 = TimeText(b.m_nPar21, b.m_nPar20, nBase34);
        }
    } else if (bCounter) {
        if (r1) p.V1 = F("On=B%d", Bn(r1));
    } else {
        p.V1 = r1 ? F("B%d", Bn(r1)) + RefUnit(b.m_nPar11) : TimeText(b.m_nPar9, b.m_nPar8, b.m_nPar10);
    }
    if (bCounter) {
        if (!b.m_bUseRef[1])
            p.V2 = F("Off=%d", b.m_nPar14);
        else if (r2)
            p.V2 = F("Off=B%d", Bn(r2));
    }
}

void PrepareAnalog(const CBlockObj& b, const BlockDrawFields& f, bool bNewer, Prepared& p) {
    const int t = b.m_nType;
    if (t != 803 && t != 804 && t != 805 && t != 806 && t != 807 && t != 817 && t != 818) return;
    p.G = F("Gain=%5.2f", f.dGain);
    p.O = F("Offset=%d", f.nOffset);
    p.Pt = F("Point=%d", f.nDecimals);
    const CBlockObj* r1 = b.m_pRefBlock[0];
    const CBlockObj* r2 = b.m_pRefBlock[1];
    auto pair = [&](const char* pszName1, const char* pszName2, bool bRefs) {
        const QString n1 = QLatin1String(pszName1), n2 = QLatin1String(pszName2);
        p.A1 = bRefs && r1 ? n1 + F("B%d", Bn(r1)) : n1 + QString::number(f.nThreshold1);
        p.A2 = bRefs && r2 ? n2 + F("B%d", Bn(r2)) : n2 + QString::number(f.nThreshold2);
    };
    switch (t) {
        case 803:
        case 804:
            pair("On=", "Off=", true);
            break;
        case 806:
            if (bNewer && r1)
                p.A1 = F("Threshold 1=B%d+", Bn(r1));
            else
                p.A1 = F("Threshold 1=%d+", f.nThreshold1);
            p.A2 = bNewer && r2 ? F("Threshold 2=B%d", Bn(r2)) : F("Threshold 2=%d", f.nThreshold2);
            break;
        case 807:
            pair("On=", "Delta=", false);
            break;
        case 817:
            pair("L1=", "L2=", true);
            break;
        case 818:
            pair("SP=", "Mq=", true);
            break;
        default:
            break;
    }
}

QString ModbusPort(int nPort) {
    if (nPort == 0) return QStringLiteral("COM0(RS232)");
    if (nPort == 1) return QStringLiteral("COM1(RS485)");
    return QStringLiteral("COM2(RS485)");
}

QString ModbusCommand(int nType, int nCommand) {
    static const char* const write[4] = {"05 Write Single Coil", "06 Write Single Register",
                                         "15 Write Multiple Coils", "16 Write Multiple Registers"};
    static const char* const read[4] = {"01 Read Coils(0x)", "02 Read Discrete Input(1x)",
                                        "03 Read Holding Registers(4x)", "04 Read Input Registers(3x)"};
    if (nCommand < 0 || nCommand > 3) return QString();
    return QLatin1String(nType == 814 ? write[nCommand] : read[nCommand]);
}

// The two WiFi lines by mode; both empty for a mode the type does not have.
std::pair<QString, QString> WifiTexts(int t, const BlockDrawFields& f) {
    const QString station = F("Station : WiFi ID%d", f.nWifiId + 1);
    switch (f.nMode) {
        case 0:
            switch (t) {
                case 824:
                    return {station, F("Block : %s%d", f.nBlockType ? "Q" : "I", f.nBlockNumber)};
                case 825:
                    return {station, F("Block : Q%d", f.nBlockNumber)};
                case 826:
                    return {station, F("Block : %s%d", f.nBlockType ? "AQ" : "AI", f.nBlockNumber)};
                default:
                    return {station, F("Block : AQ%d", f.nBlockNumber)};
            }
        case 1:
            switch (t) {
                case 824:
                    return {F("WiFi ID%d", f.nWifiId), F("Block : VM%d", f.nBlockNumber)};
                case 825:
                    return {QString(), F("Block : VM%d", f.nBlockNumber)};
                case 826:
                    return {F("WiFi ID%d", f.nWifiId), F("Block : VAM%d", f.nBlockNumber)};
                default:
                    return {QString(), F("Block : VAM%d", f.nBlockNumber)};
            }
        case 2:
            if (t == 824)
                return {QStringLiteral("Diagnostic"), F("WiFi ID%d communication status", f.nBlockType + 1)};
            return {};
        default:
            return {};
    }
}

// A legend made of prepared texts only: its column starts a fixed number of
// characters left of the block, or 20 units before the width of one of its
// texts, and each line shows one prepared text, some followed by the sign.
struct PreparedLine {
    int nLine;
    QString Prepared::*pText;
    bool bSign = false;
};
struct PreparedLegend {
    std::vector<int> types;
    int nColumns;                            // characters left of the block; 0: measured
    QString Prepared::*pMeasured = nullptr;  // the text whose width sets the column
    std::vector<PreparedLine> lines;
};

const PreparedLegend* FindPreparedLegend(int nType) {
    using P = Prepared;
    static const std::vector<PreparedLegend> legends = {
        {{400, 401, 403, 404}, 8, nullptr, {{1, &P::R}, {2, &P::V1, true}}},
        {{402, 406}, 8, nullptr, {{1, &P::R}, {2, &P::V1, true}, {3, &P::V2}}},
        {{407}, 8, nullptr, {{1, &P::V1, true}, {2, &P::V2}}},
        {{408}, 8, nullptr, {{1, &P::R}, {2, &P::V1, true}, {3, &P::V3}, {4, &P::V4}}},
        {{409}, 8, nullptr, {{1, &P::R}, {2, &P::V1, true}, {3, &P::V2}, {4, &P::V3}, {5, &P::V4}}},
        {{801}, 12, nullptr, {{1, &P::V1, true}, {2, &P::V2}, {3, &P::R}}},
        {{803}, 0, &P::G, {{0, &P::A1}, {1, &P::A2}, {2, &P::G, true}, {3, &P::O}, {4, &P::Pt}}},
        {{804}, 0, &P::G, {{1, &P::G, true}, {2, &P::O}, {3, &P::A1}, {4, &P::A2}, {5, &P::Pt}}},
        {{805}, 0, &P::G, {{1, &P::G, true}, {2, &P::O}, {3, &P::Pt}}},
        {{806}, 0, &P::A2, {{1, &P::A1}, {2, &P::A2}, {3, &P::G}, {4, &P::O}, {5, &P::Pt}}},
        {{807}, 0, &P::G, {{1, &P::G}, {2, &P::O}, {3, &P::A1}, {4, &P::A2}}},
        {{808}, 8, nullptr, {{1, &P::R}}},
        {{845}, 10, nullptr, {{3, &P::V1}}},
        {{846}, 10, nullptr, {{1, &P::V1}}},
    };
    for (const PreparedLegend& legend : legends)
        if (std::find(legend.types.begin(), legend.types.end(), nType) != legend.types.end()) return &legend;
    return nullptr;
}

QString BaseLine(const CBlockObj& b, const char* pszName, int nValue) {
    const QString strName = QLatin1String(pszName);
    return b.m_pRefBlock[0] ? strName + F("B%d", Bn(b.m_pRefBlock[0])) : strName + QString::number(nValue);
}

}  // namespace

std::vector<PlacedText> CBlockObj::ParameterLegend(const ViewContext& view, int nSlot) const {
    const int x = m_ptPos.x();
    const int t = m_nType;
    const int P = ParameterPinY(nSlot);
    std::vector<PlacedText> texts;
    // The weekly timer and the message text show their legend beside slot 2 and later.
    if ((t == 410 || t == 810) && nSlot <= 1) return texts;

    const bool bNewer = IsNewerSeries(view);
    // Family fields exist only for the analog, weekly timer, Modbus and WiFi legends.
    const bool bFamilyFields = (t >= 803 && t <= 827) || t == 410;
    const BlockDrawFields f = bFamilyFields ? ReadBlockDrawFields(*this) : BlockDrawFields{};
    Prepared p;
    PrepareRetention(*this, bNewer, p);
    if (t == 411) PrepareDates(*this, bNewer, p);
    if (bNewer)
        PrepareValuesNewer(*this, p);
    else
        PrepareValuesOlder(*this, p);
    PrepareAnalog(*this, f, bNewer, p);

    const DcFont& font = TextFontOfBlock(*this);
    int nEdge = x;
    // A legend sets its column once, before its lines: room for the longest
    // legend then, instead of growing the list line by line.
    constexpr size_t kMostLegendLines = 10;
    auto col = [&](int n) {
        nEdge = x - n * kLegendCharWidth;
        texts.reserve(kMostLegendLines);
    };
    auto measured = [&](const QString& s, int nGap) {
        nEdge = x - DeviceContext::TextExtentIn(font, s).width() - nGap;
        texts.reserve(kMostLegendLines);
    };
    auto line = [&](int k, const QString& s) { texts.push_back({nEdge, P + k * kLegendLineHeight - 3, s}); };
    const QString& S = p.S;

    if (const PreparedLegend* pLegend = FindPreparedLegend(t)) {
        if (pLegend->pMeasured)
            measured(p.*pLegend->pMeasured, 20);
        else
            col(pLegend->nColumns);
        for (const PreparedLine& l : pLegend->lines) line(l.nLine, l.bSign ? p.*l.pText + S : p.*l.pText);
        return texts;
    }
    switch (t) {
        case 405:
            col(8);
            line(1, p.R);
            line(2, p.V1 + S);
            line(3, p.V2);
            line(4, F("%d", m_nPar16 + 1));
            break;
        case 410: {
            col(8);
            line(0, S);
            static const char kDays[] = "SMTWTFS";
            for (int c = 0; c < 3; ++c) {
                QString days;
                for (int d = 0; d < 7; ++d)
                    days.append(f.camDays[c][d] == 1 ? QChar::fromLatin1(kDays[d]) : QLatin1Char('-'));
                line(3 * c + 1, days);
                const QString unset = QStringLiteral("--:--");
                if (days == QStringLiteral("-------")) {
                    line(3 * c + 2, unset);
                    line(3 * c + 3, unset);
                } else {
                    line(3 * c + 2,
                         f.camOnUnset[c] ? unset : F("%02d:%02dh", f.camOnTime[c][0], f.camOnTime[c][1]));
                    line(3 * c + 3,
                         f.camOffUnset[c] ? unset : F("%02d:%02dh", f.camOffTime[c][0], f.camOffTime[c][1]));
                }
            }
            break;
        }
        case 411:
            col(9);
            line(1, p.R);
            line(2, p.D1 + S);
            line(3, p.D2);
            if (bNewer) {
                line(4, F("Yearly=%s\n", m_nPar4 == 1 ? "Y" : "N"));
                line(5, F("Pulse=%s\n", m_nPar3 == 1 ? "Y" : "N"));
            }
            break;
        case 412: {
            col(11);
            line(1, F("Lot:%s%d.%d'%d\"%s", m_nPar9 ? "W" : "E", m_nPar14, m_nPar19, m_nPar21,
                      m_nPar1 == 0 ? "+" : ""));
            line(2, F("Lat:%s%d.%d'%d\"", m_nPar8 ? "S" : "N", m_nPar13, m_nPar18, m_nPar20));
            const int z = m_nPar15;
            line(3, F("TZ:%d", z <= 12 ? z : 12 - z));
            break;
        }
        case 413: {
            col(8);
            line(1, p.R);
            static const char* const bases[3] = {"h", "m", "s"};
            line(2, F("TB = %s", m_nPar10 >= 0 && m_nPar10 <= 2 ? bases[m_nPar10] : "ms") + S);
            break;
        }
        case 800:
        case 848:
            col(10);
            line(1, p.R);
            line(2, p.V1 + S);
            line(3, p.V2);
            if (bNewer) {
                line(4, F("Start=%d\n", m_nPar7));
                if (t == 848) line(5, F("Source=%s\n", m_nPar19 ? "I2 & I3" : "I0 & I1"));
            }
            break;
        case 802:
            measured(p.R, 5);
            line(1, F("ON=%d", m_nPar9) + S);
            line(2, F("OFF=%d", m_nPar8));
            line(3, p.R);
            break;
        case 809:
            col(8);
            line(1, m_nPar24 == 0 ? QStringLiteral("RS") : QStringLiteral("SR"));
            line(2, p.R);
            break;
        case 810:
            col(8);
            line(1, F("Prio=%d", m_nPar16));
            line(2, F("Quit=%s", m_nPar17 == 1 ? "On" : "Off"));
            break;
        case 811:
            col(8);
            line(1, p.R);
            line(2,
                 (m_nPar25 ? QStringLiteral("Momentary") : F("Switch=%s", m_nPar26 == 0 ? "On" : "Off")) + S);
            break;
        case 812:
            col(8);
            line(1, F("Q=S%d.%d", m_nPar23, m_nPar22));
            line(2, p.R);
            break;
        case 813:
        case 814: {
            col(14);
            line(0, F("Slave Addr=%3d", unsigned(f.nSlave & 0xFF)));
            if (f.nPort == -1) {
                line(1, QStringLiteral("No Setting"));
                line(2, QStringLiteral("No Setting"));
            } else {
                line(1, ModbusPort(f.nPort));
                line(2, ModbusCommand(t, f.nCommand));
            }
            break;
        }
        case 815:
        case 816:
            measured(p.V1, 20);
            line(1, p.V1 + S);
            line(2, p.V2);
            line(3, p.V3);
            line(4, p.V4);
            line(5, F("Point=%d", f.nDecimals));
            if (t == 815) {
                QString strFormula;
                QStringList tokens(16);
                BuildFormulaText(strFormula, tokens);
                line(6, strFormula);
            }
            break;
        case 817:
            measured(p.G, 20);
            line(0, p.G + S);
            line(1, p.O);
            line(2, p.Pt);
            line(3, F("Rate=%d", m_nPar9) + S);
            line(4, F("maxL=%d", m_nPar14));
            line(5, F("StSp=%d", m_nPar19));
            line(6, p.A1);
            line(7, p.A2);
            break;
        case 818:
            measured(p.G, 20);
            line(0, p.R);
            line(1, p.G + S);
            line(2, p.O);
            line(3, p.A1);
            line(4, p.A2);
            line(5, F("KC=%5.2f", f.dKC));
            line(6, F("TI=%d:%dm", f.nTIMinutes, f.nTISeconds));
            line(7, F("Dir=%s", f.nDirOut ? "-" : "+"));
            line(8, p.Pt);
            break;
        case 819:
            col(15);
            line(0, F("RangeMax=%d", f.nThreshold2));
            line(1, F("RangeMin=%d", f.nThreshold1));
            line(2, (f.nDirOut == 4 ? QStringLiteral("Out=Disable") : F("Out=Q%d", f.nDirOut)) + S);
            line(3, p.V1 + S);
            break;
        case 820:
            col(8);
            line(1, F("SN = %d", 8 << std::clamp(m_nPar10, 0, 24)));
            break;
        case 821:
            col(8);
            line(1, p.R);
            line(2, BaseLine(*this, "Mode = ", m_nPar9));
            line(3, F("ResetMaxMin = %s", m_nPar17 ? "true" : "false"));
            break;
        case 822: {
            col(8);
            line(1, p.R);
            static const char* const units[3] = {"d", "h", "m"};
            line(2, F("ST = %d%s", m_nPar9, m_nPar10 >= 0 && m_nPar10 <= 2 ? units[m_nPar10] : "s"));
            line(3, F("SN = %d", m_nPar8));
            break;
        }
        case 823:
            col(8);
            line(1, p.R);
            line(2, m_pRefBlock[0] ? F("Source = B%d", Bn(m_pRefBlock[0])) + S
                                   : QStringLiteral("Source = null") + S);
            line(3, F("Zero div = %s", m_nPar8 == 1 ? "N" : "Y"));
            line(4, F("Overflow = %s", m_nPar8 != 0 ? "Y" : "N"));
            line(5, F("Auto Rst = %s", m_nPar17 ? "Y" : "N"));
            break;
        case 824:
        case 825:
        case 826:
        case 827: {
            col(16);
            const auto [first, second] = WifiTexts(t, f);
            line(1, first);
            line(2, second);
            break;
        }
        case 834:
        case 835:
        case 836:
        case 837:
            col(8);
            line(2, BaseLine(*this, "NbR = ", m_nPar9));
            break;
        case 838:
        case 839:
        case 840:
        case 841:
        case 842:
        case 843:
            col(8);
            line(3, m_pRefBlock[0] ? F("Mask = B%d", Bn(m_pRefBlock[0]))
                                   : F("Mask = 0x%04X", unsigned(m_nPar9)));
            break;
        case 844: {
            col(10);
            line(1, p.V1);
            const char* pszArea = m_nPar8 == 0 ? "AM" : (m_nPar8 == 1 ? "AQ" : "AI");
            line(2, F("Data=%s%d", pszArea, m_nPar13));
            line(3, p.V2);
            break;
        }
        case 849:
        case 850:
            col(10);
            if (t == 850) line(4, p.V1);
            line(1, F("Mode=%s", m_nPar9 == 0 ? "0.5 step" : (m_nPar9 == 1 ? "1 step" : "2 steps")));
            line(2, F("Pin=%s", m_nPar8 ? "Q4~Q7" : "Q0~Q3"));
            line(3, p.V2);
            break;
        case 851:
        case 852:
            col(10);
            if (t == 852) line(4, p.V1);
            line(2, F("Pin=Q%d", m_nPar8));
            line(3, p.V2);
            break;
        case 854:
            col(8);
            line(2, BaseLine(*this, "BitNo = ", m_nPar9));
            break;
        case 856:
            col(10);
            line(3, F("Start Address=AM%d", m_nPar13));
            line(4, F("Count=%d", m_nPar14));
            break;
        case 862:
        case 863:
            col(8);
            line(3, BaseLine(*this, "Base = ", m_nPar9));
            break;
        case 864:
            col(10);
            line(2, p.V1);
            line(3, F("Amp=%5.2f", m_dExtra));
            break;
        case 871:
        case 872:
            col(8);
            line(2, BaseLine(*this, "Base = ", m_nPar10));
            break;
        case 879:
            col(9);
            line(1, F("A=%d", m_nPar9));
            line(2, F("B=%d", m_nPar14));
            line(3, F("C=%d", m_nPar19));
            line(4, F("Dir= %d", m_nPar10));
            line(5, F("Amp= %5.2f", m_dExtra));
            break;
        default:
            if (IsAmpOnlyMathFunction(t)) {
                col(10);
                line(3, F("Amp=%5.2f", m_dExtra));
            }
            break;  // other types: no legend text, only the stub
    }
    return texts;
}

int CBlockObj::ParameterPinY(int nSlot) const {
    return m_ptPos.y() + (nSlot + 1) * (m_nHeight / (m_nInputCount + 1));
}

void CBlockObj::DrawParameterText(DeviceContext& dc, const ViewContext& view, int nSlot) {
    const int x = m_ptPos.x();
    const int P = ParameterPinY(nSlot);
    // The pin stub, the only line drawn for a parameter pin.
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(kLegendColour));
    dc.Line(x - 5, P, x, P);
    dc.SelectPen(oldPen);
    const QColor oldText = dc.SetTextColor(kLegendColour);
    for (const PlacedText& text : ParameterLegend(view, nSlot)) dc.TextOut(text.x, text.y, text.strText);
    dc.SetTextColor(oldText);
}
