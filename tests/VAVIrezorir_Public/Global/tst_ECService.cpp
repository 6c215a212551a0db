// The e-commerce request service against the sandbox gateway: what a request by API name or by
// path carries (business key, API name, the e-commerce context by scene type), which block
// answers, the e-commerce hosts, the image upload and watermark, and the title / value / arrow row.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "ECService.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "PZNetworkDomainManager.h"
#include "QNBuildSettings.h"
#include "QNConfig.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "QN_Title_Detail_Arrows.h"
#include "SandboxGateway.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// Requests by name are routed in the gateway by this API name, so fixtures and behaviours for them
// are registered under it.
const QString kECServiceRoute = QStringLiteral("Test.ecService.echo");
const QString kECServicePath = QStringLiteral("/ec/test/echo");
// The gateway sees the path with the "/zodud" prefix under which the business is registered,
// whereas callers pass the path without it. Both constants must change together.
const QString kECServicePathRoute = QStringLiteral("/zodud/ec/test/echo");

// Counts instead of a flag, so a test can tell that exactly one of the two blocks ran, and ran
// once, before `post()` returned.
struct ECServiceOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
    QJsonValue data;
};
} // namespace

class tst_ECService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // Turns the asynchronous request into a blocking one. The blocks write into locals by
    // reference and the loop below waits until one of them sets `done`. Without an answer in time,
    // both counts stay 0 and the caller's comparison fails.
    ECServiceOutcome post(const QString &api, const QVariantMap &params, bool byPath = false)
    {
        ECServiceOutcome outcome;
        bool done = false;
        auto success = [&](const PZNetworkResponseModel &response) {
            ++outcome.successes;
            outcome.data = response.data;
            done = true;
        };
        auto fail = [&](const PZNetworkResponseModel &response, const PZNetworkError &) {
            ++outcome.failures;
            outcome.message = response.message;
            done = true;
        };
        if (byPath)
            ECService::postWithUrl(api, QString(), params, success, fail);
        else
            ECService::postWithLumexorUrl(api, QString(), params, success, fail);
        // On failure the macro executes a bare `return;`, which does not compile in a function
        // that returns a value. The lambda gives it a void function to return from.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // Here any empty string removes the key, so the data rows write "" for "nothing stored".
    static void storeScene(const QString &scene)
    {
        if (scene.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECStoreSceneTypeKey));
        else
            QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
    }

