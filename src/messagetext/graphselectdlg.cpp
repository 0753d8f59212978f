#include "messagetext/graphselectdlg.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

#include "toolkit/dialogunits.h"
#include "toolkit/iconbutton.h"
#include "toolkit/standardbuttons.h"

namespace {
// The template's size, and its buttons' size and spacing, in dialog units.
constexpr QSize kTemplateUnits(179, 166);
constexpr QSize kButtonUnits(25, 17);
constexpr int kButtonGapX = 2;
constexpr int kButtonGapY = 3;
}  // namespace

// The pictures live in the message-text library's own resource file.
static void InitGraphIcons() { Q_INIT_RESOURCE(graphicons); }

CGraphSelectDlg::CGraphSelectDlg(int nPicture, bool bStartFromPicture, QWidget* pParent) : QDialog(pParent) {
    static const bool bIcons = (InitGraphIcons(), true);
    (void)bIcons;
    setWindowTitle(QStringLiteral("Graph"));
    const int nStart = bStartFromPicture && nPicture >= 0 && nPicture < kPictures ? nPicture : 0;
    m_nPicture = nStart;
    m_nSelectedButton = kFirstButton + nStart;
    m_nPreviewIcon = kFirstIcon + nStart;

    const CDialogUnits units(font());
    const QSize button = units.Size(kButtonUnits);
    m_pPreview = new CIconButton(this);
    m_pPreview->setFocusPolicy(Qt::NoFocus);
    m_pPreview->setFixedSize(button);
    m_pPreview->SetIcon(m_nPreviewIcon);
    auto* pLine = new QFrame(this);
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);

    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(units.X(kButtonGapX));
    pGrid->setVerticalSpacing(units.Y(kButtonGapY));
    for (int n = 0; n < kPictures; ++n) {
        auto* pButton = new CIconButton(this);
        // Raised, so that every picture shows as a button without the mouse over it.
        pButton->SetFlat(false);
        pButton->setFixedSize(button);
        pButton->SetIcon(kFirstIcon + n);
        pButton->SetIconId(kFirstIcon + n);
        pGrid->addWidget(pButton, n / 6, n % 6);
        connect(pButton, &QAbstractButton::clicked, this, [this, n] { OnPictureClicked(n); });
        m_buttons[size_t(n)] = pButton;
    }
    auto* pButtons = new QDialogButtonBox(this);
    AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CGraphSelectDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CGraphSelectDlg::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPreview, 0, Qt::AlignHCenter);
    pLayout->addWidget(pLine);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(pButtons);
    SizeToTemplate(*this, kTemplateUnits);
}

void CGraphSelectDlg::OnPictureClicked(int n) {
    m_nSelectedButton = kFirstButton + n;
    m_nPreviewIcon = kFirstIcon + n;
    m_pPreview->SetIcon(m_nPreviewIcon);
}

void CGraphSelectDlg::accept() {
    m_nPicture = m_nSelectedButton - kFirstButton;
    QDialog::accept();
}
