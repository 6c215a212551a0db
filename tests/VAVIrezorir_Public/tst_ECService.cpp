// The e-commerce request service against the sandbox gateway: what a gateway request carries
// (business key, API name, the e-commerce context by scene type), which block answers, and the
// title / value / arrow row.

#include "QNTestMain.h"
#include "ECService.h"
#include "PZNetworkDomainManager.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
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

namespace {
// Used both as the API name in the request and as the key of the gateway's fixture, so the two
// have to match.
const QString kECServiceRoute = QStringLiteral("Test.ecService.echo");

// Counts the answers instead of flagging them, so a block called twice, or both blocks called for
// one request, would show.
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

    // Turns the asynchronous request into a blocking call. The blocks fill the local outcome while
    // the event loop runs, and the call returns once one of them has answered.
    ECServiceOutcome post(const QString &api, const QVariantMap &params)
    {
        ECServiceOutcome outcome;
        bool done = false;
        ECService::postWithLumexorUrl(
            api, QString(), params,
            [&](const PZNetworkResponseModel &response) {
                ++outcome.successes;
                outcome.data = response.data;
                done = true;
            },
            [&](const PZNetworkResponseModel &response, const PZNetworkError &) {
                ++outcome.failures;
                outcome.message = response.message;
                done = true;
            });
        // On a timeout the macro leaves the enclosing function with a plain return, which a
        // function returning a value cannot contain. The small lambda takes that return, and
        // post() then hands back an outcome with both counts at 0.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 10000); }();
        return outcome;
    }

