#include "tools/storage/ZipArchive.h"

#include <QFile>

#include <array>
#include <sys/stat.h>
#include <zip.h>

namespace {

bool isLink(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // The upper half holds the Unix file mode.
    return (system == ZIP_OPSYS_UNIX || system == ZIP_OPSYS_OS_X) && S_ISLNK(attributes >> 16);
}

} // namespace

ZipArchive::ZipArchive(const QString &path)
    : m_zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr), zip_discard)
{
}

QList<ZipArchive::Entry> ZipArchive::entries() const
{
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
    for (zip_uint64_t index = 0; std::cmp_less(index, count); ++index) {
        Entry entry{.index = index, .name = QString::fromUtf8(zip_get_name(m_zip.get(), index, 0))};
        if (isLink(m_zip.get(), index)) {
            entry.kind = Entry::Link;
        } else if (entry.name.endsWith('/') || entry.name.endsWith('\\')) {
            entry.kind = Entry::Folder;
        }
        entries.append(entry);
    }
    return entries;
}

std::optional<QByteArray> ZipArchive::read(const Entry &entry) const
{
    zip_file_t *file = zip_fopen_index(m_zip.get(), entry.index, 0);
    if (!file) {
        return std::nullopt;
    }
    // The size that an entry states is not trusted, and its checksum is only compared on reading past its end.
    QByteArray bytes;
    std::array<char, 64 * 1024> block;
    zip_int64_t count = 0;
    while ((count = zip_fread(file, block.data(), block.size())) > 0) {
        bytes.append(block.data(), count);
    }
    const bool whole = zip_fclose(file) == 0 && count == 0;
    return whole ? std::optional(bytes) : std::nullopt;
}
