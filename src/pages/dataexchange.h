#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>

#include "pages/pagetexts.h"
#include "platform/uiservices.h"

// The controls of a page or dialog by their resource ids, as the data
// exchange sees them. The widget layer answers from its controls; tests
// answer from a table. A control the page lacks reads as empty.
class IDialogControls {
public:
    virtual ~IDialogControls() = default;

    // Edit text, a drop list's selected entry text, or a static's caption.
    virtual QString GetText(int nId) const = 0;
    virtual void SetText(int nId, const QString& strText) = 0;
    // Check box state: 0 unchecked, 1 checked.
    virtual int GetCheck(int nId) const = 0;
    virtual void SetCheck(int nId, int nCheck) = 0;
    // Selected index of a list (-1: none), and the entries.
    virtual int GetCurSel(int nId) const = 0;
    virtual void SetCurSel(int nId, int nIndex) = 0;
    virtual QStringList GetEntries(int nId) const = 0;
    virtual void SetEntries(int nId, const QStringList& entries) = 0;
    // Typing limit of an edit, in characters.
    virtual void LimitText(int nId, int nChars) = 0;
    virtual void ShowControl(int nId, bool bShow) = 0;
    virtual bool IsControlVisible(int nId) const = 0;
    virtual void EnableControl(int nId, bool bEnable) = 0;
    virtual bool IsControlEnabled(int nId) const = 0;
    // Range of a spin button; place of a control in page coordinates.
    virtual void SetSpinRange(int nId, int nMin, int nMax) {}
    virtual QRect ControlRect(int nId) const { return QRect(); }
    virtual void MoveControl(int nId, const QRect& rc) {}
};

// Controls kept in a table: the state of a page without its widgets (tests,
// and pages whose window does not exist yet). Every control starts visible,
// enabled, empty and without a selection.
class CControlTable : public IDialogControls {
public:
    struct Control {
        QString strText;
        int nCheck = 0;
        int nCurSel = -1;
        QStringList entries;
        int nLimit = -1;
        bool bVisible = true;
        bool bEnabled = true;
        int nSpinMin = 0;
        int nSpinMax = 0;
        QRect rect;
    };

    QString GetText(int nId) const override;
    void SetText(int nId, const QString& strText) override;
    int GetCheck(int nId) const override { return Find(nId).nCheck; }
    void SetCheck(int nId, int nCheck) override { m_controls[nId].nCheck = nCheck; }
    int GetCurSel(int nId) const override { return Find(nId).nCurSel; }
    void SetCurSel(int nId, int nIndex) override;
    QStringList GetEntries(int nId) const override { return Find(nId).entries; }
    void SetEntries(int nId, const QStringList& entries) override;
    void LimitText(int nId, int nChars) override { m_controls[nId].nLimit = nChars; }
    void ShowControl(int nId, bool bShow) override { m_controls[nId].bVisible = bShow; }
    bool IsControlVisible(int nId) const override { return Find(nId).bVisible; }
    void EnableControl(int nId, bool bEnable) override { m_controls[nId].bEnabled = bEnable; }
    bool IsControlEnabled(int nId) const override { return Find(nId).bEnabled; }
    void SetSpinRange(int nId, int nMin, int nMax) override {
        m_controls[nId].nSpinMin = nMin;
        m_controls[nId].nSpinMax = nMax;
    }
    QRect ControlRect(int nId) const override { return Find(nId).rect; }
    void MoveControl(int nId, const QRect& rc) override { m_controls[nId].rect = rc; }

    const Control& Find(int nId) const;
    int Limit(int nId) const { return Find(nId).nLimit; }
    // The user types into an edit: the text within its limit.
    void Type(int nId, const QString& strText);

private:
    std::map<int, Control> m_controls;
};

// Framework messages of the data exchange (string ids).
namespace DxMessage {
constexpr int kInteger = 61712;          // "Please enter an integer."
constexpr int kNumber = 61713;           // "Please enter a number."
constexpr int kIntegerRange = 61714;     // "Please enter an integer between %1 and %2."
constexpr int kNumberRange = 61715;      // "Please enter a number between %1 and %2."
constexpr int kStringSize = 61716;       // "Please enter no more than %1 characters."
constexpr int kPositiveInteger = 61719;  // "Please enter a positive integer."
}  // namespace DxMessage

// One data exchange between a page's members and its controls: loading
// (members to controls) or saving with validation (controls to members). A
// failed check shows its message through the UI services, remembers the
// control that failed, and makes every later step of the same exchange do
// nothing, so that the page keeps its members and stays open.
class CDataExchange {
public:
    CDataExchange(IDialogControls& controls, bool bSaveAndValidate, IUiServices* pUi = nullptr,
                  PageTexts texts = {});

    bool IsSaving() const { return m_bSave; }
    bool Failed() const { return m_bFailed; }
    // The control whose check failed (focus goes back to it), -1 when none.
    int FailedControl() const { return m_nFailedControl; }
    IDialogControls& Controls() const { return m_controls; }
    // The string table of the page's own messages.
    const PageTexts& Texts() const { return m_texts; }

    // Marks the exchange failed at the control after showing the text (a
    // page's own check uses it too).
    void Fail(int nControl, const QString& strMessage, MsgIcon icon = MsgIcon::exclamation);
    // The same with a framework message; %1 and %2 take the arguments.
    void FailWith(int nControl, int nMessageId, const QString& strArg1 = {}, const QString& strArg2 = {});

    // The control of the last exchange step, which the validations refer to.
    int LastControl() const { return m_nLastControl; }
    void PrepareControl(int nId) { m_nLastControl = nId; }

private:
    IDialogControls& m_controls;
    bool m_bSave;
    IUiServices* m_pUi;
    PageTexts m_texts;
    bool m_bFailed = false;
    int m_nFailedControl = -1;
    int m_nLastControl = -1;
};

// The English text of a framework message.
QString FrameworkMessageText(int nMessageId);

// Exchange steps. Each does nothing once the exchange has failed.
// Text of an edit as a string.
void DDX_Text(CDataExchange& dx, int nId, QString& strValue);
// Text of an edit as a signed integer ("Please enter an integer." when it is none).
void DDX_Text(CDataExchange& dx, int nId, int& nValue);
// Text of an edit as an unsigned integer ("Please enter a positive integer.").
void DDX_TextUnsigned(CDataExchange& dx, int nId, int& nValue);
// Text of an edit as a number ("Please enter a number.").
void DDX_Text(CDataExchange& dx, int nId, double& dValue);
// Check box state.
void DDX_Check(CDataExchange& dx, int nId, int& nValue);
// Selected index of a list. A stored index outside the list selects nothing;
// a list without a selection keeps the member when saving.
void DDX_CBIndex(CDataExchange& dx, int nId, int& nIndex);
// A group of radio buttons as one index: loading checks the button of the
// index (none for an index outside the group); saving takes the checked
// button's index and keeps the member when none is checked.
void DDX_Radio(CDataExchange& dx, std::initializer_list<int> buttons, int& nValue);
// Text of a drop list: loading selects the first entry that begins with the
// text (case ignored); saving reads the selected entry, empty without one.
void DDX_CBString(CDataExchange& dx, int nId, QString& strValue);

// Validations of the last exchanged control; they check only when saving,
// except DDV_MaxChars, which limits typing when loading.
void DDV_MaxChars(CDataExchange& dx, const QString& strValue, int nChars);
void DDV_MinMaxInt(CDataExchange& dx, int nValue, int nMin, int nMax);
void DDV_MinMaxDouble(CDataExchange& dx, double dValue, double dMin, double dMax);
