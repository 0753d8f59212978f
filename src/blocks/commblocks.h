#pragma once

#include <QString>
#include <cstdint>

#include "model/blockobj.h"

// The communication blocks: Modbus master read and write (813, 814), the four
// WiFi read and write blocks (824-827) on their common base, and the
// user-defined serial communication block (855). Their settings travel to the
// device in the block records; the simulation only switches the Modbus
// outputs with their enable input.

// 813: Modbus master read; its settings are appended to the block record.
class CBlockMR : public CBlockObj {
    DECLARE_SERIAL(CBlockMR)

public:
    static constexpr int kType = 813;
    CBlockMR();
    explicit CBlockMR(int nType, const ViewContext* pView = nullptr);

    void Serialize(CArchive& ar) override;
    bool Simulate(const ViewContext& view) override;
    void CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) override;

    uint8_t m_bySlave = 1;      // slave address
    uint8_t m_byCommand = 0;    // command index 0..3 of the page's list
    uint8_t m_byFunction = 0;   // Modbus function code derived from the command
    uint8_t m_byWriteMode = 0;  // 0 Auto (data area), 1 Manual (hexadecimal values)
    int m_nPort = 0;            // 0 COM0 (RS232), 1 COM1 (RS485), 2 COM2 (RS485)
    uint16_t m_wRegister = 0;   // register or coil address on the slave
    uint16_t m_wCount = 1;      // number of registers or coils
    uint16_t m_wData1 = 0;      // Auto: device register of the data; Manual: first data word
    uint16_t m_wData2 = 0;      // Manual: second data word
    uint16_t m_wDataAddress = 0;
    int m_nDataArea = 0;
    QString m_strValue1 = QStringLiteral("0");
    QString m_strValue2 = QStringLiteral("0");
};

// 814: Modbus master write; the read block's constructor with its own type code.
class CBlockMW : public CBlockMR {
    DECLARE_SERIAL(CBlockMW)

public:
    static constexpr int kType = 814;
    CBlockMW() = default;
    explicit CBlockMW(int nType, const ViewContext* pView = nullptr) : CBlockMR(nType, pView) {}
};

// Common base of the WiFi blocks; its four settings are appended to the block
// record. Never created by the factories itself.
class CBlockWIFI : public CBlockObj {
    DECLARE_SERIAL(CBlockWIFI)

public:
    CBlockWIFI();
    CBlockWIFI(int nType, int nInputCount, const ViewContext* pView);

    void Serialize(CArchive& ar) override;

    int m_nMode = 0;         // 0 station, 1 local virtual memory, 2 diagnostic (824 only)
    int m_nWifiId = 0;       // the station's WiFi ID, from 0
    int m_nBlockType = 0;    // 824: 0 I, 1 Q; 826: 0 AI, 1 AQ; diagnostic: the station read
    int m_nBlockNumber = 0;  // operand on the station, or VM / VAM location
};

#define TAMSO_WIFI_CLASS(ClassName, nTypeCode)                             \
    class ClassName : public CBlockWIFI {                                  \
        DECLARE_SERIAL(ClassName)                                          \
    public:                                                                \
        static constexpr int kType = nTypeCode;                            \
        ClassName() = default;                                             \
        explicit ClassName(int nType, const ViewContext* pView = nullptr); \
    };

TAMSO_WIFI_CLASS(CBlockWIFIIn, 824)
TAMSO_WIFI_CLASS(CBlockWIFIOut, 825)
TAMSO_WIFI_CLASS(CBlockWIFIAI, 826)
TAMSO_WIFI_CLASS(CBlockWIFIAOut, 827)

#undef TAMSO_WIFI_CLASS

// 855: user-defined serial communication; its settings are base parameter
// fields (transmit / receive): start character on m_nPar4 / m_nPar17, start
// character m_nPar9 / m_nPar8, end character on m_nPar2 / m_nPar3, end
// character m_nPar14 / m_nPar13, data area m_nPar19 / m_nPar18, data address
// m_nPar5 / m_nPar6, word count m_nPar21 / m_nPar20; port m_nPar15, cycle
// m_nPar10, protection m_nPar1.
class CBlockUDC : public CBlockObj {
    DECLARE_SERIAL(CBlockUDC)

public:
    static constexpr int kType = 855;
    CBlockUDC();
    explicit CBlockUDC(int nType, const ViewContext* pView = nullptr);
    // Texts of the message-text fields that show the block (wordmathwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
};

// Registers the communication classes with the archive and the type-code factory.
void RegisterCommunicationBlocks();
