#include "JWPrinter.h"
#include "QRencodeLibrary.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QStringEncoder>

#include <qrencode.h>

#include <array>
#include <cstring>
#include <vector>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcJWPrinter, "qn.printer", QtInfoMsg)

// The printer's character set. One stateless encoder per thread: opening a converter costs far
// more than encoding a receipt line.
QByteArray jwGb18030(const QString &text)
{
    thread_local QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

char jwLow8(int value) { return char(value & 0xFF); }

// The bytes of the longest run of whole characters from the start of the text that fits in
// limit bytes. Characters are one, two or four bytes, so the cut is found by encoding character
// by character rather than by guessing how far a broken tail reaches: trying only the cut and
// one byte less would print nothing at all for a column whose cut falls inside a four-byte
// character.
QByteArray jwWholeCharactersWithin(const QString &text, int limit)
{
    QByteArray kept;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray bytes = jwGb18030(text.mid(i, length));
        if (kept.size() + bytes.size() > limit)
            break;
        kept += bytes;
        i += length;
    }
    return kept;
}

// Code 128: the bar and space widths of every symbol value (modules), 0 to 106 (106 is stop).
constexpr std::array<const char *, 107> kJwCode128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int kJwCode128StartB = 104;
constexpr int kJwCode128Shift = 98;
constexpr int kJwCode128Fnc4 = 100;
constexpr int kJwCode128Stop = 106;

// Symbol values of bytes in code set B; control bytes go through a one-character shift to set A,
// bytes from 128 up through FNC4 (which adds 128 to the next character).
QList<int> jwCode128Values(const QByteArray &bytes)
{
    QList<int> values{kJwCode128StartB};
    for (const char c : bytes) {
        int byte = uchar(c);
        if (byte >= 128) {
            values.append(kJwCode128Fnc4);
            byte -= 128;
        }
        if (byte < 32) {
            values.append(kJwCode128Shift);
            values.append(byte + 64); // set A numbers control characters from 64
        } else {
            values.append(byte - 32);
        }
    }
    int checksum = values.first();
    for (qsizetype i = 1; i < values.size(); ++i)
        checksum += int(i) * values.at(i);
    values.append(checksum % 103);
    values.append(kJwCode128Stop);
    return values;
}

// One pixel per module: dark modules black, light ones white.
QImage jwModuleImage(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(255);
    return image;
}

} // namespace

JWPrinter::JWPrinter()
{
    printerData.reserve(1024);
    printerData.append("\x1B\x40\x1B\x32\x1B\x4D\x00", 7);
}

void JWPrinter::appendNewLine() { printerData.append('\x0A'); }

void JWPrinter::appendReturn() { printerData.append('\x0D'); }

void JWPrinter::setAlignment(int alignment)
{
    printerData.append("\x1B\x61", 2);
    printerData.append(jwLow8(alignment));
}

void JWPrinter::setFontSize(int fontSize)
{
    printerData.append("\x1D\x21", 2);
    printerData.append(jwLow8(fontSize));
}

void JWPrinter::setText(const QString &text)
{
    if (text.isEmpty())
        return;
    printerData.append(jwGb18030(text));
}

void JWPrinter::setOffset(int offset)
{
    // A value wider than the line would otherwise wrap round to a position far to the right.
    const int p = qMax(0, offset);
    printerData.append("\x1B\x24", 2);
    printerData.append(jwLow8(p % 256));
    printerData.append(jwLow8(p / 256));
}

void JWPrinter::setLineSpace(int lineSpace)
{
    printerData.append("\x1B\x33", 2);
    printerData.append(jwLow8(lineSpace));
}

void JWPrinter::setQRCodeSize(int size)
{
    printerData.append("\x1D\x28\x6B\x03\x00\x31\x43", 7);
    printerData.append(jwLow8(size));
}

void JWPrinter::setQRCodeErrorCorrection(int level)
{
    printerData.append("\x1D\x28\x6B\x03\x00\x31\x45", 7);
    printerData.append(jwLow8(level));
}

