// Image utilities: JPEG compression under a length limit (the qualities the search tries, its
// stop window and floor, the size loop, the units of the limits), gradient pictures from colour
// texts, and icon-font registration.

#include "QNTestMain.h"
#include "QNLog.h"
#include "UIFont_RegisterFont.h"
#include "UIImage_AutoGeneration.h"
#include "UIImage_QNCompress.h"

#include <QFile>
#include <QFontDatabase>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// An encoder whose lengths follow a rule of quality and pixel count, and that records every
// call: the search can then be followed step by step.
struct CompressProbe
{
    std::function<double(double quality)> lengthAtFullSize;
    QSize fullSize{100, 100};
    QList<double> qualities;
    QList<QSize> sizes;

    UIImage_QNCompress::Encoder encoder()
    {
        return [this](const QImage &image, double quality) {
            qualities.append(quality);
            sizes.append(image.size());
            const double share = double(image.width()) * image.height() / (double(fullSize.width()) * fullSize.height());
            return QByteArray(qsizetype(std::llround(lengthAtFullSize(quality) * share)), 'x');
        };
    }
};

QImage compressNoise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}
} // namespace

class tst_QNImageUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Limit 100 (100000 bytes). Lengths are linear in the quality: slope × quality.
    void halvingSearch_data()
    {
        QTest::addColumn<double>("slope");
        QTest::addColumn<QList<double>>("tried");
        QTest::addColumn<qsizetype>("length");
        QTest::newRow("fits at quality 1") << 99999.0 << QList<double>{1} << qsizetype(99999);
        QTest::newRow("exactly the limit is not shorter") << 100000.0 << QList<double>{1, 0.5, 0.75, 0.875, 0.9375}
                                                          << qsizetype(93750);
        QTest::newRow("0.5 inside the window") << 200000.0 << QList<double>{1, 0.5} << qsizetype(100000);
        QTest::newRow("0.5 too short, then 0.75") << 120000.0 << QList<double>{1, 0.5, 0.75} << qsizetype(90000);
        QTest::newRow("0.5 too long, then 0.25") << 400000.0 << QList<double>{1, 0.5, 0.25} << qsizetype(100000);
        QTest::newRow("window lower edge 0.9 × max") << 180000.0 << QList<double>{1, 0.5} << qsizetype(90000);
    }

    void halvingSearch()
    {
        QFETCH(double, slope);
        QFETCH(QList<double>, tried);
        CompressProbe probe;
        probe.lengthAtFullSize = [slope](double q) { return slope * q; };
        const QImage image(100, 100, QImage::Format_RGB32);
        const QByteArray data = UIImage_QNCompress::compressMidQualityWithLengthLimit(image, 100, probe.encoder());
        QCOMPARE(probe.qualities, tried);
        QTEST(data.size(), "length");
    }

    // Never fitting: six halvings down to 1/64, seven encodings, and the last data comes back.
    void halvingFloor()
    {
        CompressProbe probe;
        probe.lengthAtFullSize = [](double q) { return 1e6 * q; };
        const QImage image(100, 100, QImage::Format_RGB32);
        const QByteArray data = UIImage_QNCompress::compressMidQualityWithLengthLimit(image, 1, probe.encoder());
        QCOMPARE(probe.qualities, (QList<double>{1, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625}));
        QCOMPARE(data.size(), qsizetype(15625));
    }

    // After the search, the picture shrinks by sqrt(max / length) per side, encoded at the
    // quality where the search ended.
    void sizeLoopAfterSearch()
    {
        CompressProbe probe;
        probe.lengthAtFullSize = [](double q) { return 1e7 * q; }; // 156250 at 1/64
        const QImage image(100, 100, QImage::Format_RGB32);
        const QByteArray data = UIImage_QNCompress::compressWithLengthLimit(image, 100, probe.encoder());
        QCOMPARE(probe.qualities.size(), 8);
        QCOMPARE(probe.qualities.last(), 0.015625);
        QCOMPARE(probe.sizes.last(), QSize(80, 80)); // sqrt(100000 / 156250) = 0.8
        QCOMPARE(data.size(), qsizetype(100000));
    }

    // A length that no size brings under the limit: the loop stops before a side would fall
    // below one pixel, and the last data comes back.
    void sizeLoopStopsAtOnePixel()
    {
        CompressProbe probe;
        probe.fullSize = QSize(40, 10);
        QList<double> lengths;
        // Each size gives another length, always above 100 bytes.
        UIImage_QNCompress::Encoder encoder = [&](const QImage &image, double) {
            probe.sizes.append(image.size());
            return QByteArray(200 + image.width() * image.height(), 'x');
        };
        const QByteArray data = UIImage_QNCompress::compressBySizeWithLengthLimit(QImage(40, 10, QImage::Format_RGB32),
                                                                                   100, encoder);
        QVERIFY(!data.isEmpty());
        QVERIFY(data.size() > 100);
        for (const QSize &size : std::as_const(probe.sizes))
            QVERIFY2(size.width() >= 1 && size.height() >= 1, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY(probe.sizes.size() > 1);
    }

    // The same length twice ends the loop.
    void sizeLoopStopsWithoutChange()
    {
        int calls = 0;
        UIImage_QNCompress::Encoder encoder = [&](const QImage &, double) {
            ++calls;
            return QByteArray(5000, 'x');
        };
        const QByteArray data =
            UIImage_QNCompress::compressBySizeWithLengthLimit(QImage(100, 100, QImage::Format_RGB32), 1000, encoder);
        QCOMPARE(calls, 2);
        QCOMPARE(data.size(), qsizetype(5000));
    }

    void qualitySteps_data()
    {
        QTest::addColumn<double>("slope");
        QTest::addColumn<int>("encodings");
        QTest::newRow("fits at once") << 1000.0 << 1;
        QTest::newRow("fits at 0.5") << 2000.0 << 26;
        QTest::newRow("fits only near 0: 50 steps at most") << 1e6 << 51;
    }

    void qualitySteps()
    {
        QFETCH(double, slope);
        CompressProbe probe;
        probe.lengthAtFullSize = [slope](double q) { return slope * q; };
        UIImage_QNCompress::compressQualityWithLengthLimit(QImage(100, 100, QImage::Format_RGB32), 1, probe.encoder());
        QTEST(int(probe.qualities.size()), "encodings");
        for (qsizetype i = 1; i < probe.qualities.size(); ++i)
            QVERIFY(std::abs(probe.qualities.at(i - 1) - probe.qualities.at(i) - 0.02) < 1e-9);
        QVERIFY(probe.qualities.last() >= 0);
    }

    // Units: by-size limits are bytes, the others thousands of bytes.
    void limitUnitsWithRealJpeg()
    {
        const QImage image = compressNoise(120, 120);
        const QByteArray full = UIImage_QNCompress::jpegData(image, 1.0);
        QVERIFY(full.size() > 1000 && full.size() < 100000);
        // 100 → 100000 bytes: already fits, unchanged at quality 1.
        QCOMPARE(UIImage_QNCompress::compressWithLengthLimit(image, 100), full);
        QCOMPARE(UIImage_QNCompress::compressQualityWithLengthLimit(image, 100), full);
        // 100 bytes: shrunk by size until no round changes anything (a JPEG has a header).
        const QByteArray tiny = UIImage_QNCompress::compressBySizeWithLengthLimit(image, 100);
        QVERIFY(!tiny.isEmpty());
        QVERIFY(tiny.size() < full.size());
        const QImage decoded = QImage::fromData(tiny, "jpg");
        QVERIFY(!decoded.isNull());
        QVERIFY(decoded.width() < 120 && decoded.width() >= 1);
        // 10 (10000 bytes): under the limit after quality and size.
        const QByteArray ten = UIImage_QNCompress::compressWithLengthLimit(compressNoise(300, 300), 10);
        QVERIFY(ten.size() <= 10000);
        QVERIFY(!QImage::fromData(ten, "jpg").isNull());
    }

    void unencodableImageGivesNoData()
    {
        QVERIFY(UIImage_QNCompress::compressWithLengthLimit(QImage(), 100).isEmpty());
        QVERIFY(UIImage_QNCompress::compressBySizeWithLengthLimit(QImage(), 100).isEmpty());
        QVERIFY(UIImage_QNCompress::compressQualityWithLengthLimit(QImage(), 100).isEmpty());
    }

    // ---- Gradient pictures.

    void gradientColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QColor>>("colours"); // empty: no image
        QTest::newRow("two colours") << "#4CBEFF,#2589FF" << QList<QColor>{QColor(0x4c, 0xbe, 0xff), QColor(0x25, 0x89, 0xff)};
        QTest::newRow("alpha last") << "#4CBEFF80" << QList<QColor>{QColor(0x4c, 0xbe, 0xff, 0x80)};
        QTest::newRow("lower case") << "#e1e0e6" << QList<QColor>{QColor(0xe1, 0xe0, 0xe6)};
        QTest::newRow("without #") << "4CBEFF" << QList<QColor>{};
        QTest::newRow("short form") << "#FFF" << QList<QColor>{};
        QTest::newRow("one bad piece") << "#4CBEFF,2589FF" << QList<QColor>{};
        QTest::newRow("blank after comma") << "#4CBEFF, #2589FF" << QList<QColor>{};
        QTest::newRow("empty") << "" << QList<QColor>{};
    }

    void gradientColours()
    {
        QFETCH(QString, text);
        QFETCH(QList<QColor>, colours);
        const auto parsed = UIImage_AutoGeneration::gradientColors(text);
        const QImage image = UIImage_AutoGeneration::gradientLayerImageWithColors(
            text, QRectF(0, 0, 60, 20), QPointF(0, 0.5), QPointF(1, 0.5), 0, UIRectCorner::allCorners, {});
        if (colours.isEmpty()) {
            QVERIFY(!parsed);
            QVERIFY(image.isNull());
        } else {
            QVERIFY(parsed);
            QCOMPARE(*parsed, colours);
            QVERIFY(!image.isNull());
        }
    }

    void gradientStops()
    {
        const QList<QColor> two{Qt::red, Qt::blue};
        using Stops = QList<QPair<double, QColor>>;
        QCOMPARE(UIImage_AutoGeneration::gradientStops(two, {}), (Stops{{0.0, Qt::red}, {1.0, Qt::blue}}));
        QCOMPARE(UIImage_AutoGeneration::gradientStops(two, {0.2, 0.8}), (Stops{{0.2, Qt::red}, {0.8, Qt::blue}}));
        // More colours than locations: spread between the first and last location.
        QCOMPARE(UIImage_AutoGeneration::gradientStops({Qt::red, Qt::green, Qt::blue}, {0, 1}),
                 (Stops{{0.0, Qt::red}, {0.5, Qt::green}, {1.0, Qt::blue}}));
    }

    // Left to right, with rounded top corners only.
    void gradientPicture()
    {
        const QImage image = UIImage_AutoGeneration::gradientLayerImageWithColors(
            QStringLiteral("#FF0000,#0000FF"), QRectF(0, 0, 100, 40), QPointF(0, 0.5), QPointF(1, 0.5), 10,
            UIRectCorner::topLeft | UIRectCorner::topRight, {});
        QVERIFY(!image.isNull());
        QCOMPARE(image.deviceIndependentSize(), QSizeF(100, 40));
        const double s = image.devicePixelRatio();
        const auto at = [&](double x, double y) { return image.pixelColor(int(x * s), int(y * s)); };
        QVERIFY(at(1, 20).red() > 200 && at(1, 20).blue() < 60);
        QVERIFY(at(99, 20).blue() > 200 && at(99, 20).red() < 60);
        QCOMPARE(at(0.5, 0.5).alpha(), 0); // top-left rounded away
        QCOMPARE(at(99.5, 0.5).alpha(), 0);
        QCOMPARE(at(0.5, 39.5).alpha(), 255); // bottom corners kept square
        QCOMPARE(at(99.5, 39.5).alpha(), 255);
    }

    // ---- Icon font.

    void iconFont()
    {
        QStringList lines;
        QNLogging::setSink([&](const QString &line) { lines.append(line); });
        QTemporaryDir bundle;
        // A font already known: nothing to do.
        const QString known = QFontDatabase::families().value(0);
        QVERIFY(!known.isEmpty());
        QVERIFY(UIFont_RegisterFont::registerIconFont(known, bundle.path()));
        QVERIFY(lines.isEmpty());
        // Missing file and a file that is no font: one log line each, nothing else.
        QVERIFY(!UIFont_RegisterFont::registerIconFont(QStringLiteral("qnIconMissing"), bundle.path()));
        QFile broken(bundle.filePath(QStringLiteral("qnIconBroken.ttf")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a font");
        broken.close();
        QVERIFY(!UIFont_RegisterFont::registerIconFont(QStringLiteral("qnIconBroken"), bundle.path()));
        QCOMPARE(lines.size(), 2);
        for (const QString &line : std::as_const(lines))
            QVERIFY(line.contains(QStringLiteral("Failed to load font: ")));
        QNLogging::setSink({});
    }
};

QN_TEST_MAIN(tst_QNImageUtilities)
#include "tst_QNImageUtilities.moc"