private slots:
    void initTestCase()
    {
        // The version becomes part of the "ua" value in every request, which the tests expect as
        // "IOS/3.8.0". Changing it here means changing those expectations.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.8.0"));
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + QStringLiteral("/"))});
        // Image uploads first ask the media centre and then send the file to storage. Both ends
        // must point at the sandbox, or `uploadImageForTheUser()` would leave the machine.
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_gateway->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        // Cleared before the two default answers are set below; the other way round the defaults
        // would be lost. A behaviour that one test sets, such as a broken body, thus does not
        // reach the next.
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        // The answer counts as successful because of its "errcode" of "0", so tests that want a
        // failure only have to replace the fixture or the behaviour.
        const QJsonObject answer{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{{"ok", 1}}}};
        m_gateway->setFixture(kECServiceRoute, answer);
        m_gateway->setFixture(kECServicePathRoute, answer);
        storeScene(QString());
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        global.isPlug_in = false;
        global.siteId.clear();
        QNUserDefaults::removeObjectForKey(QStringLiteral("ECCurrencyNameKey"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("ECCurrencySignKey"));
        // Needed along with removing the two keys, as the currency also keeps its values in
        // memory, and `callerValues()` changes them there.
        ECCurrencySetting::sharedmanager().resetForTesting();
    }

    // What each scene adds when the caller gave no place ids, by API name and by path alike.
    void contextByScene_data()
    {
        QTest::addColumn<bool>("byPath");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("workbenchId");
        QTest::addColumn<QVariantMap>("expected"); // place keys with their values; others absent
        // Every scene is listed once for each way of sending with the same expectations, so a rule
        // applied in only one of the two forms fails here.
        for (const bool byPath : {false, true}) {
            const char *form = byPath ? "path: " : "api: ";
            // Returns the row by reference so that the values can be streamed into it, and puts
            // the form in front of the name to keep row names unique.
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString::fromLatin1(form) + QLatin1String(name)));
            };
            row("store") << byPath << "1" << "5001" << QVariantMap{{"storeId", "5001"}};
            row("scene 2") << byPath << "2" << "5001" << QVariantMap{{"storeId", "5001"}};
            row("scene 6") << byPath << "6" << "5001" << QVariantMap{{"storeId", "5001"}};
            // Site and store both get the workbench id 7001. The separately stored site 3301 is
            // not used in this scene.
            row("site") << byPath << "3" << "7001" << QVariantMap{{"siteId", "7001"}, {"storeId", "7001"}};
            // The workbench id goes out as the community, the site comes from the stored 3301, and
            // the store is the fixed text "0".
            row("community") << byPath << "4" << "9001"
                             << QVariantMap{{"communityId", "9001"}, {"siteId", "3301"}, {"storeId", "0"}};
            row("nothing stored") << byPath << "" << "5001" << QVariantMap{};
            row("scene 5") << byPath << "5" << "5001" << QVariantMap{};
            // Without a workbench id nothing is added at all: the keys are missing, not sent
            // empty.
            row("store without a chosen store") << byPath << "1" << "" << QVariantMap{};
            row("site without a chosen store") << byPath << "3" << "" << QVariantMap{};
        }
    }

    void contextByScene()
    {
        QFETCH(bool, byPath);
        QFETCH(QString, scene);
        QFETCH(QString, workbenchId);
        QFETCH(QVariantMap, expected);
        storeScene(scene);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(workbenchId);
        // Set for every row although only scene 4 may use it, so a site id leaking into another
        // scene would be noticed.
        ECGlobalVariable::sharedECGlobalVariable().siteId = QStringLiteral("3301");

        const ECServiceOutcome outcome = post(byPath ? kECServicePath : kECServiceRoute, {}, byPath);
        QCOMPARE(outcome.successes, 1);
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway);
        if (byPath) {
            QCOMPARE(m_gateway->received().last().path, kECServicePathRoute);
            QVERIFY(!body.contains(QStringLiteral("appApiName")));
        } else {
            QCOMPARE(body.value("appApiName").toString(), kECServiceRoute);
        }
        const QJsonObject param = body.value("param").toObject();
        for (const char *key : {"storeId", "siteId", "communityId"}) {
            const QString name = QString::fromLatin1(key);
            // A key missing from the JSON and one missing from the map both become an invalid
            // variant and so compare equal. An empty text or a null sent in place of a missing key
            // would fail.
            QCOMPARE(param.value(name).toVariant(), expected.value(name));
        }
        // With nothing stored the scene text is empty and converts to 0, which is then the
        // expected scene type.
        QCOMPARE(param.value("sceneType").toInteger(), scene.toLongLong());
        QCOMPARE(param.value("ua").toString(), QStringLiteral("IOS/3.8.0"));
        QCOMPARE(param.value("currencySign").toString(), QStringLiteral("￥"));
        QCOMPARE(param.value("currencyUnit").toString(), QStringLiteral("元"));
    }

    void plugInStoreIsTheWorkbench()
    {
        storeScene(QStringLiteral("1"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("5001"));
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        // The mode must be on before the id is set, because the setter ignores it otherwise. The
        // second request below only switches the mode off, and the same stored ids then give 5001
        // instead of 6001.
        global.isPlug_in = true;
        global.setPlug_storeId(QStringLiteral("6001"));
        post(kECServiceRoute, {});
        QCOMPARE(QNTestRequests::lastBody(*m_gateway).value("param").toObject().value("storeId").toString(), QStringLiteral("6001"));
        global.isPlug_in = false;
        post(kECServiceRoute, {});
        QCOMPARE(QNTestRequests::lastBody(*m_gateway).value("param").toObject().value("storeId").toString(), QStringLiteral("5001"));
    }

    void callerValues()
    {
        storeScene(QStringLiteral("3"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7001"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("HK$"));
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("港币"));

        // Covers the three ways caller values are treated: store id and scene type stay, the empty
        // site id is filled in, and the user agent, currency sign and unit are overwritten. An
        // unknown key such as "keep" passes through.
        post(kECServiceRoute, {{"storeId", "42"}, {"siteId", ""}, {"ua", "mine"}, {"sceneType", 2},
                               {"currencySign", "$"}, {"currencyUnit", "dollar"}, {"keep", "yes"}});
        const QJsonObject param = QNTestRequests::lastBody(*m_gateway).value("param").toObject();
        QCOMPARE(param.value("storeId").toString(), QStringLiteral("42"));  // a given id stays
        QCOMPARE(param.value("siteId").toString(), QStringLiteral("7001")); // an empty one is missing
        QCOMPARE(param.value("ua").toString(), QStringLiteral("IOS/3.8.0"));
        // The caller's 2 is sent, yet the site id above was filled from the stored scene 3, since
        // scene 2 adds none. The place ids follow the stored scene, not the one in the parameters.
        QCOMPARE(param.value("sceneType").toInteger(), 2);
        QCOMPARE(param.value("currencySign").toString(), QStringLiteral("HK$"));
        QCOMPARE(param.value("currencyUnit").toString(), QStringLiteral("港币"));
        QCOMPARE(param.value("keep").toString(), QStringLiteral("yes"));

        // A scene type of 0, or text that is no number, is replaced by the stored one.
        for (const QVariant &given : {QVariant(QStringLiteral("0")), QVariant(0), QVariant(QStringLiteral("abc"))}) {
            // All three forms have the integer value 0, which counts as not given, so the stored
            // scene 3 is sent.
            post(kECServiceRoute, {{"sceneType", given}});
            QCOMPARE(QNTestRequests::lastBody(*m_gateway).value("param").toObject().value("sceneType").toInteger(), 3);
        }

        // Scene 4: the caller's own community, site and store stay.
        storeScene(QStringLiteral("4"));
        ECGlobalVariable::sharedECGlobalVariable().siteId = QStringLiteral("3301");
        post(kECServicePath, {{"communityId", "c1"}, {"siteId", "s1"}, {"storeId", "st1"}}, true);
        const QJsonObject community = QNTestRequests::lastBody(*m_gateway).value("param").toObject();
        QCOMPARE(community.value("communityId").toString(), QStringLiteral("c1"));
        QCOMPARE(community.value("siteId").toString(), QStringLiteral("s1"));
        QCOMPARE(community.value("storeId").toString(), QStringLiteral("st1"));
    }

    void emptyApiNameSendsNoName()
    {
        // Without an API name the request arrives at the bare address, so the answer has to be
        // registered for "/".
        m_gateway->setFixture(QStringLiteral("/"), QJsonObject{{"errcode", "0"}, {"data", QJsonObject()}});
        post(QString(), {});
        // Guards the next line, which reads the body of the last request received.
        QVERIFY(!m_gateway->received().isEmpty());
        QVERIFY(!QNTestRequests::lastBody(*m_gateway).contains(QStringLiteral("appApiName")));
    }

    void failureByTheResponseCode_data()
    {
        QTest::addColumn<bool>("byPath");
        QTest::newRow("api") << false;
        QTest::newRow("path") << true;
    }

    void failureByTheResponseCode()
    {
        QFETCH(bool, byPath);
        // The route is what the gateway matches and the target is what the caller passes. They
        // differ for a path, because of the prefix, and are equal for an API name.
        const QString route = byPath ? kECServicePathRoute : kECServiceRoute;
        const QString target = byPath ? kECServicePath : kECServiceRoute;
        // A failed answer carrying data still goes to the failure block, with the server's message.
        m_gateway->setFixture(route, QJsonObject{{"errcode", "30001"}, {"errmsg", "门店不存在"},
                                                 {"data", QJsonObject{{"ok", 1}}}});
        const ECServiceOutcome outcome = post(target, {}, byPath);
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, QStringLiteral("门店不存在"));

        // A body that cannot be parsed has no response code at all; it must still end in the
        // failure block exactly once instead of leaving the caller waiting.
        SandboxGateway::Behaviour broken;
        broken.malformedBody = true;
        m_gateway->setBehaviour(route, broken);
        const ECServiceOutcome malformed = post(target, {}, byPath);
        QCOMPARE(malformed.successes, 0);
        QCOMPARE(malformed.failures, 1);
    }

    // Five environments in the engine's order; development, test and pre-release reach the
    // e-commerce host under "/zodud", release and ad hoc share the bare host.
    void hostTable()
    {
        // The configuration call below replaces the sandbox table of this business, so the old one
        // is kept to be put back at the end.
        const auto saved = PZNetworkDomainManager::sharedManager().getDomainsForBusiness(QStringLiteral("zodud"));
        ECService::ecnetworkServiceConfig();
        const auto domains = PZNetworkDomainManager::sharedManager().getDomainsForBusiness(QStringLiteral("zodud"));
        QVERIFY(domains);
        QCOMPARE(domains->size(), 5);
        const QStringList titles{"dev", "qa", "pl", "release", "hoc"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(domains->at(i).networkTitle, titles.at(i));
        // Indexes 0 to 2 are dev, qa and pl. The remaining two are compared with each other below
        // instead of with a fixed address.
        for (int i = 0; i < 3; ++i)
            QVERIFY(QUrl(domains->at(i).networkDomain).path().endsWith(QStringLiteral("/zodud")));
        QVERIFY(!QUrl(domains->at(3).networkDomain).path().endsWith(QStringLiteral("/zodud")));
        QCOMPARE(domains->at(4).networkDomain, domains->at(3).networkDomain);
        // The development build's host is the sandbox's own address.
        QCOMPARE(domains->at(0).networkDomain,
                 QString::fromUtf8(QNBuildSettings::QNDevAppHost) + QStringLiteral("zodud"));
        // Without this, later requests by path would go to the configured hosts instead of the
        // sandbox.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(QStringLiteral("zodud"), *saved);
    }

    void uploadImageForTheUser()
    {
        // The upload takes the user id from this stored dictionary; it comes back below as the
        // "uid" of the risk data.
        QNUserDefaults::setDict({{"wid", "10001"}}, QStringLiteral("AMUserInfoModel"));
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QString address;
        QString message;
        ECService::uploadImage(
            picture, [&](const QString &url) { address = url; }, [&](const QString &text) { message = text; });
        // Waits for either block, so that a failure shows its message in the next comparison
        // instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!address.isEmpty() || !message.isEmpty(), QNTestRunner::kPatienceMs);
        QCOMPARE(message, QString());
        QVERIFY(address.startsWith(m_gateway->baseUrl()));
        QCOMPARE(m_gateway->count(QStringLiteral("/media/fileupload/image/confirmUpload")), 1);
        // The first request of an upload announces the file and carries the access key and the
        // risk data; the confirmation counted above comes later. This works because `init()`
        // emptied the log.
        const QJsonObject pre = QJsonDocument::fromJson(m_gateway->received().constFirst().body).object();
        QCOMPARE(pre.value("accessKey").toInteger(), QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong());
        const QJsonObject risk = pre.value("riskReq").toObject();
        QCOMPARE(risk.value("uid").toString(), QStringLiteral("10001"));
        QCOMPARE(risk.value("accountType").toInteger(), 10);

        // Refused by the media centre: the failure block gets its message.
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("40001");
        refused.errmsg = QStringLiteral("文件过大");
        m_gateway->setBehaviour(QStringLiteral("/media/fileupload/preUpload"), refused);
        // The first upload left its address here, and the check at the end needs it empty.
        // `message` is already known to be empty at this point.
        address.clear();
        ECService::uploadImage(
            picture, [&](const QString &url) { address = url; }, [&](const QString &text) { message = text; });
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), QNTestRunner::kPatienceMs);
        QVERIFY(address.isEmpty());
    }

    // Success needs an address in the data, not just a good code: the second row has errcode 0 but
    // no "url" and ends in the failure block with the fixed text. A refusal passes on the server's
    // own message.
    void watermarkAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        QTest::newRow("new address") << QByteArray("{\"errcode\":0,\"data\":{\"url\":\"https://img.example.invalid/w.png\"}}")
                                     << QStringLiteral("https://img.example.invalid/w.png") << QString();
        QTest::newRow("no address") << QByteArray("{\"errcode\":0,\"data\":{\"mediaId\":\"m-1\"}}") << QString()
                                    << QStringLiteral("添加水印失败");
        QTest::newRow("refused") << QByteArray("{\"errcode\":\"40001\",\"errmsg\":\"水印图片不存在\"}") << QString()
                                 << QStringLiteral("水印图片不存在");
    }

    void watermarkAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, url);
        QFETCH(QString, message);
        SandboxGateway::Behaviour fixed;
        // Sends the row's bytes as they are, so the code arrives as a number in two rows and as a
        // text in the third.
        fixed.rawBody = answer;
        m_gateway->setBehaviour(QStringLiteral("/media/image/ci/watermark"), fixed);
        // One counter for both blocks: the value 1 together with the two texts shows which block
        // ran and that the other stayed silent.
        int calls = 0;
        QString gotUrl;
        QString gotMessage;
        ECService::requestAddWaterMaskForImageUrl(
            QStringLiteral("https://img.example.invalid/a.jpg"), QStringLiteral("https://img.example.invalid/logo.png"),
            QPointF(12, 30),
            [&](const QString &address) {
                ++calls;
                gotUrl = address;
            },
            [&](const QString &text) {
                ++calls;
                gotMessage = text;
            });
        QTRY_COMPARE(calls, 1);
        QCOMPARE(gotUrl, url);
        QCOMPARE(gotMessage, message);
        const QJsonObject request = QNTestRequests::lastBody(*m_gateway);
        // Searches the request's whole JSON text, so the check holds wherever in the body the
        // watermark image is placed.
        QVERIFY(QString::fromUtf8(QJsonDocument(request).toJson()).contains(QStringLiteral("logo.png")));
    }

    // The detail text ends 40 from the right edge when the arrow needs its room, and 15 when there
    // is none.
    void arrowRow_data()
    {
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<int>("detailRight");
        QTest::newRow("with arrow") << true << 40;
        QTest::newRow("without arrow") << false << 15;
    }

    void arrowRow()
    {
        QFETCH(bool, arrow);
        QFETCH(int, detailRight);
        // Created without a table view, so the test holds the cell itself and the smart pointer
        // deletes it.
        std::unique_ptr<QN_Title_Detail_Arrows> cell(QN_Title_Detail_Arrows::cellFromTableView(nullptr));
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("QN_Title_Detail_Arrows"));
        cell->resize(375, 50);
        cell->setCellTitle(QStringLiteral("任务类型"));
        cell->setCellDetail(QStringLiteral("批量发券"));
        // The bottom line gets the opposite setting, so each row shows that the arrow and the line
        // are switched independently.
        cell->setShowArrows(arrow);
        cell->setShowBottomLine(!arrow);
        // `isVisible()` is false for any child of a hidden widget, so the cell has to be shown
        // before visibility is checked.
        cell->show();
        QCOMPARE(cell->cellTitleLabel()->text(), QStringLiteral("任务类型"));
        QCOMPARE(cell->cellDetaillabel()->text(), QStringLiteral("批量发券"));
        QCOMPARE(cell->cellArrowsImageview()->isVisible(), arrow);
        QCOMPARE(cell->cellBottomLine()->isVisible(), !arrow);
        QCOMPARE(cell->cellDetaillabelRightCon(), detailRight);
        const QRect detail = cell->cellDetaillabel()->geometry();
        // Checks the real layout besides the reported distance. With a content view 375 wide and
        // an arrow, the label must end at 335. The sum of x and width is used because
        // `QRect::right()` is one less than that edge.
        QCOMPARE(cell->contentView()->width() - (detail.x() + detail.width()), detailRight);
    }
};

QN_TEST_MAIN(tst_ECService)
#include "tst_ECService.moc"
