// Processed-image addresses (thumbnail, crop and cut segments, radii, quality), descriptions read
// from "@kind,key_value" addresses, server-side operations, and the watermark and processing
// requests against the sandbox gateway.

#include "QNTestMain.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "PZMediaCenterDealImage.h"
#include "PZMediaCenterNetworkService.h"
#include "QNTestRequests.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
// Result of one service call. ok and data are filled on success and message on failure, while
// calls rises in both cases, so a test waits on calls first and then looks at the rest.
struct ImageOutcome
{
    int calls = 0;
    bool ok = false;
    QVariant data;
    QString message;
};
} // namespace

// Covers three layers: addresses built as text without any network, the description model behind
// them, and service requests whose JSON bodies are read back from the gateway after the answer has
// arrived. The request tests share the gateway and the domain registered in initTestCase().
class tst_PZMediaCenterImage : public QObject
{
    Q_OBJECT
    std::unique_ptr<SandboxGateway> m_gateway;

    // The callback keeps a reference, so the outcome must live until the answer is in; the tests
    // ensure that by waiting on calls. ok is not set back to false by a later answer, so telling
    // success from failure takes a new outcome.
    static PZMediaCenterNetworkService::Success okInto(ImageOutcome &out)
    {
        return [&out](const QVariant &data) {
            ++out.calls;
            out.ok = true;
            out.data = data;
        };
    }
    // Raises the same counter as okInto(), so if both callbacks ran for one request, calls would
    // pass the expected number.
    static PZMediaCenterNetworkService::Failure failInto(ImageOutcome &out)
    {
        return [&out](const QString &message) {
            ++out.calls;
            out.message = message;
        };
    }
    // Paths as the gateway records them, with the leading slash. They select both the recorded
    // body and the place where a fault is set.
    static constexpr const char *kWatermark = "/media/image/ci/watermark";
    static constexpr const char *kProcess = "/media/image/ci/process/save";

private slots:
    // The domain is registered once for the whole run, since no test here changes it; init()
    // therefore leaves the registry alone.
    void initTestCase()
    {
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start());
        auto &domains = MCNetworkDomainManager::sharedManager();
        domains.reset();
        domains.setNetworkBusiness(QString::fromLatin1(PZMediaCenterConfig::kBusiness),
                                   {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"),
                                                                     m_gateway->baseUrl() + QLatin1Char('/'))});
    }

    // Clearing the log before each row keeps lastBody() from returning a request that an earlier
    // row sent.
    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
    }

    // The calls under test are made while this table is built, and addresses() merely compares the
    // two texts. A new case therefore needs just a row with the call and its expected address.
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("https://img.example.invalid/p/1.jpg");
        // QRectF takes x, y, width, height, but the cut segment is written as width, height, x, y,
        // so this frame comes out as 300x200x10x20.
        const QRectF frame(10, 20, 300, 200);
        QTest::newRow("thumbnail, query dropped")
            << PZMediaCenterDealImage::scaleImageUrl(base + QStringLiteral("?x=1"), QSizeF(200, 100))
            << base + QStringLiteral("?imageMogr2/thumbnail/200x100");
        // A percentage next to a size changes the form of the segment to "!200x100r"; the 50
        // itself does not appear in the address.
        QTest::newRow("percentage with a size")
            << PZMediaCenterDealImage::scaleImageUrl(base, QSizeF(200, 100), 50)
            << base + QStringLiteral("?imageMogr2/thumbnail/!200x100r");
        // Invalid QVariants mark values that were not given, and their segments are left out
        // instead of being written empty.
        QTest::newRow("app thumbnail 100 x 100 at 60")
            << PZMediaCenterDealImage::scaleImageUrl(base, QSizeF(100, 100), QVariant(), QVariant(), 60)
            << base + QStringLiteral("?imageMogr2/thumbnail/100x100/quality/60");
        QTest::newRow("rounded corners and quality")
            << PZMediaCenterDealImage::scaleImageUrlSizePercentageRradiusQuality(base, QSizeF(100, 100), QVariant(), 8, 60)
            << base + QStringLiteral("?imageMogr2/thumbnail/100x100/rradius/8/quality/60");
        // Sizes are written as plainly as possible: 100.5 keeps its fraction and 80 gets no ".0".
        QTest::newRow("fractional size keeps its fraction")
            << PZMediaCenterDealImage::scaleImageUrl(base, QSizeF(100.5, 80))
            << base + QStringLiteral("?imageMogr2/thumbnail/100.5x80");
        QTest::newRow("cut") << PZMediaCenterDealImage::cropImageUrl(base, frame)
                             << base + QStringLiteral("?imageMogr2/cut/300x200x10x20");
        QTest::newRow("cut with circle and quality")
            << PZMediaCenterDealImage::cropImageUrl(base, frame, 20, 80)
            << base + QStringLiteral("?imageMogr2/cut/300x200x10x20/iradius/20/quality/80");
        QTest::newRow("cut with rounded corners")
            << PZMediaCenterDealImage::cropImageUrlFrameRradiusQuality(base, frame, 6, QVariant())
            << base + QStringLiteral("?imageMogr2/cut/300x200x10x20/rradius/6");
        // The description names x but not y. The cut segment needs both, so the missing offset is
        // filled with 0 and the result is 100x100x5x0.
        QTest::newRow("read from @crop with x only")
            << PZMediaCenterDealImage::dealImageUrl(base + QStringLiteral("@crop,w_100_h_100_x_5"))
            << base + QStringLiteral("?imageMogr2/cut/100x100x5x0");
        QTest::newRow("read from @scale")
            << PZMediaCenterDealImage::dealImageUrl(base + QStringLiteral("@scale,w_200_h_100_q_80"))
            << base + QStringLiteral("?imageMogr2/thumbnail/200x100/quality/80");
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(address, expected);
    }

    // One model is changed step by step, so each expected address reflects the values left by the
    // steps above it.
    void singleSidedAndBothRadii()
    {
        PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::scaleImageUrl(QStringLiteral("u"));
        model.height = 80;
        model.refreshMode();
        QCOMPARE(model.mode, QStringLiteral("SCALE_HEIGHT_RATIO"));
        QCOMPARE(PZMediaCenterDealImage::dealImageModel(model), QStringLiteral("u?imageMogr2/thumbnail/x80"));
        // refreshMode() is not called again after the switch from height to width. The address
        // must still follow the present sizes, giving "80x", and not the height mode worked out
        // before.
        model.height = QVariant();
        model.width = 80;
        QCOMPARE(PZMediaCenterDealImage::dealImageModel(model), QStringLiteral("u?imageMogr2/thumbnail/80x"));
        // The two radii exclude each other in an address: with both set, iradius 5 is written and
        // rradius 9 is dropped.
        model.iradius = 5;
        model.rradius = 9;
        QCOMPARE(PZMediaCenterDealImage::dealImageModel(model), QStringLiteral("u?imageMogr2/thumbnail/80x/iradius/5"));
    }

    // The part before "@" becomes the address. After the kind, names and values alternate: w 200,
    // h 100, q 80. The closing "z" has no value and must not spoil the pairs before it.
    void descriptionFromAddress()
    {
        const PZMediaCenterImageDealModel model =
            PZMediaCenterImageDealModel::modelWithImageUrl(QStringLiteral("https://a/b.png@scale,w_200_h_100_q_80_z"));
        QCOMPARE(model.url, QStringLiteral("https://a/b.png"));
        QCOMPARE(model.imageDealType, QStringLiteral("SCALE"));
        // The text names no mode; it follows from the sizes, and having both width and height
        // gives SCALE_ALL_RATIO.
        QCOMPARE(model.mode, QStringLiteral("SCALE_ALL_RATIO"));
        QCOMPARE(model.width.toString(), QStringLiteral("200"));
        QCOMPARE(model.quality.toString(), QStringLiteral("80"));
    }

    // The list is fixed by the first call to imageOperationList(), so every value must be set on
    // the model before that call.
    void operationListIsBuiltOnceAndKept()
    {
        PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::cropImageUrl(QStringLiteral("https://a/b.png"));
        model.iradius = 20;
        model.refreshMode();
        const QVariantList first = model.imageOperationList();
        QCOMPARE(first.size(), 1);
        const QVariantMap operation = first.constFirst().toMap();
        // Two modes are in play: the outer one names the kind of operation, CROP, while the one
        // inside the JSON text names the variant, IRADIUS.
        QCOMPARE(operation.value(QStringLiteral("mode")).toString(), QStringLiteral("CROP"));
        // The "json" entry is text holding a JSON object, not a nested object, so it has to be
        // parsed a second time.
        const QJsonObject json = QJsonDocument::fromJson(operation.value(QStringLiteral("json")).toString().toUtf8()).object();
        QCOMPARE(json, QJsonObject({{"mode", "IRADIUS"}, {"iradius", 20}}));
        // Changed after the list was built, so the list must still carry 20 and not 99.
        model.iradius = 99;
        QCOMPARE(model.imageOperationList(), first);
    }

    // Two requests with opposite gaps: the first gives the image but no watermark picture, the
    // second gives the picture but no image address and no access key.
    void imageWatermarkBodies()
    {
        ImageOutcome out;
        PZMediaCenterNetworkService::addWatermark(QString(), QStringLiteral("https://img.example.invalid/a.jpg"),
                                                  QVariant(qint64(2002)), QPointF(12, 30), okInto(out), failInto(out));
        QTRY_COMPARE(out.calls, 1);
        QVERIFY(out.ok);
        QVERIFY(out.data.toMap().value(QStringLiteral("url")).toString().endsWith(QStringLiteral("album_green.png")));
        QJsonObject body = QNTestRequests::lastBody(*m_gateway, QString::fromLatin1(kWatermark));
        QCOMPARE(body.value(QStringLiteral("accessKey")).toInteger(), 2002);
        QCOMPARE(body.value(QStringLiteral("url")).toString(), QStringLiteral("https://img.example.invalid/a.jpg"));
        QJsonObject item = body.value(QStringLiteral("imageItemList")).toArray().first().toObject();
        QVERIFY(!item.value(QStringLiteral("url")).toString().isEmpty()); // the built-in picture
        QCOMPARE(item.value(QStringLiteral("dx")).toDouble(), 12.0);
        QCOMPARE(item.value(QStringLiteral("dy")).toDouble(), 30.0);
        // With no operations given, the key is missing from both the item and the body, rather
        // than present with an empty list.
        QVERIFY(!item.contains(QStringLiteral("imageOperationList")));
        QVERIFY(!body.contains(QStringLiteral("imageOperationList")));

        PZMediaCenterNetworkService::addWatermark(QStringLiteral("https://img.example.invalid/logo.png"), QString(),
                                                  QVariant(), QPointF(1, 2), 5, 1, QVariant(), QStringLiteral("W"),
                                                  QStringLiteral("{}"), QVariant(), okInto(out), failInto(out));
        // The outcome is reused, so the second answer takes the count to 2. The body is read after
        // this wait to be sure that the gateway has the second request.
        QTRY_COMPARE(out.calls, 2);
        body = QNTestRequests::lastBody(*m_gateway, QString::fromLatin1(kWatermark));
        // An invalid QVariant as access key means the one from the shared configuration, whereas
        // the first request sent its own 2002.
        QCOMPARE(body.value(QStringLiteral("accessKey")).toInteger(), PZMediaCenterConfig::sharedInstance().accessKey());
        QVERIFY(!body.contains(QStringLiteral("url")));
        item = body.value(QStringLiteral("imageItemList")).toArray().first().toObject();
        QCOMPARE(item.value(QStringLiteral("url")).toString(), QStringLiteral("https://img.example.invalid/logo.png"));
        QCOMPARE(item.value(QStringLiteral("gravity")).toInt(), 5);
        // An operation may have just one of its two halves. "W" alone gives {"mode": "W"} on the
        // item, and "{}" alone gives {"json": "{}"} on the body; the missing half leaves no key.
        QCOMPARE(item.value(QStringLiteral("imageOperationList")).toArray(), QJsonArray({QJsonObject{{"mode", "W"}}}));
        QCOMPARE(body.value(QStringLiteral("imageOperationList")).toArray(), QJsonArray({QJsonObject{{"json", "{}"}}}));
    }

    void textWatermarkBody()
    {
        ImageOutcome out;
        PZMediaCenterNetworkService::addWatermarkText(QString(), QStringLiteral("#FFFFFF"), QVariant(), 24,
                                                      QPointF(3, 4), 9, QStringLiteral("https://i/a.jpg"), 7, QVariant(),
                                                      50, 45, QVariant(), QVariant(), okInto(out), failInto(out));
        QTRY_COMPARE(out.calls, 1);
        const QJsonObject item =
            QNTestRequests::lastBody(*m_gateway, QString::fromLatin1(kWatermark)).value(QStringLiteral("textItemList")).toArray().first().toObject();
        // Comparing the whole object also catches extra keys, so values that were not given must
        // be absent and not null. The arguments map as 24 to fontsize, 9 to gravity, 50 to
        // dissolve, 45 to degree and the point (3, 4) to dx and dy.
        QCOMPARE(item, QJsonObject({{"fill", "#FFFFFF"}, {"fontsize", 24}, {"gravity", 9}, {"dissolve", 50},
                                    {"degree", 45}, {"dx", 3}, {"dy", 4}}));
    }

    // The number in the first column picks the service call in the switch of processingModes(), so
    // rows and cases must be kept in step; 4 is handled by the default branch.
    void processingModes_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mode");
        QTest::newRow("scale both") << 0 << "SCALE" << "SCALE_ALL_RATIO";
        QTest::newRow("scale by percentage") << 1 << "SCALE" << "SCALE_ALL_PERCENTAGE";
        // An offset of 0 is a given value, told apart from a missing one by the QVariant being
        // valid. A test for non-zero would lose the CUT mode here.
        QTest::newRow("cut with an x offset of 0") << 2 << "CROP" << "CUT";
        QTest::newRow("inscribed circle") << 3 << "CROP" << "IRADIUS";
        QTest::newRow("rounded corners") << 4 << "CROP" << "RRADIUS";
    }
    void processingModes()
    {
        QFETCH(int, which);
        QFETCH(QString, kind);
        QFETCH(QString, mode);
        ImageOutcome out;
        const QString url = QStringLiteral("https://img.example.invalid/a.jpg");
        switch (which) {
        case 0: PZMediaCenterNetworkService::scaleImage(url, 200, 100, 1, okInto(out), failInto(out)); break;
        case 1: PZMediaCenterNetworkService::scaleImagePercentage(url, 50, 1, okInto(out), failInto(out)); break;
        // x is given as 0 and y is left out, so this single offset is what makes the operation a
        // cut.
        case 2: PZMediaCenterNetworkService::cropImage(url, 100, 100, 0, QVariant(), 1, okInto(out), failInto(out)); break;
        case 3: PZMediaCenterNetworkService::cropImageIradius(url, 20, 1, okInto(out), failInto(out)); break;
        default: PZMediaCenterNetworkService::cropImageRradius(url, 8, 1, okInto(out), failInto(out)); break;
        }
        QTRY_COMPARE(out.calls, 1);
        QVERIFY(out.ok);
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway, QString::fromLatin1(kProcess));
        QCOMPARE(body.value(QStringLiteral("url")).toString(), url);
        // Each call puts its one operation first in the list. The kind is read from the operation
        // itself and the mode from the JSON text inside it.
        const QJsonObject operation = body.value(QStringLiteral("imageOperationList")).toArray().first().toObject();
        QCOMPARE(operation.value(QStringLiteral("mode")).toString(), kind);
        const QJsonObject json = QJsonDocument::fromJson(operation.value(QStringLiteral("json")).toString().toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("mode")).toString(), mode);
    }

    // Two ways to fail behind one callback: a well-formed answer with an error code, and a body
    // that cannot be parsed. An empty expected message means that some text must arrive, without
    // saying which.
    void refusalsReachTheFailureCallback_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << QStringLiteral("40001") << false << QStringLiteral("水印图片不存在");
        QTest::newRow("not JSON") << QString() << true << QString();
    }
    void refusalsReachTheFailureCallback()
    {
        QFETCH(QString, errcode);
        QFETCH(bool, malformed);
        QFETCH(QString, message);
        // httpStatus is left at its default, so the refused row fails through the code inside the
        // answer and not through the HTTP status.
        SandboxGateway::Behaviour fault;
        fault.errcode = errcode;
        fault.errmsg = message;
        fault.malformedBody = malformed;
        m_gateway->setBehaviour(QString::fromLatin1(kWatermark), fault);
        ImageOutcome out;
        PZMediaCenterNetworkService::addWatermark(QString(), QStringLiteral("https://i/a.jpg"), 1, QPointF(),
                                                  okInto(out), failInto(out));
        QTRY_COMPARE(out.calls, 1);
        QVERIFY(!out.ok);
        QVERIFY(!out.message.isEmpty());
        // The server's own wording must reach the caller unchanged when it sent one.
        if (!message.isEmpty())
            QCOMPARE(out.message, message);
    }
};

QN_TEST_GUILESS_MAIN(tst_PZMediaCenterImage)
#include "tst_PZMediaCenterImage.moc"
