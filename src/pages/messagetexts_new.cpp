#include "pages/messagetexts_new.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grid/gridctrl.h"
#include "pages/symbolchardlg.h"
#include "toolkit/iconbutton.h"

using namespace MsgTextControl;

CMessageTexts_New::CMessageTexts_New(PageServices services, QWidget* pParent)
    : CMsgTextPage(std::make_unique<CMessageTextsNewData>(), std::move(services), pParent) {
    auto* pTop = new QVBoxLayout(this);
    auto* pLists = new QHBoxLayout;
    BuildCommon(*pTop, *pLists, CBlockMSGTEXT::kGridColumns);

    const auto check = [this](int nId, const QString& strText, QWidget* pParentBox) {
        auto* p = new QCheckBox(strText, pParentBox);
        p->setObjectName(QString::number(nId));
        AddControl(nId, p);
        return p;
    };
    const auto radio = [this](int nId, const QString& strText, QWidget* pParentBox) {
        auto* p = new QRadioButton(strText, pParentBox);
        p->setObjectName(QString::number(nId));
        AddControl(nId, p);
        return p;
    };

    // The set selection and the ticker side by side, each two rows high.
    auto* pSets = new QGroupBox(QStringLiteral("Current character set selection"), this);
    auto* pSetsLayout = new QGridLayout(pSets);
    for (int nSet = 0; nSet < 2; ++nSet) {
        QRadioButton* pRadio =
            radio(nSet ? kSet2 : kSet1,
                  nSet ? QStringLiteral("Character set2:") : QStringLiteral("Character set1:"), pSets);
        QCheckBox* pEnable = check(nSet ? kEnable2 : kEnable1, QStringLiteral("Enable"), pSets);
        pSetsLayout->addWidget(pRadio, nSet, 0);
        pSetsLayout->addWidget(pEnable, nSet, 1);
        connect(pRadio, &QRadioButton::clicked, this, [this, nSet] { Page().OnSelectCharacterSet(nSet); });
        connect(pEnable, &QCheckBox::clicked, this, [this, nSet] { Page().OnEnableCharacterSet(nSet); });
    }
    auto* pTicker = new QGroupBox(QStringLiteral("Ticker setting"), this);
    auto* pTickerLayout = new QHBoxLayout(pTicker);
    auto* pModes = new QWidget(pTicker);
    auto* pModesLayout = new QVBoxLayout(pModes);
    pModesLayout->setContentsMargins(0, 0, 0, 0);
    pModesLayout->addWidget(radio(kCharByChar, QStringLiteral("Character by character"), pModes));
    pModesLayout->addWidget(radio(kLineByLine, QStringLiteral("Line by line"), pModes));
    pTickerLayout->addWidget(pModes);
    auto* pLinesLayout = new QGridLayout;
    int nLine = 0;
    for (const auto& [nId, pszText] : {std::pair{kLine1, "Line1"}, std::pair{kLine2, "Line2"},
                                       std::pair{kLine3, "Line3"}, std::pair{kLine4, "Line4"}}) {
        pLinesLayout->addWidget(check(nId, QString::fromLatin1(pszText), pTicker), nLine / 2, nLine % 2);
        ++nLine;
    }
    pTickerLayout->addLayout(pLinesLayout);
    auto* pSetsRow = new QHBoxLayout;
    pSetsRow->addWidget(pSets);
    pSetsRow->addWidget(pTicker);
    pTop->insertLayout(1, pSetsRow);
    pTop->insertWidget(2, check(kDetails, QStringLiteral("Show message information in details"), this));
    for (int nId : {kCharByChar, kLineByLine, kLine1, kLine2, kLine3, kLine4, kDetails})
        connect(static_cast<QAbstractButton*>(Control(nId)), &QAbstractButton::clicked, this,
                [this] { MarkChanged(); });

    auto* pInserts = new QHBoxLayout;
    const auto addInsert = [this, pInserts](int nId, auto* p) {
        p->setObjectName(QString::number(nId));
        AddControl(nId, p);
        pInserts->addWidget(p);
        return p;
    };
    const auto insertButton = [this, addInsert](int nId, const QString& strCaption) {
        return addInsert(nId, new QPushButton(strCaption, this));
    };
    // Scope and pointer are picture buttons; their icons come at the initialisation.
    const auto pictureButton = [this, addInsert](int nId) { return addInsert(nId, new CIconButton(this)); };
    connect(insertButton(kInsertAI, QStringLiteral("AI")), &QPushButton::clicked, this,
            [this] { Page().OnInsertOperand(false); });
    QPushButton* pSpecial = insertButton(kSpecialChars, QString());
    connect(insertButton(kBarGraph, QString()), &QPushButton::clicked, this,
            [this] { Page().OnInsertGraphic(WIDGET_BAR_GRAPH); });
    connect(insertButton(kInsertAM, QStringLiteral("AM")), &QPushButton::clicked, this,
            [this] { Page().OnInsertOperand(true); });
    connect(insertButton(kIoStatusName, QStringLiteral("ON/OFF")), &QPushButton::clicked, this,
            [this] { Page().OnInsertIoStatusName(); });
    connect(insertButton(kScaleTime, QStringLiteral("00:00")), &QPushButton::clicked, this,
            [this] { Page().OnInsertScaleTime(); });
    connect(pictureButton(kScope), &QAbstractButton::clicked, this,
            [this] { Page().OnInsertGraphic(WIDGET_SCOPE); });
    connect(pictureButton(kPointer), &QAbstractButton::clicked, this,
            [this] { Page().OnInsertGraphic(WIDGET_POINTER); });
    connect(insertButton(kGraph, QStringLiteral("Graph")), &QPushButton::clicked, this,
            [this] { Page().OnInsertGraph(); });
    // A mouse click first closes an open popup at the press (the page's filter), then opens one here.
    connect(pSpecial, &QPushButton::clicked, this, [this] { OnSpecialCharacters(); });
    pInserts->addStretch();
    pTop->insertLayout(4, pInserts);
    pTop->addLayout(pLists);
}

