#pragma once

#include <functional>

#include "toolkit/sizingcontrolbarcf.h"

class QPlainTextEdit;

// The Information Window: a docking bar with a caption holding one
// multi-line edit, the log of device communication. The user may type into it.
class CInfoWndBar : public CSizingControlBarCF {
    Q_OBJECT
public:
    explicit CInfoWndBar(QWidget* pParent = nullptr);

    QPlainTextEdit* Edit() const { return m_pEdit; }
    // Appends a text (lines end with "\n") and scrolls so that the last lines are in view.
    void AppendLog(const QString& strText);
    // Runs when the mouse button goes up over the caption while the
    // simulation's power button is held: the power button's release.
    void SetPowerButtonRelease(std::function<void()> fn) { m_fnPowerRelease = std::move(fn); }

    void OnCaptionButtonUp() override;

private:
    QPlainTextEdit* m_pEdit = nullptr;
    std::function<void()> m_fnPowerRelease;
};
