#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "comm/commport.h"
#include "comm/devicedialogrules.h"
#include "comm/dialogs/devicedialogsupport.h"
#include "comm/iostatuspoll.h"
#include "comm/iostatustable.h"
#include "grid/gridhost.h"

class CBuddySpin;
class CCommDispatcher;
class CDeviceSettingsExchange;
class CGridCtrl;
class CTipPopupWnd;
class IUiServices;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSizeGrip;

// I/O Status Overview: watches a running device online. A modal dialog with
// its own line settings that opens the program's serial port itself and, on
// a timer of the refresh time, polls the device clock and the I/O areas of
// the chosen view into a grid. A poll never runs twice at once: while it
// waits the window keeps painting but takes no input, and a tick, Disconnect
// or Close waits for its end. Every way out of the dialog stops the timer and
// closes the port.
class CIOStatus : public QDialog, private IIoStatusSink {
    Q_OBJECT
public:
    static constexpr int kDialogId = 258;

    // `bySeries`: the series byte that decides the baud rates offered.
    CIOStatus(IUiServices& ui, DialogStringLoader loadString, CCommDispatcher& comm,
              CDeviceSettingsExchange& exchange, uint8_t bySeries, QWidget* pParent = nullptr);
    ~CIOStatus() override;

    // The ports to list (ListOpenablePorts unless replaced).
    std::function<std::vector<CommPort>()> m_pfnListPorts;
    // The fixed cells' random backgrounds; tests fix it.
    IoRandomSource m_pfnRandom;
    // The wait between poll steps; it keeps the window painting unless replaced.
    std::function<void(int nMs)> m_pfnDelayMs;

    // Opening: the grid, the lists, the edits' values and the tooltips.
    void OnInitDialog();
    // A radio of the "Show" group: the table of the chosen view, values empty.
    void OnShowView();
    // Connect or Disconnect, by what the button shows; ignored while it is disabled.
    void OnConnect();
    // One tick of the refresh timer: a poll, then the state it leaves.
    void OnTimer();
    // "Close": the timer stops, the port closes, then the fields are checked.
    void OnOK();
    void OnCommFormatChange();
    // Typing in the device address and the delay: values are kept within their limits.
    void OnDeviceAddressUpdate();
    void OnPollDelayUpdate();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    bool CanCopyOrCut() const;
    bool CanPaste() const;

    int exec() override;
    void done(int nResult) override;

    IoStatusView View() const { return m_view; }
    bool IsPolling() const { return m_bPolling; }
    bool IsTimerRunning() const { return m_timer.isActive(); }
    int TimerInterval() const { return m_timer.interval(); }
    const IoLineFormat& LineFormat() const { return m_format; }

    CGridCtrl* Grid() const { return m_pGrid; }
    QLineEdit* AddressEdit() const { return m_pAddress; }
    QLineEdit* DelayEdit() const { return m_pDelay; }
    QLineEdit* RefreshEdit() const { return m_pRefresh; }
    QLineEdit* DeviceTimeEdit() const { return m_pDeviceTime; }
    QComboBox* PortList() const { return m_pPorts; }
    QComboBox* BaudList() const { return m_pBauds; }
    QComboBox* FormatList() const { return m_pFormats; }
    QRadioButton* ViewRadio(IoStatusView view) const;
    QPushButton* ConnectButton() const { return m_pConnect; }
    QPushButton* CloseButton() const { return m_pClose; }
    QSizeGrip* SizeGrip() const { return m_pSizeGrip; }
    CBuddySpin* RefreshSpin() const { return m_pRefreshSpin; }
    CTipPopupWnd* Tip() const { return m_pTip.get(); }
    QWidget* SettingsPanel() const { return m_pPanel; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The grid's host: the I/O status kind; edit notifications are accepted.
    class GridHost : public IGridHost {
    public:
        GridHostKind HostKind() const override { return GridHostKind::ioStatus; }
        void OnGridDisplayInfo(GridCellItem& item) override;
    };

    void ShowDeviceTime(const QString& strTime) override;
    void ShowCells(std::span<const IoStatusCell> cells) override;

    void SetUpGrid();
    // The first build: the I/O view with the module rows "Ext1".."Ext7".
    void BuildGrid();
    void ApplyTable(const IoStatusTable& table);
    bool OpenPort();
    void ClosePort();
    void EnableSettings(bool bEnable);
    void ShowConnectText(bool bDisconnect);
    void ShowCheckCable();
    int EditNumber(const QLineEdit* pEdit) const;
    void ApplyClamp(QLineEdit* pEdit, const std::optional<QString>& clamped);

    IUiServices& m_ui;
    DialogStringLoader m_loadString;
    CCommDispatcher& m_comm;
    CIOStatusPoll m_poll;
    uint8_t m_bySeries;
    GridHost m_gridHost;
    CControlMap m_controls;
    std::unique_ptr<CTipPopupWnd> m_pTip;
    QTimer m_timer;

    // The fields of the dialog's data.
    int m_nFixedCols = 1, m_nFixedRows = 1;
    int m_nCols = 37, m_nRows = 9;
    int m_nRefreshTime = 3;
    unsigned m_nPollDelay = 10;
    unsigned m_nDeviceAddress = 0;
    int m_nInitWidth = -1, m_nInitHeight = -1;
    IoLineFormat m_format;
    QString m_strCommFormat = QStringLiteral("None,8,1");

    IoStatusView m_view = IoStatusView::inputsOutputs;
    bool m_bShowsDisconnect = false;
    bool m_bPolling = false;
    std::optional<int> m_pendingDone;  // an end asked for while a poll ran

    CGridCtrl* m_pGrid = nullptr;
    QWidget* m_pPanel = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QComboBox* m_pPorts = nullptr;
    QComboBox* m_pBauds = nullptr;
    QComboBox* m_pFormats = nullptr;
    QLineEdit* m_pDelay = nullptr;
    QButtonGroup* m_pViews = nullptr;
    QLineEdit* m_pDeviceTime = nullptr;
    QLineEdit* m_pRefresh = nullptr;
    CBuddySpin* m_pRefreshSpin = nullptr;
    QPushButton* m_pConnect = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pHelp = nullptr;
    QSizeGrip* m_pSizeGrip = nullptr;
};
