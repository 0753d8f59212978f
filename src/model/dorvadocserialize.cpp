// The project file: the document record, the object lists and the fix-ups
// after loading. Undo snapshots use the same stream.
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/frameworkmessages.h"
#include "model/loadhooks.h"
#include "model/undostore.h"
#include "platform/archive.h"

namespace {

constexpr uint8_t kHeaderMark = 'U';
constexpr int kComPortInts = 12;
// Largest project file the program opens: far beyond the 1024-block limit.
constexpr qint64 kMaxProjectFileBytes = qint64(256) << 20;

// Block classes whose parameter references are looked up again by number
// after loading, and the exceptions among them. The block library defines the
// classes; the model knows them by name.
constexpr std::string_view kReResolvedClassesNewer[] = {
    "CBlockTime",    "CBlockAnalog",   "CBlockCOUNTER", "CBlockHCOUNTER", "CBlockTHTRG",   "CBlockMATHERR",
    "CBlockROL",     "CBlockROR",      "CBlockSHL",     "CBlockSHR",      "CBlockANDM",    "CBlockORM",
    "CBlockNOTM",    "CBlockNANDM",    "CBlockNORM",    "CBlockXORM",     "CBlockARRMXIV", "CBlockACMXIV",
    "CBlockRAND",    "CBlockMOD",      "CBlockREM",     "CBlockLOG",      "CBlockFIX",     "CBlockROUND",
    "CBlockENCODER", "CBlockWORD2BIT", "CBlockSMC",     "CBlockSMCE",     "CBlockPTO",     "CBlockPTOE",
    "CBlockMEM"};
constexpr std::string_view kNotReResolvedClassesNewer[] = {"CBlockAAMP", "CBlockADTRG", "CBlockAFILTER",
                                                           "CBlockAVGVAL"};
constexpr int kNotReResolvedTypesNewer[2] = {410, 413};  // type codes 410..413
// Older series: the first reference of these classes, both first references of the counter.
constexpr std::string_view kReResolvedRef1ClassesOlder[] = {"CBlockDPR", "CBlockDDR", "CBlockPLR"};
constexpr std::string_view kReResolvedRef12ClassOlder = "CBlockCOUNTER";

// What the document does with an object of one class after (or while) it is
// stored or loaded, from the class names above: worked out once per class
// for one stored or loaded document, not once per object.
class ClassRules {
public:
    enum : uint8_t {
        kMessageText = 0x01,
        kDataLog = 0x02,
        kReResolvedNewer = 0x04,  // a class whose references are looked up again (newer series)
        kNotReResolvedNewer = 0x08,
        kRef1Older = 0x10,  // its first reference is looked up again (older series)
        kRef12Older = 0x20,
    };

    // The rules of the object's class and of the classes it derives from.
    uint8_t Of(const CObject& obj) {
        const CRuntimeClass* pClass = obj.GetRuntimeClass();
        const auto [it, bNew] = m_byClass.try_emplace(pClass, 0);
        if (bNew)
            for (const CRuntimeClass* c = pClass; c; c = c->m_pBaseClass)
                it->second |= RulesOfName(c->m_strClassName);
        return it->second;
    }

private:
    static uint8_t RulesOfName(std::string_view name) {
        const auto named = [&](const auto& names) {
            return std::any_of(std::begin(names), std::end(names),
                               [&](std::string_view other) { return name == other; });
        };
        uint8_t rules = 0;
        if (name == "CBlockMSGTEXT") rules |= kMessageText;
        if (name == "CBlockDataLog") rules |= kDataLog;
        if (named(kReResolvedClassesNewer)) rules |= kReResolvedNewer;
        if (named(kNotReResolvedClassesNewer)) rules |= kNotReResolvedNewer;
        if (named(kReResolvedRef1ClassesOlder)) rules |= kRef1Older;
        if (name == kReResolvedRef12ClassOlder) rules |= kRef12Older;
        return rules;
    }

    std::unordered_map<const CRuntimeClass*, uint8_t> m_byClass;
};

[[noreturn]] void BadFile(const char* what) { throw CArchiveException(CArchiveException::badIndex, what); }

void SerializeInts(CArchive& ar, int* values, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (ar.IsStoring())
            ar.WriteInt32(values[i]);
        else
            values[i] = ar.ReadInt32();
    }
}

