#include "app/qtuiservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "app/stringtable.h"

MsgAnswer CQtUiServices::MessageBox(const QString& strText, const QString& strCaption, MsgIcon icon,
                                    MsgButtons buttons) {
    QMessageBox box(m_pOwner);
    box.setWindowTitle(strCaption.isEmpty() ? LoadEnglishString(128) : strCaption);
    box.setText(strText);
    switch (icon) {
        case MsgIcon::stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::none:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    switch (buttons) {
        case MsgButtons::ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::okCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::yesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::yesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::yes;
        case QMessageBox::No:
            return MsgAnswer::no;
        case QMessageBox::Cancel:
            return MsgAnswer::cancel;
        default:
            return MsgAnswer::ok;
    }
}

void CQtUiServices::Beep(BeepKind) { QApplication::beep(); }

void CQtUiServices::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CQtUiServices::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

namespace {
void Prepare(QFileDialog& dialog, const FileDialogRequest& request) {
    if (!request.strTitle.isEmpty()) dialog.setWindowTitle(request.strTitle);
    if (!request.strFolder.isEmpty()) dialog.setDirectory(request.strFolder);
    dialog.setOption(QFileDialog::HideNameFilterDetails, request.bFilterNamesShowPatterns);
    dialog.setNameFilters(request.listFilters);
    if (request.nFilterIndex >= 0 && request.nFilterIndex < request.listFilters.size())
        dialog.selectNameFilter(request.listFilters[request.nFilterIndex]);
    if (!request.strDefaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.strDefaultSuffix);
    if (!request.strFileName.isEmpty()) dialog.selectFile(request.strFileName);
}
}  // namespace

QStringList CQtUiServices::GetOpenFileNames(const FileDialogRequest& request) {
    QFileDialog dialog(m_pOwner);
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.bMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

QString CQtUiServices::GetSaveFileName(const FileDialogRequest& request) {
    QFileDialog dialog(m_pOwner);
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
