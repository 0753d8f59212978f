#include "app/chineseui.h"

#include <utility>

std::map<QString, QString> g_mapMenuTitles;
std::map<int, QString> g_mapChineseText;

namespace {
// Texts are stored as UTF-8 source text; the lookups give the same strings as
// the code page 936 texts converted at start-up would.
const std::pair<const char*, const char*> kMenuTitles[] = {
    {"&File", "文件(&F)"},    {"&Edit", "编辑(&E)"},   {"&View", "查看(&V)"}, {"&Tools", "工具(&T)"},
    {"&Options", "选项(&O)"}, {"&Window", "窗口(&W)"}, {"&Help", "帮助(&H)"}, {"New", "新建"},
    {"Transfer", "传输"},     {"Parameter", "参数"},   {"Comment", "注释"},
};

const std::pair<int, const char*> kTexts[] = {
    // Buttons of the property sheets.
    {1, "确定"},
    {2, "取消"},
    {9, "帮助"},
    // Buttons of the Communication Configuration dialog.
    {1224, "连接设备"},
    {1225, "自动检测"},
    {12321, "应用"},
    // Page titles of the project Properties sheet (the comment title serves the block sheets too).
    {170, "注释"},
    {175, "常规"},
    {176, "保护"},
    {177, "通讯口0"},
    {178, "通讯口1"},
    {179, "通讯口2"},
    {180, "硬件"},
    {181, "开机屏幕设定"},
    {1423, "参数"},
    {168, "M511 = 消息字符集标志"},
    {182, "新建文件时显示"},
    {183, "中文"},
    {1212, "毫秒"},
    {1215, "毫秒"},
    {1368, "该数据将随用户程序一同传送到控制器中."},
    // Labels of the project Properties pages: General.
    {1362, "创建者:"},
    {1363, "项目名称:"},
    {1364, "安装名称:"},
    {1365, "客户:"},
    {1366, "图号:"},
    {1367, "审核:"},
    {1177, "版本:"},
    // Parameter.
    {1369, "程序名称:"},
    {1370, "密码"},
    {1128, "当前密码:"},
    {1021, "新密码:"},
    {1022, "确认新密码:"},
    {1189, "冗余"},
    {1191, "无/主站/从站"},
    {1192, "同步时间"},
    // Protect.
    {1375, "复制保护"},
    {1190, "温度保护点"},
    {1194, "高"},
    {1195, "低"},
    // The serial-port pages.
    {1203, "模式"},
    {1201, "设备地址"},
    {1202, "(从站功能 1~255)"},
    {1204, "协议"},
    {1205, "波特率"},
    {1206, "校验/数据位/停止位"},
    {1207, "超时"},
    {1208, "轮询间隔"},
    {1213, "位/秒"},
    {1217, "数据寄存器顺序"},
    // LCD Setting.
    {1176, "公司标志:"},
    {1322, "打开"},
    {1401, "在控制器上反色显示"},
    {1374, "预览"},
    // Titles and labels of the block property sheet and its operand pages.
    {146, "时段1"},
    {148, "时段2"},
    {149, "时段3"},
    {154, "输入号:"},
    {155, "输出号:"},
    {156, "主/扩展模块"},
    {157, "高速"},
    {167, "标志号:"},
    {1371, "块名称"},
    // Labels of the timer pages: captions by type, the standard pre-warning,
    // time bases and units, check boxes and Reference buttons.
    {132, "脉冲宽度(TH)"},
    {133, "脉冲间隔宽度(TL)"},
    {134, "最大接通延时(TH)"},
    {135, "最大断开延时(TL)"},
    {136, "接通时间(TH)"},
    {137, "断开时间(TL)"},
    {141, "预警使用标准值"},
    {142, "预警时间 (T!)"},
    {143, "预警周期 (T!L)"},
    {144, "断开延时时间 (T)"},
    {145, "常亮 (TL)"},
    {171, "分钟(m:s)"},
    {172, "秒(s:1/100s)"},
    {173, "分钟"},
    {174, "秒"},
    {1245, "小时(h:m)"},
    {1024, "保持性"},
    {1025, "保护激活"},
    {1200, "脉冲周期数"},
    // Weekly and yearly timer, hours counter and shift register pages.
    {150, "接通时间"},
    {151, "断开时间"},
    {152, "月.日"},
    {153, "每月"},
    {158, "禁用"},
    {159, "星期"},
    {160, "星期一"},
    {161, "星期二"},
    {162, "星期三"},
    {163, "星期四"},
    {164, "星期五"},
    {165, "星期六"},
    {166, "星期日"},
    {169, "小时"},
    {1115, "移位寄存器索引"},
    {1546, "参考"},
    {1547, "参考"},
    {1553, "参考"},
    {1554, "参考"},
    // Up/down counter and encoder, hours counter and threshold trigger pages.
    {1080, "参考"},
    {1014, "参考"},
    {1344, "接通阈值"},
    {1345, "断开阈值"},
    {1238, "初始值:"},
    {1239, "来源:"},
    {1346, "维护间隔(MI)"},
    {1347, "OT的起始时间"},
    {1348, "小时(h:m)"},
    {1026, "若En=0,输出不为0"},
    {1349, "阈值"},
    {1342, "接通"},
    {1343, "断开"},
    {1350, "时间参数"},
    // Analog comparator page: the sensor scaling group, the threshold rows
    // and the rows of the analog watchdog (139, 140) and the analog
    // differential trigger (138).
    {1295, "传感器"},
    {1083, "测量范围"},
    {1104, "最小值"},
    {1105, "最大值"},
    {1084, "参数"},
    {1106, "增益"},
    {1107, "偏移量"},
    {1085, "单位"},
    {1087, "摄氏度"},
    {1088, "华氏度"},
    {1086, "分辨率"},
    {1091, "阈值"},
    {1108, "接通"},
    {1109, "断开"},
    {1351, "消息文本中的小数位数"},
    {138, "偏差值"},
    {139, "阈值1(上限: +)"},
    {140, "阈值2(下限: -)"},
    // Relay and shift register page.
    {1110, "输入R优先于S"},
    {1111, "输入S优先于R"},
    {1113, "输出端的移位寄存器位"},
    // Message-text pages: the priority label, the "Message Text" and "Block"
    // groups, acknowledge and the insert button ("Parameter" is 1084 or 1423).
    {1353, "优先级"},
    {1068, "确认消息"},
    {1354, "消息文本"},
    {1352, "块"},
    {1121, "插入参数"},
    // The Simulation page of inputs, analog inputs and function keys (the
    // Chinese string table holds the same captions under the same ids).
    {1116, "开关"},
    {1141, "瞬时按钮(常开)"},
    {1118, "瞬时按钮(常闭)"},
    {1119, "频率"},
    {1137, "自动取值范围"},
    {1142, "当前值"},
    {1139, "最小值"},
    {1140, "最大值"},
    // Labels of the Modbus block page.
    {1326, "周期"},
    {1327, "(0:连续)"},
    {1355, "从站地址"},
    {1356, "端口(主站)"},
    {1357, "命令"},
    {1358, "寄存器地址"},
    {1359, "数量"},
    {1360, "数据地址"},
    {1361, "写入模式"},
    {1180, "自动"},
    {1181, "手动"},
    {1183, "配置"},
    {1330, "(十六进制)"},
    // Group boxes of the hardware selection.
    {1372, "选择硬件:"},
    {1373, "资源"},
    // Menu commands.
    {57600, "功能块图(FBD)\tCtrl+N"},
    {32824, "梯形图(LAD)"},
    {57601, "打开(&O)...\tCtrl+O"},
    {57602, "关闭(&C)"},
    {57603, "保存(&S)\tCtrl+S"},
    {57604, "另存为(&A)..."},
    {57605, "页面设置(&U)..."},
    {57606, "打印设置(&R)..."},
    {57607, "打印(&P)...\tCtrl+P"},
    {57609, "打印预览(&V)"},
    {57665, "退出(&X)"},
    {32835, "信息文本设置..."},
    {32779, "属性"},
    {57643, "撤销(&U)\tCtrl+Z"},
    {57644, "重做(&R)\tCtrl+Y"},
    {57635, "剪切(&T)\tCtrl+X"},
    {57634, "复制(&C)\tCtrl+C"},
    {57637, "粘贴(&P)\tCtrl+V"},
    {57632, "删除(&D)\tDel"},
    {57642, "全选(&A)\tCtrl+A"},
    {32829, "块属性(&O)..."},
    {32709, "转到块(&G)...\tCtrl+G"},
    {59392, "工具栏(&T)"},
    {59393, "状态栏(&S)"},
    {59580, "仿真工具栏"},
    {32817, "信息窗口"},
    {32806, "上传程序至PC   \tCtrl+U"},
    {32807, "下载程序至控制器\tCtrl+D"},
    {32798, "时钟设置/校准"},
    {32815, "夏令时/冬令时"},
    {32820, "清除用户程序和密码"},
    {32830, "I/O状态..."},
    // Also the title of the block sheets' simulation page: no mnemonic, no key.
    {32802, "仿真"},
    {32773, "通讯端口设置"},
    {32852, "语言"},
    {32795, "设置连线颜色..."},
    {32818, "设置背景颜色..."},
    {32834, "设置主窗口背景颜色"},
    {32819, "选择硬件"},
    {57650, "层叠(&C)"},
    {57651, "平铺(&T)"},
    {57667, "目录(&C)"},
    {57664, "关于(&A)..."},
};
}  // namespace

void BuildChineseUiTables() {
    g_mapMenuTitles.clear();
    for (const auto& [pszKey, pszText] : kMenuTitles)
        g_mapMenuTitles[QString::fromUtf8(pszKey)] = QString::fromUtf8(pszText);
    g_mapChineseText.clear();
    for (const auto& [nId, pszText] : kTexts) g_mapChineseText[nId] = QString::fromUtf8(pszText);
}

QString ChineseText(int nId) {
    const auto it = g_mapChineseText.find(nId);
    return it != g_mapChineseText.end() ? it->second : QString();
}
