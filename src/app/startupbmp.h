#pragma once

#include <QImage>

#include "app/startupbmpdata.h"
#include "pages/parampage.h"

class QLabel;

// The widget of the LCD Setting page: the logo path with its preview, the
// inverted flag and the display settings of the newer series.
class CStartUpBmp : public CParamPage {
    Q_OBJECT
public:
    explicit CStartUpBmp(PageServices services, QWidget* pParent = nullptr);
    CStartUpBmpData& Page() const { return static_cast<CStartUpBmpData&>(Data()); }

    // Loads a bitmap for the preview: the file must load as an image, have
    // the extension BMP (any case) and pass the logo test; then it becomes
    // the preview and its path goes into the edit. Otherwise a message is
    // shown and the page keeps no preview.
    void LoadStartupLogo(const QString& strPath, const QString& strExtension);
    const QImage& Preview() const { return m_preview; }
    // The "Open" button: a file chosen in the open dialog is loaded.
    void OnOpen();

protected:
    void OnInitPage() override;

private:
    void ShowPreview();

    QImage m_preview;
    QLabel* m_pPreview = nullptr;
};
