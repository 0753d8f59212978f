#pragma once

#include <QString>
#include <map>

// Help topic table: help topic id (1000..1116) to the topic page of the help file.
extern std::map<int, QString> g_mapHelpTopics;

// The topic id of Help/Contents.
constexpr int kHelpContentsTopic = 1052;

// Fills g_mapHelpTopics once at start-up.
void BuildHelpTopicTable();

// The help file beside the program: "TAMSOEDITOR.CHM", or
// "TAMSOEDITOR_GBK.CHM" with the Chinese interface, in strProgramFolder.
QString HelpFilePath(const QString& strProgramFolder, bool bChinese);

// The text that opens a topic: the help file, "::\" and the topic page of the
// id (nothing after "::\" when the id has no page).
QString HelpTopicText(const QString& strHelpFile, int nTopicId);
