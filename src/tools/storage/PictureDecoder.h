#pragma once

#include <QImage>

/// Turns the bytes of a picture into pixels that are ready to be drawn. Safe on any thread.
namespace PictureDecoder {

/// Scales the picture to fit into `size` or to cover it, keeping its proportions; a side of 0 is left free.
/// A vector picture is drawn at that size, a bitmap is never enlarged. Null for bytes that are no picture.
QImage decode(const QByteArray &bytes, QSize size, bool cover);

QImage onWhite(const QImage &picture);

} // namespace PictureDecoder
