// The album photo API's crop rectangle and JPEG quality, as a page's parameters ask for them.

#include "PZAlbumPhotoShaping.h"
#include "QNTestMain.h"

#include <QImage>
#include <QTest>

#include <optional>

class tst_PZAlbumPhotoShaping : public QObject
{
    Q_OBJECT

private slots:
    // An upload's access key counts by its leading digits; a key too long for 64 bits keeps the
    // largest number rather than wrapping (or the undefined overflow of a plain sum).
    void accessKeyNumber_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("number");
        QTest::newRow("digits") << QStringLiteral("1001") << qint64(1001);
        QTest::newRow("digits then letters") << QStringLiteral("42abc7") << qint64(42);
        QTest::newRow("no leading digit") << QStringLiteral("k1001") << qint64(0);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("18 digits") << QStringLiteral("123456789012345678") << qint64(123456789012345678);
        QTest::newRow("the largest, 19 digits") << QStringLiteral("9223372036854775807") << qint64(9223372036854775807);
        QTest::newRow("one more, 19 digits") << QStringLiteral("9223372036854775808") << qint64(9223372036854775807);
        QTest::newRow("19 nines") << QStringLiteral("9999999999999999999") << qint64(9223372036854775807);
        QTest::newRow("40 digits") << QStringLiteral("1234567890123456789012345678901234567890x") << qint64(9223372036854775807);
        QTest::newRow("other scripts' digits stop it") << QString::fromUtf8("12\u0663") << qint64(12);
    }
    void accessKeyNumber()
    {
        QFETCH(QString, key);
        QFETCH(qint64, number);
        QCOMPARE(PZAlbumPhotoShaping::accessKeyNumber(key), number);
    }

    void cropRectangle_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("width");
        QTest::addColumn<QRectF>("rect");
        // A 375 × 667 screen.
        QTest::newRow("square of 200") << 1.0 << 200.0 << QRectF(87.5, 233, 200, 200);
        QTest::newRow("wider than the screen") << 1.0 << 400.0 << QRectF(30, 176, 315, 315);
        QTest::newRow("taller than the screen") << 5.0 << 200.0 << QRectF(87.5, 0, 200, 667);
        QTest::newRow("no ratio") << 0.0 << 200.0 << QRectF(87.5, 333, 200, 0);
        QTest::newRow("no width") << 1.0 << 0.0 << QRectF(187.5, 333, 0, 0);
    }
    void cropRectangle()
    {
        QFETCH(double, ratio);
        QFETCH(double, width);
        QFETCH(QRectF, rect);
        QCOMPARE(PZAlbumPhotoShaping::configCrop(QSizeF(375, 667), ratio, width), rect);
    }

    void quality_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("limited"); // false: no maxQuality
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("quality");
        QTest::newRow("1000 KB under 200") << qint64(1024000) << true << 200.0 << 0.2;
        QTest::newRow("150 KB under 200") << qint64(150 * 1024) << true << 200.0 << 1.0;
        QTest::newRow("just over the limit") << qint64(201 * 1024 + 1023) << true << 200.0 << 200.0 / 201.0;
        QTest::newRow("no limit") << qint64(1024000) << false << 0.0 << 1.0;
        // The same rule for a limit of 0 or less: any measured size over it gives its share.
        QTest::newRow("a limit of 0") << qint64(1024000) << true << 0.0 << 0.0;
        QTest::newRow("under 1 KB and a limit of 0") << qint64(1000) << true << 0.0 << 1.0;
        QTest::newRow("a negative limit gives the lowest quality") << qint64(1024000) << true << -50.0 << 0.0;
    }
    void quality()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, limited);
        QFETCH(double, limit);
        QFETCH(double, quality);
        const std::optional<double> limitKB = limited ? std::optional(limit) : std::nullopt;
        QCOMPARE(PZAlbumPhotoShaping::qualityFor(bytes, limitKB), quality);
    }

    // A photo over its limit comes out smaller than at full quality; one without a limit does not.
    void compressionShrinksOnlyUnderALimit()
    {
        QImage photo(600, 600, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        const QByteArray full = PZAlbumPhotoShaping::compressImage(photo, std::nullopt);
        QVERIFY(full.startsWith("\xFF\xD8"));
        const QByteArray limited = PZAlbumPhotoShaping::compressImage(photo, 10.0);
        QVERIFY(limited.size() < full.size());
        QCOMPARE(PZAlbumPhotoShaping::compressImage(photo, 1e9), full);
        QVERIFY(PZAlbumPhotoShaping::compressImage(QImage(), 10.0).isEmpty());
    }
};

QN_TEST_MAIN(tst_PZAlbumPhotoShaping)
#include "tst_PZAlbumPhotoShaping.moc"
