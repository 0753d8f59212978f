// The project file: round trips, the record layout, older files, bad files
// and the fix-ups after loading.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <limits>

#include "fakeblocks.h"
#include "model/diagramlimits.h"
#include "model/frameworkmessages.h"
#include "model/loadhooks.h"
#include "model/undostore.h"
#include "projectfixtures.h"

using namespace fixtures;

namespace {

// ---- Stand-ins for block library classes that the loader treats by name.

class CWidget : public CObject {
    DECLARE_SERIAL(CWidget)
public:
    CWidget() = default;
    explicit CWidget(int v) : m_nValue(v) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteInt32(m_nValue);
        else
            m_nValue = ar.ReadInt32();
    }
    int m_nValue = 0;
};
IMPLEMENT_SERIAL(CWidget, nullptr, 1, true)

using CBlockMSGTEXT = fake::CMessageTextWithFields;

int FieldValue(CBlockMSGTEXT& msg, int array, size_t i) {
    return static_cast<CWidget&>(*msg.m_arrFields[size_t(array)][i]).m_nValue;
}

struct LogItem {
    QString strName, strParam;
    int nOperand = 0, nParamIndex = 0;
    CBlockObj* pBlock = nullptr;
};

class CBlockDataLog : public CBlockObj, public IDataLogItems {
    DECLARE_SERIAL(CBlockDataLog)
public:
    CBlockDataLog() = default;
    explicit CBlockDataLog(int) : CBlockObj(911, 2) { m_nOutputCount = 0; }
    void Serialize(CArchive& ar) override {
        CBlockObj::Serialize(ar);
        if (ar.IsStoring()) {
            for (const LogItem& it : m_items) {
                ar.WriteString(it.strName);
                ar.WriteString(it.strParam);
                ar.WriteInt32(it.nOperand);
                ar.WriteInt32(it.nParamIndex);
            }
            return;
        }
        m_items.assign(std::clamp(m_nPar9, 0, 64), {});
        for (LogItem& it : m_items) {
            it.strName = ar.ReadString();
            it.strParam = ar.ReadString();
            it.nOperand = ar.ReadInt32();
            it.nParamIndex = ar.ReadInt32();
        }
    }
    void ResizeItems(int n) override { m_items.resize(n); }
    int ItemCount() const override { return int(m_items.size()); }
    QString ItemName(int i) const override { return m_items[i].strName; }
    int ItemOperand(int i) const override { return m_items[i].nOperand; }
    void SetItemBlock(int i, CBlockObj* p) override { m_items[i].pBlock = p; }
    std::vector<LogItem> m_items;
};
IMPLEMENT_SERIAL(CBlockDataLog, &CBlockObj::classInfo(), 1, true)

// Reference classes of both series, an intermediate base and an excluded class.
class CBlockTime : public CBlockObj {
    DECLARE_SERIAL(CBlockTime)
public:
    using CBlockObj::CBlockObj;
};
IMPLEMENT_SERIAL(CBlockTime, &CBlockObj::classInfo(), 0, false)
class CBlockDPR : public CBlockTime {
    DECLARE_SERIAL(CBlockDPR)
public:
    using CBlockTime::CBlockTime;
};
IMPLEMENT_SERIAL(CBlockDPR, &CBlockTime::classInfo(), 1, true)
class CBlockCOUNTER : public CBlockObj {
    DECLARE_SERIAL(CBlockCOUNTER)
public:
    using CBlockObj::CBlockObj;
};
IMPLEMENT_SERIAL(CBlockCOUNTER, &CBlockObj::classInfo(), 1, true)
class CBlockAnalog : public CBlockObj {
    DECLARE_SERIAL(CBlockAnalog)
public:
    using CBlockObj::CBlockObj;
};
IMPLEMENT_SERIAL(CBlockAnalog, &CBlockObj::classInfo(), 0, false)
class CBlockAAMP : public CBlockAnalog {
    DECLARE_SERIAL(CBlockAAMP)
public:
    using CBlockAnalog::CBlockAnalog;
};
IMPLEMENT_SERIAL(CBlockAAMP, &CBlockAnalog::classInfo(), 1, true)

// A block that cannot be written, to make a save fail half-way.
class CBlockBroken : public CBlockObj {
    DECLARE_SERIAL(CBlockBroken)
public:
    using CBlockObj::CBlockObj;
    void Serialize(CArchive& ar) override {
        CBlockObj::Serialize(ar);
        if (ar.IsStoring()) throw CArchiveException(CArchiveException::generic, "cannot write");
    }
};
IMPLEMENT_SERIAL(CBlockBroken, &CBlockObj::classInfo(), 1, true)

class ProjectFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterDiagramClasses();
        for (const CRuntimeClass* c :
             {&CWidget::classInfo(), &CBlockMSGTEXT::classInfo(), &CBlockDataLog::classInfo(),
              &CBlockTime::classInfo(), &CBlockDPR::classInfo(), &CBlockCOUNTER::classInfo(),
              &CBlockAnalog::classInfo(), &CBlockAAMP::classInfo(), &CBlockBroken::classInfo()})
            CRuntimeClassRegistry::Register(c);
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// ---- Round trips.

TEST_F(ProjectFileTest, FunctionBlockDiagramSavesLoadsAndSavesIdentically) {
    for (uint16_t hardware : {uint16_t(0x5188), uint16_t(0x2188)}) {
        auto doc = MakeFbd(hardware);
        const QByteArray first = Store(*doc);
        auto loaded = Load(first);
        EXPECT_EQ(Store(*loaded), first) << std::hex << hardware;

        ASSERT_EQ(loaded->m_listObjects.size(), 4u);
        EXPECT_EQ(loaded->m_listObjects[0]->GetRuntimeClass(), &CBlockObj::classInfo());
        EXPECT_EQ(loaded->m_listObjects[2]->GetRuntimeClass(), &CBlockMale::classInfo());
        EXPECT_EQ(loaded->m_listObjects[3]->GetRuntimeClass(), &CBlockFemale::classInfo());
        EXPECT_EQ(loaded->m_listObjects[1]->m_strName, QStringLiteral("SK1"));
        EXPECT_EQ(loaded->m_listObjects[0]->m_nSchema, 0);
        EXPECT_EQ(loaded->m_listObjects[2]->m_nSchema, 1);

        const CConnectLineObj& back = *loaded->m_listLines[1];
        EXPECT_EQ(back.m_pSrc, loaded->m_listObjects[1].get());
        EXPECT_EQ(back.m_pDst, loaded->m_listObjects[3].get());
        EXPECT_EQ(back.m_pDoc, loaded.get());
        EXPECT_TRUE(back.HasJunction(2));
        EXPECT_FALSE(back.HasJunction(1));

        const CBlockComment& note = *loaded->m_listComments[0];
        EXPECT_EQ(note.m_logFont, doc->m_listComments[0]->m_logFont);
        EXPECT_EQ(note.m_logFont.FaceName(), QString::fromUtf8("宋体"));
        EXPECT_EQ(note.m_strText, QStringLiteral("Pump start\r\nsecond line"));
        ASSERT_TRUE(loaded->m_pLogo);
        EXPECT_EQ(*loaded->m_pLogo, *doc->m_pLogo);
        EXPECT_EQ(loaded->m_strProperty[6].size(), 300);
        EXPECT_EQ(loaded->m_strPassword, QStringLiteral("secret"));
    }
}

TEST_F(ProjectFileTest, PlainElementsCarryNoTailWhileConnectorsDo) {
    // A block of the base class keeps what only the tail would carry at its default.
    auto doc = MakeFbd();
    auto loaded = Load(Store(*doc));
    EXPECT_EQ(loaded->m_listObjects[1]->m_nPar4, 1);
    loaded->m_listObjects[2]->m_nPar4 = 33;
    auto again = Load(Store(*loaded));
    EXPECT_EQ(again->m_listObjects[2]->m_nPar4, 33);
}

TEST_F(ProjectFileTest, LadderDiagramSavesLoadsAndSavesIdentically) {
    auto doc = MakeLad();
    const QByteArray first = Store(*doc);
    auto loaded = Load(first);
    EXPECT_EQ(Store(*loaded), first);

    ASSERT_EQ(loaded->m_listPowerRail.size(), 1u);
    CBlockObj* rail = loaded->m_listPowerRail.front().get();
    EXPECT_EQ(rail->GetRuntimeClass(), &CPowerBusObj::classInfo());
    EXPECT_EQ(rail->m_nNumber, -1);
    EXPECT_EQ(rail->m_nHeight, 700);
    EXPECT_EQ(loaded->m_listLines[0]->m_pSrc, rail);  // stored first end -1: the rail
    EXPECT_EQ(loaded->m_listLines[2]->m_pDst, rail);  // second end names no block: the rail
    EXPECT_EQ(loaded->m_mapOperandNames, doc->m_mapOperandNames);
    EXPECT_EQ(loaded->m_mapSimSettings, doc->m_mapSimSettings);
}

TEST_F(ProjectFileTest, OnlyTheLadderFileHoldsTheOperandMapsAndTheRail) {
    auto fbd = MakeFbd();
    fbd->m_mapOperandNames[5] = QStringLiteral("IGNORED");
    fbd->m_listPowerRail.push_back(std::make_unique<CPowerBusObj>(kTypePowerRail));
    auto loaded = Load(Store(*fbd));
    EXPECT_TRUE(loaded->m_mapOperandNames.empty());
    EXPECT_TRUE(loaded->m_listPowerRail.empty());
    EXPECT_FALSE(Store(*fbd).contains("CPowerBusObj"));
    EXPECT_TRUE(Store(*MakeLad()).contains("CPowerBusObj"));
}

