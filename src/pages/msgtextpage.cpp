#include "pages/msgtextpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSizeGrip>
#include <QVBoxLayout>

#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "messagetext/fielddialogsimpl.h"
#include "pages/msgtextinsertdialogsui.h"
#include "toolkit/tippopupwnd.h"

using namespace MsgTextControl;

namespace {
// Lines the block and parameter lists show without scrolling.
constexpr int kListLines = 5;
}  // namespace

CMsgTextPage::CMsgTextPage(std::unique_ptr<CMsgTextPageData> pData, PageServices services, QWidget* pParent)
    : CParamPage(std::move(pData), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    m_pGrid = new CGridCtrl(this);
    m_pGrid->setObjectName(QString::number(kGrid));
    m_pGrid->SetHost(this);
    m_pGrid->setMinimumSize(480, 140);
    AddControl(kGrid, m_pGrid);
    MsgData().Attach(m_pGrid, this, Services().pUi, nullptr);
}

void CMsgTextPage::AttachServices() {
    // The sheet gives the page its document after making it.
    if (CDorvaDoc* pDoc = Document(); pDoc && Services().pUi && !m_pInsertDialogs)
        m_pInsertDialogs = std::make_unique<CMsgTextInsertDialogs>(*pDoc, *Services().pUi,
                                                                   Services().pfnChooseAnalogOperand);
    MsgData().Attach(m_pGrid, this, Services().pUi, m_pInsertDialogs.get());
    WatchChildren();
}

CMsgTextPage::~CMsgTextPage() {
    MsgData().Attach(nullptr, nullptr, nullptr, nullptr);
    m_pGrid->SetHost(nullptr);
}

void CMsgTextPage::BuildCommon(QBoxLayout& top, QBoxLayout& lists, int nColumns) {
    auto* pSettings = new QGroupBox(QStringLiteral("Message Text Setting"), this);
    auto* pRow = new QHBoxLayout(pSettings);
    AddNameEdit(0, 0, 90);
    auto* pNameLabel = new QLabel(QStringLiteral("Block name:"), pSettings);
    AddControl(1371, pNameLabel);
    pRow->addWidget(pNameLabel);
    pRow->addWidget(Control(PageControl::kName));
    auto* pPriorityLabel = new QLabel(QStringLiteral("Priority"), pSettings);
    AddControl(kPriorityLabel, pPriorityLabel);
    pRow->addWidget(pPriorityLabel);
    auto* pPriority = new QComboBox(pSettings);
    AddControl(kPriority, pPriority);
    pRow->addWidget(pPriority);
    auto* pAck = new QCheckBox(QStringLiteral("Acknowledge Message"), pSettings);
    AddControl(kAcknowledge, pAck);
    pRow->addWidget(pAck);
    auto* pProtection = new QCheckBox(QStringLiteral("Protection Active"), pSettings);
    AddControl(PageControl::kProtection, pProtection);
    pRow->addWidget(pProtection);
    pRow->addStretch();
    top.addWidget(pSettings);
    connect(pPriority, &QComboBox::currentIndexChanged, this, [this] { MarkChanged(); });
    connect(pAck, &QCheckBox::clicked, this, [this] { MarkChanged(); });
    connect(pProtection, &QCheckBox::clicked, this, [this] { MarkChanged(); });
    connect(static_cast<QLineEdit*>(Control(PageControl::kName)), &QLineEdit::textEdited, this,
            [this] { MarkChanged(); });

    auto* pText = new QGroupBox(QStringLiteral("Message Text"), this);
    AddControl(kTextGroup, pText);
    auto* pTextLayout = new QVBoxLayout(pText);
    m_pGrid->setParent(pText);
    // The page opens with the grid at its minimum height; a taller window goes to the grid.
    m_pGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    pTextLayout->addWidget(m_pGrid, 1);
    top.addWidget(pText, 1);

    // The lists keep a few lines' height and share the width of the rows above them: the grid takes
    // what the window has to spare.
    const auto makeList = [this](int nId, QWidget* pParentBox) {
        auto* pList = new QListWidget(pParentBox);
        pList->setObjectName(QString::number(nId));
        pList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        pList->setFixedHeight(pList->fontMetrics().lineSpacing() * kListLines + 2 * pList->frameWidth() + 4);
        AddControl(nId, pList);
        return pList;
    };
    auto* pBlock = new QGroupBox(QStringLiteral("Block"), this);
    AddControl(kBlockGroup, pBlock);
    auto* pBlockLayout = new QVBoxLayout(pBlock);
    QListWidget* pBlocks = makeList(kBlockList, pBlock);
    pBlockLayout->addWidget(pBlocks);
    lists.addWidget(pBlock, 1);
    auto* pParameter = new QGroupBox(QStringLiteral("Parameter"), this);
    // The sheet translates the group by its id on each series' template.
    AddControl(nColumns == CBlockMSGTEXT::kOlderGridColumns ? kOlderParameterGroup : kNewerParameterGroup,
               pParameter);
    auto* pParamLayout = new QHBoxLayout(pParameter);
    for (int nId : {kParameterList, kOwnValues}) {
        QListWidget* pList = makeList(nId, pParameter);
        pParamLayout->addWidget(pList, 1);
        connect(pList, &QListWidget::currentRowChanged, this, [this, nId](int nRow) {
            if (nRow >= 0) MsgData().OnSelectParameter(nId);
        });
        connect(pList, &QListWidget::itemDoubleClicked, this, [this] { OnInsertParameter(); });
    }
    auto* pInsert =
        new QPushButton(nColumns == CBlockMSGTEXT::kOlderGridColumns ? QStringLiteral("Insert")
                                                                     : QStringLiteral("Insert Parameter"),
                        pParameter);
    pInsert->setObjectName(QString::number(kInsertParameter));
    AddControl(kInsertParameter, pInsert);
    pParamLayout->addWidget(pInsert, 0, Qt::AlignBottom);
    lists.addWidget(pParameter, 2);
    // A click makes the entry current before it selects it: the list is read once the entry is selected.
    connect(pBlocks, &QListWidget::itemSelectionChanged, this, [this] { MsgData().OnSelectBlock(); });
    connect(pInsert, &QPushButton::clicked, this, [this] { OnInsertParameter(); });

    m_pSizeGrip = new QSizeGrip(this);
    m_pSizeGrip->setObjectName(QString::number(kSizeGrip));
    AddControl(kSizeGrip, m_pSizeGrip);
}

