#include "platform/archive.h"

#include <algorithm>
#include <cstring>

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

template <class U>
void StoreLittleEndian(U v, uint8_t* out) {
    for (size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

template <class U>
U LoadLittleEndian(const uint8_t* in) {
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(in[i]) << (8 * i));
    return v;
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

// An object loaded earlier in this archive; a null entry is one whose load failed.
CObject* LoadedObject(const std::map<uint32_t, CObject*>& loaded, uint32_t index) {
    auto it = loaded.find(index);
    if (it == loaded.end() || !it->second) Fail(CArchiveException::badIndex, "bad object index in archive");
    return it->second;
}

}  // namespace

CArchive::CArchive() : m_mode(store) {}

CArchive::CArchive(QByteArray bytes) : m_mode(load), m_buffer(std::move(bytes)) {}

void CArchive::Need(size_t n) const {
    if (m_mode != load) Fail(CArchiveException::generic, "reading from a storing archive");
    if (n > static_cast<size_t>(Remaining())) Fail(CArchiveException::endOfFile, "unexpected end of archive");
}

void CArchive::Append(const void* data, size_t n) {
    if (m_mode != store) Fail(CArchiveException::generic, "writing to a loading archive");
    // Values arrive a few bytes at a time: grow the buffer geometrically and
    // copy directly, which is several times faster than QByteArray::append.
    const qsizetype nOld = m_buffer.size();
    const qsizetype nNew = nOld + static_cast<qsizetype>(n);
    if (nNew > m_buffer.capacity()) m_buffer.reserve(std::max<qsizetype>(nNew, 2 * nOld + 256));
    m_buffer.resize(nNew);
    std::memcpy(m_buffer.data() + nOld, data, n);
}

// ---- plain values ----------------------------------------------------------

void CArchive::WriteUInt32(uint32_t v) {
    uint8_t b[4];
    StoreLittleEndian(v, b);
    Append(b, sizeof b);
}

void CArchive::WriteUInt16(uint16_t v) {
    uint8_t b[2];
    StoreLittleEndian(v, b);
    Append(b, sizeof b);
}

void CArchive::WriteInt32(int32_t v) { WriteUInt32(static_cast<uint32_t>(v)); }
void CArchive::WriteInt16(int16_t v) { WriteUInt16(static_cast<uint16_t>(v)); }
void CArchive::WriteByte(uint8_t v) { Append(&v, 1); }

void CArchive::WriteFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteUInt32(bits);
}

void CArchive::WriteDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    uint8_t b[8];
    StoreLittleEndian(bits, b);
    Append(b, sizeof b);
}

void CArchive::WriteBytes(const void* data, size_t n) {
    if (n) Append(data, n);
}

uint32_t CArchive::ReadUInt32() {
    Need(4);
    const auto v = LoadLittleEndian<uint32_t>(reinterpret_cast<const uint8_t*>(m_buffer.constData() + m_pos));
    m_pos += 4;
    return v;
}

uint16_t CArchive::ReadUInt16() {
    Need(2);
    const auto v = LoadLittleEndian<uint16_t>(reinterpret_cast<const uint8_t*>(m_buffer.constData() + m_pos));
    m_pos += 2;
    return v;
}

uint8_t CArchive::ReadByte() {
    Need(1);
    return static_cast<uint8_t>(m_buffer[m_pos++]);
}

int32_t CArchive::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
int16_t CArchive::ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }

