// The ESC/POS receipt builder over what a receipt is made of: texts from orders (any length,
// any characters), column and size choices, bar-code and QR contents, and pictures (a shop's
// logo from the server) of any size and content. Every sequence of calls builds bytes without
// a crash.
#include "FuzzSupport.h"

#include "JWPrinter.h"

#include <QGuiApplication>
#include <QImage>

namespace {

// A small picture from the input: up to 96 × 96 pixels of the bytes that follow.
QImage escPosPicture(qnfuzz::Input &input)
{
    const int width = input.byte() % 97;
    const int height = input.byte() % 97;
    QImage image(width, height, (input.byte() & 1) ? QImage::Format_ARGB32 : QImage::Format_Grayscale8);
    if (image.isNull())
        return image;
    const QByteArray pixels = input.chunk(255);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            line[x] = pixels.isEmpty() ? uchar(x * y) : uchar(pixels.at((x + y * 7) % pixels.size()));
    }
    return image;
}

QString escPosText(qnfuzz::Input &input)
{
    const QByteArray bytes = input.chunk(255);
    // Now and then a null text, which some calls treat apart.
    return bytes == "\\0" ? QString() : QString::fromUtf8(bytes);
}

int escPosNumber(qnfuzz::Input &input)
{
    return int(qint16(input.byte() | (input.byte() << 8)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    JWPrinter printer;
    for (int step = 0; step < 24; ++step) {
        const uint8_t op = input.byte();
        const double maxWidth = double(input.byte() % 64) * 10.0 - 10.0;
        switch (op % 24) {
        case 0: printer.appendNewLine(); printer.appendReturn(); break;
        case 1: printer.setAlignment(int(qint8(input.byte()))); break;
        case 2: printer.setFontSize(int(qint8(input.byte()))); break;
        case 3: printer.setText(escPosText(input)); break;
        case 4: printer.setOffset(escPosNumber(input)); break;
        case 5: printer.setLineSpace(escPosNumber(input)); break;
        case 6: printer.setQRCodeSize(escPosNumber(input)); printer.setQRCodeErrorCorrection(escPosNumber(input)); break;
        case 7: printer.setQRCodeInfo(escPosText(input)); printer.printStoredQRData(); break;
        case 8: printer.appendText(escPosText(input), int(qint8(input.byte())), int(qint8(input.byte()))); break;
        case 9: printer.appendTitle(escPosText(input), escPosText(input)); break;
        case 10: printer.appendTitle(escPosText(input), escPosText(input), escPosNumber(input), int(qint8(input.byte()))); break;
        case 11: printer.appendTitleValueValueOffset(escPosText(input), escPosText(input), escPosNumber(input)); break;
        case 12: printer.setOffsetText(escPosText(input)); break;
        case 13: printer.appendLeftText(escPosText(input), escPosText(input), escPosText(input), input.byte() & 1); break;
        case 14: printer.setText(escPosText(input), escPosNumber(input)); break;
        case 15: printer.appendSeperatorLine(); printer.appendFooter(escPosText(input)); break;
        case 16: printer.appendImage(escPosPicture(input), int(qint8(input.byte())), maxWidth); break;
        case 17: printer.appendBarCodeWithInfo(escPosText(input)); break;
        case 18: printer.appendBarCodeWithInfo(escPosText(input), int(qint8(input.byte())), maxWidth); break;
        case 19: printer.appendQRCodeWithInfo(escPosText(input)); break;
        case 20: printer.appendQRCodeWithInfo(escPosText(input), escPosPicture(input), int(qint8(input.byte())), maxWidth); break;
        case 21: printer.appendQRCodeWithInfo(escPosText(input), escPosNumber(input), int(qint8(input.byte()))); break;
        case 22: (void)JWPrinter::valueWidth(escPosText(input)); break;
        default: (void)JWPrinterImage::bitmapData(escPosPicture(input)); break;
        }
    }
    (void)printer.getFinalData().size();
    return 0;
}
