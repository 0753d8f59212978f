#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "pages/parampagedata.h"

// The comment of an element, the page every block sheet, the
// ladder element sheet and the project properties carry (dialog 106).
class CCommentData : public CParamPageData {
public:
    static constexpr int kDialogId = 106;
    static constexpr int kTextEdit = 1000;
    CCommentData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CComment"; }
    void DoDataExchange(CDataExchange& dx) override;

    // The size of the text edit: from the rectangle the block sheet sets (25
    // narrower and 20 lower than the type page), else 120 wider than the
    // dialog's own edit.
    QSize EditSize(QSize sizeDialogEdit) const;

    QString m_strText;
    QRect m_rect;  // set by the block sheet from the type page; empty elsewhere
};