void JWPrinter::setQRCodeInfo(const QString &info)
{
    const QByteArray bytes = info.toUtf8();
    const qsizetype length = bytes.size() + 3;
    printerData.append("\x1D\x28\x6B", 3);
    printerData.append(jwLow8(int(length % 256)));
    printerData.append(jwLow8(int(length / 256)));
    printerData.append("\x31\x50\x30", 3);
    printerData.append(bytes);
}

void JWPrinter::printStoredQRData() { printerData.append("\x1D\x28\x6B\x03\x00\x31\x51\x30", 8); }

void JWPrinter::appendText(const QString &text, int alignment) { appendText(text, alignment, 0); }

void JWPrinter::appendText(const QString &text, int alignment, int fontSize)
{
    setAlignment(alignment);
    setFontSize(fontSize);
    setText(text);
    appendNewLine();
    if (fontSize != 0)
        appendNewLine();
}

void JWPrinter::appendTitle(const QString &title, const QString &value) { appendTitle(title, value, 0); }

void JWPrinter::appendTitle(const QString &title, const QString &value, int fontSize)
{
    setAlignment(0);
    setFontSize(fontSize);
    setText(title);
    setOffsetText(value);
    appendNewLine();
    if (fontSize != 0)
        appendNewLine();
}

void JWPrinter::appendTitleValueValueOffset(const QString &title, const QString &value, int valueOffset)
{
    appendTitle(title, value, valueOffset, 0);
}

void JWPrinter::appendTitle(const QString &title, const QString &value, int valueOffset, int fontSize)
{
    setAlignment(0);
    setFontSize(fontSize);
    setText(title);
    setOffset(valueOffset);
    setText(value);
    appendNewLine();
    if (fontSize != 0)
        appendNewLine();
}

void JWPrinter::setOffsetText(const QString &value)
{
    setOffset(368 - valueWidth(value));
    setText(value);
}

void JWPrinter::appendLeftText(const QString &left, const QString &middle, const QString &right, bool isTitle)
{
    setAlignment(0);
    setFontSize(0);
    const int shift = isTitle ? 0 : 10;
    if (!left.isNull())
        setText(left, 10);
    if (!middle.isNull()) {
        setOffset(150 + shift);
        setText(middle);
    }
    if (!right.isNull()) {
        setOffset(300 + shift);
        setText(right);
    }
    appendNewLine();
}

void JWPrinter::setText(const QString &text, int maxChar)
{
    const QByteArray bytes = jwGb18030(text);
    if (bytes.size() <= maxChar) {
        printerData.append(bytes);
        return;
    }
    const QByteArray kept = jwWholeCharactersWithin(text, maxChar);
    if (kept.isEmpty())
        return;
    printerData.append(kept);
    printerData.append("...", 3);
}

void JWPrinter::appendSeperatorLine()
{
    setAlignment(1);
    setFontSize(0);
    setText(QStringLiteral("- - - - - - - - - - - - - - - -"));
    appendNewLine();
}

void JWPrinter::appendFooter(const QString &text)
{
    appendSeperatorLine();
    appendText(text.isNull() ? QStringLiteral("谢谢惠顾，欢迎下次光临！") : text, 1);
}

void JWPrinter::appendImage(const QImage &image, int alignment, double maxWidth)
{
    if (image.isNull())
        return;
    setAlignment(alignment);
    printerData.append(JWPrinterImage::bitmapData(JWPrinterImage::imageWithscaleMaxWidth(image, maxWidth)));
    appendNewLine();
    printerData.append("\x1B\x32", 2);
}

void JWPrinter::appendBarCodeWithInfo(const QString &info) { appendBarCodeWithInfo(info, 1, 300); }

void JWPrinter::appendBarCodeWithInfo(const QString &info, int alignment, double maxWidth)
{
    appendImage(JWPrinterImage::barCodeImageWithInfo(info), alignment, maxWidth);
}

