#pragma once
// How the album photo API shapes a photo: the crop rectangle a page describes (its height per
// unit of width and its wanted width, kept inside the screen) and the JPEG data under the page's
// size limit (one measuring pass at full quality, then at most one more at a quality that scales
// the limit by the measured size). GUI thread (QImage).

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QImage;

namespace PZAlbumPhotoShaping {
// The crop rectangle in points on a portrait screen of `screen`.
QRectF configCrop(const QSizeF &screen, double ratio, double width);
// The JPEG quality (0 to 1) for data of `bytes` under a limit of `limitKB`; 1 without a limit.
double qualityFor(qint64 bytes, std::optional<double> limitKB);
// The part of `image` under `frame` when the image fills `screen` (aspect fill, centred); the
// image itself when the frame is empty or lies outside it.
QImage cropImage(const QImage &image, const QSizeF &screen, const QRectF &frame);
// JPEG data of `image` under the limit; empty when the image cannot be written.
QByteArray compressImage(const QImage &image, std::optional<double> limitKB);
// The whole number an upload's access key starts with (its leading digits 0-9; 0 when it
// starts with none), the largest 64-bit number when they spell a larger one: a key of 19 or
// more digits neither wraps nor overflows.
qint64 accessKeyNumber(const QString &accessKey);
} // namespace PZAlbumPhotoShaping
