// qn-ready-pixels <picture.png> <output>
// Writes the picture as the pixels the app draws, so that a first scene shows it without decoding
// it: "QNPX", then its width, height and QImage format as 32-bit numbers in this machine's byte
// order, then its rows, 4 bytes a pixel, one after another. Opaque pictures are written as
// QImage::Format_RGB32, others premultiplied (Format_ARGB32_Premultiplied): the formats a pixmap
// keeps as they are. QNImageAsset::readyPixels reads the file back.

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdint>
#include <cstdio>

int main(int argc, char **argv)
{
    // Reading a picture needs no window system.
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qn-ready-pixels <picture.png> <output>\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "qn-ready-pixels: %s is not a picture\n", argv[1]);
        return 1;
    }
    const QImage pixels =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const std::uint32_t header[] = {std::uint32_t(pixels.width()), std::uint32_t(pixels.height()),
                                    std::uint32_t(pixels.format())};
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "qn-ready-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write("QNPX", 4);
    out.write(reinterpret_cast<const char *>(header), sizeof header);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        out.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    if (!out.commit()) {
        std::fprintf(stderr, "qn-ready-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
