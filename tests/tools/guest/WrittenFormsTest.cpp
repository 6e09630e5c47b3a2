#include "tools/guest/Money.h"
#include "tools/guest/PhoneNumber.h"

#include <QTest>

class WrittenFormsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prices()
    {
        const std::pair<double, const char *> cases[] = {
            {0, "0"},          {-0.0, "0"},     {100, "100"},    {99.9, "99.90"},
            {12.999, "13.00"}, {0.125, "0.13"}, {1.005, "1.00"}, {1000000, "1000000"},
        };
        for (const auto &[value, text] : cases) {
            QCOMPARE(Money::toPrice(value), text);
        }
        QCOMPARE(Money::priceWithSign(5, "₽"), "5 ₽");
        QCOMPARE(Money::priceWithSign(5, {}), "5");
    }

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
            QCOMPARE(PhoneNumber::masked(masked), masked);
            QCOMPARE(PhoneNumber::bare(masked), digits);
        }
    }
};

QTEST_GUILESS_MAIN(WrittenFormsTest)
#include "WrittenFormsTest.moc"