void SerializeInt(CArchive& ar, int& v) { SerializeInts(ar, &v, 1); }

void SerializeString(CArchive& ar, QString& s) {
    if (ar.IsStoring())
        ar.WriteString(s);
    else
        s = ar.ReadString();
}

// An owning object list whose elements must all be objects of class T.
template <class T>
void ReadOwnedList(CArchive& ar, std::vector<std::unique_ptr<T>>& list) {
    auto read = ar.ReadObjectList<T>();
    for (const auto& p : read)
        if (!p) BadFile("empty entry in an object list");
    list = std::move(read);
}

void ReadOwnedList(CArchive& ar, CBlockList& list) {
    std::vector<std::unique_ptr<CBlockObj>> read;
    ReadOwnedList(ar, read);
    list.Assign(std::move(read));
}

// One array of message-text fields: a count, then CWidget objects or empty
// entries, each kept at its position.
std::vector<std::unique_ptr<CObject>> ReadFieldArray(CArchive& ar) {
    const uint32_t n = ar.ReadCountOf(2);
    std::vector<std::unique_ptr<CObject>> fields;
    for (uint32_t i = 0; i < n; ++i) {
        CArchive::ObjectRef ref = ar.ReadObjectRef();
        if (!ref.ptr) {
            fields.push_back(nullptr);
            continue;
        }
        if (!ref.owned) BadFile("message-text field referenced twice");
        if (!IsKindOfClassName(*ref.ptr, "CWidget"))
            throw CArchiveException(CArchiveException::badClass, "message-text field of an unexpected class");
        fields.push_back(std::move(ref.owned));
    }
    return fields;
}

void SerializeFieldArrays(CArchive& ar, IMessageTextFieldArrays& block) {
    for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) {
        if (ar.IsStoring()) {
            ar.WriteObjectList(block.FieldArray(i));
        } else {
            std::vector<std::unique_ptr<CObject>> fields = ReadFieldArray(ar);
            std::erase(fields, nullptr);  // an empty entry carries no field
            block.FieldArray(i) = std::move(fields);
        }
    }
}

// The older form: one array per block; element i, when present, becomes the
// only field of array i. Elements past the eighth have no array and are dropped.
void ReadOlderFieldArrays(CArchive& ar, IMessageTextFieldArrays& block) {
    std::vector<std::unique_ptr<CObject>> fields = ReadFieldArray(ar);
    for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) {
        block.FieldArray(i).clear();
        if (size_t(i) < fields.size() && fields[i]) block.FieldArray(i).push_back(std::move(fields[i]));
    }
}

// After loading: looks a block's parameter references up again by number
// (per class and series), resolves a data log's items.
void ResolveLoadedReferences(const CDorvaDoc& doc, CBlockObj& block, uint8_t classRules) {
    auto reResolve = [&](int k) {
        if (block.m_nRefNumber[k] >= kFirstFunctionBlock) {
            block.m_pRefBlock[k] = doc.FindObjectByNumber(block.m_nRefNumber[k]);
        } else {
            block.m_pRefBlock[k] = nullptr;
            block.m_bUseRef[k] = 0;
        }
    };

    if (!doc.IsNewerSeries()) {
        if (classRules & ClassRules::kRef1Older) reResolve(0);
        if (classRules & ClassRules::kRef12Older) {
            reResolve(0);
            reResolve(1);
        }
        return;
    }

    if (classRules & ClassRules::kDataLog) {
        if (auto* log = dynamic_cast<IDataLogItems*>(&block)) {
            if (block.m_nPar9 < 0 || block.m_nPar9 > IDataLogItems::kMaxItems)
                BadFile("data log with an impossible number of items");
            log->ResizeItems(block.m_nPar9);
            for (int i = 0; i < log->ItemCount(); ++i)
                log->SetItemBlock(i, log->ItemName(i).startsWith(QLatin1Char('B'))
                                         ? doc.FindObjectByNumber(log->ItemOperand(i))
                                         : nullptr);
        }
    }

    const bool excludedType =
        block.m_nType >= kNotReResolvedTypesNewer[0] && block.m_nType <= kNotReResolvedTypesNewer[1];
    if ((classRules & ClassRules::kReResolvedNewer) && !excludedType &&
        !(classRules & ClassRules::kNotReResolvedNewer))
        for (int k = 0; k < 4; ++k) reResolve(k);
}

}  // namespace

