// The sandbox's customer sends on their own: batch coupon sends (at once with failed sends, as a
// background task, over the limits), a guide task's sends and message sends, each refused
// without the store's right, for a customer the user may not act on, and never taking the
// sending guide or unknown keys from the body.

#include "QNTestMain.h"
#include "SandboxCustomerSends.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Who asks a question: the store travels in the body's param, the session beside it in the
// request. A default-made value has neither, which is how a request without a store is formed.
struct SendsAsk
{
    QString store;
    QString session;
};

// Runs one request through the service's answer() and hands back the parsed envelope, with
// errcode, errmsg and data. The param is taken by value, so inserting the store leaves the
// caller's object untouched and one body can be sent several times, as
// runningTasksLimitBackgroundSends does.
QJsonObject sendsAsk(SandboxCustomerSends &sends, const QString &route, QJsonObject param, const SendsAsk &who)
{
    // An empty store leaves the key out altogether instead of sending an empty text; the rows
    // named "no store" expect 40001 for it.
    if (!who.store.isEmpty())
        param.insert(QStringLiteral("storeId"), who.store);
    RequestContext request;
    request.routeKey = route;
    // A key with a leading slash goes in as a path, any other as an API name.
    request.isApi = !route.startsWith(QLatin1Char('/'));
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = who.session;
    // A body that is no JSON object turns into an empty object here, so errcode reads as "" and
    // the caller's comparison fails instead of crashing.
    return QJsonDocument::fromJson(sends.answer(request).body).object();
}

// Consecutive ids from the first on: sendsWidList(1001, 20) gives 1001 to 1020.
QJsonArray sendsWidList(qint64 first, int count)
{
    QJsonArray wids;
    for (int i = 0; i < count; ++i)
        wids.append(first + i);
    return wids;
}

// Coupon entries for a batch send, in the order given. A task send names the same things couponId
// and couponNum, so this list does not fit there.
QJsonArray sendsCouponList(std::initializer_list<std::pair<qint64, qint64>> entries)
{
    QJsonArray list;
    for (const auto &[id, number] : entries)
        list.append(QJsonObject{{"cardTemplateId", id}, {"number", number}});
    return list;
}

// The body of a batch send. The rows at store 7002 pass channel 944 and the others rely on the
// default 945, save the one that tries 946 to be refused.
QJsonObject sendsBatch(const QJsonArray &wids, const QJsonArray &coupons, const QJsonValue &channel = 945)
{
    return {{"issueWidList", wids}, {"couponBatchIssueNumVoList", coupons}, {"acquireChannel", channel}};
}

// The routes come from the service's own constants, so a changed route is followed here without an
// edit.
const QString kBatch = QString::fromLatin1(SandboxCustomerSends::BatchSendCouponApi);
const QString kAppoint = QString::fromLatin1(SandboxCustomerSends::AppointSendApi);
const QString kMessage = QString::fromLatin1(SandboxCustomerSends::SendMessagePath);
const QString kCouponTabs = QString::fromLatin1(SandboxCustomerSends::CouponTabsApi);
const QString kCouponList = QString::fromLatin1(SandboxCustomerSends::CouponListPath);

// The coupon ids of a list answer in the order of its rows, so comparing them checks sorting and
// paging too. An answer without data gives an empty list.
QList<qint64> sendsListIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids << row.toObject().value("couponTemplateId").toInteger();
    return ids;
}
// Both constants hold the same session; only the store differs. At 7001 user 10006 acts for the
// whole store, at 7002 as a guide who reaches just his own customers.
const SendsAsk kStoreWide{QStringLiteral("7001"), QStringLiteral("10006")};
const SendsAsk kGuide{QStringLiteral("7002"), QStringLiteral("10006")};
} // namespace

// Each slot ending in _data fills the table for the test of the same name, which then runs once
// per row. The tests build a new service from the fixtures, or a new gateway in the last one, so
// stock, running tasks and recorded sends do not leak from one row to the next. The expected ids
// and counts depend on those fixtures and must change with them.
class tst_SandboxCustomerSends : public QObject
{
    Q_OBJECT

private slots:
    // Two codes are told apart: errcode refuses the request as a whole, while errorCode is the
    // sendCouponErrorCode inside an answer whose errcode is "0". On refused rows the columns after
    // errcode are not read.
    void batchSendOutcomes_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("successCount");
        QTest::addColumn<int>("failedCount");
        QTest::addColumn<bool>("isAsync");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("firstReason");

