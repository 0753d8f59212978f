#include "pages/quad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "toolkit/numericedit.h"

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
    AddAmplification(kAmplification, kAmplificationSpin, QRect(244, 94, 80, 22))
        ->setAlignment(Qt::AlignRight);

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
