#include "view/inscommentsdata.h"

#include <algorithm>
#include <cmath>

#include "model/commentdrawing.h"

namespace {

LogFontRecord ZeroFont() {
    LogFontRecord lf;
    lf.lfHeight = 0;
    lf.lfFaceName.fill(0);
    return lf;
}

}  // namespace

CInsCommentsData::CInsCommentsData() : m_lfFont(ZeroFont()), m_lfWorkFont(ZeroFont()) {}

void CInsCommentsData::OnInitDialog() {
    m_lfWorkFont = m_lfFont;
    m_crWorkColor = m_crColor;
}

bool CInsCommentsData::OnOK() {
    m_crColor = m_crWorkColor;
    m_lfFont = m_lfWorkFont;
    m_nLineCount = CommentLineCount(m_strText);
    const QSize size = CommentBoxSize(m_lfFont, m_strText);
    m_nWidth = size.width();
    m_nHeight = size.height();
    return !m_pfnAccepts || m_pfnAccepts(*this);
}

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
