#include "JWPrinter.h"

JWPrinter::JWPrinter() {}
void JWPrinter::appendNewLine() {}
void JWPrinter::appendReturn() {}
void JWPrinter::setAlignment(int) {}
void JWPrinter::setFontSize(int) {}
void JWPrinter::setText(const QString &) {}
void JWPrinter::setOffset(int) {}
void JWPrinter::setLineSpace(int) {}
void JWPrinter::setQRCodeSize(int) {}
void JWPrinter::setQRCodeErrorCorrection(int) {}
void JWPrinter::setQRCodeInfo(const QString &) {}
void JWPrinter::printStoredQRData() {}
void JWPrinter::appendText(const QString &, int) {}
void JWPrinter::appendText(const QString &, int, int) {}
void JWPrinter::appendTitle(const QString &, const QString &) {}
void JWPrinter::appendTitle(const QString &, const QString &, int) {}
void JWPrinter::appendTitleValueValueOffset(const QString &, const QString &, int) {}
void JWPrinter::appendTitle(const QString &, const QString &, int, int) {}
void JWPrinter::setOffsetText(const QString &) {}
void JWPrinter::appendLeftText(const QString &, const QString &, const QString &, bool) {}
void JWPrinter::setText(const QString &, int) {}
void JWPrinter::appendSeperatorLine() {}
void JWPrinter::appendFooter(const QString &) {}
void JWPrinter::appendImage(const QImage &, int, double) {}
void JWPrinter::appendBarCodeWithInfo(const QString &) {}
void JWPrinter::appendBarCodeWithInfo(const QString &, int, double) {}
void JWPrinter::appendQRCodeWithInfo(const QString &) {}
void JWPrinter::appendQRCodeWithInfo(const QString &, const QImage &, int, double) {}
void JWPrinter::appendQRCodeWithInfo(const QString &, int) {}
void JWPrinter::appendQRCodeWithInfo(const QString &, int, int) {}
int JWPrinter::valueWidth(const QString &) { return 0; }

QByteArray JWPrinterImage::bitmapData(const QImage &) { return {}; }
QImage JWPrinterImage::imageWithscaleMaxWidth(const QImage &image, double) { return image; }
QImage JWPrinterImage::blackAndWhiteImage(const QImage &image) { return image; }
QImage JWPrinterImage::barCodeImageWithInfo(const QString &) { return {}; }
QImage JWPrinterImage::qrCodeImageWithInfo(const QString &, const QImage &, double) { return {}; }
QImage JWPrinterImage::createNonInterpolatedImage(const QImage &, double) { return {}; }
