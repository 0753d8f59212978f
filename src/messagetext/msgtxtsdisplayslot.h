#pragma once

#include <QObject>
#include <QPointer>

#include "messagetext/alldisplaymsgtxts.h"
#include "messagetext/msgtxtdisplaycontext.h"
#include "messagetext/messagetextsdisplay.h"

class QWidget;

// The view's one message display sheet as the simulation drives it: opens
// the "Message texts" window, switches its page and closes it. The pointer
// clears itself when the window goes, also by its close box.
class CMsgTxtsDisplaySlot : public QObject, public IMessageTextsDisplay {
    Q_OBJECT
public:
    // The sheet's window belongs to pView.
    CMsgTxtsDisplaySlot(MsgTxtDisplayContext context, QWidget* pView);
    ~CMsgTxtsDisplaySlot() override;

    bool IsOpen() const override { return m_pSheet != nullptr; }
    void Open(const QString& strTitle) override;
    void ActivateTopPriorityPage(int nMode, int nBlockNumber) override;
    void Close() override;

    CAllDisplayMsgTxts* Sheet() const { return m_pSheet; }

private:
    MsgTxtDisplayContext m_context;
    QPointer<QWidget> m_pView;
    QPointer<CAllDisplayMsgTxts> m_pSheet;
};
