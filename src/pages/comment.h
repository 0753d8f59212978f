#pragma once

#include "pages/commentdata.h"
#include "pages/parampage.h"

class QPlainTextEdit;

// The "Comment" page: the element's comment in edit 1000,
// sized from the rectangle the block sheet sets. Any sheet can carry it.
class CComment : public CParamPage {
    Q_OBJECT
public:
    explicit CComment(PageServices services = {}, QWidget* pParent = nullptr);
    CCommentData& Page() const { return static_cast<CCommentData&>(Data()); }
    QPlainTextEdit* TextEdit() const { return m_pEdit; }

protected:
    void OnInitPage() override;

private:
    QPlainTextEdit* m_pEdit = nullptr;
};