float CArchive::ReadFloat() {
    const uint32_t bits = ReadUInt32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double CArchive::ReadDouble() {
    Need(8);
    const auto bits =
        LoadLittleEndian<uint64_t>(reinterpret_cast<const uint8_t*>(m_buffer.constData() + m_pos));
    m_pos += 8;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void CArchive::ReadBytes(void* data, size_t n) {
    Need(n);
    if (n) std::memcpy(data, m_buffer.constData() + m_pos, n);
    m_pos += static_cast<qsizetype>(n);
}

QByteArray CArchive::ReadBytes(size_t n) {
    Need(n);
    QByteArray out = m_buffer.mid(m_pos, static_cast<qsizetype>(n));
    m_pos += static_cast<qsizetype>(n);
    return out;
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
    QByteArray units(n * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<uint8_t*>(units.data());
    const ushort* in = s.utf16();
    for (qsizetype i = 0; i < n; ++i) StoreLittleEndian(static_cast<uint16_t>(in[i]), out + 2 * i);
    Append(units.constData(), static_cast<size_t>(units.size()));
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
        Need(length);
        QString s = QString::fromLatin1(m_buffer.constData() + m_pos, static_cast<qsizetype>(length));
        m_pos += length;
        return s;
    }
    const size_t bytes = static_cast<size_t>(length) * 2;
    Need(bytes);
    QString s(static_cast<qsizetype>(length), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const uint8_t*>(m_buffer.constData() + m_pos);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    for (uint32_t i = 0; i < length; ++i) out[i] = LoadLittleEndian<uint16_t>(in + 2 * i);
    m_pos += static_cast<qsizetype>(bytes);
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
    return m_nextIndex++;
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
    if (auto it = m_storedClasses.find(cls); it != m_storedClasses.end()) {
        WriteIndexTag(it->second, true);
        return;
    }
    const std::string& name = cls->m_strClassName;
    if (name.empty() || name.size() > 0xFFFF)
        Fail(CArchiveException::badClass, "class name cannot be stored");
    WriteUInt16(kNewClassTag);
    WriteUInt16(cls->m_wSchema);
    WriteUInt16(static_cast<uint16_t>(name.size()));
    WriteBytes(name.data(), name.size());
    m_storedClasses.emplace(cls, TakeIndex());
}

void CArchive::WriteObject(const CObject* obj) {
    if (!obj) {
        WriteUInt16(kNullTag);
        return;
    }
    if (auto it = m_storedObjects.find(obj); it != m_storedObjects.end()) {
        WriteIndexTag(it->second, false);
        return;
    }
    const CRuntimeClass* cls = obj->GetRuntimeClass();
    if (!cls) Fail(CArchiveException::badClass, "object without a class");
    WriteClass(cls);
    m_storedObjects.emplace(obj, TakeIndex());
    // Serialize is shared by storing and loading, so it is not const.
    const_cast<CObject*>(obj)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(uint32_t tag, uint16_t* storedSchema) {
    if (tag != kNewClassTag) {
        const uint32_t index = tag & ~kBigClassFlag;
        auto it = m_loadedClasses.find(index);
        if (it == m_loadedClasses.end()) Fail(CArchiveException::badIndex, "bad class index in archive");
        *storedSchema = it->second.schema;
        return it->second.cls;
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
    m_loadedClasses.emplace(index, LoadedClass{cls, schema});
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
            ref.ptr = LoadedObject(m_loadedObjects, tag);
            return ref;
        }
    } else if (tag & kClassTag) {
        if (tag != kNewClassTag) tag = kBigClassFlag | (tag & ~uint32_t{kClassTag});
    } else {
        ref.ptr = LoadedObject(m_loadedObjects, tag);
        return ref;
    }

    DepthGuard depth(m_nDepth);
    uint16_t schema = 0;
    const CRuntimeClass* cls = ReadClass(tag, &schema);
    ref.owned = cls->CreateObject();
    if (!ref.owned) Fail(CArchiveException::badClass, "class cannot be created: " + cls->m_strClassName);
    ref.ptr = ref.owned.get();

    const uint32_t index = TakeIndex();
    m_loadedObjects[index] = ref.ptr;
    m_nObjectSchema = schema;
    try {
        ref.ptr->Serialize(*this);
    } catch (...) {
        // The object dies with the exception; no later reference may reach it.
        m_loadedObjects[index] = nullptr;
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
