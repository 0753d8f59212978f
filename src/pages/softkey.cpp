#include "pages/softkey.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace SoftKeyControl;

CSoftKey::CSoftKey(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CSoftKeyData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 170);
    AddStatic(1371, QStringLiteral("Block name"), QRect(12, 12, 90, 22));
    auto* pName = new QLineEdit(this);
    pName->setObjectName(QString::number(kName));
    pName->setGeometry(104, 12, 110, 22);
    pName->setMaxLength(kMaxNameChars);
    AddControl(kName, pName);
    connect(pName, &QLineEdit::textEdited, this, [this] { Page().SetModified(); });
    const struct {
        int nId, nValue, x, y;
        bool bKind;
        const char* pszText;
    } radios[] = {{kSwitch, 0, 24, 66, true, "Switch"},
                  {kMomentary, 1, 24, 90, true, "Momentary PushButton"},
                  {kOn, 0, 214, 66, false, "On"},
                  {kOff, 1, 214, 90, false, "Off"}};
    // Two exclusive groups on one page.
    auto* pKinds = new QButtonGroup(this);
    auto* pStates = new QButtonGroup(this);
    for (const auto& r : radios) {
        auto* pRadio = new QRadioButton(QString::fromLatin1(r.pszText), this);
        pRadio->setObjectName(QString::number(r.nId));
        pRadio->setGeometry(r.x, r.y, 160, 22);
        (r.bKind ? pKinds : pStates)->addButton(pRadio);
        AddControl(r.nId, pRadio);
        const bool bKind = r.bKind;
        connect(pRadio, &QRadioButton::clicked, this, [this, bKind, n = r.nValue] {
            if (bKind)
                Page().OnKind(n);
            else
                Page().OnStatus(n);
        });
    }
    AddFrameChecks(124);
}
