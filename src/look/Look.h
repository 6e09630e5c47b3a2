#pragma once

#include <QColor>
#include <QHash>
#include <QQmlEngine>
#include <QRectF>

class FileManager;
class Theme;
class Translates;

/// What QML may know of the theme, the texts, the pictures and the screen.
/// Views use it through the singletons Theme, Translates and Resizer.
class Look : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Both are this object: a binding that calls through one of them runs again when its results change.
    Q_PROPERTY(Look *theme READ self NOTIFY themeChanged)
    Q_PROPERTY(Look *texts READ self NOTIFY textsChanged)
    Q_PROPERTY(double screenWidth READ screenWidth NOTIFY screenWidthChanged)
    Q_PROPERTY(QRectF screen READ screen NOTIFY screenChanged)

public:
    Look(const Theme &theme, const Translates &translates, FileManager &files);

    void installIn(QQmlEngine &engine);
    static Look *create(QQmlEngine *engine, QJSEngine * = nullptr);

    /// The part of the window that the screens fill, in pixels.
    QRectF screen() const { return m_screen; }
    void setScreen(const QRectF &screen);
    double screenWidth() const { return m_screen.width(); }

    /// Has every view read its colours, sizes and pictures again.
    void updateTheme();
    void updateLocalization() { Q_EMIT textsChanged(); }

    FileManager &files() const { return m_files; }

    Q_INVOKABLE QColor color(const QString &path) const;
    Q_INVOKABLE bool hasColor(const QString &path) const;
    Q_INVOKABLE QColor statusColor(const QString &code, const QString &otherwise) const;
    Q_INVOKABLE double fontSize(const QString &name) const;
    Q_INVOKABLE double alpha(const QString &name) const;
    Q_INVOKABLE QUrl image(const QString &key) const;
    Q_INVOKABLE QUrl noItem(const QString &kind) const;
    Q_INVOKABLE QString hashToText(const QString &key) const;
    Q_INVOKABLE QString textOrSelf(const QString &value) const;

Q_SIGNALS:
    void themeChanged();
    void textsChanged();
    void screenWidthChanged();
    void screenChanged();

private:
    Look *self() { return this; }

    const Theme &m_theme;
    const Translates &m_translates;
    FileManager &m_files;
    QRectF m_screen;
    // Every row asks for the same few pictures, and finding one means asking the file system.
    mutable QHash<QString, QUrl> m_images;
    mutable QHash<QString, QUrl> m_placeholders;
};
