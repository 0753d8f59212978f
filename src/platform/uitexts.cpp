#include "platform/uitexts.h"

#include <utility>

namespace {
std::function<QString(int)>& Lookup() {
    static std::function<QString(int)> lookup;
    return lookup;
}
}  // namespace

void SetUiTextLookup(std::function<QString(int nId)> lookup) { Lookup() = std::move(lookup); }

QString UiText(int nId, const QString& strEnglish) {
    const QString strText = Lookup() ? Lookup()(nId) : QString();
    return strText.isEmpty() ? strEnglish : strText;
}
