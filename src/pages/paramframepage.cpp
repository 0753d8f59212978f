#include "pages/paramframepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "pages/amplification.h"
#include "toolkit/numericedit.h"
#include "toolkit/tippopupwnd.h"

namespace {
constexpr int kNameLabelId = 1371;
constexpr int kSpinButtonHeight = 11;
}  // namespace

// ---- Page

CParamFramePage::CParamFramePage(std::unique_ptr<CParamFrameData> pData, PageServices services,
                                 QWidget* pParent)
    : CParamPage(std::move(pData), std::move(services), pParent) {
    Frame().m_pfnApplyTabOrder = [this](const std::vector<int>& chain) { ApplyTabChain(chain); };
}

QLabel* CParamFramePage::AddStatic(int nId, const QString& strText, const QRect& rc) {
    auto* p = new QLabel(strText, this);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    AddControl(nId, p);
    return p;
}

QGroupBox* CParamFramePage::AddGroup(int nId, const QString& strText, const QRect& rc) {
    auto* p = new QGroupBox(strText, this);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    p->lower();
    AddControl(nId, p);
    return p;
}

QLineEdit* CParamFramePage::AddNumberEdit(int nId, const QRect& rc) {
    auto* p = new QLineEdit(this);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    p->setAlignment(Qt::AlignRight);
    // Digits only: the fields of non-negative parameters.
    p->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), p));
    AddControl(nId, p);
    connect(p, &QLineEdit::textEdited, this, [this] { Data().SetModified(); });
    return p;
}

CBuddySpin* CParamFramePage::AddSpin(int nId, int nBuddy, const QRect& rc) {
    return MakeSpin(qobject_cast<QLineEdit*>(Control(nBuddy)), nId, rc);
}

CBuddySpin* CParamFramePage::AddArrows(int nId, const QRect& rc) { return MakeSpin(nullptr, nId, rc); }

CBuddySpin* CParamFramePage::MakeSpin(QLineEdit* pBuddy, int nId, const QRect& rc) {
    auto* p = new CBuddySpin(pBuddy, this, kSpinButtonHeight);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    AddControl(nId, p);
    connect(p, &CBuddySpin::stepped, this, [this] { Data().SetModified(); });
    return p;
}

CNumericEdit* CParamFramePage::AddAmplification(int nId, int nSpin, const QRect& rcEdit) {
    auto* pEdit = new CNumericEdit(Amplification::kWholeDigits, Amplification::kDecimals, this);
    pEdit->AllowNegative(true);
    pEdit->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
    pEdit->setObjectName(QString::number(nId));
    pEdit->setGeometry(rcEdit);
    AddControl(nId, pEdit);
    connect(pEdit, &QLineEdit::textEdited, this, [this] { Data().SetModified(); });
    connect(pEdit, &QLineEdit::textChanged, this,
            [this, nId, pEdit] { Amplification::ClampEdit(*this, nId, pEdit->hasFocus()); });
    // The arrows are no buddy of the edit: each step moves the value by a hundredth.
    CBuddySpin* pSpin = AddArrows(nSpin, QRect(rcEdit.right() + 1, rcEdit.top(), 16, rcEdit.height()));
    connect(pSpin, &CBuddySpin::stepped, this,
            [this, nId](int nDelta) { Amplification::StepEdit(*this, nId, nDelta); });
    return pEdit;
}

QComboBox* CParamFramePage::AddDropList(int nId, const QRect& rc) {
    auto* p = new QComboBox(this);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    AddControl(nId, p);
    return p;
}

QCheckBox* CParamFramePage::AddCheck(int nId, const QString& strText, const QRect& rc) {
    auto* p = new QCheckBox(strText, this);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    AddControl(nId, p);
    return p;
}

QPushButton* CParamFramePage::AddButton(int nId, const QString& strText, const QRect& rc) {
    auto* p = new QPushButton(strText, this);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    p->setAutoDefault(false);
    AddControl(nId, p);
    return p;
}

void CParamFramePage::AddNameRow() {
    AddStatic(kNameLabelId, QStringLiteral("Block name"), QRect(12, 12, 90, 22));
    AddNameEdit(104, 12, 110);
}

void CParamFramePage::AddFrameChecks(int y) {
    for (const auto& [nId, pszText] : {std::pair{PageControl::kRetentivity, "Retentivity"},
                                       std::pair{PageControl::kProtection, "Protection Active"}}) {
        QCheckBox* p = AddCheck(nId, QString::fromLatin1(pszText), QRect(12, y, 200, 22));
        connect(p, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
        y += 25;
    }
}

QComboBox* CParamFramePage::CreateRuntimeList(int nId, const QRect& rc) {
    QComboBox* p = AddDropList(nId, rc);
    p->setMaxVisibleItems(10);
    p->show();
    return p;
}

QRect CParamFramePage::ControlRect(int nId) const {
    QWidget* p = Control(nId);
    return p ? p->geometry() : QRect();
}

void CParamFramePage::MoveControl(int nId, const QRect& rc) {
    if (QWidget* p = Control(nId)) p->setGeometry(rc);
}

void CParamFramePage::ApplyTabChain(const std::vector<int>& chain) {
    QWidget* pPrevious = nullptr;
    for (int nId : chain) {
        QWidget* p = Control(nId);
        if (!p) continue;
        if (pPrevious) setTabOrder(pPrevious, p);
        pPrevious = p;
    }
}

void CParamFramePage::OnInitPage() {
    CreateRuntimeLists();
    Frame().OnInitDialog(*this, Services().texts);
    CTipPopupWnd* pTips = TipWindow();
    if (!pTips) return;
    for (const PageTip& tip : Frame().Tips()) {
        if (tip.bRequested)
            pTips->AddTool(Control(tip.nControl), std::nullopt);
        else
            pTips->AddTool(Control(tip.nControl), NumberTipText(Services().texts, tip.nMin, tip.nMax));
    }
    // A tip registered without text asks the page, by the control's id.
    pTips->SetTextRequest([this](TipTextRequest& request) {
        const int nId = request.pControl ? request.pControl->objectName().toInt() : 0;
        request.strText = Frame().RequestedTipText(nId, *this, Services().texts);
    });
}

ValueGroupGeometry CParamFramePage::ValueGroupLayout(int) const {
    const LiveGroupLayout l = ComputeLiveGroup(ControlsSize(), Frame().LiveGroup());
    return {l.rcGroup, l.rcText};
}

int CParamFramePage::CentringHeight(const QFontMetrics& metrics) const {
    return Frame().LiveGroup() == LiveGroupVariant::kFullHeight ? metrics.height() : metrics.ascent();
}

void CParamFramePage::PlaceValueLabel(QLabel& label, const QRect& rcValue) const {
    // The whole text rectangle is painted with each value; the text starts
    // one average character in and is centred by the ascent, or by the full
    // height on the pages that keep it. Both offsets are margins: a label's
    // indent would also push a top-aligned text down by that character.
    const QFontMetrics metrics(font());
    label.setGeometry(rcValue);
    label.setIndent(0);
    label.setContentsMargins(metrics.averageCharWidth(),
                             std::max(0, LiveTextTop(rcValue, CentringHeight(metrics)) - rcValue.top()), 0,
                             0);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool CParamFramePage::ValueTextFits(int nRectHeight) const {
    const QFontMetrics metrics(font());
    const QRect rc(0, 0, 1, nRectHeight);
    return std::max(0, LiveTextTop(rc, CentringHeight(metrics))) + metrics.height() <= nRectHeight;
}
