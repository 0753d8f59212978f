#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "pages/dataexchange.h"

class CDorvaDoc;

// The project's message-text settings as the settings dialog edits them.
struct MsgTextSettings {
    int nLanguage1 = 0;  // list position: 0 "SC", 1 "TC", 2 "Others"
    int nLanguage2 = 0;
    int nDefaultSet = 0;  // 0 set 1, 1 set 2
    int nFilter = 0;      // list position of "100" .. "1000" ms
    int nScopeTime = 5;   // units of 10 ms
    int nCharTime = 100;  // ms
    int nLineTime = 1000;

    static MsgTextSettings Of(const CDorvaDoc& doc);
    void WriteTo(CDorvaDoc& doc) const;
    friend bool operator==(const MsgTextSettings&, const MsgTextSettings&) = default;
};

// The message text settings dialog (resource 347) without its widgets:
// its data exchange, the line time that follows the character time, the
// character time spin's steps, the language descriptions, and OK. OK checks
// every value first and asks before a language change empties characters;
// the opener then purges, copies back and takes the undo snapshot.
class CMsgTextSettingData {
public:
    enum Control : int {
        kFilter = 1338,
        kLanguage1 = 1339,
        kLanguage2 = 1340,
        kDefault1 = 1380,
        kDefault2 = 1381,
        kDescription1 = 1382,
        kDescription2 = 1383,
        kScopeTime = 1283,
        kScopeSpin = 1285,
        kCharTime = 1336,
        kCharSpin = 1337,
        kLineTime = 1551,
        kLineSpin = 1553,
    };

    static QStringList LanguageNames();
    static QStringList FilterNames();
    static QString Description(int nLanguage);
    // The line time shown for a character time of v ms.
    static int LineTimeFor(int v);
    // The character time spin's new position after an arrow click (d +1 up, -1 down) from p.
    static int SpinStep(int p, int d, int nEditValue);
    // The menu item is enabled: a diagram view is active, the hardware is of
    // the newer series and the view does not simulate.
    static bool IsCommandEnabled(bool bDiagramView, uint16_t wHardwareType, bool bSimulating);
    // Empties every character from U+0080 in lines 1-4, columns 1-24 of the
    // chosen sets of every message-text block; true when a cell changed.
    static bool PurgeCharacters(CDorvaDoc& doc, bool bSet1, bool bSet2);

    explicit CMsgTextSettingData(const MsgTextSettings& settings)
        : m_settings(settings),
          m_nOpenLanguage1(settings.nLanguage1),
          m_nOpenLanguage2(settings.nLanguage2) {}

    void DoDataExchange(CDataExchange& dx);
    // After the exchange into the controls: spin ranges, edit limits, descriptions.
    void OnInitDialog(IDialogControls& c);
    // The character time edit changed: the line time edit follows.
    void OnCharTimeChanged(IDialogControls& c);
    // A language list's selection changed while it has the focus.
    void OnLanguageChanged(IDialogControls& c, int nListId);
    // OK: the exchange with its checks, then, when a language differs from
    // its opening value, "Yes" to the question. True: the dialog ends with OK.
    bool OnOK(IDialogControls& c, IUiServices* pUi, const PageTexts& texts = {});

    bool Language1Changed() const { return m_settings.nLanguage1 != m_nOpenLanguage1; }
    bool Language2Changed() const { return m_settings.nLanguage2 != m_nOpenLanguage2; }

    MsgTextSettings m_settings;
    const int m_nOpenLanguage1;
    const int m_nOpenLanguage2;
};

// Runs the dialog for the document (runModal shows it and gives true on
// OK). After OK: the purge of the changed sets, the settings into the
// document, and, when anything changed, the modified mark and one undo snapshot.
bool RunMsgTextSettings(CDorvaDoc& doc, const std::function<bool(CMsgTextSettingData& data)>& runModal);
