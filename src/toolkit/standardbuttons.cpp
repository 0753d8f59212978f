#include "toolkit/standardbuttons.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {

struct StandardButtonKind {
    int nId;
    const char* pszEnglish;
    QDialogButtonBox::ButtonRole role;
};

constexpr StandardButtonKind kKinds[] = {{SheetButton::kOk, "OK", QDialogButtonBox::AcceptRole},
                                         {SheetButton::kCancel, "Cancel", QDialogButtonBox::RejectRole},
                                         {SheetButton::kHelp, "Help", QDialogButtonBox::HelpRole},
                                         {SheetButton::kApply, "Apply", QDialogButtonBox::ApplyRole}};

const StandardButtonKind& KindOf(int nId) {
    for (const StandardButtonKind& kind : kKinds)
        if (kind.nId == nId) return kind;
    Q_ASSERT_X(false, "KindOf", "not a standard button id");
    return kKinds[0];
}

}  // namespace

QString StandardButtonText(int nId, const ButtonTextLookup& translated) {
    const QString strTranslated = translated ? translated(nId) : QString();
    return strTranslated.isEmpty() ? QString::fromLatin1(KindOf(nId).pszEnglish) : strTranslated;
}

QPushButton* AddStandardButton(QDialogButtonBox& box, int nId, const ButtonTextLookup& translated) {
    QPushButton* pButton = box.addButton(StandardButtonText(nId, translated), KindOf(nId).role);
    pButton->setObjectName(QString::number(nId));
    return pButton;
}
