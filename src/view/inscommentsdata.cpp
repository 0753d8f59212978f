#include "view/inscommentsdata.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/commentdrawing.h"
#include "platform/dc.h"

namespace {

LogFontRecord ZeroFont() {
    LogFontRecord lf;
    lf.lfHeight = 0;
    lf.lfFaceName.fill(0);
    return lf;
}

const QString kLineSeparator = QStringLiteral("\r\n");

}  // namespace

CInsCommentsData::CInsCommentsData() : m_lfFont(ZeroFont()), m_lfWorkFont(ZeroFont()) {}

void CInsCommentsData::OnInitDialog() {
    m_lfWorkFont = m_lfFont;
    m_crWorkColor = m_crColor;
}

void CInsCommentsData::OnOK() {
    m_crColor = m_crWorkColor;
    m_lfFont = m_lfWorkFont;
    // Measured as the comment is drawn: through a device context in its font.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(CommentFont(m_lfFont));
    m_nLineCount = CommentLineCount(m_strText);
    m_nHeight = m_nLineCount * dc.GetTextExtent(m_strText).height();
    int nWidth = dc.GetTextExtent(QStringLiteral("Comment")).width();
    for (const QString& strLine : m_strText.split(kLineSeparator))
        nWidth = std::max(nWidth, dc.GetTextExtent(strLine).width());
    m_nWidth = nWidth;
}

int CommentLineCount(const QString& strText) { return int(strText.count(kLineSeparator)) + 1; }

QFont FontFromLogFont(const LogFontRecord& lf, int nDpi) {
    QFont font(lf.FaceName());
    const int nPixels = std::max(1, std::abs(lf.lfHeight == 0 ? 12 : lf.lfHeight));
    font.setPointSizeF(double(nPixels) * 72.0 / std::max(1, nDpi));
    font.setWeight(QFont::Weight(std::clamp(lf.lfWeight == 0 ? 400 : int(lf.lfWeight), 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

LogFontRecord LogFontFromFont(const QFont& font, int nDpi) {
    LogFontRecord lf = ZeroFont();
    const double dPixels = font.pointSizeF() > 0 ? font.pointSizeF() * std::max(1, nDpi) / 72.0
                                                 : double(std::max(1, font.pixelSize()));
    lf.lfHeight = -std::max(1, int(std::lround(dPixels)));
    lf.lfWeight = int(font.weight());
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf.SetFaceName(font.family());
    return lf;
}
