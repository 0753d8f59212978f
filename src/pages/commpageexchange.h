#pragma once

#include <QString>
#include <initializer_list>

class CDataExchange;
struct PageTexts;

// Exchange steps of the communication pages.

// A group of radio buttons as one index: loading checks the button of the
// index (none for an index outside the group); saving takes the checked
// button's index and keeps the member when none is checked.
void DDX_Radio(CDataExchange& dx, std::initializer_list<int> buttons, int& nValue);

// A hexadecimal text of the last exchanged edit: when saving, a text with a
// character that is no hexadecimal digit (a damaged project) is refused
// with the message, and the focus goes to the edit.
void DDV_HexText(CDataExchange& dx, const QString& strValue, const QString& strMessage);

// The range texts of the hexadecimal fields: four digits (Modbus values)
// and two digits (UDC characters).
QString HexWordRangeText(const PageTexts& texts);
QString HexByteRangeText(const PageTexts& texts);

// A value written as "%X": capital hexadecimal digits without leading zeros.
QString HexText(unsigned nValue);
