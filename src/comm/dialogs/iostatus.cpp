#include "comm/dialogs/iostatus.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSizeGrip>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "comm/commdispatcher.h"
#include "comm/commframe.h"
#include "comm/dialogs/portlist.h"
#include "comm/paintingwait.h"
#include "grid/gridctrl.h"
#include "platform/uiservices.h"
#include "toolkit/buddyspin.h"
#include "toolkit/dialogunits.h"
#include "toolkit/tippopupwnd.h"

namespace {

// Control ids; texts without a control of their own take 10 x the id of the
// control they name plus a digit.
constexpr int kIdAddress = 1170, kIdDelay = 1171, kIdRefresh = 1250, kIdConnect = 1224, kIdClose = 1,
              kIdHelp = 9;
constexpr int kIdRadioIo = 1431, kIdRadioFlags = 1433, kIdRadioAnalogFlags = 1436;

constexpr uint32_t kDefaultCellBack = IoRgb(255, 255, 224);
constexpr int kAddressDigits = 3;
constexpr int kDelayDigits = 5;
constexpr int kRefreshDigits = 2;  // the length of "30"
constexpr int kTimeChars = 8;      // the length of "23:59:59"
// The lists are filled at opening; they are as wide as their longest
// entries, "None,8,1" and "921600".
constexpr int kFormatChars = 8;
constexpr int kBaudChars = 6;
constexpr int kMargin = 8;
// The template's size in dialog units.
constexpr QSize kTemplateUnits(430, 252);
// The least width of the table beside the panel.
constexpr int kMinGridWidth = 200;

QLineEdit* MakeDigitsEdit(int nDigits, QWidget* pParent) {
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setMaxLength(nDigits);
    SizeEditForDigits(*pEdit, nDigits);
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
    return pEdit;
}

}  // namespace

void CIOStatus::GridHost::OnGridDisplayInfo(GridCellItem& item) {
    item.text = QStringLiteral("Message %1,%2").arg(item.row).arg(item.col);
}

