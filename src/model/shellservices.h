#pragma once

#include <QString>
#include <cstdint>

// Hardware code the application starts with.
constexpr uint16_t kDefaultHardwareType = 0x5188;
// Hardware code of a project file that has no hardware record.
constexpr uint16_t kOldFileHardwareType = 0x1188;

// What the project document needs of the application shell: the main
// frame's document count, Information Window and status-bar panes, the
// application's current settings and its project-file dialog. The shell
// implements it; tests use fakes. Kept by the document as a non-owning
// pointer; a null pointer means no shell (documents built by tools).
class IShellServices {
public:
    virtual ~IShellServices() = default;

    // Series of a hardware code: 1, 3, 5, 7 or 9 for the series bytes 0x11,
    // 0x21, 0x51, 0x52, 0x61, else -1; strText gets the series text and
    // nVersion the minimum firmware version word.
    virtual int GetSeriesInfo(uint16_t wHardwareType, QString& strText, int& nVersion) = 0;

    // Main frame fields.
    virtual int DocumentCount() const = 0;
    virtual void SetDocumentCount(int n) = 0;
    virtual int NextDiagramKind() const = 0;
    virtual void SetNextDiagramKind(int nKind) = 0;
    virtual bool IsInfoWindowVisible() const = 0;
    // Shows the Information Window when hidden, hides it when shown.
    virtual void OnViewInfoWindow() = 0;
    virtual bool HasSeriesPane() const = 0;
    // Inserts an extra status-bar pane at nIndex: kind 4 the bitmap-button pane, kind 6 the series text pane.
    virtual void AddStatusBarPane(int nIndex, int nKind) = 0;
    // Removes extra pane n (1 the bitmap-button pane, 2 the series text pane).
    virtual void RemoveStatusBarPane(int n) = 0;
    // Puts a text into the series pane and repaints it.
    virtual void SetSeriesPaneText(const QString& strText) = 0;

    // Application settings.
    virtual uint16_t CurrentHardwareType() const = 0;  // g_wHardwareType
    virtual void SetCurrentHardwareType(uint16_t w) = 0;
    virtual bool PropertiesOnNew() const = 0;  // g_bPropertiesOnNew
    virtual bool IsChineseUi() const = 0;      // g_bChineseUi
    virtual bool AreMenusTranslated() const = 0;
    // Replaces the menu texts by their Chinese forms and records that they are.
    virtual void TranslateMenus() = 0;

    // The project Save As dialog; false when the user cancels.
    virtual bool PromptProjectFileName(QString& strFileName, const QString& strCaption, int nDiagramKind) = 0;

    // A message box with a caption and the stop icon.
    virtual void ShowError(const QString& strCaption, const QString& strText) = 0;
};
