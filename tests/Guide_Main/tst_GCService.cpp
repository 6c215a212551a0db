// The guide's request service against the sandbox gateway: the identity block and the common
// parameters on the wire, the "gcapp" path business, the five workbench requests and their
// answers, the route parameters' identity keys, the analytics facade and the currency.

#include "QNTestMain.h"
#include "GCCollectionDataViewModel.h"
#include "GCCurrencySetting.h"
#include "GCImageManager.h"
#include "GCMainViewModel.h"
#include "GCService.h"
#include "Guide_CommonGlobalVariable.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"
#include "PhotoAlbum.h"
#include "QNNetworkGlobal.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// Drives the guide's service, view models and image manager against one sandbox gateway and checks
// both the bodies they send and the answers they hand back. The session and the product ids live
// in process-wide singletons, so init() rebuilds them and empties the gateway before each case,
// and a case sets up just what differs. Answers arrive later through the event loop: cases collect
// them in locals captured by reference and wait for them before reading the last received body.
// Cases without a network, such as the analytics and route parameter ones, look at the result
// straight after the call.
enum class GCServiceSession { Full, WithoutVid, Nothing };

// Clears both layers first, so nothing of an earlier session is left, then adds them again:
// Nothing stops there, WithoutVid adds the shop, Full adds the shop and the organisation node.
// WithoutVid after Full therefore leaves a bosId but no vid.
void gcServiceSetSession(GCServiceSession session)
{
    auto &global = QNNetworkGlobal::sharedInstance();
    global.removeNetworkGlobalShopInfo();
    global.removeNetworkGlobalVidInfo();
    // Of the shop's values the cases look for 100200, which comes back as bosId.
    if (session == GCServiceSession::Full || session == GCServiceSession::WithoutVid)
        global.setPid("p-5", "100200", "一号店", QString(), "s-1");
    // The identity row for a full session expects these values back: v-7 as vid, 2 as vidType and
    // mer-1 as merchantId. Change them in both places together.
    if (session == GCServiceSession::Full)
        global.setVid("v-7", "导购一组", "2", "1/7", "门店", "mer-1");
}
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot with a _data twin runs
// once per row, with init() before each row, so rows can't lean on one another.
class tst_GCService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase(), because it is started on m_dir. It is declared after m_dir, so it
    // is destroyed before the directory is removed.
    std::unique_ptr<SandboxGateway> m_gateway;

    // The last request's business parameters ("param") and its common top level.

