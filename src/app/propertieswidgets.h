#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class CIntegerEdit;
class CParamPage;
class QLabel;
class QLineEdit;
class QWidget;

// Building blocks of the project Properties pages: fixed-place labels and
// edits registered under their ids, and the Chinese labels.
namespace PropertiesWidgets {
constexpr int kRowHeight = 22;
QLabel* AddLabel(QWidget* pPage, const QString& strText, int x, int y, int nWidth = 130);
// A label registered under its id.
QLabel* AddLabel(CParamPage& page, int nId, const QString& strText, int x, int y, int nWidth = 130);
QLineEdit* AddEdit(CParamPage& page, int nId, int x, int y, int nWidth);
// An edit of whole numbers (a minus sign allowed) that takes no other character.
CIntegerEdit* AddIntegerEdit(CParamPage& page, int nId, int x, int y, int nWidth, int nMaxWholeDigits);
// With the Chinese interface, controls take the Chinese texts stored under
// their keys; a key without a text keeps the English one.
void TranslateControls(CParamPage& page, std::initializer_list<std::pair<int, int>> controlKeys);
// The same where each control's key is its own id.
void TranslateOwnIds(CParamPage& page, std::initializer_list<int> ids);
}  // namespace PropertiesWidgets
