/*
 * Makes pictures of codes for the scanner to read. The bar code is first assembled as a string of
 * 0 and 1 modules and then painted, one black rectangle for each 1.
 */
#include "PZPTestCodes.h"

#include "QNCodeReader.h"

#include <QPainter>

QImage PZPTestCodes::qrCode(const QString &text, int size) { return QNCodeReader::encodeQRCode(text, size); }

QImage PZPTestCodes::ean13(const QString &digits, int moduleWidth, int height)
{
    static const char *const kLeftOdd[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                           "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char *const kLeftEven[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                            "0111001", "0000101", "0010001", "0001001", "0010111"};
    static const char *const kRight[] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                         "1001110", "1010000", "1000100", "1001000", "1110100"};
    static const char *const kParity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                          "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    if (digits.size() != 13)
        return {};
    // Only ASCII digits pass, so each digitValue() below is 0 to 9 and stays inside the tables.
    // The check digit is drawn as given, not verified.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    const int first = digits.at(0).digitValue();
    QString modules = QStringLiteral("101");
    for (int i = 1; i <= 6; ++i) {
        const int d = digits.at(i).digitValue();
        // The first digit has no bars of its own; it picks the pattern for the next six. A first
        // digit of 4 gives "LGLLGG", so the second, fifth and sixth of them use kLeftEven.
        modules += QLatin1String(kParity[first][i - 1] == 'L' ? kLeftOdd[d] : kLeftEven[d]);
    }
    modules += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i)
        modules += QLatin1String(kRight[digits.at(i).digitValue()]);
    modules += QStringLiteral("101");
    const int quiet = 12;
    // There are 3 + 42 + 5 + 42 + 3 = 95 modules; with 12 blank ones on each side and 3 pixels per
    // module the picture is 357 pixels wide.
    QImage image((int(modules.size()) + 2 * quiet) * moduleWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < modules.size(); ++i) {
        // Ten rows stay white above and below the bars, so the height must be more than 20 for
        // bars to show.
        if (modules.at(i) == QLatin1Char('1'))
            painter.fillRect((quiet + i) * moduleWidth, 10, moduleWidth, height - 20, Qt::black);
    }
    return image;
}

QImage PZPTestCodes::placed(const QImage &picture, const QSize &page, const QPoint &at)
{
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Drawn at its own size; whatever reaches past the page is cut off.
    painter.drawImage(at, picture);
    return image;
}
