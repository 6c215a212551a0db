// Every change the gateway answers is judged by the signed-in account, never by the store a body
// names: forged as an unknown account, an account of another merchant, a viewer of the store and
// a member of another store, each is refused with its message and changes nothing. The reads of a
// store's data are judged the same way, and a service's own right check reads the account's
// rights there, not the store's.

#include "SandboxChangingRoutes.h"
#include "SandboxGateway.h"
#include "SandboxService.h"
#include "SandboxStores.h"
#include "SandboxTestClient.h"

#include "QNTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTest>

namespace {
// The store most of the requests name. Account 10007 is its viewer, 10006 and 10001 may change its
// data, and 10005 and 10008 have no access to it.
const QString kFcStore = QStringLiteral("7001");

// Only the account differs between two sessions; the token and the other values are the same for
// all. A test can therefore switch accounts on a running gateway and know that a different answer
// comes from the account.
SandboxGateway::Session fcSession(const QString &wid)
{
    return {wid, QStringLiteral("tok-fc-1"), QStringLiteral("salt-fc-1"), QStringLiteral("refresh-fc-1"),
            QStringLiteral("0123456789abcdef"), 7200};
}

// Every service's part of the state file, the session left out.
QJsonObject fcState(const SandboxGateway &gateway)
{
    // Tests take this before and after a request and compare the two. QJsonObject compares by
    // content at every depth, so a single changed value in any service is enough to make them
    // differ.
    QJsonObject state;
    for (const SandboxService *service : gateway.services()) {
        // A service with an empty key is left out, so a change it made would not show in the
        // comparison.
        if (const QString key = service->stateKey(); !key.isEmpty())
            state.insert(key, service->state());
    }
    return state;
}

// The path or API call that reaches `route` as the app sends it, and whether a service claims it.
struct FcCall
{
    QString path;
    QJsonObject body;
    bool claimed = false;
};

// Sends nothing: it builds the call and asks the services about it locally.
// "ec/order/queryOrderList" becomes a post to "/zodud/ec/order/queryOrderList", while
// "ZODud.billing.searchGoodsForApp" becomes a post to "/api" with the name in the body's
// "appApiName". The session plays no part, so it may be called before or after setSession().
FcCall fcCall(const SandboxGateway &gateway, const QString &route, const QJsonObject &param)
{
    // The slash alone tells the two kinds apart, so an API name must not contain one and a path
    // must have at least one.
    const bool api = !route.contains(QLatin1Char('/'));
    FcCall call;
    call.path = api ? QStringLiteral("/api") : QStringLiteral("/zodud/") + route;
    call.body = QJsonObject{{"param", param}};
    if (api)
        call.body.insert("appApiName", route);
    RequestContext probe;
    probe.method = QStringLiteral("POST");
    probe.path = call.path;
    // An API is looked up by its name, as every API shares the path "/api"; any other route is
    // looked up by its full path, "/zodud/" included.
    probe.routeKey = api ? route : call.path;
    probe.isApi = api;
    probe.json = call.body;
    for (const SandboxService *service : gateway.services()) {
        if (service->claims(probe)) {
            call.claimed = true;
            break;
        }
    }
    return call;
}
// Reads of a store's data, one or more per service that answers them, with what the read needs
// besides the store.
struct FcRead
{
    const char *route;
    // Holds no "storeId": the tests insert one, or leave it out on purpose to see what a read
    // without a store gives.
    QJsonObject param;
    // The default lets most rows give only a route and a param. A row for other data names a store
    // where account 10006 is a member, since that account has to succeed in reading it.
    const char *store = "7001"; // a store whose members may read it
};

// Five of the data functions below draw their rows from this list, so a new entry joins all of
// them. It must be claimed by a service and answered with errcode "0" to account 10006 at its
// store, or everyStoreReadIsJudgedByTheAccount() fails.
QList<FcRead> fcReads()
{
    const QJsonObject page{{"pageIndex", 1}, {"pageSize", 10}};
    // Works on a copy of the page fields, so the entries do not affect each other. An extra with
    // the name of a page field would replace it.
    const auto with = [&page](std::initializer_list<std::pair<QString, QJsonValue>> extra) {
        QJsonObject param = page;
        for (const auto &[key, value] : extra)
            param.insert(key, value);
        return param;
    };
    // The conversion read covers one whole day in milliseconds with the last one included:
    // 1797696000000 + 86400000 - 1 = 1797782399999. The qint64 casts select QJsonValue's 64-bit
    // integer constructor, as these values do not fit an int.
    return {
        {"ec/order/queryOrderList", page},
        {"ec/rights/rightsList", page},
        {"ec/coupon/checkConsumeCouponByCode", with({{"code", "880023456789"}})},
        {"ec/coupon/queryCouponConsumeLogList", page},
        {"ec/coupon/getCouponByCode", with({{"code", "880087654321"}})},
        {"ec/guideCustomer/queryCustomerList", page},
        {"ec/goods/queryGoodsList", with({{"queryDrawGoods", 0}})},
        {"ec/goods/queryStockAndPrice", with({{"goodsId", 81001}})},
        {"ec/book/queryBookList", page},
        {"ec/data/queryClientFlowIndex", with({{"bizType", 0}}), "7020"},
        {"ec/data/querySelectionPage", page, "7020"},
        {"VAVIrezorir.data.queryIndexAndTradeConversionData",
         with({{"dateType", 0}, {"beginDate", qint64(1797696000000)}, {"endDate", qint64(1797696000000 + 86400000 - 1)}}), "7020"},
        {"VAVIrezorir.order.queryMedicalFormList", page},
        {"ZODud.couponsManage.queryMerchantCouponList", page},
        {"ZODud.couponsManage.queryMerchantCouponDetail", with({{"cardTemplateId", 61001}})},
        {"ZODud.billing.queryOfflineActivityGoodsList", page},
        {"ZODud.billing.searchGoodsForApp", with({{"queryParameter", QJsonObject{{"search", ""}}}})},
        {"ZODud.billing.queryUserIdentifyInfoes", with({{"customerWid", 5}})},
        {"VAVIrezorir.goods.queryGoodsInventoryDetail", with({{"goodsId", 560001}, {"channelType", 1}}), "7006"},
        {"VAVIrezorir.goods.querySkuListWithPage", with({{"queryParameter", QJsonObject{{"goodsId", 560001}}}}), "7006"},
        {"ZODud.openMember.offlineMemberStatusCheck", with({{"customerWid", "1001"}, {"scene", 2}})},
    };
}
} // namespace

