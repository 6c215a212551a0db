#pragma once
// A camera's picture of a customer's code for the scan pages' tests, fed through a frame source.
// Any thread that may paint on a QImage.

#include <QImage>

class QString;

namespace ECTestCodePhoto {
// `text` as a QR code in the middle of a light 480x640 photo.
[[nodiscard]] QImage photo(const QString &text);
} // namespace ECTestCodePhoto
