// The QR library is opened on the first QR-code picture, not when the process starts. Where it
// cannot be opened, every way of printing a QR-code picture logs why and appends nothing (as for
// any picture that could not be made), the printer's own QR symbol still prints, and the
// forwarders answer as the library answers a refused text. This class runs in a process of its
// own and never opens the real library; that the forwarders reach it is what tst_JWPrinter's
// read-back QR codes check.

#include "QNTestMain.h"
#include "JWPrinter.h"
#include "QRencodeLibrary.h"

#include <qrencode.h>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <functional>

// A type of its own: the builder tests declare the bare function type already.
struct QRPrinterSteps
{
    std::function<void(JWPrinter &)> run;
};
Q_DECLARE_METATYPE(QRPrinterSteps)

namespace {
const QByteArray kFreshBuilder("\x1B\x40\x1B\x32\x1B\x4D\x00", 7);
const char kMissingLibrary[] = "libqn-no-such-qrencode.so.4";
} // namespace

class tst_QRencodeLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Starting the program opened nothing.
        QVERIFY(!QRencodeLibrary::isOpened());
        QCOMPARE(QByteArray(QRencodeLibrary::fileName()), QByteArray("libqrencode.so.4"));
        QRencodeLibrary::setFileNameForTesting(kMissingLibrary);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^二维码库 libqn-no-such-qrencode\\.so\\.4 无法载入，二维码图片都无法生成：.+")));
        QVERIFY(!QRencodeLibrary::isAvailable());
        QVERIFY(QRencodeLibrary::isOpened());
    }

    void everyQRPictureFailsWithoutTheLibrary_data()
    {
        QTest::addColumn<QRPrinterSteps>("steps");
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<bool>("logged");
        const QString order = QStringLiteral("E20261217000123");
        QTest::newRow("picture") << QRPrinterSteps{[order](JWPrinter &p) { p.appendQRCodeWithInfo(order); }}
                                 << QByteArray() << true;
        QTest::newRow("picture with a centre image") << QRPrinterSteps{[order](JWPrinter &p) {
            QImage logo(40, 40, QImage::Format_RGB32);
            logo.fill(QColor(0x1D, 0x72, 0xFF));
            p.appendQRCodeWithInfo(order, logo, 0, 200);
        }} << QByteArray() << true;
        QTest::newRow("picture of a Chinese address") << QRPrinterSteps{[](JWPrinter &p) {
            p.appendQRCodeWithInfo(QStringLiteral("https://shop.example.com/o?id=42&name=小票"));
        }} << QByteArray() << true;
        // Nothing to draw, so nothing to tell.
        QTest::newRow("picture of an absent text")
            << QRPrinterSteps{[](JWPrinter &p) { p.appendQRCodeWithInfo(QString()); }} << QByteArray() << false;
        // The printer draws its own symbol: no library is involved.
        QTest::newRow("printer's own symbol")
            << QRPrinterSteps{[](JWPrinter &p) { p.appendQRCodeWithInfo(QStringLiteral("abc"), 6); }}
            << QByteArray::fromHex("1B6101 1D286B0300314306 1D286B0300314530 1D286B0600315030616263 1D286B0300315130 0A")
            << false;
    }

    void everyQRPictureFailsWithoutTheLibrary()
    {
        QFETCH(QRPrinterSteps, steps);
        QFETCH(QByteArray, appended);
        QFETCH(bool, logged);
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, "二维码库 libqn-no-such-qrencode.so.4 未能载入，无法生成二维码图片");
        else
            QTest::failOnWarning(QRegularExpression(QStringLiteral("二维码")));
        JWPrinter printer;
        steps.run(printer);
        QCOMPARE(printer.getFinalData(), kFreshBuilder + appended);
    }

    void theForwardersAnswerAsTheLibraryRefuses()
    {
        const unsigned char text[] = "E20261217000123";
        errno = 0;
        QCOMPARE(QRcode_encodeData(int(sizeof text - 1), text, 0, QR_ECLEVEL_H), nullptr);
        QCOMPARE(errno, ENOSYS);
        QRcode_free(nullptr);
        QTest::ignoreMessage(QtWarningMsg, "二维码库 libqn-no-such-qrencode.so.4 未能载入，无法生成二维码图片");
        QVERIFY(JWPrinterImage::qrCodeImageWithInfo(QStringLiteral("E20261217000123"), QImage(), 250).isNull());
    }
};

QN_TEST_MAIN(tst_QRencodeLibrary)
#include "tst_QRencodeLibrary.moc"
