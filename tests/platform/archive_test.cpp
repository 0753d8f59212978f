#include "platform/archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

// ---- storable test classes -------------------------------------------------

// Common base, so that lists can hold every test class.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
};
IMPLEMENT_SERIAL(CTestItem, nullptr, 0, false)

// Versionable, schema 1: an int and a string; records the schema its loader saw.
class CTestBlock : public CTestItem {
    DECLARE_SERIAL(CTestBlock)
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteInt32(m_nValue);
            ar.WriteString(m_strText);
        } else {
            m_nSchemaSeen = ar.GetObjectSchema();
            m_nSchemaSecondCall = ar.GetObjectSchema();
            m_nValue = ar.ReadInt32();
            m_strText = ar.ReadString();
        }
    }
    int32_t m_nValue = 0;
    QString m_strText;
    uint32_t m_nSchemaSeen = 0;
    uint32_t m_nSchemaSecondCall = 0;
};
IMPLEMENT_SERIAL(CTestBlock, &CTestItem::classInfo(), 1, true)

// Not versionable, schema 0: an int and two references to other objects.
class CTestLine : public CTestItem {
    DECLARE_SERIAL(CTestLine)
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteInt32(m_nValue);
            ar.WriteObject(m_from.ptr);
            ar.WriteObject(m_to.ptr);
        } else {
            m_nSchemaSeen = ar.GetObjectSchema();
            m_nValue = ar.ReadInt32();
            m_from = ar.ReadObjectRef();
            m_to = ar.ReadObjectRef();
        }
    }
    int32_t m_nValue = 0;
    CArchive::ObjectRef m_from, m_to;
    uint32_t m_nSchemaSeen = 0;
};
IMPLEMENT_SERIAL(CTestLine, &CTestItem::classInfo(), 0, false)

// Not versionable, no data of its own.
class CTestMark : public CTestItem {
    DECLARE_SERIAL(CTestMark)
};
IMPLEMENT_SERIAL(CTestMark, &CTestItem::classInfo(), 0, false)

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        CRuntimeClassRegistry::Register(&CTestItem::classInfo());
        CRuntimeClassRegistry::Register(&CTestBlock::classInfo());
        CRuntimeClassRegistry::Register(&CTestLine::classInfo());
        CRuntimeClassRegistry::Register(&CTestMark::classInfo());
    }
};

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

// The bytes that `write` appends to a storing archive.
QByteArray Written(CArchive& ar, const std::function<void()>& write) {
    const qsizetype before = ar.Buffer().size();
    write();
    return ar.Buffer().mid(before);
}

CArchiveException::Cause CauseOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    ADD_FAILURE() << "no archive exception";
    return CArchiveException::generic;
}

// ---- plain values ----------------------------------------------------------

