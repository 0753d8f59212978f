#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// Display name of every block type ("[AND]", ...) in the interface language;
// 601 and 811 have none in the Chinese interface. Rebuilt by each document.
extern std::map<int, QString> g_mapTypeDisplayNames;
// The 145 parameter names that message texts, data logs and memory blocks refer to by index.
extern QStringList g_arrParameterNames;
// Short bracketed names of the special functions, filled by the main frame;
// a type without an entry has no short name.
extern std::map<int, QString> g_mapBlockTypeNames;

constexpr int kParameterNameCount = 145;

// (Re)fills g_mapTypeDisplayNames in the language of the interface.
void BuildBlockNameTable(bool bChineseUi);
// Sets g_arrParameterNames to its 145 entries.
void BuildParameterNameTable();
// The Chinese string-table text of a block name by its string id (the block
// display names and the palette share these strings); empty for other ids.
QString ChineseNameString(int nStringId);
// The string ids that ChineseNameString knows.
std::vector<int> ChineseNameStringIds();
