#pragma once

#include <QQmlEngine>
#include <QSet>
#include <QTimer>
#include <QUrl>

/// What a page knows of its web view, which WebPane.qml holds: what it loads, and whether it is on the screen.
/// A phone draws the view above the whole app, so it must leave the screen for anything else to be seen there.
class WebStage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A stage belongs to its page")
    Q_PROPERTY(QUrl url READ url NOTIFY contentChanged)
    Q_PROPERTY(QString html READ html NOTIFY contentChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY contentChanged)
    Q_PROPERTY(bool live READ isLive NOTIFY showingChanged)
    Q_PROPERTY(bool still READ isStill NOTIFY showingChanged)

public:
    WebStage();

    QUrl url() const { return m_content.url; }
    QString html() const { return m_content.html; }
    bool isEmpty() const { return m_content.url.isEmpty() && m_content.html.isEmpty(); }

    /// Refuses all but web addresses, since the view would show the device's files just as well.
    bool load(const QUrl &url);
    void loadHtml(const QString &html) { replaceContent({.html = html}); }
    /// Drops the content and takes the view off the screen.
    void clear();

    bool isLive() const { return m_showing == Showing::Live; }
    bool isStill() const { return m_showing == Showing::Still; }
    /// Puts the view on the screen, unless an overlay covers it.
    void show();
    /// Swaps a view that is on the screen for a still picture of it.
    void freeze();
    void hide() { setShowing(Showing::Nothing); }
    void setCovered(bool covered);

    // The view's reports.
    Q_INVOKABLE void reportStart(const QUrl &url);
    Q_INVOKABLE void reportSuccess(const QUrl &url);
    Q_INVOKABLE void reportFailure(const QUrl &url);
    Q_INVOKABLE void reportStop(const QUrl &url);

Q_SIGNALS:
    void contentChanged();
    void showingChanged();

    // A load that another one has replaced ends without a signal.
    void started(const QUrl &url);
    void loaded(const QUrl &url);
    void failed(const QUrl &url);
    /// The load has ended and the view keeps the page it had, as after a download.
    void stopped();

private:
    enum class Showing { Nothing, Live, Still };

    struct Content {
        QUrl url;
        QString html;
    };

    void replaceContent(const Content &content);
    void applyNextContent();
    bool endLoad(const QUrl &url);
    void setShowing(Showing showing);

    Content m_content;
    Content m_nextContent;
    QTimer m_change; ///< Runs while `m_nextContent` waits; the view's reports are of the old content then.
    QUrl m_loading;
    QSet<QUrl> m_replaced;
    Showing m_showing = Showing::Nothing;
    bool m_covered = false;
};