void CDorvaDoc::ResolveLineEnds(CConnectLineObj& line) {
    line.m_pDoc = this;
    line.m_pSrc = FindObjectByNumber(line.m_nSrcNumber);
    line.m_pDst = FindObjectByNumber(line.m_nDstNumber);
    if (!IsLadder() || m_listPowerRail.empty()) return;
    CBlockObj* rail = m_listPowerRail.front().get();
    if (!line.m_pSrc)
        line.m_pSrc = rail;
    else if (!line.m_pDst)
        line.m_pDst = rail;
}

void CDorvaDoc::Serialize(CArchive& ar) {
    const bool storing = ar.IsStoring();

    // Items 1-17: header and settings.
    if (storing)
        ar.WriteBytes(m_byHeader.data(), m_byHeader.size());
    else
        ar.ReadBytes(m_byHeader.data(), m_byHeader.size());
    SerializeInt(ar, m_nSpare2);
    SerializeInts(ar, m_nPageLayout.data(), m_nPageLayout.size());
    SerializeString(ar, m_strSpare1);
    SerializeString(ar, m_strSpare2);
    SerializeInt(ar, m_nSpare1);
    SerializeString(ar, m_strSpare3);
    SerializeString(ar, m_strSpare4);
    SerializeString(ar, m_strSpare5);
    SerializeInt(ar, m_rcExtent.left);
    SerializeInt(ar, m_rcExtent.top);
    SerializeInt(ar, m_rcExtent.right);
    SerializeInt(ar, m_rcExtent.bottom);
    SerializeInt(ar, m_nDiagramKind);
    SerializeString(ar, m_strProgramName);
    SerializeString(ar, m_strPassword);
    if (storing)
        ar.WriteFloat(m_fZoom);
    else
        m_fZoom = ar.ReadFloat();
    for (QString& s : m_strProperty) SerializeString(ar, s);
    SerializeInt(ar, m_bPropertiesOnNew);
    SerializeString(ar, m_strPropertyNote);
    for (int* p : {&m_nPR, &m_nRD, &m_nRDValue, &m_nHT, &m_nLT}) SerializeInt(ar, *p);
    for (ComPortRecord& port : m_ports) {
        int* fields[kComPortInts] = {&port.nMode,      &port.nProtocol,        &port.nAddress,
                                     &port.nBaudIndex, &port.nParityTextIndex, &port.nParity,
                                     &port.nDataBits,  &port.nStopBits,        &port.nTimeout,
                                     &port.nDelay,     &port.nRegisterOrder,   &port.nSpare};
        for (int* f : fields) SerializeInt(ar, *f);
    }
    SerializeInt(ar, m_bInvertLogo);
    SerializeInt(ar, m_bHasLogo);
    if (m_bHasLogo != 0) {
        if (storing) {
            static const std::array<uint8_t, kLogoBytes> blank{};
            const auto& logo = m_pLogo ? *m_pLogo : blank;
            ar.WriteBytes(logo.data(), logo.size());
        } else {
            auto logo = std::make_unique<std::array<uint8_t, kLogoBytes>>();
            ar.ReadBytes(logo->data(), logo->size());
            m_pLogo = std::move(logo);
        }
    } else if (!storing) {
        m_pLogo.reset();
    }

    // Item 18: comments.
    if (storing)
        ar.WriteObjectList(m_listComments);
    else
        ReadOwnedList(ar, m_listComments);

    // Items 19-20: the ladder operand maps.
    if (m_nDiagramKind == DIAGRAM_LAD) {
        if (storing) {
            ar.WriteCount(uint32_t(m_mapOperandNames.size()));
            for (const auto& [key, name] : m_mapOperandNames) {
                ar.WriteInt32(key);
                ar.WriteString(name);
            }
            ar.WriteCount(uint32_t(m_mapSimSettings.size()));
            for (const auto& [key, rec] : m_mapSimSettings) {
                ar.WriteInt32(key);
                for (int v : rec) ar.WriteInt32(v);
            }
        } else {
            m_mapOperandNames.clear();
            for (uint32_t n = ar.ReadCountOf(4 + 1), i = 0; i < n; ++i) {
                const int key = ar.ReadInt32();
                m_mapOperandNames[key] = ar.ReadString();
            }
            m_mapSimSettings.clear();
            for (uint32_t n = ar.ReadCountOf(4 + 20), i = 0; i < n; ++i) {
                const int key = ar.ReadInt32();
                SimSettingRecord rec;
                for (int& v : rec) v = ar.ReadInt32();
                m_mapSimSettings[key] = rec;
            }
        }
    }

    // Item 21: the hardware record, which files without the first header mark lack.
    const bool hasHardwareRecord = storing || m_byHeader[0] == kHeaderMark;
    if (hasHardwareRecord) {
        if (storing) {
            ar.WriteUInt16(m_hardware.wHardwareType);
            ar.WriteUInt16(m_hardware.wSpare1);
            ar.WriteUInt16(m_hardware.wVersion);
            ar.WriteUInt16(m_hardware.wSpare2);
            ar.WriteString(m_hardware.strModelName);
        } else {
            m_hardware.wHardwareType = ar.ReadUInt16();
            m_hardware.wSpare1 = ar.ReadUInt16();
            m_hardware.wVersion = ar.ReadUInt16();
            m_hardware.wSpare2 = ar.ReadUInt16();
            m_hardware.strModelName = ar.ReadString();
        }
    } else {
        m_hardware.wHardwareType = kOldFileHardwareType;
        if (IShellServices* shell = Shell()) {
            int version = 0;
            shell->GetSeriesInfo(kOldFileHardwareType, m_hardware.strModelName, version);
            m_hardware.wVersion = uint16_t(version);
        }
    }

    // Item 22: settings of the newer series.
    if (IsNewerSeries()) {
        SerializeInt(ar, m_nKV);
        if (storing) {
            ar.WriteCount(uint32_t(m_arrQT.size()));
            ar.WriteBytes(m_arrQT.data(), m_arrQT.size());
            ar.WriteCount(uint32_t(m_arrFV.size()));
            for (double v : m_arrFV) ar.WriteDouble(v);
        } else {
            m_arrQT.resize(ar.ReadCountOf(1));
            ar.ReadBytes(m_arrQT.data(), m_arrQT.size());
            m_arrFV.resize(ar.ReadCountOf(8));
            for (double& v : m_arrFV) v = ar.ReadDouble();
        }
        for (int* p : {&m_nSetting1, &m_nSetting2, &m_nSetting3, &m_nSetting4, &m_nCharSet1, &m_nCharSet2,
                       &m_nLanguage, &m_nTickerCharMs, &m_nTickerLineMs, &m_nAnalogFilter, &m_nScopeTime})
            SerializeInt(ar, *p);
        if (storing || m_byHeader[1] == kHeaderMark) {
            SerializeInt(ar, m_nSetting5);
            SerializeInt(ar, m_nSetting6);
        }
    }

    // Items 23-25: blocks, the power rail (ladder), lines. Lines resolve their
    // ends while they are read, so the rail comes first.
    if (storing) {
        ar.WriteObjectList(m_listObjects);
        if (m_nDiagramKind == DIAGRAM_LAD) ar.WriteObjectList(m_listPowerRail);
        ar.WriteObjectList(m_listLines);
    } else {
        ReadOwnedList(ar, m_listObjects);
        if (m_nDiagramKind == DIAGRAM_LAD)
            ReadOwnedList(ar, m_listPowerRail);
        else
            m_listPowerRail.clear();
        ReadOwnedList(ar, m_listLines);  // each line resolves its ends as it is read
    }

    // Item 26: message-text fields, then the fix-ups of the loaded blocks.
    const bool currentFieldForm = storing || IsNewerSeries() || m_byHeader[0] == kHeaderMark;
    ClassRules rules;
    for (auto& obj : m_listObjects) {
        const uint8_t objectRules = rules.Of(*obj);
        if (objectRules & ClassRules::kMessageText) {
            // Without its fields the rest of the stream would be misread or missing.
            auto* msg = dynamic_cast<IMessageTextFieldArrays*>(obj.get());
            if (!msg)
                throw CArchiveException(CArchiveException::generic,
                                        "message-text block without field arrays");
            if (currentFieldForm)
                SerializeFieldArrays(ar, *msg);
            else
                ReadOlderFieldArrays(ar, *msg);
        }
        if (!storing) ResolveLoadedReferences(*this, *obj, objectRules);
    }
}

