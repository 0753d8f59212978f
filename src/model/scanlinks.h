#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/connectorlines.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;

// The block numbers, operands and connector lines of a document resolved to
// their objects for the scans of a simulation, so that reading an input costs
// the same in any diagram instead of a search of the object list. The table
// is resolved again whenever the document's objects, their numbers or
// operands, or its lines have changed since the last scan.
class CScanLinks {
public:
    // Brings the table up to date with the document: a walk of its lists
    // when nothing changed, a new resolution when something did.
    void Update(const CDorvaDoc& doc);

    // The object CDorvaDoc::FindObjectByNumber answers for the number.
    CBlockObj* Find(int nNumber) const;
    // The block an input whose source is the number reads: through a
    // connector pair the block that feeds it (PairSource::BlockRead).
    CBlockObj* Read(int nNumber) const;
    // CDorvaDoc::CountNonConnectorObjects.
    int NonConnectorCount() const { return m_nNonConnectors; }
    // The objects whose operand is nOperand, in list order.
    std::span<CBlockObj* const> WithOperand(int nOperand) const;
    // The line CDorvaDoc::FindLineIntoConnector answers for the connector.
    CConnectLineObj* LineInto(const CBlockObj* pConnector) const;
    // The objects of the named class (or derived from it), in list order.
    std::span<CBlockObj* const> OfClass(const char* pszClassName) const;

private:
    void Resolve(const CDorvaDoc& doc);
    CBlockObj* Lookup(int nNumber, const std::vector<CBlockObj*>& byNumber,
                      const std::unordered_map<int, CBlockObj*>& farNumbers) const;
    // What the resolution was made from, to tell whether the document changed.
    struct Seen {
        const void* pObject;
        int nNumber;
        int nOperand;
        bool operator==(const Seen&) const = default;
    };
    static void TakeStock(const CDorvaDoc& doc, std::vector<Seen>& stock);

    std::vector<Seen> m_stock;
    std::vector<Seen> m_newStock;  // kept for its room
    // Numbers from m_nFirstNumber on, looked up by index; numbers outside
    // that range (a damaged file's) in the map.
    int m_nFirstNumber = 0;
    std::vector<CBlockObj*> m_byNumber;
    std::unordered_map<int, CBlockObj*> m_farNumbers;
    std::unordered_map<int, std::vector<CBlockObj*>> m_byOperand;
    ConnectorLines m_lineInto;
    // The same tables with each Female replaced by the block an input wired
    // to it reads (null for a pair that carries nothing).
    std::vector<CBlockObj*> m_readByNumber;
    std::unordered_map<int, CBlockObj*> m_farRead;
    int m_nNonConnectors = 0;
    // Made on first demand for each class; a class never changes, the list may.
    const CDorvaDoc* m_pDoc = nullptr;
    mutable std::unordered_map<std::string, std::vector<CBlockObj*>> m_byClass;
};
