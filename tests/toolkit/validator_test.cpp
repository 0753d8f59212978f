#include <gtest/gtest.h>

#include <QLocale>
#include <Qt>

#include "app/scripteduiservices.h"
#include "toolkit/editbuffer.h"
#include "toolkit/maskvalidator.h"
#include "toolkit/numericvalidator.h"

namespace {

// A numeric validator on a buffer, in the C locale's signs unless told.
struct NumericField {
    explicit NumericField(int nWhole = 9, int nDecimals = 4, const QLocale& locale = QLocale::c())
        : validator(nWhole, nDecimals, locale), buffer(validator, &ui) {}
    // Puts a text and a selection in place without any rule.
    void Put(const QString& strText, int nStart, int nEnd = -1) {
        buffer.RawSetText(strText);
        buffer.SetSel(nStart, nEnd < 0 ? nStart : nEnd);
    }
    ScriptedUiServices ui;
    CNumericValidator validator;
    CEditBuffer buffer;
};

struct MaskField {
    explicit MaskField(const QString& strMask) : validator(strMask), buffer(validator) {}
    CMaskValidator validator;
    CEditBuffer buffer;
};

}  // namespace

TEST(NumericValidator, ValidTextCutsToTheLimits) {
    struct Case {
        int nWhole, nDecimals;
        bool bNegative;
        QString in, out;
    };
    const Case cases[] = {
        {2, 2, true, "12345.678", "12.67"}, {2, 2, true, "1-2", "-12"}, {2, 2, true, "-", "-"},
        {2, 2, false, "-12", "12"},         {9, 0, true, "7.9", "7"},   {9, 2, true, "1.2.3", "1.23"},
        {9, 2, true, "a1b2,3", "123"},      {3, 1, true, ".5", ".5"},   {9, 4, true, "", ""},
        {2, 2, true, "1x2y3.4z5", "12.45"},
    };
    for (const Case& c : cases) {
        NumericField field(c.nWhole, c.nDecimals);
        field.validator.AllowNegative(c.bNegative);
        field.buffer.RawSetText(c.in);
        EXPECT_EQ(field.validator.GetValidText(), c.out) << c.in.toStdString();
    }
}

TEST(NumericValidator, SetDoubleTrimsAndCuts) {
    struct Case {
        int nWhole, nDecimals;
        double dValue;
        bool bTrim;
        QString out;
    };
    const Case cases[] = {
        {9, 2, 3.14159, true, "3.14"}, {9, 0, 3.14159, true, "3"},       {2, 4, 123.5, true, "12.5"},
        {9, 4, 2.0, true, "2"},        {9, 4, 1.5, true, "1.5"},         {9, 6, 1.5, false, "1.500000"},
        {9, 4, -0.25, true, "-0.25"},  {9, 4, 1e300, true, "100000000"},
    };
    for (const Case& c : cases) {
        NumericField field(c.nWhole, c.nDecimals);
        field.validator.SetDouble(c.dValue, c.bTrim);
        EXPECT_EQ(field.buffer.Text(), c.out) << c.dValue;
    }
}