void CDorvaDoc::SwapFileContents(CDorvaDoc& other) {
    using std::swap;
    swap(m_byHeader, other.m_byHeader);
    swap(m_nSpare2, other.m_nSpare2);
    swap(m_nPageLayout, other.m_nPageLayout);
    swap(m_strSpare1, other.m_strSpare1);
    swap(m_strSpare2, other.m_strSpare2);
    swap(m_nSpare1, other.m_nSpare1);
    swap(m_strSpare3, other.m_strSpare3);
    swap(m_strSpare4, other.m_strSpare4);
    swap(m_strSpare5, other.m_strSpare5);
    swap(m_rcExtent, other.m_rcExtent);
    swap(m_nDiagramKind, other.m_nDiagramKind);
    swap(m_strProgramName, other.m_strProgramName);
    swap(m_strPassword, other.m_strPassword);
    swap(m_fZoom, other.m_fZoom);
    swap(m_strProperty, other.m_strProperty);
    swap(m_bPropertiesOnNew, other.m_bPropertiesOnNew);
    swap(m_strPropertyNote, other.m_strPropertyNote);
    swap(m_nPR, other.m_nPR);
    swap(m_nRD, other.m_nRD);
    swap(m_nRDValue, other.m_nRDValue);
    swap(m_nHT, other.m_nHT);
    swap(m_nLT, other.m_nLT);
    swap(m_ports, other.m_ports);
    swap(m_bInvertLogo, other.m_bInvertLogo);
    swap(m_bHasLogo, other.m_bHasLogo);
    swap(m_pLogo, other.m_pLogo);
    swap(m_listComments, other.m_listComments);
    swap(m_mapOperandNames, other.m_mapOperandNames);
    swap(m_mapSimSettings, other.m_mapSimSettings);
    swap(m_hardware, other.m_hardware);
    swap(m_nKV, other.m_nKV);
    swap(m_arrQT, other.m_arrQT);
    swap(m_arrFV, other.m_arrFV);
    swap(m_nSetting1, other.m_nSetting1);
    swap(m_nSetting2, other.m_nSetting2);
    swap(m_nSetting3, other.m_nSetting3);
    swap(m_nSetting4, other.m_nSetting4);
    swap(m_nSetting5, other.m_nSetting5);
    swap(m_nSetting6, other.m_nSetting6);
    swap(m_nCharSet1, other.m_nCharSet1);
    swap(m_nCharSet2, other.m_nCharSet2);
    swap(m_nLanguage, other.m_nLanguage);
    swap(m_nTickerCharMs, other.m_nTickerCharMs);
    swap(m_nTickerLineMs, other.m_nTickerLineMs);
    swap(m_nAnalogFilter, other.m_nAnalogFilter);
    swap(m_nScopeTime, other.m_nScopeTime);
    swap(m_listObjects, other.m_listObjects);
    swap(m_listPowerRail, other.m_listPowerRail);
    swap(m_listLines, other.m_listLines);
    for (auto& line : m_listLines) line->m_pDoc = this;
    for (auto& line : other.m_listLines) line->m_pDoc = &other;
}

