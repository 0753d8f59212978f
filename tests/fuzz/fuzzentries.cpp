#include "fuzzentries.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/astrolocations.h"
#include "app/settingsfile.h"
#include "blocks/blockregistration.h"
#include "blocks/msgtextblock.h"
#include "blocks/simlifecycle.h"
#include "comm/modbus.h"
#include "image/downloadimage.h"
#include "image/msgtextrecord.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/viewcontext.h"
#include "platform/archive.h"
#include "platform/datetime.h"
#include "platform/dc.h"
#include "platform/uiservices.h"
#include "quietservices.h"
#include "simulation/analogrange.h"
#include "view/diagrampainter.h"
#include "view/dorvaview.h"
#include "view/vieweditops.h"
#include "view/viewimagereader.h"

namespace fuzz {

namespace {

[[noreturn]] void Broken(const char* pszPromise) {
    std::fprintf(stderr, "fuzz entry: %s\n", pszPromise);
    std::abort();
}

void Require(bool bHolds, const char* pszPromise) {
    if (!bHolds) Broken(pszPromise);
}

// What every entry needs once per process: the block library, the parameter
// names, an application on the offscreen platform (the view is a widget) and
// a folder for the files the readers open. Messages of the readers about
// what they left out are not wanted by the thousand.
struct Process {
    Process() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!QApplication::instance()) pApp = std::make_unique<QApplication>(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        RegisterBlockLibrary();
        BuildParameterNameTable();
        Require(dir.isValid(), "a temporary folder");
    }

    // The bytes as a file of the temporary folder.
    QString Write(const QString& strName, Bytes data) const {
        const QString strPath = dir.filePath(strName);
        QFile file(strPath);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input written to a file");
        file.write(reinterpret_cast<const char*>(data.data()), qint64(data.size()));
        return strPath;
    }

    int argc = 1;
    char arg0[12] = "tamso_fuzz";
    char* argv[2] = {arg0, nullptr};
    std::unique_ptr<QApplication> pApp;
    QTemporaryDir dir;
};

Process& TheProcess() {
    static Process process;
    return process;
}

QByteArray AsByteArray(Bytes data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

// A document with the view context its blocks are made and simulated in.
struct Project {
    Project() { view.pDoc = &doc; }
    CDorvaDoc doc;
    ViewContext view;
};

QByteArray SaveOrBreak(CDorvaDoc& doc) {
    try {
        return doc.StoreFileBytes();
    } catch (const std::exception&) {
        Broken("a loaded document saves");
    }
}

// A few scans of the simulation, the last one drawn into a small picture.
// Entering sets up the analog inputs' ranges and slider positions from the
// stored ranges of the blocks they feed, as the Inputs panel does.
void Scan(Project& p) {
    ViewContext& view = p.view;
    view.nEditMode = MODE_SIMULATION;
    view.sim.nRunState = SIM_RUNNING;
    view.stSimNow = {2026, 3, 0, 1, 8, 0, 0, 0};
    auto& objects = p.doc.m_listObjects;
    for (auto& pObj : objects) {
        if (pObj->IsKindOfClass("CBlockAnalogIn")) AnalogRange::UpdateAnalogRange(p.doc, *pObj, true);
        EnterSimulation(*pObj, view);
    }
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int t = 0; t < 3; ++t) {
        AddMsToSystemTime(view.stSimNow, 25, view.stSimNow);
        std::unique_ptr<QPainter> pPainter = t == 2 ? std::make_unique<QPainter>(&image) : nullptr;
        std::unique_ptr<DeviceContext> pDc = pPainter ? std::make_unique<DeviceContext>(*pPainter) : nullptr;
        for (auto& pObj : objects) pObj->SimulateAndDraw(view, pDc.get());
        for (auto& pObj : objects) {
            if (pObj->m_bRestart1) pObj->m_stStart1 = view.stSimNow;
            if (pObj->m_bRestart2) pObj->m_stStart2 = view.stSimNow;
            pObj->m_bRestart1 = pObj->m_bRestart2 = 0;
        }
    }
    for (auto& pObj : objects) ResetBlockState(*pObj, view);
    for (auto& pObj : objects) LeaveSimulation(*pObj, view);
    view.nEditMode = MODE_SELECT;
}

// The document in a diagram view (its zoom, extent and scroll sizes), then
// every object by the painter over the whole drawing base.
void Draw(CDorvaDoc& doc) {
    CDorvaView view(doc);
    view.resize(400, 300);
    view.RenderNow();
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    DiagramPainter::Draw(painter, view.Editor(), view.Extent(), QRect(), false);
}

}  // namespace

