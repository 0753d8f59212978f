#include "comm/modbus.h"

#include <gtest/gtest.h>

#include <vector>

#include "comm/commresult.h"
#include "platform/crc16.h"
#include "platform/runtimeclass.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An independent bitwise CRC-16/MODBUS, so that the table-driven one is checked
// against the definition rather than against itself.
Bytes WithCrc(Bytes body) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : body) {
        crc ^= b;
        for (int i = 0; i < 8; ++i) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    body.push_back(static_cast<uint8_t>(crc));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return body;
}

Bytes Corrupt(Bytes frame) {
    frame.back() ^= 0x5A;
    return frame;
}

Bytes Built(int length, const ModbusFrame& out) { return Bytes(out.begin(), out.begin() + length); }

TEST(CalcCrc16, MatchesTheModbusReferenceVectorInWireOrder) {
    const uint8_t frame[] = {0x01, 0x03, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(CalcCrc16(frame, 6), 0x840A);
    EXPECT_EQ(CModBus::CalcCrc16(frame, 6), 0x840A);
    EXPECT_EQ(CalcCrc16(frame, 0), 0xFFFF);
}

TEST(CalcCrc16, AgreesWithTheBitwiseDefinitionOverEveryByteValue) {
    Bytes data;
    for (int i = 0; i < 300; ++i) data.push_back(static_cast<uint8_t>(i * 37 + 11));
    for (size_t n : {1u, 2u, 7u, 159u, 300u}) {
        const Bytes expected = WithCrc(Bytes(data.begin(), data.begin() + n));
        const uint16_t crc = CalcCrc16(data.data(), static_cast<uint16_t>(n));
        EXPECT_EQ(crc >> 8, expected[n]) << n;
        EXPECT_EQ(crc & 0xFF, expected[n + 1]) << n;
    }
}

TEST(AppendCrc, WritesBehindTheFrameUpToTheLongestFrame) {
    ModbusFrame frame{};
    frame.fill(0xEE);
    frame[0] = 0x01;
    frame[1] = 0x03;
    frame[2] = frame[3] = frame[4] = 0x00;
    frame[5] = 0x01;
    EXPECT_EQ(CModBus::AppendCrc(frame, 6), 0);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 8), (Bytes{1, 3, 0, 0, 0, 1, 0x84, 0x0A}));

    frame.fill(0x33);
    EXPECT_EQ(CModBus::AppendCrc(frame, 159), 0);
    EXPECT_EQ(frame[159] << 8 | frame[160], CalcCrc16(frame.data(), 159));

    frame.fill(0x33);
    EXPECT_EQ(CModBus::AppendCrc(frame, 160), -1);
    EXPECT_EQ(frame[160], 0x33);

    // The length is taken modulo 256, as the frame length is a byte.
    frame.fill(0x33);
    EXPECT_EQ(CModBus::AppendCrc(frame, 256 + 4), 0);
    EXPECT_EQ(frame[4] << 8 | frame[5], CalcCrc16(frame.data(), 4));
    frame.fill(0x33);
    EXPECT_EQ(CModBus::AppendCrc(frame, -252), 0) << "-252 modulo 256 is 4";
    EXPECT_EQ(frame[4] << 8 | frame[5], CalcCrc16(frame.data(), 4));
    frame.fill(0x33);
    EXPECT_EQ(CModBus::AppendCrc(frame, -1), -1) << "-1 modulo 256 is 255";
    EXPECT_EQ(frame, [] {
        ModbusFrame untouched;
        untouched.fill(0x33);
        return untouched;
    }());
}

