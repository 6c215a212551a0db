// Receipt bytes, compared with byte strings worked out by hand from the ESC/POS commands and the
// GB 18030 tables; pictures are read back from their raster bands and, for bar and QR codes,
// decoded by an independent code reader.
#include "QNTestMain.h"

#include "JWPrinter.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTest>

#include <ZXing/ReadBarcode.h>

#include <functional>

using PrinterSteps = std::function<void(JWPrinter &)>;
// Lets the function type travel in a QVariant, which is how QtTest carries a table column to
// QFETCH.
Q_DECLARE_METATYPE(PrinterSteps)

namespace {

// The length is given because the last byte is zero; built from the bare literal, the array would
// stop before it and hold six bytes.
const QByteArray kInit("\x1B\x40\x1B\x32\x1B\x4D\x00", 7);

// QByteArray::fromHex skips characters that are not hex digits, so expected strings may use spaces
// to set one command apart from the next.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Fills the whole image at once, since a new QImage starts with undefined pixels; tests then set
// single dots on a known background.
QImage filledImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The picture the printer would print from the bands: one pixel per dot, black or white.
QImage imageFromBands(const QByteArray &bands)
{
    // Rows are collected first because the height, 24 per band, is known only once the last band
    // has been read.
    QList<QByteArray> rows;
    // Minus one means no band has been read yet; the first band sets the width and all later ones
    // must match it.
    int width = -1;
    qsizetype at = 0;
    int bandCount = 0;
    while (at < bands.size()) {
        // Each band must repeat the whole header: 1B 33 00 sets the line spacing to zero so bands
        // join without a gap, and 1B 2A 21 starts a 24-dot column picture. Anything else gives a
        // null image, which callers can test for.
        if (bands.mid(at, 6) != hex("1B33001B2A21"))
            return {};
        // The width is stored low byte first: 80 01 is 128 + 256 = 384 columns. The casts matter
        // because char may be signed, and 0x80 would otherwise count as -128.
        const int w = uchar(bands.at(at + 6)) + 256 * uchar(bands.at(at + 7));
        if (width >= 0 && w != width)
            return {};
        width = w;
        at += 8;
        // A band starts out white, so only the set bits need drawing below.
        for (int r = 0; r < 24; ++r)
            rows.append(QByteArray(w, '\xFF'));
        for (int x = 0; x < w; ++x) {
            for (int b = 0; b < 3; ++b) {
                // Data runs column by column, three bytes from top to bottom for each, not row by
                // row.
                const uchar byte = uchar(bands.at(at + 3 * x + b));
                for (int bit = 0; bit < 8; ++bit) {
                    // The high bit is the topmost dot of its byte. In the second band, byte 2 and
                    // bit 7 give row 24 + 16 + 7 = 47, the last of that band.
                    if (byte & (0x80 >> bit))
                        rows[bandCount * 24 + b * 8 + bit][x] = '\0';
                }
            }
        }
        at += 3 * w;
        if (bands.mid(at, 2) != hex("0D0A"))
            return {};
        at += 2;
        ++bandCount;
    }
    // With no bands at all the width is still -1 and there are no rows; the image is then 1 by 0,
    // which QImage treats as null.
    QImage image(qMax(width, 1), int(rows.size()), QImage::Format_Grayscale8);
    // Copied row by row because QImage pads its scan lines to four bytes, so the rows do not lie
    // back to back unless the width is a multiple of four.
    for (int y = 0; y < rows.size(); ++y)
        std::memcpy(image.scanLine(y), rows.at(y).constData(), std::size_t(width));
    return image;
}

// Returns an empty string when no valid code of the given format is found, so comparing with the
// expected text also covers a failed read.
QString decode(const QImage &image, ZXing::BarcodeFormat format)
{
    // A white border, as around a printed code.
    QImage framed(image.width() + 40, image.height() + 40, QImage::Format_Grayscale8);
    framed.fill(255);
    // The painter is a temporary that ends with this statement, so drawing is finished before the
    // pixels are read below.
    QPainter(&framed).drawImage(20, 20, image);
    // The view only points at the pixels, so framed must outlive the read. The row stride is
    // passed because of line padding: a 250-dot code is framed to 290 pixels, stored in 292 bytes
    // per line.
    const ZXing::ImageView view(framed.constBits(), framed.width(), framed.height(), ZXing::ImageFormat::Lum,
                                int(framed.bytesPerLine()));
    ZXing::DecodeHints hints;
    // Only the expected kind of code is accepted; another symbology read by chance does not count.
    hints.setFormats(format);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which QtTest runs once per
// row. The slots share no state: each one that needs a printer builds its own, so the
// initialisation bytes stand exactly once at the start of its output.
class tst_JWPrinter : public QObject
{
    Q_OBJECT
private slots:
    // The bytes are spelled out here instead of using kInit, so the prefix that the other tests
    // rely on is checked on its own.
    void newBuilderHoldsOnlyTheInitialisation()
    {
        JWPrinter printer;
        QCOMPARE(printer.getFinalData(), hex("1B401B321B4D00"));
    }

    // Each row pairs calls on a fresh printer with the bytes they add after the initialisation.
    // The expected bytes leave that prefix out; the test adds it.
    void commandsAppendExactBytes_data()
    {
        QTest::addColumn<PrinterSteps>("steps");
        QTest::addColumn<QByteArray>("expected");

        // Texts, alignments and sizes.
        QTest::newRow("text centred") << PrinterSteps([](JWPrinter &p) { p.appendText("abc", 1); })
                                      << hex("1B6101 1D2100 616263 0A");
        // Size 17 is 0x11, one step up in both width and height, and the row ends with a second 0A
        // that size 0 does not get.
        QTest::newRow("text right, size 17: two line feeds")
            << PrinterSteps([](JWPrinter &p) { p.appendText("abc", 2, 17); }) << hex("1B6102 1D2111 616263 0A0A");
        QTest::newRow("absent text keeps its line feed")
            << PrinterSteps([](JWPrinter &p) { p.appendText(QString(), 0); }) << hex("1B6100 1D2100 0A");
        QTest::newRow("Chinese text in GB 18030")
            << PrinterSteps([](JWPrinter &p) { p.appendText(QStringLiteral("中文"), 0); })
            << hex("1B6100 1D2100 D6D0CEC4 0A");
        QTest::newRow("four-byte GB 18030 character")
            << PrinterSteps([](JWPrinter &p) { p.setText(QStringLiteral("\U00020000")); }) << hex("95328236");
        // 0x111 does not fit the one-byte parameter; 0x111 & 0xFF leaves 0x11.
        QTest::newRow("size byte keeps its low eight bits")
            << PrinterSteps([](JWPrinter &p) { p.setFontSize(0x111); }) << hex("1D2111");
        QTest::newRow("line space") << PrinterSteps([](JWPrinter &p) { p.setLineSpace(24); }) << hex("1B3318");
        QTest::newRow("return and new line") << PrinterSteps([](JWPrinter &p) {
            p.appendReturn();
            p.appendNewLine();
        }) << hex("0D0A");

        // Offsets.
        QTest::newRow("offset 0") << PrinterSteps([](JWPrinter &p) { p.setOffset(0); }) << hex("1B240000");
        // 255 and 256 sit on either side of the carry into the second byte. The low byte comes
        // first, so 256 is 00 01 and 368, or 0x170, is 70 01.
        QTest::newRow("offset 255") << PrinterSteps([](JWPrinter &p) { p.setOffset(255); }) << hex("1B24FF00");
        QTest::newRow("offset 256") << PrinterSteps([](JWPrinter &p) { p.setOffset(256); }) << hex("1B240001");
        QTest::newRow("offset 368") << PrinterSteps([](JWPrinter &p) { p.setOffset(368); }) << hex("1B247001");
        QTest::newRow("negative offset counts as 0")
            << PrinterSteps([](JWPrinter &p) { p.setOffset(-5); }) << hex("1B240000");
        QTest::newRow("empty value ends at 368")
            << PrinterSteps([](JWPrinter &p) { p.appendTitle("a", ""); }) << hex("1B6100 1D2100 61 1B247001 0A");
        // The value is 40 two-byte characters, too wide to end at the right edge, so its start is
        // held at 0 instead of going negative.
        QTest::newRow("value wider than the line starts at 0")
            << PrinterSteps([](JWPrinter &p) { p.appendTitle("a", QString(40, QChar(0x4E00))); })
            << hex("1B6100 1D2100 61 1B240000") + QByteArray("\xD2\xBB").repeated(40) + hex("0A");
        // A given offset is used as it stands, 200 being C8 00, whatever the width of the value.
        // The size still decides the number of line feeds.
        QTest::newRow("title and value at a given offset, size 17")
            << PrinterSteps([](JWPrinter &p) { p.appendTitle("a", "b", 200, 17); })
            << hex("1B6100 1D2111 61 1B24C800 62 0A0A");
        QTest::newRow("title and value at a given offset")
            << PrinterSteps([](JWPrinter &p) { p.appendTitleValueValueOffset("a", "b", 300); })
            << hex("1B6100 1D2100 61 1B242C01 62 0A");

        // Three-column rows.
        QTest::newRow("title row at 150 and 300")
            << PrinterSteps([](JWPrinter &p) {
                   // The last argument picks the column positions: true gives 150 and 300, false
                   // gives 160 and 310, as the next row shows.
                   p.appendLeftText(QStringLiteral("品名"), QStringLiteral("数量"), QStringLiteral("金额"), true);
               })
            << hex("1B6100 1D2100 C6B7C3FB 1B249600 CAFDC1BF 1B242C01 BDF0B6EE 0A");
        // The limit counts the text alone: ten bytes are kept and the three dots come on top, 13
        // bytes in all.
        QTest::newRow("plain row at 160 and 310, 11 bytes cut to 10")
            << PrinterSteps([](JWPrinter &p) { p.appendLeftText("abcdefghijk", "1", "9.90", false); })
            << hex("1B6100 1D2100 6162636465666768696A 2E2E2E 1B24A000 31 1B243601 392E3930 0A");
        QTest::newRow("absent middle and right leave no position")
            << PrinterSteps([](JWPrinter &p) { p.appendLeftText("ab", QString(), QString(), false); })
            << hex("1B6100 1D2100 6162 0A");
        // The limit is inclusive, so ten bytes get neither a cut nor dots.
        QTest::newRow("left of exactly 10 bytes prints whole")
            << PrinterSteps([](JWPrinter &p) { p.setText("0123456789", 10); }) << hex("30313233343536373839");
        // Nine letters and a two-byte character make 11 bytes. A cut at ten would leave a lone
        // lead byte that could pair with the first dot, so the whole character goes and nine bytes
        // remain.
        QTest::newRow("cut at the first byte of a two-byte character")
            << PrinterSteps([](JWPrinter &p) { p.setText(QStringLiteral("abcdefghi中"), 10); })
            << hex("616263646566676869 2E2E2E");
        // Seven letters and a four-byte character also make 11 bytes; ten would keep three
        // quarters of the character, so the text falls back to seven.
        QTest::newRow("cut inside a four-byte character backs off to the whole character")
            << PrinterSteps([](JWPrinter &p) { p.setText(QStringLiteral("abcdefg\U00020000"), 10); })
            << hex("61626364656667 2E2E2E");

        // Separator and footer.
        const QByteArray separator = hex("1B6101 1D2100") + QByteArray("- ").repeated(15) + "-" + hex("0A");
        QTest::newRow("separator line") << PrinterSteps([](JWPrinter &p) { p.appendSeperatorLine(); }) << separator;
        // The footer brings its own separator line first, and an absent text selects the built-in
        // sentence.
        QTest::newRow("default footer")
            << PrinterSteps([](JWPrinter &p) { p.appendFooter(QString()); })
            << separator + hex("1B6101 1D2100 D0BBD0BBBBDDB9CBA3ACBBB6D3ADCFC2B4CEB9E2C1D9A3A1 0A");
        QTest::newRow("own footer") << PrinterSteps([](JWPrinter &p) { p.appendFooter("ok"); })
                                    << separator + hex("1B6101 1D2100 6F6B 0A");

        // The printer's own QR symbol.
        QTest::newRow("stored QR code")
            << PrinterSteps([](JWPrinter &p) { p.appendQRCodeWithInfo("abc", 6); })
            << hex("1B6101 1D286B0300314306 1D286B0300314530 1D286B0600315030616263 1D286B0300315130 0A");
        // The four commands set the module size, set the error correction level, store the text
        // and print the symbol. Printing comes last because it draws what was stored before it.
        QTest::newRow("stored QR code, left")
            << PrinterSteps([](JWPrinter &p) { p.appendQRCodeWithInfo("a", 3, 0); })
            << hex("1B6100 1D286B0300314303 1D286B0300314530 1D286B040031503061 1D286B0300315130 0A");
        // The payload goes out as UTF-8, unlike printed text in GB 18030. The length field counts
        // the three bytes 31 50 30 as well: 6 + 3 = 9.
        QTest::newRow("QR payload of two Chinese characters")
            << PrinterSteps([](JWPrinter &p) { p.setQRCodeInfo(QStringLiteral("中文")); })
            << hex("1D286B0900315030 E4B8ADE69687");
        // 300 + 3 = 303, or 0x12F, is written as 2F 01, so the length needs both of its bytes.
        QTest::newRow("QR payload over 255 bytes")
            << PrinterSteps([](JWPrinter &p) { p.setQRCodeInfo(QString(300, QLatin1Char('x'))); })
            << hex("1D286B2F01315030") + QByteArray(300, 'x');

        // Pictures as raster bands.
        QTest::newRow("absent picture appends nothing")
            << PrinterSteps([](JWPrinter &p) { p.appendImage(QImage(), 1, 384); }) << QByteArray();
        // After the last band come one line feed and 1B 32, which restores the default line
        // spacing that the band header had set to zero; text printed later would otherwise keep
        // that zero spacing.
        QTest::newRow("white picture: one band of zero columns")
            << PrinterSteps([](JWPrinter &p) { p.appendImage(filledImage(8, 24, Qt::white), 1, 384); })
            << hex("1B6101 1B33001B2A21 0800") + QByteArray(24, '\0') + hex("0D0A 0A 1B32");
        QTest::newRow("columns: top row in the high bit")
            << PrinterSteps([](JWPrinter &p) {
                   // Column 0 is black from top to bottom, FF FF FF. Column 1 has only its first
                   // and last dots, 80 00 01, which fixes both the bit order and the byte order.
                   QImage image = filledImage(2, 24, Qt::white);
                   for (int y = 0; y < 24; ++y)
                       image.setPixel(0, y, qRgb(0, 0, 0));
                   image.setPixel(1, 0, qRgb(0, 0, 0));
                   image.setPixel(1, 23, qRgb(0, 0, 0));
                   p.appendImage(image, 0, 384);
               })
            << hex("1B6100 1B33001B2A21 0200 FFFFFF 800001 0D0A 0A 1B32");
        QTest::newRow("gray 159 prints, 160 does not")
            << PrinterSteps([](JWPrinter &p) {
                   // Rows 0 and 2 print and rows 1 and 3 do not: 0x80 + 0x20 = A0. Pure red and
                   // cyan show that the threshold applies to weighted luminance, not to a single
                   // channel.
                   QImage image = filledImage(1, 24, Qt::white);
                   image.setPixel(0, 0, qRgb(159, 159, 159));
                   image.setPixel(0, 1, qRgb(160, 160, 160));
                   image.setPixel(0, 2, qRgb(255, 0, 0));   // gray 76
                   image.setPixel(0, 3, qRgb(0, 255, 255)); // gray 178
                   p.appendImage(image, 2, 384);
               })
            << hex("1B6102 1B33001B2A21 0100 A00000 0D0A 0A 1B32");
        // Ten black rows fill FF and the top two bits of the next byte, C0; the 14 missing rows
        // are sent as white.
        QTest::newRow("short black picture: padded band")
            << PrinterSteps([](JWPrinter &p) { p.appendImage(filledImage(1, 10, Qt::black), 1, 384); })
            << hex("1B6101 1B33001B2A21 0100 FFC000 0D0A 0A 1B32");
        QTest::newRow("25 rows: the 25th in a second, padded band")
            << PrinterSteps([](JWPrinter &p) {
                   // The header and the 0D 0A repeat for each band, while the closing 0A 1B 32
                   // appears once.
                   QImage image = filledImage(1, 25, Qt::white);
                   image.setPixel(0, 24, qRgb(0, 0, 0));
                   p.appendImage(image, 1, 384);
               })
            << hex("1B6101 1B33001B2A21 0100 000000 0D0A 1B33001B2A21 0100 800000 0D0A 0A 1B32");
        // 768 by 48 becomes 384 by 24, so a single band is expected; unscaled it would take two
        // bands of 768 columns.
        QTest::newRow("wider picture scaled to the print width")
            << PrinterSteps([](JWPrinter &p) { p.appendImage(filledImage(768, 48, Qt::white), 1, 384); })
            << hex("1B6101 1B33001B2A21 8001") + QByteArray(3 * 384, '\0') + hex("0D0A 0A 1B32");
    }

    void commandsAppendExactBytes()
    {
        QFETCH(PrinterSteps, steps);
        QFETCH(QByteArray, expected);
        JWPrinter printer;
        steps(printer);
        // Compared as spaced hex so that a failure shows readable bytes.
        QCOMPARE(printer.getFinalData().toHex(' '), (kInit + expected).toHex(' '));
    }

    // The heights lie around multiples of 24, where a missing or surplus band would show: 48 rows
    // fill two bands exactly and the 49th opens a third.
    void bandsCoverEveryRow_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bands");
        QTest::newRow("1 row") << 1 << 1;
        QTest::newRow("24 rows") << 24 << 1;
        QTest::newRow("25 rows") << 25 << 2;
        QTest::newRow("47 rows") << 47 << 2;
        QTest::newRow("48 rows") << 48 << 2;
        QTest::newRow("49 rows") << 49 << 3;
    }

    void bandsCoverEveryRow()
    {
        QFETCH(int, height);
        QFETCH(int, bands);
        const QByteArray data = JWPrinterImage::bitmapData(filledImage(384, height, Qt::black));
        // Ten bytes per band are not picture data: eight of header with the width, and the closing
        // 0D 0A. One band of 384 columns is 1152 + 10 = 1162 bytes.
        QCOMPARE(data.size(), bands * (3 * 384 + 10));
        QVERIFY(data.startsWith(hex("1B33001B2A218001")));
        const QImage back = imageFromBands(data);
        QCOMPARE(back.height(), bands * 24);
        // Printed rows are black, padding rows white.
        QCOMPARE(back.pixelColor(383, height - 1), QColor(Qt::black));
        // With 24 or 48 rows there is no padding, and row number height would lie outside the
        // image.
        if (height < bands * 24)
            QCOMPARE(back.pixelColor(0, height), QColor(Qt::white));
    }

    void picturesWiderThanThePrintAreScaledDown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("narrower stays") << QSize(200, 80) << 250.0 << QSize(200, 80);
        QTest::newRow("as wide stays") << QSize(250, 80) << 250.0 << QSize(250, 80);
        QTest::newRow("twice as wide") << QSize(500, 100) << 250.0 << QSize(250, 50);
        // 101 rows at half size are 50.5; the expected 51 shows the fraction is not simply
        // dropped, which would lose part of the last row.
        QTest::newRow("height rounds up") << QSize(768, 101) << 384.0 << QSize(384, 51);
    }

