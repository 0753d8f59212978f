#pragma once

#include <QString>

class CDorvaDoc;
struct ViewContext;

// The view's one "Message texts" display sheet as the simulation drives it.
// The display window implements it; tests use a fake.
class IMessageTextsDisplay {
public:
    virtual ~IMessageTextsDisplay() = default;
    // A display sheet is kept and its window exists.
    virtual bool IsOpen() const = 0;
    // Makes the sheet with the title and shows it (nothing while one is kept).
    virtual void Open(const QString& strTitle) = 0;
    // Brings the display to the page of the highest-priority active text;
    // mode 1: the block's text became active, 2: it became inactive.
    virtual void ActivateTopPriorityPage(int nMode, int nBlockNumber) = 0;
    // Destroys the window and forgets the sheet.
    virtual void Close() = 0;
};

namespace MessageTextsDisplay {

inline QString Title() { return QStringLiteral("Message texts"); }

// Evaluates every message-text block of the document in list order. The
// first text that became active opens the display (or switches it); when
// texts only went inactive, the display switches while another text is
// still active and closes when none is.
void Show(CDorvaDoc& doc, const ViewContext& view, IMessageTextsDisplay& display);

}  // namespace MessageTextsDisplay
