/*
 * Gives QML the theme's colours, sizes and pictures and the translated texts through one object.
 * installIn must run before create, which finds the object in a property of the engine. Changes of
 * the theme or the texts come in as signals and go out as this object's own, on which bindings
 * read their values again.
 */
#include "look/Look.h"

#include "tools/look/Theme.h"
#include "tools/look/Translates.h"
#include "tools/storage/FileManager.h"

namespace {

constexpr auto ENGINE_PROPERTY = "look";

} // namespace

Look::Look(const Theme &theme, const Translates &translates, FileManager &files)
    : m_theme(theme)
    , m_translates(translates)
    , m_files(files)
{
    connect(&theme, &Theme::changed, this, &Look::updateTheme);
    connect(&translates, &Translates::changed, this, &Look::updateLocalization);
}

void Look::installIn(QQmlEngine &engine)
{
    // The engine takes over a singleton that create returns unless told otherwise, and would then
    // delete this object.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(ENGINE_PROPERTY, QVariant::fromValue(this));
}

Look *Look::create(QQmlEngine *engine, QJSEngine *)
{
    return engine->property(ENGINE_PROPERTY).value<Look *>();
}

void Look::setScreen(const QRectF &screen)
{
    // The new value is stored before the signals go out, so that their handlers read it.
    // screenChanged follows every call, even with an equal rectangle.
    const QRectF before = std::exchange(m_screen, screen);
    if (screen.width() != before.width()) {
        Q_EMIT screenWidthChanged();
    }
    Q_EMIT screenChanged();
}

void Look::updateTheme()
{
    // Both caches must be empty before the signal: bindings that run again on it call image and
    // noItem, and would get the old pictures.
    m_images.clear();
    m_placeholders.clear();
    Q_EMIT themeChanged();
}

QColor Look::color(const QString &path) const
{
    return m_theme.color(path);
}

bool Look::hasColor(const QString &path) const
{
    return m_theme.hasColor(path);
}

QColor Look::statusColor(const QString &code, const QString &otherwise) const
{
    const QString path = "orderStatus." + code;
    if (!hasColor(path)) {
        return color(otherwise);
    }
    // A pure green or cyan cannot be read on a light page, so there it is drawn in a darker shade.
    const auto isLight = [](const QColor &color) { return qGray(color.rgb()) > 120 && color.value() > 220; };
    // Pure green has a grey value of 127 and a brightness of 255, so it counts as light;
    // darker(190) divides the brightness by 1.9, to about 134.
    const QColor status = color(path);
    return isLight(status) && isLight(color("main.bg")) ? status.darker(190) : status;
}

double Look::fontSize(const QString &name) const
{
    return m_theme.fontSize(name);
}

double Look::alpha(const QString &name) const
{
    return m_theme.alpha(name);
}

QUrl Look::image(const QString &key) const
{
    // Asking for the key, not the value, lets an empty result be remembered too.
    if (!m_images.contains(key)) {
        m_images.insert(key, m_files.getThemeImageFromStorage(m_theme.images(key)));
    }
    return m_images.value(key);
}

QUrl Look::noItem(const QString &kind) const
{
    if (!m_placeholders.contains(kind)) {
        m_placeholders.insert(kind, m_files.noItemUrlAsString(kind));
    }
    return m_placeholders.value(kind);
}

QString Look::hashToText(const QString &key) const
{
    return m_translates.hashToText(key);
}

QString Look::textOrSelf(const QString &value) const
{
    return m_translates.textOrSelf(value);
}
