// The download's function-16 writes and function-3 read-back against a
// libmodbus server, an implementation written elsewhere: what it stores is
// the wire copy, and the read-back finds it equal.
#include "comm/programtransfer.h"
#include "dispatcherfakes.h"
#include "image/integrationdiagrams.h"
#include "libmodbusserver.h"

namespace {

using namespace integration;

TEST(TransferAgainstLibmodbus, WritesAndReadBackOfTheSettingsAreaAndTheBlockCode) {
    EnsureCoreApplication();
    RegisterEverything();
    auto pProject = MakeFullFbd(kNewerSeries, false);
    const DownloadImage image = Compile(pProject->doc);
    ASSERT_TRUE(image.IsBuilt());
    const int nCodeRegisters = int(image.CodeWire().size()) / 2;

    // Registers 0x8C00 up to the end of the block code.
    LibmodbusServer server(0x8C00, 5120 + nCodeRegisters);
    FakeUiServices ui;
    FakeCommFrame frame;
    FakeDeviceDialogs dialogs;
    CCommDispatcher comm(ui, frame, dialogs);
    comm.m_modbus.m_bySlaveAddress = 1;  // libmodbus does not answer the broadcast address 0
    comm.SetChosenPort({1, server.Path()});
    ASSERT_TRUE(comm.OpenTransferPort());
    CProgramTransfer transfer(comm, ui);

    const int nTotal = CProgramTransfer::WriteProgramTotal(0, int(image.CodeWire().size()));
    int nCounter = 25;
    CommResult e = COMM_OK;
    ASSERT_TRUE(transfer.WriteRegisterBlocks(image.SettingsWire(), 0x8C00, nCounter, nTotal, e)) << e;
    ASSERT_TRUE(transfer.WriteRegisterBlocks(image.CodeWire(), 0xA000, nCounter, nTotal, e)) << e;
    for (int i = 0; i < 5120; ++i)
        ASSERT_EQ(server.Register(0x8C00 + i),
                  image.SettingsWire()[size_t(2 * i)] << 8 | image.SettingsWire()[size_t(2 * i + 1)])
            << i;
    for (int i = 0; i < nCodeRegisters; ++i)
        ASSERT_EQ(server.Register(0xA000 + i),
                  image.CodeWire()[size_t(2 * i)] << 8 | image.CodeWire()[size_t(2 * i + 1)])
            << i;
    EXPECT_TRUE(transfer.VerifyRegisterBlocks(image.SettingsWire(), 0x8C00, nCounter, nTotal, e));
    EXPECT_TRUE(transfer.VerifyRegisterBlocks(image.CodeWire(), 0xA000, nCounter, nTotal, e));
    // Start and end are left out: every frame of the areas and its reply counted.
    EXPECT_EQ(nCounter + 16, nTotal);

    // A register changed behind the program's back is found by the read-back.
    server.SetRegister(0xA000 + 1, uint16_t(server.Register(0xA000 + 1) ^ 0x0100));
    EXPECT_FALSE(transfer.VerifyRegisterBlocks(image.CodeWire(), 0xA000, nCounter, nTotal, e));
    EXPECT_EQ(e, COMM_OK) << "a difference sets no code";
    EXPECT_TRUE(frame.m_log.endsWith(QStringLiteral("PC and Device Data Mismatch!\r\n")));
    comm.CloseTransferPort();
}

}  // namespace
