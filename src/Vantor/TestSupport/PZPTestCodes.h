#pragma once
// Code pictures for the scanner's tests: a QR code (drawn by the media plugin's encoder) and an
// EAN-13 bar code drawn module by module, both black on white with a quiet zone.

#include <QImage>
#include <QString>

namespace PZPTestCodes {
QImage qrCode(const QString &text, int size = 300);
// `digits`: the thirteen digits, check digit included.
QImage ean13(const QString &digits, int moduleWidth = 3, int height = 120);
// `picture` placed on a white page of `page` pixels at `at` (to make a small code in a big picture).
QImage placed(const QImage &picture, const QSize &page, const QPoint &at);
} // namespace PZPTestCodes
