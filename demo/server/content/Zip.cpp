/*
 * Packs named files into an uncompressed zip archive held wholly in memory. libzip writes into a
 * memory source, and the bytes are read back from it once the archive is closed. A step that fails
 * makes the result empty.
 */
#include "server/content/Zip.h"

#include <zip.h>

#include <memory>

namespace {

bool add(zip_t *archive, const QString &name, const QByteArray &bytes)
{
    // The source only points at `bytes` and does not copy them, so they must live until
    // zip_close() has read them.
    zip_source_t *source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // Only a successful zip_file_add() takes the source over; after a failure it is still ours to
    // free.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
}

QByteArray readAll(zip_source_t *source)
{
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
        return {};
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const bool isComplete = zip_source_read(source, bytes.data(), stat.size) == bytes.size();
    zip_source_close(source);
    return isComplete ? bytes : QByteArray();
}

} // namespace

QByteArray Zip::pack(const QMap<QString, QByteArray> &files)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t *archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (!archive) {
        return {};
    }
    // Closing the archive frees its source, which has yet to be read.
    zip_source_keep(memory.get());
    bool isSound = true;
    for (auto file = files.begin(); isSound && file != files.end(); ++file) {
        isSound = add(archive, file.key(), file.value());
    }
    // A failed zip_close() leaves the archive open, so both failures end in zip_discard().
    if (!isSound || zip_close(archive) < 0) {
        zip_discard(archive);
        return {};
    }
    return readAll(memory.get());
}