    void picturesWiderThanThePrintAreScaledDown()
    {
        QFETCH(QSize, size);
        QFETCH(double, maxWidth);
        QFETCH(QSize, expected);
        const QImage image = filledImage(size.width(), size.height(), Qt::black);
        QCOMPARE(JWPrinterImage::imageWithscaleMaxWidth(image, maxWidth).size(), expected);
    }

    void blackAndWhiteKeepsOnlyLuminance()
    {
        // Red and green are both at full strength, so only the different weights of the channels
        // can tell them apart in grey.
        QImage colours = filledImage(2, 1, QColor(255, 0, 0));
        colours.setPixelColor(1, 0, QColor(0, 255, 0));
        const QImage grey = JWPrinterImage::blackAndWhiteImage(colours);
        for (int x = 0; x < 2; ++x) {
            const QColor pixel = grey.pixelColor(x, 0);
            QCOMPARE(pixel.red(), pixel.green());
            QCOMPARE(pixel.green(), pixel.blue());
        }
        // Green looks brighter than red, and both are greys between black and white.
        QVERIFY(grey.pixelColor(0, 0).red() > 0);
        QVERIFY(grey.pixelColor(0, 0).red() < grey.pixelColor(1, 0).red());
        QVERIFY(grey.pixelColor(1, 0).red() < 255);
        QCOMPARE(JWPrinterImage::blackAndWhiteImage(filledImage(1, 1, Qt::white)).pixelColor(0, 0), QColor(Qt::white));
    }