TEST(CModBus, HasItsRuntimeClassAndEveryResultText) {
    CModBus modbus;
    EXPECT_EQ(modbus.GetRuntimeClass()->m_strClassName, "CModBus");
    EXPECT_EQ(modbus.m_bySlaveAddress, 0);
    const std::vector<std::pair<int, const char*>> texts = {
        {0, "OK!"},
        {1, "Receive Length Error!"},
        {2, "Device ID Error!"},
        {3, "Function Code Error!"},
        {4, "Address Error!"},
        {5, "Register Number Error!"},
        {6, "Check Sum Error!"},
        {7, "Machine type mismatch Error!"},
        {8, "Machine version mismatch Error!"},
        {9, "No program!"},
        {10, "Invalid password Error!"},
        {11, "Exception Error!"},
        {12, "Memory Card version mismatch Error!"},
    };
    EXPECT_EQ(modbus.m_mapErrorText.size(), texts.size());
    for (const auto& [code, text] : texts)
        EXPECT_EQ(modbus.ErrorText(code), QString::fromLatin1(text)) << code;
    EXPECT_EQ(modbus.ErrorText(13), QString());
    // An exception reply reported as 9011 is logged with the text of 9011 - 9000.
    EXPECT_EQ(modbus.ErrorText(COMM_EXCEPTION_REPLY - COMM_TIMEOUT), "Exception Error!");
}