TEST_F(ArchiveTest, PlainValuesAreLittleEndianAndRoundTrip) {
    CArchive ar;
    EXPECT_EQ(Written(ar, [&] { ar.WriteInt32(-2); }), Bytes({0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteUInt32(0x12345678); }), Bytes({0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteInt16(-32768); }), Bytes({0x00, 0x80}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteUInt16(0x1234); }), Bytes({0x34, 0x12}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteByte(0xAB); }), Bytes({0xAB}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteFloat(1.5f); }), Bytes({0x00, 0x00, 0xC0, 0x3F}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteDouble(1.5); }), Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteBytes("\x01\x00\xFF", 3); }), Bytes({0x01, 0x00, 0xFF}));

    ar.WriteInt32(std::numeric_limits<int32_t>::min());
    ar.WriteInt32(std::numeric_limits<int32_t>::max());
    ar.WriteUInt32(0xFFFFFFFF);
    ar.WriteInt16(-1);
    ar.WriteFloat(-0.0f);
    ar.WriteFloat(std::numeric_limits<float>::infinity());
    ar.WriteDouble(-1e300);
    ar.WriteDouble(std::numeric_limits<double>::denorm_min());
    ar.WriteBytes(nullptr, 0);

    CArchive in(ar.Buffer());
    EXPECT_EQ(in.ReadInt32(), -2);
    EXPECT_EQ(in.ReadUInt32(), 0x12345678u);
    EXPECT_EQ(in.ReadInt16(), -32768);
    EXPECT_EQ(in.ReadUInt16(), 0x1234);
    EXPECT_EQ(in.ReadByte(), 0xAB);
    EXPECT_EQ(in.ReadFloat(), 1.5f);
    EXPECT_EQ(in.ReadDouble(), 1.5);
    EXPECT_EQ(in.ReadBytes(3), Bytes({0x01, 0x00, 0xFF}));
    EXPECT_EQ(in.ReadInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(in.ReadInt32(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(in.ReadUInt32(), 0xFFFFFFFFu);
    EXPECT_EQ(in.ReadInt16(), -1);
    const float negZero = in.ReadFloat();
    EXPECT_TRUE(negZero == 0.0f && std::signbit(negZero));
    EXPECT_EQ(in.ReadFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(in.ReadDouble(), -1e300);
    EXPECT_EQ(in.ReadDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(CauseOf([&] { in.ReadByte(); }), CArchiveException::endOfFile);
}

// The bytes handed out while storing stay as they were when the archive
// writes on into the room it made beforehand.
TEST_F(ArchiveTest, BytesTakenWhileStoringKeepTheirValue) {
    CArchive ar;
    ar.Reserve(1 << 16);
    ar.WriteInt32(1);
    const QByteArray first = ar.Buffer();
    ar.WriteInt32(2);
    ar.WriteString(QStringLiteral("x"));
    EXPECT_EQ(first, Bytes({1, 0, 0, 0}));
    EXPECT_EQ(ar.Buffer(), Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFE, 0xFF, 1, 'x', 0}));
}

TEST_F(ArchiveTest, ReadBytesIntoBuffer) {
    CArchive in(Bytes({1, 2, 3}));
    uint8_t buf[2] = {};
    in.ReadBytes(buf, 2);
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(buf[1], 2);
    EXPECT_EQ(CauseOf([&] { in.ReadBytes(buf, 2); }), CArchiveException::endOfFile);
    EXPECT_EQ(in.Remaining(), 1);  // a failed read consumes nothing
}

// ---- strings ---------------------------------------------------------------

TEST_F(ArchiveTest, StringLengthFormsRoundTrip) {
    struct Case {
        qsizetype length;
        QByteArray prefix;  // marker and length as written
    };
    const Case cases[] = {
        {0, Bytes({0xFF, 0xFE, 0xFF, 0x00})},
        {1, Bytes({0xFF, 0xFE, 0xFF, 0x01})},
        {254, Bytes({0xFF, 0xFE, 0xFF, 0xFE})},
        {255, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
        {300, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01})},
        {0xFFFD, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        QString s(c.length, QChar(u'a'));
        // Characters beyond Latin-1, a surrogate pair and a NUL survive unchanged.
        if (c.length >= 4) {
            s[0] = QChar(0x4E2D);
            s[1] = QChar(0xD83D);
            s[2] = QChar(0xDE00);
            s[3] = QChar(0x0000);
        }
        CArchive ar;
        ar.WriteString(s);
        const QByteArray& out = ar.Buffer();
        ASSERT_EQ(out.size(), c.prefix.size() + 2 * c.length);
        EXPECT_EQ(out.left(c.prefix.size()), c.prefix);
        if (c.length >= 4) {
            EXPECT_EQ(out.mid(c.prefix.size(), 8), Bytes({0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE, 0, 0}));
        }

        CArchive in(out);
        EXPECT_EQ(in.ReadString(), s);
        EXPECT_EQ(in.Remaining(), 0);
    }
}

TEST_F(ArchiveTest, ReadsOlderEightBitStringsAndEveryLengthForm) {
    const QByteArray x300(300, 'x');
    const struct {
        const char* name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"8-bit empty", Bytes({0x00}), QString()},
        {"8-bit byte length", Bytes({0x03, 'a', 'b', 'c'}), "abc"},
        {"8-bit Latin-1", Bytes({0x03, 'c', 0xE9, 'f'}), QString::fromUtf16(u"c\u00E9f")},
        {"8-bit uint16 length", Bytes({0xFF, 0x2C, 0x01}) + x300, QString(x300)},
        {"8-bit uint32 length", Bytes({0xFF, 0xFF, 0xFF, 0x05, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'}), "hello"},
        {"16-bit uint16 length for a short text", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00, 'A', 0, 'B', 0}),
         "AB"},
        {"16-bit uint32 length for a short text",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x2D, 0x4E}), QString(QChar(0x4E2D))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive in(c.bytes + Bytes({0x77}));
        EXPECT_EQ(in.ReadString(), c.expected);
        EXPECT_EQ(in.ReadByte(), 0x77);  // the string ended where it should
    }
}

// ---- counts ----------------------------------------------------------------

TEST_F(ArchiveTest, CountsUseTheEscapeFromFFFF) {
    const struct {
        uint32_t count;
        QByteArray bytes;
    } cases[] = {
        {0, Bytes({0x00, 0x00})},
        {3, Bytes({0x03, 0x00})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x12345, Bytes({0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00})},
        {0xFFFFFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        CArchive ar;
        ar.WriteCount(c.count);
        EXPECT_EQ(ar.Buffer(), c.bytes);
        CArchive in(c.bytes);
        EXPECT_EQ(in.ReadCount(), c.count);
    }
    // A count whose elements exactly fill the rest is whole.
    CArchive exact(Bytes({0x02, 0x00}) + QByteArray(16, '\0'));
    EXPECT_EQ(exact.ReadCountOf(8), 2u);
}

// ---- golden archive ----------------------------------------------------------

const QString& GoldenText() {
    static const QString text = [] {
        QString s(300, QChar(u'x'));
        s[0] = QChar(0x4E2D);
        return s;
    }();
    return text;
}

// A list of three: two CTestBlock objects and a CTestLine whose first
// reference points back at the first block and whose second is empty.
QByteArray GoldenArchive() {
    QByteArray bytes = Bytes({
        0x03, 0x00,                                        // count of the list: 3
        0xFF, 0xFF,                                        // tag: object of a new class
        0x01, 0x00,                                        //   schema 1
        0x0A, 0x00,                                        //   class name length 10
        'C', 'T', 'e', 's', 't', 'B', 'l', 'o', 'c', 'k',  // class index 1
                                                           // object index 2, its data:
        0x44, 0x33, 0x22, 0x11,                            //   int32 0x11223344
        0xFF, 0xFE, 0xFF,                                  //   string: marker of 16-bit characters
        0xFF, 0x2C, 0x01,                                  //   length 300 as 0xFF + uint16
        0x2D, 0x4E,                                        //   first character U+4E2D
    });
    for (int i = 1; i < 300; ++i) bytes += Bytes({'x', 0x00});  // 299 x 'x'
    bytes += Bytes({
        0x01, 0x80,                                   // tag 0x8000 + 1: class index 1 again
                                                      // object index 3, its data:
        0xFE, 0xFF, 0xFF, 0xFF,                       //   int32 -2
        0xFF, 0xFE, 0xFF, 0x02,                       //   string of 2 characters
        'H', 0x00, 'i', 0x00,                         //   "Hi"
        0xFF, 0xFF,                                   // tag: object of a new class
        0x00, 0x00,                                   //   schema 0
        0x09, 0x00,                                   //   class name length 9
        'C', 'T', 'e', 's', 't', 'L', 'i', 'n', 'e',  // class index 4
                                                      // object index 5, its data:
        0x07, 0x00, 0x00, 0x00,                       //   int32 7
        0x02, 0x00,                                   //   reference: object index 2
        0x00, 0x00,                                   //   reference: none
    });
    return bytes;
}

TEST_F(ArchiveTest, GoldenArchiveIsWrittenByteForByte) {
    CTestBlock first, second;
    first.m_nValue = 0x11223344;
    first.m_strText = GoldenText();
    second.m_nValue = -2;
    second.m_strText = "Hi";
    CTestLine line;
    line.m_nValue = 7;
    line.m_from.ptr = &first;
    std::vector<CTestItem*> list{&first, &second, &line};

    CArchive ar;
    ar.WriteObjectList(list);
    EXPECT_EQ(ar.Buffer().toHex(' '), GoldenArchive().toHex(' '));
}

TEST_F(ArchiveTest, GoldenArchiveReadsBackWithTheBackReference) {
    CArchive in(GoldenArchive());
    auto list = in.ReadObjectList<CTestItem>();
    EXPECT_EQ(in.Remaining(), 0);
    ASSERT_EQ(list.size(), 3u);

    auto* first = dynamic_cast<CTestBlock*>(list[0].get());
    auto* second = dynamic_cast<CTestBlock*>(list[1].get());
    auto* line = dynamic_cast<CTestLine*>(list[2].get());
    ASSERT_TRUE(first && second && line);
    EXPECT_EQ(first->m_nValue, 0x11223344);
    EXPECT_EQ(first->m_strText, GoldenText());
    EXPECT_EQ(first->m_nSchemaSeen, 1u);
    EXPECT_EQ(first->m_nSchemaSecondCall, 0xFFFFFFFFu);
    EXPECT_EQ(second->m_nValue, -2);
    EXPECT_EQ(second->m_strText, "Hi");
    EXPECT_EQ(second->m_nSchemaSeen, 1u);
    EXPECT_EQ(line->m_nValue, 7);
    EXPECT_EQ(line->m_nSchemaSeen, 0u);
    EXPECT_EQ(line->m_from.ptr, first);
    EXPECT_FALSE(line->m_from.owned);
    EXPECT_EQ(line->m_to.ptr, nullptr);
}

TEST_F(ArchiveTest, TruncatedGoldenArchiveFailsWithEndOfFileAtEveryCut) {
    const QByteArray golden = GoldenArchive();
    for (qsizetype cut = 0; cut < golden.size(); ++cut) {
        SCOPED_TRACE(cut);
        CArchive in(golden.left(cut));
        EXPECT_EQ(CauseOf([&] { in.ReadObjectList<CTestItem>(); }), CArchiveException::endOfFile);
    }
}

// Random damage to a valid archive and random streams give an archive
// exception or a result, never a crash (the sanitizer build checks that).
TEST_F(ArchiveTest, DamagedStreamsNeverCrash) {
    const QByteArray golden = GoldenArchive();
    std::mt19937 rng(12345);
    auto rnd = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes;
        if (round % 4 == 3) {
            bytes.resize(rnd(64));
            for (char& c : bytes) c = static_cast<char>(rnd(256));
        } else {
            bytes = golden.left(golden.size() - rnd(40));
            for (int k = 1 + rnd(4); k > 0; --k)
                bytes[rnd(static_cast<int>(bytes.size()))] = static_cast<char>(rnd(256));
        }
        try {
            CArchive in(bytes);
            in.ReadObjectList<CTestItem>();
        } catch (const CArchiveException&) {
        }
    }
}

// ---- object references -------------------------------------------------------

TEST_F(ArchiveTest, ObjectWrittenTwiceIsStoredOnceAndReadBackAsTheSameObject) {
    CTestBlock block;
    block.m_nValue = 5;
    CArchive ar;
    ar.WriteObject(&block);
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&block); }), Bytes({0x02, 0x00}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(nullptr); }), Bytes({0x00, 0x00}));

    CArchive in(ar.Buffer());
    CArchive::ObjectRef a = in.ReadObjectRef();
    CArchive::ObjectRef b = in.ReadObjectRef();
    CArchive::ObjectRef c = in.ReadObjectRef();
    ASSERT_TRUE(a.owned);
    EXPECT_EQ(static_cast<CTestBlock*>(a.ptr)->m_nValue, 5);
    EXPECT_EQ(b.ptr, a.ptr);
    EXPECT_FALSE(b.owned);
    EXPECT_FALSE(c.ptr || c.owned);
}

