/*
 * Finds out the format of the bytes, then lets QImageReader read a bitmap or QSvgRenderer draw a
 * vector picture, with both paths sharing the same rule for the scale. No state is kept between
 * calls apart from the log filter, which the first call installs.
 */
#include "tools/storage/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

#include <mutex>

namespace {

constexpr double MAX_VECTOR_SIDE = 4096;

/// A broken picture is reported by a null result; the decoders' own complaints about it would only flood the log.
void silenceDecoders()
{
    // Installing null hands back the filter in force, which the new one calls first so that its
    // choices hold for other categories. It is static because a filter is a plain function pointer
    // and the lambda can capture nothing.
    static const QLoggingCategory::CategoryFilter previous = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter([](QLoggingCategory *category) {
        previous(category);
        const QByteArrayView name(category->categoryName());
        if (name.startsWith("qt.gui.imageio") || name.startsWith("qt.gui.icc") || name.startsWith("qt.svg")) {
            category->setEnabled(QtInfoMsg, false);
            category->setEnabled(QtWarningMsg, false);
        }
    });
}

// For a 400x200 picture and a size of 100x100 the ratios are 0.25 and 0.5: fitting takes 0.25 and
// gives 100x50, covering takes 0.5 and gives 200x100. With one side free the other decides, with
// both free the scale is 1. `natural` must not be empty, as it is divided by.
double scaleFor(QSizeF natural, QSize size, bool cover)
{
    const double byWidth = size.width() / natural.width();
    const double byHeight = size.height() / natural.height();
    if (byWidth <= 0 && byHeight <= 0) {
        return 1;
    }
    return cover || byWidth <= 0 || byHeight <= 0 ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight);
}

QSize scaled(QSizeF natural, double scale)
{
    // A very flat picture keeps at least one pixel: 1000x1 at 0.1 becomes 100x1.
    return (natural * scale).toSize().expandedTo({1, 1});
}

QImage decodeBitmap(QImageReader &reader, QSize size, bool cover)
{
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isEmpty()) {
        // The reader scales before it turns a photo upright.
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        // A turned photo stored as 4000x3000 and wanted in 300x400 is measured against 400x300,
        // scaled by 0.1 and then turned to 300x400.
        if (const double scale = scaleFor(stored, turned ? size.transposed() : size, cover); scale < 1) {
            reader.setScaledSize(scaled(stored, scale));
        }
    }
    QImage picture = reader.read();
    // A failed read leaves a null image, which passes through here unchanged.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

QImage decodeVector(const QByteArray &bytes, QSize size, bool cover)
{
    QSvgRenderer renderer(bytes);
    const QSizeF natural = renderer.defaultSize();
    if (!renderer.isValid() || natural.isEmpty()) {
        return {};
    }
    // Caps the longer side: a 10000x5000 drawing with no size asked for is scaled by 0.4096 to
    // 4096x2048.
    const double largest = MAX_VECTOR_SIDE / std::max(natural.width(), natural.height());
    QImage picture(scaled(natural, std::min(scaleFor(natural, size, cover), largest)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return picture;
}

} // namespace

QImage PictureDecoder::decode(const QByteArray &bytes, QSize size, bool cover)
{
    static std::once_flag silenced;
    // Decodings run on several threads, and the filter must be installed only once.
    std::call_once(silenced, silenceDecoders);

    if (bytes.isEmpty()) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // Bytes that no reader recognises are tried as SVG, where an invalid renderer gives the null
    // result.
    return format.isEmpty() || format.startsWith("svg") ? decodeVector(bytes, size, cover)
                                                        : decodeBitmap(reader, size, cover);
}

QImage PictureDecoder::onWhite(const QImage &picture)
{
    // A null picture has no alpha channel either, and so stays null.
    if (!picture.hasAlphaChannel()) {
        return picture;
    }
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    return opaque;
}
