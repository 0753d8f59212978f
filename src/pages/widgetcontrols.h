#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "pages/dataexchange.h"

class QWidget;

// The controls of a dialog or page by resource id, answering the data
// exchange and the page rules from the widgets: edits and labels give their
// text, check boxes and radio buttons their state, drop-down lists their
// selection and entries, up-downs take their ranges.
class CWidgetControls : public IDialogControls {
public:
    // Registers a control under its resource id.
    void AddControl(int nId, QWidget* pControl) { m_controls[nId] = pControl; }
    QWidget* Control(int nId) const;

    QString GetText(int nId) const override;
    void SetText(int nId, const QString& strText) override;
    int GetCheck(int nId) const override;
    void SetCheck(int nId, int nCheck) override;
    // A selection outside the list shows no entry; setting it sends no change signal.
    int GetCurSel(int nId) const override;
    void SetCurSel(int nId, int nIndex) override;
    QStringList GetEntries(int nId) const override;
    // The new entries with none selected, without a change signal.
    void SetEntries(int nId, const QStringList& entries) override;
    // A limit below the shown text's length keeps the text whole (it is refused when read back).
    void LimitText(int nId, int nChars) override;
    void ShowControl(int nId, bool bShow) override;
    bool IsControlVisible(int nId) const override;
    void EnableControl(int nId, bool bEnable) override;
    bool IsControlEnabled(int nId) const override;
    void SetSpinRange(int nId, int nMin, int nMax) override;

private:
    std::map<int, QWidget*> m_controls;
};