TEST_F(ArchiveTest, ListCannotOwnAnObjectTwiceOrAnObjectOfAnotherClass) {
    CTestBlock block;
    CTestMark mark;
    {
        CArchive ar;
        ar.WriteObjectList(std::vector<CTestItem*>{&block, &block});
        CArchive in(ar.Buffer());
        EXPECT_EQ(CauseOf([&] { in.ReadObjectList<CTestItem>(); }), CArchiveException::badIndex);
    }
    {
        CArchive ar;
        ar.WriteObjectList(std::vector<CTestItem*>{&block, &mark});
        CArchive in(ar.Buffer());
        EXPECT_EQ(CauseOf([&] { in.ReadObjectList<CTestBlock>(); }), CArchiveException::badClass);
    }
}

// Indices above 0x7FFE need the 0x7FFF tag and a uint32; a class index
// carries bit 31 there.
TEST_F(ArchiveTest, BigIndicesUseTheLongTag) {
    // CTestItem is class index 1, the items objects 2 .. 0x7FFF.
    std::vector<std::unique_ptr<CTestItem>> items(0x7FFE);
    CArchive ar;
    for (auto& item : items) {
        item = std::make_unique<CTestItem>();
        ar.WriteObject(item.get());
    }
    CTestMark mark1, mark2;
    CTestItem lastItem;
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&mark1); }),  // class 0x8000, object 0x8001
              Bytes({0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'M', 'a', 'r', 'k'}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&mark2); }),  // object 0x8002
              Bytes({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(items[0x7FFC].get()); }), Bytes({0xFE, 0x7F}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(items[0x7FFD].get()); }),
              Bytes({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&mark2); }), Bytes({0xFF, 0x7F, 0x02, 0x80, 0x00, 0x00}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&lastItem); }), Bytes({0x01, 0x80}));

    CArchive in(ar.Buffer());
    std::vector<CArchive::ObjectRef> read(items.size());
    for (auto& r : read) r = in.ReadObjectRef();
    CArchive::ObjectRef m1 = in.ReadObjectRef();
    CArchive::ObjectRef m2 = in.ReadObjectRef();
    EXPECT_TRUE(m1.owned && m2.owned);
    EXPECT_TRUE(m2.ptr->IsKindOf(&CTestMark::classInfo()));
    EXPECT_EQ(in.ReadObjectRef().ptr, read[0x7FFC].ptr);
    EXPECT_EQ(in.ReadObjectRef().ptr, read[0x7FFD].ptr);
    EXPECT_EQ(in.ReadObjectRef().ptr, m2.ptr);
    CArchive::ObjectRef last = in.ReadObjectRef();
    EXPECT_TRUE(last.owned && last.ptr->GetRuntimeClass() == &CTestItem::classInfo());
    EXPECT_EQ(in.Remaining(), 0);
}

