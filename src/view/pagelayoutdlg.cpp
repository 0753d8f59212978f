#include "view/pagelayoutdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/standardbuttons.h"

namespace {

// The preview control: paints the data's preview picture on every paint.
class PreviewSurface : public QWidget {
public:
    PreviewSurface(const CPageLayoutData& data, QWidget* pParent) : QWidget(pParent), m_data(data) {
        setFixedSize(CPageLayoutData::kPreviewSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_data.DrawPreview());
    }

private:
    const CPageLayoutData& m_data;
};

}  // namespace

CPageLayoutDlg::CPageLayoutDlg(CPageLayoutData& data, const CDorvaDoc& doc, IUiServices& ui, QWidget* pParent)
    : QDialog(pParent), m_data(data), m_doc(doc), m_ui(ui) {
    setWindowTitle(QStringLiteral("Page Layout"));
    auto* pCounts = new QGridLayout;
    m_pAcross = new QLineEdit(QString::number(data.m_nPagesAcross), this);
    m_pDown = new QLineEdit(QString::number(data.m_nPagesDown), this);
    pCounts->addWidget(new QLabel(QStringLiteral("Horizontal"), this), 0, 0);
    pCounts->addWidget(m_pAcross, 0, 1);
    pCounts->addWidget(new QLabel(QStringLiteral("Vertical"), this), 1, 0);
    pCounts->addWidget(m_pDown, 1, 1);
    m_pUseAsDefault = new QCheckBox(QStringLiteral("Use As Default"), this);
    m_pUseAsDefault->setChecked(data.m_bUseAsDefault != 0);
    pCounts->addWidget(m_pUseAsDefault, 2, 0, 1, 2);

    auto* pGroup = new QGroupBox(QStringLiteral("Preview"), this);
    auto* pGroupLayout = new QVBoxLayout(pGroup);
    m_pPreview = new PreviewSurface(data, pGroup);
    pGroupLayout->addWidget(m_pPreview);

    auto* pButtons = new QVBoxLayout;
    auto* pOk = new QPushButton(StandardButtonText(SheetButton::kOk), this);
    auto* pCancel = new QPushButton(StandardButtonText(SheetButton::kCancel), this);
    auto* pHelp = new QPushButton(StandardButtonText(SheetButton::kHelp), this);
    pOk->setDefault(true);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pButtons->addWidget(pHelp);
    pButtons->addStretch();

    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pCounts);
    pLeft->addWidget(pGroup);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pLeft);
    pLayout->addLayout(pButtons);

    connect(m_pAcross, &QLineEdit::textChanged, this,
            [this] { OnCountChanged(m_pAcross, m_data.m_nPagesAcross); });
    connect(m_pDown, &QLineEdit::textChanged, this, [this] { OnCountChanged(m_pDown, m_data.m_nPagesDown); });
    connect(pOk, &QPushButton::clicked, this, &CPageLayoutDlg::OnOK);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Counts from a damaged file show within 1 to 100.
    OnCountChanged(m_pAcross, m_data.m_nPagesAcross);
    OnCountChanged(m_pDown, m_data.m_nPagesDown);
}

void CPageLayoutDlg::OnCountChanged(QLineEdit* pEdit, int& nCount) {
    bool bChanged = false;
    nCount = CPageLayoutData::ClampedCount(pEdit->text(), &bChanged);
    if (bChanged) pEdit->setText(QString::number(nCount));
    m_pPreview->update();
}

void CPageLayoutDlg::OnOK() {
    m_data.m_bUseAsDefault = m_pUseAsDefault->isChecked() ? 1 : 0;
    bool bCancel = false;
    if (m_data.OnOK(m_doc, m_ui, &bCancel))
        accept();
    else if (bCancel)
        reject();
}
