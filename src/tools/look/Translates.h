#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>

/// The text table. It only grows: a merge adds texts or replaces them.
class Translates : public QObject
{
    Q_OBJECT

public:
    /// Language code, then text key, to text.
    using Table = QHash<QString, QHash<QString, QString>>;
    /// Names without their "[%" and "%]", each with what takes its place.
    using Placeholders = std::initializer_list<std::pair<const char *, QString>>;

    void setData(const Table &table);
    void setData(const QJsonObject &table);

    /// Empty when the key has no text.
    QString hashToText(const QString &key) const;
    /// For a value that may be a key or a finished text: the key's text, else the value itself.
    QString textOrSelf(const QString &value) const;

    /// Fills each placeholder at its first occurrence.
    static QString fill(QString text, Placeholders placeholders);
    static bool holds(const QString &text, std::initializer_list<const char *> placeholders);

Q_SIGNALS:
    void changed();

private:
    QHash<QString, QString> m_texts; ///< Of the app's one language; no other is ever read.
};