void CMsgTextPage::AddTip(int nId, const QString& strEnglish) {
    // The tooltip texts have ids of their own: the page's control ids name other texts in the table.
    const int nTextId = 4596000 + nId % 1000;
    if (TipWindow() && Control(nId))
        TipWindow()->AddTool(Control(nId), Services().texts.Load(nTextId, strEnglish));
}

void CMsgTextPage::AddCommonTips() {
    AddTip(kPriority, QStringLiteral("Higher value is Higher Priority"));
    AddTip(kAcknowledge, QStringLiteral("When enabled,the user must acknowledge message"));
    AddTip(kParameterList, QStringLiteral("Insert with double-click"));
    AddTip(kOwnValues, QStringLiteral("Insert with double-click"));
    AddTip(kInsertParameter, QStringLiteral("Inserts the selected parameter into the message"));
}

bool CMsgTextPage::OnCommand(int nId) { return m_pGrid->OnCommand(nId); }

bool CMsgTextPage::OnUpdateCommand(int nId, bool& bEnabled) const {
    return m_pGrid->OnUpdateCommand(nId, bEnabled);
}

QListWidget* CMsgTextPage::ListBox(int nId) const { return qobject_cast<QListWidget*>(Control(nId)); }

int CMsgTextPage::GetCurSel(int nId) const {
    if (QListWidget* pList = ListBox(nId))
        return pList->currentItem() && pList->currentItem()->isSelected() ? pList->currentRow() : -1;
    return CParamPage::GetCurSel(nId);
}

void CMsgTextPage::SetCurSel(int nId, int nIndex) {
    QListWidget* pList = ListBox(nId);
    if (!pList) return CParamPage::SetCurSel(nId, nIndex);
    const QSignalBlocker block(pList);
    if (nIndex >= 0 && nIndex < pList->count()) {
        pList->setCurrentRow(nIndex);
    } else {
        pList->setCurrentRow(-1);
        pList->clearSelection();
    }
}

QStringList CMsgTextPage::GetEntries(int nId) const {
    QListWidget* pList = ListBox(nId);
    if (!pList) return CParamPage::GetEntries(nId);
    QStringList entries;
    for (int i = 0; i < pList->count(); ++i) entries << pList->item(i)->text();
    return entries;
}

void CMsgTextPage::SetEntries(int nId, const QStringList& entries) {
    QListWidget* pList = ListBox(nId);
    if (!pList) return CParamPage::SetEntries(nId, entries);
    const QSignalBlocker block(pList);
    pList->clear();
    pList->addItems(entries);
    pList->setCurrentRow(-1);
}

int CMsgTextPage::OnGridNotify(int nCode, int, int) {
    // Begin-edit and end-edit are accepted; every other notification is answered with 1.
    return nCode == GRIDN_EDIT_BEGIN || nCode == GRIDN_EDIT_END ? 0 : 1;
}

CDorvaDoc* CMsgTextPage::Document() const { return const_cast<CDorvaDoc*>(MsgData().m_context.pDoc); }

IFieldDialogs* CMsgTextPage::FieldDialogs() const {
    CDorvaDoc* pDoc = Document();
    if (!pDoc || !Services().pUi) return nullptr;
    if (!m_pFieldDialogs)
        m_pFieldDialogs =
            std::make_unique<CFieldDialogs>(*pDoc, *Services().pUi, const_cast<CMsgTextPage*>(this));
    return m_pFieldDialogs.get();
}

void CMsgTextPage::WatchChildren() {
    installEventFilter(this);
    for (QWidget* pChild : findChildren<QWidget*>()) pChild->installEventFilter(this);
}

bool CMsgTextPage::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseButtonPress) OnPagePress();
    if (pEvent->type() == QEvent::KeyPress) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) {
            // Either Enter key, with any modifier (the keypad's comes with one), moves on as Tab
            // does (in the grid to the next cell) and never reaches the sheet's default button.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QApplication::sendEvent(pWatched, &tab);
            return true;
        }
    }
    return CParamPage::eventFilter(pWatched, pEvent);
}

void CMsgTextPage::resizeEvent(QResizeEvent* pEvent) {
    CParamPage::resizeEvent(pEvent);
    // The grip keeps its own size, whole in the page's bottom-right corner.
    if (m_pSizeGrip) {
        const QSize grip = m_pSizeGrip->sizeHint();
        m_pSizeGrip->setGeometry(QRect(QPoint(width() - grip.width(), height() - grip.height()), grip));
    }
}
