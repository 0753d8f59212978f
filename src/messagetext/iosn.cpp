#include "messagetext/iosn.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "grid/gridctrl.h"
#include "grid/gridhost.h"
#include "platform/charclass.h"
#include "toolkit/standardbuttons.h"

namespace {

constexpr uint32_t kCellBack = WidgetColorRef(85, 157, 85);

// The grid's host: every request to begin or end an edit is granted. Pasted
// and dropped wide text is judged by the project's series and the language of
// its character set 1.
class IosnGridHost : public IGridHost {
public:
    IosnGridHost(CDorvaDoc& doc, CGridCtrl& grid) : m_doc(doc), m_grid(grid) {}
    GridHostKind HostKind() const override { return GridHostKind::ioStatusNames; }
    CDorvaDoc* Document() const override { return &m_doc; }
    // The two name rows and their eight columns keep filling the grid window.
    void OnGridSized() override { m_grid.SpreadOverWindow(); }

private:
    CDorvaDoc& m_doc;
    CGridCtrl& m_grid;
};

}  // namespace

CIOSN::CIOSN(CIOSNData& data, IUiServices& ui, QWidget* pParent) : QDialog(pParent), m_data(data), m_ui(ui) {
    setWindowTitle(QStringLiteral("I/O status name"));
    m_data.Open();

    m_pKindList = new QComboBox(this);
    m_pKindList->addItems(CIOSNData::KindNames());
    m_pKindList->setCurrentIndex(m_data.m_nKind);
    m_pEntryList = new QComboBox(this);
    m_pEntryList->addItems(m_data.m_entries);
    m_pEntryList->setCurrentIndex(m_data.m_nEntrySel);

    auto* pSelectGroup = new QGroupBox(QStringLiteral("I/O Status Name Setting"), this);
    auto* pSelectForm = new QFormLayout(pSelectGroup);
    pSelectForm->addRow(QStringLiteral("Select an input or output:"), m_pKindList);
    pSelectForm->addRow(QStringLiteral("Select an I/O:"), m_pEntryList);

    m_pGrid = new CGridCtrl(this);
    m_pGridHost = std::make_unique<IosnGridHost>(data.Document(), *m_pGrid);
    m_pGrid->SetHost(m_pGridHost.get());
    m_pGrid->setMinimumSize(260, 56);
    FillGrid();
    auto* pNamesGroup = new QGroupBox(QStringLiteral("Input status name"), this);
    auto* pLabels = new QVBoxLayout;
    pLabels->addWidget(new QLabel(QStringLiteral("Input name for status FALSE"), pNamesGroup));
    pLabels->addWidget(new QLabel(QStringLiteral("Input name for status TRUE"), pNamesGroup));
    auto* pNamesLayout = new QHBoxLayout(pNamesGroup);
    pNamesLayout->addLayout(pLabels);
    pNamesLayout->addWidget(m_pGrid, 1);

    auto* pButtons = new QDialogButtonBox(this);
    AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CIOSN::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CIOSN::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pSelectGroup);
    pLayout->addWidget(pNamesGroup);
    pLayout->addWidget(pButtons);

    connect(m_pKindList, &QComboBox::activated, this, &CIOSN::OnKindChanged);
}

CIOSN::~CIOSN() { m_pGrid->SetHost(nullptr); }

void CIOSN::FillGrid() {
    CGridCtrl& g = *m_pGrid;
    // Text may be dropped into the names; rows are never dragged.
    g.EnableDragAndDrop(true);
    g.SetRowDragMode(false);
    g.SetVirtual(false);
    g.SetRows(CWidget::kTextRows);
    g.SetColumns(CWidget::kTextColumns);
    g.SetFixedRows(1);
    g.SetFixedColumns(1);
    for (int r = 0; r < CWidget::kTextRows; ++r)
        for (int c = 0; c < CWidget::kTextColumns; ++c) {
            const QString& s = m_data.m_strNames[size_t(r * CWidget::kTextColumns + c)];
            g.SetCellText(r, c, s);
            g.SetCellBackColor(r, c, kCellBack);
            g.SetCellTextColor(r, c, 0);
            if (!s.isEmpty() && s[0].unicode() >= 0x80 && GetCharClass(s[0].unicode()) == 1 &&
                c + 1 < CWidget::kTextColumns) {
                g.SetCellState(r, c, g.GetCellState(r, c) | GCS_WIDE_LEFT);
                g.SetCellState(r, c + 1, g.GetCellState(r, c + 1) | GCS_WIDE_RIGHT);
            }
        }
    g.FitToContents();
    g.SetFocusCell({1, 1});
    g.ResizeColumn(0, 0);
    g.ResizeRow(0, 0);
    g.StretchToWindow(false);
}

void CIOSN::OnKindChanged(int nKind) {
    m_data.SelectKind(nKind);
    m_pEntryList->clear();
    m_pEntryList->addItems(m_data.m_entries);
    m_pEntryList->setCurrentIndex(m_data.m_nEntrySel);
}

void CIOSN::accept() {
    m_data.m_nEntrySel = m_pEntryList->currentIndex();
    std::array<QString, 16> cells;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) cells[size_t((r - 1) * 8 + c - 1)] = m_pGrid->GetCellText(r, c);
    if (m_data.Ok(cells, m_ui) != FieldDialogOk::accepted) return;
    QDialog::accept();
}
