#include "emulateddevice.h"

#include <gtest/gtest.h>

#include "comm/modbus.h"
#include "comm/seriallink.h"
#include "commtestsupport.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Space = EmulatedDevice::Space;

// The program's frames and serial link against the emulated device, one
// request and reply per call.
class EmulatedDeviceTest : public LinkToPeerTest<EmulatedDevice> {
protected:
    Outcome ReadRegisters(uint16_t first, uint16_t count, uint8_t function = 3) {
        return Send(m_modbus.BuildReadFrame(first, count, m_frame, function), 5 + 2 * count);
    }

    Outcome WriteRegisters(uint16_t first, const Bytes& data, uint8_t function = 16) {
        return Send(
            m_modbus.BuildWriteRegistersFrame(first, uint16_t(data.size() / 2), data, m_frame, function), 8);
    }
};

Bytes Pattern(size_t n, uint8_t seed) {
    Bytes bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
    return bytes;
}

Bytes DataOf(const Bytes& readReply) { return Bytes(readReply.begin() + 3, readReply.end() - 2); }

TEST_F(EmulatedDeviceTest, AnswersTheIdentification) {
    m_device.SetDeviceType(0x61, 0x07);
    const Outcome ident = ReadRegisters(210, 3);
    ASSERT_TRUE(ident.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(ident.reply, 3), 0);
    EXPECT_EQ(ident.reply.size(), 11u);
    EXPECT_EQ(ident.reply[3], 0x61);
    EXPECT_EQ(ident.reply[4], 0x07);
}

TEST_F(EmulatedDeviceTest, DownloadThenUploadSeesWhatWasWritten) {
    m_device.SetDeviceType(0x52);
    m_device.SetVersion(0xC200);
    Outcome start = Send(m_modbus.BuildBeginDownloadFrame(m_frame), 19);
    ASSERT_TRUE(start.ok);
    EXPECT_EQ(m_modbus.CheckBeginDownloadReply(start.reply, {0x5288, 0xC100, 1}), 0);

    const Bytes settings = Pattern(256, 3), text = Pattern(128, 99);
    ASSERT_TRUE(WriteRegisters(0x8C00, Bytes(settings.begin(), settings.begin() + 128)).ok);
    ASSERT_TRUE(WriteRegisters(0x8C40, Bytes(settings.begin() + 128, settings.end())).ok);
    const Outcome textWrite = WriteRegisters(0, text, 120);
    ASSERT_TRUE(textWrite.ok);
    EXPECT_EQ(textWrite.reply, (Bytes{0, 120, 0, 0, 0, 64, textWrite.reply[6], textWrite.reply[7]}));

    for (uint16_t block = 0; block < 2; ++block) {
        const Outcome verify = ReadRegisters(0x8C00 + 64 * block, 64);
        ASSERT_TRUE(verify.ok);
        EXPECT_EQ(m_modbus.CheckReadReply(verify.reply, 3), 0);
        EXPECT_EQ(DataOf(verify.reply),
                  Bytes(settings.begin() + 128 * block, settings.begin() + 128 * (block + 1)));
    }
    const Outcome textVerify = ReadRegisters(0, 64, 121);
    ASSERT_TRUE(textVerify.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(textVerify.reply, 121), 0);
    EXPECT_EQ(DataOf(textVerify.reply), text);
    EXPECT_EQ(m_device.Register(Space::Holding, 0), 0)
        << "message texts live apart from the holding registers";

    const Outcome end = Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8);
    ASSERT_TRUE(end.ok);
    EXPECT_TRUE(m_modbus.CheckEndDownloadReply(end.reply, 1));
    EXPECT_EQ(m_device.LastEndStatus(), 1);

    const Outcome upload = Send(m_modbus.BuildBeginUploadFrame(m_frame), 19);
    ASSERT_TRUE(upload.ok);
    EXPECT_EQ(m_modbus.CheckBeginUploadReply(upload.reply), 1);
    EXPECT_EQ(upload.reply[13] << 8 | upload.reply[14], 128) << "program size in words";
    EXPECT_EQ(upload.reply[15] << 8 | upload.reply[16], 64) << "message-text size in words";
    const Outcome endUpload = Send(m_modbus.BuildEndUploadFrame(1, m_frame), 8);
    ASSERT_TRUE(endUpload.ok);
    EXPECT_TRUE(m_modbus.CheckEndUploadReply(endUpload.reply, 1));
}

TEST_F(EmulatedDeviceTest, ClearLeavesNoProgramAndNoPassword) {
    m_device.SetProgramSize(0x3000, 0);
    m_device.SetPassword({0x42, 0x41, 0xFF, 0x43, 0xFF, 0xFF, 0xFF, 0xFF});
    Outcome upload = Send(m_modbus.BuildBeginUploadFrame(m_frame), 19);
    ASSERT_TRUE(upload.ok);
    EXPECT_EQ(m_modbus.CheckBeginUploadReply(upload.reply), 2) << "password set";

    ASSERT_TRUE(Send(m_modbus.BuildBeginDownloadFrame(m_frame), 19).ok);
    ASSERT_TRUE(WriteRegisters(0x8C00, Bytes(128, 0xFF)).ok);
    ASSERT_TRUE(Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8).ok);
    upload = Send(m_modbus.BuildBeginUploadFrame(m_frame), 19);
    ASSERT_TRUE(upload.ok);
    EXPECT_EQ(m_modbus.CheckBeginUploadReply(upload.reply), 9) << "No program!";
}