TEST_F(ArchiveTest, ClassIndex7FFEStillFitsTheShortTag) {
    // CTestItem is class index 1, the items objects 2 .. 0x7FFD.
    std::vector<std::unique_ptr<CTestItem>> items(0x7FFC);
    CArchive ar;
    for (auto& item : items) {
        item = std::make_unique<CTestItem>();
        ar.WriteObject(item.get());
    }
    CTestMark mark1, mark2;
    ar.WriteObject(&mark1);  // class 0x7FFE, object 0x7FFF
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&mark2); }), Bytes({0xFE, 0xFF}));  // object 0x8000
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&mark1); }), Bytes({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}));
    EXPECT_EQ(Written(ar, [&] { ar.WriteObject(&mark2); }), Bytes({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00}));

    CArchive in(ar.Buffer());
    for (size_t i = 0; i < items.size(); ++i) in.ReadObjectRef();
    CArchive::ObjectRef m1 = in.ReadObjectRef();
    CArchive::ObjectRef m2 = in.ReadObjectRef();
    EXPECT_TRUE(m2.owned && m2.ptr->IsKindOf(&CTestMark::classInfo()));
    EXPECT_EQ(in.ReadObjectRef().ptr, m1.ptr);
    EXPECT_EQ(in.ReadObjectRef().ptr, m2.ptr);
}

