// Whole projects for the tests across the model, the block library and the
// image builder: a function block diagram with one block of every type its
// series offers (wired, with connectors, lines, comments, references, a data
// log and a message text with fields) and a ladder diagram with every ladder
// element on its power rail. Everything is built through the model's and the
// library's own functions, the way the editor builds it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "blocks/blockregistration.h"
#include "blocks/datalogblock.h"
#include "blocks/msgtextblock.h"
#include "blocks/simlifecycle.h"
#include "image/downloadimage.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "model/blockcomment.h"
#include "model/blockfactory.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/powerbusobj.h"
#include "model/viewcontext.h"
#include "msgtextrecordfixture.h"
#include "platform/archive.h"

namespace integration {

constexpr uint16_t kNewerSeries = 0x5188;
constexpr uint16_t kWifiSeries = 0x5288;
constexpr uint16_t kOlderSeries = 0x2188;

inline void RegisterEverything() {
    RegisterBlockLibrary();
    BuildParameterNameTable();
}

inline void AppendRange(std::vector<int>& types, int nFirst, int nLast) {
    for (int t = nFirst; t <= nLast; ++t) types.push_back(t);
}

// The type codes a function block diagram of the series offers on its
// palette tabs, plus the cursor key and softkey elements (601, 811), which
// have no class of their own (bWithoutClass false leaves them out).
inline std::vector<int> FbdTypesOfSeries(uint16_t wHardware, bool bWithoutClass = true) {
    const uint8_t bySeries = uint8_t(wHardware >> 8);
    const bool bNewer = bySeries >= 0x51;
    std::vector<int> types;
    AppendRange(types, 300, 307);
    AppendRange(types, 400, bNewer ? 413 : 411);
    AppendRange(types, 600, bNewer ? 611 : 610);
    AppendRange(types, 800, bNewer ? 823 : 814);
    if (!bWithoutClass) std::erase_if(types, [](int t) { return t == 601 || t == 811; });
    if (bySeries == 0x52) AppendRange(types, 824, 827);
    if (bNewer) {
        AppendRange(types, 830, 856);
        AppendRange(types, 860, 879);
        types.push_back(911);
    }
    return types;
}

// A document with the view context that the factory and the simulation use.
struct Project {
    Project() { view.pDoc = &doc; }
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    CDorvaDoc doc;
    ViewContext view;
};

inline QByteArray Save(CDorvaDoc& doc) { return doc.StoreFileBytes(); }

// Equal bytes, or the offset where they part.
inline testing::AssertionResult SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a == b) return testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 24);
    return testing::AssertionFailure()
           << "sizes " << a.size() << " and " << b.size() << ", first difference at " << i << ":\n  "
           << a.mid(from, 48).toHex(' ').toStdString() << "\n  " << b.mid(from, 48).toHex(' ').toStdString();
}

// Bytes read into a fresh document through the project file reader, as
// File/Open reads them. The file lies in a temporary folder, or at the given
// path, where the last input stays for a look when the test crashes.
class ProjectFiles {
public:
    ProjectFiles() : m_strPath(m_dir.filePath(QStringLiteral("project.vfb"))) {
        EXPECT_TRUE(m_dir.isValid());
    }
    explicit ProjectFiles(const QString& strPath) : m_strPath(strPath), m_bRemove(true) {}
    ~ProjectFiles() {
        if (m_bRemove) QFile::remove(m_strPath);
    }
    ProjectFiles(const ProjectFiles&) = delete;
    ProjectFiles& operator=(const ProjectFiles&) = delete;