void ProjectFile(Bytes data) {
    const Process& process = TheProcess();
    Project p;
    QString error;
    if (!p.doc.ReadProjectFile(process.Write(QStringLiteral("project.vfb"), data), &error)) {
        Require(!error.isEmpty(), "a refused file has a message");
        Require(p.doc.m_listObjects.empty(), "a refused file leaves the document empty");
        return;
    }
    p.doc.ApplyOpenedFile();

    // What opened saves, and the saved file opens to the same bytes again.
    // (A reference to a block that is not in the file is saved as -1, which
    // the first reload drops; from then on the bytes are stable.)
    QByteArray saved = SaveOrBreak(p.doc);
    for (int nRound = 0; nRound < 2; ++nRound) {
        Project reloaded;
        Require(reloaded.doc.ReadProjectFile(
                    process.Write(
                        QStringLiteral("saved.vfb"),
                        Bytes(reinterpret_cast<const uint8_t*>(saved.constData()), size_t(saved.size()))),
                    &error),
                "a saved file opens again");
        reloaded.doc.ApplyOpenedFile();
        const QByteArray again = SaveOrBreak(reloaded.doc);
        Require(nRound == 0 || again == saved, "a reloaded file saves to the same bytes");
        saved = again;
    }

    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1));
    const DownloadImage image = BuildDownloadImage(p.doc, request);
    Require(image.IsBuilt() || !image.strError.isEmpty(), "a refused compilation has a message");
    Scan(p);
    Draw(p.doc);
    SaveOrBreak(p.doc);
}

void Archive(Bytes data) {
    TheProcess();
    CArchive ar(AsByteArray(data));
    std::vector<std::unique_ptr<CObject>> objects;
    try {
        // The first byte of every step chooses the read, as a file's layout would.
        while (ar.Remaining() > 0) {
            switch (ar.ReadByte() % 8) {
                case 0:
                    ar.ReadString();
                    break;
                case 1:
                    ar.ReadCount();
                    break;
                case 2:
                    ar.ReadCountOf(ar.ReadByte());
                    break;
                case 3:
                    ar.ReadBytes(ar.ReadByte());
                    break;
                case 4:
                    ar.ReadDouble(), ar.ReadFloat();
                    break;
                case 5: {
                    CArchive::ObjectRef ref = ar.ReadObjectRef();
                    if (ref.owned) objects.push_back(std::move(ref.owned));
                    break;
                }
                case 6:
                    for (auto& pObj : ar.ReadObjectList<CBlockObj>()) objects.push_back(std::move(pObj));
                    break;
                default:
                    ar.GetObjectSchema();
                    ar.ReadInt32();
                    break;
            }
        }
    } catch (const CArchiveException&) {
    }
}

void MessageTextRecord(Bytes data) {
    TheProcess();
    for (uint16_t wHardware : {uint16_t(0x5188), uint16_t(0x2188)}) {
        Project p;
        p.doc.m_hardware.wHardwareType = wHardware;
        ReadMsgTextSettingsWords(data, p.doc);
        const std::vector<uint8_t> records = MsgTextRecordsFromWire(data);
        for (int n = 1; n <= 3; ++n) {
            CBlockMSGTEXT newer(CBlockMSGTEXT::kType);
            if (ReadMsgTextRecord(newer, p.doc, records, n)) ResolveMsgTextFields(newer, p.doc);
            CBlockMSGTEXT older(CBlockMSGTEXT::kType);
            if (ReadOlderMsgTextSlot(older, p.doc, data, n)) ResolveMsgTextFields(older, p.doc);
        }
    }
}

