// Message-text field texts of the message-text block (810): the current time
// and date, and the time and date at which the message was enabled, captured
// on the first drawing after the block turned the capture flags on.
#include "blocks/msgtextblock.h"
#include "model/widgettexts.h"

using namespace WidgetText;

// Capture flags and captured texts: m_bRefresh1 and m_bRefresh3 are set when
// the message becomes active; m_strDisplay1 holds the enable time in its long
// form, m_strDisplay2 in the device form and m_strDisplay3 the enable date.
QString CBlockMSGTEXT::TimeFieldText(const ViewContext& view, int nParamIndex, bool bParamForm) {
    const SYSTEMTIME now = CurrentTime(view);
    switch (nParamIndex) {
        case 34:
            return bParamForm ? LongTime(now) : DeviceTime(now);
        case 1:
            return IsoDate(now);
        case 2:
            if (m_bRefresh1) {
                m_strDisplay1 = LongTime(now);
                m_strDisplay2 = bParamForm ? m_strDisplay1 : DeviceTime(now);
                m_bRefresh1 = 0;
            }
            return bParamForm ? m_strDisplay1 : m_strDisplay2;
        case 3:
            if (m_bRefresh3) {
                m_strDisplay3 = IsoDate(now);
                m_bRefresh3 = 0;
            }
            return m_strDisplay3;
        default:
            return QString();
    }
}

void CBlockMSGTEXT::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = TimeFieldText(view, nParamIndex, true);
}

void CBlockMSGTEXT::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    strOut = TimeFieldText(view, nParamIndex, false);
}