TEST_F(ProjectFileTest, SavedFileReopensThroughTheDocument) {
    auto doc = MakeLad();
    const QString path = dir.filePath("plant.vld");
    QString error;
    ASSERT_TRUE(doc->WriteProjectFile(path, &error)) << error.toStdString();
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(bytes, Store(*doc));

    CDorvaDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.m_strPathName, path);
    EXPECT_EQ(Store(reopened), bytes);
    EXPECT_TRUE(reopened.UndoStore().CanUndo());  // the opened state is the first snapshot
    EXPECT_FALSE(reopened.IsModified());
}

// ---- The record layout, checked by hand.

// Little-endian writer for the expected bytes.
struct Bytes {
    QByteArray b;
    Bytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.append(char(uint32_t(v) >> (8 * i)));
        return *this;
    }
    Bytes& u16(uint16_t v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
        return *this;
    }
    Bytes& raw(std::initializer_list<int> v) {
        for (int c : v) b.append(char(c));
        return *this;
    }
    Bytes& str(const char* s) {  // the 16-bit form, short length
        raw({0xFF, 0xFE, 0xFF, int(strlen(s))});
        for (const char* p = s; *p; ++p) u16(uint8_t(*p));
        return *this;
    }
    Bytes& newClass(int schema, const char* name) {
        u16(0xFFFF).u16(uint16_t(schema)).u16(uint16_t(strlen(name)));
        b.append(name);
        return *this;
    }
};