void JWPrinter::appendQRCodeWithInfo(const QString &info) { appendQRCodeWithInfo(info, QImage(), 1, 250); }

void JWPrinter::appendQRCodeWithInfo(const QString &info, const QImage &centerImage, int alignment, double maxWidth)
{
    appendImage(JWPrinterImage::qrCodeImageWithInfo(info, centerImage, maxWidth), alignment, maxWidth);
}

void JWPrinter::appendQRCodeWithInfo(const QString &info, int size) { appendQRCodeWithInfo(info, size, 1); }

void JWPrinter::appendQRCodeWithInfo(const QString &info, int size, int alignment)
{
    setAlignment(alignment);
    setQRCodeSize(size);
    setQRCodeErrorCorrection(48);
    setQRCodeInfo(info);
    printStoredQRData();
    appendNewLine();
}

int JWPrinter::valueWidth(const QString &value)
{
    if (value.isEmpty())
        return 0;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Made once: resolving the font costs more than laying out a whole receipt.
        static const QFontMetricsF metrics = [] {
            QFont font(QStringLiteral("Noto Sans CJK SC"));
            font.setPixelSize(22);
            return QFontMetricsF(font);
        }();
        return int(std::floor(metrics.horizontalAdvance(value)));
    }
    // Without a GUI there are no font metrics: the system font's usual advances (wide characters
    // a full em, the others a little over half).
    int width = 0;
    for (const QChar c : value)
        width += c.unicode() >= 0x2E80 ? 22 : 12;
    return width;
}

QByteArray JWPrinterImage::bitmapData(const QImage &image)
{
    if (image.isNull())
        return {};
    const int width = image.width();
    const int height = image.height();
    // Transparent parts print as paper: such a picture is laid on white before its dots are read.
    QImage surface;
    if (image.hasAlphaChannel()) {
        surface = QImage(width, height, QImage::Format_RGB32);
        surface.fill(Qt::white);
        QPainter painter(&surface);
        painter.drawImage(QRect(0, 0, width, height), image);
    } else {
        surface = image.convertToFormat(QImage::Format_RGB32);
    }
    const int bands = (height + 23) / 24; // the last band is padded with white rows
    const int bandLength = 3 * width + 10;
    QByteArray out(qsizetype(bands) * bandLength, '\0');
    std::vector<uchar> dark(static_cast<std::size_t>(width));
    uchar *darkRow = dark.data();
    char *write = out.data();
    for (int band = 0; band < bands; ++band) {
        char *start = write;
        const char header[] = {'\x1B', '\x33', '\x00', '\x1B', '\x2A', '\x21', jwLow8(width % 256),
                               jwLow8((width / 256) % 256)};
        std::memcpy(write, header, sizeof header);
        write += sizeof header;
        auto *columns = reinterpret_cast<uchar *>(write); // 3 bytes per column, cleared already
        for (int row = 0; row < 24; ++row) {
            const int y = band * 24 + row;
            if (y >= height)
                break;
            const QRgb *line = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
            // One pass that only reads pixels (and vectorises), one that only sets bits.
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = line[x];
                // Exact integer form of 0.3 R + 0.59 G + 0.11 B < 160 (fraction dropped), without
                // the division.
                const unsigned weighted = 30u * ((pixel >> 16) & 0xFFu) + 59u * ((pixel >> 8) & 0xFFu) + 11u * (pixel & 0xFFu);
                darkRow[x] = weighted < 16000u ? 1 : 0;
            }
            uchar *column = columns + row / 8;
            const int shift = 7 - row % 8;
            for (int x = 0; x < width; ++x, column += 3)
                *column = uchar(*column | (darkRow[x] << shift));
        }
        write += 3 * width;
        *write++ = '\x0D';
        *write++ = '\x0A';
        Q_ASSERT(write - start == bandLength);
    }
    return out;
}

