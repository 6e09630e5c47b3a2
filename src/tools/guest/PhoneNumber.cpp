#include "tools/guest/PhoneNumber.h"

QString PhoneNumber::bare(const QString &text)
{
    QString number = text;
    return number.removeIf([](QChar c) { return c == '(' || c == ')' || c == '-' || c.isSpace(); });
}

QString PhoneNumber::masked(const QString &text)
{
    struct Separator {
        int after;
        const char *text;
    };
    // From the end, so that one insertion does not move the place of the next.
    constexpr Separator separators[] = {{9, "-"}, {7, "-"}, {4, ") "}, {1, " ("}};

    QString number = bare(text);
    for (const Separator &separator : separators) {
        if (number.size() >= separator.after) {
            number.insert(separator.after, separator.text);
        }
    }
    return number;
}
