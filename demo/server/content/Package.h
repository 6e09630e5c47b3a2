#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <optional>

/// One of the two archives that the app downloads: a JSON document and the files beside it.
/// "{{BASE}}" in the document stands for the server's address. An edit does not change the version by itself.
class Package
{
public:
    /// Starts out with the files in `folder`, of which `documentName` is the document.
    Package(const QString &folder, const QString &documentName);

    QByteArray json() const { return m_files.value(m_documentName); }
    /// Served byte for byte, so it need not be sound.
    void setJson(const QByteArray &json) { setFile(m_documentName, json); }
    QJsonObject document() const;
    /// QJsonObject sorts keys, which reorders news, gallery and modifiers; setValue() and setJson() do not.
    void setDocument(const QJsonObject &document);
    /// Sets the member at this path of keys and leaves the rest as it is written. QJsonValue::Undefined removes it.
    void setValue(const QStringList &path, const QJsonValue &value);
    void setFile(const QString &name, const QByteArray &bytes);
    void removeFile(const QString &name);

    /// The version that the server announces: the document's, and at least 1.
    int version() const;
    /// Raises the document's version by one, and announces that.
    void bumpVersion();
    /// Announces this version whatever the document says.
    void announceVersion(int version) { m_announcedVersion = version; }
    /// Announces version 0, so that the app downloads nothing. Without a theme it runs on its built-in one.
    void withdraw() { announceVersion(0); }

    QByteArray archive() const;
    /// Serves these bytes as the archive, until the next edit.
    void setArchive(const QByteArray &bytes) { m_archive = bytes; }

    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl; }
    /// `text` with the server's address in the place of "{{BASE}}".
    QByteArray resolved(QByteArray text) const { return text.replace("{{BASE}}", m_baseUrl.toUtf8()); }

private:
    int documentVersion() const;

    QString m_documentName;
    QMap<QString, QByteArray> m_files;
    QString m_baseUrl;
    std::optional<int> m_announcedVersion;
    mutable std::optional<QJsonObject> m_document;
    mutable std::optional<QByteArray> m_archive;
};
