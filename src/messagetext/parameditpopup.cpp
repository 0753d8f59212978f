#include "messagetext/parameditpopup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>
#include <algorithm>

#include "grid/gridcore.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/widget.h"
#include "platform/uiservices.h"
#include "toolkit/integeredit.h"

namespace {

using Ctl = ParamEditControl;  // one control of the popup's layout
using namespace ParamEditId;

// Turns the letters of every text that reaches the edit (typed, pasted,
// dropped) into capitals and refuses nothing: what is no number is left for
// Apply to refuse with its message.
class CUppercaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& strInput, int&) const override {
        strInput = strInput.toUpper();
        return Acceptable;
    }
};

QLineEdit* MakeEdit(const Ctl& ctl, QWidget* pParent) {
    QLineEdit* pEdit = nullptr;
    switch (ctl.entry) {
        case Ctl::Entry::digits:
            pEdit = new QLineEdit(pParent);
            pEdit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
            pEdit->setMaxLength(std::max(1, ctl.nTextLimit));
            break;
        case Ctl::Entry::integer: {
            // Whole digits as many as the limit, a sign before them.
            auto* p = new CIntegerEdit(std::max(1, ctl.nTextLimit), pParent);
            p->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
            pEdit = p;
            break;
        }
        case Ctl::Entry::decimal: {
            auto* p = new CNumericEdit(ctl.nTextLimit, 2, pParent);
            p->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
            pEdit = p;
            break;
        }
        case Ctl::Entry::uppercase:
            pEdit = new QLineEdit(pParent);
            pEdit->setValidator(new CUppercaseValidator(pEdit));
            pEdit->setMaxLength(std::max(1, ctl.nTextLimit));
            break;
    }
    pEdit->setAlignment(Qt::AlignRight);
    pEdit->setText(ctl.strText);
    return pEdit;
}

// A check box without caption whose box sits in the middle of its rectangle;
// a click anywhere in the rectangle toggles it.
class CCentredCheck : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pt) const override { return rect().contains(pt); }
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize box(style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this),
                        style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this));
        option.rect = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, box, rect());
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = option.rect.adjusted(-2, -2, 2, 2);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

}  // namespace

// ---- Popup

CParamEditPopup::CParamEditPopup(CGridCore& grid, QWidget* pGridWindow, const MsgTxtDisplayContext& context)
    : QWidget(pGridWindow), m_grid(grid), m_context(context) {
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
}

CParamEditPopup::~CParamEditPopup() = default;

void CParamEditPopup::OnInitDialog() {
    m_pField = m_grid.SelectedWidget();
    FollowField();
    BuildControls();
    show();
    raise();
    // The first control that takes the focus gets it.
    QWidget* pFirst = this;
    for (QWidget* p : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (p->isEnabled() && (p->focusPolicy() & Qt::TabFocus)) {
            pFirst = p;
            break;
        }
    pFirst->setFocus(Qt::OtherFocusReason);
}

void CParamEditPopup::FollowField() {
    if (!m_pField) return;
    const QWidget* pGridWindow = parentWidget();
    setGeometry(ParamEditPopupRect(m_pField->m_rect.ToQRect(), pGridWindow ? pGridWindow->rect() : QRect()));
    LayOutControls();
}

ParamEditLayout CParamEditPopup::LayoutFor(QSize size) const {
    return BuildParamEditLayout(*m_pField->m_pBlock, m_pField->m_nParamIndex, m_pField->m_nKind,
                                QRect(QPoint(0, 0), size), m_pField->m_nWidth);
}

void CParamEditPopup::BuildControls() {
    setFocusPolicy(Qt::StrongFocus);
    if (!m_pField || !m_pField->m_pBlock) return;
    m_layout = LayoutFor(size());
    for (const Ctl& ctl : m_layout.controls) {
        QWidget* pControl = MakeControl(ctl);
        pControl->setObjectName(QString::number(ctl.nId));
        pControl->setGeometry(ctl.rc);
        pControl->setEnabled(ctl.bEnabled);
        pControl->installEventFilter(this);
        m_controls.push_back(pControl);
        pControl->show();
    }
}

void CParamEditPopup::LayOutControls() {
    // The cells follow the popup's size by the rules it opened with; the
    // controls stay, with what the user typed, ticked or chose and the focus.
    if (m_controls.empty()) return;
    const ParamEditLayout layout = LayoutFor(size());
    if (layout.controls.size() != m_controls.size()) return;
    for (size_t i = 0; i < m_controls.size(); ++i) {
        m_layout.controls[i].rc = layout.controls[i].rc;
        m_controls[i]->setGeometry(layout.controls[i].rc);
    }
}

QWidget* CParamEditPopup::MakeControl(const Ctl& ctl) {
    switch (ctl.type) {
        case Ctl::Type::edit:
            return MakeEdit(ctl, this);
        case Ctl::Type::spin: {
            auto* pBuddy = qobject_cast<QLineEdit*>(Control(ctl.nBuddy));
            const bool bDecimal = ctl.nId == kDecimalSpin;
            auto* pSpin = new CBuddySpin(pBuddy, this);
            pSpin->SetRange(ctl.nMin, ctl.nMax);
            pSpin->SetWritesBuddy(!bDecimal);
            if (bDecimal) connect(pSpin, &CBuddySpin::stepped, this, &CParamEditPopup::OnDecimalStep);
            return pSpin;
        }
        case Ctl::Type::list: {
            auto* pList = new QComboBox(this);
            pList->addItems(ctl.items);
            pList->setCurrentIndex(ctl.nSelection >= 0 && ctl.nSelection < ctl.items.size() ? ctl.nSelection
                                                                                            : -1);
            return pList;
        }
        case Ctl::Type::check: {
            auto* pCheck = new CCentredCheck(this);
            pCheck->setChecked(ctl.bChecked);
            if (m_layout.kind == ParamEditKind::weeklyTime)
                connect(pCheck, &QCheckBox::toggled, this, &CParamEditPopup::OnDisableToggled);
            return pCheck;
        }
        case Ctl::Type::label: {
            auto* pLabel = new QLabel(ctl.strText, this);
            pLabel->setAlignment(Qt::AlignCenter);
            return pLabel;
        }
    }
    return nullptr;
}

QWidget* CParamEditPopup::Control(int nId) const {
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_layout.controls[i].nId == nId) return m_controls[i];
    return nullptr;
}

