/*
 * Paints a QR code onto a blank white picture.
 */
#include "ECTestCodePhoto.h"

#include "QNCodeReader.h"

#include <QPainter>
#include <QString>

namespace ECTestCodePhoto {
QImage photo(const QString &text)
{
    QImage photo(480, 640, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter painter(&photo);
    const QImage code = QNCodeReader::encodeQRCode(text, 240);
    // Centred by the size the encoder returned: a 240x240 code lands at x 120, y 200.
    painter.drawImage((photo.width() - code.width()) / 2, (photo.height() - code.height()) / 2, code);
    return photo;
}
} // namespace ECTestCodePhoto