TEST_F(ProjectFileTest, SmallFileMatchesTheRecordTablesByteForByte) {
    // An older-series function block diagram: one cursor key, one comment, one wire.
    CDorvaDoc doc;
    doc.m_hardware = {0x1188, 0, 0xB100, 0, QStringLiteral("M")};
    doc.m_rcExtent = {0, 0, 800, 600};
    doc.m_bPropertiesOnNew = 1;
    CBlockObj* key = AddBlock(doc, std::make_unique<CBlockObj>(601, 4), 1280, {10, 20});
    AddLine(doc, key, 10, key, 0, {{37, 27}, {5, 27}});
    CBlockComment* c = AddComment(doc, {3, 4}, QStringLiteral("Hi"));
    c->m_sizeBox = QSize(50, 12);

    Bytes e;
    // 1 header: three 'U' then 97 x 0xAA.
    e.raw({'U', 'U', 'U'});
    e.b.append(QByteArray(97, char(0xAA)));
    e.i32(0);                                    // 2 m_nSpare2
    for (int i = 0; i < 10; ++i) e.i32(1);       // 3 page layout
    e.str("").str("");                           // 4 spare strings: FF FE FF 00
    e.i32(0);                                    // 5 m_nSpare1
    e.str("").str("").str("");                   // 6
    e.i32(0).i32(0).i32(800).i32(600);           // 7 extent
    e.i32(1);                                    // 8 diagram kind
    e.str("").str("");                           // 9 program name, password
    e.raw({0x00, 0x00, 0x80, 0x3F});             // 10 zoom 1.0f
    for (int i = 0; i < 10; ++i) e.str("");      // 11 property texts
    e.i32(1);                                    // 12 properties on new
    e.str("");                                   // 13 note
    e.i32(0).i32(0).i32(5000).i32(90).i32(-20);  // 14 PR, RD, RDValue, HT, LT
    for (int p = 0; p < 3; ++p)                  // 15 ports
        for (int v : {1, 0, 1, 3, 0, 0, 1, 0, 200, 0, 0, 0}) e.i32(v);
    e.i32(0).i32(0);                                // 16 invert logo, has logo (17 absent)
    e.u16(1).newClass(1, "CBlockComment");          // 18 one comment, class index 1, object 2
    e.i32(3).i32(4).i32(3).i32(4).i32(50).i32(12);  //    position, second position, size
    e.str("Hi").i32(1).i32(0);                      //    text, line count, colour
    e.i32(12).i32(0).i32(0).i32(0).i32(0);          //    font: height, width, escapement, orientation, weight
    e.raw({0, 0, 0, 0, 0, 0, 0, 0});                //    italic .. pitch and family
    for (int ch : {'A', 'r', 'i', 'a', 'l'}) e.u16(uint16_t(ch));
    for (int i = 5; i < 32; ++i) e.u16(0);  //    face name, 32 UTF-16 units
    // 19, 20 only in a ladder diagram.
    e.u16(0x1188).u16(0).u16(0xB100).u16(0).str("M");  // 21 hardware record
    // 22 only for the newer series.
    e.u16(1).newClass(0, "CBlockObj");                      // 23 one block: class index 3, object 4
    e.i32(601).i32(10).i32(20).i32(10).i32(20);             //    type, position, second position
    e.i32(25).i32(36).i32(1280);                            //    size, number
    e.u16(1);                                               //    show comment
    for (int i = 0; i < 20; ++i) e.i32(i < 4 ? 52 : 0);     // sources: open inputs, outputs 0
    e.str("").i32(0).str("");                               //    label, operand, name
    e.u16(0).str("").u16(0);                                //    record size, comment, ladder state
    e.i32(4).i32(1).i32(1).i32(1);                          //    inputs, outputs, reserved
    e.i32(0).i32(0).i32(0);                                 //    m_nPar2, m_nPar0, m_nPar1
    e.i32(0).i32(0).i32(2).i32(0);                          //    m_nPar8..m_nPar11
    e.i32(0);                                               //    use ref 1
    for (int v : {0, 0, 2, 0, 1, 0, 0, 0, 0, 0}) e.i32(v);  // m_nPar13..m_nPar22
    e.i32(0).i32(0).i32(1);                                 //    m_nPar24..m_nPar26
    e.i32(-1);                                              //    ref number 1
    e.i32(0).i32(-1);                                       //    use ref 2, ref number 2
    e.i32(0);                                               //    slot count
    e.i32(1).i32(0).i32(0).i32(9999);                       //    simulation record
    for (int i = 0; i < 20; ++i) e.i32(0);                  //    inversion
    for (int i = 0; i < 20; ++i) e.i32(i == 10 ? 1 : 0);    // pin kinds of 601: no input pins, a bit output
    // schema 0: no tail. 24 only in a ladder diagram.
    e.u16(1).newClass(0, "CConnectLineObj");  // 25 one line: class index 5, object 6
    e.i32(37).i32(27).i32(5).i32(27);         //    first and second end
    e.i32(1280).i32(1280).i32(10).i32(0);     //    numbers, slots
    e.i32(1).i32(0).i32(0).i32(0);            //    flags A, B, C, from source
    e.u16(2).i32(37).i32(27).i32(5).i32(27);  //    route
    e.u16(6);
    for (int i = 0; i < 6; ++i) e.i32(-9999).i32(-9999);  // junctions
    // 26: no message-text block.

    const QByteArray actual = Store(doc);
    ASSERT_EQ(actual.size(), e.b.size());
    EXPECT_EQ(actual.toHex().toStdString(), e.b.toHex().toStdString());
    // The same bytes kept as a file: a fixed point for readers of the format.
    QFile golden(QStringLiteral(TAMSO_TEST_SOURCE_DIR "/golden/small-fbd.vfb"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(golden.readAll().toHex().toStdString(), e.b.toHex().toStdString());
}

// ---- Older files.

// The stored form of a hardware record, to cut it out of a file.
QByteArray HardwareRecordBytes(const HardwareRecord& hw) {
    Bytes b;
    b.u16(hw.wHardwareType).u16(hw.wSpare1).u16(hw.wVersion).u16(hw.wSpare2);
    CArchive ar;
    ar.WriteString(hw.strModelName);
    return b.b + ar.Buffer();
}

// The document stored as an old file: no header marks, no hardware record,
// and one field array per message text. The document's one message-text
// block holds its fields in its first array, which becomes that one array.
QByteArray OlderFormFile(CDorvaDoc& doc) {
    QByteArray bytes = Store(doc);
    bytes[0] = char(0xAA);
    bytes[1] = char(0xAA);
    bytes[2] = char(0xAA);
    const QByteArray hw = HardwareRecordBytes(doc.m_hardware);
    const qsizetype at = bytes.indexOf(hw);
    EXPECT_GT(at, 0);
    bytes.remove(at, hw.size());
    // The seven empty arrays after the first are not in the older form.
    EXPECT_TRUE(bytes.endsWith(QByteArray(14, '\0')));
    bytes.chop(14);
    return bytes;
}

TEST_F(ProjectFileTest, FileWithoutTheHeaderMarkLoadsAsTheOldSeriesAndSavesCurrent) {
    auto doc = MakeFbd(0x1188);
    doc->m_listObjects[0]->m_nPinKind[0] = PIN_PARAM;  // stale: the cursor key has no input pin
    auto msg = std::make_unique<CBlockMSGTEXT>(810);
    for (int i = 0; i < 10; ++i) msg->m_arrFields[0].push_back(std::make_unique<CWidget>(100 + i));
    AddBlock(*doc, std::move(msg), 9001, {500, 500});
    const QString path = WriteFile("old.vfb", OlderFormFile(*doc));

    FakeShell shell;
    CDorvaDoc opened(&shell);
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(opened.m_hardware.wHardwareType, 0x1188);
    EXPECT_EQ(shell.wLastSeriesQuery, 0x1188);  // the series of a file without a hardware record
    EXPECT_EQ(opened.m_hardware.strModelName, QStringLiteral("Series 11"));
    EXPECT_EQ(opened.m_hardware.wVersion, 0xB100);
    EXPECT_EQ(shell.wHardware, 0x1188);
    EXPECT_EQ(opened.m_byHeader[0], 'U');
    EXPECT_EQ(opened.m_byHeader[1], 'U');
    EXPECT_EQ(opened.m_byHeader[2], 'U');
    EXPECT_EQ(opened.m_listObjects[0]->m_nPinKind[0], PIN_NONE);  // pin kinds recomputed
    auto* loadedMsg = dynamic_cast<CBlockMSGTEXT*>(opened.m_listObjects.back().get());
    ASSERT_TRUE(loadedMsg);
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(loadedMsg->m_arrFields[i].size(), 1u) << i;
        EXPECT_EQ(FieldValue(*loadedMsg, i, 0), 100 + i);  // the ninth and tenth are dropped
    }
    // Saved again: three marks and a hardware record.
    const QByteArray saved = Store(opened);
    EXPECT_TRUE(saved.startsWith("UUU"));
    EXPECT_TRUE(saved.contains(HardwareRecordBytes(opened.m_hardware)));
    EXPECT_EQ(Store(*Load(saved)), saved);
}

TEST_F(ProjectFileTest, OlderFormEmptyEntriesKeepTheFieldsAtTheirLines) {
    auto doc = MakeFbd(0x1188);
    auto msg = std::make_unique<CBlockMSGTEXT>(810);
    msg->m_arrFields[0].push_back(std::make_unique<CWidget>(101));
    msg->m_arrFields[0].push_back(std::make_unique<CWidget>(103));
    AddBlock(*doc, std::move(msg), 9001, {500, 500});
    QByteArray bytes = OlderFormFile(*doc);
    // Make the array read: empty, 101, empty, 103.
    const QByteArray firstField(
        "\xFF\xFF\x01\x00\x07\x00"
        "CWidget",
        13);
    const qsizetype at = bytes.indexOf(firstField);
    ASSERT_GT(at, 2);
    ASSERT_EQ(bytes.mid(at - 2, 2), QByteArray("\x02\x00", 2));
    bytes[at - 2] = 4;
    bytes.insert(at + firstField.size() + 4, QByteArray(2, '\0'));
    bytes.insert(at, QByteArray(2, '\0'));

    auto loaded = Load(bytes);
    auto* loadedMsg = dynamic_cast<CBlockMSGTEXT*>(loaded->m_listObjects.back().get());
    ASSERT_TRUE(loadedMsg);
    const size_t expectedSizes[8] = {0, 1, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(loadedMsg->m_arrFields[i].size(), expectedSizes[i]) << i;
    EXPECT_EQ(FieldValue(*loadedMsg, 1, 0), 101);
    EXPECT_EQ(FieldValue(*loadedMsg, 3, 0), 103);
}

TEST_F(ProjectFileTest, NewerSeriesFileWithoutTheSecondMarkLacksSettingsFiveAndSix) {
    auto doc = MakeFbd(0x5188);
    QByteArray bytes = Store(*doc);
    bytes[1] = char(0xAA);
    // Cut the two ints after the scope time (12) in item 22.
    Bytes tail;
    tail.i32(12).i32(5).i32(6);
    const qsizetype at = bytes.indexOf(tail.b);
    ASSERT_GT(at, 0);
    bytes.remove(at + 4, 8);
    auto loaded = Load(bytes);
    EXPECT_EQ(loaded->m_nScopeTime, 12);
    EXPECT_EQ(loaded->m_nSetting5, 0);
    EXPECT_EQ(loaded->m_nSetting6, 0);
    EXPECT_EQ(loaded->m_listObjects.size(), 4u);
}

TEST_F(ProjectFileTest, SchemaZeroRecordsReadWithoutTheirNewerFields) {
    // A connector written before the tail existed, and a comment with an 8-bit face name.
    CDorvaDoc doc;
    doc.m_hardware.wHardwareType = 0x1188;
    AddBlock(doc, std::make_unique<CBlockMale>(900), 5000, {0, 0})->m_nPar4 = 99;
    CBlockComment* c = AddComment(doc, {0, 0}, QStringLiteral("x"));
    c->m_logFont.SetFaceName(QStringLiteral("AB"));
    QByteArray bytes = Store(doc);

    // Comment: schema 1 -> 0 and the 64-byte face name -> 32 bytes, one of them above 0x7F.
    const qsizetype commentClass = bytes.indexOf("CBlockComment");
    bytes[commentClass - 4] = 0;
    const QByteArray face16 = QByteArray("A\0B\0", 4) + QByteArray(60, '\0');
    const qsizetype faceAt = bytes.indexOf(face16, commentClass);
    ASSERT_GT(faceAt, 0);
    bytes.replace(faceAt, 64, QByteArray("A\xE9", 2) + QByteArray(30, '\0'));
    // Connector: schema 0 and no tail (5 ints, a string, 5 ints, a double = 56 bytes).
    const qsizetype maleClass = bytes.indexOf("CBlockMale");
    bytes[maleClass - 4] = 0;
    const qsizetype tailAt = maleClass + 10 + 426;  // items 1-26 of a record with empty strings
    bytes.remove(tailAt, 56);

    auto loaded = Load(bytes);
    EXPECT_EQ(loaded->m_listComments[0]->m_logFont.lfFaceName[0], u'A');
    EXPECT_EQ(loaded->m_listComments[0]->m_logFont.lfFaceName[1], char16_t(0xFFE9));  // sign-extended
    EXPECT_EQ(loaded->m_listObjects[0]->m_nSchema, 0);
    EXPECT_EQ(loaded->m_listObjects[0]->m_nPar4, 1);  // the constructor default, not 99
    // Saved again in the current form.
    auto again = Load(Store(*loaded));
    EXPECT_EQ(again->m_listObjects[0]->m_nSchema, 1);
}

// ---- Bad files.

TEST_F(ProjectFileTest, BadClassesAndSchemasAreRejectedAndLeaveTheDocumentAlone) {
    const QByteArray good = Store(*MakeFbd());
    struct Case {
        const char* name;
        const char* className;
        QByteArray (*patch)(QByteArray, qsizetype);
    };
    const Case cases[] = {
        {"connector of schema 2", "CBlockMale",
         [](QByteArray b, qsizetype at) { return b.replace(at - 4, 1, "\x02"); }},
        {"comment of schema 2", "CBlockComment",
         [](QByteArray b, qsizetype at) { return b.replace(at - 4, 1, "\x02"); }},
        {"base block of schema 1", "CBlockObj",
         [](QByteArray b, qsizetype at) { return b.replace(at - 4, 1, "\x01"); }},
        {"unknown class", "CBlockMale",
         [](QByteArray b, qsizetype at) { return b.replace(at, 10, "CBlockMalX"); }},
        {"line to pin slot 20", "CConnectLineObj",  // the first line's second-end slot
         [](QByteArray b, qsizetype at) { return b.replace(at + 15 + 28, 1, "\x14"); }},
        {"connector with eleven inputs", "CBlockMale",  // the input count, 134 bytes into the record
         [](QByteArray b, qsizetype at) { return b.replace(at + 10 + 134, 1, "\x0B"); }},
        {"empty entry in the block list", "CBlockObj",  // one more entry: a null tag before the first block
         [](QByteArray b, qsizetype at) {
             b[at - 8] = char(b[at - 8] + 1);
             return b.insert(at - 6, QByteArray(2, '\0'));
         }},
    };
    for (const Case& c : cases) {
        const qsizetype at = good.indexOf(c.className);
        ASSERT_GT(at, 0) << c.name;
        const QString path = WriteFile("bad.vfb", c.patch(good, at));
        auto doc = MakeLad();
        const QByteArray before = Store(*doc);
        QString error;
        EXPECT_FALSE(doc->ReadProjectFile(path, &error)) << c.name;
        EXPECT_EQ(error, QStringLiteral("Unexpected file format.")) << c.name;
        EXPECT_EQ(Store(*doc), before) << c.name;
    }
}

TEST_F(ProjectFileTest, ObjectsPlacedBeyondAnyDiagramAreRejected) {
    // A position or size beyond the diagram limit would overflow the drawing's sums.
    struct Case {
        const char* name;
        void (*place)(CDorvaDoc&, int);
    };
    const Case cases[] = {
        {"block x", [](CDorvaDoc& d, int n) { d.m_listObjects.front()->m_ptPos.rx() = n; }},
        {"block original y", [](CDorvaDoc& d, int n) { d.m_listObjects.front()->m_ptOrigPos.ry() = n; }},
        {"block width", [](CDorvaDoc& d, int n) { d.m_listObjects.front()->m_nWidth = n; }},
        {"comment y", [](CDorvaDoc& d, int n) { d.m_listComments.front()->m_ptPos.ry() = n; }},
        {"comment box height",
         [](CDorvaDoc& d, int n) { d.m_listComments.front()->m_sizeBox.rheight() = n; }},
        {"line route point", [](CDorvaDoc& d, int n) { d.m_listLines.front()->m_route.back().rx() = n; }},
    };
    const struct {
        int n;
        bool bLoads;
    } values[] = {{kMaxDiagramCoordinate, true},
                  {-kMaxDiagramCoordinate, true},
                  {kMaxDiagramCoordinate + 1, false},
                  {-kMaxDiagramCoordinate - 1, false},
                  {std::numeric_limits<int>::max() - 255, false}};
    for (const Case& c : cases) {
        for (const auto& v : values) {
            auto placed = MakeFbd();
            c.place(*placed, v.n);
            const QString path = WriteFile("placed.vfb", Store(*placed));
            auto doc = MakeLad();
            const QByteArray before = Store(*doc);
            QString error;
            EXPECT_EQ(doc->ReadProjectFile(path, &error), v.bLoads) << c.name << " " << v.n;
            if (!v.bLoads) {
                EXPECT_EQ(error, QStringLiteral("Unexpected file format.")) << c.name;
                EXPECT_EQ(Store(*doc), before) << c.name;
            }
        }
    }
}

TEST_F(ProjectFileTest, FileCutAtEvery97thByteFailsCleanly) {
    for (const QByteArray& full : {Store(*MakeFbd()), Store(*MakeLad(0x2188))}) {
        auto doc = MakeFbd(0x2188);
        const QByteArray before = Store(*doc);
        for (qsizetype cut = 0; cut < full.size(); cut += 97) {
            const QString path = WriteFile("cut.vfb", full.left(cut));
            QString error;
            ASSERT_FALSE(doc->ReadProjectFile(path, &error)) << cut;
            EXPECT_EQ(error, QStringLiteral("Unexpected file format.")) << cut;
        }
        EXPECT_EQ(Store(*doc), before);
    }
}

TEST_F(ProjectFileTest, MissingFileGivesTheFrameworkText) {
    FakeShell shell;
    CDorvaDoc doc(&shell);
    QString error;
    const QString path = dir.filePath("none.vfb");
    EXPECT_FALSE(doc.ReadProjectFile(path, &error));
    EXPECT_EQ(error,
              path + QStringLiteral("\nCannot find this file.\nVerify the path and file name are correct."));
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(shell.errors, QStringList{error});
    EXPECT_TRUE(doc.m_strPathName.isEmpty());
}

TEST_F(ProjectFileTest, FailedSaveKeepsThePreviousFile) {
    auto doc = MakeFbd();
    const QString path = dir.filePath("keep.vfb");
    ASSERT_TRUE(doc->WriteProjectFile(path, nullptr));
    const QByteArray saved = ReadFile(path);
    AddBlock(*doc, std::make_unique<CBlockBroken>(300, 4), 9005, {0, 0});
    QString error;
    EXPECT_FALSE(doc->WriteProjectFile(path, &error));
    EXPECT_EQ(error, QStringLiteral("Failed to save document."));
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.vfb"});
    EXPECT_FALSE(doc->WriteProjectFile(dir.filePath("no/such/folder.vfb"), &error));
}

// ---- Fix-ups after loading.

TEST_F(ProjectFileTest, ReferencesAreLookedUpAgainPerClassAndSeries) {
    for (uint16_t hardware : {uint16_t(0x5188), uint16_t(0x2188)}) {
        const bool newer = hardware >= 0x5100;
        CDorvaDoc doc;
        doc.m_hardware.wHardwareType = hardware;
        CBlockObj* target = AddBlock(doc, std::make_unique<CBlockCOUNTER>(800, 3), 9000, {0, 0});
        CBlockObj* dpr = AddBlock(doc, std::make_unique<CBlockDPR>(400, 2), 9001, {0, 0});
        CBlockObj* counter = AddBlock(doc, std::make_unique<CBlockCOUNTER>(800, 3), 9002, {0, 0});
        CBlockObj* timer410 = AddBlock(doc, std::make_unique<CBlockDPR>(410, 3), 9003, {0, 0});
        CBlockObj* amp = AddBlock(doc, std::make_unique<CBlockAAMP>(805, 2), 9004, {0, 0});
        CBlockObj* plain = AddBlock(doc, std::make_unique<CBlockObj>(811, 4), 9005, {0, 0});
        for (CBlockObj* b : {dpr, counter, timer410, amp, plain}) {
            b->m_pRefBlock = {target, target, target, nullptr};
            b->m_bUseRef = {1, 1, 1, 1};
        }
        // A written reference number follows the resolved block: the fourth (none) is -1.
        auto loaded = Load(Store(doc));
        auto refs = [&](int i) { return loaded->m_listObjects[i]->m_pRefBlock; };
        auto use = [&](int i) { return loaded->m_listObjects[i]->m_bUseRef; };
        CBlockObj* t = loaded->m_listObjects[0].get();
        using Refs = std::array<CBlockObj*, 4>;
        using Use = std::array<int, 4>;
        if (newer) {
            EXPECT_EQ(refs(1), (Refs{t, t, t, nullptr}));  // CBlockTime subclass: all four
            EXPECT_EQ(use(1), (Use{1, 1, 1, 0}));          // -1 switches the fourth off
            EXPECT_EQ(refs(2), (Refs{t, t, t, nullptr}));
            EXPECT_EQ(refs(3), (Refs{}));  // type 410: not looked up
            EXPECT_EQ(use(3), (Use{1, 1, 1, 1}));
            EXPECT_EQ(refs(4), (Refs{}));  // excluded analog class
        } else {
            EXPECT_EQ(refs(1), (Refs{t, nullptr, nullptr, nullptr}));  // on-delay: the first only
            EXPECT_EQ(refs(2), (Refs{t, t, nullptr, nullptr}));        // counter: the first two
            EXPECT_EQ(use(2), (Use{1, 1, 1, 1}));
            EXPECT_EQ(refs(4), (Refs{}));
        }
        EXPECT_EQ(refs(5), (Refs{}));
        EXPECT_EQ(use(5), (Use{1, 1, 0, 0}));  // a base-class record has no tail for references 3 and 4
    }
}

TEST_F(ProjectFileTest, ReferenceBelowTheFunctionBlocksIsSwitchedOff) {
    CDorvaDoc doc;
    CBlockObj* input = AddBlock(doc, std::make_unique<CBlockObj>(601, 4), 1280, {0, 0});
    CBlockObj* counter = AddBlock(doc, std::make_unique<CBlockCOUNTER>(800, 3), 9000, {0, 0});
    counter->m_pRefBlock[0] = input;
    counter->m_bUseRef[0] = 1;
    auto loaded = Load(Store(doc));
    EXPECT_EQ(loaded->m_listObjects[1]->m_nRefNumber[0], 1280);
    EXPECT_EQ(loaded->m_listObjects[1]->m_pRefBlock[0], nullptr);
    EXPECT_EQ(loaded->m_listObjects[1]->m_bUseRef[0], 0);
}

TEST_F(ProjectFileTest, MessageTextFieldsFollowTheLines) {
    auto doc = MakeFbd();
    auto msg = std::make_unique<CBlockMSGTEXT>(810);
    msg->m_arrFields[0].push_back(std::make_unique<CWidget>(1));
    msg->m_arrFields[0].push_back(std::make_unique<CWidget>(2));
    msg->m_arrFields[7].push_back(std::make_unique<CWidget>(8));
    AddBlock(*doc, std::move(msg), 9001, {0, 300});
    const QByteArray bytes = Store(*doc);
    EXPECT_GT(bytes.lastIndexOf("CWidget"), bytes.lastIndexOf("CConnectLineObj"));
    auto loaded = Load(bytes);
    EXPECT_EQ(Store(*loaded), bytes);
    auto* m = dynamic_cast<CBlockMSGTEXT*>(loaded->m_listObjects.back().get());
    ASSERT_TRUE(m);
    ASSERT_EQ(m->m_arrFields[0].size(), 2u);
    EXPECT_EQ(FieldValue(*m, 0, 1), 2);
    EXPECT_EQ(FieldValue(*m, 7, 0), 8);
}

TEST_F(ProjectFileTest, MessageTextBlockWithoutFieldArraysIsNotSaved) {
    // Its fields would be missing from the file: the save fails instead.
    auto doc = MakeFbd();
    AddBlock(*doc, std::make_unique<fake::CBlockMSGTEXT>(810, 2), 9001, {0, 0});
    QString error;
    EXPECT_FALSE(doc->WriteProjectFile(dir.filePath("m.vfb"), &error));
    EXPECT_EQ(error, QStringLiteral("Failed to save document."));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("m.vfb")));
}

