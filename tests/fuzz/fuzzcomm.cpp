// Device replies: every reply check of the Modbus frame layer.
#include "comm/modbus.h"
#include "fuzzentries.h"
#include "fuzzprocess.h"

namespace fuzz {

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

}  // namespace fuzz