void CDorvaDoc::CopyConditionalSettingsFrom(const CDorvaDoc& other) {
    m_mapOperandNames = other.m_mapOperandNames;
    m_mapSimSettings = other.m_mapSimSettings;
    m_nKV = other.m_nKV;
    m_arrQT = other.m_arrQT;
    m_arrFV = other.m_arrFV;
    m_nSetting1 = other.m_nSetting1;
    m_nSetting2 = other.m_nSetting2;
    m_nSetting3 = other.m_nSetting3;
    m_nSetting4 = other.m_nSetting4;
    m_nSetting5 = other.m_nSetting5;
    m_nSetting6 = other.m_nSetting6;
    m_nCharSet1 = other.m_nCharSet1;
    m_nCharSet2 = other.m_nCharSet2;
    m_nLanguage = other.m_nLanguage;
    m_nTickerCharMs = other.m_nTickerCharMs;
    m_nTickerLineMs = other.m_nTickerLineMs;
    m_nAnalogFilter = other.m_nAnalogFilter;
    m_nScopeTime = other.m_nScopeTime;
}

void CDorvaDoc::ClearDiagramForUndo() {
    m_listLines.clear();
    m_listObjects.clear();
    m_listComments.clear();
}

QByteArray CDorvaDoc::StoreFileBytes(qsizetype nExpectedBytes) {
    CArchive ar;
    ar.Reserve(nExpectedBytes);
    ar.m_pDocument = this;
    Serialize(ar);
    return ar.Buffer();
}