TEST(NumericValidator, LocaleSignsAreUsedForTextAndConversion) {
    NumericField field(9, 2, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(field.validator.GetDecimalSign(), u',');
    EXPECT_EQ(field.validator.GetThousandsSeparator(), u'.');
    field.validator.SetDouble(2.5, true);
    EXPECT_EQ(field.buffer.Text(), "2,5");
    EXPECT_DOUBLE_EQ(field.validator.GetDouble(), 2.5);
    // A point is no decimal sign here and is dropped.
    field.buffer.SetText("1.75");
    EXPECT_EQ(field.buffer.Text(), "175");
}

TEST(NumericValidator, GetDoubleAndGetInt) {
    struct Case {
        QString text;
        double dValue;
        int nValue;
    };
    const Case cases[] = {{"", 0, 0},     {"-", 0, 0},  {"7.9", 7.9, 7}, {"-7.9", -7.9, -7},
                          {".5", 0.5, 0}, {"5.", 5, 5}, {"-.", 0, 0},    {"123456789", 123456789, 123456789}};
    for (const Case& c : cases) {
        NumericField field(9, 4);
        field.buffer.RawSetText(c.text);
        EXPECT_DOUBLE_EQ(field.validator.GetDouble(), c.dValue) << c.text.toStdString();
        EXPECT_EQ(field.validator.GetInt(), c.nValue) << c.text.toStdString();
    }
}

// Typing one character with a text and selection in place: text and caret out.
TEST(NumericValidator, TypingTable) {
    struct Case {
        const char* what;
        int nWhole, nDecimals;
        unsigned dwFlags;
        QString text;
        int nStart, nEnd;
        QChar ch;
        QString out;
        int nCaret;
    };
    const Case cases[] = {
        {"0x2000 brings the decimal sign", 2, 2, 0x2000, "12", 2, 2, u'5', "12.5", 4},
        {"without 0x2000 the digit is ignored", 2, 2, 0, "12", 2, 2, u'5', "12", 2},
        {"0x2000 overwrites an existing decimal part", 2, 2, 0x2000, "12.3", 2, 2, u'5', "12.5", 4},
        {"minus in the middle adds the sign", 9, 2, 0, "12", 1, 1, u'-', "-12", 2},
        {"minus again removes it", 9, 2, 0, "-12", 2, 2, u'-', "12", 1},
        {"minus at 0 overwrites the sign", 9, 2, 0, "-12", 0, 0, u'-', "-12", 1},
        {"minus at 0 inserts the sign", 9, 2, 0, "12", 0, 0, u'-', "-12", 1},
        {"minus forbidden", 9, 2, 0x1000, "12", 1, 1, u'-', "12", 1},
        {"decimal sign jumps past the existing one", 9, 2, 0, "1.5", 0, 0, u'.', "1.5", 2},
        {"decimal sign inside the selection replaces", 9, 2, 0, "1.5", 0, 3, u'.', ".", 1},
        {"decimal sign in an integer field is ignored", 9, 0, 0, "15", 1, 1, u'.', "15", 1},
        {"decimal sign inserted, surplus decimals cut", 9, 2, 0, "1234", 1, 1, u'.', "1.23", 2},
        {"decimals full, overwrite at the caret", 9, 2, 0, "1.25", 2, 2, u'7', "1.75", 3},
        {"decimals full, caret at the end ignores", 9, 2, 0, "1.25", 4, 4, u'7', "1.25", 4},
        {"decimals not full, insert", 9, 2, 0, "1.2", 3, 3, u'7', "1.27", 4},
        {"whole part full, overwrite", 2, 2, 0, "12", 0, 0, u'5', "52", 1},
        {"whole part full with sign, overwrite", 2, 2, 0, "-12", 1, 1, u'5', "-52", 2},
        {"whole digit inserted", 3, 2, 0, "12", 1, 1, u'5', "152", 2},
        {"letter ignored", 9, 2, 0, "12", 1, 1, u'x', "12", 1},
        {"backspace", 9, 2, 0, "1.25", 2, 2, u'\b', "125", 1},
        {"backspace over the decimal sign cuts surplus", 2, 2, 0, "12.34", 3, 3, u'\b', "12", 2},
        {"selection replaced by a digit", 9, 2, 0, "1234", 1, 3, u'9', "194", 2},
    };
    for (const Case& c : cases) {
        NumericField field(c.nWhole, c.nDecimals);
        field.validator.ModifyFlags(c.dwFlags, 0);
        field.Put(c.text, c.nStart, c.nEnd);
        field.buffer.TypeChar(c.ch);
        EXPECT_EQ(field.buffer.Text(), c.out) << c.what;
        EXPECT_EQ(field.buffer.SelStart(), c.nCaret) << c.what;
        EXPECT_EQ(field.buffer.SelEnd(), c.nCaret) << c.what;
    }
}

TEST(NumericValidator, ReadOnlyIgnoresCharacters) {
    NumericField field;
    field.Put("12", 2);
    field.buffer.SetReadOnly(true);
    field.buffer.TypeText("34");
    EXPECT_EQ(field.buffer.Text(), "12");
}

TEST(NumericValidator, DeleteKeyRevalidatesAndKeepsTheCaret) {
    NumericField field(2, 2);
    field.Put("12.34", 2);
    field.buffer.PressKey(Qt::Key_Delete);  // deleting the decimal sign joins 12 and 34
    EXPECT_EQ(field.buffer.Text(), "12");
    EXPECT_EQ(field.buffer.SelStart(), 2);
    // A selection to the end leaves the caret at its former start.
    field.Put("12.34", 1, 5);
    field.buffer.PressKey(Qt::Key_Delete);
    EXPECT_EQ(field.buffer.Text(), "1");
    EXPECT_EQ(field.buffer.SelStart(), 1);
}

TEST(NumericValidator, PasteCutsToValidFormAndRestoresSelection) {
    NumericField field;
    field.buffer.m_strClipboard = "a1b2";
    field.buffer.Paste();
    EXPECT_EQ(field.buffer.Text(), "12");
    EXPECT_EQ(field.buffer.SelStart(), 0);
    // Any length and content ends valid.
    NumericField small(2, 1);
    small.buffer.m_strClipboard = QString(5000, u'9') + ".9..--" + QString(300, u'x');
    small.buffer.Paste();
    EXPECT_EQ(small.buffer.Text(), "-99.9");
}

TEST(NumericValidator, SetTextAndCutAndClearEndValid) {
    NumericField field(2, 2);
    field.buffer.SetText("x123.456y");
    EXPECT_EQ(field.buffer.Text(), "12.45");
    // Cutting the decimal sign would join the digits: what is left is cut too.
    field.buffer.SetSel(2, 3);
    field.buffer.Cut();
    EXPECT_EQ(field.buffer.m_strClipboard, ".");
    EXPECT_EQ(field.buffer.Text(), "12");
    field.buffer.SetText("12.45");
    field.buffer.SetSel(0, 2);
    field.buffer.Clear();
    EXPECT_EQ(field.buffer.Text(), ".45");
    // Clear without a selection does nothing.
    field.buffer.SetSel(1, 1);
    field.buffer.Clear();
    EXPECT_EQ(field.buffer.Text(), ".45");
}

TEST(NumericValidator, ConfigurationRevalidates) {
    NumericField field(9, 4);
    field.buffer.SetText("-1234.5678");
    field.validator.SetMaxDecimalPlaces(2);
    EXPECT_EQ(field.buffer.Text(), "-1234.56");
    field.validator.SetMaxWholeDigits(-2);  // also forbids the sign
    EXPECT_FALSE(field.validator.IsNegativeAllowed());
    EXPECT_EQ(field.buffer.Text(), "12.56");
    field.validator.SetMaxWholeDigits(3);
    EXPECT_TRUE(field.validator.IsNegativeAllowed());
    EXPECT_FALSE(field.validator.ModifyFlags(0, 0x1000));
    EXPECT_TRUE(field.validator.ModifyFlags(0x4000, 0));
    EXPECT_EQ(field.buffer.Text(), "12.56");
    field.buffer.SetText("3");
    EXPECT_EQ(field.buffer.Text(), "3.00");
    // Nothing happens before the window exists.
    NumericField closed(9, 4);
    closed.buffer.RawSetText("12345");
    closed.buffer.SetWindowExists(false);
    closed.validator.SetMaxWholeDigits(2);
    EXPECT_EQ(closed.buffer.Text(), "12345");
}

TEST(NumericValidator, NegativeCountInConstructorForbidsSign) {
    CNumericValidator validator(-5, 2, QLocale::c());
    EXPECT_EQ(validator.GetMaxWholeDigits(), 5);
    EXPECT_FALSE(validator.IsNegativeAllowed());
}

TEST(NumericValidator, PadAfterEditOnlyOutsideTheEdit) {
    NumericField field(9, 2);
    field.validator.ModifyFlags(0x8000, 0);
    field.Put("1", 1);
    field.buffer.TypeChar(u'2');  // re-validation after the edit does not pad
    EXPECT_EQ(field.buffer.Text(), "12");
    field.buffer.SetText("7");  // a program-set text does
    EXPECT_EQ(field.buffer.Text(), "7.00");
}

TEST(NumericValidator, LeavingTheField) {
    struct Case {
        const char* what;
        int nWhole, nDecimals;
        unsigned dwFlags;
        QString text;
        QString out;
        int nBeeps, nMessages, nFocusBack;
    };
    const Case cases[] = {
        {"no flags: nothing", 9, 2, 0, "12", "12", 0, 0, 0},
        {"adjust above range", 2, 2, 0x0004, "12", "10", 0, 0, 0},
        {"adjust keeps empty", 2, 2, 0x0004, "", "", 0, 0, 0},
        {"adjust below range", 2, 2, 0x0004, "-3", "0", 0, 0, 0},
        {"beep out of range", 2, 2, 0x0001, "12", "12", 1, 0, 0},
        {"beep if empty", 2, 2, 0x0002, "", "", 1, 0, 0},
        {"focus back out of range", 2, 2, 0x0010, "12", "12", 0, 0, 1},
        {"message needs focus back too", 2, 2, 0x0040, "12", "12", 0, 0, 0},
        {"message with focus back", 2, 2, 0x0050, "12", "12", 0, 1, 1},
        {"empty: message with focus back", 2, 2, 0x00A0, "", "", 0, 1, 1},
        {"empty kept by 0x0400", 2, 2, 0x0402, "", "", 0, 0, 0},
        {"pad decimals", 2, 2, 0x0200, "5", "5.00", 0, 0, 0},
        {"pad decimals of empty", 2, 2, 0x0200, "", "0.00", 0, 0, 0},
        {"pad decimals of a lone sign", 2, 2, 0x0200, "-", "0.00", 0, 0, 0},
        {"pad whole part", 4, 2, 0x0100, "-5.1", "-0005.1", 0, 0, 0},
        {"leading zeros removed", 4, 2, 0x0800, "-007.5", "-7.5", 0, 0, 0},
        {"one zero put back", 4, 2, 0x0800, "000", "0", 0, 0, 0},
        {"one zero before decimals", 4, 2, 0x0800, "00.5", "0.5", 0, 0, 0},
        {"in range: no report", 2, 2, 0x00FF, "5", "5", 0, 0, 0},
    };
    for (const Case& c : cases) {
        NumericField field(c.nWhole, c.nDecimals);
        field.validator.SetRange(0, 10);
        field.validator.ModifyFlags(c.dwFlags, 0);
        field.buffer.RawSetText(c.text);
        field.buffer.KillFocus();
        EXPECT_EQ(field.buffer.Text(), c.out) << c.what;
        EXPECT_EQ(field.ui.nBeeps, c.nBeeps) << c.what;
        EXPECT_EQ(static_cast<int>(field.ui.messages.size()), c.nMessages) << c.what;
        EXPECT_EQ(field.buffer.m_nFocusBackRequests, c.nFocusBack) << c.what;
    }
}

TEST(NumericValidator, RangeMessages) {
    NumericField field(2, 2);
    EXPECT_EQ(field.validator.RangeErrorText(), "Please specify a valid numeric value.");
    field.validator.SetRange(0, 10);
    EXPECT_EQ(field.validator.RangeErrorText(), "Please specify a numeric value between 0 and 10.");
    field.validator.SetRange(-0.5, std::numeric_limits<double>::max());
    EXPECT_EQ(field.validator.RangeErrorText(),
              "Please specify a numeric value greater than or equal to -0.5.");
    field.validator.SetRange(std::numeric_limits<double>::lowest(), 2.25);
    EXPECT_EQ(field.validator.RangeErrorText(), "Please specify a numeric value less than or equal to 2.25.");
    field.validator.ShowRangeError();
    ASSERT_EQ(field.ui.messages.size(), 1u);
    EXPECT_EQ(field.ui.messages[0].icon, MsgIcon::exclamation);
    EXPECT_EQ(field.ui.messages[0].buttons, MsgButtons::ok);
}

TEST(MaskValidator, ValidTextIsTheMatchingPrefix) {
    struct Case {
        QString mask, in, out;
    };
    const Case cases[] = {{"##:##", "1:00", "1"},  {"##:##", "12:34", "12:34"}, {"##:##", "12:345", "12:34"},
                          {"##:##", "1234", "12"}, {"", "abc", "abc"},          {"##:##", "ab", ""}};
    for (const Case& c : cases) {
        MaskField field(c.mask);
        field.buffer.RawSetText(c.in);
        EXPECT_EQ(field.validator.GetValidText(), c.out) << c.in.toStdString();
    }
}

TEST(MaskValidator, TypingFillsLiteralsAndOverwrites) {
    MaskField field("##:##");
    field.buffer.TypeText("1234");
    EXPECT_EQ(field.buffer.Text(), "12:34");
    EXPECT_EQ(field.buffer.SelStart(), 5);
    // Beyond the mask nothing more goes in.
    field.buffer.TypeChar(u'5');
    EXPECT_EQ(field.buffer.Text(), "12:34");
    // Overwrite mode in the middle; a letter is refused.
    field.buffer.SetSel(1, 1);
    field.buffer.TypeText("9x");
    EXPECT_EQ(field.buffer.Text(), "19:34");
    // The literal typed at its place just steps over it.
    field.buffer.SetSel(2, 2);
    field.buffer.TypeChar(u':');
    EXPECT_EQ(field.buffer.Text(), "19:34");
    EXPECT_EQ(field.buffer.SelStart(), 3);
    // 12 with the caret at 2, typing 3, gives 12:3.
    field.buffer.RawSetText("12");
    field.buffer.TypeChar(u'3');
    EXPECT_EQ(field.buffer.Text(), "12:3");
}

TEST(MaskValidator, BackspaceZeroesAndStepsBack) {
    MaskField field("##:##");
    field.buffer.TypeText("1234");
    field.buffer.TypeChar(u'\b');
    EXPECT_EQ(field.buffer.Text(), "12:30");
    EXPECT_EQ(field.buffer.SelStart(), 4);
    // Over the colon the caret steps without a change.
    field.buffer.SetSel(3, 3);
    field.buffer.TypeChar(u'\b');
    EXPECT_EQ(field.buffer.Text(), "12:30");
    EXPECT_EQ(field.buffer.SelStart(), 2);
    field.buffer.TypeChar(u'\b');
    EXPECT_EQ(field.buffer.Text(), "10:30");
    EXPECT_EQ(field.buffer.SelStart(), 1);
}

TEST(MaskValidator, DeleteOnlyAtTheEnd) {
    MaskField field("##:##");
    field.buffer.SetText("12:34");
    field.buffer.SetSel(2, 2);
    field.buffer.PressKey(Qt::Key_Delete);
    EXPECT_EQ(field.buffer.Text(), "12:34");
    field.buffer.SetSel(4, 4);
    field.buffer.PressKey(Qt::Key_Delete);
    EXPECT_EQ(field.buffer.Text(), "12:3");
    field.buffer.SetSel(1, 4);
    field.buffer.PressKey(Qt::Key_Delete);
    EXPECT_EQ(field.buffer.Text(), "1");
}

TEST(MaskValidator, MaskPasteSetTextAndDigits) {
    MaskField field("##:##");
    field.buffer.SetText("01:00");
    EXPECT_EQ(field.validator.GetDigits(), "0100");
    field.buffer.SetText("1:00");
    EXPECT_EQ(field.buffer.Text(), "1");
    field.buffer.RawSetText("");
    field.buffer.m_strClipboard = "12:3456789";
    field.buffer.Paste();
    EXPECT_EQ(field.buffer.Text(), "12:34");
    // Cutting the colon leaves only the prefix before it.
    field.buffer.SetSel(2, 3);
    field.buffer.Cut();
    EXPECT_EQ(field.buffer.Text(), "12");
    // A new mask re-validates; an empty one accepts anything.
    field.buffer.SetText("12:34");
    field.validator.SetMask("#:##");
    EXPECT_EQ(field.buffer.Text(), "1");
    field.validator.SetMask(QString());
    field.buffer.TypeText("ab");
    EXPECT_EQ(field.buffer.Text(), "1ab");
}
