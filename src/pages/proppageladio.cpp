#include "pages/proppageladio.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kRowHeight = 20;
constexpr int kFontHeight = 20;
constexpr int kFontWidth = 16;

// Arial 20 pixels high with characters about 16 pixels wide on average.
QFont ListFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontHeight);
    font.setWeight(QFont::Normal);
    const int nAverage = QFontMetrics(font).averageCharWidth();
    if (nAverage > 0) font.setStretch(std::clamp(100 * kFontWidth / nAverage, 1, 4000));
    return font;
}

// Every row of the list is 20 pixels high.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
    }
};

}  // namespace

CPropPageLadIO::CPropPageLadIO(QWidget* pParent) : QWidget(pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(QStringLiteral("Block Number"), this));
    m_pSearch = new QLineEdit(this);
    m_pSearch->setObjectName(QString::number(CPropPageLadIOData::kSearchEdit));
    pLayout->addWidget(m_pSearch);
    pLayout->addWidget(new QLabel(QStringLiteral("Available Blocks"), this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(CPropPageLadIOData::kList));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setUniformItemSizes(true);
    m_pList->setItemDelegate(new FixedRowDelegate(m_pList));
    m_pList->setFont(ListFont());
    m_pList->setMinimumSize(300, 12 * kRowHeight);
    pLayout->addWidget(m_pList);

    connect(m_pSearch, &QLineEdit::textChanged, this, &CPropPageLadIO::OnSearchTextChange);
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int nRow) {
        m_data.m_nSelection = nRow;
        m_bModified = true;
        emit modified();
    });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { emit entryDoubleClicked(); });
}

void CPropPageLadIO::OnInitDialog(const CDorvaDoc* pDoc) {
    if (m_bInitialised) return;
    m_bInitialised = true;
    m_data.Fill(pDoc);
    const QSignalBlocker block(m_pList);
    m_pList->clear();
    m_pList->addItems(m_data.m_entries);
    ShowSelection();
    if (QListWidgetItem* pItem = m_pList->currentItem())
        m_pList->scrollToItem(pItem, QAbstractItemView::PositionAtTop);
}

void CPropPageLadIO::OnSearchTextChange(const QString& strText) {
    // Typing is a search, no change of the page's values.
    if (!m_data.OnSearchTextChange(strText)) return;
    ShowSelection();
    if (QListWidgetItem* pItem = m_pList->currentItem()) m_pList->scrollToItem(pItem);
}

void CPropPageLadIO::ShowSelection() {
    const QSignalBlocker block(m_pList);
    m_pList->setCurrentRow(m_data.m_nSelection);
}