QImage JWPrinterImage::imageWithscaleMaxWidth(const QImage &image, double maxWidth)
{
    if (image.isNull())
        return image;
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const double width = image.width() / ratio;
    const double height = image.height() / ratio;
    if (width <= maxWidth || maxWidth <= 0)
        return image;
    const int outWidth = qMax(1, int(std::ceil(maxWidth)));
    const int outHeight = qMax(1, int(std::ceil(maxWidth * height / width)));
    QImage scaled = image.scaled(outWidth, outHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}

QImage JWPrinterImage::blackAndWhiteImage(const QImage &image)
{
    if (image.isNull())
        return image;
    // A black tint at full intensity leaves the picture's luminance only.
    return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

QImage JWPrinterImage::barCodeImageWithInfo(const QString &info)
{
    const QList<int> values = jwCode128Values(info.toUtf8());
    constexpr int kQuietZone = 7;
    constexpr int kBarHeight = 32;
    int modules = 0;
    for (const int value : values) {
        for (const char *w = kJwCode128Widths[std::size_t(value)]; *w; ++w)
            modules += *w - '0';
    }
    QImage symbol = jwModuleImage(modules + 2 * kQuietZone, kBarHeight);
    int x = kQuietZone;
    for (const int value : values) {
        bool bar = true;
        for (const char *w = kJwCode128Widths[std::size_t(value)]; *w; ++w) {
            const int span = *w - '0';
            if (bar) {
                for (int y = 0; y < kBarHeight; ++y)
                    std::memset(symbol.scanLine(y) + x, 0, std::size_t(span));
            }
            x += span;
            bar = !bar;
        }
    }
    // Each module gets the same whole number of pixels: a fractional scale makes neighbouring
    // bars of one width print one and two dots wide, and readers then misjudge the symbol. The
    // bar height takes the scale that makes the larger side 300 pixels.
    constexpr double kSize = 300;
    const double scale = qMin(kSize / symbol.width(), kSize / symbol.height());
    const int perModule = qMax(1, int(scale));
    return symbol.scaled(symbol.width() * perModule, qMax(1, int(symbol.height() * scale)), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

QImage JWPrinterImage::qrCodeImageWithInfo(const QString &info, const QImage &centerImage, double width)
{
    if (info.isNull())
        return {};
    const QByteArray bytes = info.toUtf8();
    QRcode *code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                                     QR_ECLEVEL_H);
    if (!code) {
        // Without the library every text fails; otherwise it was too long for any symbol.
        if (!QRencodeLibrary::isAvailable())
            qCWarning(lcJWPrinter).noquote()
                << QStringLiteral("二维码库 %1 未能载入，无法生成二维码图片").arg(QString::fromLocal8Bit(QRencodeLibrary::fileName()));
        return {};
    }
    constexpr int kMargin = 1;
    const int side = code->width + 2 * kMargin;
    QImage symbol = jwModuleImage(side, side);
    for (int y = 0; y < code->width; ++y) {
        uchar *line = symbol.scanLine(y + kMargin);
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                line[x + kMargin] = 0;
        }
    }
    QRcode_free(code);
    const QImage crisp = createNonInterpolatedImage(symbol, width);
    if (crisp.isNull() || centerImage.isNull())
        return crisp.convertToFormat(QImage::Format_RGB32);
    QImage drawn(crisp.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.drawImage(0, 0, crisp);
    const QRectF rect(drawn.width() * 0.4, drawn.height() * 0.4, drawn.width() * 0.2, drawn.height() * 0.2);
    QPainterPath clip;
    clip.addRoundedRect(rect, 10, 10);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(clip);
    painter.drawImage(rect, centerImage);
    painter.end();
    return drawn;
}

QImage JWPrinterImage::createNonInterpolatedImage(const QImage &symbol, double size)
{
    if (symbol.isNull() || size <= 0)
        return {};
    const double scale = qMin(size / symbol.width(), size / symbol.height());
    const int width = int(symbol.width() * scale);
    const int height = int(symbol.height() * scale);
    if (width <= 0 || height <= 0)
        return {};
    return symbol.convertToFormat(QImage::Format_Grayscale8)
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
