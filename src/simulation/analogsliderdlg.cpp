#include "simulation/analogsliderdlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "toolkit/dialogunits.h"

namespace {
// The template's size in dialog units.
constexpr QSize kTemplateUnits(153, 16);
}  // namespace

// A dialog window, not a tool window: window managers hand a newly shown
// dialog the activation, as a user opening it expects, and keep it above its
// parent; a tool window they leave inactive.
CAnalogSliderDlg::CAnalogSliderDlg(CDorvaDoc& doc, CBlockObj& block, QWidget* pParent)
    : QWidget(pParent, Qt::Dialog | Qt::FramelessWindowHint), m_doc(doc), m_block(block) {
    setObjectName(QStringLiteral("analogValuePopup"));
    const ValuePopup::SliderSetup setup = ValuePopup::SetupFor(doc, block);
    m_pMinimum = new QLabel(setup.strMinimum, this);
    m_pMaximum = new QLabel(setup.strMaximum, this);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setRange(setup.nMinimum, setup.nMaximum);
    m_pSlider->setSingleStep(1);
    m_pSlider->setPageStep(setup.nPageStep);
    m_pSlider->setValue(setup.nPosition);
    m_pSlider->setMinimumWidth(180);
    m_pSlider->installEventFilter(this);
    // The keys reach the slider: the arrows and Page Up/Down move it.
    setFocusProxy(m_pSlider);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(4, 2, 4, 2);
    pLayout->addWidget(m_pMinimum);
    pLayout->addWidget(m_pSlider, 1);
    pLayout->addWidget(m_pMaximum);
    connect(m_pSlider, &QSlider::valueChanged, this, &CAnalogSliderDlg::OnHScroll);
    SizeToTemplate(*this, kTemplateUnits);
}

void CAnalogSliderDlg::OnHScroll(int nPosition) {
    ValuePopup::OnSliderMoved(m_doc, m_block, nPosition, m_doc.m_bSimulating != 0);
}

bool CAnalogSliderDlg::HandleKey(const QKeyEvent& event) {
    ValuePopup::KeyAction action;
    if (!ValuePopup::ActionForKey(event.key(), (event.modifiers() & Qt::ControlModifier) != 0, action))
        return false;
    if (m_pfnKeyAction) m_pfnKeyAction(action);
    return true;
}

bool CAnalogSliderDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(*pEvent))) return true;
    return QWidget::eventFilter(pWatched, pEvent);
}

void CAnalogSliderDlg::keyPressEvent(QKeyEvent* pEvent) {
    if (!HandleKey(*pEvent)) QWidget::keyPressEvent(pEvent);
}
