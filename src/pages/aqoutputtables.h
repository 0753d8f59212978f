#pragma once

#include <QString>
#include <QStringList>

class CDorvaDoc;

// The project's per-output tables of the 32 analog outputs (AQ0..AQ3 of the
// main module and the extension modules Ext.1..Ext.7, output i = 4 x module
// + column): the value each output takes in STOP mode, in volts, and its
// signal range type. A table that a file left shorter reads 0 beyond its
// end and grows to 32 entries when written.
namespace AqOutputTables {
constexpr int kOutputs = 32;
constexpr int kColumns = 4;
constexpr int kModules = kOutputs / kColumns;
constexpr double kMinStopValue = 0.0;
constexpr double kMaxStopValue = 10.0;

// "Main", "Ext.1" .. "Ext.7"; "AQ0" .. "AQ3".
QString ModuleLabel(int nModule);
QString ColumnLabel(int nColumn);
// The range types' texts, by range type.
QStringList RangeTypeTexts();

double StopValue(const CDorvaDoc& doc, int i);
void SetStopValue(CDorvaDoc& doc, int i, double dValue);
int RangeType(const CDorvaDoc& doc, int i);
void SetRangeType(CDorvaDoc& doc, int i, int nType);
}  // namespace AqOutputTables
