#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/runtimeclass.h"

// Failure while reading or writing an archive. The cause tells the document
// layer which of the framework's messages to show.
class CArchiveException : public std::runtime_error {
public:
    enum Cause {
        generic,
        endOfFile,  // the stream ended inside a value
        badIndex,   // an object or class index that was never given out
        badClass,   // a class name that is not registered, or of the wrong kind
        badSchema,  // a stored schema that the class does not accept
    };
    CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
    Cause m_cause;
};

// The framework's object archive over an in-memory byte stream, byte for byte:
// little-endian values, strings with the 0xFF 0xFFFE marker, counts with the
// 0xFFFF escape and object references with class and object indices.
//
// A storing archive appends to Buffer(); a loading archive reads the bytes it
// was given. Project files, undo snapshots and the diagram clipboard all use it.
class CArchive {
public:
    enum Mode { store, load };

    // A storing archive.
    CArchive();
    // A loading archive over `bytes`.
    explicit CArchive(QByteArray bytes);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    // The bytes written so far (storing) or given (loading).
    const QByteArray& Buffer();
    // Bytes not yet read (loading).
    qsizetype Remaining() const { return m_pReadEnd - m_pRead; }
    // Storing: room for nBytes in all, so that writing them allocates nothing.
    void Reserve(qsizetype nBytes);

    // Context object handed to loaders (the document being loaded), not owned.
    CObject* m_pDocument = nullptr;

    // Plain values.
    void WriteInt32(int32_t v) { WriteUInt32(static_cast<uint32_t>(v)); }
    void WriteUInt32(uint32_t v) { StoreLittleEndian(v, Room(4)); }
    void WriteInt16(int16_t v) { WriteUInt16(static_cast<uint16_t>(v)); }
    void WriteUInt16(uint16_t v) { StoreLittleEndian(v, Room(2)); }
    void WriteByte(uint8_t v) { *Room(1) = v; }
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(const void* data, size_t n);
    // Several 32-bit values in a row.
    void WriteInt32s(const int32_t* values, size_t n);
    void WriteString(const QString& s);
    void WriteCount(uint32_t n);

    int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
    uint32_t ReadUInt32() { return LoadLittleEndian<uint32_t>(Take(4)); }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
    uint16_t ReadUInt16() { return LoadLittleEndian<uint16_t>(Take(2)); }
    uint8_t ReadByte() { return *Take(1); }
    float ReadFloat();
    double ReadDouble();
    void ReadBytes(void* data, size_t n);
    QByteArray ReadBytes(size_t n);
    // Several 32-bit values in a row.
    void ReadInt32s(int32_t* values, size_t n);
    // Accepts the 16-bit form and the framework's older 8-bit form.
    QString ReadString();
    uint32_t ReadCount();
    // A count of elements that take at least nBytesEach bytes each: a count
    // the rest of the archive cannot hold is a cut or damaged file.
    uint32_t ReadCountOf(size_t nBytesEach);

    // Object references. Writing an object already written into this archive
    // writes only its index; writing null writes tag 0.
    void WriteObject(const CObject* obj);

    // The result of reading one object reference: a newly created object is
    // returned owned (and in `ptr`); a back-reference to an object read
    // earlier returns that object in `ptr` only; tag 0 returns both empty.
    struct ObjectRef {
        CObject* ptr = nullptr;
        std::unique_ptr<CObject> owned;
    };
    ObjectRef ReadObjectRef();

    // Reads one reference that must be a new object of class `T` (or derived)
    // or null; anything else fails with badClass (or badIndex for a back
    // reference, which an owning list cannot hold twice).
    template <class T>
    std::unique_ptr<T> ReadOwnedObject() {
        ObjectRef ref = ReadObjectRef();
        if (!ref.ptr) return nullptr;
        if (!ref.owned) throw CArchiveException(CArchiveException::badIndex, "object referenced twice");
        if (!ref.ptr->IsKindOf(&T::classInfo()))
            throw CArchiveException(CArchiveException::badClass, "object of an unexpected class");
        return std::unique_ptr<T>(static_cast<T*>(ref.owned.release()));
    }

