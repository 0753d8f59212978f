#include "model/pagerefusals.h"

#include "model/pagelimit.h"
#include "platform/uitexts.h"

QString ConversionTooManyPagesText() {
    return UiText(30201, QStringLiteral("The converted diagram would need more than %1 pages: nothing is "
                                        "converted."))
        .arg(kMaxPageCount);
}

QString PasteTooManyPagesText() {
    return UiText(30202, QStringLiteral("The diagram would need more than %1 pages with the pasted objects: "
                                        "nothing is pasted."))
        .arg(kMaxPageCount);
}

QString CommentTooManyPagesText() {
    return UiText(30203, QStringLiteral("The diagram would need more than %1 pages to hold the comment's "
                                        "text."))
        .arg(kMaxPageCount);
}