        QTest::newRow("store-wide, at once") << "7001" << sendsBatch({1001, 1002}, sendsCouponList({{60001, 2}}))
                                             << "0" << 2 << 0 << false << 0 << "";
        QTest::newRow("guide's own customer") << "7002" << sendsBatch({2001}, sendsCouponList({{60001, 1}}), 944)
                                              << "0" << 1 << 0 << false << 0 << "";
        // Ids may come as text; "10x1" further down shows that the text must still be a number.
        QTest::newRow("wids as text") << "7002" << sendsBatch({"2001", "2002"}, sendsCouponList({{60001, 1}}), 944)
                                      << "0" << 2 << 0 << false << 0 << "";
        // 2001 is the guide's own customer, yet the one foreign id beside it refuses the whole
        // send: nothing goes to 2001 either.
        QTest::newRow("another guide's customer") << "7002" << sendsBatch({2001, 2013}, sendsCouponList({{60001, 1}}), 944)
                                                  << "40303" << 0 << 0 << false << 0 << "";
        QTest::newRow("a customer of another store") << "7001" << sendsBatch({1001, 2001}, sendsCouponList({{60001, 1}}))
                                                     << "40303" << 0 << 0 << false << 0 << "";
        QTest::newRow("store without the right") << "7003" << sendsBatch({1001}, sendsCouponList({{60001, 1}}))
                                                 << "40301" << 0 << 0 << false << 0 << "";
        QTest::newRow("no store") << "" << sendsBatch({1001}, sendsCouponList({{60001, 1}}))
                                  << "40001" << 0 << 0 << false << 0 << "";
        QTest::newRow("no customers") << "7001" << sendsBatch({}, sendsCouponList({{60001, 1}}))
                                      << "40002" << 0 << 0 << false << 0 << "";
        QTest::newRow("no coupons") << "7001" << sendsBatch({1001}, {}) << "40002" << 0 << 0 << false << 0 << "";
        QTest::newRow("unknown channel") << "7001" << sendsBatch({1001}, sendsCouponList({{60001, 1}}), 946)
                                         << "40002" << 0 << 0 << false << 0 << "";
        QTest::newRow("a count of 0") << "7001" << sendsBatch({1001}, sendsCouponList({{60001, 0}}))
                                      << "40002" << 0 << 0 << false << 0 << "";
        QTest::newRow("a wid that is no id") << "7001" << sendsBatch({"10x1"}, sendsCouponList({{60001, 1}}))
                                             << "40002" << 0 << 0 << false << 0 << "";
        // One customer more than the 20 of the background row below. Going over a limit is no
        // refusal: errcode stays "0", the inner code is 2 and both counts are 0.
        QTest::newRow("21 customers") << "7001" << sendsBatch(sendsWidList(1001, 21), sendsCouponList({{60001, 1}}))
                                      << "0" << 0 << 0 << false << 2 << "";
        // The limit is on the sum over the kinds, 51 + 50 = 101, with just two kinds and one
        // customer, so no other limit is in play.
        QTest::newRow("101 coupons") << "7001" << sendsBatch({1001}, sendsCouponList({{60001, 51}, {60004, 50}}))
                                     << "0" << 0 << 0 << false << 2 << "";
        // Eleven kinds of one coupon each make a total of 11, far below the row above, so it is
        // the number of kinds that goes over.
        QTest::newRow("11 kinds")
            << "7001"
            << sendsBatch({1001}, sendsCouponList({{60001, 1}, {60002, 1}, {60003, 1}, {60004, 1}, {60005, 1}, {60006, 1},
                                                   {60007, 1}, {60008, 1}, {60009, 1}, {60010, 1}, {60011, 1}}))
            << "0" << 0 << 0 << false << 2 << "";
        // 20 customers times 3 coupons are 60, which the service takes as a background task. The
        // answer comes before any result, so both counts are 0 although the send is accepted and
        // recorded.
        QTest::newRow("a background task") << "7001" << sendsBatch(sendsWidList(1001, 20), sendsCouponList({{60001, 3}}))
                                           << "0" << 0 << 0 << true << 0 << "";
        // The failure counts once per customer and coupon kind, not once per coupon: two coupons
        // asked for give a failedCount of 1, and none of the two is sent.
        QTest::newRow("over the per-customer limit") << "7001" << sendsBatch({1001}, sendsCouponList({{60002, 2}}))
                                                     << "0" << 0 << 1 << false << 0 << "超过每人限领数量";
        // The stock of 60003 is 3. Customer 1001 takes 2, which leaves 1, and 1002 then fails as a
        // whole rather than getting the last one. The customers must be served in list order for
        // this.
        QTest::newRow("out of stock for the second") << "7001" << sendsBatch({1001, 1002}, sendsCouponList({{60003, 2}}))
                                                     << "0" << 1 << 1 << false << 0 << "优惠券库存不足";
        // An unknown coupon fails by itself and does not stop the entry after it: 60001 still
        // reaches the customer.
        QTest::newRow("unknown coupon") << "7001" << sendsBatch({1001}, sendsCouponList({{69999, 1}, {60001, 1}}))
                                        << "0" << 1 << 1 << false << 0 << "优惠券不存在";
    }
    void batchSendOutcomes()
    {
        QFETCH(QString, store);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(int, successCount);
        QFETCH(int, failedCount);
        QFETCH(bool, isAsync);
        QFETCH(int, errorCode);
        QFETCH(QString, firstReason);
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = sendsAsk(sends, kBatch, param, {store, QStringLiteral("10006")});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refusal must carry a message and leave no record. It has no result to compare, so the
        // test ends here.
        if (errcode != QLatin1String("0")) {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            QVERIFY(sends.sends().isEmpty());
            return;
        }
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("successCount").toInt(), successCount);
        QCOMPARE(data.value("failedCount").toInt(), failedCount);
        QCOMPARE(data.value("isAsync").toBool(), isAsync);
        QCOMPARE(data.value("sendCouponErrorCode").toInt(), errorCode);
        const QJsonArray failures = data.value("failureAsyncIssueCouponVoList").toArray();
        QCOMPARE(failures.size(), failedCount);
        // Rows without failures leave the reason empty, which also keeps first() from being called
        // on an empty array.
        if (!firstReason.isEmpty())
            QCOMPARE(failures.first().toObject().value("reason").toString(), firstReason);
        // A send over the limits sends nothing.
        QCOMPARE(sends.sends().size(), errorCode == 0 ? 1 : 0);
    }

    // Stock is kept between requests to the same service, so the two sends here must go through
    // one instance: 3 - 2 = 1, and the second request for 2 finds too few.
    void sentCouponsLeaveTheStock()
    {
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        QCOMPARE(sends.stock(60003), qint64(3));
        sendsAsk(sends, kBatch, sendsBatch({1001}, sendsCouponList({{60003, 2}})), kStoreWide);
        QCOMPARE(sends.stock(60003), qint64(1));
        const QJsonObject again = sendsAsk(sends, kBatch, sendsBatch({1002}, sendsCouponList({{60003, 2}})), kStoreWide);
        QCOMPARE(again.value("data").toObject().value("failedCount").toInt(), 1);
        // The failed send took nothing, not even the one coupon that was left.
        QCOMPARE(sends.stock(60003), qint64(1));
        // reset() brings back the stock of the fixtures, not the stock before the last send.
        sends.reset();
        QCOMPARE(sends.stock(60003), qint64(3));
    }

    // Two background tasks may run at once. They stay running until finishTasks() is called, so
    // the test decides when a place becomes free.
    void runningTasksLimitBackgroundSends()
    {
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        const QJsonObject big = sendsBatch(sendsWidList(1001, 20), sendsCouponList({{60001, 3}}));
        for (int i = 0; i < 2; ++i) {
            const QJsonObject data = sendsAsk(sends, kBatch, big, kStoreWide).value("data").toObject();
            QVERIFY(data.value("isAsync").toBool());
            QCOMPARE(data.value("sendCouponErrorCode").toInt(), 0);
        }
        QCOMPARE(sends.runningTasks(), 2);
        // The third task is turned down with code 1, still marked as a background send, and leaves
        // no record: the count of sends stays at 2.
        const QJsonObject full = sendsAsk(sends, kBatch, big, kStoreWide).value("data").toObject();
        QVERIFY(full.value("isAsync").toBool());
        QCOMPARE(full.value("sendCouponErrorCode").toInt(), 1);
        QCOMPARE(sends.sends().size(), 2);
        // Without this call the next request would be answered with code 1 again.
        sends.finishTasks();
        QCOMPARE(sendsAsk(sends, kBatch, big, kStoreWide).value("data").toObject().value("sendCouponErrorCode").toInt(), 0);
    }

    // The guide is the session's and only known keys are kept, whatever the body says.
    void forgedBodiesChangeNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        // The forged ids come as number and as text, under several names, so that no spelling of
        // the guide is picked up from the body.
        QJsonObject batch = sendsBatch({2001}, sendsCouponList({{60001, 1}}), 944);
        batch.insert("gwid", 10099);
        batch.insert("guiderWid", "10099");
        batch.insert("guideWid", "10099");
        batch.insert("storeWide", true);
        QTest::newRow("batch coupon send") << kBatch << batch;
        QTest::newRow("message send") << kMessage
                                      << QJsonObject{{"msgType", 2}, {"dataId", "81001"}, {"customerWidList", QJsonArray{2001}},
                                                     {"guiderWid", "10099"}, {"storeWide", true}};
        // A task send takes its customers from the task. The list naming 2013, who is on task 9101
        // but belongs to another guide, must be ignored: it neither adds him nor refuses the send.
        QTest::newRow("task send") << kAppoint
                                   << QJsonObject{{"msgType", 1}, {"dataId", "m1"}, {"cyclicQuestId", 9101},
                                                  {"guiderWid", "10099"}, {"storeWide", true}, {"customerWidList", QJsonArray{2013}}};
    }
    void forgedBodiesChangeNothing()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        // Forged keys are passed over in silence, so the request still succeeds; a refusal would
        // fail here.
        QCOMPARE(sendsAsk(sends, route, param, kGuide).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(sends.sends().size(), 1);
        // first() needs a record. The size check before it provides for that, since a failing
        // QCOMPARE leaves the test.
        const QJsonObject record = sends.sends().first();
        // The record does have a guiderWid, so its value is compared: 10006 from the session, not
        // 10099 from the body.
        QCOMPARE(record.value("guiderWid").toString(), QStringLiteral("10006"));
        QCOMPARE(record.value("storeId").toString(), QStringLiteral("7002"));
        QVERIFY(!record.contains("storeWide"));
        QVERIFY(!record.contains("gwid"));
        QVERIFY(!record.value("wids").toArray().contains(2013));
    }

    void couponTabsInFixtureOrder()
    {
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = sendsAsk(sends, kCouponTabs, {}, kGuide);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray tabs = answer.value("data").toObject().value("guideCouponTabList").toArray();
        QCOMPARE(tabs.size(), 3);
        QCOMPARE(tabs.at(0).toObject().value("tabName").toString(), QStringLiteral("全部"));
        // The third tab has type 3, the value that the discount row of couponListAnswers_data
        // passes as tabType.
        QCOMPARE(tabs.at(2).toObject().value("tabType").toInt(), 3);
        // The last argument is an empty SendsAsk, with no store and no session; the missing store
        // is what gets reported.
        QCOMPARE(sendsAsk(sends, kCouponTabs, {}, {}).value("errcode").toString(), QStringLiteral("40001"));
    }

    void couponListAnswers_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("totalCount");
        // The base for the rows below, each of which adds or replaces keys through the helper.
        const QJsonObject page1{{"pageIndex", 1}, {"pageSize", 10}, {"type", -1}};
        // Works on a copy, so page1 stays the same for the next row. insert() replaces a key that
        // is already there, which is how the second page turns pageIndex from 1 into 2.
        auto with = [](QJsonObject base, std::initializer_list<std::pair<const char *, QJsonValue>> more) {
            for (const auto &[key, value] : more)
                base.insert(QString::fromLatin1(key), value);
            return base;
        };
        // totalCount is the number of all matches, not of the rows on the page: 14 coupons give 10
        // rows here and 4 on the second page.
        QTest::newRow("all, first page") << "7001" << with(page1, {{"bizType", 1}, {"tabType", 1}}) << "0"
                                         << QList<qint64>{60001, 60002, 60003, 60004, 60005, 60006, 60007, 60008, 60009, 60010}
                                         << 14;
        QTest::newRow("all, second page") << "7001" << with(page1, {{"bizType", 1}, {"tabType", 1}, {"pageIndex", 2}}) << "0"
                                          << QList<qint64>{60011, 60012, 60013, 60014} << 14;
        QTest::newRow("discount tab") << "7002" << with(page1, {{"bizType", 2}, {"tabType", 3}}) << "0"
                                      << QList<qint64>{60002, 60009} << 2;
        // A part of the title is enough: 60003 is found here by 新客 and in listedStockFollowsSends
        // by the longer 新客专享.
        QTest::newRow("search") << "7002" << with(page1, {{"bizType", 2}, {"couponTitle", "新客"}}) << "0"
                                << QList<qint64>{60003} << 1;
        // The task id narrows the list to that task's coupons, and totalCount follows the narrowed
        // list.
        QTest::newRow("a guide task's coupons") << "7002" << with(page1, {{"bizType", 2}, {"cyclicQuestId", 95002}}) << "0"
                                                << QList<qint64>{60001, 60002} << 2;
        // bizType 1 asks for the store side. The same user may have it at 7001 but not at 7002,
        // where bizType 2 is answered.
        QTest::newRow("store side at a guide's store") << "7002" << with(page1, {{"bizType", 1}}) << "40301"
                                                       << QList<qint64>{} << 0;
        // A guide id in the body makes no store side.
        QTest::newRow("forged guide, store side")
            << "7002" << with(page1, {{"bizType", 1}, {"guiderWid", "10099"}, {"guideWid", "10099"}, {"gwid", 10099}})
            << "40301" << QList<qint64>{} << 0;
        QTest::newRow("no side") << "7001" << with(page1, {{"bizType", 0}}) << "40002" << QList<qint64>{} << 0;
        QTest::newRow("no store") << "" << with(page1, {{"bizType", 1}}) << "40001" << QList<qint64>{} << 0;
        // Refused on the guide side as well, so here it is the store that lacks the right, not the
        // side that is wrong.
        QTest::newRow("store without the right") << "7003" << with(page1, {{"bizType", 2}}) << "40301" << QList<qint64>{} << 0;
    }
    void couponListAnswers()
    {
        QFETCH(QString, store);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(QList<qint64>, ids);
        QFETCH(int, totalCount);
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = sendsAsk(sends, kCouponList, param, {store, QStringLiteral("10006")});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode != QLatin1String("0")) {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            return;
        }
        // Compares the order as well as the ids.
        QCOMPARE(sendsListIds(answer), ids);
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), totalCount);
    }

    // A row shows the stock left now; a customer already at a coupon's limit fails on it.
    void listedStockFollowsSends()
    {
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        // The title matches a single coupon, 60003, so the first row of the answer is the one to
        // watch.
        const QJsonObject ask{{"pageIndex", 1}, {"pageSize", 10}, {"bizType", 1}, {"couponTitle", "新客专享"}};
        // Asks the service anew on every call; a row kept from before the send would still show
        // the old stock.
        auto listed = [&] {
            return sendsAsk(sends, kCouponList, ask, kStoreWide).value("data").toObject().value("pageList").toArray().first().toObject();
        };
        QCOMPARE(listed().value("stock").toInt(), 3);
        QCOMPARE(listed().value("userTakeLimit").toInt(), 20);
        sendsAsk(sends, kBatch, sendsBatch({1002}, sendsCouponList({{60003, 2}})), kStoreWide);
        QCOMPARE(listed().value("stock").toInt(), 1);
        // Coupon 60002, one for each customer. Nothing in this test has sent it before, so 1001 is
        // at the limit from the fixtures alone, while 1002 still gets one.
        const QJsonObject data =
            sendsAsk(sends, kBatch, sendsBatch({1001, 1002}, sendsCouponList({{60002, 1}})), kStoreWide).value("data").toObject();
        QCOMPARE(data.value("successCount").toInt(), 1);
        QCOMPARE(data.value("failedCount").toInt(), 1);
        const QJsonObject failure = data.value("failureAsyncIssueCouponVoList").toArray().first().toObject();
        QCOMPARE(failure.value("wid").toInt(), 1001);
        QCOMPARE(failure.value("reason").toString(), QStringLiteral("超过每人限领数量"));
    }

    // For coupons, success and fail count coupons; for goods and material they count customers.
    // The wids column holds the customers in the record, including those the send did not reach.
    void taskSends_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("success");
        QTest::addColumn<int>("fail");
        QTest::addColumn<QJsonArray>("wids");
        const QJsonArray coupons{QJsonObject{{"couponId", 60001}, {"couponNum", 2}}};
        // Task 9101 at store 7002 appoints 2001-2006 of guide 10006 and 2013-2015 of another guide;
        // 2002, 2003, 2005 and 2006 do not subscribe.
        const QJsonArray ownOfTask{2001, 2002, 2003, 2004, 2005, 2006};
        // No customers are named in the body: the task gives six of the guide's own, and 6 times 2
        // coupons makes 12. The empty dataId does no harm for coupons.
        QTest::newRow("coupons to the task's own customers")
            << "7002" << QJsonObject{{"msgType", 3}, {"dataId", ""}, {"cyclicQuestId", 9101}, {"couponList", coupons}}
            << "0" << 12 << 0 << ownOfTask;
        // Twelve coupons are asked for, one of each kind for six customers. All six of 60002 go
        // out, but the stock of 60003 covers only three: 6 + 3 = 9 sent and 3 failed.
        QTest::newRow("coupons over the per-customer limit and the stock")
            << "7002"
            << QJsonObject{{"msgType", 3}, {"cyclicQuestId", 9101},
                           {"couponList", QJsonArray{QJsonObject{{"couponId", 60002}, {"couponNum", 1}},
                                                     QJsonObject{{"couponId", 60003}, {"couponNum", 1}}}}}
            << "0" << 9 << 3 << ownOfTask;
        // Of the six customers only 2001 and 2004 subscribe, hence 2 and 4. The task id is given
        // as text here and as a number elsewhere; both must work.
        QTest::newRow("goods reach the subscribers")
            << "7002" << QJsonObject{{"msgType", 2}, {"dataId", "81001"}, {"cyclicQuestId", "9101"}} << "0" << 2 << 4 << ownOfTask;
        QTest::newRow("material") << "7002" << QJsonObject{{"msgType", 1}, {"dataId", "m1"}, {"cyclicQuestId", 9101}}
                                  << "0" << 2 << 4 << ownOfTask;
        // At a store-wide task the record holds all twelve customers, and 4 + 8 accounts for each
        // of them.
        QTest::newRow("store-wide task") << "7001" << QJsonObject{{"msgType", 1}, {"dataId", "m1"}, {"cyclicQuestId", 9102}}
                                         << "0" << 4 << 8
                                         << QJsonArray{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
        // Task 9102 exists, but at store 7001. From 7002 it gets the same code as a request that
        // names no task.
        QTest::newRow("a task of another store") << "7002" << QJsonObject{{"msgType", 1}, {"dataId", "m1"}, {"cyclicQuestId", 9102}}
                                                 << "40304" << 0 << 0 << QJsonArray();
        QTest::newRow("no task") << "7002" << QJsonObject{{"msgType", 1}, {"dataId", "m1"}} << "40304" << 0 << 0 << QJsonArray();
        QTest::newRow("unknown kind") << "7002" << QJsonObject{{"msgType", 4}, {"dataId", "m1"}, {"cyclicQuestId", 9101}}
                                      << "40002" << 0 << 0 << QJsonArray();
        QTest::newRow("coupons without a list") << "7002" << QJsonObject{{"msgType", 3}, {"cyclicQuestId", 9101}}
                                                << "40002" << 0 << 0 << QJsonArray();
        QTest::newRow("goods without an id") << "7002" << QJsonObject{{"msgType", 2}, {"cyclicQuestId", 9101}}
                                             << "40002" << 0 << 0 << QJsonArray();
    }
    void taskSends()
    {
        QFETCH(QString, store);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(int, success);
        QFETCH(int, fail);
        QFETCH(QJsonArray, wids);
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = sendsAsk(sends, kAppoint, param, {store, QStringLiteral("10006")});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // One request makes one record however many customers it has, and a refused one makes
        // none.
        QCOMPARE(sends.sends().size(), errcode == QLatin1String("0") ? 1 : 0);
        if (errcode != QLatin1String("0"))
            return;
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("success").toInt(), success);
        QCOMPARE(data.value("fail").toInt(), fail);
        QCOMPARE(sends.sends().first().value("wids").toArray(), wids);
    }

    void messageSends_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("success");
        // 2001 is listed twice but must count once, so the three entries come to a single success.
        const QJsonObject goods{{"msgType", 2}, {"dataId", "81001"}, {"customerWidList", QJsonArray{2001, 2002, 2001}}};
        // 2002 does not subscribe: it cannot be reached.
        QTest::newRow("goods to own customers, each once") << kMessage << "7002" << goods << "0" << 1;
        // The same route with a prefix must give the same answer as without it.
        QTest::newRow("under the zodud prefix") << "/zodud" + kMessage << "7002" << goods << "0" << 1;
        QTest::newRow("store-wide material")
            << kMessage << "7001" << QJsonObject{{"msgType", 1}, {"dataId", "m1"}, {"customerWidList", QJsonArray{1001}}} << "0" << 1;
        QTest::newRow("another guide's customer")
            << kMessage << "7002" << QJsonObject{{"msgType", 2}, {"dataId", "81001"}, {"customerWidList", QJsonArray{2013}}}
            << "40303" << 0;
        QTest::newRow("store without the right")
            << kMessage << "7003" << QJsonObject{{"msgType", 2}, {"dataId", "81001"}, {"customerWidList", QJsonArray{1001}}}
            << "40301" << 0;
        // Too many customers refuse a message send outright, unlike a batch coupon send, which
        // answers "0" with an inner code of 2.
        QTest::newRow("21 customers")
            << kMessage << "7001" << QJsonObject{{"msgType", 2}, {"dataId", "81001"}, {"customerWidList", sendsWidList(1001, 21)}}
            << "40002" << 0;
        // Kind 3 is valid for a task send but not on this route, even with an id and an own
        // customer.
        QTest::newRow("coupons are not messages")
            << kMessage << "7002" << QJsonObject{{"msgType", 3}, {"dataId", "81001"}, {"customerWidList", QJsonArray{2001}}}
            << "40002" << 0;
        QTest::newRow("no id") << kMessage << "7002" << QJsonObject{{"msgType", 2}, {"customerWidList", QJsonArray{2001}}}
                               << "40002" << 0;
        QTest::newRow("no customers") << kMessage << "7002" << QJsonObject{{"msgType", 2}, {"dataId", "81001"}} << "40002" << 0;
        // An id that no store has gets the same code as another guide's customer.
        QTest::newRow("a wid no store has")
            << kMessage << "7001" << QJsonObject{{"msgType", 2}, {"dataId", "81001"}, {"customerWidList", QJsonArray{1999}}}
            << "40303" << 0;
    }
    void messageSends()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(int, success);
        SandboxCustomerSends sends(SandboxGateway::defaultFixturesDir());
        // The gateway's test asks handles() about other routes only, so this is where the message
        // path, with and without its prefix, is checked.
        QVERIFY(sends.handles(route));
        const QJsonObject answer = sendsAsk(sends, route, param, {store, QStringLiteral("10006")});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(sends.sends().size(), errcode == QLatin1String("0") ? 1 : 0);
        if (errcode == QLatin1String("0")) {
            QCOMPARE(answer.value("data").toObject().value("success").toInt(), success);
            // The list of reached customers must agree with the count, so an unreachable or
            // repeated customer may not show up in it.
            QCOMPARE(answer.value("data").toObject().value("successWidList").toArray().size(), success);
        }
    }

    // Takes the service from a whole gateway instead of building it alone, which shows that the
    // gateway has it registered under its type.
    void gatewayAnswersTheRoutes()
    {
        SandboxGateway gateway;
        SandboxCustomerSends &sends = gateway.service<SandboxCustomerSends>();
        QVERIFY(sends.handles(kBatch));
        QVERIFY(sends.handles(kAppoint));
        // A name that merely starts like a guide task route must not be claimed; matching on the
        // ZODud.guideTask prefix would fail here.
        QVERIFY(!sends.handles(QStringLiteral("ZODud.guideTask.other")));
    }
};

// The class with Q_OBJECT lives in this .cpp, so the .moc include after this line has to stay:
// without it the meta-object code is not built in and the test does not link.
QN_TEST_MAIN(tst_SandboxCustomerSends)
#include "tst_SandboxCustomerSends.moc"
