// A double-click on a message-text field: in the simulation display the
// parameter editor for a value that may change while the program runs, in
// the editors the dialog of the field's kind with the write-back and refit.
#include <algorithm>
#include <initializer_list>

#include "grid/gridcore.h"
#include "grid/fielddialogs.h"
#include "model/widget.h"
#include "model/blockobj.h"
#include "model/nametables.h"
#include "platform/uiservices.h"

namespace {

bool RefFree(const CBlockObj& block, int nRef) { return block.m_bUseRef[size_t(nRef - 1)] == 0; }

bool OneOf(int n, std::initializer_list<int> values) { return std::ranges::find(values, n) != values.end(); }

// Whether the parameter a field shows may be changed while the program runs:
// it must be one the block lets the user set, and not be fed by another block.
bool MayEditWhileRunning(const CBlockObj& block, int nIndex) {
    const int nType = block.m_nType;
    auto in = [nType](int lo, int hi) { return nType >= lo && nType <= hi; };
    switch (nType) {
        case 400:
        case 403:
            return nIndex == 4 && RefFree(block, 1);
        case 401:
            return nIndex == 5 && RefFree(block, 1);
        case 402:
            return (nIndex == 6 && RefFree(block, 1)) || (nIndex == 7 && RefFree(block, 2));
        case 404:
            return nIndex == 7 && RefFree(block, 1);
        case 405:
        case 406:
            return (nIndex == 40 && RefFree(block, 1)) || (nIndex == 39 && RefFree(block, 2));
        case 407:
            return (nIndex == 10 && RefFree(block, 1)) || (nIndex == 11 && RefFree(block, 2));
        case 408:
            return nIndex == 5 && RefFree(block, 2);
        case 409:
            return (nIndex == 41 && RefFree(block, 2)) || (nIndex == 14 && RefFree(block, 1));
        case 410:
        case 411:
            return true;
        case 800:
            return !(nIndex == 17 && !RefFree(block, 1)) && !(nIndex == 18 && !RefFree(block, 2));
        case 801:
            return nIndex == 19 && RefFree(block, 1);
        case 802:
            return OneOf(nIndex, {37, 38});
        case 803:
        case 804:
        case 806:
            return OneOf(nIndex, {24, 25, 31});
        case 807:
            return OneOf(nIndex, {24, 31});
        case 811:
            return nIndex == 33;
        case 815:
            return nIndex >= 71 && nIndex <= 74 && RefFree(block, nIndex - 70);
        case 844:
        case 845:
            return (nIndex == 95 && RefFree(block, 1)) || (nIndex == 121 && RefFree(block, 2));
        case 848:
            return !(nIndex == 141 && !RefFree(block, 1)) && !(nIndex == 142 && !RefFree(block, 2));
        case 849:
        case 850:
            return (nIndex == 127 && RefFree(block, 1)) || (nIndex == 126 && RefFree(block, 2));
        case 851:
        case 852:
            return (nIndex == 143 && RefFree(block, 1)) || (nIndex == 138 && RefFree(block, 2));
        case 864:
            return nIndex == 123 || (nIndex == 122 && RefFree(block, 1));
        default:
            break;
    }
    if (in(834, 839) || in(841, 843) || OneOf(nType, {846, 854, 862, 863, 865}) || in(869, 879))
        return nIndex >= 118 && nIndex <= 124 && RefFree(block, 1);
    return false;
}

QString ParameterName(int nIndex) {
    return nIndex >= 0 && nIndex < g_arrParameterNames.size() ? g_arrParameterNames[nIndex] : QString();
}

}  // namespace

void CGridCore::OnLButtonDblClk(QPoint pt) {
    CWidget* pField = m_pSelectedWidget;
    if (m_bMonitorMode) {
        if (pField && pField->m_pBlock && !m_pParamEditor && m_pHost &&
            MayEditWhileRunning(*pField->m_pBlock, pField->m_nParamIndex))
            m_pParamEditor = m_pHost->OpenParamEditor(*this);
        return;
    }
    if (pField) EditFieldSettings(*pField);
}

bool CGridCore::FieldFitsOnLine(const CWidget& field, int nLastCol) const {
    // The field must end within the grid, meet no other field of its line and not cut a character.
    if (nLastCol > m_nCols - 1) return false;
    const int nLine = field.m_nLine;
    if (nLine >= 1 && nLine <= kLines)
        for (const std::unique_ptr<CWidget>& pOther : m_lineWidgets[size_t(nLine - 1)]) {
            if (pOther.get() == &field) continue;
            const int nFirst = pOther->m_nColumn;
            const int nLast = pOther->m_nColumn + pOther->m_nWidth - 1;
            if ((nFirst >= field.m_nColumn && nFirst <= nLastCol) ||
                (nLast >= field.m_nColumn && nLast <= nLastCol))
                return false;
        }
    return !(GetCellState(nLine, nLastCol) & GCS_WIDE_LEFT);
}

