#include "comm/dialogs/portlist.h"

#include <QComboBox>
#include <QVariantList>

void FillPortList(QComboBox& list, const std::vector<CommPort>& ports, const CommPort& chosen) {
    list.clear();
    for (const CommPort& port : ports)
        list.addItem(QStringLiteral("%1 (%2)").arg(ComPortName(port.nNumber), port.strPath),
                     QVariantList{port.nNumber, port.strPath});
    int nSelect = list.count() > 0 ? 0 : -1;
    if (chosen.nNumber != 0) {
        for (int i = 0; i < list.count(); ++i) {
            const QVariantList data = list.itemData(i).toList();
            const bool bSame = chosen.strPath.isEmpty() ? data[0].toInt() == chosen.nNumber
                                                        : data[1].toString() == chosen.strPath;
            if (bSame) {
                nSelect = i;
                break;
            }
        }
    }
    list.setCurrentIndex(nSelect);
}

CommPort SelectedPortOf(const QComboBox& list) {
    const QVariantList data = list.currentData().toList();
    if (data.size() != 2) return {};
    return {data[0].toInt(), data[1].toString()};
}
