/*
 * Pins down how sums and phone numbers are turned from one form into another: roubles read into
 * kopecks, a percentage taken off, a price written out, a phone masked and stripped. Each test is
 * a table of inputs with exact results, run through static functions that need no setup.
 */
#include "tools/guest/Money.h"
#include "tools/guest/PhoneNumber.h"

#include <QTest>

class WrittenFormsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Exact halves go up, towards plus infinity: 0.125 is 12.5 kopecks and gives 13, while -0.125
    // gives -12. A price out of range is cut to the maximum instead of overflowing.
    void pricesAsRead()
    {
        // The exact value rounds, so 2.675, which lies just below its half, gives 2.67.
        const std::pair<double, Money::Kopecks> cases[] = {
            {0, 0},         {-0.0, 0},         {99.9, 9990},
            {12.999, 1300}, {0.125, 13},       {1.005, 100},
            {2.675, 267},   {179.955, 17'996}, {1e300, 1'000'000'000'000},
            {-0.125, -12},
        };
        for (const auto &[roubles, kopecks] : cases) {
            QCOMPARE(Json::kopecks(roubles), kopecks);
        }
    }

    // Halves go up here too: -25 less 10 % is -22.5, which gives -22. A percentage outside 0 to
    // 100 is cut to that range, so 150 leaves nothing and -5 takes nothing off. The large rows
    // rule out a plain sum * 85 / 100: 10^18 * 85 is 8.5 * 10^19, while 64 signed bits end near
    // 9.2 * 10^18. They also check that the remainder is not lost: 99 % of the final 50 is 49.5,
    // which rounds to 50.
    void aDiscountRoundsToTheKopeck()
    {
        constexpr Money::Kopecks largest = std::numeric_limits<Money::Kopecks>::max();
        constexpr Money::Kopecks least = std::numeric_limits<Money::Kopecks>::min();
        const std::tuple<Money::Kopecks, int, Money::Kopecks> cases[] = {
            {145'000, 10, 130'500},
            {19'995, 10, 17'996},
            {-25, 10, -22},
            {1000, 150, 0},
            {1000, -5, 1000},
            // The largest basket, and beyond: no product may pass 64 bits.
            {1'000'000'000'000'000'000, 15, 850'000'000'000'000'000},
            {1'000'000'000'000'000'050, 1, 990'000'000'000'000'050},
            {largest, 50, 4'611'686'018'427'387'904},
            {largest, 0, largest},
            {least, 0, least},
            {least, 1, -9'131'138'316'486'228'050},
        };
        for (const auto &[sum, percent, kept] : cases) {
            QCOMPARE(Money::lessPercent(sum, percent), kept);
        }
    }

    // The columns differ in the kopecks: toPrice() drops them when they are zero and otherwise
    // writes both digits, shortest() also trims a trailing zero, and withTwoDecimals() keeps both.
    // The row of -50 guards the sign, which is lost if it is taken from the whole roubles, as -50
    // / 100 is 0.
    void pricesAsWritten()
    {
        const std::tuple<Money::Kopecks, const char *, const char *, const char *> cases[] = {
            {0, "0", "0", "0.00"},
            {10'000, "100", "100", "100.00"},
            {9990, "99.90", "99.9", "99.90"},
            {5, "0.05", "0.05", "0.05"},
            {-50, "-0.50", "-0.5", "-0.50"},
            {100'000'000, "1000000", "1000000", "1000000.00"},
        };
        for (const auto &[kopecks, price, shortest, twoDecimals] : cases) {
            QCOMPARE(Money::toPrice(kopecks), price);
            QCOMPARE(Money::shortest(kopecks), shortest);
            QCOMPARE(Money::withTwoDecimals(kopecks), twoDecimals);
        }
        QCOMPARE(Money::priceWithSign(500, "₽"), "5 ₽");
        // With no sign to show, the space before it goes as well.
        QCOMPARE(Money::priceWithSign(500, {}), "5");
    }

    // A separator appears as soon as its group is full, so "7900" already ends in ") ". Digits
    // beyond the eleventh are appended, not cut off.
    void phoneMask()
    {
        const std::pair<const char *, const char *> cases[] = {
            {"", ""},
            {"7", "7 ("},
            {"7900", "7 (900) "},
            {"7900123", "7 (900) 123-"},
            {"79001234567", "7 (900) 123-45-67"},
            {"790012345678", "7 (900) 123-45-678"},
        };
        for (const auto &[digits, masked] : cases) {
            QCOMPARE(PhoneNumber::masked(digits), masked);
            // Masking must accept its own result unchanged, and bare() must undo it. Otherwise
            // text that is masked again after each edit would gather brackets.
            QCOMPARE(PhoneNumber::masked(masked), masked);
            QCOMPARE(PhoneNumber::bare(masked), digits);
        }
    }
};

QTEST_GUILESS_MAIN(WrittenFormsTest)
#include "WrittenFormsTest.moc"
