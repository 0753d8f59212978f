#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/uiservices.h"

// The UI services on the toolkit's own dialogs, owned by a window.
class CQtUiServices : public IUiServices {
public:
    explicit CQtUiServices(QWidget* pOwner = nullptr) : m_pOwner(pOwner) {}
    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }

    MsgAnswer MessageBox(const QString& strText, const QString& strCaption, MsgIcon icon,
                         MsgButtons buttons) override;
    void Beep(BeepKind kind) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    QStringList GetOpenFileNames(const FileDialogRequest& request) override;
    QString GetSaveFileName(const FileDialogRequest& request) override;

private:
    QPointer<QWidget> m_pOwner;
};
