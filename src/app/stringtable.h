#pragma once

#include <QString>
#include <QStringList>

// The string tables of the resources, English and Simplified Chinese, by
// 16-bit id. A command's entry holds its status-bar text, a line feed and
// its tooltip.

// The text of the id in the interface language (g_bChineseUi), falling back
// to English; empty when neither table has the id.
QString LoadStringRes(int nId);
// The English text of the id; empty when there is none.
QString LoadEnglishString(int nId);
// Whether the English table has the id.
bool HasStringRes(int nId);
// Fills the %s and %d of a string-table text with the arguments in order, in
// one pass, so that an argument holding such marks (a file name) stays as it is.
QString FormatText(const QString& strFormat, const QStringList& args);
