#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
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

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    // The bytes written so far (storing) or given (loading).
    const QByteArray& Buffer() const { return m_buffer; }
    // Bytes not yet read (loading).
    qsizetype Remaining() const { return m_buffer.size() - m_pos; }

    // Context object handed to loaders (the document being loaded), not owned.
    CObject* m_pDocument = nullptr;

    // Plain values.
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteByte(uint8_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(const void* data, size_t n);
    void WriteString(const QString& s);
    void WriteCount(uint32_t n);

    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    uint8_t ReadByte();
    float ReadFloat();
    double ReadDouble();
    void ReadBytes(void* data, size_t n);
    QByteArray ReadBytes(size_t n);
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
    void Need(size_t n) const;
    void Append(const void* data, size_t n);
    void WriteIndexTag(uint32_t index, bool isClass);
    void WriteClass(const CRuntimeClass* cls);
    // `tag` is 0xFFFF for a class whose name follows, otherwise the class
    // index with bit 31 set.
    const CRuntimeClass* ReadClass(uint32_t tag, uint16_t* storedSchema);
    uint32_t TakeIndex();

    Mode m_mode;
    QByteArray m_buffer;
    qsizetype m_pos = 0;

    // Storing: indices given to classes and objects in order of appearance.
    std::unordered_map<const CObject*, uint32_t> m_storedObjects;
    std::unordered_map<const CRuntimeClass*, uint32_t> m_storedClasses;
    // Loading: index -> class (with the schema stored for it) or object,
    // index 0 unused.
    struct LoadedClass {
        const CRuntimeClass* cls;
        uint16_t schema;
    };
    std::map<uint32_t, LoadedClass> m_loadedClasses;
    std::map<uint32_t, CObject*> m_loadedObjects;
    int m_nDepth = 0;
    uint32_t m_nextIndex = 1;
    uint32_t m_nObjectSchema = 0xFFFFFFFF;
};