void CDorvaDoc::LoadFileBytes(QByteArray bytes, bool bKeepConditionalSettings) {
    CDorvaDoc staging;
    if (bKeepConditionalSettings) staging.CopyConditionalSettingsFrom(*this);
    CArchive ar(std::move(bytes));
    ar.m_pDocument = &staging;
    staging.Serialize(ar);
    SwapFileContents(staging);
}

bool CDorvaDoc::ReadProjectFile(const QString& strPath, QString* pError) {
    auto fail = [&](const QString& text) {
        if (pError) *pError = text;
        return false;
    };
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool missing = !QFileInfo::exists(strPath);
        return fail(FileErrorText(missing                                         ? FileFailure::notFound
                                  : file.error() == QFileDevice::PermissionsError ? FileFailure::accessDenied
                                                                                  : FileFailure::ioError,
                                  strPath, false));
    }
    if (file.size() > kMaxProjectFileBytes) return fail(FileErrorText(FileFailure::tooLarge, strPath, false));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(FileErrorText(FileFailure::ioError, strPath, false));

    try {
        LoadFileBytes(std::move(bytes), false);
    } catch (const CArchiveException& e) {
        return fail(LoadSaveErrorText(e, false));
    } catch (const std::bad_alloc&) {
        return fail(FileErrorText(FileFailure::outOfMemory, strPath, false));
    }
    return true;
}

bool CDorvaDoc::OnOpenDocument(const QString& strPath) {
    QString error;
    if (!ReadProjectFile(strPath, &error)) {
        ReportError(error);
        return false;
    }
    m_strPathName = strPath;
    SetModifiedFlag(false);
    ApplyOpenedFile();
    TakeUndoSnapshot();
    return true;
}

bool CDorvaDoc::WriteProjectFile(const QString& strPath, QString* pError) {
    auto fail = [&](const QString& text) {
        if (pError) *pError = text;
        return false;
    };
    QByteArray bytes;
    try {
        bytes = StoreFileBytes();
    } catch (const CArchiveException& e) {
        return fail(LoadSaveErrorText(e, true));
    } catch (const std::bad_alloc&) {
        return fail(FileErrorText(FileFailure::outOfMemory, strPath, true));
    }
    // The previous file stays until the new one is complete.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(FileErrorText(
            file.error() == QFileDevice::PermissionsError ? FileFailure::accessDenied : FileFailure::ioError,
            strPath, true));
    if (file.write(bytes) != bytes.size()) {
        const bool full = file.error() == QFileDevice::ResourceError;
        file.cancelWriting();
        return fail(FileErrorText(full ? FileFailure::diskFull : FileFailure::ioError, strPath, true));
    }
    if (!file.commit()) return fail(FileErrorText(FileFailure::ioError, strPath, true));
    return true;
}

bool CDorvaDoc::OnSaveDocument(const QString& strPath) {
    QString error;
    if (!WriteProjectFile(strPath, &error)) {
        ReportError(error);
        return false;
    }
    m_strPathName = strPath;
    SetModifiedFlag(false);
    return true;
}

CUndoStore& CDorvaDoc::UndoStore() {
    if (!m_pUndo) m_pUndo = std::make_unique<CUndoStore>();
    return *m_pUndo;
}

void CDorvaDoc::TakeUndoSnapshot() { UndoStore().SaveSnapshot(*this); }