CIOStatus::CIOStatus(IUiServices& ui, DialogStringLoader loadString, CCommDispatcher& comm,
                     CDeviceSettingsExchange& exchange, uint8_t bySeries, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_pfnListPorts(ListOpenablePorts),
      m_pfnRandom([] { return QRandomGenerator::global()->generate(); }),
      m_pfnDelayMs(PaintingPauseInputQueued),
      m_ui(ui),
      m_loadString(std::move(loadString)),
      m_comm(comm),
      m_poll(comm, exchange),
      m_bySeries(bySeries),
      m_pTip(std::make_unique<CTipPopupWnd>()) {
    setObjectName(QStringLiteral("IOStatus"));
    const auto text = [this](int nControl, const char* pszEnglish) {
        return DialogText(m_loadString, kDialogId, nControl, pszEnglish);
    };
    setWindowTitle(text(0, "I/O Status Overview"));

    m_pGrid = new CGridCtrl(this, m_nRows, m_nCols, m_nFixedRows, m_nFixedCols);
    m_pGrid->setObjectName(QStringLiteral("grid"));

    m_pPanel = new QWidget(this);
    auto* pPanelLayout = new QVBoxLayout(m_pPanel);
    pPanelLayout->setContentsMargins(0, 0, 0, 0);

    auto* pSettings = new QGroupBox(text(11703, "Communication Parameter Setting"), m_pPanel);
    auto* pGrid = new QGridLayout(pSettings);
    m_pAddress = MakeDigitsEdit(kAddressDigits, pSettings);
    m_pAddress->setObjectName(QStringLiteral("address"));
    pGrid->addWidget(new QLabel(text(11701, "Device Address"), pSettings), 0, 0);
    pGrid->addWidget(m_pAddress, 0, 1);
    pGrid->addWidget(new QLabel(text(11702, "(for slave func 0~255)"), pSettings), 0, 2);
    m_pPorts = new QComboBox(pSettings);
    m_pPorts->setObjectName(QStringLiteral("ports"));
    pGrid->addWidget(new QLabel(text(12311, "ComPort"), pSettings), 1, 0);
    pGrid->addWidget(m_pPorts, 1, 1, 1, 2);
    m_pBauds = new QComboBox(pSettings);
    m_pBauds->setObjectName(QStringLiteral("bauds"));
    m_pBauds->setMinimumContentsLength(kBaudChars);
    pGrid->addWidget(new QLabel(text(12111, "Baudrate"), pSettings), 2, 0);
    pGrid->addWidget(m_pBauds, 2, 1);
    pGrid->addWidget(new QLabel(text(12112, "bps"), pSettings), 2, 2);
    m_pFormats = new QComboBox(pSettings);
    m_pFormats->setObjectName(QStringLiteral("formats"));
    m_pFormats->setMinimumContentsLength(kFormatChars);
    pGrid->addWidget(new QLabel(text(12101, "Parity/Databit/Stopbit"), pSettings), 3, 0);
    pGrid->addWidget(m_pFormats, 3, 1);
    m_pDelay = MakeDigitsEdit(kDelayDigits, pSettings);
    m_pDelay->setObjectName(QStringLiteral("delay"));
    pGrid->addWidget(new QLabel(text(11711, "Delay Between Polls"), pSettings), 4, 0);
    pGrid->addWidget(m_pDelay, 4, 1);
    pGrid->addWidget(new QLabel(text(11712, "ms"), pSettings), 4, 2);
    pPanelLayout->addWidget(pSettings);

    auto* pShow = new QGroupBox(text(14311, "Show"), m_pPanel);
    auto* pShowLayout = new QHBoxLayout(pShow);
    m_pViews = new QButtonGroup(this);
    const std::pair<int, const char*> kRadios[] = {
        {kIdRadioIo, "I/Q/AI/AQ"}, {kIdRadioFlags, "Flags"}, {kIdRadioAnalogFlags, "Analog flags"}};
    for (int i = 0; i < 3; ++i) {
        auto* pRadio = new QRadioButton(text(kRadios[i].first, kRadios[i].second), pShow);
        pRadio->setObjectName(QStringLiteral("view%1").arg(i));
        m_pViews->addButton(pRadio, i);
        pShowLayout->addWidget(pRadio);
    }
    pPanelLayout->addWidget(pShow);

    auto* pStatus = new QGridLayout;
    m_pDeviceTime = new QLineEdit(m_pPanel);
    m_pDeviceTime->setObjectName(QStringLiteral("deviceTime"));
    m_pDeviceTime->setReadOnly(true);
    SizeEditForDigits(*m_pDeviceTime, kTimeChars);
    pStatus->addWidget(new QLabel(text(14321, "Device Time:"), m_pPanel), 0, 0);
    pStatus->addWidget(m_pDeviceTime, 0, 1, 1, 2);
    m_pRefresh = new QLineEdit(m_pPanel);
    m_pRefresh->setObjectName(QStringLiteral("refresh"));
    m_pRefresh->setReadOnly(true);
    SizeEditForDigits(*m_pRefresh, kRefreshDigits);
    m_pRefreshSpin = MakeEditSpin(m_pRefresh, kMinRefreshSeconds, kMaxRefreshSeconds, m_pPanel);
    auto* pRefreshRow = new QHBoxLayout;
    pRefreshRow->addWidget(m_pRefresh);
    pRefreshRow->addWidget(m_pRefreshSpin);
    pRefreshRow->addWidget(new QLabel(text(12502, "sec"), m_pPanel));
    pStatus->addWidget(new QLabel(text(12501, "Refresh Time:"), m_pPanel), 1, 0);
    pStatus->addLayout(pRefreshRow, 1, 1, 1, 2);
    pPanelLayout->addLayout(pStatus);

    const auto makeButton = [this, &text](int nId, const char* pszText, const char* pszName) {
        auto* pButton = new QPushButton(text(nId, pszText), m_pPanel);
        pButton->setObjectName(QString::fromLatin1(pszName));
        // Enter goes to the focused control and presses no button of its own accord.
        pButton->setAutoDefault(false);
        return pButton;
    };
    m_pConnect = makeButton(kIdConnect, "Connect", "connect");
    m_pClose = makeButton(kIdClose, "Close", "close");
    m_pHelp = makeButton(kIdHelp, "Help", "help");
    m_pHelp->setEnabled(false);
    auto* pButtons = new QHBoxLayout;
    for (QPushButton* pButton : {m_pConnect, m_pClose, m_pHelp}) pButtons->addWidget(pButton);
    pPanelLayout->addLayout(pButtons);
    pPanelLayout->addStretch();

    m_pSizeGrip = new QSizeGrip(this);
    m_pSizeGrip->hide();

    // The children stand where the resize rule moves them from: the window at
    // its template's size (or as large as the panel needs), the panel at the
    // right, the table in the rest.
    m_pPanel->adjustSize();
    const QSize panel = m_pPanel->sizeHint();
    const QSize templ = CDialogUnits(font()).Size(kTemplateUnits);
    const int nWidth = std::max(templ.width(), 3 * kMargin + kMinGridWidth + panel.width());
    const int nHeight = std::max(templ.height(), panel.height() + 2 * kMargin);
    const int nGridWidth = nWidth - 3 * kMargin - panel.width();
    m_pGrid->setGeometry(kMargin, kMargin, nGridWidth, nHeight - 2 * kMargin);
    m_pPanel->setGeometry(2 * kMargin + nGridWidth, kMargin, panel.width(), panel.height());
    const QSize grip = m_pSizeGrip->sizeHint();
    m_pSizeGrip->setGeometry(nWidth - grip.width(), nHeight - grip.height(), grip.width(), grip.height());
    resize(nWidth, nHeight);

    m_controls.Add(kIdAddress, m_pAddress);
    m_controls.Add(kIdDelay, m_pDelay);
    m_controls.Add(kIdRefresh, m_pRefresh);

    connect(m_pViews, &QButtonGroup::idClicked, this, [this] { OnShowView(); });
    connect(m_pConnect, &QPushButton::clicked, this, [this] { OnConnect(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pFormats, &QComboBox::activated, this, [this] { OnCommFormatChange(); });
    connect(m_pAddress, &QLineEdit::textChanged, this, [this] { OnDeviceAddressUpdate(); });
    connect(m_pDelay, &QLineEdit::textChanged, this, [this] { OnPollDelayUpdate(); });
    connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(); });

    // The edit commands reach the grid while the focus is anywhere in the dialog.
    const std::pair<QKeySequence::StandardKey, void (CIOStatus::*)()> kEditCommands[] = {
        {QKeySequence::Copy, &CIOStatus::OnEditCopy},
        {QKeySequence::Cut, &CIOStatus::OnEditCut},
        {QKeySequence::Paste, &CIOStatus::OnEditPaste}};
    for (const auto& [key, pfnHandler] : kEditCommands) {
        auto* pAction = new QAction(this);
        pAction->setShortcut(key);
        pAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(pAction, &QAction::triggered, this, [this, pfn = pfnHandler] { (this->*pfn)(); });
        addAction(pAction);
    }
}

CIOStatus::~CIOStatus() {
    m_timer.stop();
    m_pGrid->SetHost(nullptr);
}

QRadioButton* CIOStatus::ViewRadio(IoStatusView view) const {
    return static_cast<QRadioButton*>(m_pViews->button(static_cast<int>(view)));
}

// ---- Opening and the table

void CIOStatus::OnInitDialog() {
    m_nInitWidth = width();
    m_nInitHeight = height();
    SetUpGrid();

    // The first build, then the top-left value cell made a plain read-only cell.
    BuildGrid();
    m_pGrid->SetCellClass(1, 1, [] { return std::make_unique<CGridCell>(); });
    m_pGrid->SetCellText(1, 1, QString());
    m_pGrid->SetCellState(1, 1, m_pGrid->GetCellState(1, 1) | GCS_READONLY);
    m_pGrid->FitToContents();

    m_pRefresh->setText(QString::number(m_nRefreshTime));
    m_pDelay->setText(QString::number(m_nPollDelay));
    ViewRadio(IoStatusView::inputsOutputs)->setChecked(true);
    m_view = IoStatusView::inputsOutputs;
    m_pAddress->setText(QString::number(m_nDeviceAddress));

    m_pBauds->clear();
    m_pBauds->addItems(IoStatusBaudRates(m_bySeries));
    m_pBauds->setCurrentText(QString::number(kIoStatusDefaultBaud));
    m_pFormats->clear();
    m_pFormats->addItems(IoLineFormatEntries());
    m_pFormats->setCurrentIndex(0);
    FillPortList(*m_pPorts, m_pfnListPorts ? m_pfnListPorts() : std::vector<CommPort>{}, m_comm.ChosenPort());

    m_pTip->Create(this);
    m_pTip->AddTool(m_pAddress, NumberBetween(m_loadString, 0, 255));
    m_pTip->AddTool(m_pDelay, NumberBetween(m_loadString, kMinPollDelayMs, kMaxPollDelayMs));
    m_pTip->AddTool(m_pRefresh, NumberBetween(m_loadString, kMinRefreshSeconds, kMaxRefreshSeconds));
}

void CIOStatus::SetUpGrid() {
    m_pGrid->SetHost(&m_gridHost);
    // Virtual mode off first: switching it empties the grid.
    m_pGrid->SetVirtual(false);
    m_pGrid->SetRows(m_nRows);
    m_pGrid->SetColumns(m_nCols);
    m_pGrid->SetFixedRows(m_nFixedRows);
    m_pGrid->SetFixedColumns(m_nFixedCols);
    m_pGrid->DefaultCell().SetBackColor(kDefaultCellBack);
    m_pGrid->SetLineStyle(GVL_BOTH);
    m_pGrid->SetEditable(false);
    m_pGrid->SetListMode(false);
    m_pGrid->SetSingleRowSelection(false);
    m_pGrid->SetSingleColSelection(false);
    m_pGrid->SetFixedRowSelection(true);
    m_pGrid->SetFixedColumnSelection(true);
    m_pGrid->SetTrackFocusCell(true);
    m_pGrid->SetFrameFocusCell(true);
    m_pGrid->EnableDragAndDrop(false);
    m_pGrid->SetCallbackFunc({}, 0);
    m_pGrid->SetAutoSizeStyle(3);
    DcFont font = m_pGrid->OnGetFont();
    font.strFace = QStringLiteral("Arial");
    m_pGrid->GetDefaultCellFor(true, false)->SetFont(&font);
    m_pGrid->SetCellFont(0, 1, font);
}

void CIOStatus::BuildGrid() {
    ApplyTable(BuildIoStatusTable(IoStatusView::inputsOutputs, true, m_pfnRandom));
}

void CIOStatus::ApplyTable(const IoStatusTable& table) {
    m_nRows = table.nRows;
    m_nCols = table.nCols;
    m_pGrid->SetRedraw(false);
    m_pGrid->SetRows(m_nRows);
    m_pGrid->SetColumns(m_nCols);
    m_pGrid->SetFixedRows(m_nFixedRows);
    m_pGrid->SetFixedColumns(m_nFixedCols);
    for (const IoStatusCell& cell : table.cells) {
        GridCellItem item;
        item.row = cell.nRow;
        item.col = cell.nCol;
        item.mask = GVIF_TEXT | GVIF_FGCLR | (cell.crBack ? uint32_t{GVIF_BKCLR} : 0u);
        item.text = cell.strText;
        item.textColor = cell.crText;
        if (cell.crBack) item.backColor = *cell.crBack;
        m_pGrid->SetCellItem(item);
    }
    m_pGrid->SetRedraw(true);
}

void CIOStatus::OnShowView() {
    const int nChecked = m_pViews->checkedId();
    m_view = nChecked < 0 ? IoStatusView::inputsOutputs : static_cast<IoStatusView>(nChecked);
    ApplyTable(BuildIoStatusTable(m_view, false, m_pfnRandom));
    m_pGrid->FitToContents();
}

void CIOStatus::OnCommFormatChange() {
    m_strCommFormat = m_pFormats->currentText();
    ParseIoLineFormat(m_strCommFormat, m_format);
}

// ---- Connecting and polling

void CIOStatus::OnConnect() {
    if (!m_pConnect->isEnabled()) return;
    m_pConnect->setEnabled(false);
    if (m_bShowsDisconnect) {
        OnShowView();
        EnableSettings(true);
        ShowConnectText(false);
        ClosePort();
        m_timer.stop();
        m_pConnect->setEnabled(true);
        return;
    }
    const CommPort port = SelectedPortOf(*m_pPorts);
    if (port.nNumber == 0) {
        // No port opens on this machine: there is nothing to connect to.
        ShowCheckCable();
        m_pConnect->setEnabled(true);
        return;
    }
    // The chosen port stays the program's port for later transfers.
    m_comm.SetChosenPort(port);
    OpenPort();
    m_timer.stop();
    m_timer.start(std::clamp(EditNumber(m_pRefresh), kMinRefreshSeconds, kMaxRefreshSeconds) * 1000);
}

bool CIOStatus::OpenPort() {
    const int nBaud = m_pBauds->currentText().toInt();
    return m_comm.OpenPort(nBaud > 0 ? nBaud : kIoStatusDefaultBaud, 7 + m_format.nDataBitsIndex,
                           m_format.nParity, m_format.nStopBitsIndex == 0 ? 0 : 2);
}

void CIOStatus::ClosePort() { m_comm.CloseTransferPort(); }

void CIOStatus::OnTimer() {
    // A tick while a poll runs is dropped: the poll only delays the next one.
    if (m_bPolling) return;
    m_bPolling = true;
    m_poll.m_pfnDelayMs = m_pfnDelayMs;
    // The poll's waits keep the window painting; the user's input to this
    // window waits until the poll is over.
    auto pfnSavedWait = std::exchange(m_comm.Link().m_pfnWhileWaiting, KeepPaintingInputQueued);
    const IoPollSettings settings{EditNumber(m_pAddress), EditNumber(m_pDelay), m_view};
    const bool bOk = m_poll.PollOnce(settings, *this);
    m_comm.Link().m_pfnWhileWaiting = std::move(pfnSavedWait);
    m_bPolling = false;
    if (bOk) {
        m_pGrid->viewport()->update();
        EnableSettings(false);
        ShowConnectText(true);
    } else {
        ClosePort();
        m_timer.stop();
        EnableSettings(true);
        ShowConnectText(false);
        ShowCheckCable();
    }
    m_pConnect->setEnabled(true);
    if (m_pendingDone) done(*m_pendingDone);
}

void CIOStatus::ShowDeviceTime(const QString& strTime) { m_pDeviceTime->setText(strTime); }

void CIOStatus::ShowCells(std::span<const IoStatusCell> cells) {
    for (const IoStatusCell& cell : cells) {
        m_pGrid->SetCellText(cell.nRow, cell.nCol, cell.strText);
        m_pGrid->SetCellTextColor(cell.nRow, cell.nCol, cell.crText);
    }
}

void CIOStatus::EnableSettings(bool bEnable) {
    for (QWidget* pControl : std::initializer_list<QWidget*>{m_pAddress, m_pDelay, m_pRefresh, m_pRefreshSpin,
                                                             m_pPorts, m_pBauds, m_pFormats})
        pControl->setEnabled(bEnable);
}

void CIOStatus::ShowConnectText(bool bDisconnect) {
    m_bShowsDisconnect = bDisconnect;
    m_pConnect->setText(bDisconnect ? DialogText(m_loadString, kDialogId, 12241, "Disconnect")
                                    : DialogText(m_loadString, kDialogId, kIdConnect, "Connect"));
}

void CIOStatus::ShowCheckCable() {
    m_ui.MessageBox(m_loadString(kCheckCableText), QString(), MsgIcon::question, MsgButtons::ok);
}

int CIOStatus::EditNumber(const QLineEdit* pEdit) const { return pEdit->text().trimmed().toInt(); }

void CIOStatus::OnDeviceAddressUpdate() {
    ApplyClamp(m_pAddress, ClampDeviceAddressText(m_pAddress->text()));
}

void CIOStatus::OnPollDelayUpdate() { ApplyClamp(m_pDelay, ClampPollDelayText(m_pDelay->text())); }

void CIOStatus::ApplyClamp(QLineEdit* pEdit, const std::optional<QString>& clamped) {
    if (clamped) ReplaceEditText(pEdit, *clamped);
}

// ---- Ending

void CIOStatus::OnOK() {
    m_timer.stop();
    ClosePort();
    int nRefresh = 0;
    std::optional<FieldRefusal> refusal = ReadIntField(
        m_pRefresh->text(), kMinRefreshSeconds, kMaxRefreshSeconds, kIdRefresh, nRefresh, m_loadString);
    unsigned nDelay = 0, nAddress = 0;
    if (!refusal) refusal = ReadUIntField(m_pDelay->text(), 1, 0, kIdDelay, nDelay, m_loadString);
    if (!refusal) refusal = ReadUIntField(m_pAddress->text(), 0, 255, kIdAddress, nAddress, m_loadString);
    if (refusal) {
        m_controls.Refuse(m_ui, *refusal);
        return;
    }
    m_nRefreshTime = nRefresh;
    m_nPollDelay = nDelay;
    m_nDeviceAddress = nAddress;
    accept();
}

void CIOStatus::done(int nResult) {
    // Every way out ends polling: the close box too, which the default cancel takes.
    if (m_bPolling) {
        m_pendingDone = nResult;
        return;
    }
    m_pendingDone.reset();
    m_timer.stop();
    ClosePort();
    QDialog::done(nResult);
}

int CIOStatus::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CIOStatus::keyPressEvent(QKeyEvent* pEvent) {
    // Enter and Esc belong to the focused control; neither closes the dialog.
    const int nKey = pEvent->key();
    if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_Escape) {
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void CIOStatus::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    if (m_nInitWidth < 0) return;
    const int dx = width() - m_nInitWidth;
    const int dy = height() - m_nInitHeight;
    m_nInitWidth = width();
    m_nInitHeight = height();
    if (dx == 0 && dy == 0) return;
    // The grid grows, the size grip follows the corner, the settings move across.
    m_pGrid->resize(m_pGrid->width() + dx, m_pGrid->height() + dy);
    m_pSizeGrip->move(m_pSizeGrip->pos() + QPoint(dx, dy));
    m_pSizeGrip->setVisible(!isMaximized());
    m_pPanel->move(m_pPanel->pos() + QPoint(dx, 0));
}

// ---- Edit commands

bool CIOStatus::CanCopyOrCut() const { return !m_pGrid->SelectedCellMap().empty(); }

bool CIOStatus::CanPaste() const { return m_pGrid->UpdateEditPaste(); }

void CIOStatus::OnEditCopy() {
    if (CanCopyOrCut()) m_pGrid->EditCopy();
}

void CIOStatus::OnEditCut() {
    if (CanCopyOrCut()) m_pGrid->EditCut();
}

void CIOStatus::OnEditPaste() {
    if (CanPaste()) m_pGrid->EditPaste();
}
