#pragma once

// Stand-ins for the block library's classes, carrying the library's class
// names, so that the model's class tests can be exercised without it.
// Include from exactly one source file per test executable.

#include <QString>

#include "model/blockobj.h"
#include "model/loadhooks.h"
#include "model/shellservices.h"

#define TAMSO_FAKE_BLOCK(Name, Base)                                                                      \
    class Name : public Base {                                                                            \
        DECLARE_SERIAL(Name)                                                                              \
    public:                                                                                               \
        Name() = default;                                                                                 \
        Name(int nType, int nInputs, const ViewContext* pView = nullptr) : Base(nType, nInputs, pView) {} \
    };                                                                                                    \
    IMPLEMENT_SERIAL(Name, &Base::classInfo(), 1, true)

namespace fake {

// Input element with its device setting.
class CBlockIn : public CBlockObj {
    DECLARE_SERIAL(CBlockIn)
public:
    CBlockIn() = default;
    CBlockIn(int nType, int nInputs, const ViewContext* pView = nullptr) : CBlockObj(nType, nInputs, pView) {}
    void ClearInputSetting() override { m_nInputSetting = 0; }
    int m_nInputSetting = 0;
};
IMPLEMENT_SERIAL(CBlockIn, &CBlockObj::classInfo(), 1, true)

// Analog family with its actual value.
class CBlockAnalog : public CBlockObj {
    DECLARE_SERIAL(CBlockAnalog)
public:
    CBlockAnalog() = default;
    CBlockAnalog(int nType, int nInputs, const ViewContext* pView = nullptr)
        : CBlockObj(nType, nInputs, pView) {}
    bool GetActualValue(int& nValue) const override {
        nValue = m_nActual;
        return true;
    }
    int m_nActual = 0;
};
IMPLEMENT_SERIAL(CBlockAnalog, &CBlockObj::classInfo(), 0, false)

class CBlockTHTRG : public CBlockObj {
    DECLARE_SERIAL(CBlockTHTRG)
public:
    CBlockTHTRG() = default;
    CBlockTHTRG(int nType, int nInputs, const ViewContext* pView = nullptr)
        : CBlockObj(nType, nInputs, pView) {}
    bool GetActualValue(int& nValue) const override {
        nValue = m_nLastCount;
        return true;
    }
    int m_nLastCount = 0;
};
IMPLEMENT_SERIAL(CBlockTHTRG, &CBlockObj::classInfo(), 1, true)

TAMSO_FAKE_BLOCK(CBlockShift, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockLow, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockHigh, CBlockLow)
TAMSO_FAKE_BLOCK(CBlockOut, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockOpenX, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockFlag, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockAnalogIn, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockAnalogOut, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockAnalogFlag, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockFKey, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockMake, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockBreak, CBlockMake)
TAMSO_FAKE_BLOCK(CBlockAContact, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockRelayCoil, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockInvOut, CBlockRelayCoil)
TAMSO_FAKE_BLOCK(CBlockAOutLAD, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockDataLog, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockLogic, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockCOUNTER, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockMSGTEXT, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockSREG, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockAFILTER, CBlockAnalog)
TAMSO_FAKE_BLOCK(CBlockACOMP, CBlockAnalog)
TAMSO_FAKE_BLOCK(CBlockAAMP, CBlockAnalog)
TAMSO_FAKE_BLOCK(CBlockAMATH, CBlockAnalog)
TAMSO_FAKE_BLOCK(CBlockTime, CBlockObj)
TAMSO_FAKE_BLOCK(CBlockDPR, CBlockTime)
TAMSO_FAKE_BLOCK(CBlockMPLR, CBlockTime)
TAMSO_FAKE_BLOCK(CBlockAPG, CBlockTime)
// Edge-triggered wiping relay with its second state word (the pause phase).
class CBlockRPR : public CBlockTime {
    DECLARE_SERIAL(CBlockRPR)
public:
    CBlockRPR() = default;
    CBlockRPR(int nType, int nInputs, const ViewContext* pView = nullptr)
        : CBlockTime(nType, nInputs, pView) {}
    int m_nTimerPhase = 0;
};
IMPLEMENT_SERIAL(CBlockRPR, &CBlockTime::classInfo(), 1, true)
TAMSO_FAKE_BLOCK(CBlockSLS, CBlockTime)
TAMSO_FAKE_BLOCK(CBlockWT, CBlockTime)
TAMSO_FAKE_BLOCK(CBlockYT, CBlockTime)
TAMSO_FAKE_BLOCK(CBlockLOG, CBlockObj)

// A message-text block with the eight field arrays that the project file stores.
class CMessageTextWithFields : public CBlockMSGTEXT, public IMessageTextFieldArrays {
    DECLARE_SERIAL(CMessageTextWithFields)
public:
    CMessageTextWithFields() = default;
    explicit CMessageTextWithFields(int nType) : CBlockMSGTEXT(nType, 2) {}
    std::vector<std::unique_ptr<CObject>>& FieldArray(int i) override { return m_arrFields[size_t(i)]; }
    std::array<std::vector<std::unique_ptr<CObject>>, kFieldArrays> m_arrFields;
};
IMPLEMENT_SERIAL(CMessageTextWithFields, &CBlockMSGTEXT::classInfo(), 1, true)

}  // namespace fake

