// Pure byte readers: the object archive and the message-text records of an upload.
#include "blocks/msgtextblock.h"
#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "image/msgtextrecord.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/archive.h"

namespace fuzz {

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
        CDorvaDoc doc;
        doc.m_hardware.wHardwareType = wHardware;
        ReadMsgTextSettingsWords(data, doc);
        const std::vector<uint8_t> records = MsgTextRecordsFromWire(data);
        for (int n = 1; n <= 3; ++n) {
            CBlockMSGTEXT newer(CBlockMSGTEXT::kType);
            if (ReadMsgTextRecord(newer, doc, records, n)) ResolveMsgTextFields(newer, doc);
            CBlockMSGTEXT older(CBlockMSGTEXT::kType);
            if (ReadOlderMsgTextSlot(older, doc, data, n)) ResolveMsgTextFields(older, doc);
        }
    }
}

}  // namespace fuzz
