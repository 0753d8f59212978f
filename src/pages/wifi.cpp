#include "pages/wifi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <tuple>

CWIFI::CWIFI(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CWIFIData>(), std::move(services), pParent) {
    using namespace WifiControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(360, 220);
    const auto add = [this](int nId, QWidget* p, const QRect& rc) {
        p->setObjectName(QString::number(nId));
        p->setGeometry(rc);
        AddControl(nId, p);
    };
    add(kSourceGroup, new QGroupBox(QStringLiteral("Read value from"), this), QRect(10, 10, 340, 56));
    const std::pair<int, const char*> sources[] = {
        {kStation, "Station"}, {kVm, "VM"}, {kDiagnostic, "Diagnostic"}};
    int nSource = 0;
    for (const auto& [nId, pszText] : sources) {
        auto* pButton = new QRadioButton(QString::fromLatin1(pszText), this);
        add(nId, pButton, QRect(24 + nSource * 110, 32, 100, 22));
        // The handler takes the source from the button that was clicked.
        connect(pButton, &QRadioButton::clicked, this, [this, nSource] { Page().OnSource(*this, nSource); });
        ++nSource;
    }
    const std::tuple<int, int, const char*> lists[] = {{kWifiIdLabel, kWifiId, "WiFi ID"},
                                                       {kBlockTypeLabel, kBlockType, "Block Type"},
                                                       {kBlockNumberLabel, kBlockNumber, "Block Number"}};
    int y = 80;
    for (const auto& [nLabel, nList, pszText] : lists) {
        add(nLabel, new QLabel(QString::fromLatin1(pszText), this), QRect(20, y, 120, 22));
        auto* pList = new QComboBox(this);
        pList->setMaxVisibleItems(10);
        add(nList, pList, QRect(150, y, 190, 24));
        y += 36;
    }
    connect(qobject_cast<QComboBox*>(Control(kBlockType)), &QComboBox::activated, this,
            [this] { Page().OnBlockTypeChange(*this); });
    for (int nList : {kWifiId, kBlockNumber})
        connect(qobject_cast<QComboBox*>(Control(nList)), &QComboBox::activated, this,
                [this] { Page().OnListChange(); });
}

void CWIFI::OnInitPage() {
    using namespace WifiControl;
    Page().OnInitDialog(*this);
    // The button of the current source takes the focus.
    constexpr int kButtons[] = {kStation, kVm, kDiagnostic};
    const int nSource = Page().m_nSource;
    if (nSource >= 0 && nSource < 3)
        if (QWidget* pButton = Control(kButtons[nSource])) pButton->setFocus();
}
