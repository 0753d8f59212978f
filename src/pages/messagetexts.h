#pragma once

#include "pages/messagetextsdata.h"
#include "pages/msgtextpage.h"

// The message-text page of the older series: one set of 4 lines of 12
// characters and the block-parameter insert.
class CMessageTexts : public CMsgTextPage {
    Q_OBJECT
public:
    explicit CMessageTexts(PageServices services, QWidget* pParent = nullptr);
    CMessageTextsData& Page() const { return static_cast<CMessageTextsData&>(Data()); }

    GridHostKind HostKind() const override { return GridHostKind::oneSetEditor; }

protected:
    void OnInitPage() override;
    void OnInsertParameter() override { Page().OnInsertParameter(); }
};
