// Media-centre image addresses (thumbnail, crop and cut segments, radii, quality) and the
// watermark request against the sandbox gateway: its body, its answer, a refusal and an answer
// that is not JSON.

#include "QNTestMain.h"
#include "PZMediaCenterDealImage.h"
#include "PZMediaCenterNetworkService.h"
#include "PZNetworkDomainManager.h"
#include "QNConfig.h"
#include "QNLog.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks address building as plain string work and the watermark request through the gateway,
// where watermark() turns the asynchronous call into a blocking one.
class tst_PZMediaCenterImage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // What came back from one request. Both callbacks raise calls, so a count of 1 means that
    // either success or failure was reported.
    struct WatermarkOutcome
    {
        int calls = 0;
        bool ok = false;
        QVariant data;
        QString message;
    };
    // Sends a request with fixed addresses and a fixed point, so the tests vary the access key
    // alone, and returns once a callback has run.
    WatermarkOutcome watermark(const QVariant &accessKey)
    {
        WatermarkOutcome out;
        PZMediaCenterNetworkService::addWatermark(
            QStringLiteral("https://img.example.invalid/logo.png"), QStringLiteral("https://img.example.invalid/a.jpg"),
            accessKey, QPointF(12, 30),
            [&out](const QVariant &data) {
                ++out.calls;
                out.ok = true;
                out.data = data;
            },
            [&out](const QString &message) {
                ++out.calls;
                out.message = message;
            });
        // On failure QTRY_COMPARE executes a bare return, which does not compile in a function
        // that returns a value. The lambda gives it a void function to leave; the failure is still
        // recorded and the outcome is returned with ok false.
        [&] { QTRY_COMPARE(out.calls, 1); }();
        return out;
    }
    // The path as the gateway sees it, including the /file that initTestCase puts into the base
    // URL.
    static constexpr const char *kRoute = "/file/imageCiWatermark";

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterNetworkService::kBusiness),
            {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + QStringLiteral("/file"))});
    }

    void init()
    {
        // Runs before each test and data row. A fault set by watermarkFailures would otherwise
        // spoil the next request, and lastParam could return an older one.
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
    }

    void scaledAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("https://img.example.invalid/p/1.jpg");
        // The processing segment takes the place of the query, so x=1 is lost.
        QTest::newRow("thumbnail, query dropped")
            << PZMediaCenterDealImage::scaleImageUrl(base + QStringLiteral("?x=1"), QSizeF(200, 100))
            << base + QStringLiteral("?imageMogr2/thumbnail/200x100");
        // Given both a percentage and a size, the size is used in the "!…r" form and the 50 does
        // not appear in the address.
        QTest::newRow("percentage with a size")
            << PZMediaCenterDealImage::scaleImageUrl(base, QSizeF(200, 100), 50)
            << base + QStringLiteral("?imageMogr2/thumbnail/!200x100r");
        // An invalid QVariant means the argument is not given, so its segment is left out.
        QTest::newRow("card icon: 30 × 30 at quality 70")
            << PZMediaCenterDealImage::scaleImageUrl(base, QSizeF(30, 30), QVariant(), QVariant(), 70)
            << base + QStringLiteral("?imageMogr2/thumbnail/30x30/quality/70");
        QTest::newRow("radius and quality")
            << PZMediaCenterDealImage::scaleImageUrl(base, QSizeF(100, 100), QVariant(), 20, 60)
            << base + QStringLiteral("?imageMogr2/thumbnail/100x100/iradius/20/quality/60");
        QTest::newRow("fractional size keeps its fraction")
            << PZMediaCenterDealImage::scaleImageUrl(base, QSizeF(100.5, 80))
            << base + QStringLiteral("?imageMogr2/thumbnail/100.5x80");
        // The call takes x, y, width and height, but the segment puts the size first: 10, 20, 300,
        // 200 becomes 300x200x10x20.
        QTest::newRow("cut") << PZMediaCenterDealImage::cropImageUrl(base, 10, 20, 300, 200)
                             << base + QStringLiteral("?imageMogr2/cut/300x200x10x20");
    }
    void scaledAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        // The addresses were already built while the table was filled; this only compares them.
        QCOMPARE(address, expected);
    }

    void singleSidedAndBothRadii()
    {
        PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::scaleImageUrl(QStringLiteral("u"));
        model.height = 80;
        // Derives the mode from the sides that are set; with a height alone it is the height
        // ratio.
        model.refreshMode();
        QCOMPARE(model.mode, QStringLiteral("SCALE_HEIGHT_RATIO"));
        QCOMPARE(PZMediaCenterDealImage::dealImageModel(model), QStringLiteral("u?imageMogr2/thumbnail/x80"));
        // An invalid QVariant unsets the height, leaving the width as the single side. The x stays
        // on the side where the missing number would be: x80 for a height, 80x for a width.
        model.height = QVariant();
        model.width = 80;
        QCOMPARE(PZMediaCenterDealImage::dealImageModel(model), QStringLiteral("u?imageMogr2/thumbnail/80x"));
        model.iradius = 5;
        model.rradius = 9;
        // With both radii set, iradius is written and rradius is dropped.
        QCOMPARE(PZMediaCenterDealImage::dealImageModel(model), QStringLiteral("u?imageMogr2/thumbnail/80x/iradius/5"));
    }

    void watermarkSendsItsItemAndAnswersTheNewAddress()
    {
        const WatermarkOutcome out = watermark(QVariant(qint64(2002)));
        QVERIFY(out.ok);
        QVERIFY(out.data.toMap().value(QStringLiteral("url")).toString().endsWith(QStringLiteral("album_green.png")));
        const QJsonObject param = m_gateway->lastParam(QString::fromLatin1(kRoute));
        // toInteger gives 0 for a JSON string, so this also proves that the key travels as a
        // number.
        QCOMPARE(param.value(QStringLiteral("accessKey")).toInteger(), 2002);
        // The picture to be marked stands at the top level, while the logo laid over it is an item
        // of imageItemList.
        QCOMPARE(param.value(QStringLiteral("url")).toString(), QStringLiteral("https://img.example.invalid/a.jpg"));
        const QJsonObject item = param.value(QStringLiteral("imageItemList")).toArray().first().toObject();
        QCOMPARE(item.value(QStringLiteral("url")).toString(), QStringLiteral("https://img.example.invalid/logo.png"));
        // The point (12, 30) is split into dx and dy of the item.
        QCOMPARE(item.value(QStringLiteral("dx")).toDouble(), 12.0);
        QCOMPARE(item.value(QStringLiteral("dy")).toDouble(), 30.0);
        QVERIFY(!item.contains(QStringLiteral("imageOperationList")));
    }

    // Without a key of its own the request carries the build's key.
    void watermarkWithoutAKeyUsesTheConfiguredOne()
    {
        const QString configured = QNConfig::sharedQNConfig().updataFileAccessKey();
        // An empty key would convert to 0, the same as a missing field reads, and the comparison
        // below would then pass without proving anything.
        QVERIFY(!configured.isEmpty());
        watermark(QVariant());
        QCOMPARE(m_gateway->lastParam(QString::fromLatin1(kRoute)).value(QStringLiteral("accessKey")).toInteger(),
                 configured.toLongLong());
        // Every character but the last two is masked, and the length stays the same.
        QCOMPARE(PZMediaCenterNetworkService::maskedAccessKey(QStringLiteral("1001")), QStringLiteral("**01"));
        // The request log never shows the key.
        const QString logged = QNLogging::maskSecrets(QStringLiteral("{\n    \"accessKey\": 1001,\n    \"url\": \"u\"\n}"));
        QVERIFY(!logged.contains(QStringLiteral("1001")));
        // Masking must leave the other fields readable.
        QVERIFY(logged.contains(QStringLiteral("\"url\": \"u\"")));
    }

    void watermarkFailures_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("message");
        // The gateway's own message has to reach the failure callback unchanged.
        QTest::newRow("refused") << QStringLiteral("40001") << false << QStringLiteral("水印图片不存在");
        // An empty message means that no particular wording is expected, only that there is some
        // text.
        QTest::newRow("not JSON") << QString() << true << QString();
    }
    void watermarkFailures()
    {
        QFETCH(QString, errcode);
        QFETCH(bool, malformed);
        QFETCH(QString, message);
        SandboxGateway::Behaviour fault;
        fault.errcode = errcode;
        fault.errmsg = message;
        fault.malformedBody = malformed;
        // Stays in force until init() clears it before the next row.
        m_gateway->setBehaviour(QString::fromLatin1(kRoute), fault);
        const WatermarkOutcome out = watermark(QVariant(qint64(1)));
        QVERIFY(!out.ok);
        // An answer that cannot be parsed brings no message of its own, yet the caller still has
        // to get one.
        QVERIFY(!out.message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(out.message, message);
    }
};

// The moc file included next supplies the meta-object code for the test class, which is defined in
// this source file and not in a header.
QN_TEST_MAIN(tst_PZMediaCenterImage)
#include "tst_PZMediaCenterImage.moc"
