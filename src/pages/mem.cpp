#include "pages/mem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

CMEM::CMEM(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CMEMData>(), std::move(services), pParent) {
    using namespace MemControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 160);
    AddNameRow();
    AddStatic(kBlockLabel, QStringLiteral("Block"), QRect(12, 44, 60, 22));
    QComboBox* pBlocks = AddDropList(kBlockList, QRect(80, 44, 280, 24));
    pBlocks->setMaxVisibleItems(10);
    connect(pBlocks, &QComboBox::activated, this, [this] { Page().OnBlockSelChange(*this); });
    AddStatic(kIndexLabel, QStringLiteral("Index"), QRect(12, 76, 60, 22));
    QComboBox* pValues = AddDropList(kValueList, QRect(80, 76, 280, 24));
    connect(pValues, &QComboBox::activated, this, [this] { Data().SetModified(); });
    // The source kind: one fixed entry, never shown.
    AddStatic(kTypeLabel, QStringLiteral("Type"), QRect(12, 108, 60, 22))->hide();
    AddDropList(kTypeList, QRect(80, 108, 280, 24))->hide();
    QCheckBox* pRetentivity =
        AddCheck(PageControl::kRetentivity, QStringLiteral("Retentivity"), QRect(12, 128, 200, 22));
    connect(pRetentivity, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
    Page().FillTemplateLists(*this);
}
