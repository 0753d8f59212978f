// Up and Down with the focus in a numeric edit step it as the arrows of its
// up-down do, within the up-down's range, on the parameter pages and in the
// message text settings dialog.
#include <QLineEdit>
#include <QTest>

#include "pages/maxmindata.h"
#include "pages/msgtextsettingdlg.h"
#include "pages/stopwatchdata.h"
#include "pages/updowncounterdata.h"
#include "sheettestsupport.h"
#include "toolkit/keyinfocus.h"

namespace {

class ArrowKeysTest : public BlockSheetTest {};

TEST_F(ArrowKeysTest, UpAndDownStepThePagesEditsWithinTheirRanges) {
    using namespace UpDownCounterControl;
    const struct {
        int nType;
        int nEdit;
        const char* pszStart;
        Qt::Key key;
        const char* pszAfter;
    } cases[] = {
        {800, kOnThreshold, "41", Qt::Key_Up, "42"},
        {800, kOnThreshold, "999999", Qt::Key_Up, "999999"},
        {800, kOffThreshold, "0", Qt::Key_Down, "0"},
        {800, kStart, "7", Qt::Key_Down, "6"},
        {834, MaxMinControl::kValue, "8", Qt::Key_Up, "9"},  // rotation: 1 .. 15
        {834, MaxMinControl::kValue, "15", Qt::Key_Up, "15"},
        {834, MaxMinControl::kValue, "1", Qt::Key_Down, "1"},
        {862, MaxMinControl::kValue, "-32767", Qt::Key_Down, "-32767"},  // modulo: -32767 .. 32767
        {862, MaxMinControl::kValue, "-1", Qt::Key_Up, "0"},
        // The amplification's arrows are no buddy of its edit: its keys stay the edit's.
        {865, StopWatchControl::kAmplification, "1.5", Qt::Key_Up, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.nType << " edit " << c.nEdit << " " << c.pszStart << " key " << c.key);
        auto pSheet = Open(*Add(c.nType));
        auto* pEdit = Control<QLineEdit>(*pSheet, c.nEdit);
        ASSERT_TRUE(pEdit);
        pEdit->setText(QString::fromLatin1(c.pszStart));
        Page(*pSheet).Data().SetModified(false);
        pSheet->show();
        PressKeyIn(*pEdit, c.key);
        EXPECT_EQ(pEdit->text(), QString::fromLatin1(c.pszAfter));
        // A step marks the page changed, as a click on an arrow does.
        EXPECT_EQ(Page(*pSheet).Data().IsModified(), c.nType != 865);
    }
}

TEST_F(ArrowKeysTest, UpAndDownStepTheMessageTextTimes) {
    using D = CMsgTextSettingData;
    const struct {
        int nEdit;
        const char* pszStart;
        Qt::Key key;
        const char* pszAfter;
    } cases[] = {
        {D::kCharTime, "250", Qt::Key_Up, "300"},  // onto the next multiple of 100
        {D::kCharTime, "250", Qt::Key_Down, "100"},    {D::kCharTime, "10000", Qt::Key_Up, "10000"},
        {D::kCharTime, "100", Qt::Key_Down, "100"},    {D::kScopeTime, "49999", Qt::Key_Up, "50000"},
        {D::kScopeTime, "50000", Qt::Key_Up, "50000"}, {D::kScopeTime, "5", Qt::Key_Down, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nEdit << " " << c.pszStart << " key " << c.key);
        CMsgTextSettingData data(MsgTextSettings{});
        CMsgTextSettingDlg dlg(data, nullptr);
        auto* pEdit = qobject_cast<QLineEdit*>(dlg.Control(c.nEdit));
        ASSERT_TRUE(pEdit);
        pEdit->setText(QString::fromLatin1(c.pszStart));
        dlg.show();
        PressKeyIn(*pEdit, c.key);
        EXPECT_EQ(pEdit->text(), QString::fromLatin1(c.pszAfter));
        if (c.nEdit == D::kCharTime)
            EXPECT_EQ(dlg.GetText(D::kLineTime), QString::number(D::LineTimeFor(pEdit->text().toInt())));
    }
}

}  // namespace