ParamEditValues CParamEditPopup::ReadValues() const {
    ParamEditValues values;
    for (size_t i = 0; i < m_controls.size(); ++i) {
        const int nId = m_layout.controls[i].nId;
        QWidget* pControl = m_controls[i];
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) values.texts.insert(nId, pEdit->text());
        if (auto* pCheck = qobject_cast<QCheckBox*>(pControl)) values.checks.insert(nId, pCheck->isChecked());
        if (auto* pList = qobject_cast<QComboBox*>(pControl)) values.nSelection = pList->currentIndex();
    }
    return values;
}

void CParamEditPopup::ApplyValue(bool bApply) {
    if (!bApply || !m_pField || !m_pField->m_pBlock) return;
    CBlockObj& block = *m_pField->m_pBlock;
    ParamApplyResult result;
    // A new value can widen the block's legend: the view keeps the block in its room.
    const auto apply = [&] {
        result = ApplyParamEdit(block, m_pField->m_nParamIndex, m_pField->m_nKind, ReadValues(),
                                m_context.pfnText);
    };
    if (m_context.pfnChangeKeepingRooms)
        m_context.pfnChangeKeepingRooms(apply);
    else
        apply();
    if (!result.strMessage.isEmpty()) {
        if (m_context.pUi)
            m_context.pUi->MessageBox(result.strMessage, QString(), MsgIcon::exclamation, MsgButtons::ok);
        return;
    }
    if (!result.bWritten) return;
    // The edited running block belongs to the project: saved with it, and undoable.
    if (m_context.pDoc) {
        m_context.pDoc->SetModifiedFlag(true);
        m_context.pDoc->TakeUndoSnapshot();
    }
    if (result.bRefreshLiveValues && m_context.pfnRefreshLiveValues) m_context.pfnRefreshLiveValues(block);
}

void CParamEditPopup::OnDisableToggled(bool bDisabled) {
    for (const int nId : {kFirstEdit, kSecondEdit, kFirstSpin, kSecondSpin})
        if (QWidget* p = Control(nId)) p->setEnabled(!bDisabled);
}

void CParamEditPopup::OnDecimalStep(int nDelta) {
    auto* pEdit = qobject_cast<QLineEdit*>(Control(kFirstEdit));
    if (!pEdit || !m_pField || !m_pField->m_pBlock) return;
    const CBlockObj& block = *m_pField->m_pBlock;
    if (const auto next =
            StepDecimal(ReadDecimal(pEdit->text()), nDelta, block.m_nMinValue, block.m_nMaxValue))
        pEdit->setText(DecimalText(*next));
}

bool CParamEditPopup::HandleKey(int nKey) {
    if (nKey == Qt::Key_Escape) {
        m_grid.CloseParamEditor(false);
        return true;
    }
    if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
        // Closed whether the value was taken or refused.
        ApplyValue(true);
        m_grid.CloseParamEditor(false);
        return true;
    }
    return false;
}

bool CParamEditPopup::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(pEvent)->key())) return true;
    return QWidget::eventFilter(pWatched, pEvent);
}

void CParamEditPopup::keyPressEvent(QKeyEvent* pEvent) {
    if (!HandleKey(pEvent->key())) QWidget::keyPressEvent(pEvent);
}

// ---- Handle

CParamEditorHandle::~CParamEditorHandle() {
    if (!m_pPopup) return;
    m_pPopup->hide();
    m_pPopup->deleteLater();
}

void CParamEditorHandle::ApplyValue(bool bApply) {
    if (m_pPopup) m_pPopup->ApplyValue(bApply);
}
