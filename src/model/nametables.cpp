// Block display names and parameter names.
#include "model/nametables.h"

std::map<int, QString> g_mapTypeDisplayNames;
QStringList g_arrParameterNames;
std::map<int, QString> g_mapBlockTypeNames;

namespace {

struct NameEntry {
    int nType;
    const char16_t* pszText;
};

const NameEntry kEnglishNames[] = {
    {300, u"[AND]"},
    {301, u"[AND(Edge)]"},
    {302, u"[NAND]"},
    {303, u"[NAND(Edge)]"},
    {304, u"[OR]"},
    {305, u"[NOR]"},
    {306, u"[XOR]"},
    {307, u"[NOT]"},
    {400, u"[On-Delay]"},
    {401, u"[Off-Delay]"},
    {402, u"[On-/Off-Delay]"},
    {403, u"[Retentive On-Delay]"},
    {404, u"[Wiping relay(pulse output)]"},
    {405, u"[Edge trigger wiping relay]"},
    {406, u"[Asynchronous Pulse Generator]"},
    {407, u"[Random Generator]"},
    {408, u"[Stairway lighting switch]"},
    {409, u"[Multiple function switch]"},
    {410, u"[Weekly Timer]"},
    {411, u"[Yearly Timer]"},
    {412, u"[Astronomical clock]"},
    {413, u"[Stopwatch]"},
    {600, u"[Input]"},
    {601, u"[Cursor Key]"},
    {602, u"[Shift register bit]"},
    {603, u"[Status 0 (low)]"},
    {604, u"[Status 1 (high)]"},
    {605, u"[Output]"},
    {606, u"[Open connector]"},
    {607, u"[Flag]"},
    {608, u"[Analog input]"},
    {609, u"[Analog output]"},
    {610, u"[Analog flag]"},
    {611, u"[TD Function key]"},
    {700, u"[Make contact]"},
    {701, u"[Break contact]"},
    {702, u"[Analog contact]"},
    {703, u"[Relay coil]"},
    {704, u"[Inverted output]"},
    {705, u"[Analog output]"},
    {800, u"[Up/Down Counter]"},
    {801, u"[Hours Counter]"},
    {802, u"[Threshold Trigger]"},
    {803, u"[Analog Comparator]"},
    {804, u"[Analog threshold trigger]"},
    {805, u"[Analog Amplifier]"},
    {806, u"[Analog watchdog]"},
    {807, u"[Analog differential trigger]"},
    {808, u"[Latching Relay]"},
    {809, u"[Pulse Relay]"},
    {810, u"[Message texts]"},
    {811, u"[SoftKey]"},
    {812, u"[Shift Register]"},
    {813, u"[Modbus Read]"},
    {814, u"[Modbus Write]"},
    {815, u"[Mathematic instruction]"},
    {816, u"[Analog Multiplexer]"},
    {817, u"[Analog Ramp]"},
    {818, u"[PI controller]"},
    {819, u"[PWM]"},
    {820, u"[Analog filter]"},
    {821, u"[Max/Min]"},
    {822, u"[Average value]"},
    {823, u"[Mathematical instruction error detection]"},
    {824, u"[WiFi Digital Read]"},
    {825, u"[WiFi Digital Write]"},
    {826, u"[WiFi Analog Read]"},
    {827, u"[WiFi Analog Write]"},
    {830, u"[Boolean function]"},
    {831, u"[Trigger date time]"},
    {832, u"[Binary-Coded Decimal]"},
    {833, u"[Binary Code]"},
    {834, u"[Left Rotation]"},
    {835, u"[Right Rotation]"},
    {836, u"[Left Shift]"},
    {837, u"[Right Shift]"},
    {838, u"[AND MASK]"},
    {839, u"[OR MASK]"},
    {840, u"[NOT MASK]"},
    {841, u"[NAND MASK]"},
    {842, u"[NOR MASK]"},
    {843, u"[XOR MASK]"},
    {844, u"[Data array Max/Min/Avg]"},
    {845, u"[Data Max/Min/Avg]"},
    {846, u"[RAND]"},
    {847, u"[MEM]"},
    {848, u"[Encoder]"},
    {849, u"[Stepping Motor Control]"},
    {850, u"[Stepping Motor Control(Edge)]"},
    {851, u"[Pulse Train Output]"},
    {852, u"[Pulse Train Output(Edge)]"},
    {853, u"[Segment Display]"},
    {854, u"[Word to Bit]"},
    {855, u"[UDC Communication]"},
    {856, u"[CRC16]"},
    {860, u"[Odd Number]"},
    {861, u"[Even Number]"},
    {862, u"[Modulo]"},
    {863, u"[Remainder]"},
    {864, u"[Logarithm]"},
    {865, u"[Square root]"},
    {866, u"[Absolute value]"},
    {867, u"[GCD]"},
    {868, u"[LCM]"},
    {869, u"[2's n power]"},
    {870, u"[e's n power]"},
    {871, u"[Fixed-point arithmetic]"},
    {872, u"[Round-off]"},
    {873, u"[Sine function]"},
    {874, u"[Cosine function]"},
    {875, u"[Tangent function]"},
    {876, u"[Cotangent function]"},
    {877, u"[Secant function]"},
    {878, u"[Cosecant function]"},
    {879, u"[Quadratic equation]"},
    {911, u"[Data Log]"},
};

// Chinese string-table texts: type code, string id, text. The palette's
// Chinese names are these same strings.
struct ChineseNameEntry {
    int nType;
    int nStringId;
    const char16_t* pszText;
};

const ChineseNameEntry kChineseNames[] = {
    {300, 1571, u"AND (与)"},
    {301, 1572, u"AND (沿触发与)"},
    {302, 1573, u"NAND (与非)"},
    {303, 1574, u"(沿触发与非)"},
    {304, 1575, u"OR (或)"},
    {305, 1576, u"NOR (或非)"},
    {306, 1577, u"XOR (异或)"},
    {307, 1578, u"NOT (非)"},
    {400, 1579, u"接通延时定时器"},
    {401, 1580, u"关断延时定时器"},
    {402, 1581, u"接通/关断延时定时器"},
    {403, 1582, u"保持接通延时定时器"},
    {404, 1583, u"脉宽继电器(脉冲输出)"},
    {405, 1584, u"沿触发脉宽继电器(脉冲输出)"},
    {406, 1585, u"异步脉冲发生器"},
    {407, 1586, u"随机通/断定时器"},
    {408, 1587, u"楼梯照明开关"},
    {409, 1588, u"多功能开关"},
    {410, 1589, u"周定时器"},
    {411, 1590, u"年定时器"},
    {412, 1591, u"天文时钟"},
    {413, 1592, u"秒表"},
    {600, 1593, u"数字量输入"},
    {602, 1595, u"移位寄存器位"},
    {603, 1596, u"状态0 (低电平)"},
    {604, 1597, u"状态 1 (高电平)"},
    {605, 1598, u"输出"},
    {606, 1599, u"开路连接器"},
    {607, 1600, u"标志位"},
    {608, 1601, u"模拟量输入"},
    {609, 1602, u"模拟量输出"},
    {610, 1603, u"模拟量标志(寄存器)"},
    {611, 1594, u"功能键"},
    {800, 1610, u"加/减计数器"},
    {801, 1611, u"运行小时计数器"},
    {802, 1612, u"频率阈值触发器"},
    {803, 1614, u"模拟量比较器"},
    {804, 1615, u"模拟量阈值触发器"},
    {805, 1616, u"模拟量放大器"},
    {806, 1617, u"模拟量监视器"},
    {807, 1618, u"模拟量偏差值触发器"},
    {808, 1626, u"锁存继电器"},
    {809, 1627, u"脉冲继电器"},
    {810, 1628, u"信息文本显示器"},
    {812, 1629, u"移位寄存器"},
    {813, 1631, u"Modbus 读"},
    {814, 1632, u"Modbus 写"},
};

const char16_t* const kParameterNames[kParameterNameCount] = {
    u"Current Time",                             // 0
    u"Current Date",                             // 1
    u"Message Enable Time",                      // 2
    u"Message Enable Date",                      // 3
    u"On-Delay",                                 // 4
    u"Off-Delay",                                // 5
    u"On Time(TH)",                              // 6
    u"Off Time(TL)",                             // 7
    u"Interpulse Width",                         // 8
    u"Pulse Width",                              // 9
    u"Max. On Delay(TH)",                        // 10
    u"Max. Off Delay(TL)",                       // 11
    u"Pre-Warning time(T!)",                     // 12
    u"Pre-Warning period(T!L)",                  // 13
    u"Permanent Light(TL)",                      // 14
    u"Weekday1",                                 // 15
    u"Counter",                                  // 16
    u"On Threshold",                             // 17
    u"Off Threshold",                            // 18
    u"Maintenance Interval(MI)",                 // 19
    u"Time-to-go(MN)",                           // 20
    u"Total Time(OT)",                           // 21
    u"Frequency",                                // 22
    u"Gate Time",                                // 23
    u"On",                                       // 24
    u"Off",                                      // 25
    u"Gain",                                     // 26
    u"Offset",                                   // 27
    u"Ax,Amplified",                             // 28
    u"Ay,Amplified",                             // 29
    u"Ax(Amplified) - Ay(Amplified)",            // 30
    u"Differential",                             // 31
    u"Aen(Comparison Value)",                    // 32
    u"Status",                                   // 33
    u"Current Time",                             // 34
    u"On Time",                                  // 35
    u"Off Time",                                 // 36
    u"On Threshold",                             // 37
    u"Off Threshold",                            // 38
    u"Interpulse Width(TL)",                     // 39
    u"Pulse Width(TH)",                          // 40
    u"Off Delay Time(T)",                        // 41
    u"On Time1",                                 // 42
    u"Off Time1",                                // 43
    u"Weekday2",                                 // 44
    u"On Time2",                                 // 45
    u"Off Time2",                                // 46
    u"Weekday3",                                 // 47
    u"On Time3",                                 // 48
    u"Off Time3",                                // 49
    u"Remaining Time",                           // 50
    u"On Time (TH) Remaining",                   // 51
    u"Off Time (TL) Remaining",                  // 52
    u"Pulse width(TH) Remaining",                // 53
    u"Interpulse width Remaining",               // 54
    u"Pulse Remaining",                          // 55
    u"Interpulse Remaining",                     // 56
    u"Max. On Delay Remaining",                  // 57
    u"Max. Off Delay Remaining",                 // 58
    u"Off Delay(TL) Remaining",                  // 59
    u"Pre-warning time Remaining",               // 60
    u"Pre-warn period Remaining",                // 61
    u"Off Delay Time Remaining",                 // 62
    u"Permanent Light Remaining",                // 63
    u"Start Value",                              // 64
    u"MI-hour:miniute",                          // 65
    u"MN-hour:miniute",                          // 66
    u"OT-hour:miniute",                          // 67
    u"Threshold 1(+)",                           // 68
    u"Threshold 2(-)",                           // 69
    u"Aq amplified",                             // 70
    u"V1",                                       // 71
    u"V2",                                       // 72
    u"V3",                                       // 73
    u"V4",                                       // 74
    u"Longitude",                                // 75
    u"Latitude",                                 // 76
    u"Time Zone(E+;W-)",                         // 77
    u"Sunrise Time",                             // 78
    u"Sunset Time",                              // 79
    u"Time Base",                                // 80
    u"Current time",                             // 81
    u"Lap Time",                                 // 82
    u"Output Time",                              // 83
    u"V1(S1=0;S2=0)",                            // 84
    u"V2(S1=0;S2=1)",                            // 85
    u"V3(S1=1;S2=0)",                            // 86
    u"V4(S1=1;S2=1)",                            // 87
    u"Number of samples",                        // 88
    u"Ax",                                       // 89
    u"Ay",                                       // 90
    u"Sampling time",                            // 91
    u"Number of samples",                        // 92
    u"Ax",                                       // 93
    u"Aq",                                       // 94
    u"Mode",                                     // 95
    u"Minimum value",                            // 96
    u"Maximum value",                            // 97
    u"Aq",                                       // 98
    u"Referenced mathematic instruction block",  // 99
    u"Overflow",                                 // 100
    u"Zero division",                            // 101
    u"Current level",                            // 102
    u"Level1(L1)",                               // 103
    u"Level2(L2)",                               // 104
    u"Largest output value",                     // 105
    u"Start/Stop offset",                        // 106
    u"Speed of change",                          // 107
    u"Smallest process value",                   // 108
    u"Largest process value",                    // 109
    u"Set value(SP)",                            // 110
    u"Controller amplification(KC)",             // 111
    u"Intergration time(TI)",                    // 112
    u"Manual output(Mq)",                        // 113
    u"Aq",                                       // 114
    u"PV,amplified",                             // 115
    u"Periodic time",                            // 116
    u"Ax,amplified(current period)",             // 117
    u"NbR",                                      // 118
    u"NbS",                                      // 119
    u"MASK",                                     // 120
    u"Number",                                   // 121
    u"Base",                                     // 122
    u"Amplified",                                // 123
    u"Nb,Bit Position",                          // 124
    u"Current Value",                            // 125
    u"Speed",                                    // 126
    u"Steps",                                    // 127
    u"Cycle",                                    // 128
    u"CRC",                                      // 129
    u"Source",                                   // 130
    u"",                                         // 131
    u"",                                         // 132
    u"",                                         // 133
    u"",                                         // 134
    u"",                                         // 135
    u"",                                         // 136
    u"",                                         // 137
    u"Pulse Width",                              // 138
    u"Number",                                   // 139
    u"Start Value",                              // 140
    u"On Threshold",                             // 141
    u"Off Threshold",                            // 142
    u"Number",                                   // 143
    u"Counter",                                  // 144
};

}  // namespace