void ImageReader(Bytes data) {
    const Process& process = TheProcess();
    constexpr size_t kSettings = 0x2800;
    const Bytes settings = data.first(std::min(data.size(), kSettings));
    Bytes rest = data.subspan(settings.size());
    size_t nCode = 0;
    if (rest.size() >= 2) {
        nCode = std::min<size_t>(rest[0] | rest[1] << 8, 0x6000);
        rest = rest.subspan(2);
    }
    nCode = std::min(nCode, rest.size());
    const Bytes code = rest.first(nCode);
    const Bytes texts = rest.subspan(nCode);
    const size_t nRecords = std::min<size_t>(texts.size() / 1280, 16);

    CDorvaCoreRule builder;
    builder.m_nCodeSize = int(nCode);
    builder.m_nMsgTextBytes = int(nRecords * 1280);
    builder.AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD, int(nRecords));
    std::copy(settings.begin(), settings.end(), builder.m_pSection[0].begin());
    std::copy(code.begin(), code.end(), builder.m_pSection[1].begin());
    std::copy_n(texts.begin(), nRecords * 1280, builder.m_pMsgText.begin());

    Project p;
    p.doc.m_sizePage = QSize(1100, 800);
    p.doc.m_rcExtent = {0, 0, 1100, 800};
    CDorvaView view(p.doc);
    QuietUi ui;
    view.SetUiServices(&ui);
    const ImageRebuildOutcome outcome = RebuildUploadedDocument(builder, *view.EditOps());
    Require(outcome.IsComplete() || !outcome.Describe().isEmpty(), "a partial rebuild says why");

    // What was rebuilt saves, opens again and compiles (or is refused with a message).
    const QByteArray saved = SaveOrBreak(p.doc);
    Project reopened;
    QString error;
    Require(
        reopened.doc.ReadProjectFile(
            process.Write(QStringLiteral("rebuilt.vfb"),
                          Bytes(reinterpret_cast<const uint8_t*>(saved.constData()), size_t(saved.size()))),
            &error),
        "a rebuilt document opens again");
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1));
    const DownloadImage image = BuildDownloadImage(p.doc, request);
    Require(image.IsBuilt() || !image.strError.isEmpty(), "a refused compilation has a message");
}

void ModbusReply(Bytes data) {
    TheProcess();
    if (data.empty()) return;
    CModBus modbus;
    modbus.m_bySlaveAddress = data[0];
    const Bytes reply = data.subspan(1);
    const uint8_t byFunction = reply.empty() ? 3 : reply[0];
    const uint8_t byStatus = reply.size() > 1 ? reply[1] : 0;
    modbus.CheckReadReply(reply, byFunction);
    modbus.CheckMemoryReadReply(reply);
    for (int nMode : {1, 4})
        modbus.CheckBeginDownloadReply(reply, BeginDownloadExpectation{0x5188, 0xC100, nMode});
    modbus.CheckBeginUploadReply(reply);
    modbus.CheckEndDownloadReply(reply, byStatus);
    modbus.CheckEndUploadReply(reply, byStatus);
    modbus.CheckPasswordReply(reply);
    modbus.CheckSettingsWriteReply(reply, byFunction);
    QString text;
    DescribeModbusException(reply, text);
}

void SettingsFile(Bytes data) {
    const Process& process = TheProcess();
    ReadLanguageSetting(process.Write(QStringLiteral("VeltoEditor.ini"), data));
}

void PlacesFile(Bytes data) {
    const Process& process = TheProcess();
    const QString strPath = process.Write(QStringLiteral("Astro.Property"), data);
    LoadAstroCities(strPath);
    Require(g_arrAstroLocations.size() >= size_t(kBuiltInAstroPlaces), "the built-in places stay");
    // What was read is written back and reads the same.
    const std::vector<AstroLocation> read = g_arrAstroLocations;
    Require(SaveAstroCities(strPath).isEmpty(), "the places file is written");
    LoadAstroCities(strPath);
    Require(g_arrAstroLocations == read, "written places read back the same");
}

Entry EntryByName(std::string_view name) {
    struct Named {
        std::string_view name;
        Entry entry;
    };
    static constexpr Named kEntries[] = {
        {"projectfile", ProjectFile}, {"archive", Archive},       {"messagetext", MessageTextRecord},
        {"modbus", ModbusReply},      {"settings", SettingsFile}, {"places", PlacesFile},
        {"imagereader", ImageReader},
    };
    for (const Named& e : kEntries)
        if (e.name == name) return e.entry;
    return nullptr;
}

}  // namespace fuzz
