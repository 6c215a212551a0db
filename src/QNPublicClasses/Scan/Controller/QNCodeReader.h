#pragma once
// Bar-code and QR-code reading of one picture, through the media plugin (loaded on first use).
// Stateless; any thread.

#include <QImage>
#include <QString>

class QNCodeReader
{
public:
    // The text of the first code found, or an empty text when the picture holds none.
    static QString decode(const QImage &image);
    // A QR code picture of the text (for tests and posters); null for text it cannot hold.
    static QImage encodeQRCode(const QString &text, int size);
};