// A main frame and application that record what the document asks of them.
class FakeShell : public IShellServices {
public:
    int GetSeriesInfo(uint16_t w, QString& strText, int& nVersion) override {
        ++nSeriesQueries;
        wLastSeriesQuery = w;
        strText = QStringLiteral("Series %1").arg(w >> 8, 2, 16, QLatin1Char('0'));
        nVersion = (w >> 8) >= 0x51 ? 0xC100 : 0xB100;
        return 1;
    }
    int DocumentCount() const override { return nDocuments; }
    void SetDocumentCount(int n) override { nDocuments = n; }
    int NextDiagramKind() const override { return nNextKind; }
    void SetNextDiagramKind(int n) override { nNextKind = n; }
    bool IsInfoWindowVisible() const override { return bInfoVisible; }
    void OnViewInfoWindow() override { bInfoVisible = !bInfoVisible; }
    bool HasSeriesPane() const override { return nPanes >= 2; }
    void AddStatusBarPane(int nIndex, int nKind) override {
        ++nPanes;
        log += QStringLiteral("add %1/%2;").arg(nIndex).arg(nKind);
    }
    void RemoveStatusBarPane(int n) override {
        --nPanes;
        log += QStringLiteral("remove %1;").arg(n);
    }
    void SetSeriesPaneText(const QString& s) override { strSeriesPane = s; }
    uint16_t CurrentHardwareType() const override { return wHardware; }
    void SetCurrentHardwareType(uint16_t w) override { wHardware = w; }
    bool PropertiesOnNew() const override { return bPropertiesOnNew; }
    bool IsChineseUi() const override { return bChinese; }
    bool AreMenusTranslated() const override { return bMenusTranslated; }
    void TranslateMenus() override {
        bMenusTranslated = true;
        ++nMenuTranslations;
    }
    bool PromptProjectFileName(QString& strName, const QString&, int) override {
        strPrompted = strName;
        return false;
    }
    void ShowError(const QString&, const QString& strText) override { errors << strText; }

    int nDocuments = 0;
    int nNextKind = 1;
    bool bInfoVisible = false;
    int nPanes = 0;
    QString log;
    QString strSeriesPane;
    uint16_t wHardware = kDefaultHardwareType;
    uint16_t wLastSeriesQuery = 0;
    int nSeriesQueries = 0;
    bool bPropertiesOnNew = true;
    bool bChinese = false;
    bool bMenusTranslated = false;
    int nMenuTranslations = 0;
    QString strPrompted;
    QStringList errors;
};