    void pictureCodesReadBack_data()
    {
        QTest::addColumn<QString>("info");
        QTest::newRow("order number") << QStringLiteral("E20261217000123");
        QTest::newRow("address with Chinese")
            << QStringLiteral("https://shop.example.com/o?id=42&name=小票");
    }

    // The picture QR code, through its bands, scans as the text it was made from.
    void pictureCodesReadBack()
    {
        QFETCH(QString, info);
        JWPrinter printer;
        // Without a module size the code is drawn as a picture and sent in bands; the calls with a
        // size in the byte table use the printer's own symbol instead.
        printer.appendQRCodeWithInfo(info);
        const QByteArray data = printer.getFinalData();
        QVERIFY(data.startsWith(kInit + hex("1B6101 1B33001B2A21")));
        QVERIFY(data.endsWith(hex("0D0A 0A 1B32")));
        // Cuts away what is not a band: the seven initialisation bytes and three of alignment in
        // front, and 0A 1B 32 at the end.
        const QImage printed = imageFromBands(data.mid(kInit.size() + 3, data.size() - kInit.size() - 3 - 3));
        QVERIFY(!printed.isNull());
        QCOMPARE(printed.width(), 250);
        QCOMPARE(decode(printed, ZXing::BarcodeFormat::QRCode), info);
    }

