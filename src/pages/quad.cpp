#include "pages/quad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "toolkit/numericedit.h"

namespace {

constexpr int kSpinHeight = 11;

// The amplification's arrows: no buddy, each click a step of one up or down.
QWidget* MakeStepArrows(QWidget* pParent, const std::function<void(int)>& pfnStep) {
    auto* pArrows = new QWidget(pParent);
    auto* pLayout = new QVBoxLayout(pArrows);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    for (const int nDelta : {1, -1}) {
        auto* pButton = new QToolButton(pArrows);
        pButton->setArrowType(nDelta > 0 ? Qt::UpArrow : Qt::DownArrow);
        pButton->setAutoRepeat(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setFixedHeight(kSpinHeight);
        pButton->setObjectName(QLatin1String(nDelta > 0 ? "up" : "down"));
        pLayout->addWidget(pButton);
        QObject::connect(pButton, &QToolButton::clicked, pArrows, [pfnStep, nDelta] { pfnStep(nDelta); });
    }
    return pArrows;
}

}  // namespace

CQUAD::CQUAD(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CQuadData>(), std::move(services), pParent) {
    using namespace QuadControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(420, 300);
    AddNameRow();

    // The two unlabelled group boxes: the coefficients, the formula texts.
    const auto frame = [this](const QRect& rc) {
        auto* pGroup = new QGroupBox(this);
        pGroup->setGeometry(rc);
        pGroup->lower();
    };
    frame(QRect(10, 40, 400, 92));
    const auto coefficient = [this](int nEdit, int nSpin, const char* pszLabel, int x, int y) {
        (new QLabel(QString::fromLatin1(pszLabel), this))->setGeometry(x, y, 14, 22);
        auto* pEdit = new QLineEdit(this);
        pEdit->setObjectName(QString::number(nEdit));
        pEdit->setGeometry(x + 16, y, 60, 22);
        pEdit->setAlignment(Qt::AlignRight);
        AddControl(nEdit, pEdit);
        connect(pEdit, &QLineEdit::textEdited, this, [this] { Data().SetModified(); });
        connect(AddSpin(nSpin, nEdit, QRect(x + 76, y, 16, 22)), &CBuddySpin::stepped, this,
                [this] { Data().SetModified(); });
    };
    coefficient(kA, kASpin, "A", 20, 52);
    coefficient(kB, kBSpin, "B", 150, 52);
    coefficient(kC, kCSpin, "C", 280, 52);

    AddStatic(kDirectionLabel, QStringLiteral("Dir"), QRect(20, 94, 30, 22));
    QComboBox* pDirection = AddDropList(kDirection, QRect(52, 94, 50, 24));
    connect(pDirection, &QComboBox::activated, this, [this] { Data().SetModified(); });

    AddStatic(kAmplificationLabel, QStringLiteral("Amplification"), QRect(150, 94, 90, 22));
    m_pAmplification =
        new CNumericEdit(CQuadData::kAmplificationWholeDigits, CQuadData::kAmplificationDecimals, this);
    m_pAmplification->AllowNegative(true);
    m_pAmplification->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
    m_pAmplification->setObjectName(QString::number(kAmplification));
    m_pAmplification->setGeometry(244, 94, 80, 22);
    m_pAmplification->setAlignment(Qt::AlignRight);
    AddControl(kAmplification, m_pAmplification);
    connect(m_pAmplification, &QLineEdit::textEdited, this, [this] { Data().SetModified(); });
    connect(m_pAmplification, &QLineEdit::textChanged, this, [this] { ClampAmplificationEdit(); });
    QWidget* pArrows = MakeStepArrows(this, [this](int nDelta) { OnAmplificationSpin(nDelta); });
    pArrows->setObjectName(QString::number(kAmplificationSpin));
    pArrows->setGeometry(324, 94, 16, 22);
    AddControl(kAmplificationSpin, pArrows);

    frame(QRect(10, 138, 400, 120));
    const std::pair<int, const char*> kFormulas[] = {
        {1303, "y=Ax  + Bx + C"},
        {1304, "x = ( -B + sqrt(B  -4A(C-y)) ) / 2A  ( while dir = 0 )"},
        {1305, "x = ( -B - sqrt(B  -4A(C-y)) ) / 2A  ( while dir = 1 )"},
        {1306, "R = 1  -->  Output = 0"},
        {1307, "R = 0  -->  Output = x * Amp     ( -32767 ~ 32767 )"}};
    int y = 146;
    for (const auto& [nId, pszText] : kFormulas) {
        AddStatic(nId, QString::fromLatin1(pszText), QRect(20, y, 380, 20));
        y += 22;
    }
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtectionAlt, QStringLiteral("Protection Active"), QRect(12, 266, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
    Page().FillTemplateLists(*this);
}

void CQUAD::ClampAmplificationEdit() {
    const std::optional<double> dLimit =
        CQuadData::ClampAmplification(m_pAmplification->text(), m_pAmplification->hasFocus());
    if (dLimit) m_pAmplification->SetText(CQuadData::AmplificationText(*dLimit));
}

void CQUAD::OnAmplificationSpin(int nDelta) {
    m_pAmplification->SetText(
        CQuadData::AmplificationText(CQuadData::StepAmplification(m_pAmplification->text(), nDelta)));
    Data().SetModified();
}