TEST_F(EmulatedDeviceTest, PasswordIsCheckedAsSent) {
    const Bytes password = {0x42, 0x41, 0xFF, 0x43, 0xFF, 0xFF, 0xFF, 0xFF};
    m_device.SetPassword(password);
    Outcome answer = Send(m_modbus.BuildPasswordFrame(Bytes(8, 0xFF), m_frame), 7);
    ASSERT_TRUE(answer.ok);
    EXPECT_FALSE(m_modbus.CheckPasswordReply(answer.reply));
    answer = Send(m_modbus.BuildPasswordFrame(password, m_frame), 7);
    ASSERT_TRUE(answer.ok);
    EXPECT_TRUE(m_modbus.CheckPasswordReply(answer.reply));
}

TEST_F(EmulatedDeviceTest, OlderSeriesAnswersTheShortStartReplies) {
    m_device.SetDeviceType(0x21, 0x01);
    m_device.SetVersion(0xB200);
    const Outcome start = Send(m_modbus.BuildBeginDownloadFrame(m_frame), 17);
    ASSERT_TRUE(start.ok);
    EXPECT_EQ(m_modbus.CheckBeginDownloadReply(start.reply, {0x2101, 0xB100, 1}), 0);
    EXPECT_EQ(m_modbus.CheckBeginDownloadReply(start.reply, {0x5188, 0xB100, 1}), 7);
}

TEST_F(EmulatedDeviceTest, ClockCalibrationAndSummerWinterRecords) {
    m_device.SetDeviceType(0x52, 0x01);
    const Bytes clock = {0x00, 0x03, 0x07, 0xE8, 0x00, 0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E};
    Outcome written = Send(m_modbus.BuildSettingsFrame(clock, m_frame, 220, 0x5201), 8);
    ASSERT_TRUE(written.ok);
    EXPECT_TRUE(m_modbus.CheckSettingsWriteReply(written.reply, 220));
    EXPECT_EQ(m_device.ClockDayOfWeek(), 3);
    const Outcome time = ReadRegisters(301, 6);
    ASSERT_TRUE(time.ok);
    EXPECT_EQ(DataOf(time.reply), Bytes(clock.begin() + 2, clock.end()));

    m_device.SetDeviceType(0x21, 0x01);
    written =
        Send(m_modbus.BuildSettingsFrame(Bytes(clock.begin() + 2, clock.end()), m_frame, 220, 0x2101), 8);
    ASSERT_TRUE(written.ok);
    EXPECT_TRUE(m_modbus.CheckSettingsWriteReply(written.reply, 220));

    written = Send(m_modbus.BuildSettingsFrame(Bytes{0x00, 0x01, 0x00, 0x05}, m_frame, 234), 8);
    ASSERT_TRUE(written.ok);
    EXPECT_TRUE(m_modbus.CheckSettingsWriteReply(written.reply, 234));
    const Outcome calibration = ReadRegisters(262, 2);
    ASSERT_TRUE(calibration.ok);
    EXPECT_EQ(DataOf(calibration.reply), (Bytes{0x00, 0x01, 0x00, 0x05}));

    const Bytes summerWinter = {0x02, 0, 0, 0, 0x0A, 0x1B, 0x03, 0x1F, 0x3C, 0, 0, 0};
    written = Send(m_modbus.BuildSettingsFrame(summerWinter, m_frame, 233), 16);
    ASSERT_TRUE(written.ok);
    EXPECT_TRUE(m_modbus.CheckSettingsWriteReply(written.reply, 233));
    const Outcome memory = Send(m_modbus.BuildMemoryReadFrame(0x200004B8, 12, m_frame), 21);
    ASSERT_TRUE(memory.ok);
    EXPECT_EQ(m_modbus.CheckMemoryReadReply(memory.reply), 0);
    // Mode, end month, end day, start month, start day and minutes, one per word.
    EXPECT_EQ(Bytes(memory.reply.begin() + 7, memory.reply.end() - 2),
              (Bytes{0x02, 0, 0x0A, 0, 0x1B, 0, 0x03, 0, 0x1F, 0, 0x3C, 0}));
}

