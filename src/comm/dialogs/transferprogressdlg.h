#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "comm/transferprogress.h"

class IUiServices;
class QLabel;
class QProgressBar;

// The small modeless window that shows what a device transfer is doing: a
// status message, a bar with a percentage text and a caption naming the
// direction. Driven by progress messages (OnProgress); it never talks to the
// device. Esc asks to cancel, which is refused while the phase forbids it.
class CTransferProgressDlg : public QDialog {
    Q_OBJECT
public:
    using StringLoader = std::function<QString(int nId)>;

    // `pfnCancel` runs for an accepted Cancel: it posts the cancel request and
    // destroys this window.
    CTransferProgressDlg(IUiServices& ui, StringLoader loadString, std::function<void()> pfnCancel,
                         QWidget* pParent = nullptr);

    // Percentage text from the bar's position; centred on the screen.
    void OnInitDialog();
    // A progress message: value and ProgressPhase.
    void OnProgress(int nValue, int nPhase);

    // The phase of the last message; none before the first.
    std::optional<int> m_nPhase;
    const TransferProgressView& View() const { return m_view; }
    QProgressBar* Bar() const { return m_pBar; }

    void reject() override;

private:
    void ShowView();

    IUiServices& m_ui;
    StringLoader m_loadString;
    std::function<void()> m_pfnCancel;
    TransferProgressView m_view;
    QLabel* m_pStatus = nullptr;
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pPercent = nullptr;
};
