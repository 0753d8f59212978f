#include "platform/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace {

// Object reference tags.
constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;      // ORed with a class index that fits in 15 bits
constexpr uint16_t kBigObjectTag = 0x7FFF;  // a uint32 index follows
constexpr uint32_t kBigClassFlag = 0x80000000;
// Largest index that still fits into the 16-bit tag itself.
constexpr uint32_t kMaxSmallIndex = 0x7FFE;
// Indices share the 31 bits below the class flag of the big form.
constexpr uint32_t kMaxIndex = 0x7FFFFFFF;

// String prefix: 0xFF, then 0xFFFE marks 16-bit characters.
constexpr uint8_t kLengthEscape = 0xFF;
constexpr uint16_t kUnicodeMarker = 0xFFFE;
constexpr uint16_t kLongLength = 0xFFFF;
// Count prefix: 0xFFFF, then a uint32.
constexpr uint16_t kLongCount = 0xFFFF;

constexpr uint32_t kNoSchema = 0xFFFFFFFF;

[[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& what) {
    throw CArchiveException(cause, what);
}

// Sets the nesting depth back when an object's load ends, normally or not.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) {
        if (++m_depth > CArchive::kMaxObjectDepth) {
            --m_depth;
            Fail(CArchiveException::generic, "objects nested too deeply");
        }
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

}  // namespace

CArchive::CArchive() : m_mode(store) {}

CArchive::CArchive(QByteArray bytes) : m_mode(load), m_buffer(std::move(bytes)) {
    m_pRead = reinterpret_cast<const uint8_t*>(m_buffer.constData());
    m_pReadEnd = m_pRead + m_buffer.size();
    // A stored object takes a few hundred bytes: room for the indices of a
    // typical archive, grown when it holds more.
    m_loaded.reserve(static_cast<size_t>(m_buffer.size() / 256 + 16));
}

const QByteArray& CArchive::Buffer() {
    if (m_mode == store && m_buffer.size() != m_nSize) {
        m_buffer.resize(m_nSize);
        // The caller may keep a copy that shares these bytes: the next write
        // goes through Grow, which gives the archive bytes of its own.
        m_nRoom = m_nSize;
    }
    return m_buffer;
}

void CArchive::Reserve(qsizetype nBytes) {
    if (m_mode == store && nBytes > m_nRoom) Grow(static_cast<size_t>(nBytes - m_nSize));
}

void CArchive::Need(size_t n) const {
    if (m_mode != load) Fail(CArchiveException::generic, "reading from a storing archive");
    if (n > static_cast<size_t>(Remaining())) Fail(CArchiveException::endOfFile, "unexpected end of archive");
}

void CArchive::Grow(size_t n) {
    if (m_mode != store) Fail(CArchiveException::generic, "writing to a loading archive");
    // Values arrive a few bytes at a time: the buffer grows geometrically
    // and they are stored straight into it.
    const qsizetype nNeeded = m_nSize + static_cast<qsizetype>(n);
    const qsizetype nRoom = std::max<qsizetype>(nNeeded, std::max<qsizetype>(2 * m_nRoom, 4096));
    m_buffer.resize(nRoom);
    m_pWrite = reinterpret_cast<uint8_t*>(m_buffer.data());
    m_nRoom = nRoom;
}

// ---- plain values ----------------------------------------------------------

void CArchive::WriteFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteUInt32(bits);
}

void CArchive::WriteDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    StoreLittleEndian(bits, Room(8));
}

void CArchive::WriteBytes(const void* data, size_t n) {
    if (n) std::memcpy(Room(n), data, n);
}

void CArchive::WriteInt32s(const int32_t* values, size_t n) {
    uint8_t* out = Room(4 * n);
    if constexpr (std::endian::native == std::endian::little) {
        if (n) std::memcpy(out, values, 4 * n);
    } else {
        for (size_t i = 0; i < n; ++i) StoreLittleEndian(static_cast<uint32_t>(values[i]), out + 4 * i);
    }
}

