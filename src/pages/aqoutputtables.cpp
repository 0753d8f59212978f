#include "pages/aqoutputtables.h"

#include "model/dorvadoc.h"

namespace AqOutputTables {

namespace {
template <class Table>
void GrowToAllOutputs(Table& table) {
    if (table.size() < size_t(kOutputs)) table.resize(size_t(kOutputs));
}
}  // namespace

QString ModuleLabel(int nModule) {
    return nModule == 0 ? QStringLiteral("Main") : QStringLiteral("Ext.%1").arg(nModule);
}

QString ColumnLabel(int nColumn) { return QStringLiteral("AQ%1").arg(nColumn); }

QStringList RangeTypeTexts() { return {QStringLiteral("0-20 mA / 0-10V"), QStringLiteral("4-20 mA")}; }

double StopValue(const CDorvaDoc& doc, int i) {
    return i >= 0 && size_t(i) < doc.m_arrFV.size() ? doc.m_arrFV[size_t(i)] : 0.0;
}

void SetStopValue(CDorvaDoc& doc, int i, double dValue) {
    if (i < 0 || i >= kOutputs) return;
    GrowToAllOutputs(doc.m_arrFV);
    doc.m_arrFV[size_t(i)] = dValue;
}

int RangeType(const CDorvaDoc& doc, int i) {
    return i >= 0 && size_t(i) < doc.m_arrQT.size() ? doc.m_arrQT[size_t(i)] : 0;
}

void SetRangeType(CDorvaDoc& doc, int i, int nType) {
    if (i < 0 || i >= kOutputs) return;
    GrowToAllOutputs(doc.m_arrQT);
    doc.m_arrQT[size_t(i)] = uint8_t(nType);
}

}  // namespace AqOutputTables