    void qrPictureWithCentreImageStillScans()
    {
        QImage logo = filledImage(40, 40, QColor(0x1D, 0x72, 0xFF));
        // The picture hides the modules in the middle, so a successful read below depends on the
        // code's error correction making up for them.
        const QImage code = JWPrinterImage::qrCodeImageWithInfo(QStringLiteral("E20261217000123"), logo, 250);
        QCOMPARE(code.size(), QSize(250, 250));
        // The centre rectangle shows the picture.
        QCOMPARE(code.pixelColor(125, 125), QColor(0x1D, 0x72, 0xFF));
        QCOMPARE(decode(code.convertToFormat(QImage::Format_Grayscale8), ZXing::BarcodeFormat::QRCode),
                 QStringLiteral("E20261217000123"));
        // Empty text gives a null image, and the printer then appends nothing at all, not even an
        // alignment command.
        QVERIFY(JWPrinterImage::qrCodeImageWithInfo(QString(), QImage(), 250).isNull());
        JWPrinter printer;
        printer.appendQRCodeWithInfo(QString());
        QCOMPARE(printer.getFinalData(), kInit);
    }

    void barCodeReadsBack_data()
    {
        QTest::addColumn<QString>("info");
        QTest::newRow("digits") << QStringLiteral("6901234567892");
        QTest::newRow("letters and signs") << QStringLiteral("No.A-17/b");
    }