float CArchive::ReadFloat() {
    const uint32_t bits = ReadUInt32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double CArchive::ReadDouble() {
    const auto bits = LoadLittleEndian<uint64_t>(Take(8));
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void CArchive::ReadBytes(void* data, size_t n) {
    const uint8_t* in = Take(n);
    if (n) std::memcpy(data, in, n);
}

QByteArray CArchive::ReadBytes(size_t n) {
    const uint8_t* in = Take(n);
    return QByteArray(reinterpret_cast<const char*>(in), static_cast<qsizetype>(n));
}

void CArchive::ReadInt32s(int32_t* values, size_t n) {
    const uint8_t* in = Take(4 * n);
    if constexpr (std::endian::native == std::endian::little) {
        if (n) std::memcpy(values, in, 4 * n);
    } else {
        for (size_t i = 0; i < n; ++i)
            values[i] = static_cast<int32_t>(LoadLittleEndian<uint32_t>(in + 4 * i));
    }
}

// ---- strings ---------------------------------------------------------------

// Always the 16-bit form: 0xFF 0xFFFE, the length in characters, UTF-16LE.
void CArchive::WriteString(const QString& s) {
    const qsizetype n = s.size();
    if (static_cast<uint64_t>(n) > 0xFFFFFFFFu) Fail(CArchiveException::generic, "string too long");
    WriteByte(kLengthEscape);
    WriteUInt16(kUnicodeMarker);
    if (n < kLengthEscape) {
        WriteByte(static_cast<uint8_t>(n));
    } else {
        WriteByte(kLengthEscape);
        if (n < kUnicodeMarker) {
            WriteUInt16(static_cast<uint16_t>(n));
        } else {
            WriteUInt16(kLongLength);
            WriteUInt32(static_cast<uint32_t>(n));
        }
    }
    if (n == 0) return;
    uint8_t* out = Room(static_cast<size_t>(n) * 2);
    const char16_t* in = s.constData() ? reinterpret_cast<const char16_t*>(s.constData()) : u"";
    for (qsizetype i = 0; i < n; ++i) StoreLittleEndian(static_cast<uint16_t>(in[i]), out + 2 * i);
}

// Reads either form. The length prefix is a byte, or 0xFF and a uint16, or
// 0xFF 0xFFFF and a uint32; the marker 0xFFFE in the uint16 place switches to
// 16-bit characters and is followed by a length prefix of its own. Without
// the marker the characters are 8-bit (taken as Latin-1).
QString CArchive::ReadString() {
    bool wide = false;
    uint32_t length = ReadByte();
    if (length == kLengthEscape) {
        uint16_t w = ReadUInt16();
        if (w == kUnicodeMarker) {
            wide = true;
            length = ReadByte();
            if (length == kLengthEscape) {
                w = ReadUInt16();
                if (w == kUnicodeMarker) Fail(CArchiveException::generic, "malformed string length");
            }
        }
        if (length == kLengthEscape) length = (w == kLongLength) ? ReadUInt32() : w;
    }

    if (!wide) {
        const uint8_t* in = Take(length);
        return QString::fromLatin1(reinterpret_cast<const char*>(in), static_cast<qsizetype>(length));
    }
    const uint8_t* in = Take(static_cast<size_t>(length) * 2);
    // Most stored strings are empty: they need no allocation. Strings of one
    // character (the cells of message-text grids, hundreds of them) share one
    // copy per character.
    if (length == 0) return QString();
    if (length == 1) {
        const char16_t ch = LoadLittleEndian<uint16_t>(in);
        if (ch < m_oneCharacterStrings.size()) {
            QString& shared = m_oneCharacterStrings[ch];
            if (shared.isNull()) shared = QString(QChar(ch));
            return shared;
        }
    }
    QString s(static_cast<qsizetype>(length), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    for (uint32_t i = 0; i < length; ++i) out[i] = LoadLittleEndian<uint16_t>(in + 2 * i);
    return s;
}

// ---- counts ----------------------------------------------------------------

void CArchive::WriteCount(uint32_t n) {
    if (n < kLongCount) {
        WriteUInt16(static_cast<uint16_t>(n));
    } else {
        WriteUInt16(kLongCount);
        WriteUInt32(n);
    }
}

uint32_t CArchive::ReadCount() {
    const uint16_t w = ReadUInt16();
    return w == kLongCount ? ReadUInt32() : w;
}

uint32_t CArchive::ReadCountOf(size_t nBytesEach) {
    const uint32_t n = ReadCount();
    if (uint64_t(n) * nBytesEach > uint64_t(Remaining()))
        Fail(CArchiveException::endOfFile, "count beyond the end of the archive");
    return n;
}

// ---- object references -----------------------------------------------------

uint32_t CArchive::TakeIndex() {
    if (m_nextIndex > kMaxIndex) Fail(CArchiveException::generic, "too many objects in one archive");
    if (m_mode == load) m_loaded.resize(m_nextIndex + 1);
    return m_nextIndex++;
}

CObject* CArchive::LoadedObject(uint32_t index) const {
    if (index >= m_loaded.size() || !m_loaded[index].obj)
        Fail(CArchiveException::badIndex, "bad object index in archive");
    return m_loaded[index].obj;
}

size_t CArchive::PointerIndex::SlotOf(const void* p) const {
    // Objects lie at least 16 bytes apart: the low bits carry nothing.
    const auto key = reinterpret_cast<uintptr_t>(p) >> 4;
    return static_cast<size_t>(key * 0x9E3779B97F4A7C15ull) & (m_slots.size() - 1);
}

uint32_t CArchive::PointerIndex::Find(const void* p) const {
    if (m_slots.empty()) return 0;
    for (size_t i = SlotOf(p);; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i].p == p) return m_slots[i].index;
        if (!m_slots[i].p) return 0;
    }
}

void CArchive::PointerIndex::Add(const void* p, uint32_t index) {
    // At most half full, so that a search soon meets a free slot.
    if (2 * (m_nUsed + 1) > m_slots.size()) {
        std::vector<Slot> old =
            std::exchange(m_slots, std::vector<Slot>(std::max<size_t>(64, 2 * m_slots.size())));
        m_nUsed = 0;
        for (const Slot& slot : old)
            if (slot.p) Add(slot.p, slot.index);
    }
    size_t i = SlotOf(p);
    while (m_slots[i].p) i = (i + 1) & (m_slots.size() - 1);
    m_slots[i] = {p, index};
    ++m_nUsed;
}

// A reference to an index given out before: the tag alone when it fits,
// otherwise 0x7FFF and the uint32 index (bit 31 set for a class).
void CArchive::WriteIndexTag(uint32_t index, bool isClass) {
    if (index <= kMaxSmallIndex) {
        WriteUInt16(static_cast<uint16_t>(isClass ? (kClassTag | index) : index));
    } else {
        WriteUInt16(kBigObjectTag);
        WriteUInt32(isClass ? (kBigClassFlag | index) : index);
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
    if (const uint32_t index = m_storedClasses.Find(cls)) {
        WriteIndexTag(index, true);
        return;
    }
    const std::string& name = cls->m_strClassName;
    if (name.empty() || name.size() > 0xFFFF)
        Fail(CArchiveException::badClass, "class name cannot be stored");
    WriteUInt16(kNewClassTag);
    WriteUInt16(cls->m_wSchema);
    WriteUInt16(static_cast<uint16_t>(name.size()));
    WriteBytes(name.data(), name.size());
    m_storedClasses.Add(cls, TakeIndex());
}

void CArchive::WriteObject(const CObject* obj) {
    if (!obj) {
        WriteUInt16(kNullTag);
        return;
    }
    if (const uint32_t index = m_storedObjects.Find(obj)) {
        WriteIndexTag(index, false);
        return;
    }
    const CRuntimeClass* cls = obj->GetRuntimeClass();
    if (!cls) Fail(CArchiveException::badClass, "object without a class");
    WriteClass(cls);
    m_storedObjects.Add(obj, TakeIndex());
    // Serialize is shared by storing and loading, so it is not const.
    const_cast<CObject*>(obj)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(uint32_t tag, uint16_t* storedSchema) {
    if (tag != kNewClassTag) {
        const uint32_t index = tag & ~kBigClassFlag;
        if (index >= m_loaded.size() || !m_loaded[index].cls)
            Fail(CArchiveException::badIndex, "bad class index in archive");
        *storedSchema = m_loaded[index].schema;
        return m_loaded[index].cls;
    }

    const uint16_t schema = ReadUInt16();
    const uint16_t nameLength = ReadUInt16();
    const QByteArray name = ReadBytes(nameLength);
    const CRuntimeClass* cls = CRuntimeClassRegistry::Find(std::string_view(name.constData(), name.size()));
    if (!cls) Fail(CArchiveException::badClass, "unknown class in archive: " + name.toStdString());
    if (!cls->m_bVersionable && schema != cls->m_wSchema)
        Fail(CArchiveException::badSchema, "stored schema " + std::to_string(schema) + " of class " +
                                               cls->m_strClassName + " is not " +
                                               std::to_string(cls->m_wSchema));
    const uint32_t index = TakeIndex();
    m_loaded[index].cls = cls;
    m_loaded[index].schema = schema;
    *storedSchema = schema;
    return cls;
}

CArchive::ObjectRef CArchive::ReadObjectRef() {
    ObjectRef ref;
    uint32_t tag = ReadUInt16();
    if (tag == kNullTag) return ref;

    if (tag == kBigObjectTag) {
        tag = ReadUInt32();
        if (!(tag & kBigClassFlag)) {
            ref.ptr = LoadedObject(tag);
            return ref;
        }
    } else if (tag & kClassTag) {
        if (tag != kNewClassTag) tag = kBigClassFlag | (tag & ~uint32_t{kClassTag});
    } else {
        ref.ptr = LoadedObject(tag);
        return ref;
    }

    DepthGuard depth(m_nDepth);
    uint16_t schema = 0;
    const CRuntimeClass* cls = ReadClass(tag, &schema);
    ref.owned = cls->CreateObject();
    if (!ref.owned) Fail(CArchiveException::badClass, "class cannot be created: " + cls->m_strClassName);
    ref.ptr = ref.owned.get();

    const uint32_t index = TakeIndex();
    m_loaded[index].obj = ref.ptr;
    m_nObjectSchema = schema;
    try {
        ref.ptr->Serialize(*this);
    } catch (...) {
        // The object dies with the exception; no later reference may reach it.
        m_loaded[index].obj = nullptr;
        m_nObjectSchema = kNoSchema;
        throw;
    }
    m_nObjectSchema = kNoSchema;
    return ref;
}

uint32_t CArchive::GetObjectSchema() {
    const uint32_t schema = m_nObjectSchema;
    m_nObjectSchema = kNoSchema;
    return schema;
}