TEST(CModBusBuilders, WriteTheExactBytesOfEveryFrame) {
    CModBus modbus;
    ModbusFrame out{};
    EXPECT_EQ(Built(modbus.BuildReadFrame(210, 3, out, 3), out),
              (Bytes{0x00, 0x03, 0x00, 0xD2, 0x00, 0x03, 0xA4, 0x23}));
    EXPECT_EQ(Built(modbus.BuildMemoryReadFrame(0x200004B8, 12, out), out),
              (Bytes{0x00, 0xF9, 0x20, 0x00, 0x04, 0xB8, 0x0C, 0xBD, 0x6A}));
    const Bytes data = {0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(Built(modbus.BuildWriteRegistersFrame(0x8C00, 2, data, out, 16), out),
              (Bytes{0x00, 0x10, 0x8C, 0x00, 0x00, 0x02, 0x04, 0x11, 0x22, 0x33, 0x44, 0x72, 0x60}));
    const Bytes one = {0x00, 0x01};
    EXPECT_EQ(Built(modbus.BuildWriteRegisterFrame(9160, one, out, 6), out),
              (Bytes{0x00, 0x06, 0x23, 0xC8, 0x00, 0x01, 0xC3, 0xA1}));
    EXPECT_EQ(Built(modbus.BuildBeginDownloadFrame(out), out),
              (Bytes{0x00, 0x64, 0, 0, 0, 0x01, 0xB0, 0x13}));
    EXPECT_EQ(Built(modbus.BuildEndDownloadFrame(1, out), out),
              (Bytes{0x00, 0x65, 0, 0, 0, 0x01, 0x8D, 0xD3}));
    EXPECT_EQ(Built(modbus.BuildBeginUploadFrame(out), out), (Bytes{0x00, 0x66, 0, 0, 0, 0x01, 0xC9, 0xD3}));
    EXPECT_EQ(Built(modbus.BuildEndUploadFrame(0, out), out), (Bytes{0x00, 0x67, 0, 0, 0, 0x00, 0x35, 0xD3}));
    // A three-letter password "ABC" after the pair swap of its 0xFF-filled buffer.
    const Bytes password = {0x42, 0x41, 0xFF, 0x43, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Built(modbus.BuildPasswordFrame(password, out), out),
              (Bytes{0x00, 0x6E, 0x00, 0x00, 0x00, 0x04, 0x08, 0x42, 0x41, 0xFF, 0x43, 0xFF, 0xFF, 0xFF, 0xFF,
                     0x8D, 0xBD}));
    // Wednesday 2024-03-06 10:20:30 to a device of type 0x52 with second id byte 0x01.
    const Bytes clock = {0x00, 0x03, 0x07, 0xE8, 0x00, 0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E};
    EXPECT_EQ(Built(modbus.BuildSettingsFrame(clock, out, 220, 0x5201), out),
              (Bytes{0x00, 0xDC, 0x52, 0x01, 0x00, 0x07, 0x0E, 0x00, 0x03, 0x07, 0xE8, 0x00,
                     0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x4A, 0x7C}));
    const Bytes summerWinter = {0x02, 0, 0, 0, 0x0A, 0x1B, 0x03, 0x1F, 0x3C, 0, 0, 0};
    EXPECT_EQ(Built(modbus.BuildSettingsFrame(summerWinter, out, 233), out),
              (Bytes{0x00, 0xE9, 0x02, 0, 0, 0, 0x0A, 0x1B, 0x03, 0x1F, 0x3C, 0, 0, 0, 0x83, 0xB1}));
    const Bytes calibration = {0x00, 0x01, 0x00, 0x05};
    EXPECT_EQ(Built(modbus.BuildSettingsFrame(calibration, out, 234), out),
              (Bytes{0x00, 0xEA, 0x00, 0x01, 0x00, 0x05, 0x88, 0x0F}));
}

TEST(CModBusBuilders, CarryTheSlaveAddressAndTheMessageTextFunctions) {
    CModBus modbus;
    modbus.m_bySlaveAddress = 0x11;
    ModbusFrame out{};
    const Bytes read = Built(modbus.BuildReadFrame(0, 64, out, 121), out);
    EXPECT_EQ(read, WithCrc({0x11, 121, 0x00, 0x00, 0x00, 0x40}));
    const Bytes data(128, 0xA5);
    const Bytes write = Built(modbus.BuildWriteRegistersFrame(0x0040, 64, data, out, 120), out);
    ASSERT_EQ(write.size(), 137u);
    EXPECT_EQ(write, WithCrc([&] {
                  Bytes body = {0x11, 120, 0x00, 0x40, 0x00, 0x40, 0x80};
                  body.insert(body.end(), data.begin(), data.end());
                  return body;
              }()));
}

TEST(CModBusBuilders, RefuseFramesThatWouldOverflowOrLackData) {
    CModBus modbus;
    ModbusFrame out{};
    const Bytes data(160, 0x01);
    EXPECT_EQ(modbus.BuildWriteRegistersFrame(0, 76, data, out, 16), 161);  // the largest that fits
    out.fill(0xEE);
    EXPECT_EQ(modbus.BuildWriteRegistersFrame(0, 77, data, out, 16), 0);
    EXPECT_EQ(out[0], 0xEE) << "a refused frame writes nothing";
    EXPECT_EQ(modbus.BuildWriteRegistersFrame(0, 0x8000, data, out, 16), 0);  // 2 x count overflows a byte
    EXPECT_EQ(modbus.BuildWriteRegistersFrame(0, 74, data, out, 16), 157);    // the remote WiFi block
    EXPECT_EQ(modbus.BuildWriteRegistersFrame(0, 3, Bytes(5, 0), out, 16), 0);
    EXPECT_EQ(modbus.BuildWriteRegisterFrame(0, Bytes(1, 0), out, 6), 0);
    EXPECT_EQ(modbus.BuildPasswordFrame(Bytes(7, 0), out), 0);
    EXPECT_EQ(modbus.BuildSettingsFrame(Bytes(152, 0), out, 220), 161);
    EXPECT_EQ(modbus.BuildSettingsFrame(Bytes(153, 0), out, 220), 0);
    EXPECT_EQ(modbus.BuildSettingsFrame(Bytes(157, 0), out, 233), 161);
    EXPECT_EQ(modbus.BuildSettingsFrame(Bytes(158, 0), out, 233), 0);
}

// A reply padded with zeros to `total` bytes before the CRC.
Bytes Padded(Bytes body, size_t total) {
    body.resize(total - 2, 0);
    return WithCrc(body);
}

Bytes DownloadStart(uint8_t type, uint16_t version, uint8_t byteCount = 14) {
    return Padded({0, 100, byteCount, type, 0x88, 0, 0, uint8_t(version >> 8), uint8_t(version)},
                  size_t{byteCount} + 5);
}

Bytes UploadStart(uint8_t type, uint16_t version, uint16_t password, uint16_t words, uint8_t byteCount = 14) {
    Bytes body = {0,
                  102,
                  byteCount,
                  type,
                  0,
                  0,
                  0,
                  uint8_t(version >> 8),
                  uint8_t(version),
                  0,
                  0,
                  uint8_t(password >> 8),
                  uint8_t(password),
                  uint8_t(words >> 8),
                  uint8_t(words)};
    return Padded(body, size_t{byteCount} + 5);
}

Bytes WithByte(Bytes reply, size_t at, uint8_t value, bool fixCrc = true) {
    reply[at] = value;
    if (!fixCrc) return reply;
    reply.resize(reply.size() - 2);
    return WithCrc(reply);
}

struct CheckCase {
    const char* name;
    Bytes reply;
    int expected;
};

TEST(CModBusChecks, ReadReply) {
    CModBus modbus;
    const Bytes good = WithCrc({0, 3, 4, 0x12, 0x34, 0x56, 0x78});
    const std::vector<CheckCase> cases = {
        {"good", good, 0},
        {"byte count disagrees with the bytes received", WithCrc({0, 3, 6, 0x12, 0x34, 0x56, 0x78}), 1},
        {"one byte missing", Bytes(good.begin(), good.end() - 1), 1},
        {"nothing to hold a byte count", Bytes{0, 3}, 1},
        {"wrong address", WithByte(good, 0, 1), 2},
        {"wrong address before a bad CRC", WithByte(good, 0, 1, false), 2},
        {"wrong function", WithByte(good, 1, 4), 3},
        {"corrupted CRC", Corrupt(good), 6},
        {"corrupted data", WithByte(good, 4, 0x35, false), 6},
    };
    for (const CheckCase& c : cases) {
        const int code = modbus.CheckReadReply(c.reply, 3);
        EXPECT_EQ(code, c.expected) << c.name;
        EXPECT_FALSE(modbus.ErrorText(code).isEmpty()) << c.name;
    }
    modbus.m_bySlaveAddress = 1;
    EXPECT_EQ(modbus.CheckReadReply(WithCrc({1, 121, 2, 0xAB, 0xCD}), 121), 0);
}

TEST(CModBusChecks, MemoryReadReply) {
    CModBus modbus;
    const Bytes good = WithCrc({0, 0xF9, 0x20, 0x00, 0x04, 0xB8, 2, 0x02, 0x00});
    const std::vector<CheckCase> cases = {
        {"good", good, 0},
        {"good at the other address", WithCrc({0, 0xF9, 0x10, 0x00, 0x13, 0xE0, 1, 0x07}), 0},
        {"wrong address", WithByte(good, 0, 9), 2},
        {"wrong function", WithByte(good, 1, 3), 3},
        {"wrong memory address", WithByte(good, 5, 0xB9), 4},
        {"byte count disagrees", WithByte(good, 6, 3), 1},
        {"too short for its header", Bytes{0, 0xF9, 0x20, 0x00}, 1},
        {"corrupted CRC", Corrupt(good), 6},
    };
    for (const CheckCase& c : cases) EXPECT_EQ(modbus.CheckMemoryReadReply(c.reply), c.expected) << c.name;
}

TEST(CModBusChecks, BeginDownloadReply) {
    CModBus modbus;
    const BeginDownloadExpectation download{0x5188, 0xC100, 1};
    const Bytes good = DownloadStart(0x51, 0xC200);
    const Bytes marker = WithByte(WithByte(DownloadStart(0, 0xC200, 12), 3, 0x88), 4, 0x99);
    struct Case {
        const char* name;
        Bytes reply;
        BeginDownloadExpectation expected;
        int code;
    };
    const std::vector<Case> cases = {
        {"good 19-byte reply", good, download, 0},
        {"good 17-byte reply of an older series", DownloadStart(0x21, 0xB200, 12), {0x2101, 0xB100, 1}, 0},
        {"wrong address", WithByte(good, 0, 1), download, 2},
        {"wrong function", WithByte(good, 1, 101), download, 3},
        {"series byte differs", DownloadStart(0x21, 0xC200), download, 7},
        {"version below the project's", DownloadStart(0x51, 0xC000), download, 8},
        {"corrupted CRC", Corrupt(good), download, 6},
        {"byte count disagrees with the bytes received", WithByte(good, 2, 40), download, 1},
        {"truncated before the version", Bytes(good.begin(), good.begin() + 8), download, 1},
        {"truncated before the marker", Bytes{0, 100, 14}, download, 1},
        {"marker passes a clear without its CRC", Corrupt(marker), {0x5188, 0xC200, 4}, 0},
        {"marker of 12 bytes refuses a newer project", marker, download, 12},
        {"marker of 12 bytes, older project, CRC decides", marker, {0x2101, 0xB100, 1}, 0},
        {"marker of 12 bytes, older project, bad CRC", Corrupt(marker), {0x2101, 0xB100, 1}, 6},
        {"clear against the reply's own type and version", good, {0x5100, 0xC200, 4}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modbus.CheckBeginDownloadReply(c.reply, c.expected), c.code) << c.name;
}

TEST(CModBusChecks, BeginUploadReply) {
    CModBus modbus;
    const Bytes good = UploadStart(0x52, 0xC200, 0xFFFF, 128);
    const std::vector<CheckCase> cases = {
        {"no password", good, 1},
        {"no password, word 0", UploadStart(0x52, 0xC200, 0x0000, 0x3000), 1},
        {"password set", UploadStart(0x52, 0xC200, 0x1234, 128), 2},
        {"older series, 17 bytes", UploadStart(0x21, 0xB100, 0xFFFF, 64, 12), 1},
        {"program size not a multiple of 64", UploadStart(0x52, 0xC200, 0xFFFF, 100), 10},
        {"no program", UploadStart(0x52, 0xC200, 0xFFFF, 0), 9},
        {"erased program", UploadStart(0x52, 0xC200, 0xFFFF, 0xFFFF), 9},
        {"newer series below version C100", UploadStart(0x51, 0xC000, 0xFFFF, 128), 8},
        {"older series below version B100", UploadStart(0x21, 0xB000, 0xFFFF, 128, 12), 8},
        {"type below 0x11", UploadStart(0x10, 0xC200, 0xFFFF, 128), 7},
        {"marker skips the type test",
         WithByte(WithByte(UploadStart(0x10, 0, 0xFFFF, 128), 3, 0x88), 4, 0x99), 1},
        {"corrupted CRC", Corrupt(good), 6},
        {"wrong address", WithByte(good, 0, 1), 2},
        {"wrong function", WithByte(good, 1, 100), 3},
        {"byte count disagrees with the bytes received", Bytes(good.begin(), good.end() - 2), 6},
        {"too short for the program size", WithCrc({0, 102, 6, 0x52, 0, 0, 0, 0xC2, 0}), 6},
    };
    for (const CheckCase& c : cases) EXPECT_EQ(modbus.CheckBeginUploadReply(c.reply), c.expected) << c.name;
}

TEST(CModBusChecks, EchoPasswordAndSettingsReplies) {
    CModBus modbus;
    const Bytes endDownload = WithCrc({0, 101, 0, 0, 0, 1});
    EXPECT_TRUE(modbus.CheckEndDownloadReply(endDownload, 1));
    EXPECT_FALSE(modbus.CheckEndDownloadReply(endDownload, 0));
    EXPECT_FALSE(modbus.CheckEndDownloadReply(Corrupt(endDownload), 1));
    EXPECT_FALSE(modbus.CheckEndDownloadReply(WithByte(endDownload, 3, 1), 1));
    EXPECT_FALSE(modbus.CheckEndDownloadReply(Bytes(endDownload.begin(), endDownload.end() - 1), 1));
    EXPECT_FALSE(modbus.CheckEndUploadReply(endDownload, 1)) << "function 101 is not the upload's end";
    EXPECT_TRUE(modbus.CheckEndUploadReply(WithCrc({0, 103, 0, 0, 0, 0}), 0));

    const Bytes password = WithCrc({0, 110, 2, 0, 0});
    EXPECT_TRUE(modbus.CheckPasswordReply(password));
    EXPECT_TRUE(modbus.CheckPasswordReply(Corrupt(password))) << "the password answer's CRC is not examined";
    EXPECT_FALSE(modbus.CheckPasswordReply(WithByte(password, 4, 1)));
    EXPECT_FALSE(modbus.CheckPasswordReply(WithByte(password, 2, 3)));
    EXPECT_FALSE(modbus.CheckPasswordReply(Bytes(password.begin(), password.end() - 1)));

    EXPECT_TRUE(modbus.CheckSettingsWriteReply(WithCrc({0, 220, 0x52, 0, 0, 7}), 220));
    EXPECT_FALSE(modbus.CheckSettingsWriteReply(WithCrc({0, 220, 0x21, 0, 0, 7}), 220));
    EXPECT_TRUE(modbus.CheckSettingsWriteReply(WithCrc({0, 220, 0x21, 0, 0, 6}), 220));
    EXPECT_FALSE(modbus.CheckSettingsWriteReply(WithCrc({0, 220, 0x52, 0, 1, 7}), 220));
    EXPECT_FALSE(modbus.CheckSettingsWriteReply(Corrupt(WithCrc({0, 220, 0x52, 0, 0, 7})), 220));
    EXPECT_TRUE(modbus.CheckSettingsWriteReply(WithCrc({0, 234, 0, 1, 0, 5}), 234));
    EXPECT_FALSE(modbus.CheckSettingsWriteReply(WithCrc({0, 234, 0, 1, 0, 5}), 233));
    const Bytes summerWinter = WithCrc({0, 233, 2, 0, 0, 0, 10, 27, 3, 31, 60, 0, 0, 0});
    EXPECT_TRUE(modbus.CheckSettingsWriteReply(summerWinter, 233));
    EXPECT_FALSE(modbus.CheckSettingsWriteReply(Bytes(summerWinter.begin(), summerWinter.begin() + 8), 233));
}

TEST(DescribeModbusException, NamesTheExceptionCode) {
    const std::vector<std::pair<uint8_t, const char*>> cases = {
        {1, "No=1->ILLEGAL FUNCTION"},
        {2, "No=2->ILLIGAL DATA ADDRESS"},
        {3, "No=3->ILLIGAL DATA VALUE"},
        {4, "No=4->SLAVE DEVICE FAILURE"},
        {5, "No=5->ACKNOWLEDGE"},
        {6, "No=6->SLAVE DEVICE BUSY"},
        {7, "No=7->NEGATIVE ACKNOWLEDGE"},
        {8, "No=8->MEMORY PARITY ERROR"},
        {9, "No=9->UNDEFINED"},
        {10, "No=10->GATEWAY PATH UNAVAILABLE"},
        {11, "No=11->GATEWAY TARGET DEVICE FAILED TO RESPOND"},
        {12, "No=12->"},
        {255, "No=255->"},
        {0, "No=0->"},  // the code is returned, so code 0 counts as no exception
    };
    for (const auto& [code, expected] : cases) {
        QString text = "untouched";
        EXPECT_EQ(DescribeModbusException(WithCrc({1, 0x83, code}), text), code);
        EXPECT_EQ(text, QString::fromLatin1(expected)) << int(code);
    }
    QString text = "untouched";
    EXPECT_EQ(DescribeModbusException(WithCrc({1, 0x90, 0x0C}), text), 12)
        << "any function with its high bit";
    text = "untouched";
    EXPECT_EQ(DescribeModbusException(WithCrc({1, 0x03, 0x02}), text), 0);
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(DescribeModbusException(Bytes{1, 0x83}, text), 0);
}

}  // namespace
