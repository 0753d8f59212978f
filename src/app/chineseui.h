#pragma once

#include <QString>
#include <map>

// Chinese texts of the user interface, filled once at start-up when the
// Chinese interface is on.

// Popup titles of the menu bar: English title to Chinese title.
extern std::map<QString, QString> g_mapMenuTitles;
// Texts by 16-bit resource id (command, control or private id).
extern std::map<int, QString> g_mapChineseText;

// Fills both tables.
void BuildChineseUiTables();

// The Chinese text stored under an id; empty when there is none.
QString ChineseText(int nId);