CMessageTexts_New::~CMessageTexts_New() { CloseSpecialCharPopup(std::nullopt); }

CIconButton* CMessageTexts_New::PictureButton(int nId) const {
    return qobject_cast<CIconButton*>(Control(nId));
}

void CMessageTexts_New::OnInitPage() {
    AttachServices();
    Page().OnInitDialog();
    for (const auto& [nId, nIcon] : {std::pair{kScope, kScopeIcon}, std::pair{kPointer, kPointerIcon}}) {
        PictureButton(nId)->SetIcon(nIcon);
        PictureButton(nId)->updateGeometry();  // the layout makes room for the icon
    }
    AddCommonTips();
    AddTip(kInsertAI, QStringLiteral("Insert an AI filter into the message"));
    AddTip(kSpecialChars, QStringLiteral("Insert special characters"));
    AddTip(kBarGraph, QStringLiteral("Insert a bar graph into the message"));
    AddTip(kInsertAM, QStringLiteral("Insert an AM filter into the message"));
    AddTip(kIoStatusName, QStringLiteral("Insert an I/O status name into the message"));
    AddTip(kScaleTime, QStringLiteral("Insert a scale time into the message"));
    AddTip(kScope, QStringLiteral("Insert a Scope into the message"));
    AddTip(kPointer, QStringLiteral("Insert a Pointer into the message"));
    AddTip(kGraph, QStringLiteral("Insert a Graph into the message"));
    TakeLaidOutSize();
}

void CMessageTexts_New::OnOK() {
    CloseSpecialCharPopup(std::nullopt);
    CMsgTextPage::OnOK();
}

void CMessageTexts_New::OnSpecialCharacters() {
    if (m_pPopup) return;
    const QPoint ptCorner = m_pGrid->mapTo(this, QPoint(0, 0));
    m_pPopup = new CSpecialCharDlg([this](std::optional<QString> symbol) { CloseSpecialCharPopup(symbol); },
                                   ptCorner, this);
}

void CMessageTexts_New::CloseSpecialCharPopup(std::optional<QString> symbol) {
    if (!m_pPopup) return;
    if (symbol) Page().InsertSpecialCharacter(*symbol);
    CSpecialCharDlg* pPopup = m_pPopup;
    m_pPopup = nullptr;
    pPopup->hide();
    pPopup->deleteLater();
}
