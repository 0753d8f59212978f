#include "pages/sheettable.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace SheetTable {

namespace {

bool In(int nType, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), nType) != codes.end();
}
bool Between(int nType, int nFirst, int nLast) { return nType >= nFirst && nType <= nLast; }

struct PageRow {
    const char* pszClass;
    bool bReceivesType;
};

// The page table by type code; {nullptr, false} for the comment page only.
PageRow RowOf(int nType, bool bNewerSeries) {
    if (Between(nType, 300, 307)) return {"CBasicFunPar", false};
    if (In(nType, {400, 401, 403, 404})) return {"CSpecialFunPar", false};
    if (In(nType, {402, 405, 406, 407})) return {"CSpecialFunPar2", true};
    if (nType == 408) return {"CSpecialPar3", true};
    if (nType == 409) return {"CSpecialPar4", true};
    if (nType == kWeeklyTimer) return {"CWeeklyGeneral", false};
    if (nType == 411) return {"CYearlyTimer", false};
    if (nType == 412) return {"CAstroClock", false};
    if (In(nType, {413, 820, 864, 865}) || Between(nType, 869, 878)) return {"CStopWatch", true};
    if (nType == 879) return {"CQUAD", true};
    if (In(nType, {600, 605, 608, 609})) return {"CConstantsIOPar", false};
    if (In(nType, {601, 602, 606, 607, 610, 611})) return {"CConstantsPar", false};
    if (In(nType, {800, 848})) return {"CUpDownCounter", true};
    if (nType == 801) return {"CHoursCounter", false};
    if (nType == 802) return {"CThresholdTrigger", false};
    if (Between(nType, 803, 807)) return {"CAnalogComparator", true};
    if (In(nType, {808, 809, 812, 831, 832, 833, 853, 860, 861, 866, 867, 868})) return {"CMiscRelay", true};
    if (nType == 810) return {bNewerSeries ? "CMessageTexts_New" : "CMessageTexts", false};
    if (In(nType, {813, 814})) return {"CModbusPropPage", true};
    if (In(nType, {815, 816})) return {"CAMathMux", true};
    if (nType == 817) return {"CARAMP", true};
    if (nType == 818) return {"CPI", true};
    if (nType == 819) return {"CPWM", true};
    if (In(nType, {821, 834, 835, 836, 837, 846, 854, 862, 863})) return {"CMaxMin", true};
    if (nType == 822) return {"CAVGVAL", true};
    if (nType == 823) return {"CMathErr", true};
    if (Between(nType, 824, 827)) return {"CWIFI", true};
    if (nType == 830) return {"CBoolean", true};
    if (Between(nType, 838, 843)) return {"CMask", true};
    if (In(nType, {844, 845, 849, 850, 851, 852, 856})) return {"CARRMXIV", true};
    if (nType == 847) return {"CMEM", true};
    if (nType == 855) return {"CUDC", true};
    if (nType == 911) return {"CDataLog", true};
    return {nullptr, false};
}

}  // namespace

const char* TypePageClass(int nType, bool bNewerSeries) { return RowOf(nType, bNewerSeries).pszClass; }

bool PageReceivesType(int nType) { return RowOf(nType, true).bReceivesType; }

bool HasSimulationPage(int nType) { return In(nType, {600, 601, 608, 611}); }

bool SizesSimulationPage(int nType) { return In(nType, {600, 608, 611}); }

int HelpId(int nType) {
    static constexpr std::pair<int, int> kHelp[] = {
        {300, 1030}, {301, 1029}, {302, 1066}, {303, 1065}, {304, 1077}, {305, 1068}, {306, 1105},
        {307, 1070}, {400, 1075}, {401, 1073}, {402, 1074}, {403, 1092}, {404, 1103}, {405, 1043},
        {406, 1034}, {407, 1089}, {408, 1002}, {409, 1064}, {410, 1110}, {411, 1107}, {412, 1033},
        {413, 1001}, {602, 1010}, {603, 1080}, {604, 1080}, {605, 1079}, {606, 1076}, {607, 1048},
        {608, 1023}, {609, 1025}, {610, 1048}, {611, 1049}, {800, 1101}, {801, 1051}, {802, 1099},
        {803, 1020}, {804, 1027}, {805, 1019}, {806, 1028}, {807, 1021}, {808, 1053}, {809, 1085},
        {810, 1060}, {812, 1009}, {813, 1062}, {814, 1063}, {815, 1057}, {816, 1024}, {817, 1026},
        {818, 1081}, {819, 1086}, {820, 1022}, {821, 1058}, {822, 1035}, {823, 1056}, {824, 1113},
        {825, 1114}, {826, 1115}, {827, 1116}, {830, 1108}, {831, 1098}, {832, 1036}, {833, 1037},
        {834, 1093}, {835, 1094}, {836, 1008}, {837, 1007}, {838, 1031}, {839, 1078}, {840, 1071},
        {841, 1067}, {842, 1069}, {843, 1106}, {844, 1032}, {845, 1018}, {846, 1088}, {847, 1059},
        {848, 1044}, {849, 1003}, {850, 1004}, {851, 1083}, {852, 1084}, {853, 1097}, {854, 1104},
        {855, 1100}, {856, 1040}, {860, 1072}, {861, 1045}, {862, 1061}, {863, 1091}, {864, 1055},
        {865, 1005}, {866, 1017}, {867, 1050}, {868, 1054}, {869, 1082}, {870, 1046}, {871, 1047},
        {872, 1095}, {873, 1006}, {874, 1038}, {875, 1000}, {876, 1039}, {877, 1096}, {878, 1041},
        {879, 1087}, {911, 1042}};
    for (const auto& [nCode, nHelp] : kHelp)
        if (nCode == nType) return nHelp;
    return 1052;
}

