// Legend texts put together directly read as asprintf writes them, for the
// formats of the parameter legends and any numbers.
#include "model/legendformat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "model/decimaltext.h"

TEST(LegendText, ReadsAsAsprintfWritesIt) {
    std::mt19937 rng(0x1E6E);
    std::vector<int> numbers = {0, 1, -1, 9, 10, 99, 100, -100, 12345, INT_MAX, INT_MIN};
    for (int i = 0; i < 200; ++i) numbers.push_back(std::uniform_int_distribution<int>(-100000, 100000)(rng));
    const char* const texts[] = {"", "Q", "AQ", "I2 & I3", "true", "-"};
    for (const int n : numbers) {
        const int m = numbers[size_t(std::uniform_int_distribution<int>(0, int(numbers.size()) - 1)(rng))];
        const char* psz = texts[size_t(std::uniform_int_distribution<int>(0, 5)(rng))];
        // Plain conversions, put together directly.
        EXPECT_EQ(LegendText("On=%d", n), QString::asprintf("On=%d", n));
        EXPECT_EQ(LegendText("%d", n), QString::asprintf("%d", n));
        EXPECT_EQ(LegendText("B%d", n), QString::asprintf("B%d", n));
        EXPECT_EQ(LegendText("Block : %s%d", psz, n), QString::asprintf("Block : %s%d", psz, n));
        EXPECT_EQ(LegendText("Lot:%s%d.%d'%d\"%s", psz, n, m, n, psz),
                  QString::asprintf("Lot:%s%d.%d'%d\"%s", psz, n, m, n, psz));
        EXPECT_EQ(LegendText("Yearly=%s\n", psz), QString::asprintf("Yearly=%s\n", psz));
        // Widths of one digit, padded with spaces or zeros.
        EXPECT_EQ(LegendText("%02d:**.%02d", n, m), QString::asprintf("%02d:**.%02d", n, m));
        EXPECT_EQ(LegendText("MI=%dh%2dm", n, m), QString::asprintf("MI=%dh%2dm", n, m));
        EXPECT_EQ(LegendText("%03d|%9d|%1d", n, m, n), QString::asprintf("%03d|%9d|%1d", n, m, n));
        EXPECT_EQ(LegendText("%02d", n % 100), QString::asprintf("%02d", n % 100));
        // Other conversions and other argument types, left to asprintf.
        EXPECT_EQ(LegendText("Slave Addr=%3d", unsigned(n & 0xFF)),
                  QString::asprintf("Slave Addr=%3d", unsigned(n & 0xFF)));
        EXPECT_EQ(LegendText("Mask = 0x%04X", unsigned(n)), QString::asprintf("Mask = 0x%04X", unsigned(n)));
        EXPECT_EQ(LegendText("Gain=%5.2f", n / 7.0), QString::asprintf("Gain=%5.2f", n / 7.0));
        EXPECT_EQ(LegendText("%d%%", n), QString::asprintf("%d%%", n));
    }
}

TEST(LegendText, TakesOnlyFormatsOfPlainConversionsOneForEachArgument) {
    const LegendFormatArg number = LegendArgOf(5);
    const LegendFormatArg text = LegendArgOf("x");
    const LegendFormatArg other = LegendArgOf(5.0);
    EXPECT_EQ(PlainlyFormatted("a%db%s", std::array{number, text}), QStringLiteral("a5bx"));
    EXPECT_FALSE(PlainlyFormatted("%d", std::array{text}));
    EXPECT_FALSE(PlainlyFormatted("%s", std::array{number}));
    EXPECT_FALSE(PlainlyFormatted("%d", std::array{other}));
    EXPECT_FALSE(PlainlyFormatted("%d %d", std::array{number}));
    EXPECT_FALSE(PlainlyFormatted("%d", std::array{number, number}));
    EXPECT_EQ(PlainlyFormatted("%2d|%03d", std::array{number, number}), QStringLiteral(" 5|005"));
    EXPECT_FALSE(PlainlyFormatted("%10d", std::array{number}));
    EXPECT_FALSE(PlainlyFormatted("%2s", std::array{text}));
    EXPECT_FALSE(PlainlyFormatted("%-2d", std::array{number}));
    EXPECT_FALSE(PlainlyFormatted("50%", std::span<const LegendFormatArg>()));
    EXPECT_FALSE(PlainlyFormatted("\xC3\x84=%d", std::array{number}));
}

TEST(DecimalText, ReadsAsQStringNumberWritesIt) {
    std::mt19937_64 rng(0xDEC1);
    std::vector<int64_t> numbers = {0, 1, -1, 9, 10, -10, 99, 100, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN};
    for (int i = 0; i < 200; ++i) numbers.push_back(int64_t(rng()) >> (rng() % 64));
    for (const int64_t n : numbers) EXPECT_EQ(QString(DecimalText(n).View()), QString::number(n)) << n;
}
