// Our frames, CRC and checks against libmodbus, an implementation written
// elsewhere: a libmodbus RTU server answers the link's requests, and a libmodbus
// client talks to the emulated device.
#include <gtest/gtest.h>
#include <modbus/modbus.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

#include "comm/modbus.h"
#include "comm/seriallink.h"
#include "commtestsupport.h"
#include "emulateddevice.h"
#include "libmodbusserver.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The link with a libmodbus server playing the device.
class LinkToLibmodbusServer : public LinkToPeerTest<LibmodbusServer> {
protected:
    void SetUp() override {
        LinkToPeerTest::SetUp();
        m_modbus.m_bySlaveAddress = 1;  // libmodbus does not answer the broadcast address 0
    }
};

TEST_F(LinkToLibmodbusServer, ReadHoldingRegistersPassesOurCheck) {
    m_device.SetRegister(210, 0x5201);
    m_device.SetRegister(211, 0xA55A);
    m_device.SetRegister(212, 0x0003);
    const Outcome read = Send(m_modbus.BuildReadFrame(210, 3, m_frame, 3), 11);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(read.reply, 3), 0);
    EXPECT_EQ(Bytes(read.reply.begin() + 3, read.reply.begin() + 9),
              (Bytes{0x52, 0x01, 0xA5, 0x5A, 0x00, 0x03}));
}

TEST_F(LinkToLibmodbusServer, WritesAreEchoedWithTheSameCrc) {
    const Bytes value = {0xBE, 0xEF};
    const int length = m_modbus.BuildWriteRegisterFrame(200, value, m_frame, 6);
    const Bytes sent(m_frame.begin(), m_frame.begin() + length);
    Outcome written = Send(length, 8);
    ASSERT_TRUE(written.ok);
    EXPECT_EQ(written.reply, sent) << "function 6 echoes the request, CRC included";
    EXPECT_EQ(m_device.Register(200), 0xBEEF);

    Bytes data(128);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 13 + 1);
    written = Send(m_modbus.BuildWriteRegistersFrame(300, 64, data, m_frame, 16), 8);
    ASSERT_TRUE(written.ok);
    // libmodbus answers [1][16][register][count] with its own CRC; ours must agree.
    ModbusFrame expected{};
    std::copy_n(m_frame.begin(), 6, expected.begin());
    ASSERT_EQ(CModBus::AppendCrc(expected, 6), 0);
    EXPECT_EQ(written.reply, Bytes(expected.begin(), expected.begin() + 8));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(m_device.Register(300 + i), data[2 * i] << 8 | data[2 * i + 1]) << i;

    const Outcome read = Send(m_modbus.BuildReadFrame(300, 64, m_frame, 3), 133);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(read.reply, 3), 0);
    EXPECT_EQ(Bytes(read.reply.begin() + 3, read.reply.end() - 2), data);
}

TEST_F(LinkToLibmodbusServer, ItsExceptionReplyIsRecognised) {
    const Outcome refused = Send(m_modbus.BuildReadFrame(990, 64, m_frame, 3), 133);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, COMM_EXCEPTION_REPLY);
    QString text;
    EXPECT_EQ(DescribeModbusException(refused.reply, text), 2);
    EXPECT_EQ(text, "No=2->ILLIGAL DATA ADDRESS");
    EXPECT_TRUE(m_host.m_log.isEmpty());
}

// libmodbus as the client of the emulated device.
class LibmodbusClientToDevice : public ::testing::Test {
protected:
    void SetUp() override {
        m_ctx = modbus_new_rtu(m_device.Path().toLocal8Bit().constData(), 115200, 'N', 8, 1);
        ASSERT_NE(m_ctx, nullptr);
        modbus_set_slave(m_ctx, 1);
        ASSERT_EQ(modbus_connect(m_ctx), 0) << modbus_strerror(errno);
        modbus_set_response_timeout(m_ctx, 1, 0);
    }
    void TearDown() override {
        modbus_close(m_ctx);
        modbus_free(m_ctx);
    }