void CGridCore::ClearCoveredCells(int nRow, int nFirstCol, int nLastCol) {
    for (int col = nFirstCol; col <= nLastCol; ++col) {
        if (!IsCellValid(nRow, col)) continue;
        SetCellText(nRow, col, QString());
        const uint32_t nState = GetCellState(nRow, col);
        if (nState & GCS_WIDE_LEFT)
            SetCellState(nRow, col, nState & ~uint32_t(GCS_WIDE_LEFT));
        else if (nState & GCS_WIDE_RIGHT)
            SetCellState(nRow, col, nState & ~uint32_t(GCS_WIDE_RIGHT));
    }
}

void CGridCore::RefuseFieldPosition() {
    IUiServices* pUi = m_pHost ? m_pHost->Ui() : nullptr;
    if (!pUi) return;
    const int nBlock = m_pHost->MessageTextBlockNumber() - 9000;
    pUi->MessageBox(
        QStringLiteral("Can't insert the selected Object at this position B%1 [Message Texts]").arg(nBlock),
        QString(), MsgIcon::exclamation, MsgButtons::ok);
}

void CGridCore::EditFieldSettings(CWidget& field) {
    IFieldDialogs* pDialogs = m_pHost ? m_pHost->FieldDialogs() : nullptr;
    if (!pDialogs) return;
    const int nLine = field.m_nLine;
    const int nStart = field.m_nColumn;
    switch (field.m_nKind) {
        case WIDGET_GRAPH: {
            int nPicture = field.m_nOption;
            if (!pDialogs->EditGraph(nPicture)) return;
            field.m_nOption = nPicture;
            break;
        }
        case WIDGET_BAR_GRAPH:
        case WIDGET_SCOPE:
        case WIDGET_POINTER: {
            IFieldDialogs::BarGraphSettings settings{field.m_nValueSelector, field.m_nMinimum,
                                                     field.m_nMaximum,
                                                     IFieldDialogs::BarGraphSettings().nWidthOrTime};
            if (field.m_nKind == WIDGET_BAR_GRAPH) settings.nWidthOrTime = field.m_nWidth;
            if (field.m_nKind == WIDGET_SCOPE) settings.nWidthOrTime = field.m_nOption;
            if (!pDialogs->EditBarGraph(field, settings)) return;
            field.m_strName = ParameterName(field.m_nParamIndex);
            field.m_nValueSelector = settings.nValueSelector;
            field.m_nMinimum = settings.nMinimum;
            field.m_nMaximum = settings.nMaximum;
            if (field.m_nKind == WIDGET_BAR_GRAPH) {
                const int nLast = nStart + settings.nWidthOrTime - 1;
                if (settings.nWidthOrTime < 1 || !FieldFitsOnLine(field, nLast)) {
                    RefuseFieldPosition();
                    return;
                }
                if (settings.nWidthOrTime != field.m_nWidth) {
                    field.m_nWidth = settings.nWidthOrTime;
                    GridRect rc;
                    if (RangeRect({nLine, nStart, nLine, nLast}, rc))
                        field.m_rect = {rc.left, rc.top, rc.right + 1, rc.bottom + 1};
                }
                ClearCoveredCells(nLine, nStart, nLast);
            } else if (field.m_nKind == WIDGET_SCOPE) {
                field.m_nOption = settings.nWidthOrTime;
            }
            break;
        }
        case WIDGET_IO_STATUS_NAME: {
            std::array<QString, CWidget::kTextCells> texts = field.m_strText;
            if (!pDialogs->EditIoStatusName(field, texts)) return;
            field.m_strName.clear();
            if (field.m_pBlock) {
                const auto it = g_mapTypeDisplayNames.find(field.m_pBlock->m_nType);
                if (it != g_mapTypeDisplayNames.end()) field.m_strName = it->second;
            }
            const int nLast = nStart + field.m_nWidth - 1;
            if (!FieldFitsOnLine(field, nLast)) {
                RefuseFieldPosition();
                return;
            }
            ClearCoveredCells(nLine, nStart, nLast);
            field.m_strText = texts;
            break;
        }
        case WIDGET_SCALE_TIME: {
            IFieldDialogs::ScaleTimeSettings settings{field.m_nValueSelector, field.m_nOption};
            if (!pDialogs->EditScaleTime(field, settings)) return;
            field.m_strName = ParameterName(field.m_nParamIndex);
            field.m_nOption = settings.nTimeBase;
            field.m_nValueSelector = settings.nValueSelector;
            if (!FieldFitsOnLine(field, nStart)) {
                RefuseFieldPosition();
                return;
            }
            ClearCoveredCells(nLine, nStart, nStart);
            break;
        }
        default:
            return;
    }
    InvalidateArea(nullptr);
}
