#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct zip;

/// A zip file opened for reading.
class ZipArchive
{
public:
    struct Entry {
        enum Kind { File, Folder, Link };

        quint64 index = 0;
        QString name;
        Kind kind = File;
    };

    explicit ZipArchive(const QString &path);

    bool isOpen() const { return m_zip != nullptr; }
    /// In the archive's order.
    QList<Entry> entries() const;
    /// None when the entry is damaged.
    std::optional<QByteArray> read(const Entry &entry) const;

private:
    std::unique_ptr<zip, void (*)(zip *)> m_zip;
};