    // The body of the newest request, or an empty object when the gateway has received none.
    QJsonObject lastBody() const
    {
        const auto received = m_gateway->received();
        return received.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(received.last().body).object();
    }

private slots:
    void initTestCase()
    {
        // The service puts this version into "ua", so the tests expect "IOS/3.8.0".
        QCoreApplication::setApplicationVersion(QStringLiteral("3.8.0"));
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // Points this business at the sandbox gateway; the requests below are answered there.
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Leaves no scene, no store and no chosen currency, with one good answer ready. Tests that
    // need a context or a failure set it up on top of this.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->setFixture(kECServiceRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{{"ok", 1}}}});
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECStoreSceneTypeKey));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
        // Without a chosen currency the service sends its defaults, "￥" and "元".
        QNGlobalVariable::sharedQNGlobalVariable().currencyVar.reset();
    }

    // What each scene adds when the caller gave no place ids.
    void contextByScene_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("workbenchId");
        // A key left out of this map must also be missing from the request, not sent empty.
        QTest::addColumn<QVariantMap>("expected"); // place keys with their values; others absent
        QTest::newRow("store") << "1" << "5001" << QVariantMap{{"storeId", "5001"}};
        QTest::newRow("scene 2") << "2" << "5001" << QVariantMap{{"storeId", "5001"}};
        QTest::newRow("scene 6") << "6" << "5001" << QVariantMap{{"storeId", "5001"}};
        // A site's id is sent twice, as the site and as the store.
        QTest::newRow("site") << "3" << "7001" << QVariantMap{{"siteId", "7001"}, {"storeId", "7001"}};
        // A community sends the fixed store id "0" beside its own id.
        QTest::newRow("community") << "4" << "9001" << QVariantMap{{"communityId", "9001"}, {"storeId", "0"}};
        // The chosen id alone is not enough: without a known scene nothing says which key it
        // belongs under.
        QTest::newRow("nothing stored") << "" << "5001" << QVariantMap{};
        QTest::newRow("scene 5") << "5" << "5001" << QVariantMap{};
        QTest::newRow("store without a chosen store") << "1" << "" << QVariantMap{};
    }

    void contextByScene()
    {
        QFETCH(QString, scene);
        QFETCH(QString, workbenchId);
        QFETCH(QVariantMap, expected);
        if (!scene.isEmpty())
            QNUserDefaults::setObject(scene, QString::fromLatin1(ECStoreSceneTypeKey));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(workbenchId);

        const ECServiceOutcome outcome = post(kECServiceRoute, {});
        QCOMPARE(outcome.successes, 1);
        const QJsonObject body = lastBody();
        QCOMPARE(body.value("appApiName").toString(), kECServiceRoute);
        const QJsonObject param = body.value("param").toObject();
        for (const char *key : {"storeId", "siteId", "communityId"}) {
            const QString name = QString::fromLatin1(key);
            // A key missing on both sides gives an invalid QVariant on both sides, so absence is
            // compared the same way as a value.
            QCOMPARE(param.value(name).toVariant(), expected.value(name));
        }
        // An empty scene converts to 0, which is also what toInteger gives when the key is absent.
        QCOMPARE(param.value("sceneType").toInteger(), scene.toLongLong());
        QCOMPARE(param.value("ua").toString(), QStringLiteral("IOS/3.8.0"));
        QCOMPARE(param.value("currencySign").toString(), QStringLiteral("￥"));
        QCOMPARE(param.value("currencyUnit").toString(), QStringLiteral("元"));
    }

    // Caller values fall into three groups. Place ids and a non-zero scene type are kept, "ua" and
    // the currency are overwritten, and unrelated keys pass through.
    void callerValues()
    {
        // The place ids follow this stored scene, not the caller's scene type 2: the blank siteId
        // is filled with 7001, which scene 2 would not add.
        QNUserDefaults::setObject(QStringLiteral("3"), QString::fromLatin1(ECStoreSceneTypeKey));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7001"));
        QNCurrencyVariable currency;
        currency.currencySign = QStringLiteral("HK$");
        currency.currencyName = QStringLiteral("港币");
        QNGlobalVariable::sharedQNGlobalVariable().currencyVar = currency;

        post(kECServiceRoute, {{"storeId", "42"}, {"siteId", ""}, {"ua", "mine"}, {"sceneType", 2},
                               {"currencySign", "$"}, {"currencyUnit", "dollar"}, {"keep", "yes"}});
        const QJsonObject param = lastBody().value("param").toObject();
        QCOMPARE(param.value("storeId").toString(), QStringLiteral("42"));  // a given id stays
        QCOMPARE(param.value("siteId").toString(), QStringLiteral("7001")); // an empty one is missing
        QCOMPARE(param.value("ua").toString(), QStringLiteral("IOS/3.8.0"));
        QCOMPARE(param.value("sceneType").toInteger(), 2);
        QCOMPARE(param.value("currencySign").toString(), QStringLiteral("HK$"));
        QCOMPARE(param.value("currencyUnit").toString(), QStringLiteral("港币"));
        QCOMPARE(param.value("keep").toString(), QStringLiteral("yes"));

        // A scene type of 0 given by the caller is replaced by the stored one.
        post(kECServiceRoute, {{"sceneType", "0"}});
        // The text "0" counts as not given, just as a missing scene type does, so the stored 3 is
        // sent.
        QCOMPARE(lastBody().value("param").toObject().value("sceneType").toInteger(), 3);
    }

    void emptyApiNameSendsNoName()
    {
        // Without an API name the request arrives at the root path, so the answer has to be placed
        // there.
        m_gateway->setFixture(QStringLiteral("/"), QJsonObject{{"errcode", "0"}, {"data", QJsonObject()}});
        post(QString(), {});
        QVERIFY(!m_gateway->received().isEmpty());
        // The key is left out altogether instead of being sent as an empty string.
        QVERIFY(!lastBody().contains(QStringLiteral("appApiName")));
    }

    void failureByTheResponseCode()
    {
        // A failed answer carrying data still goes to the failure block, with the server's message.
        m_gateway->setFixture(kECServiceRoute, QJsonObject{{"errcode", "30001"}, {"errmsg", "门店不存在"},
                                                           {"data", QJsonObject{{"ok", 1}}}});
        const ECServiceOutcome outcome = post(kECServiceRoute, {});
        // The response code decides, not the presence of data, and exactly one block is called.
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, QStringLiteral("门店不存在"));

        // Now the answer cannot be parsed at all. It still has to end in the failure block, once,
        // or post() would wait until its timeout.
        SandboxGateway::Behaviour broken;
        broken.malformedBody = true;
        m_gateway->setBehaviour(kECServiceRoute, broken);
        const ECServiceOutcome malformed = post(kECServiceRoute, {});
        QCOMPARE(malformed.successes, 0);
        QCOMPARE(malformed.failures, 1);
    }

    void arrowRow_data()
    {
        QTest::addColumn<bool>("arrow");
        // The gap between the detail text and the right edge; it is wider when the arrow needs
        // room.
        QTest::addColumn<int>("detailRight");
        QTest::newRow("with arrow") << true << 40;
        QTest::newRow("without arrow") << false << 15;
    }

    void arrowRow()
    {
        QFETCH(bool, arrow);
        QFETCH(int, detailRight);
        // Works without a table; the test owns the cell and deletes it at the end.
        std::unique_ptr<QN_Title_Detail_Arrows> cell(QN_Title_Detail_Arrows::cellFromTableView(nullptr));
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("QN_Title_Detail_Arrows"));
        cell->resize(375, 50);
        cell->setCellTitle(QStringLiteral("任务类型"));
        cell->setCellDetail(QStringLiteral("批量发券"));
        cell->setShowArrows(arrow);
        // Given the opposite of the arrow, so each row of the data proves that the two switches
        // are independent.
        cell->setShowBottomLine(!arrow);
        cell->show();
        QCOMPARE(cell->cellTitleLabel()->text(), QStringLiteral("任务类型"));
        QCOMPARE(cell->cellDetaillabel()->text(), QStringLiteral("批量发券"));
        QCOMPARE(cell->cellArrowsImageview()->isVisible(), arrow);
        QCOMPARE(cell->cellBottomLine()->isVisible(), !arrow);
        QCOMPARE(cell->cellDetaillabelRightCon(), detailRight);
        const QRect detail = cell->cellDetaillabel()->geometry();
        // Checks the laid out frame as well as the reported constant. In a content view 375 wide
        // the text ends at 335 with the arrow and at 360 without. The sum is used because
        // QRect::right() is one less than the true edge.
        QCOMPARE(cell->contentView()->width() - (detail.x() + detail.width()), detailRight);
    }
};

QN_TEST_MAIN(tst_ECService)
#include "tst_ECService.moc"