    // Object list or array: a count, then one reference per element.
    template <class Range>
    void WriteObjectList(const Range& objects) {
        WriteCount(static_cast<uint32_t>(std::size(objects)));
        for (const auto& p : objects) WriteObject(&*p);
    }
    template <class T>
    std::vector<std::unique_ptr<T>> ReadObjectList() {
        const uint32_t n = ReadCount();
        std::vector<std::unique_ptr<T>> out;
        out.reserve(std::min<uint32_t>(n, static_cast<uint32_t>(Remaining() / 2 + 1)));
        for (uint32_t i = 0; i < n; ++i) out.push_back(ReadOwnedObject<T>());
        return out;
    }

    // The schema stored with the class of the object now being loaded. The
    // framework hands it out once per object: the first call answers the
    // schema, later calls (uint32)-1, until the next object starts.
    uint32_t GetObjectSchema();

    // Deepest nesting of objects inside objects that a loading archive
    // accepts, so that a crafted stream cannot exhaust the stack.
    static constexpr int kMaxObjectDepth = 256;

private:
    template <class U>
    static void StoreLittleEndian(U v, uint8_t* out) {
        for (size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    template <class U>
    static U LoadLittleEndian(const uint8_t* in) {
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(in[i]) << (8 * i));
        return v;
    }

    // Storing: where the next n bytes go (the buffer grows when it is full).
    uint8_t* Room(size_t n) {
        if (static_cast<qsizetype>(n) > m_nRoom - m_nSize) Grow(n);
        uint8_t* p = m_pWrite + m_nSize;
        m_nSize += static_cast<qsizetype>(n);
        return p;
    }
    // Loading: the next n bytes, consumed; a stream that ends before fails.
    const uint8_t* Take(size_t n) {
        if (n > static_cast<size_t>(m_pReadEnd - m_pRead)) Need(n);
        const uint8_t* p = m_pRead;
        m_pRead += n;
        return p;
    }
    void Grow(size_t n);
    void Need(size_t n) const;
    void WriteIndexTag(uint32_t index, bool isClass);
    void WriteClass(const CRuntimeClass* cls);
    // `tag` is 0xFFFF for a class whose name follows, otherwise the class
    // index with bit 31 set.
    const CRuntimeClass* ReadClass(uint32_t tag, uint16_t* storedSchema);
    uint32_t TakeIndex();
    // An object read earlier under that index; a bad or failed one fails.
    CObject* LoadedObject(uint32_t index) const;

    // Indices given to pointers (classes, objects) in order of appearance:
    // open addressing, as an archive stores thousands of objects.
    class PointerIndex {
    public:
        // The index of p, or 0 when p has none.
        uint32_t Find(const void* p) const;
        void Add(const void* p, uint32_t index);

    private:
        struct Slot {
            const void* p = nullptr;
            uint32_t index = 0;
        };
        size_t SlotOf(const void* p) const;
        std::vector<Slot> m_slots;
        size_t m_nUsed = 0;
    };

    Mode m_mode;
    // Storing: m_buffer holds m_nRoom bytes, of which the first m_nSize are
    // written; m_pWrite is its data. Loading: the bytes between m_pRead and
    // m_pReadEnd are still to be read.
    QByteArray m_buffer;
    uint8_t* m_pWrite = nullptr;
    qsizetype m_nSize = 0;
    qsizetype m_nRoom = 0;
    const uint8_t* m_pRead = nullptr;
    const uint8_t* m_pReadEnd = nullptr;

    // Storing: indices given to classes and objects.
    PointerIndex m_storedObjects;
    PointerIndex m_storedClasses;
    // Loading: entry i is the class (with the schema stored for it) or the
    // object given index i; index 0 unused. A failed object's entry is null.
    struct LoadedEntry {
        const CRuntimeClass* cls = nullptr;
        uint16_t schema = 0;
        CObject* obj = nullptr;
    };
    std::vector<LoadedEntry> m_loaded;
    // Loading: the one-character strings read so far, by character (ASCII).
    std::array<QString, 128> m_oneCharacterStrings;
    int m_nDepth = 0;
    uint32_t m_nextIndex = 1;
    uint32_t m_nObjectSchema = 0xFFFFFFFF;
};