    void barCodeReadsBack()
    {
        QFETCH(QString, info);
        const QImage image = JWPrinterImage::barCodeImageWithInfo(info);
        // 7 quiet modules each side, start, one symbol per character, check, stop: 11 modules
        // each, 13 for the stop.
        const int modules = 14 + 11 * (info.size() + 2) + 13;
        QVERIFY(image.width() <= 300);
        // The width must be a whole number of dots per module, or bars would come out uneven.
        // Thirteen digits need 14 + 11 * 15 + 13 = 192 modules, which fit the 300-dot limit only
        // at one dot each; nine characters need 148 and could take two.
        QCOMPARE(image.width() % modules, 0);
        QCOMPARE(decode(image, ZXing::BarcodeFormat::Code128), info);
        JWPrinter printer;
        printer.appendBarCodeWithInfo(info);
        const QByteArray data = printer.getFinalData();
        const QImage printed = imageFromBands(data.mid(kInit.size() + 3, data.size() - kInit.size() - 3 - 3));
        // Equal widths show that the bar code reaches the bands unscaled; resampling could blur
        // the edges of the narrow bars.
        QCOMPARE(printed.width(), image.width());
        QCOMPARE(decode(printed, ZXing::BarcodeFormat::Code128), info);
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
QN_TEST_MAIN(tst_JWPrinter)
#include "tst_JWPrinter.moc"
