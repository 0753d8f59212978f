#pragma once

#include <QPointer>

#include "pages/messagetextsnewdata.h"
#include "pages/msgtextpage.h"
#include "pages/symbolchardlg.h"

class CIconButton;

// The message-text page of the newer series: the two character sets with
// their enable, ticker and line settings, the insert buttons of every field
// kind and the special characters popup (never two open).
class CMessageTexts_New : public CMsgTextPage {
    Q_OBJECT
public:
    // The icons of the picture buttons scope (1400) and pointer (1401).
    static constexpr int kScopeIcon = 422;
    static constexpr int kPointerIcon = 420;

    explicit CMessageTexts_New(PageServices services, QWidget* pParent = nullptr);
    ~CMessageTexts_New() override;

    CMessageTextsNewData& Page() const { return static_cast<CMessageTextsNewData&>(Data()); }
    void OnOK() override;

    // Button 1395: opens the popup unless one is open.
    void OnSpecialCharacters();
    // Closes an open popup; a given symbol goes into the grid first.
    void CloseSpecialCharPopup(std::optional<QString> symbol);
    CSpecialCharDlg* SpecialCharPopup() const { return m_pPopup; }
    // The picture button of control 1400 or 1401; none for another control.
    CIconButton* PictureButton(int nId) const;

    // ---- IGridHost
    GridHostKind HostKind() const override { return GridHostKind::twoSetEditor; }
    bool EditsSecondSet() const override { return Page().ShownSet() == 1; }

protected:
    void OnInitPage() override;
    void OnPagePress() override { CloseSpecialCharPopup(std::nullopt); }
    void OnInsertParameter() override { Page().OnInsertParameter(); }

private:
    QPointer<CSpecialCharDlg> m_pPopup;
};