// Each row that talks to a gateway starts one of its own, signs an account in with setSession()
// and posts. Most tests first take fcState(), since an error code alone would not show that a
// refused request had already changed something.
class tst_SandboxForgedChanges : public QObject
{
    Q_OBJECT

private slots:
    // Every changing route is crossed with every forgery, so a route added to
    // SandboxChangingRoutes gets its four rows without an edit here.
    void everyChangeIsJudgedByTheAccount_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("errmsg");
        struct Forgery
        {
            const char *name;
            const char *wid;
            const char *errcode;
            const char *errmsg;
        };
        // Each account fails for a different reason and has its own code, so a row shows which
        // check refused it and not merely that one did. The messages hold Chinese text and are
        // read as UTF-8; the codes and account numbers are plain Latin-1.
        const Forgery forgeries[] = {
            {"unknown account", "99999", "40004", "账号无权访问，请重新登录"},
            {"another merchant's account", "10008", "40005", "该门店不属于当前商家，请重新选择门店"},
            {"the store's viewer", "10007", "40301", "当前账号在该门店只能查看，没有操作权限"},
            {"a member of another store", "10005", "40003", "您不是该门店的员工，请重新选择门店"},
        };
        for (const QString &route : SandboxChangingRoutes::all()) {
            for (const Forgery &forgery : forgeries) {
                QTest::addRow("%s as %s", qPrintable(route), forgery.name)
                    << route << QString::fromLatin1(forgery.wid) << QString::fromLatin1(forgery.errcode)
                    << QString::fromUtf8(forgery.errmsg);
            }
        }
    }
    void everyChangeIsJudgedByTheAccount()
    {
        QFETCH(QString, route);
        QFETCH(QString, wid);
        QFETCH(QString, errcode);
        QFETCH(QString, errmsg);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(wid));
        // The body names the store, and the guide as the session's account, as a forger would.
        const FcCall call = fcCall(gateway, route, {{"storeId", kFcStore}, {"guiderWid", wid}, {"guideWid", wid}});
        // Asked before anything is sent, so a route that was renamed or dropped fails with this
        // message and not as a puzzling mismatch of error codes.
        QVERIFY2(call.claimed, "a marked change no service answers");
        // Taken after the session is set and just before the post, so only the request lies
        // between the two states compared.
        const QJsonObject before = fcState(gateway);
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, call.path, call.body);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(answer.value("errmsg").toString(), errmsg);
        QCOMPARE(fcState(gateway), before);
        gateway.stop();
    }

    // Naming no store chooses none of another merchant's: the change is refused all the same.
    void aChangeNamingNoStore_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("wid");
        // Only two accounts are tried, and no code is expected: without a store in the body the
        // refusal may come from different checks, so the test asks only that the change fails.
        for (const QString &route : SandboxChangingRoutes::all()) {
            QTest::addRow("%s as another merchant's account", qPrintable(route)) << route << QStringLiteral("10008");
            QTest::addRow("%s as the viewer", qPrintable(route)) << route << QStringLiteral("10007");
        }
    }
    void aChangeNamingNoStore()
    {
        QFETCH(QString, route);
        QFETCH(QString, wid);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(wid));
        // An empty param leaves out the guide fields as well as the store, so the signed-in
        // account is all the gateway has to judge by.
        const FcCall call = fcCall(gateway, route, {});
        const QJsonObject before = fcState(gateway);
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, call.path, call.body);
        // On failure the whole answer is printed, as the code alone would not tell which service
        // let the change through.
        QVERIFY2(answer.value("errcode").toString() != "0", qPrintable(QJsonDocument(answer).toJson()));
        QCOMPARE(fcState(gateway), before);
        gateway.stop();
    }

    // The same change made by a member goes through, and only then is the state different: the
    // refusals above come from the account, not from a body the service could not use.
    void aMemberMakesTheChange_data()
    {
        QTest::addColumn<QString>("wid");
        QTest::newRow("a member of every store") << QStringLiteral("10006");
        QTest::newRow("the merchant's owner") << QStringLiteral("10001");
    }
    void aMemberMakesTheChange()
    {
        QFETCH(QString, wid);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        // One coupon redemption stands for all the changes here. Its code is one of the fixtures',
        // which makes the request one that can succeed.
        const QString route = QStringLiteral("ec/coupon/consumeCoupon");
        const FcCall call = fcCall(gateway, route, {{"storeId", kFcStore}, {"code", "880023456789"}});
        const QJsonObject before = fcState(gateway);
        // The forgers go first and on the same gateway as the member. Had one of them redeemed the
        // coupon, the comparison after the loop would stop the test before the member's turn.
        for (const char *forger : {"99999", "10008", "10007", "10005"}) {
            gateway.setSession(fcSession(QString::fromLatin1(forger)));
            QVERIFY(SandboxTestClient::signedPost(gateway, call.path, call.body).value("errcode").toString() != "0");
        }
        QCOMPARE(fcState(gateway), before);
        gateway.setSession(fcSession(wid));
        QCOMPARE(SandboxTestClient::signedPost(gateway, call.path, call.body).value("errcode").toString(), "0");
        // Also shows that fcState() notices a redemption; without that, the equal states after a
        // refusal would prove nothing.
        QVERIFY(fcState(gateway) != before);
        gateway.stop();
    }

    // An organisation node's workbench is answered only to an account of that organisation,
    // working there: a node named from another organisation or from the account's single store
    // is refused as a forged one, whatever the node and however real it is.
    void aNodesWorkbenchOnlyToItsOrganisation_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("bosId");
        QTest::addColumn<QString>("vid");
        QTest::addColumn<bool>("answered");
        // Three APIs with eleven cases each give 33 rows. The same cases are put to each API, so
        // none of them may judge a node more loosely than the others.
        for (const char *api : {"QNMerchantCenter.workbench.getWorkbenchApps", "QNMerchantCenter.workbench.getAllApps",
                                "QNMerchantCenter.workbench.getNodeList"}) {
            QTest::addRow("%s: the organisation's own account at its group", api) << api << "10001" << "8002" << "7002" << true;
            QTest::addRow("%s: the organisation's own account at its store", api) << api << "10001" << "8002" << "7201" << true;
            QTest::addRow("%s: another organisation's account", api) << api << "10003" << "8003" << "7002" << false;
            QTest::addRow("%s: another organisation's account, a store node", api) << api << "10003" << "8003" << "7201" << false;
            // An empty bosId is still sent, as an empty string. It is accepted here because
            // account 10001 belongs to the node's organisation; account 10006 sends the same and
            // is refused below.
            QTest::addRow("%s: the organisation's account switching from its single store", api) << api << "10001" << "" << "7002" << true;
            QTest::addRow("%s: another account of the organisation at its group", api) << api << "10012" << "8002" << "7002" << true;
            // The body claims organisation 8002, which fits the node, but the account belongs to
            // 8003. The claim must not count.
            QTest::addRow("%s: another organisation's account naming this one", api) << api << "10003" << "8002" << "7002" << false;
            // Differs from the first row in the node only: 7999 instead of 7002.
            QTest::addRow("%s: a node that does not exist", api) << api << "10001" << "8002" << "7999" << false;
            QTest::addRow("%s: an account of no organisation naming a node", api) << api << "10006" << "8002" << "7002" << false;
            QTest::addRow("%s: an account of no organisation naming a node only", api) << api << "10006" << "" << "7002" << false;
            // Expects the same refusal as for the real node 7002 in the row before, so the answer
            // does not reveal which nodes exist.
            QTest::addRow("%s: an account of no organisation naming a node that does not exist", api)
                << api << "10006" << "" << "7999" << false;
        }
    }
    void aNodesWorkbenchOnlyToItsOrganisation()
    {
        QFETCH(QString, api);
        QFETCH(QString, wid);
        QFETCH(QString, bosId);
        QFETCH(QString, vid);
        QFETCH(bool, answered);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(wid));
        // The account number in the param is the session's own in every row, so a refusal is about
        // the organisation or the node and not about a mismatched account.
        const QJsonObject body{{"appApiName", api},
                               {"headers", QJsonObject{{"channelType", 1}}},
                               {"param", QJsonObject{{"wid", wid}, {"bosId", bosId}, {"vid", vid}, {"vidType", "1"},
                                                     {"pageSize", 10}}}};
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, QStringLiteral("/api"), body);
        if (answered) {
            // The layout answers in the merchant centre's envelope ("code"), the others in the gateway's.
            const bool ok = answer.contains("code") ? answer.value("code").toInt(-1) == 0
                                                    : answer.value("errcode").toString() == "0";
            // toInt(-1) keeps a "code" that is not a number from counting as success, which a
            // default of 0 would allow. A success without a data object fails as well.
            QVERIFY2(ok && answer.value("data").isObject(), qPrintable(QJsonDocument(answer).toJson()));
        } else {
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("1010920400003"));
            QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("无权操作该组织"));
            // Both a missing "data" and a null one are accepted. The contains() test is needed
            // because a missing key reads as undefined, for which isNull() is false.
            QVERIFY(!answer.contains("data") || answer.value("data").isNull());
        }
        gateway.stop();
    }

    // A change that does not carry the session's token acts for nobody, whoever is signed in.
    void aChangeWithoutTheSessionsToken()
    {
        // The request is built by hand and not through SandboxTestClient::signedPost(), so that it
        // goes out without the token. Account 10006 can make this very change in
        // aMemberMakesTheChange(), which leaves the missing token as the reason for the refusal.
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(QStringLiteral("10006")));
        const QJsonObject before = fcState(gateway);
        QNetworkAccessManager manager;
        // Keeps the request to the local gateway from being sent through a proxy set for the
        // application.
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(QUrl(gateway.baseUrl() + QStringLiteral("/zodud/ec/coupon/consumeCoupon")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        const QJsonObject body{{"timestamp", "1700000000000"},
                               {"param", QJsonObject{{"storeId", kFcStore}, {"code", "880023456789"}}}};
        QNetworkReply *reply = manager.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        // The signal is connected before isFinished() is asked, and the loop runs only while the
        // reply is open. Entering it after finished() had been emitted would wait for a quit that
        // no longer comes.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        // A reply belongs to the caller; it is released only after its body has been read.
        reply->deleteLater();
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("40001"));
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("登录已失效，请重新登录"));
        QCOMPARE(fcState(gateway), before);
        gateway.stop();
    }

    // A guide named in the body is only a choice among the store's own.
    void aGuideNamedInTheBody_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("errcode");
        // The session is account 10006 in all four rows and only the named guide changes, so the
        // codes speak of the guide and not of the signed-in account.
        QTest::newRow("the session's own") << QStringLiteral("10006") << QStringLiteral("0");
        QTest::newRow("an account of the store") << QStringLiteral("10001") << QStringLiteral("0");
        // The code 40003 is also the one for an account that is no member of the store. The test
        // therefore compares the message too, which here speaks of the guide.
        QTest::newRow("another merchant's account") << QStringLiteral("10008") << QStringLiteral("40003");
        QTest::newRow("a member of another store") << QStringLiteral("10005") << QStringLiteral("40003");
    }
    void aGuideNamedInTheBody()
    {
        QFETCH(QString, guide);
        QFETCH(QString, errcode);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(QStringLiteral("10006")));
        const QJsonObject before = fcState(gateway);
        const QJsonObject answer = SandboxTestClient::signedPost(
            gateway, QStringLiteral("/zodud/ec/coupon/consumeCoupon"),
            {{"param", QJsonObject{{"storeId", kFcStore}, {"code", "880023456789"}, {"guiderWid", guide}}}});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // The state is compared for the refusals only, since the accepted rows do redeem the
        // coupon.
        if (errcode != QLatin1String("0")) {
            QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("该导购不是本门店的员工"));
            QCOMPARE(fcState(gateway), before);
        }
        gateway.stop();
    }

    // A store's data read: the viewer reads it, the others are refused.
    void aStoreReadIsJudgedToo_data()
    {
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("errcode");
        // The viewer gets "0" here, while every change it tries at this store is refused with
        // 40301: reading and changing are judged apart.
        QTest::newRow("the viewer") << QStringLiteral("10007") << QStringLiteral("0");
        QTest::newRow("a member") << QStringLiteral("10006") << QStringLiteral("0");
        QTest::newRow("unknown account") << QStringLiteral("99999") << QStringLiteral("40004");
        QTest::newRow("another merchant") << QStringLiteral("10008") << QStringLiteral("40005");
        QTest::newRow("a member of another store") << QStringLiteral("10005") << QStringLiteral("40003");
    }
    void aStoreReadIsJudgedToo()
    {
        QFETCH(QString, wid);
        QFETCH(QString, errcode);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(wid));
        // One coupon read stands for all, and only the code is compared. The messages, and the
        // other reads, are covered by everyStoreReadIsJudgedByTheAccount().
        const QJsonObject answer = SandboxTestClient::signedPost(
            gateway, QStringLiteral("/zodud/ec/coupon/checkConsumeCouponByCode"),
            {{"param", QJsonObject{{"storeId", kFcStore}, {"code", "880023456789"}}}});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        gateway.stop();
    }

    // Reading a store's data as an account that may not see it: refused with its message
    // before any service answers, and nothing changes.
    void everyStoreReadIsJudgedByTheAccount_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("errmsg");
        struct Forgery
        {
            const char *name;
            const char *wid;
            const char *errcode;
            const char *errmsg;
        };
        // The viewer is not among them, as it may read at its own store; what its rights there
        // leave out is tested by aServiceJudgesByTheViewersOwnRights().
        const Forgery forgeries[] = {
            {"unknown account", "99999", "40004", "账号无权访问，请重新登录"},
            {"another merchant's account", "10008", "40005", "该门店不属于当前商家，请重新选择门店"},
            {"a member of another store", "10005", "40003", "您不是该门店的员工，请重新选择门店"},
        };
        for (const FcRead &read : fcReads()) {
            // A copy for each read, with the read's own store put in. The param is the same for
            // the three forgeries, so their rows differ in the account alone.
            QJsonObject param = read.param;
            param.insert("storeId", QString::fromLatin1(read.store));
            for (const Forgery &forgery : forgeries) {
                QTest::addRow("%s as %s", read.route, forgery.name)
                    << QString::fromLatin1(read.route) << param << QString::fromLatin1(forgery.wid)
                    << QString::fromLatin1(forgery.errcode) << QString::fromUtf8(forgery.errmsg);
            }
        }
    }
    void everyStoreReadIsJudgedByTheAccount()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, wid);
        QFETCH(QString, errcode);
        QFETCH(QString, errmsg);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        // A member reads it: the route is a service's, and the refusals below are the account's.
        gateway.setSession(fcSession(QStringLiteral("10006")));
        const FcCall call = fcCall(gateway, route, param);
        QVERIFY2(call.claimed, "a store read no service answers");
        const QJsonObject member = SandboxTestClient::signedPost(gateway, call.path, call.body);
        // Shows that the param is complete and the data exists. Without it, a refusal could also
        // come from a request that the service cannot answer for anyone.
        QVERIFY2(member.value("errcode").toString() == "0", qPrintable(QJsonDocument(member).toJson()));

        // The account is changed on the running gateway and the identical call is sent again, so
        // the session is the only difference between the two answers.
        gateway.setSession(fcSession(wid));
        // Taken after the member's read, so anything that read may have stored does not count as a
        // change by the refused account.
        const QJsonObject before = fcState(gateway);
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, call.path, call.body);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(answer.value("errmsg").toString(), errmsg);
        QVERIFY(!answer.contains("data") || answer.value("data").isNull());
        QCOMPARE(fcState(gateway), before);
        gateway.stop();
    }

    // Another merchant's account that names no store reads nothing of this merchant's: it gets
    // what a merchant without any store gets.
    void anotherMerchantNamingNoStore_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        // The param is used as listed, without a "storeId".
        for (const FcRead &read : fcReads())
            QTest::addRow("%s", read.route) << QString::fromLatin1(read.route) << read.param;
    }
    void anotherMerchantNamingNoStore()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        const FcCall call = fcCall(gateway, route, param);
        // Account 10002 supplies the expected answer. No literal is written down, so the test
        // holds for reads that give an empty list as well as for those that give an error.
        gateway.setSession(fcSession(QStringLiteral("10002")));
        const QJsonObject storeless = SandboxTestClient::signedPost(gateway, call.path, call.body);
        gateway.setSession(fcSession(QStringLiteral("10008")));
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, call.path, call.body);
        // The whole answers are compared, not just their codes, so any extra value shown to
        // account 10008 fails the row.
        QCOMPARE(answer, storeless);
        gateway.stop();
    }

    // An unknown account is refused its reads even where it names no store.
    void anUnknownAccountNamingNoStore_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        for (const FcRead &read : fcReads())
            QTest::addRow("%s", read.route) << QString::fromLatin1(read.route) << read.param;
    }
    void anUnknownAccountNamingNoStore()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(QStringLiteral("99999")));
        const FcCall call = fcCall(gateway, route, param);
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, call.path, call.body);
        // The same code and message as when the account does name a store: being unknown is
        // enough, whatever the body says.
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("40004"));
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("账号无权访问，请重新登录"));
        gateway.stop();
    }

    // A service's own right check reads the account's rights at the store: the viewer of store
    // 7001 may look at its orders, after-sale cases, customers and goods, but holds neither the
    // counter billing nor the prescription right there, though the store grants both to its
    // members.
    void aServiceJudgesByTheViewersOwnRights_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errmsg"); // the viewer's refusal ("errorType N": in the data); empty: it reads
        // The order of the cases matters: the expected refusals are picked out first, and only
        // then are reads skipped for their store or their rights. Of the 21 reads 9 become rows:
        // four that the viewer may read, the three billing reads, the prescription list and the
        // member status check.
        for (const FcRead &read : fcReads()) {
            const QString route = QString::fromLatin1(read.route);
            QString refusal;
            if (route == "ZODud.openMember.offlineMemberStatusCheck")
                refusal = QStringLiteral("errorType 5"); // told in the data: the store has no counter for it
            else if (route.startsWith("ZODud.billing."))
                refusal = QStringLiteral("您的账号无开单权限，请联系店长");
            else if (route == "VAVIrezorir.order.queryMedicalFormList")
                refusal = QStringLiteral("您没有查看处方单的权限，请联系管理员");
            else if (QLatin1String(read.store) != kFcStore)
                continue; // another store's data: the viewer is no member there
            else if (!route.startsWith("ec/order/") && !route.startsWith("ec/rights/") && !route.startsWith("ec/guideCustomer/")
                     && route != "ec/goods/queryGoodsList")
                continue; // rights the store does not grant either: told by each service's own test
            // Each remaining read is put to store 7001, the one where account 10007 is the viewer.
            QJsonObject param = read.param;
            param.insert("storeId", kFcStore);
            QTest::addRow("%s", read.route) << route << param << refusal;
        }
    }
    void aServiceJudgesByTheViewersOwnRights()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errmsg);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        const FcCall call = fcCall(gateway, route, param);
        gateway.setSession(fcSession(QStringLiteral("10006")));
        // The member must succeed first on the same call. The refusal that follows then comes from
        // what the viewer lacks and not from the store or the param.
        QCOMPARE(SandboxTestClient::signedPost(gateway, call.path, call.body).value("errcode").toString(), QStringLiteral("0"));
        gateway.setSession(fcSession(QStringLiteral("10007")));
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, call.path, call.body);
        // Three outcomes are told apart by the text of the column: empty for a plain success,
        // "errorType N" for a success whose data carries the refusal, and anything else for an
        // error with that message.
        if (errmsg.isEmpty()) {
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        } else if (errmsg.startsWith("errorType ")) {
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
            // mid(10) cuts off "errorType " with its space, so "errorType 5" gives 5. A missing
            // errorType reads as -1 and cannot match.
            QCOMPARE(answer.value("data").toObject().value("errorType").toInt(-1), errmsg.mid(10).toInt());
        } else {
            // The code is the one the viewer also gets for a change, so the message is what shows
            // that the service's own right check refused.
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("40301"));
            QCOMPARE(answer.value("errmsg").toString(), errmsg);
        }
    }

    // A service that reads rights reads the account's own: the viewer of store 7001 has no
    // prescription right there, though the store grants it to its members.
    void aViewerReadsWithItsOwnRights_data()
    {
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("errmsg");
        QTest::newRow("a member") << QStringLiteral("10006") << QStringLiteral("0") << QStringLiteral("success");
        QTest::newRow("the viewer") << QStringLiteral("10007") << QStringLiteral("40301")
                                    << QStringLiteral("您没有查看处方单的权限，请联系管理员");
    }
    void aViewerReadsWithItsOwnRights()
    {
        QFETCH(QString, wid);
        QFETCH(QString, errcode);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(wid));
        const QJsonObject answer = SandboxTestClient::signedPost(
            gateway, QStringLiteral("/api"),
            {{"appApiName", "VAVIrezorir.order.queryMedicalFormList"},
             {"param", QJsonObject{{"storeId", kFcStore}, {"pageIndex", 1}, {"pageSize", 10}}}});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // QTEST fetches the "errmsg" column by itself, which is why there is no QFETCH for it.
        // Only a refusal has its message compared.
        if (errcode != QLatin1String("0"))
            QTEST(answer.value("errmsg").toString(), "errmsg");
        gateway.stop();
    }

    // The place a read acts for is the one its scene fills: the store in scenes 1, 2 and 6,
    // the site in scene 3 and the community in scene 4, where the store id is "0".
    void thePlaceIsTheScenes_data()
    {
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("scene 1, own store") << QStringLiteral("10006")
            << QJsonObject{{"sceneType", 1}, {"storeId", "7001"}} << QStringLiteral("0");
        QTest::newRow("scene 2, own store") << QStringLiteral("10006")
            << QJsonObject{{"sceneType", 2}, {"storeId", "7002"}} << QStringLiteral("0");
        QTest::newRow("scene 6, own store") << QStringLiteral("10006")
            << QJsonObject{{"sceneType", 6}, {"storeId", "7101"}} << QStringLiteral("0");
        QTest::newRow("scene 1, another's store") << QStringLiteral("10005")
            << QJsonObject{{"sceneType", 1}, {"storeId", "7001"}} << QStringLiteral("40003");
        // The site is repeated as the store id here; the scene 3 row for account 10005 gives two
        // different places and so shows which of them is judged.
        QTest::newRow("scene 3, own site") << QStringLiteral("10006")
            << QJsonObject{{"sceneType", 3}, {"siteId", "7010"}, {"storeId", "7010"}} << QStringLiteral("0");
        // Store 7003 is the account's own and site 7010 is not. The refusal shows that scene 3
        // looks at the site even when the store would pass.
        QTest::newRow("scene 3, a site not the account's") << QStringLiteral("10005")
            << QJsonObject{{"sceneType", 3}, {"siteId", "7010"}, {"storeId", "7003"}} << QStringLiteral("40003");
        QTest::newRow("scene 4, own community, store 0") << QStringLiteral("10006")
            << QJsonObject{{"sceneType", 4}, {"communityId", "7030"}, {"siteId", "401"}, {"storeId", "0"}}
            << QStringLiteral("0");
        // The same for scene 4: the account's own store 7003 does not make up for a community that
        // is not its own.
        QTest::newRow("scene 4, a community not the account's") << QStringLiteral("10005")
            << QJsonObject{{"sceneType", 4}, {"communityId", "7030"}, {"siteId", "401"}, {"storeId", "7003"}}
            << QStringLiteral("40003");
        // Account 10006 passes every other row it appears in. Here the community is left out, and
        // neither the site nor the store id "0" may take its place.
        QTest::newRow("scene 4, no community") << QStringLiteral("10006")
            << QJsonObject{{"sceneType", 4}, {"siteId", "401"}, {"storeId", "0"}} << QStringLiteral("40003");
    }
    void thePlaceIsTheScenes()
    {
        QFETCH(QString, wid);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(wid));
        // Both reads are asked with the same param and must agree. They share one row, so the
        // failure text names the route that went wrong.
        for (const char *route : {"VAVIrezorir.guide.getActivityNoticeInfo", "VAVIrezorir.activity.getOrderRank"}) {
            const QJsonObject answer = SandboxTestClient::signedPost(
                gateway, QStringLiteral("/api"), {{"appApiName", QLatin1String(route)}, {"param", param}});
            const QString got = answer.value("errcode").toString();
            QVERIFY2(got == errcode, qPrintable(QStringLiteral("%1: %2 %3").arg(QLatin1String(route), got,
                                                                             answer.value("errmsg").toString())));
        }
        gateway.stop();
    }

    // A forger names a place of its own in the scene fields (a site in scene 3, a community in
    // scene 4) beside another store's "storeId", which the services act on: every read and every
    // change is judged at that store too, refused with its message, and nothing changes.
    void aPlaceOfItsOwnBesideAnotherStore_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("errmsg");
        struct Forgery
        {
            const char *name;
            const char *wid;
            QJsonObject scene;
            const char *errcode;
            const char *errmsg;
        };
        // Each forger names a place it really belongs to, 8001 for account 10008 and 7003 for
        // account 10005, so a check that looked at the scene's place alone would let it through.
        // The expected refusal is the one for the store in "storeId".
        const Forgery forgeries[] = {
            {"another merchant's account naming its store as a site", "10008",
             {{"sceneType", 3}, {"siteId", "8001"}}, "40005", "该门店不属于当前商家，请重新选择门店"},
            {"another merchant's account naming its store as a community", "10008",
             {{"sceneType", 4}, {"communityId", "8001"}, {"siteId", "401"}}, "40005", "该门店不属于当前商家，请重新选择门店"},
            {"a member of another store naming it as a site", "10005",
             {{"sceneType", 3}, {"siteId", "7003"}}, "40003", "您不是该门店的员工，请重新选择门店"},
            {"a member of another store naming it as a community", "10005",
             {{"sceneType", 4}, {"communityId", "7003"}, {"siteId", "401"}}, "40003", "您不是该门店的员工，请重新选择门店"},
        };
        // Crosses one route with the four forgeries. Reads and changes both go through it, so they
        // are tested with the same set of tricks.
        const auto rows = [&](const QString &route, const QJsonObject &given, const char *store) {
            for (const Forgery &forgery : forgeries) {
                QJsonObject param = given;
                for (auto it = forgery.scene.begin(); it != forgery.scene.end(); ++it)
                    param.insert(it.key(), it.value());
                // Inserted last, so the foreign store stands whatever the read or the scene put
                // into the param.
                param.insert("storeId", QString::fromLatin1(store));
                QTest::addRow("%s as %s", qPrintable(route), forgery.name)
                    << route << param << QString::fromLatin1(forgery.wid) << QString::fromLatin1(forgery.errcode)
                    << QString::fromUtf8(forgery.errmsg);
            }
        };
        // A read is aimed at the store that holds its data, which may be 7020 or 7006; the changes
        // are all aimed at 7001.
        for (const FcRead &read : fcReads())
            rows(QString::fromLatin1(read.route), read.param, read.store);
        for (const QString &route : SandboxChangingRoutes::all())
            rows(route, {}, "7001");
    }
    void aPlaceOfItsOwnBesideAnotherStore()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, wid);
        QFETCH(QString, errcode);
        QFETCH(QString, errmsg);
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession(fcSession(wid));
        const FcCall call = fcCall(gateway, route, param);
        QVERIFY2(call.claimed, "a route no service answers");
        const QJsonObject before = fcState(gateway);
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, call.path, call.body);
        // The community group buy judges the community it acts on itself (the scene's place
        // here, the forger's own) and refuses for what that community lacks.
        if (route.startsWith(QLatin1String("VAVIrezorir.communityGroupon."))) {
            // Only a failure is asked for, as the code depends on what the named community lacks.
            QVERIFY2(answer.value("errcode").toString() != "0", qPrintable(QJsonDocument(answer).toJson()));
        } else {
            QCOMPARE(answer.value("errcode").toString(), errcode);
            QCOMPARE(answer.value("errmsg").toString(), errmsg);
        }
        // Applies to both branches: however the request was refused, it must hand out no data and
        // leave the state as it was.
        QVERIFY(!answer.contains("data") || answer.value("data").isNull());
        QCOMPARE(fcState(gateway), before);
        gateway.stop();
    }

    // The rights the workbench is built from are the account's own at the store.
    void theRightsAreTheAccountsOwn_data()
    {
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("mayShip");
        QTest::newRow("a member") << QStringLiteral("10006") << kFcStore << QStringLiteral("0") << true;
        QTest::newRow("the viewer") << QStringLiteral("10007") << kFcStore << QStringLiteral("0") << false;
        // SandboxStores is asked directly here and answers 40003 for every account without access
        // to the store. The 40004 and 40005 that unknown and foreign accounts get in the other
        // tests are not expected from it.
        QTest::newRow("the viewer elsewhere") << QStringLiteral("10007") << QStringLiteral("7003") << QStringLiteral("40003") << false;
        QTest::newRow("another merchant") << QStringLiteral("10008") << kFcStore << QStringLiteral("40003") << false;
        // Account 10008 may ship at its own store 8001 but gets nothing at 7001, so the right
        // depends on account and store together.
        QTest::newRow("another merchant, own store") << QStringLiteral("10008") << QStringLiteral("8001") << QStringLiteral("0") << true;
        QTest::newRow("unknown account") << QStringLiteral("99999") << kFcStore << QStringLiteral("40003") << false;
    }
    // Runs without a gateway or a session: the account is passed to answer() as an argument, while
    // the body names only the store.
    void theRightsAreTheAccountsOwn()
    {
        QFETCH(QString, wid);
        QFETCH(QString, storeId);
        QFETCH(bool, mayShip);
        const SandboxStores stores(SandboxGateway::defaultFixturesDir());
        const std::optional<QJsonObject> answer =
            stores.answer(QString::fromLatin1(SandboxStores::RightsPath), {{"param", QJsonObject{{"storeId", storeId}}}}, wid);
        // answer() returns an optional, and an empty one must stop the test before it is
        // dereferenced below.
        QVERIFY(answer);
        QTEST(answer->value("errcode").toString(), "errcode");
        // The rights come as one string joined with semicolons. Splitting it compares whole
        // entries, so a longer key that merely contains this text does not count. A refusal
        // without data gives an empty list and so false, as its rows expect.
        QCOMPARE(answer->value("data").toObject().value("keys").toString().split(';').contains("zoDud#work.order#shippingmanage"),
                 mayShip);
    }
};

// The moc output included below belongs to the class declared in this .cpp, and its slots could
// not be found or linked without it.
QN_TEST_MAIN(tst_SandboxForgedChanges)
#include "tst_SandboxForgedChanges.moc"
