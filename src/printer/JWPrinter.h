#pragma once
// Builds the ESC/POS byte stream of one receipt, step by step: initialisation, alignment,
// character size, GB 18030 text, absolute positions, three-column rows, separator lines, QR
// codes stored in the printer and pictures as 24-dot raster bands. It only builds bytes;
// JWBluetoothManage sends them. Bytes are only ever appended. One thread at a time (the
// receipt flows build on the GUI thread). Receipt texts are never logged.

#include <QByteArray>
#include <QImage>
#include <QString>

class JWPrinter
{
public:
    // A new builder already holds the initialisation sequence.
    JWPrinter();

    // Primitive commands.
    void appendNewLine();
    void appendReturn();
    void setAlignment(int alignment); // 0 left, 1 centre, 2 right
    void setFontSize(int fontSize);   // the character-size byte itself (0 normal)
    void setText(const QString &text); // a null text appends nothing
    void setOffset(int offset);       // dots from the left margin; negative counts as 0
    void setLineSpace(int lineSpace);
    void setQRCodeSize(int size);
    void setQRCodeErrorCorrection(int level);
    void setQRCodeInfo(const QString &info);
    void printStoredQRData();

    // Composite rows.
    void appendText(const QString &text, int alignment);
    void appendText(const QString &text, int alignment, int fontSize);
    void appendTitle(const QString &title, const QString &value);
    void appendTitle(const QString &title, const QString &value, int fontSize);
    void appendTitleValueValueOffset(const QString &title, const QString &value, int valueOffset);
    void appendTitle(const QString &title, const QString &value, int valueOffset, int fontSize);
    // The value ends at dot 368.
    void setOffsetText(const QString &value);
    // A null column is left out with its position.
    void appendLeftText(const QString &left, const QString &middle, const QString &right, bool isTitle);
    // At most maxChar bytes of the text, cut at a whole character and followed by "...".
    void setText(const QString &text, int maxChar);
    void appendSeperatorLine();
    void appendFooter(const QString &text);

    // Pictures as raster bands; a null image appends nothing.
    void appendImage(const QImage &image, int alignment, double maxWidth);
    void appendBarCodeWithInfo(const QString &info);
    void appendBarCodeWithInfo(const QString &info, int alignment, double maxWidth);
    void appendQRCodeWithInfo(const QString &info);
    void appendQRCodeWithInfo(const QString &info, const QImage &centerImage, int alignment, double maxWidth);
    // The printer's own QR symbol (stored, then printed).
    void appendQRCodeWithInfo(const QString &info, int size);
    void appendQRCodeWithInfo(const QString &info, int size, int alignment);

    // Everything appended so far.
    const QByteArray &getFinalData() const { return printerData; }

    // The width a value takes on screen in the system font at 22 points, whole points.
    static int valueWidth(const QString &value);

private:
    QByteArray printerData;
};

// The picture helpers of the builder: raster bands, scaling, a black-and-white filter and the
// bar-code and QR-code pictures. Pure functions on QImage; GUI thread or any single thread.
class JWPrinterImage
{
public:
    // The raster bands of the picture (bands of 24 rows, the last padded with white); empty for a
    // null picture.
    static QByteArray bitmapData(const QImage &image);
    // The picture itself when at most maxWidth points wide, else a copy maxWidth points wide.
    static QImage imageWithscaleMaxWidth(const QImage &image, double maxWidth);
    static QImage blackAndWhiteImage(const QImage &image);
    // Code 128 of the UTF-8 bytes of the text, at most 300 pixels wide, every module the same
    // whole number of pixels wide.
    static QImage barCodeImageWithInfo(const QString &info);
    // QR code (correction level H) of the UTF-8 text, width × width pixels, with the optional
    // centre picture in a rounded rectangle; null for a null text, one too long for a symbol, or
    // when the QR library cannot be opened (logged).
    static QImage qrCodeImageWithInfo(const QString &info, const QImage &centerImage, double width);
    // A symbol of modules (true = dark), scaled without interpolation so that its larger side
    // fits size, fractions dropped.
    static QImage createNonInterpolatedImage(const QImage &symbol, double size);
};
