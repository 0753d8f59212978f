#include "pages/datalogdata.h"

#include <algorithm>

#include "model/paramtables.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/dataexchange.h"
#include "platform/uiservices.h"

namespace {

constexpr int kAnalogInputs = 64;
constexpr int kAnalogFlags = 512;
constexpr int kAnalogOutputs = 32;
constexpr int kModules = 8;
constexpr int kFlags = 512;
constexpr int kGroupSize = 8;

QString DisplayName(int nType) {
    const auto it = g_mapTypeDisplayNames.find(nType);
    return it != g_mapTypeDisplayNames.end() ? it->second : QString();
}

// The digits from position nFrom on as a number; none without a digit there.
std::optional<int> LeadingNumber(const QString& strText, int nFrom) {
    int nEnd = nFrom;
    while (nEnd < strText.size() && nEnd - nFrom < 9 && strText[nEnd].isDigit()) ++nEnd;
    if (nEnd == nFrom) return std::nullopt;
    return strText.mid(nFrom, nEnd - nFrom).toInt();
}

}  // namespace

std::optional<int> DataLogItemNumber(const QString& strText) {
    struct Form {
        const char* pszPrefix;
        int nBase;
        int nModuleSize;  // 0: the number adds directly
    };
    static constexpr Form kForms[] = {{"AI", 4000, 8}, {"AM", 4288, 0}, {"AQ", 4230, 4}, {"B", 9000, 0},
                                      {"I", 100, 32},  {"M", 1316, 0},  {"Q", 600, 16}};
    for (const Form& form : kForms) {
        const QLatin1String prefix(form.pszPrefix);
        if (!strText.startsWith(prefix)) continue;
        const std::optional<int> e = LeadingNumber(strText, int(prefix.size()));
        if (!e) return std::nullopt;
        if (form.nModuleSize == 0) return form.nBase + *e;
        return form.nBase + form.nModuleSize * (*e / 100) + *e % 100;
    }
    return std::nullopt;
}

void CDataLogData::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
}

QStringList CDataLogData::BuildChoices(const CDorvaDoc* pDoc, int nOwnNumber) {
    QStringList choices;
    if (!pDoc) return choices;
    BuildParameterNameTable();
    const QString strAnalogInput = DisplayName(608);
    const QString strAnalogFlag = DisplayName(610);
    const QString strAnalogOutput = DisplayName(609);
    for (int i = 0; i < kAnalogInputs; ++i)
        choices << QString::asprintf("AI%d%02d", i / 8, i % 8) + strAnalogInput;
    for (int i = 0; i < kAnalogFlags; ++i) choices << QString::asprintf("AM%d", i) + strAnalogFlag;
    for (int i = 0; i < kAnalogOutputs; ++i)
        choices << QString::asprintf("AQ%d%02d", i / 4, i % 4) + strAnalogOutput;
    for (int m = 0; m < kModules; ++m)
        for (int f = 0; f < 32; f += kGroupSize)
            choices << QString::asprintf("I%d%02d-I%d%02d", m, f, m, f + 7);
    for (int f = 0; f < kFlags; f += kGroupSize) choices << QString::asprintf("M%d-M%d", f, f + 7);
    for (int m = 0; m < kModules; ++m)
        for (int f = 0; f < 16; f += kGroupSize)
            choices << QString::asprintf("Q%d%02d-Q%d%02d", m, f, m, f + 7);
    QStringList blocks;
    pDoc->FillValueBlockList(nOwnNumber, &blocks);
    return choices + blocks;
}

QStringList CDataLogData::LoggableParameters(int nType) {
    QStringList names;
    for (int nIndex : BlockParamLayoutTable::StoredValues(nType))
        if (nIndex >= 0 && nIndex < g_arrParameterNames.size()) names << g_arrParameterNames[nIndex];
    return names;
}

CBlockDataLog* CDataLogData::LogBlock() const {
    return m_context.pDoc ? dynamic_cast<CBlockDataLog*>(m_context.pDoc->FindObjectByNumber(m_nBlockNumber))
                          : nullptr;
}

void CDataLogData::OnInitDialog() {
    m_bCanAdd = false;
    m_choices = BuildChoices(m_context.pDoc, m_nBlockNumber);
    m_nChoice = -1;
    m_params.clear();
    m_nParam = -1;
    m_rows.clear();
    if (const CBlockDataLog* pLog = LogBlock())
        for (const DataLogItem& item : pLog->m_arrItems)
            m_rows.push_back({item.strName, item.strParam, item});
    m_bLoaded = true;
}

bool CDataLogData::HasRow(const QString& strBlock) const {
    for (const Row& row : m_rows)
        if (row.strBlock == strBlock) return true;
    return false;
}