    // The frame our builder makes for the same request, for slave 1.
    Bytes OurFrame(int length) const { return Bytes(m_frame.begin(), m_frame.begin() + length); }

    EmulatedDevice m_device;
    modbus_t* m_ctx = nullptr;
    CModBus m_modbus;
    ModbusFrame m_frame{};
};

TEST_F(LibmodbusClientToDevice, RegistersReadAndWriteAndFramesMatchOurs) {
    m_modbus.m_bySlaveAddress = 1;
    m_device.SetDeviceType(0x52, 0x01);
    uint16_t ident[3] = {};
    ASSERT_EQ(modbus_read_registers(m_ctx, 210, 3, ident), 3) << modbus_strerror(errno);
    EXPECT_EQ(ident[0], 0x5201);

    ASSERT_EQ(modbus_write_register(m_ctx, 9160, 0x1234), 1) << modbus_strerror(errno);
    EXPECT_EQ(m_device.Register(EmulatedDevice::Space::Holding, 9160), 0x1234);

    std::vector<uint16_t> block(64);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint16_t>(0x8000 + i * 257);
    ASSERT_EQ(modbus_write_registers(m_ctx, 0x8C00, 64, block.data()), 64) << modbus_strerror(errno);
    EXPECT_EQ(m_device.Registers(EmulatedDevice::Space::Holding, 0x8C00, 64), block);
    std::vector<uint16_t> readBack(64);
    ASSERT_EQ(modbus_read_registers(m_ctx, 0x8C00, 64, readBack.data()), 64);
    EXPECT_EQ(readBack, block);

    const auto requests = m_device.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], OurFrame(m_modbus.BuildReadFrame(210, 3, m_frame, 3)));
    const Bytes value = {0x12, 0x34};
    EXPECT_EQ(requests[1], OurFrame(m_modbus.BuildWriteRegisterFrame(9160, value, m_frame, 6)));
    Bytes wire;
    for (uint16_t v : block) wire.insert(wire.end(), {uint8_t(v >> 8), uint8_t(v)});
    EXPECT_EQ(requests[2], OurFrame(m_modbus.BuildWriteRegistersFrame(0x8C00, 64, wire, m_frame, 16)));
    EXPECT_EQ(requests[3], OurFrame(m_modbus.BuildReadFrame(0x8C00, 64, m_frame, 3)));
}

TEST_F(LibmodbusClientToDevice, BitsInputRegistersAndExceptions) {
    m_device.SetCoils(256, {true, false, true});
    m_device.SetDiscreteInputs(0, {false, false, false, true});
    const uint16_t analog[] = {0x0ABC};
    m_device.SetRegisters(EmulatedDevice::Space::Input, 500, analog);

    uint8_t bits[16] = {};
    ASSERT_EQ(modbus_read_bits(m_ctx, 256, 3, bits), 3) << modbus_strerror(errno);
    EXPECT_EQ(bits[0], 1);
    EXPECT_EQ(bits[1], 0);
    EXPECT_EQ(bits[2], 1);
    ASSERT_EQ(modbus_read_input_bits(m_ctx, 0, 4, bits), 4) << modbus_strerror(errno);
    EXPECT_EQ(bits[3], 1);
    uint16_t input = 0;
    ASSERT_EQ(modbus_read_input_registers(m_ctx, 500, 1, &input), 1) << modbus_strerror(errno);
    EXPECT_EQ(input, 0x0ABC);

    m_device.InjectFault({.kind = DeviceFault::ExceptionReply, .exceptionCode = 6});
    uint16_t ignored = 0;
    EXPECT_EQ(modbus_read_registers(m_ctx, 0, 1, &ignored), -1);
    EXPECT_EQ(errno, EMBXSBUSY);
    m_device.InjectFault({.kind = DeviceFault::CorruptCrc});
    EXPECT_EQ(modbus_read_registers(m_ctx, 0, 1, &ignored), -1);
    EXPECT_EQ(errno, EMBBADCRC);
}

}  // namespace
