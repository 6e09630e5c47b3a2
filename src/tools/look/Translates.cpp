#include "tools/look/Translates.h"

#include "models/Json.h"
#include "tools/Settings.h"

#include <algorithm>

namespace {

/// The texts that show only when neither the venue nor a theme has one. Ordinary built-in texts beat the venue's.
QString lastResortText(const QString &key)
{
    static const QHash<QString, QString> texts{
        {"RootMessenger.text.couldntGetfavorites", "Не удалось получить список любимых блюд"},
        {"RootOrder.input.title.entrance", "Подъезд:"},
        {"RootOrder.input.title.floor", "Этаж:"},
        {"RootOrder.label.minPrice.title", "Минимальная сумма для доставки"},
    };
    return texts.value(key);
}

QString placeholder(const char *name)
{
    return "[%" + QString(name) + "%]";
}

} // namespace

void Translates::setData(const Table &table)
{
    QHash<QString, QString> texts = table.value(Settings::langCode);
    bool differs = false;
    if (texts.size() > m_texts.size()) {
        // A venue brings tens of thousands of texts: take its table whole and add the few held ones to it.
        m_texts.swap(texts);
        for (auto held = texts.cbegin(); held != texts.cend(); ++held) {
            if (!m_texts.contains(held.key())) {
                m_texts.insert(held.key(), held.value());
            }
        }
        differs = true;
    } else {
        for (auto given = texts.cbegin(); given != texts.cend(); ++given) {
            QString &text = m_texts[given.key()];
            if (text != given.value()) {
                text = given.value();
                differs = true;
            }
        }
    }
    if (differs) {
        Q_EMIT changed();
    }
}

void Translates::setData(const QJsonObject &table)
{
    const QJsonObject given = table[Settings::langCode].toObject();
    QHash<QString, QString> texts;
    texts.reserve(given.size());
    for (auto entry = given.begin(); entry != given.end(); ++entry) {
        texts.insert(entry.key(), Json::text(entry.value()));
    }
    setData(Table{{Settings::langCode, texts}});
}

QString Translates::hashToText(const QString &key) const
{
    const QString text = m_texts.value(key);
    return text.isEmpty() ? lastResortText(key) : text;
}

QString Translates::textOrSelf(const QString &value) const
{
    const QString text = hashToText(value);
    return text.isEmpty() ? value : text;
}

QString Translates::fill(QString text, Placeholders placeholders)
{
    for (const auto &[name, value] : placeholders) {
        const QString mark = placeholder(name);
        if (const qsizetype at = text.indexOf(mark); at >= 0) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

bool Translates::holds(const QString &text, std::initializer_list<const char *> placeholders)
{
    return std::ranges::all_of(placeholders, [&text](const char *name) { return text.contains(placeholder(name)); });
}