TEST_F(ProjectFileTest, DataLogItemsFindTheirBlocks) {
    CDorvaDoc doc;
    AddBlock(doc, std::make_unique<CBlockCOUNTER>(800, 3), 9000, {0, 0});
    auto log = std::make_unique<CBlockDataLog>(911);
    log->m_items = {{"B000", "Cv", 9000, 1}, {"I1-I16", "", 100, 0}, {"B007", "Cv", 9007, 1}};
    log->m_nPar9 = 3;
    AddBlock(doc, std::move(log), 8950, {0, 0});
    auto loaded = Load(Store(doc));
    auto* l = dynamic_cast<CBlockDataLog*>(loaded->m_listObjects[1].get());
    ASSERT_TRUE(l);
    ASSERT_EQ(l->m_items.size(), 3u);
    EXPECT_EQ(l->m_items[0].pBlock, loaded->m_listObjects[0].get());
    EXPECT_EQ(l->m_items[1].pBlock, nullptr);  // not a block item
    EXPECT_EQ(l->m_items[2].pBlock, nullptr);  // no such block

    // An item count outside 0..32 is a bad file.
    auto bad = std::make_unique<CDorvaDoc>();
    auto big = std::make_unique<CBlockDataLog>(911);
    big->m_items.resize(33);
    big->m_nPar9 = 33;
    AddBlock(*bad, std::move(big), 8950, {0, 0});
    const QString path = WriteFile("log.vfb", Store(*bad));
    CDorvaDoc target;
    QString error;
    EXPECT_FALSE(target.ReadProjectFile(path, &error));
    EXPECT_EQ(error, QStringLiteral("Unexpected file format."));
    EXPECT_TRUE(target.m_listObjects.empty());
}

}  // namespace
