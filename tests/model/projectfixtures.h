// Documents holding every object kind of the project file, built through the
// model's own types, and helpers to store and read them in memory.
#pragma once

#include <QByteArray>
#include <memory>

#include "model/blockcomment.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/diagramclasses.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"
#include "platform/archive.h"

namespace fixtures {

inline QByteArray Store(CDorvaDoc& doc) { return doc.StoreFileBytes(); }

// Reads bytes into a fresh document; throws what the archive throws.
inline std::unique_ptr<CDorvaDoc> Load(const QByteArray& bytes) {
    auto doc = std::make_unique<CDorvaDoc>();
    CArchive ar(bytes);
    ar.m_pDocument = doc.get();
    doc->Serialize(ar);
    return doc;
}

inline CBlockObj* AddBlock(CDorvaDoc& doc, std::unique_ptr<CBlockObj> block, int number, QPoint pos) {
    block->m_nNumber = number;
    block->m_ptPos = block->m_ptOrigPos = pos;
    block->m_nWidth = 25;
    block->m_nHeight = 36;
    doc.m_listObjects.push_back(std::move(block));
    return doc.m_listObjects.back().get();
}

inline CConnectLineObj* AddLine(CDorvaDoc& doc, CBlockObj* first, int firstPin, CBlockObj* second,
                                int secondPin, std::vector<QPoint> route) {
    auto line = std::make_unique<CConnectLineObj>();
    line->m_pSrc = first;
    line->m_pDst = second;
    line->m_nSrcNumber = first ? first->m_nNumber : -1;
    line->m_nDstNumber = second ? second->m_nNumber : -1;
    line->m_nSrcPin = firstPin;
    line->m_nDstPin = secondPin;
    line->m_route = route;
    line->m_ptStart = route.front();
    line->m_ptEnd = route.back();
    line->m_pDoc = &doc;
    doc.m_listLines.push_back(std::move(line));
    return doc.m_listLines.back().get();
}

inline CBlockComment* AddComment(CDorvaDoc& doc, QPoint pos, const QString& text) {
    auto comment = std::make_unique<CBlockComment>();
    comment->m_ptPos = comment->m_ptOrigPos = pos;
    comment->m_sizeBox = QSize(120, 40);
    comment->m_strText = text;
    doc.m_listComments.push_back(std::move(comment));
    return doc.m_listComments.back().get();
}

// Settings away from their defaults, so that every stored field shows.
inline void FillSettings(CDorvaDoc& doc, uint16_t hardware) {
    doc.m_hardware.wHardwareType = hardware;
    doc.m_hardware.wVersion = hardware >= 0x5100 ? 0xC100 : 0xB100;
    doc.m_hardware.strModelName = QStringLiteral("Model %1").arg(hardware, 4, 16);
    doc.m_rcExtent = {0, 0, 2048, 1536};
    doc.m_nPageLayout = {2, 3, 1, 1, 1, 1, 1, 1, 1, 7};
    doc.m_strSpare1 = QStringLiteral("s1");
    doc.m_nSpare1 = 11;
    doc.m_nSpare2 = -2;
    doc.m_strProgramName = QStringLiteral("PUMP");
    doc.m_strPassword = QStringLiteral("secret");
    doc.m_fZoom = 1.25f;
    doc.m_strProperty[0] = QStringLiteral("Plant");
    doc.m_strProperty[3] = QString::fromUtf8("泵站控制");
    doc.m_strProperty[6] = QString(300, QLatin1Char('x'));  // long form of the string length
    doc.m_bPropertiesOnNew = 0;
    doc.m_strPropertyNote = QStringLiteral("note\r\nline 2");
    doc.m_nPR = 1;
    doc.m_nRDValue = 4000;
    doc.m_nLT = -25;
    doc.m_ports[1].nBaudIndex = 5;
    doc.m_ports[2].nTimeout = 350;
    doc.m_bInvertLogo = 1;
    doc.m_bHasLogo = 1;
    doc.m_pLogo = std::make_unique<std::array<uint8_t, kLogoBytes>>();
    for (int i = 0; i < kLogoBytes; ++i) (*doc.m_pLogo)[i] = uint8_t(i * 7);
    doc.m_nKV = 3;
    doc.m_arrQT[5] = 0x42;
    doc.m_arrFV[31] = -1.5;
    doc.m_nSetting4 = 9;
    doc.m_nSetting5 = 5;
    doc.m_nSetting6 = 6;
    doc.m_nCharSet2 = 1;
    doc.m_nTickerLineMs = 8000;
    doc.m_nScopeTime = 12;
}

// A function block diagram with plain elements (cursor key, softkey), a
// connector pair, lines with bends and a junction, and two comments.
inline std::unique_ptr<CDorvaDoc> MakeFbd(uint16_t hardware = 0x5188) {
    auto doc = std::make_unique<CDorvaDoc>();
    FillSettings(*doc, hardware);
    CBlockObj* key = AddBlock(*doc, std::make_unique<CBlockObj>(601, 4), 1280, {40, 40});
    key->m_strComment = QStringLiteral("start key");
    key->m_bInvert[10] = 1;
    CBlockObj* soft = AddBlock(*doc, std::make_unique<CBlockObj>(811, 4), 9000, {200, 40});
    soft->m_strName = QStringLiteral("SK1");
    soft->m_nPar25 = 1;
    soft->m_nPar4 = 17;
    CBlockObj* male = AddBlock(*doc, std::make_unique<CBlockMale>(900), 5000, {120, 200});
    CBlockObj* female = AddBlock(*doc, std::make_unique<CBlockFemale>(901), 7000, {300, 200});
    male->m_nWidth = female->m_nWidth = 15;
    male->m_nHeight = female->m_nHeight = 10;
    male->m_nSource[0] = 1280;
    soft->m_nSource[1] = 7000;
    AddLine(*doc, key, 10, male, 0, {{67, 58}, {90, 58}, {90, 205}, {118, 205}});
    CConnectLineObj* back = AddLine(*doc, soft, 1, female, 10,
                                    {{198, 64}, {180, 64}, {180, 150}, {330, 150}, {330, 205}, {320, 205}});
    back->m_junctions[2] = QPoint(180, 150);
    back->m_bFromSource = 1;
    CBlockComment* note = AddComment(*doc, {400, 20}, QStringLiteral("Pump start\r\nsecond line"));
    note->m_nLineCount = 2;
    note->m_crText = 0x000000FF;
    note->m_logFont.lfHeight = -16;
    note->m_logFont.lfWeight = 700;
    note->m_logFont.lfItalic = 1;
    note->m_logFont.lfCharSet = 134;
    note->m_logFont.SetFaceName(QString::fromUtf8("宋体"));
    AddComment(*doc, {400, 100}, QStringLiteral("Comment"));
    return doc;
}

// A ladder diagram with its power rail, the operand maps, a wire from the
// rail and a wire whose second end names no block.
inline std::unique_ptr<CDorvaDoc> MakeLad(uint16_t hardware = 0x5188) {
    auto doc = std::make_unique<CDorvaDoc>();
    FillSettings(*doc, hardware);
    doc->m_nDiagramKind = DIAGRAM_LAD;
    doc->m_listPowerRail.push_back(std::make_unique<CPowerBusObj>(kTypePowerRail));
    CBlockObj* rail = doc->m_listPowerRail.front().get();
    rail->m_nWidth = 4;
    rail->m_nHeight = 700;
    CBlockObj* key = AddBlock(*doc, std::make_unique<CBlockObj>(601, 4), 1281, {60, 40});
    CBlockObj* male = AddBlock(*doc, std::make_unique<CBlockMale>(900), 5001, {160, 40});
    CBlockObj* female = AddBlock(*doc, std::make_unique<CBlockFemale>(901), 7001, {160, 120});
    (void)female;
    key->m_nSource[0] = -1;
    AddLine(*doc, rail, 10, key, 0, {{26, 58}, {58, 58}});
    AddLine(*doc, key, 10, male, 0, {{87, 58}, {158, 58}});
    CConnectLineObj* dangling = AddLine(*doc, male, 0, nullptr, 0, {{158, 45}, {120, 45}, {120, 300}});
    dangling->m_nDstNumber = 12345;
    doc->m_mapOperandNames = {{100, QStringLiteral("START")}, {600, QStringLiteral("PUMP")}};
    doc->m_mapSimSettings = {{100, {1, 0, 0, 9999, 0}}, {101, {3, 5, 0, 100, 7}}};
    AddComment(*doc, {300, 300}, QStringLiteral("rung 1"));
    return doc;
}

}  // namespace fixtures