// ---- schemas -----------------------------------------------------------------

TEST_F(ArchiveTest, VersionableLoaderSeesTheStoredSchemaForEveryObject) {
    const QByteArray bytes = Bytes({
        0xFF, 0xFF, 0x07, 0x00, 0x0A, 0x00,                        // new class, schema 7
        'C',  'T',  'e',  's',  't',  'B',  'l',  'o',  'c', 'k',  // class index 1
        0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x00,            // object 2: int32 1, empty string
        0x01, 0x80,                                                // class index 1
        0x02, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x00,            // object 3: int32 2, empty string
    });
    CArchive in(bytes);
    CArchive::ObjectRef a = in.ReadObjectRef();
    CArchive::ObjectRef b = in.ReadObjectRef();
    for (CObject* p : {a.ptr, b.ptr}) {
        auto* block = static_cast<CTestBlock*>(p);
        EXPECT_EQ(block->m_nSchemaSeen, 7u);
        EXPECT_EQ(block->m_nSchemaSecondCall, 0xFFFFFFFFu);
    }
    EXPECT_EQ(in.GetObjectSchema(), 0xFFFFFFFFu);  // no object is being loaded
}

// ---- crafted streams ---------------------------------------------------------

TEST_F(ArchiveTest, CraftedStreamsFailWithTheirOwnCause) {
    using C = CArchiveException;
    const QByteArray newItem =
        Bytes({0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'I', 't', 'e', 'm'});
    auto refs = [](int n) {
        return [n](CArchive& ar) {
            std::vector<CArchive::ObjectRef> keep;
            for (int i = 0; i < n; ++i) keep.push_back(ar.ReadObjectRef());
        };
    };
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<void(CArchive&)> read;
        C::Cause cause;
    } cases[] = {
        {"unknown class", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'N', 'o', 'p', 'e'}), refs(1),
         C::badClass},
        {"class name of another case",
         Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'c', 't', 'e', 's', 't', 'b', 'l', 'o', 'c', 'k'}),
         refs(1), C::badClass},
        {"empty class name", Bytes({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}), refs(1), C::badClass},
        {"class name cut short", Bytes({0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00, 'C', 'T'}), refs(1),
         C::endOfFile},
        {"back reference before any object", Bytes({0x01, 0x00}), refs(1), C::badIndex},
        {"class reference before any class", Bytes({0x01, 0x80}), refs(1), C::badIndex},
        {"class index 0", Bytes({0x00, 0x80}), refs(1), C::badIndex},
        {"long object index never given", Bytes({0xFF, 0x7F, 0x00, 0x01, 0x00, 0x00}), refs(1), C::badIndex},
        {"long object index 0", Bytes({0xFF, 0x7F, 0x00, 0x00, 0x00, 0x00}), refs(1), C::badIndex},
        {"long class index never given", Bytes({0xFF, 0x7F, 0x05, 0x00, 0x00, 0x80}), refs(1), C::badIndex},
        {"object index used as a class", newItem + Bytes({0x02, 0x80}), refs(2), C::badIndex},
        {"class index used as an object", newItem + Bytes({0x01, 0x00}), refs(2), C::badIndex},
        {"long class index used as an object", newItem + Bytes({0xFF, 0x7F, 0x01, 0x00, 0x00, 0x00}), refs(2),
         C::badIndex},
        {"index one past the last", newItem + Bytes({0x03, 0x00}), refs(2), C::badIndex},
        {"other schema of a class that is not versionable",
         Bytes({0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'L', 'i', 'n', 'e'}), refs(1),
         C::badSchema},
        {"object data cut short",
         Bytes({0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'L', 'i', 'n', 'e', 0x07, 0x00}),
         refs(1), C::endOfFile},
        {"tag cut short", Bytes({0x01}), refs(1), C::endOfFile},
        {"huge 16-bit string", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}),
         [](CArchive& ar) { ar.ReadString(); }, C::endOfFile},
        {"huge 8-bit string", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
         [](CArchive& ar) { ar.ReadString(); }, C::endOfFile},
        {"string cut inside its length", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C}),
         [](CArchive& ar) { ar.ReadString(); }, C::endOfFile},
        {"string marker twice", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}),
         [](CArchive& ar) { ar.ReadString(); }, C::generic},
        {"huge list count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}),
         [](CArchive& ar) { ar.ReadObjectList<CTestItem>(); }, C::endOfFile},
        {"count of 8-byte elements beyond the end", Bytes({0x02, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
         [](CArchive& ar) { ar.ReadCountOf(8); }, C::endOfFile},
        {"huge byte block", Bytes({0x01, 0x02}), [](CArchive& ar) { ar.ReadBytes(size_t{1} << 40); },
         C::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive in(c.bytes);
        EXPECT_EQ(CauseOf([&] { c.read(in); }), c.cause);
    }
}

// Each CTestLine holds the next one inline; a crafted stream nested deeper
// than any real archive must fail cleanly instead of exhausting the stack.
TEST_F(ArchiveTest, NestingDepthIsBounded) {
    auto chain = [](int depth) {
        std::vector<std::unique_ptr<CTestLine>> lines(depth);
        for (auto& l : lines) l = std::make_unique<CTestLine>();
        for (int i = 0; i + 1 < depth; ++i) lines[i]->m_to.ptr = lines[i + 1].get();
        CArchive ar;
        ar.WriteObject(lines[0].get());
        return ar.Buffer();
    };
    {
        CArchive in(chain(CArchive::kMaxObjectDepth));
        CArchive::ObjectRef top = in.ReadObjectRef();
        int depth = 0;
        for (CObject* p = top.ptr; p; p = static_cast<CTestLine*>(p)->m_to.ptr) ++depth;
        EXPECT_EQ(depth, CArchive::kMaxObjectDepth);
    }
    {
        CArchive in(chain(CArchive::kMaxObjectDepth + 1));
        EXPECT_EQ(CauseOf([&] { in.ReadObjectRef(); }), CArchiveException::generic);
    }
}

TEST_F(ArchiveTest, WrongDirectionIsRefused) {
    CArchive store;
    EXPECT_EQ(CauseOf([&] { store.ReadByte(); }), CArchiveException::generic);
    CArchive load(Bytes({0}));
    EXPECT_EQ(CauseOf([&] { load.WriteByte(0); }), CArchiveException::generic);
}

// A registered class without a factory (an abstract base, say) named in a
// crafted stream fails as a bad class instead of yielding no object.
TEST_F(ArchiveTest, ClassWithoutFactoryIsRefused) {
    static const CRuntimeClass abstractClass{"CTestAbstract", 0, false, &CTestItem::classInfo(), nullptr};
    CRuntimeClassRegistry::Register(&abstractClass);
    CArchive in(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x0D, 0x00, 'C', 'T', 'e', 's', 't', 'A', 'b', 's', 't', 'r',
                       'a', 'c', 't'}));
    EXPECT_EQ(CauseOf([&] { in.ReadObjectRef(); }), CArchiveException::badClass);
}

}  // namespace
