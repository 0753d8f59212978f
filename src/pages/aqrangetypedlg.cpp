#include "pages/aqrangetypedlg.h"

#include <QComboBox>

#include "pages/aqoutputtables.h"

CAQRangeTypeDlg::CAQRangeTypeDlg(CDorvaDoc& doc, QWidget* pParent)
    : CAQOutputGridDlg(QStringLiteral("Value range type"), pParent), m_doc(doc) {
    using namespace AqOutputTables;
    const QStringList texts = RangeTypeTexts();
    BuildGrid([&](int i) {
        auto* pList = new QComboBox(this);
        pList->setObjectName(QString::number(kFirstList + i));
        pList->addItems(texts);
        const int nType = RangeType(m_doc, i);
        pList->setCurrentIndex(nType < texts.size() ? nType : -1);
        m_lists[size_t(i)] = pList;
        return pList;
    });
}

void CAQRangeTypeDlg::OnOK() {
    for (int i = 0; i < AqOutputTables::kOutputs; ++i)
        if (const int nSel = m_lists[size_t(i)]->currentIndex(); nSel >= 0)
            AqOutputTables::SetRangeType(m_doc, i, nSel);
    accept();
}