int ValueGroupHeight(int nType) {
    const bool bHasGroup = Between(nType, 400, 413) || Between(nType, 800, 807) || Between(nType, 815, 823) ||
                           Between(nType, 834, 846) || nType == 848 || nType == 856 ||
                           Between(nType, 862, 865) || Between(nType, 869, 879);
    if (!bHasGroup) return 0;
    return nType == 408 || nType == 409 ? 50 : 30;
}

QString TimerGroupCaption(int nType) {
    switch (nType) {
        case 400:
        case 403:
            return QStringLiteral("On-Delay");
        case 401:
            return QStringLiteral("Off-Delay");
        case 404:
            return QStringLiteral("Off Time(TL)");
        default:
            return QString();
    }
}

std::vector<ControlText> ChineseControlTexts(int nType, bool bNewerSeries) {
    std::vector<ControlText> texts;
    const auto own = [&texts](std::initializer_list<int> ids) {
        for (int nId : ids) texts.push_back({nId, nId});
    };
    if (Between(nType, 300, 307)) {
        own({1371});
    } else if (In(nType, {400, 401, 403, 404})) {
        own({1371, 1024, 1025, 1546});
        if (nType == 404)
            texts.push_back({1007, 137});
        else
            texts.push_back({1007, nType == 401 ? 1580 : 1579, true});
    } else if (In(nType, {402, 405, 406, 407})) {
        own({1371, 1024, 1025, 1546, 1547, 1200});
    } else if (nType == 408) {
        own({1371, 1024, 1025});
        texts.insert(texts.end(), {{1015, 1580, true},
                                   {1026, 141},
                                   {1013, 142},
                                   {1031, 143},
                                   {1547, 1547},
                                   {1553, 1547},
                                   {1554, 1547}});
    } else if (nType == 409) {
        own({1371, 1024, 1025, 1546});
        texts.insert(texts.end(), {{1007, 144},
                                   {1015, 145},
                                   {1026, 141},
                                   {1013, 142},
                                   {1031, 143},
                                   {1547, 1546},
                                   {1553, 1546},
                                   {1554, 1546}});
    } else if (nType == kWeeklyTimer) {
        own({1371, 1025});
    } else if (nType == 411) {
        own({1371, 1025});
        texts.insert(texts.end(), {{1057, 150}, {1061, 151}, {1342, 152}, {1343, 152}, {1066, 153}});
    } else if (In(nType, {800, 848})) {
        own({1371, 1024, 1025, 1080, 1014, 1344, 1345, 1239});
    } else if (nType == 801) {
        own({1371, 1024, 1025, 1546, 1346, 1245, 1347, 1348, 1026});
    } else if (nType == 802) {
        own({1371, 1025, 1546, 1349, 1342, 1343, 1350});
        texts.push_back({1245, 172});
    } else if (Between(nType, 803, 807)) {
        own({1371, 1024, 1025, 1295, 1083, 1104, 1105, 1084, 1106, 1107, 1085, 1087, 1088, 1086, 1091});
        if (nType == 806)
            texts.push_back({1108, 139});
        else
            own({1108});
        own({1080, 1014, 1351});
        if (nType == 806)
            texts.push_back({1109, 140});
        else if (nType == 807)
            texts.push_back({1109, 138});
        else
            own({1109});
    } else if (In(nType, {808, 809, 812, 831, 832, 833, 853, 860, 861, 866, 867, 868})) {
        own({1371, 1024, 1110, 1111, 1113});
    } else if (nType == 810) {
        own({1371, 1025, 1353, 1068, 1354, 1352, 1121, bNewerSeries ? 1423 : 1084});
    } else if (In(nType, {813, 814})) {
        own({1371, 1326, 1327, 1355, 1356, 1357, 1358, 1359, 1360, 1180, 1361, 1181, 1183, 1330});
    }
    return texts;
}

}  // namespace SheetTable