void BuildBlockNameTable(bool bChineseUi) {
    g_mapTypeDisplayNames.clear();
    for (const NameEntry& e : kEnglishNames) g_mapTypeDisplayNames[e.nType] = QString::fromUtf16(e.pszText);
    if (!bChineseUi) return;
    // The Chinese texts carry a leading blank; the WiFi blocks have their own
    // bracketed names; the cursor key and the softkey have none.
    for (const ChineseNameEntry& e : kChineseNames)
        g_mapTypeDisplayNames[e.nType] =
            QStringLiteral(" [") + QString::fromUtf16(e.pszText) + QStringLiteral("]");
    g_mapTypeDisplayNames[824] = QStringLiteral("[WIFI Input]");
    g_mapTypeDisplayNames[825] = QStringLiteral("[WIFI Output]");
    g_mapTypeDisplayNames[826] = QStringLiteral("[WIFI Analog Input]");
    g_mapTypeDisplayNames[827] = QStringLiteral("[WIFI Analog Output]");
    g_mapTypeDisplayNames.erase(601);
    g_mapTypeDisplayNames.erase(811);
}

void BuildParameterNameTable() {
    g_arrParameterNames.clear();
    g_arrParameterNames.reserve(kParameterNameCount);
    for (const char16_t* pszName : kParameterNames) g_arrParameterNames.append(QString::fromUtf16(pszName));
}

QString ChineseNameString(int nStringId) {
    for (const ChineseNameEntry& e : kChineseNames)
        if (e.nStringId == nStringId) return QString::fromUtf16(e.pszText);
    return QString();
}

std::vector<int> ChineseNameStringIds() {
    std::vector<int> ids;
    for (const ChineseNameEntry& e : kChineseNames) ids.push_back(e.nStringId);
    return ids;
}
