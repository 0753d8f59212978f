#pragma once

#include <QString>

class CDataExchange;
struct PageTexts;

// Exchange steps of the communication pages.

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
