#include "pages/udc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "toolkit/hexedit.h"

CUDC::CUDC(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CUDCData>(), std::move(services), pParent) {
    using namespace UdcControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(440, 360);
    // Every change goes to the page's handler with the control that sent it.
    const auto changed = [this](int nId) { return [this, nId] { Page().OnParamChange(*this, nId); }; };

    // Labels and groups that no handler touches take ids of the page's own.
    AddNameRow();
    connect(qobject_cast<QLineEdit*>(Control(PageControl::kName)), &QLineEdit::textEdited, this,
            changed(PageControl::kName));
    AddStatic(1100, QStringLiteral("ComPort"), QRect(12, 44, 70, 22));
    connect(AddDropList(kPort, QRect(84, 44, 120, 24)), &QComboBox::activated, this, changed(kPort));
    AddStatic(1326, QStringLiteral("Cycle"), QRect(230, 44, 50, 22));
    connect(AddNumberEdit(kCycle, QRect(280, 44, 50, 22)), &QLineEdit::textEdited, this, changed(kCycle));
    AddStatic(1327, QStringLiteral("(0:successive)"), QRect(334, 44, 100, 22));

    AddGroup(1101, QStringLiteral("Transmit"), QRect(10, 74, 205, 150));
    AddCharacter(CUDCData::kTxStartChar, QStringLiteral("Start-Char"), 20, 94);
    AddCharacter(CUDCData::kTxEndChar, QStringLiteral("End-Char"), 20, 120);
    AddStatic(1102, QStringLiteral("Data Address"), QRect(20, 148, 90, 22));
    connect(AddDropList(kTxArea, QRect(20, 170, 60, 24)), &QComboBox::activated, this,
            [this] { Page().OnTxAreaChange(*this); });
    connect(AddNumberEdit(kTxAddress, QRect(86, 170, 50, 22)), &QLineEdit::textEdited, this,
            [this] { Page().OnTxAddressChange(*this); });
    AddStatic(1103, QStringLiteral("Count"), QRect(20, 198, 50, 22));
    connect(AddNumberEdit(kTxCount, QRect(86, 198, 50, 22)), &QLineEdit::textEdited, this, changed(kTxCount));

    AddGroup(1104, QStringLiteral("Receive"), QRect(225, 74, 205, 150));
    AddCharacter(CUDCData::kRxStartChar, QStringLiteral("Start-Char"), 235, 94);
    AddCharacter(CUDCData::kRxEndChar, QStringLiteral("End-Char"), 235, 120);
    AddStatic(1105, QStringLiteral("Data Address"), QRect(235, 148, 90, 22));
    connect(AddDropList(kRxArea, QRect(235, 170, 60, 24)), &QComboBox::activated, this, changed(kRxArea));
    connect(AddNumberEdit(kRxAddress, QRect(301, 170, 50, 22)), &QLineEdit::textEdited, this,
            [this] { Page().OnRxAddressChange(*this); });
    AddStatic(1106, QStringLiteral("Count"), QRect(235, 198, 50, 22));
    connect(AddNumberEdit(kRxCount, QRect(301, 198, 50, 22)), &QLineEdit::textEdited, this,
            changed(kRxCount));

    // The frame on the line, as fixed labels.
    AddGroup(1107, QStringLiteral("Tx/Rx Format"), QRect(10, 230, 420, 70));
    const char* const frame[][2] = {{"Start-Char", "byte"},
                                    {"Data", "word"},
                                    {"Data", "word"},
                                    {"Data...", "word..."},
                                    {"End-Char", "byte"}};
    for (int i = 0; i < 5; ++i) {
        auto* pName = new QLabel(QString::fromLatin1(frame[i][0]), this);
        pName->setGeometry(20 + i * 82, 250, 78, 20);
        auto* pSize = new QLabel(QString::fromLatin1(frame[i][1]), this);
        pSize->setGeometry(20 + i * 82, 272, 78, 20);
    }

    QCheckBox* pProtection =
        AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"), QRect(12, 310, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, changed(PageControl::kProtection));
    Page().FillTemplateLists(*this);
}

void CUDC::AddCharacter(CUDCData::Char ch, const QString& strCaption, int x, int y) {
    const int nBox = CUDCData::CharBox(ch);
    const int nEdit = CUDCData::CharEdit(ch);
    QCheckBox* pBox = AddCheck(nBox, strCaption, QRect(x, y, 100, 22));
    connect(pBox, &QCheckBox::clicked, this, [this, nBox] { Page().OnParamChange(*this, nBox); });
    auto* pEdit = new CHexEdit(CUDCData::kMaxHexDigits, this);
    pEdit->setObjectName(QString::number(nEdit));
    pEdit->setGeometry(x + 104, y, 40, 22);
    pEdit->SetUiServices(Services().pUi);
    AddControl(nEdit, pEdit);
    connect(pEdit, &QLineEdit::textEdited, this, [this, nEdit] { Page().OnParamChange(*this, nEdit); });
    if (ch == CUDCData::kTxStartChar || ch == CUDCData::kRxStartChar)
        AddStatic(nEdit + 20000, QStringLiteral("(Hex)"), QRect(x + 148, y, 40, 22));
}

void CUDC::SetText(int nId, const QString& strText) {
    if (auto* pHex = qobject_cast<CHexEdit*>(Control(nId)))
        pHex->ShowStoredText(strText);
    else
        CParamFramePage::SetText(nId, strText);
}
