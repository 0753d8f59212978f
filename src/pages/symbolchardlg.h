#pragma once

#include <QFrame>
#include <array>
#include <functional>
#include <optional>

class QPushButton;

// The special characters popup: ten buttons, one per symbol the device can
// show, in two rows of five, without a caption, over the top-left corner of
// the message-text page's grid. A symbol click hands the symbol to the page,
// a click beside the buttons hands none; either way the page closes it.
class CSpecialCharDlg : public QFrame {
    Q_OBJECT
public:
    static constexpr int kFirstButton = 1396;
    static constexpr std::array<char16_t, 10> kSymbols = {0x20AC, 0x2109, 0x2103, 0x25BA, 0x25C4,
                                                          0x25BC, 0x25B2, 0x00B1, 0x2551, 0x25A0};
    using Closer = std::function<void(std::optional<QString> symbol)>;

    // pParent is the page; ptCorner the grid's top-left corner in the page.
    CSpecialCharDlg(Closer close, QPoint ptCorner, QWidget* pParent);
    QPushButton* Button(int nIndex) const { return m_buttons[size_t(nIndex)]; }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    Closer m_close;
    std::array<QPushButton*, 10> m_buttons{};
};
