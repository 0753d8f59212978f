#pragma once

#include <QString>
#include <optional>
#include <vector>

class CBlockObj;
struct ViewContext;

// An open modeless block sheet as the live values see it.
class ILiveValueSheet {
public:
    virtual ~ILiveValueSheet() = default;
    virtual int Type() const = 0;
    virtual int BlockNumber() const = 0;
    // The sheet shows its Comment page.
    virtual bool ShowsCommentPage() const = 0;
    // Hands the text to the page that shows values (the weekly timer: its
    // active cam page, none while the general page shows).
    virtual void ShowCurrentValue(const QString& strText) = 0;
};

namespace LiveValues {

// The text a sheet of the type shows for its running block; none for a type
// that shows no value.
std::optional<QString> Text(int nSheetType, CBlockObj& block, const ViewContext& view);

// The running block's value into the first open sheet of its number. The
// walk ends at a sheet that shows its Comment page, and after the first
// sheet of the block whose type shows a value.
void Refresh(const std::vector<ILiveValueSheet*>& sheets, CBlockObj& block, const ViewContext& view);

}  // namespace LiveValues