TEST_F(EmulatedDeviceTest, SingleRegisterWritesAndBitAndInputReads) {
    const Bytes value = {0x12, 0x34};
    const Outcome write = Send(m_modbus.BuildWriteRegisterFrame(9160, value, m_frame, 6), 8);
    ASSERT_TRUE(write.ok);
    EXPECT_EQ(Bytes(write.reply.begin(), write.reply.begin() + 6), (Bytes{0, 6, 0x23, 0xC8, 0x12, 0x34}));
    EXPECT_EQ(m_device.Register(Space::Holding, 9160), 0x1234);

    m_device.SetCoils(256, {true, false, false, true, false, false, false, false, true});
    const Outcome coils = Send(m_modbus.BuildReadFrame(256, 128, m_frame, 1), 21);
    ASSERT_TRUE(coils.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(coils.reply, 1), 0);
    EXPECT_EQ(coils.reply[3], 0x09);
    EXPECT_EQ(coils.reply[4], 0x01);

    m_device.SetDiscreteInputs(128, {false, true});
    const Outcome inputs = Send(m_modbus.BuildReadFrame(128, 128, m_frame, 2), 21);
    ASSERT_TRUE(inputs.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(inputs.reply, 2), 0);
    EXPECT_EQ(inputs.reply[3], 0x02);

    const uint16_t analog[] = {0x0102, 0xFFFE};
    m_device.SetRegisters(Space::Input, 500, analog);
    const Outcome ai = ReadRegisters(500, 64, 4);
    ASSERT_TRUE(ai.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(ai.reply, 4), 0);
    EXPECT_EQ(Bytes(ai.reply.begin() + 3, ai.reply.begin() + 7), (Bytes{0x01, 0x02, 0xFF, 0xFE}));
}

TEST_F(EmulatedDeviceTest, ScriptedFaultsGiveTheirResultCodes) {
    struct Case {
        const char* name;
        FaultScript fault;
        bool ok;
        CommResult error;
        int check;
    };
    const std::vector<Case> cases = {
        {"corrupted CRC", {.kind = DeviceFault::CorruptCrc}, true, 0, 6},
        {"wrong function code", {.kind = DeviceFault::WrongFunction}, true, 0, 3},
        {"exception reply",
         {.kind = DeviceFault::ExceptionReply, .exceptionCode = 4},
         false,
         COMM_EXCEPTION_REPLY,
         -1},
        {"no reply", {.kind = DeviceFault::NoReply}, false, COMM_TIMEOUT, -1},
        {"short reply", {.kind = DeviceFault::ShortReply, .missingBytes = 4}, false, COMM_TIMEOUT, -1},
    };
    for (const Case& c : cases) {
        m_device.InjectFault(c.fault);
        const Outcome outcome = ReadRegisters(210, 3);
        EXPECT_EQ(outcome.ok, c.ok) << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name;
        if (c.check >= 0) {
            EXPECT_EQ(m_modbus.CheckReadReply(outcome.reply, 3), c.check) << c.name;
        }
    }
    // The faults are used up: the next request is answered normally.
    EXPECT_EQ(m_modbus.CheckReadReply(ReadRegisters(210, 3).reply, 3), 0);
}

TEST_F(EmulatedDeviceTest, FaultsCanTargetOneFunctionAndRepeat) {
    m_device.InjectFault(
        {.kind = DeviceFault::ExceptionReply, .function = 16, .times = 2, .exceptionCode = 6});
    EXPECT_TRUE(ReadRegisters(210, 3).ok);
    const Bytes data(4, 0xAA);
    for (int i = 0; i < 2; ++i) {
        const Outcome refused = Send(m_modbus.BuildWriteRegistersFrame(0x100, 2, data, m_frame, 16), 8);
        EXPECT_EQ(refused.error, COMM_EXCEPTION_REPLY);
    }
    EXPECT_EQ(m_device.Register(Space::Holding, 0x100), 0) << "a refused write changes nothing";
    EXPECT_TRUE(WriteRegisters(0x100, data).ok);
    EXPECT_EQ(m_device.Register(Space::Holding, 0x100), 0xAAAA);
}

TEST_F(EmulatedDeviceTest, RefusesWhatItCannotDoAndIgnoresOtherAddresses) {
    Outcome refused = Send(m_modbus.BuildReadFrame(0, 126, m_frame, 3), 257);
    EXPECT_EQ(refused.error, COMM_EXCEPTION_REPLY);
    QString text;
    EXPECT_EQ(DescribeModbusException(refused.reply, text), 3);

    refused = Send(m_modbus.BuildReadFrame(0, 1, m_frame, 0x41), 7);
    EXPECT_EQ(refused.error, COMM_EXCEPTION_REPLY);
    EXPECT_EQ(DescribeModbusException(refused.reply, text), 1);
    EXPECT_EQ(text, "No=1->ILLEGAL FUNCTION");

    m_device.SetAddress(7);
    m_modbus.m_bySlaveAddress = 7;
    const Outcome own = ReadRegisters(210, 3);
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(own.reply[0], 7);
    EXPECT_EQ(m_modbus.CheckReadReply(own.reply, 3), 0);
    m_modbus.m_bySlaveAddress = 8;
    EXPECT_EQ(Send(m_modbus.BuildReadFrame(210, 3, m_frame, 3), 11).error, COMM_TIMEOUT);
}

}  // namespace
