#include "tools/look/Theme.h"

#include "models/Json.h"
#include "tools/storage/Files.h"

#include <QJsonDocument>

namespace {

QJsonObject readResource(const QString &path)
{
    return QJsonDocument::fromJson(Files::read(path)).object();
}

QJsonObject builtInTheme()
{
    QJsonObject theme = readResource(":/builtin/theme.json");
    theme["translates"] = readResource(":/builtin/texts.json");
    return theme;
}

QJsonObject overwritten(QJsonObject held, const QJsonObject &given)
{
    for (auto entry = given.begin(); entry != given.end(); ++entry) {
        held.insert(entry.key(), entry.value());
    }
    return held;
}

/// Enters the colours of a style, and of the styles inside it, under their paths.
void addColors(QHash<QString, QColor> &table, const QJsonObject &style, const QString &prefix = {})
{
    for (auto entry = style.begin(); entry != style.end(); ++entry) {
        if (entry->isObject()) {
            addColors(table, entry->toObject(), prefix + entry.key() + '.');
            continue;
        }
        const QString text = Json::text(entry.value());
        bool isColor = false;
        const QRgb rgb = text.toUInt(&isColor, text.startsWith(u"0x", Qt::CaseInsensitive) ? 16 : 10);
        if (isColor) {
            table.insert(prefix + entry.key(), QColor(rgb));
        }
    }
}

/// Enters the colours of the built-in styles that the held style lacks altogether.
void addMissingStyles(QHash<QString, QColor> &table, const QJsonObject &builtIn, const QJsonObject &held,
                      const QString &prefix = {})
{
    for (auto entry = builtIn.begin(); entry != builtIn.end(); ++entry) {
        if (!entry->isObject()) {
            continue;
        }
        const QString path = prefix + entry.key() + '.';
        if (const QJsonValue style = held[entry.key()]; style.isObject()) {
            addMissingStyles(table, entry->toObject(), style.toObject(), path);
        } else {
            addColors(table, entry->toObject(), path);
        }
    }
}

/// The numbers of a record, with the built-in ones in place of those that are missing or unreadable.
QHash<QString, double> numbers(const QJsonValue &builtIn, const QJsonValue &held)
{
    QHash<QString, double> table;
    for (const QJsonObject &record : {builtIn.toObject(), held.toObject()}) {
        for (auto entry = record.begin(); entry != record.end(); ++entry) {
            bool isNumber = false;
            const double number = Json::text(entry.value()).toDouble(&isNumber);
            if (isNumber && qIsFinite(number)) {
                table.insert(entry.key(), number);
            }
        }
    }
    return table;
}

} // namespace

Theme::Theme()
    : m_builtIn(builtInTheme())
    , m_data(m_builtIn)
{
    buildTables();
}

QJsonObject Theme::data() const
{
    return m_data;
}

void Theme::setData(const QJsonObject &theme)
{
    QJsonObject colors = m_data.value("colors").toObject();
    const QJsonObject groups = theme["colors"].toObject();
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        colors.insert(group.key(), overwritten(colors.value(group.key()).toObject(), group->toObject()));
    }
    QJsonObject merged = overwritten(m_data, theme);
    merged["colors"] = colors;
    if (merged != m_data) {
        m_data = merged;
        buildTables();
        Q_EMIT changed();
    }
}

void Theme::buildTables()
{
    const QJsonObject colors = m_data.value("colors").toObject();
    m_colors.clear();
    addColors(m_colors, colors);
    m_colorsOfMissingStyles.clear();
    addMissingStyles(m_colorsOfMissingStyles, m_builtIn["colors"].toObject(), colors);
    m_fontSizes = numbers(m_builtIn["fontSize"], m_data.value("fontSize"));
    m_alphas = numbers(m_builtIn["alpha"], m_data.value("alpha"));
}

QJsonValue Theme::getValueByPath(const QString &path) const
{
    QJsonValue value = m_data;
    for (const QString &step : path.split('.')) {
        value = value.toObject().value(step);
    }
    return Json::isSet(value) ? value : QJsonValue();
}

QColor Theme::color(const QString &path) const
{
    const auto found = m_colors.constFind(path);
    return found != m_colors.cend() ? *found : m_colorsOfMissingStyles.value(path, Qt::black);
}

bool Theme::hasColor(const QString &path) const
{
    return m_colors.contains(path);
}

double Theme::fontSize(const QString &name) const
{
    return m_fontSizes.value(name);
}

double Theme::alpha(const QString &name) const
{
    return m_alphas.value(name, 1);
}

QString Theme::images(const QString &key) const
{
    return m_data[u"images"][key].toString();
}

QJsonObject Theme::translates() const
{
    return m_data["translates"].toObject();
}

QString Theme::name() const
{
    return Json::text(getValueByPath("name"));
}

int Theme::version() const
{
    return Json::integer(m_data["version"]);
}