    QString Write(const QByteArray& bytes) {
        QFile file(m_strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return m_strPath;
    }

    // True when the file loaded; pError gets the framework's message
    // otherwise. The steps after reading are File/Open's (the header marks
    // of the current form among them); the undo snapshot is left out.
    bool Load(const QByteArray& bytes, CDorvaDoc& doc, QString* pError) {
        if (!doc.ReadProjectFile(Write(bytes), pError)) return false;
        doc.ApplyOpenedFile();
        return true;
    }

private:
    QTemporaryDir m_dir;
    QString m_strPath;
    bool m_bRemove = false;
};

inline void SetProjectSettings(CDorvaDoc& doc, uint16_t wHardware) {
    doc.m_hardware.wHardwareType = wHardware;
    doc.m_hardware.wVersion = wHardware >= 0x5100 ? 0xC100 : 0xB100;
    doc.m_hardware.strModelName = QStringLiteral("Series %1").arg(wHardware, 4, 16);
    doc.m_byHeader.fill(0xAA);
    doc.m_byHeader[0] = doc.m_byHeader[1] = doc.m_byHeader[2] = 'U';
    doc.m_rcExtent = {0, 0, 2400, 1800};
    doc.m_nPageLayout = {2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    doc.m_strProgramName = QStringLiteral("PLANT");
    doc.m_strPassword = QStringLiteral("1234");
    doc.m_fZoom = 0.75f;
    doc.m_strProperty[0] = QStringLiteral("Water works");
    doc.m_strProperty[2] = QString::fromUtf8("泵站");
    doc.m_strPropertyNote = QStringLiteral("first line\r\nsecond line");
    doc.m_nRDValue = 3000;
    doc.m_ports[1].nBaudIndex = 4;
    doc.m_ports[2].nMode = 0;
    doc.m_bHasLogo = 1;
    doc.m_pLogo = std::make_unique<std::array<uint8_t, kLogoBytes>>();
    for (int i = 0; i < kLogoBytes; ++i) (*doc.m_pLogo)[size_t(i)] = uint8_t(i * 13);
    doc.m_nKV = 2;
    doc.m_arrQT[3] = 0x21;
    doc.m_arrFV[7] = 2.5;
    doc.m_nCharSet2 = 1;
    doc.m_nScopeTime = 20;
    doc.m_nSetting5 = 3;
}

inline CBlockObj& Place(Project& p, std::unique_ptr<CBlockObj> pBlock) {
    CBlockObj* pObj = p.doc.AddObject(std::move(pBlock));
    const int i = int(p.doc.m_listObjects.size()) - 1;
    pObj->m_ptPos = pObj->m_ptOrigPos = QPoint(40 + 70 * (i % 20), 40 + 70 * (i / 20));
    return *pObj;
}

inline CBlockObj& PlaceType(Project& p, int nType) {
    std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(nType, &p.view);
    EXPECT_TRUE(pBlock) << nType;
    return Place(p, std::move(pBlock));
}

inline CConnectLineObj& Line(Project& p, CBlockObj& src, int nSrcPin, CBlockObj& dst, int nDstPin) {
    auto pLine = std::make_unique<CConnectLineObj>();
    pLine->m_pSrc = &src;
    pLine->m_pDst = &dst;
    pLine->m_nSrcNumber = src.m_nNumber;
    pLine->m_nDstNumber = dst.m_nNumber;
    pLine->m_nSrcPin = nSrcPin;
    pLine->m_nDstPin = nDstPin;
    const QPoint from = src.m_ptPos + QPoint(src.m_nWidth + 2, 8);
    const QPoint to = dst.m_ptPos + QPoint(-2, 8 + 8 * nDstPin);
    pLine->m_route = {from, QPoint((from.x() + to.x()) / 2, from.y()),
                      QPoint((from.x() + to.x()) / 2, to.y()), to};
    pLine->m_ptStart = from;
    pLine->m_ptEnd = to;
    pLine->m_pDoc = &p.doc;
    return *p.doc.AddLine(std::move(pLine));
}

inline CBlockComment& Comment(Project& p, QPoint pos, const QString& text) {
    auto pComment = std::make_unique<CBlockComment>();
    pComment->m_ptPos = pComment->m_ptOrigPos = pos;
    pComment->m_sizeBox = QSize(160, 40);
    pComment->m_strText = text;
    return *p.doc.AddComment(std::move(pComment));
}

// A field on a line of a message text, placed as the editor places it (the
// older series' editor takes the width of the parameter from its table).
inline CWidget& Field(const CDorvaDoc& doc, CBlockMSGTEXT& text, int nSet, int nLine, int nColumn, int nWidth,
                      int nKind, CBlockObj* pBlock, int nParamIndex) {
    if (!doc.IsNewerSeries()) nWidth = ParamWidthTable::WidthOf(nParamIndex);
    return PlaceMessageTextField(text, nSet, nLine, nColumn, nWidth, nKind, pBlock, nParamIndex);
}

inline void Text(CBlockMSGTEXT& text, int nSet, int nLine, int nColumn, const QString& str) {
    auto& cells = nSet == 0 ? text.m_strCells1 : text.m_strCells2;
    for (int i = 0; i < str.size(); ++i)
        cells[size_t(CBlockMSGTEXT::CellIndex(nLine, nColumn + i))] = str.mid(i, 1);
}

inline CBlockObj* FirstOfType(const CDorvaDoc& doc, int nType) {
    for (const auto& pObj : doc.m_listObjects)
        if (pObj->m_nType == nType) return pObj.get();
    return nullptr;
}

// A function block diagram of the series with one block of every type it
// offers. Every open bit input is wired to a digital input, every open word
// input to an analog input; some wires are drawn as lines, one passes a
// connector pair. bWithoutClass false leaves out the types without a class.
inline std::unique_ptr<Project> MakeFullFbd(uint16_t wHardware, bool bWithoutClass = true) {
    auto p = std::make_unique<Project>();
    CDorvaDoc& doc = p->doc;
    SetProjectSettings(doc, wHardware);
    for (int nType : FbdTypesOfSeries(wHardware, bWithoutClass)) PlaceType(*p, nType);

    CBlockObj& input = *FirstOfType(doc, 600);
    CBlockObj& analog = *FirstOfType(doc, 608);
    CBlockObj& gate = *FirstOfType(doc, 300);
    for (const auto& pObj : doc.m_listObjects) {
        CBlockObj& b = *pObj;
        for (int i = 0; i < b.m_nInputCount && i < kFirstOutputSlot; ++i) {
            if (b.m_nSource[size_t(i)] != SLOT_OPEN) continue;
            if (b.m_nPinKind[size_t(i)] == PIN_BIT)
                b.m_nSource[size_t(i)] = &b == &gate ? input.m_nNumber : gate.m_nNumber;
            else if (b.m_nPinKind[size_t(i)] == PIN_WORD)
                b.m_nSource[size_t(i)] = analog.m_nNumber;
        }
    }
    gate.m_bInvert[1] = 1;
    gate.m_strName = QStringLiteral("G1");
    gate.m_strComment = QStringLiteral("start condition");
    Line(*p, input, kFirstOutputSlot, gate, 0);
    Line(*p, gate, kFirstOutputSlot, *FirstOfType(doc, 605), 0);
    Line(*p, analog, kFirstOutputSlot, *FirstOfType(doc, 609), 0);

    // A wire cut into a connector pair: the gate feeds the male, the female the NOT gate.
    CBlockObj& male = Place(*p, std::make_unique<CBlockMale>(kTypeConnectorMale, &p->view));
    male.m_nNumber = 5000;
    CBlockObj& female = Place(*p, std::make_unique<CBlockFemale>(kTypeConnectorFemale, &p->view));
    female.m_nNumber = 5000 + kConnectorPartnerOffset;
    CBlockObj& notGate = *FirstOfType(doc, 307);
    male.m_nSource[0] = gate.m_nNumber;
    notGate.m_nSource[0] = female.m_nNumber;
    Line(*p, gate, kFirstOutputSlot, male, 0);
    CConnectLineObj& back = Line(*p, female, kFirstOutputSlot, notGate, 0);
    back.m_junctions[1] = back.m_route[1];

    // An on-delay whose time comes from the analog amplifier.
    CBlockObj& timer = *FirstOfType(doc, 400);
    CBlockObj& amplifier = *FirstOfType(doc, 805);
    timer.m_bUseRef[0] = 1;
    timer.m_nRefNumber[0] = amplifier.m_nNumber;
    timer.m_pRefBlock[0] = &amplifier;

    if (auto* pLog = dynamic_cast<CBlockDataLog*>(FirstOfType(doc, 911))) {
        pLog->m_arrItems.resize(2);
        pLog->m_arrItems[0].strName = QStringLiteral("B%1").arg(timer.m_nNumber - 9000);
        pLog->m_arrItems[0].nOperand = timer.m_nNumber;
        pLog->m_arrItems[0].pBlock = &timer;
        pLog->m_arrItems[1].strName = QStringLiteral("AI1");
        pLog->m_arrItems[1].nOperand = analog.m_nNumber;
    }

    auto& text = dynamic_cast<CBlockMSGTEXT&>(*FirstOfType(doc, 810));
    text.m_bSet2Enabled = 1;
    Text(text, 0, 1, 1, QStringLiteral("T="));
    Field(doc, text, 0, 1, 3, 7, 1, FirstOfType(doc, 401), 5);
    Text(text, 0, 2, 1, QString::fromUtf8("压力"));
    Field(doc, text, 0, 2, 5, 4, 0, &analog, 131);
    CWidget& name = Field(doc, text, 0, 3, 1, 8, WIDGET_IO_STATUS_NAME, &input, 132);
    name.TextCell(1, 1) = QStringLiteral("O");
    name.TextCell(2, 1) = QStringLiteral("I");
    CWidget& bar = Field(doc, text, 0, 4, 1, 4, WIDGET_BAR_GRAPH, FirstOfType(doc, 803), 29);
    bar.m_nMaximum = 1000;
    if (doc.IsNewerSeries()) {
        CWidget& scope = Field(doc, text, 1, 1, 1, 12, WIDGET_SCOPE, FirstOfType(doc, 801), 21);
        scope.m_nMaximum = 500;
        scope.m_nMinimum = -100;
        Text(text, 1, 4, 1, QStringLiteral("z"));
    }

    Comment(*p, {40, 1200}, QStringLiteral("Pumps\r\nsecond line"));
    CBlockComment& chinese = Comment(*p, {400, 1200}, QString::fromUtf8("注释"));
    chinese.m_logFont.lfCharSet = 134;
    chinese.m_logFont.SetFaceName(QString::fromUtf8("宋体"));
    chinese.m_crText = 0x0000FF00;
    return p;
}

// A ladder diagram with its power rail and every ladder element: rungs of
// contacts into coils drawn from the rail, operand names and the contacts'
// simulation settings.
inline std::unique_ptr<Project> MakeFullLad(uint16_t wHardware) {
    auto p = std::make_unique<Project>();
    CDorvaDoc& doc = p->doc;
    SetProjectSettings(doc, wHardware);
    doc.m_nDiagramKind = DIAGRAM_LAD;
    doc.m_listPowerRail.push_back(std::make_unique<CPowerBusObj>(kTypePowerRail, &p->view));
    CBlockObj& rail = *doc.m_listPowerRail.front();
    rail.m_nHeight = 900;

    for (int nType = 700; nType <= 705; ++nType) PlaceType(*p, nType);
    CBlockObj& make = *FirstOfType(doc, 700);
    CBlockObj& brk = *FirstOfType(doc, 701);
    CBlockObj& acontact = *FirstOfType(doc, 702);
    CBlockObj& coil = *FirstOfType(doc, 703);
    CBlockObj& inverted = *FirstOfType(doc, 704);
    CBlockObj& aout = *FirstOfType(doc, 705);
    // A second make contact that names the coil, and an on-delay the coil drives.
    CBlockObj& selfHold = PlaceType(*p, 700);
    selfHold.m_nOperand = coil.m_nNumber;
    PlaceType(*p, 400).m_nSource[0] = coil.m_nNumber;

    make.m_nSource[0] = rail.m_nNumber;
    brk.m_nSource[0] = make.m_nNumber;
    coil.m_nSource[0] = brk.m_nNumber;
    selfHold.m_nSource[0] = rail.m_nNumber;
    inverted.m_nSource[0] = selfHold.m_nNumber;
    acontact.m_nSource[0] = rail.m_nNumber;
    aout.m_nSource[0] = acontact.m_nNumber;
    Line(*p, rail, kFirstOutputSlot, make, 0);
    Line(*p, make, kFirstOutputSlot, brk, 0);
    Line(*p, brk, kFirstOutputSlot, coil, 0);
    Line(*p, rail, kFirstOutputSlot, selfHold, 0);
    Line(*p, selfHold, kFirstOutputSlot, inverted, 0);
    Line(*p, rail, kFirstOutputSlot, acontact, 0);
    Line(*p, acontact, kFirstOutputSlot, aout, 0);

    doc.m_mapOperandNames = {{make.m_nOperand, QStringLiteral("START")},
                             {brk.m_nOperand, QStringLiteral("STOP")},
                             {coil.m_nOperand, QString::fromUtf8("泵")}};
    doc.m_mapSimSettings = {{make.m_nOperand, {1, 0, 0, 9999, 0}},
                            {brk.m_nOperand, {0, 1, 0, 1, 2}},
                            {acontact.m_nOperand, {1, 250, 0, 1000, 0}}};
    Comment(*p, {300, 600}, QStringLiteral("rung 1: start/stop"));
    return p;
}

// Runs the document headless as the simulation does: entering, nTicks scans
// of 25 ms on a fixed clock (with the restart requests after each scan),
// stop, leaving. pOutputs, when given, gets every object's pin values after
// the last scan.
inline void Simulate(Project& p, int nTicks, std::vector<std::array<int, kPinSlots>>* pOutputs = nullptr) {
    ViewContext& view = p.view;
    view.nEditMode = MODE_SIMULATION;
    view.sim.nRunState = SIM_RUNNING;
    view.stSimNow = {2026, 3, 0, 1, 8, 0, 0, 0};
    auto& objects = p.doc.m_listObjects;
    for (auto& pObj : objects) EnterSimulation(*pObj, view);
    for (int t = 0; t < nTicks; ++t) {
        AddMsToSystemTime(view.stSimNow, 25, view.stSimNow);
        for (auto& pObj : objects) pObj->SimulateAndDraw(view, nullptr);
        for (auto& pObj : objects) {
            if (pObj->m_bRestart1) pObj->m_stStart1 = view.stSimNow;
            if (pObj->m_bRestart2) pObj->m_stStart2 = view.stSimNow;
            pObj->m_bRestart1 = pObj->m_bRestart2 = 0;
        }
    }
    if (pOutputs) {
        pOutputs->clear();
        for (auto& pObj : objects) pOutputs->push_back(pObj->m_nValue);
    }
    for (auto& pObj : objects) ResetBlockState(*pObj, view);
    for (auto& pObj : objects) LeaveSimulation(*pObj, view);
    view.nEditMode = MODE_SELECT;
    view.sim.nRunState = SIM_STOPPED;
}

// The download image of a document with a fixed time stamp, so that two
// compiles of equal documents give equal bytes.
inline DownloadImage Compile(CDorvaDoc& doc) {
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1));
    return BuildDownloadImage(doc, request);
}

}  // namespace integration
