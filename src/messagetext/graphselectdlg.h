#pragma once

#include <QDialog>
#include <array>

class CIconButton;

// "Graph": picks one of the 30 pictures of a graph field (template 385);
// the button above the pictures previews the choice.
class CGraphSelectDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPictures = 30;
    static constexpr int kFirstIcon = 386;
    static constexpr int kFirstButton = 1422;

    // The dialog opens on nPicture when bStartFromPicture, else on picture 0.
    CGraphSelectDlg(int nPicture, bool bStartFromPicture, QWidget* pParent = nullptr);

    // The picture chosen (valid after OK).
    int Picture() const { return m_nPicture; }
    // Control id of the chosen picture button (1422..1451).
    int SelectedButton() const { return m_nSelectedButton; }
    CIconButton* PictureButton(int n) const { return m_buttons[size_t(n)]; }
    CIconButton* PreviewButton() const { return m_pPreview; }
    // The icon id the preview shows.
    int PreviewIcon() const { return m_nPreviewIcon; }

    void accept() override;

private:
    void OnPictureClicked(int n);
    int m_nPicture = 0;
    int m_nSelectedButton = kFirstButton;
    int m_nPreviewIcon = kFirstIcon;
    std::array<CIconButton*, kPictures> m_buttons{};
    CIconButton* m_pPreview = nullptr;
};