private slots:
    // The steps depend on each other: the gateway is started on a directory already checked, and
    // the business can be registered just when the gateway exists. If a check fails here, Qt Test
    // runs none of the cases.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QStandardPaths::setTestModeEnabled(true); // the image loader's cache stays out of the user's
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Without the reset of the global variables, a product id set by one case, such as 20017,
    // would turn up in the identity block of the next. The session comes last and is the full one,
    // so a case calls gcServiceSetSession() just to take something away.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().resetForTesting();
        gcServiceSetSession(GCServiceSession::Full);
    }

    // Each row gives the session, whether product ids are set, and the whole block expected. The
    // second row has neither a vid nor products, so its block must shrink to bosId and tcode, with
    // the unset keys left out rather than sent empty.
    void identityBlockFollowsTheSession_data()
    {
        QTest::addColumn<int>("session");
        QTest::addColumn<bool>("products");
        QTest::addColumn<QJsonObject>("basicInfo");
        QTest::newRow("organisation and products")
            << int(GCServiceSession::Full) << true
            << QJsonObject{{"vid", "v-7"}, {"vidType", "2"}, {"bosId", "100200"}, {"merchantId", "mer-1"},
                           {"productId", "20017"}, {"productInstanceId", "30017"}, {"productVersionId", "40017"},
                           {"tcode", "tavelo"}}
           ;
        QTest::newRow("no organisation node, no products")
            << int(GCServiceSession::WithoutVid) << false
            << QJsonObject{{"bosId", "100200"}, {"tcode", "tavelo"}};
        // No account chosen: nothing is added, the caller's block stays.
        QTest::newRow("no account") << int(GCServiceSession::Nothing) << false << QJsonObject()
                                   ;
    }

    // Calls paramsExtent() directly, with no request. The caller's map brings a block with a
    // forged bosId and a key named extra: the exact comparison shows that the session's block
    // replaces it whole instead of being merged into it, while the unrelated key keep passes
    // through.
    void identityBlockFollowsTheSession()
    {
        QFETCH(int, session);
        QFETCH(bool, products);
        QFETCH(QJsonObject, basicInfo);
        // The data table carries the session as an int, a type it can hold without registration,
        // so it is cast back to the enum here.
        gcServiceSetSession(GCServiceSession(session));
        if (products) {
            auto &global = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable();
            global.productId = "20017";
            global.productInstanceId = "30017";
            global.productVersionId = "40017";
        }
        // A caller's own block never survives next to the session's.
        const QVariantMap extended = GCService::paramsExtent(
            {{"basicInfo", QVariantMap{{"bosId", "forged"}, {"extra", 1}}}, {"keep", "1"}});
        QCOMPARE(extended.value("keep").toString(), QString("1"));
        if (session == int(GCServiceSession::Nothing)) {
            QVERIFY(!extended.contains("pid"));
            QCOMPARE(extended.value("basicInfo").toMap().value("bosId").toString(), QString("forged"));
        } else {
            // Compared as JSON objects, so types count as well as values: vidType has to be the
            // text "2", and the number 2 would not match.
            QCOMPARE(QJsonObject::fromVariantMap(extended.value("basicInfo").toMap()), basicInfo);
            QVERIFY(!extended.contains("pid"));
        }
    }

    // Follows one request over the wire. The API name belongs at the top level of the body, while
    // the caller's parameters and the identity block sit side by side under param.
    void gatewayRequestCarriesTheApiNameAndTheBlock()
    {
        Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().productId = "20017";
        // The fixture is found by the API name. Its errcode "0" marks the answer as a success, and
        // its data object is what the success block receives as r.data.
        m_gateway->setFixture("OSGuide.test.echo", QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"v", 1}}}});
        bool succeeded = false;
        // The flag becomes true just when data.v is 1, so the wait below proves that the fixture's
        // content arrived and not merely that some answer did.
        GCService::postWithLumexorUrl("OSGuide.test.echo", QString(), {{"guiderWid", "9"}},
                                      [&](const PZNetworkResponseModel &r) { succeeded = r.data.toObject().value("v") == 1; },
                                      nullptr);
        QTRY_VERIFY(succeeded);
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway);
        QCOMPARE(body.value("appApiName").toString(), QString("OSGuide.test.echo"));
        const QJsonObject param = body.value("param").toObject();
        QCOMPARE(param.value("guiderWid").toString(), QString("9"));
        const QJsonObject info = param.value("basicInfo").toObject();
        QCOMPARE(info.value("tcode").toString(), QString("tavelo"));
        QCOMPARE(info.value("productId").toString(), QString("20017"));
        QCOMPARE(info.value("vid").toString(), QString("v-7"));
    }

    // The gateway refuses with a business code and a text of its own. That text has to reach the
    // fail block as r.message, and the success counter, read after the failure has arrived, must
    // still be 0.
    void failureReachesTheFailBlockOnly()
    {
        SandboxGateway::Behaviour refuse;
        refuse.errcode = "5001";
        refuse.errmsg = "导购不存在";
        m_gateway->setBehaviour("OSGuide.test.fail", refuse);
        int successes = 0;
        QString message;
        GCService::postWithLumexorUrl(
            "OSGuide.test.fail", QString(), {}, false, [&](const PZNetworkResponseModel &) { ++successes; },
            [&](const PZNetworkResponseModel &r, const PZNetworkError &) { message = r.message; });
        QTRY_COMPARE(message, QString("导购不存在"));
        QCOMPARE(successes, 0);
    }

    // Both blocks set the flag because the outcome doesn't matter: the case needs the request to
    // be over so that its body can be read. An empty name must leave the key out, not send it with
    // an empty value.
    void emptyApiNameSendsNoApiName()
    {
        bool done = false;
        GCService::postWithLumexorUrl(QString(), QString(), {}, false, [&](const PZNetworkResponseModel &) { done = true; },
                                      [&](const PZNetworkResponseModel &, const PZNetworkError &) { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(!QNTestRequests::lastBody(*m_gateway).contains("appApiName"));
    }

    // Has two halves. The first reads the addresses that the configuration sets up; the second
    // points "gcapp" at the sandbox and sends a real path request. The order matters, since the
    // first half must see the configuration's own addresses.
    void pathRequestsTravelOnTheGuideBusiness()
    {
        GCService::guideNetworkServiceConfig();
        const auto domains = PZNetworkDomainManager::sharedManager().getDomainsForBusiness("gcapp");
        QVERIFY(domains);
        QStringList titles;
        for (const PZNetworkDomainModel &d : *domains) {
            titles << d.networkTitle;
            const QUrl url(d.networkDomain);
            // Clear text only ever to the loopback sandbox.
            QVERIFY2(url.scheme() == "https" || url.host() == "127.0.0.1", qPrintable(d.networkDomain));
        }
        // The order is checked along with the names, because the lines below pick the domains by
        // position: 0 to 2 are dev, qa and pl, 3 is release and 4 is hoc.
        QCOMPARE(titles, (QStringList{"dev", "qa", "pl", "release", "hoc"}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(QUrl(domains->at(i).networkDomain).path().endsWith("/zodud"));
        QVERIFY(!QUrl(domains->at(3).networkDomain).path().endsWith("/zodud"));
        QCOMPARE(domains->at(4).networkDomain, domains->at(3).networkDomain);

        // The guide's path server in this process is the sandbox.
        QNTestSession::registerBusiness(*m_gateway, "gcapp", "/zodud");
        // A path request has no API name to be found by, so the fixture is keyed by the full path:
        // the registered prefix /zodud joined with guide/ping.
        m_gateway->setFixture("/zodud/guide/ping", QJsonObject{{"errcode", "0"}, {"data", "pong"}});
        QString answer;
        GCService::postWithUrl("guide/ping", QString(), {{"a", 1}},
                               [&](const PZNetworkResponseModel &r) { answer = r.data.toString(); }, nullptr);
        QTRY_COMPARE(answer, QString("pong"));
        const SandboxGateway::Received request = m_gateway->received().last();
        QCOMPARE(request.path, QString("/zodud/guide/ping"));
        // The address alone names a path request, so the body has no appApiName. The identity
        // block is still added under param, as for the named requests.
        QVERIFY(!QJsonDocument::fromJson(request.body).object().contains("appApiName"));
        QCOMPARE(QJsonDocument::fromJson(request.body).object().value("param").toObject().value("basicInfo")
                     .toObject().value("bosId").toString(),
                 QString("100200"));
    }

    // Sets no fixture, and init() has cleared those of earlier cases, so the four tasks are the
    // gateway's own answer. The case checks the request the model builds and then how it maps the
    // answer to typed fields.
    void taskListComesFromTheFixture()
    {
        GCMainViewModel model;
        QList<GCMainMineTaskCyclicQuestInfoModel> tasks;
        bool done = false;
        model.requestGCMainMineTaskListSuccessBlock(
            [&](const QList<GCMainMineTaskCyclicQuestInfoModel> &list) {
                tasks = list;
                done = true;
            },
            nullptr);
        // Waits for the flag and not for the list, so an empty list would be told apart from an
        // answer that hasn't come.
        QTRY_VERIFY(done);
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway);
        QCOMPARE(body.value("appApiName").toString(), QString("OSGuide.task.getWorkbenchCyclicQuestList"));
        // The case passes no parameters, so guiderWid and isNew are added on the way out by the
        // code under test.
        QCOMPARE(body.value("param").toObject().value("guiderWid").toString(), QString("9"));
        QCOMPARE(body.value("param").toObject().value("isNew"), QJsonValue(true));
        // Has to stay ahead of the at() calls: a failed comparison leaves the function, so the
        // indexes 0 to 3 used below are in range.
        QCOMPARE(tasks.size(), 4);
        QCOMPARE(tasks.at(0).title, QString("回访沉睡客户"));
        QCOMPARE(tasks.at(0).customerType, 2u);
        // Derived from the range, whatever the server's flag said.
        QVERIFY(tasks.at(0).isAppointCustomer());
        QVERIFY(!tasks.at(1).isAppointCustomer());
        // Numbers given as text still map.
        QCOMPARE(tasks.at(3).cyclicQuestId, qint64(9004));
        QCOMPARE(tasks.at(3).questType, 4u);
    }

    // Starts both requests before waiting for either, so both can be under way at once. Each
    // answer has its own list and its own wait, and the case holds whichever comes first.
    void listsOfTheOtherCards()
    {
        GCMainViewModel model;
        QList<GCMainHotGoodInfoModel> goods;
        QList<GCMainMineCustomerBehaviorListModel> customers;
        model.requestGCMainHotGoodsListSuccessBlock([&](const QList<GCMainHotGoodInfoModel> &l) { goods = l; }, nullptr);
        model.requestGCMainMineCustomerListSuccessBlock(
            [&](const QList<GCMainMineCustomerBehaviorListModel> &l) { customers = l; }, nullptr);
        // Waiting for the exact size also guards the at() calls that follow.
        QTRY_COMPARE(goods.size(), 3);
        QTRY_COMPARE(customers.size(), 2);
        QCOMPARE(goods.at(1).goodsName, QString("羊毛混纺围巾"));
        QCOMPARE(goods.at(0).minSalePrice, 299.0);
        QCOMPARE(customers.at(0).behaviorList.size(), 2);
        QCOMPARE(customers.at(0).behaviorList.at(0).descriptionList, QVariantList{"来自小程序"});
        QCOMPARE(customers.at(0).behaviorList.at(0).len, qint64(4));
    }

    // A body that can't be parsed brings no server message, so the model has no text to pass on
    // and hands its fail block an empty one.
    void failedListHandsNoText()
    {
        SandboxGateway::Behaviour broken;
        broken.malformedBody = true;
        m_gateway->setBehaviour("OSGuide.task.getWorkbenchCyclicQuestList", broken);
        GCMainViewModel model;
        // The optional tells a fail block called with an empty text from one that wasn't called; a
        // plain string would look the same in both cases.
        std::optional<QString> error;
        int successes = 0;
        model.requestGCMainMineTaskListSuccessBlock([&](const auto &) { ++successes; },
                                                    [&](const QString &m) { error = m; });
        QTRY_VERIFY(error.has_value());
        QVERIFY(error->isEmpty());
        QCOMPARE(successes, 0);
    }

    // Draws the line between an empty address and none: urlLink present as "" is a success that
    // hands over "", while a missing key or a value that isn't text is a failure. In the failing
    // rows the address column isn't compared.
    void addressAnswers_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("address");
        QTest::newRow("address") << QJsonObject{{"urlLink", "page://1/k/coupon"}} << true << "page://1/k/coupon";
        QTest::newRow("empty address") << QJsonObject{{"urlLink", ""}} << true << "";
        QTest::newRow("no address") << QJsonObject{{"other", "x"}} << false << "";
        QTest::newRow("address of another type") << QJsonObject{{"urlLink", QJsonArray{1}}} << false << "";
    }

    void addressAnswers()
    {
        QFETCH(QJsonObject, data);
        QFETCH(bool, succeeds);
        QFETCH(QString, address);
        // The gateway answers with errcode "0" in each row, so where a row fails, the failure
        // comes from reading the data and not from a refusal.
        m_gateway->setFixture("OSGuide.customer.getSendCouponPageUrl", QJsonObject{{"errcode", "0"}, {"data", data}});
        GCMainViewModel model;
        std::optional<QString> got;
        bool failed = false;
        model.requestGCMainSendCouponPageURLWithParam(std::nullopt, [&](const QString &u) { got = u; },
                                                      [&](const QString &) { failed = true; });
        // Waits for either block, so a row that ends the wrong way fails at once in the comparison
        // below instead of running into the timeout.
        QTRY_VERIFY(got.has_value() || failed);
        QCOMPARE(got.has_value(), succeeds);
        if (succeeds)
            QCOMPARE(*got, address);
    }

    // Sends two requests from one model, first with a wid and then with an empty one, which must
    // leave customWid out of the parameters. Each body is read after its own wait, since
    // lastBody() gives the latest request.
    void customerDetailSendsTheWidWhenGiven()
    {
        GCMainViewModel model;
        QString address;
        model.requestGCMainCustomDetailURLWithWid("880001", [&](const QString &u) { address = u; }, nullptr);
        QTRY_VERIFY(!address.isEmpty());
        QCOMPARE(QNTestRequests::lastBody(*m_gateway).value("param").toObject().value("customWid").toString(), QString("880001"));
        // Needs a flag of its own: address still holds the first answer and would end the second
        // wait immediately.
        bool done = false;
        model.requestGCMainCustomDetailURLWithWid(QString(), [&](const QString &) { done = true; }, nullptr);
        QTRY_VERIFY(done);
        QVERIFY(!QNTestRequests::lastBody(*m_gateway).value("param").toObject().contains("customWid"));
    }

    // This paramsExtent() belongs to the global variables, not to the service. It lays the
    // identity keys flat beside the caller's own instead of nesting them in a basicInfo block.
    void routeParametersGetTheIdentityKeys()
    {
        auto &global = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable();
        global.productId = "20017";
        // Takes the organisation node away, so vid and vidType are unset. productVersionId is
        // unset too, because init() has reset it and this case sets productId alone. The forged
        // vid and the old version id must therefore both disappear.
        gcServiceSetSession(GCServiceSession::WithoutVid);
        const QVariantMap params = Guide_CommonGlobalVariable::paramsExtent(
            {{"title", "t"}, {"vid", "forged"}, {"productVersionId", "old"}});
        QCOMPARE(params.value("title").toString(), QString("t"));
        QCOMPARE(params.value("wid").toString(), QString("9"));
        QCOMPARE(params.value("bosId").toString(), QString("100200"));
        QCOMPARE(params.value("productId").toString(), QString("20017"));
        // Unset values remove the caller's same-named keys.
        QVERIFY(!params.contains("vid"));
        QVERIFY(!params.contains("vidType"));
        QVERIFY(!params.contains("productVersionId"));
    }

    // In the kind column 0 is a tap and 1 a page view. A tap keeps the caller's elementid, or
    // sends an empty one, and has the event type tap. A page view keeps the caller's eventtype, or
    // falls back to view, and has the element pv.
    void analyticsEvents_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantMap>("param");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("tap keeps the caller's element")
            << 0 << QVariantMap{{"elementid", "tasks"}, {"cyclic_quest_id", 7}}
            << QVariantMap{{"elementid", "tasks"}, {"cyclic_quest_id", 7}, {"pagename", "workbench"}, {"eventtype", "tap"}};
        QTest::newRow("tap without element") << 0 << QVariantMap{}
                                             << QVariantMap{{"elementid", ""}, {"pagename", "workbench"}, {"eventtype", "tap"}};
        QTest::newRow("page view keeps its type") << 1 << QVariantMap{{"eventtype", "signin"}}
                                                  << QVariantMap{{"eventtype", "signin"}, {"pagename", "workbench"}, {"elementid", "pv"}};
        QTest::newRow("page view without type") << 1 << QVariantMap{}
                                                << QVariantMap{{"eventtype", "view"}, {"pagename", "workbench"}, {"elementid", "pv"}};
    }

    // Reads the events with no wait, so the facade has to call the observer before it returns. The
    // whole map is compared, and a surplus key would fail the row.
    void analyticsEvents()
    {
        QFETCH(int, kind);
        QFETCH(QVariantMap, param);
        QFETCH(QVariantMap, expected);
        QList<QVariantMap> events;
        GCCollectionDataViewModel::setObserverForTesting([&](const QVariantMap &e) { events << e; });
        if (kind == 0)
            GCCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(param);
        else
            GCCollectionDataViewModel::dotWorkbenchTypePvActionWithdotParam(param);
        // Shows the difference between no parameters and empty ones. The rows with an empty map
        // still expect an event, but nullopt must add none, so the count below stays 1.
        GCCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(std::nullopt); // nothing for none
        // The observer refers to the local list, so it is removed before the comparisons, which
        // leave the function when they fail.
        GCCollectionDataViewModel::setObserverForTesting(nullptr);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first(), expected);
    }

    // With isGuide set, the event gains guiderwid. The rows of analyticsEvents() run without
    // setting it and expect no such key. The element passed as an argument arrives as elementid
    // even though the parameter map is empty.
    void guideWidJoinsEventsOfAGuide()
    {
        auto &global = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable();
        global.isGuide = true;
        global.guideWid = "g-3";
        QVariantMap event;
        GCCollectionDataViewModel::setObserverForTesting([&](const QVariantMap &e) { event = e; });
        GCCollectionDataViewModel::dotECommerceTypeTapActionWithPagename("guide", "share", QVariantMap{});
        GCCollectionDataViewModel::setObserverForTesting(nullptr);
        QCOMPARE(event.value("guiderwid").toString(), QString("g-3"));
        QCOMPARE(event.value("elementid").toString(), QString("share"));
    }

    // The status column holds what the callback reports: 1 for a picture downloaded, 3 for one
    // saved, 0 for a failure. The toast column holds the first message alone; the test adds the
    // second one for a saved picture itself.
    void pictureDownloadAndSave_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("albumRefuses");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("downloaded") << "album_red.png" << false << false << 1 << "";
        QTest::newRow("saved") << "album_green.png" << true << false << 3 << "已保存到手机相册";
        QTest::newRow("album refuses") << "album_blue.png" << true << true << 0 << "保存失败";
        // Bytes that are no picture: no image is a failure, never "downloaded".
        QTest::newRow("not a picture") << "report.txt" << false << false << 0 << "";
        // Saving is asked for, yet there is no picture to save, so the album isn't written and no
        // message about a failed save is expected.
        QTest::newRow("missing") << "no_such_picture.png" << true << false << 0 << "";
    }

    void pictureDownloadAndSave()
    {
        QFETCH(QString, file);
        QFETCH(bool, save);
        QFETCH(bool, albumRefuses);
        QFETCH(int, status);
        QFETCH(QString, toast);
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        if (albumRefuses)
            album->failingWrites = {0};
        // Taken before the move, because the album then belongs to the platform and the local
        // pointer is empty. It can be used until another album is installed, which the next row
        // does.
        platform::MemoryPhotoAlbum *albumPtr = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        // Both message lists outlast a row, so they are emptied first; otherwise the comparison at
        // the end would also see the toasts of the row before.
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
        QNSVP::clearRecentMessages();
        std::optional<int> reported;
        QImage picture;
        GCImageManager::sharedECImageManager().requestImageWithURL(
            m_gateway->baseUrl() + "/download/" + file, save, [&](const QImage &image, int s) {
                reported = s;
                picture = image;
            });
        QVERIFY(!reported); // later, never inside the call
        QTRY_VERIFY(reported.has_value());
        QCOMPARE(*reported, status);
        // Status 0 covers two cases. When the download gives no picture, the image is null; when
        // the album refuses, the picture was loaded and is still handed over. For album_blue.png
        // the status is 0 and the image is not null.
        QCOMPARE(picture.isNull(), status == 0 && !albumRefuses);
        QCOMPARE(albumPtr->written.size(), status == 3 ? 1 : 0);
        // The share manager tells the outcome; a saved picture is then told "保存成功"; each a
        // text-only toast below the centre.
        QStringList told = toast.isEmpty() ? QStringList() : QStringList{toast};
        if (status == 3)
            told << QStringLiteral("保存成功");
        // Compares the order as well as the texts. For album_green.png the list is "已保存到手机相册"
        // followed by "保存成功".
        QTRY_COMPARE(QNSVP::recentMessages(), told);
        QVERIFY(PZToastPresenter::recentMessages().isEmpty());
        QNSVP::dismissAll();
    }

    // The answers are raw bytes, so the success code can be given as a number and the refusal code
    // as text. Each row fills either the address or the message. A success without a usable
    // address gets the client's own text, a refusal the server's errmsg.
    void watermarkAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        QTest::newRow("new address") << QByteArray("{\"errcode\":0,\"data\":{\"url\":\"https://img.example.invalid/w.png\"}}")
                                     << QStringLiteral("https://img.example.invalid/w.png") << QString();
        QTest::newRow("no address") << QByteArray("{\"errcode\":0,\"data\":{\"mediaId\":\"m-1\"}}") << QString()
                                    << QStringLiteral("添加水印失败");
        QTest::newRow("address of another type") << QByteArray("{\"errcode\":0,\"data\":{\"url\":7}}") << QString()
                                                 << QStringLiteral("添加水印失败");
        QTest::newRow("refused") << QByteArray("{\"errcode\":\"40001\",\"errmsg\":\"水印图片不存在\"}") << QString()
                                 << QStringLiteral("水印图片不存在");
    }
    void watermarkAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, url);
        QFETCH(QString, message);
        // Watermark requests go to the media centre's business, which has its own domain manager,
        // so it too has to be pointed at the sandbox.
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + QStringLiteral("/"))});
        SandboxGateway::Behaviour fixed;
        fixed.rawBody = answer;
        m_gateway->setBehaviour(QStringLiteral("/media/image/ci/watermark"), fixed);
        // Counts the calls of both blocks together. Each block fills its own text, so one call in
        // all, with the other text still empty, proves that just the expected block ran.
        int calls = 0;
        QString gotUrl;
        QString gotMessage;
        GCService::requestAddWaterMaskForImageUrl(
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
        // One request in each row: a refusal or an unusable answer must not lead to another
        // attempt.
        QCOMPARE(m_gateway->count(QStringLiteral("/media/image/ci/watermark")), 1);
    }

    // Checks three sources in turn: the built-in defaults, a value given to the setter, and a name
    // in the stored user defaults. The resets in between keep one step's value from answering for
    // the next, and the last one leaves the shared object clean.
    void currencyDefaultsAndSetters()
    {
        auto &currency = GCCurrencySetting::sharedmanager();
        currency.resetForTesting();
        QCOMPARE(currency.currencySign(), QString("￥"));
        QCOMPARE(currency.currencyName(), QString("元"));
        currency.setCurrencySign("$");
        QCOMPARE(currency.currencySign(), QString("$"));
        currency.resetForTesting();
        // Writes the stored key directly and not through a setter, so currencyName() has to read
        // it from the user defaults.
        QNUserDefaults::setStr(QStringLiteral("美元"), QStringLiteral("GCCurrencyNameKey"));
        QCOMPARE(currency.currencyName(), QString("美元"));
        currency.resetForTesting();
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QN_TEST_MAIN(tst_GCService)
#include "tst_GCService.moc"