bool CDataLogData::HasRow(const QString& strBlock, const QString& strParam) const {
    for (const Row& row : m_rows)
        if (row.strBlock == strBlock && row.strParam == strParam) return true;
    return false;
}

void CDataLogData::OnChoiceSelected(int nChoice) {
    m_nChoice = nChoice >= 0 && nChoice < m_choices.size() ? nChoice : -1;
    m_params.clear();
    m_nParam = -1;
    if (m_nChoice < 0) {
        m_bCanAdd = false;
        return;
    }
    const QString& strChoice = m_choices[m_nChoice];
    const bool bBlock = strChoice.startsWith(QLatin1Char('B'));
    m_bCanAdd = !bBlock && !HasRow(strChoice);
    if (!bBlock || !m_context.pDoc) return;
    const CBlockObj* pBlock = ReferenceList::BlockOfEntry(*m_context.pDoc, strChoice);
    if (!pBlock) return;
    for (const QString& strParam : LoggableParameters(pBlock->m_nType))
        if (!HasRow(strChoice, strParam)) m_params << strParam;
}

void CDataLogData::OnParamSelected(int nParam) {
    if (nParam < 0 || nParam >= m_params.size()) return;
    m_nParam = nParam;
    m_bCanAdd = true;
}

void CDataLogData::OnAdd(IUiServices* pUi, const PageTexts& texts) {
    if (!m_bCanAdd || m_nChoice < 0) return;
    if (int(m_rows.size()) >= kMaxItems) {
        if (pUi)
            pUi->MessageBox(
                texts.Load(kLimitMessageId,
                           QStringLiteral("The maximun number of items to be logged has reached. To "
                                          "add more items, you must remove some other items from "
                                          "this list.")),
                QString(), MsgIcon::information, MsgButtons::ok);
        return;
    }
    const QString strChoice = m_choices[m_nChoice];
    if (strChoice.startsWith(QLatin1Char('B'))) {
        // A block is logged by one of its parameters; without one nothing is added.
        if (m_nParam < 0) return;
        m_rows.push_back({strChoice, m_params[m_nParam], std::nullopt});
        m_params.removeAt(m_nParam);
    } else {
        m_rows.push_back({strChoice, QString(), std::nullopt});
    }
    // The list box loses its selection with the removed parameter.
    m_nParam = -1;
    m_bCanAdd = false;
    SetModified();
}

int CDataLogData::OnRemove(std::vector<int> selectedRows) {
    std::erase_if(selectedRows, [this](int nRow) { return nRow < 0 || nRow >= int(m_rows.size()); });
    if (selectedRows.empty()) return -1;
    std::sort(selectedRows.begin(), selectedRows.end());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    for (auto it = selectedRows.rbegin(); it != selectedRows.rend(); ++it) m_rows.erase(m_rows.begin() + *it);
    OnChoiceSelected(m_nChoice);
    SetModified();
    const int nFirst = selectedRows.front();
    return nFirst < int(m_rows.size()) ? nFirst : -1;
}

DataLogItem CDataLogData::MakeItem(const Row& row) const {
    DataLogItem item;
    item.strName = row.strBlock;
    item.strParam = row.strParam;
    std::optional<int> number = DataLogItemNumber(row.strBlock);
    std::optional<int> paramIndex = 0;
    if (number && row.strBlock.startsWith(QLatin1Char('B'))) {
        item.pBlock = m_context.pDoc ? m_context.pDoc->FindObjectByNumber(*number) : nullptr;
        const int nAt =
            item.pBlock ? int(LoggableParameters(item.pBlock->m_nType).indexOf(row.strParam)) : -1;
        paramIndex = nAt >= 0 ? std::optional<int>(nAt) : std::nullopt;
    }
    if (number && paramIndex) {
        item.nOperand = *number;
        item.nParamIndex = *paramIndex;
        return item;
    }
    // A damaged or outdated entry keeps what the block stored for it.
    if (row.stored) {
        item.nOperand = row.stored->nOperand;
        item.nParamIndex = row.stored->nParamIndex;
        if (item.nOperand >= kFirstFunctionBlock && m_context.pDoc)
            item.pBlock = m_context.pDoc->FindObjectByNumber(item.nOperand);
    }
    return item;
}

void CDataLogData::SaveItems() {
    CBlockDataLog* pLog = LogBlock();
    if (!pLog || !m_bLoaded) return;
    std::vector<DataLogItem> items;
    items.reserve(m_rows.size());
    for (const Row& row : m_rows) items.push_back(MakeItem(row));
    pLog->m_arrItems = std::move(items);
}
