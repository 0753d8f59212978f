#pragma once

#include <QHeaderView>
#include <QPixmap>
#include <map>
#include <vector>

// A flat column header: blue centred texts on the face colour with etched
// separators and a raised frame around the columns.
class CXHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kSpacing = 6;

    explicit CXHeaderCtrl(QWidget* pParent = nullptr);

    // The header's images; the size of the first is recorded.
    void SetImageList(const std::vector<QPixmap>& images);
    // The image a column shows; index 0 and indices outside the list show none.
    void SetItemImage(int nSection, int nImage);
    QSize ImageSize() const { return QSize(m_nImageWidth, m_nImageHeight); }

    QColor FaceColor() const { return m_crFace; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;
    void changeEvent(QEvent* pEvent) override;
    // Draws one column's image and text in its inset rectangle.
    virtual void DrawItemContent(QPainter& painter, const QRect& rcItem, int nLogicalIndex) const;

private:
    void TakeSystemColors();

    std::vector<QPixmap> m_images;
    std::map<int, int> m_itemImages;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    QColor m_crHighlight, m_crShadow, m_crFace, m_crText;
};
