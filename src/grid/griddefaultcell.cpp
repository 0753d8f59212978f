#include "grid/griddefaultcell.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/dc.h"

CGridDefaultCell::CGridDefaultCell() {
    SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The system's message font until the grid gives its own.
    const DcFont messageFont{8, 0, 400, QString(), false};
    SetFont(&messageFont);
}

void CGridDefaultCell::SetFont(const DcFont* pFont) {
    if (!pFont) return;
    m_fontObject = *pFont;
    CGridCell::SetFont(pFont);
    if (QGuiApplication::instance()) {
        QImage image(1, 1, QImage::Format_RGB32);
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SelectFont(m_fontObject);
        SetMargin(2);
        const QSize size = dc.GetTextExtent(QStringLiteral(" XXXXXXXXXXXX "));
        m_nWidth = size.width();
        m_nHeight = size.height() * 3 / 2;
    } else {
        SetMargin(3);
        m_nWidth = 40;
        m_nHeight = 16;
    }
}
