/*
 * Keeps the files of a package in memory and makes its parsed document and its archive on demand.
 * Both results are cached, and setFile() and removeFile() discard them, so changes to the files
 * have to pass through these two.
 */
#include "server/content/Package.h"

#include "server/content/JsonText.h"
#include "server/content/Zip.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>

#include <algorithm>

Package::Package(const QString &folder, const QString &documentName)
    : m_documentName(documentName)
{
    for (QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        QFile file(entries.next());
        if (file.open(QIODevice::ReadOnly)) {
            // Files are known by their path relative to the folder. One that cannot be opened is
            // left out.
            m_files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
        }
    }
}

QJsonObject Package::document() const
{
    if (!m_document) {
        m_document = QJsonDocument::fromJson(json()).object();
    }
    return *m_document;
}

void Package::setDocument(const QJsonObject &document)
{
    // Passing through QJsonObject sorts the keys; setValue() edits the text and keeps their order.
    setJson(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

void Package::setValue(const QStringList &path, const QJsonValue &value)
{
    setJson(JsonText::withValue(json(), path, value));
}

void Package::setFile(const QString &name, const QByteArray &bytes)
{
    // Called for its reset of both caches; insert() alone would replace the bytes.
    removeFile(name);
    m_files.insert(name, bytes);
}

void Package::removeFile(const QString &name)
{
    m_files.remove(name);
    m_document.reset();
    m_archive.reset();
}

int Package::version() const
{
    // An announced version hides the document's own until bumpVersion() clears it.
    return m_announcedVersion ? *m_announcedVersion : documentVersion();
}

void Package::bumpVersion()
{
    // Counts from the document, not from the announced version, and writes a text: 7 becomes "8".
    setValue({"version"}, QString::number(documentVersion() + 1));
    m_announcedVersion.reset();
}

QByteArray Package::archive() const
{
    if (!m_archive) {
        QMap<QString, QByteArray> files = m_files;
        if (files.contains(m_documentName)) {
            // The resolved document goes only into the copy that is packed; m_files keeps it as it
            // was.
            files.insert(m_documentName, resolved(json()));
        }
        m_archive = Zip::pack(files);
    }
    return *m_archive;
}

int Package::documentVersion() const
{
    // A version that is missing, not a number or below 1 counts as 1.
    return std::max(1, document().value("version").toVariant().toInt());
}
