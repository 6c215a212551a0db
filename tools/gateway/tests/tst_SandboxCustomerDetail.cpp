// The sandbox's customer detail on its own: the general information built from the book and its
// overrides (the fixture's and a test's), the guide relationship, the call record, the opened
// conversations (with the store's send-message right), the paged return visits and the promoter
// groups, each refused for a customer the acting user may not see, an unknown one, no session,
// and a forged guide in the body.

#include "QNTestMain.h"
#include "SandboxCustomerDetail.h"
#include "SandboxGateway.h"
#include "SandboxTestService.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Asks the service object directly, with no gateway or HTTP between. Store and session are passed
// apart from param, so a test can set the acting user independently of what the body claims; an
// empty session stands for nobody signed in.
QJsonObject cdAsk(SandboxCustomerDetail &detail, const QString &route, const QJsonObject &param,
                  const QString &storeId = SandboxTestService::kStoreId, const QString &session = SandboxTestService::kSessionWid)
{
    return SandboxTestService::ask(detail, route, param, storeId, session);
}

// Missing or null data reads as an empty object, so tests that expect something empty or false
// check the errcode as well.
QJsonObject cdData(const QJsonObject &answer) { return answer.value("data").toObject(); }
// Read as text without conversion: a numeric errcode would come out empty and fail each
// comparison.
QString cdCode(const QJsonObject &answer) { return answer.value("errcode").toString(); }
} // namespace

// One service object serves all the tests, so its counters and overrides would pass from one to
// the next if init did not clear them.
class tst_SandboxCustomerDetail : public QObject
{
    Q_OBJECT

    SandboxCustomerDetail m_detail{SandboxGateway::defaultFixturesDir()};

private slots:
    // Drops the counted calls and messages, the visits made from calls, and the overrides set by a
    // test; the fixture's data stays.
    void init() { m_detail.reset(); }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        // Looks the service up by its type; taking the address only gives QVERIFY something to
        // test.
        QVERIFY(&gateway.service<SandboxCustomerDetail>());
        // Some of these paths are handled both with and without the /zodud prefix, and named calls
        // go through the same handles() as paths.
        for (const char *route : {"/ec/guideCustomer/queryCustomerGeneralInfo", "/zodud/ec/guideCustomer/queryCustomerGeneralInfo",
                                  "/ec/guideCustomer/queryCustomerTuikeInfo", "VAVIrezorir.guide.checkGuideRelationship",
                                  "ZODud.guideReturnVisit.visitCall", "ZODud.guideCustomer.queryGuideVisitRecordList",
                                  "/ec/guideCustomer/customerMessage", "/zodud/ec/guideCustomer/customerMessage"})
            QVERIFY2(m_detail.handles(QString::fromLatin1(route)), route);
        // A neighbouring path under the same guideCustomer prefix is not claimed, so handles()
        // must match more than the prefix.
        QVERIFY(!m_detail.handles(QStringLiteral("/ec/guideCustomer/queryCustomerList")));
    }

    void generalInformation_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("membershipRows");
        QTest::addColumn<QJsonValue>("bargainIndex");
        QTest::addColumn<int>("trades");
        QTest::addColumn<bool>("tuike");
        QTest::addColumn<bool>("guider");
        QTest::addColumn<bool>("visits");
        QTest::newRow("member and promoter, index overridden") << qint64(1001) << "王芳" << "13900001001" << 2
                                                            << QJsonValue("35%") << 4 << true << true << true;
        QTest::newRow("no promoter, no revisits, no guide tab") << qint64(1002) << "李伟" << "13900001002" << 2
                                                               << QJsonValue("47%") << 4 << false << false << false;
        // Undefined is what QJsonObject::value() returns for a missing key, and it differs from
        // null. This row therefore asks for the bargainIndex key to be absent, not merely empty.
        QTest::newRow("no phone, no index, no trades, no card") << qint64(1003) << "张娜" << "" << 0
                                                               << QJsonValue(QJsonValue::Undefined) << 0 << false << true << true;
        // The empty nickname here means "not checked": the test skips that comparison for this
        // row.
        QTest::newRow("only the other name key") << qint64(1005) << "" << "13900001005" << 2 << QJsonValue("68%") << 4
                                                 << false << true << true;
        // Three figures instead of four, so the list must not be padded to an even number.
        QTest::newRow("odd number of trade figures") << qint64(1007) << "赵强" << "13900001007" << 2 << QJsonValue("82%")
                                                     << 3 << false << true << true;
    }
    void generalInformation()
    {
        QFETCH(qint64, wid);
        QFETCH(QString, nickname);
        QFETCH(QString, phone);
        QFETCH(int, membershipRows);
        QFETCH(QJsonValue, bargainIndex);
        QFETCH(int, trades);
        QFETCH(bool, tuike);
        QFETCH(bool, guider);
        QFETCH(bool, visits);
        const QJsonObject answer = cdAsk(m_detail, "/ec/guideCustomer/queryCustomerGeneralInfo", {{"queryWid", wid}});
        QCOMPARE(cdCode(answer), QStringLiteral("0"));
        const QJsonObject data = cdData(answer);
        if (!nickname.isEmpty())
            QCOMPARE(data.value("nickname").toString(), nickname);
        QCOMPARE(data.value("phone").toString(), phone);
        QCOMPARE(data.value("membershipLable").toArray().size(), membershipRows);
        QCOMPARE(data.value("bargainIndex"), bargainIndex);
        QCOMPARE(data.value("tradeStatistics").toArray().size(), trades);
        QCOMPARE(data.value("isTuike").toBool(), tuike);
        // Tested with contains(), so a null cash would count as present: the key may exist for
        // promoters only.
        QCOMPARE(data.contains("cash"), tuike);
        QCOMPARE(data.value("isDisplayGuider").toBool(), guider);
        QCOMPARE(data.value("isDisplayVisitRecord").toBool(), visits);
    }

    void figuresInYuanFromTheBooksCents()
    {
        // The id is sent as text here and as a number in the table above; both forms must find the
        // customer.
        const QJsonObject data = cdData(cdAsk(m_detail, "/ec/guideCustomer/queryCustomerGeneralInfo", {{"queryWid", "1002"}}));
        // The balance is a number, while the trade figures below are ready-made text such as
        // "62.34".
        QCOMPARE(data.value("currentBalance").toDouble(), 10.0);
        QCOMPARE(data.value("currentPoint").toInteger(), qint64(150));
        QCOMPARE(data.value("couponCount").toInteger(), qint64(2));
        const QJsonArray trades = data.value("tradeStatistics").toArray();
        // The order of the figures is fixed, as they are read by position: the total spent at 0,
        // then a plain count with no decimals at 1.
        QCOMPARE(trades.at(0).toObject().value("lable").toString(), QStringLiteral("累计消费"));
        QCOMPARE(trades.at(0).toObject().value("value").toString(), QStringLiteral("62.34"));
        QCOMPARE(trades.at(1).toObject().value("value").toString(), QStringLiteral("2"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        const QStringList routes{"/ec/guideCustomer/queryCustomerGeneralInfo", "ZODud.guideCustomer.queryGuideVisitRecordList",
                                 "/ec/guideCustomer/queryCustomerTuikeInfo"};
        // These routes all take queryWid, so the same six refusals are laid over each of them; the
        // message and call routes name their customers differently and get rows of their own.
        for (const QString &route : routes) {
            // Takes what follows the last slash and then the last dot:
            // "/ec/guideCustomer/queryCustomerTuikeInfo" gives "queryCustomerTuikeInfo", and
            // "ZODud.guideCustomer.queryGuideVisitRecordList" gives "queryGuideVisitRecordList".
            // This keeps the row names apart between routes.
            const QByteArray tag = route.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), -1).toLatin1();
            // 40304 is for a customer who exists but is hidden from the acting user: 2013 is in
            // store 7002 but is not a customer of guide 10006.
            QTest::newRow(tag + ": another guide's customer") << route << QJsonObject{{"queryWid", 2013}} << "7002" << "10006" << "40304";
            // Naming guide 10008 in the body must change nothing, because the guide is taken from
            // the session.
            QTest::newRow(tag + ": forged guide in the body") << route << QJsonObject{{"queryWid", 2013}, {"guiderWid", "10008"}}
                                                             << "7002" << "10006" << "40304";
            QTest::newRow(tag + ": another store's customer") << route << QJsonObject{{"queryWid", 2001}} << "7001" << "10006" << "40304";
            // An id that is in no store has its own code, 32001, apart from the 40304 of a hidden
            // customer.
            QTest::newRow(tag + ": unknown customer") << route << QJsonObject{{"queryWid", 9999}} << "7001" << "10006" << "32001";
            // An id that cannot be read as a number is a bad request, 40002, not an unknown
            // customer.
            QTest::newRow(tag + ": no id") << route << QJsonObject{{"queryWid", "abc"}} << "7001" << "10006" << "40002";
            // Customer 1001 is visible at this store, so the empty session alone causes the
            // refusal.
            QTest::newRow(tag + ": no session") << route << QJsonObject{{"queryWid", 1001}} << "7001" << "" << "40101";
        }
        // 2001 alone could be called at this store, but together with 2013 the whole request is
        // refused. The visitCalls(2001) check in the test shows that the permitted one was not
        // counted either.
        QTest::newRow("call: one hidden customer refuses all") << "ZODud.guideReturnVisit.visitCall"
                                                              << QJsonObject{{"customerWids", QJsonArray{2001, 2013}}} << "7002"
                                                              << "10006" << "40304";
        QTest::newRow("message: another guide's customer")
            << "/ec/guideCustomer/customerMessage" << QJsonObject{{"customerWid", 2013}, {"terminal", 2}} << "7002" << "10006" << "40304";
        QTest::newRow("message: forged guide in the body")
            << "/ec/guideCustomer/customerMessage" << QJsonObject{{"customerWid", 2013}, {"guiderWid", "10008"}, {"terminal", 2}}
            << "7002" << "10006" << "40304";
        QTest::newRow("message: another store's customer")
            << "/ec/guideCustomer/customerMessage" << QJsonObject{{"customerWid", 2001}, {"terminal", 2}} << "7001" << "10006" << "40304";
        // 1001 can be seen at store 7001; the same user and customer are refused once the store is
        // 7003.
        QTest::newRow("message: a store without customers of its own")
            << "/ec/guideCustomer/customerMessage" << QJsonObject{{"customerWid", 1001}, {"terminal", 2}} << "7003" << "10006" << "40304";
        QTest::newRow("message: unknown customer")
            << "/ec/guideCustomer/customerMessage" << QJsonObject{{"customerWid", 9999}, {"terminal", 2}} << "7001" << "10006" << "32001";
        QTest::newRow("message: no session")
            << "/ec/guideCustomer/customerMessage" << QJsonObject{{"customerWid", 1001}, {"terminal", 2}} << "7001" << "" << "40101";
        // An empty list is a bad request, not a call that succeeded for nobody.
        QTest::newRow("call: nobody") << "ZODud.guideReturnVisit.visitCall" << QJsonObject{{"customerWids", QJsonArray{}}}
                                      << "7002" << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const QJsonObject answer = cdAsk(m_detail, route, param, store, session);
        QCOMPARE(cdCode(answer), code);
        // The app needs a text to show, so each refusal must carry one besides its code.
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // Either form is accepted, a missing key or a null, but no customer data may come along
        // with a refusal.
        QVERIFY(!answer.contains("data") || answer.value("data").isNull());
        // A refused request must leave no trace. The counters start at zero through init, so any
        // other number comes from this very request.
        QCOMPARE(m_detail.visitCalls(2001), 0);
        QCOMPARE(m_detail.messages(2001), 0);
        QCOMPARE(m_detail.messages(2013), 0);
        QCOMPARE(m_detail.messages(1001), 0);
    }

    void conversationsAreOpenedAndCounted_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("store");
        // Guide 10006 may write to this customer at store 7002, where the refusals above turn 2013
        // down.
        QTest::newRow("guide's own customer, the guide's right") << qint64(2001) << "7002";
        QTest::newRow("store's customer, the store's right") << qint64(1009) << "7001";
    }
    void conversationsAreOpenedAndCounted()
    {
        QFETCH(qint64, wid);
        QFETCH(QString, store);
        // customerWid goes as text here and as a number in the refusals, so both forms are
        // covered.
        const QJsonObject answer = cdAsk(m_detail, "/zodud/ec/guideCustomer/customerMessage",
                                         {{"customerWid", QString::number(wid)}, {"terminal", 2}}, store);
        QCOMPARE(cdCode(answer), QStringLiteral("0"));
        QCOMPARE(m_detail.messages(wid), 1);
        // Shows that reset() clears the message counter, on which the zero checks of the other
        // tests depend.
        m_detail.reset();
        QCOMPARE(m_detail.messages(wid), 0);
    }

    void conversationNeedsTheStoresRight()
    {
        // The same book, but store 7001 without its send-message right: the customer is seen,
        // the conversation refused.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir from(SandboxGateway::defaultFixturesDir());
        // Neither QFile::copy nor opening a file for writing creates missing folders, so the path
        // must exist first.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("paths/manage/user")));
        for (const char *name : {"customers.json", "customer_details.json"})
            QVERIFY(QFile::copy(from.filePath(QString::fromLatin1(name)), QDir(dir.path()).filePath(QString::fromLatin1(name))));
        QFile auth(from.filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
        QVERIFY(auth.open(QIODevice::ReadOnly));
        QByteArray text = auth.readAll();
        // replace() does nothing when the text is not found. Without this check a changed fixture
        // would leave the right in place, and the test would fail further down for no clear
        // reason.
        QVERIFY(text.contains("zoDud#work.customermanage#sendMessage"));
        // The right is renamed rather than cut out, which keeps the JSON valid.
        text.replace("zoDud#work.customermanage#sendMessage", "zoDud#work.customermanage#other");
        QFile copy(QDir(dir.path()).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(text);
        // Closing flushes the text to disk, so it must come before the service is built from this
        // folder.
        copy.close();
        // A second service beside m_detail, reading the changed copy. It is declared after dir and
        // so destroyed before the folder is removed.
        SandboxCustomerDetail detail(dir.path());
        // Asked first to show that 1009 is visible; the refusal below then comes from the missing
        // right, 40301, and not from a hidden customer, 40304.
        QCOMPARE(cdCode(cdAsk(detail, "/ec/guideCustomer/queryCustomerGeneralInfo", {{"queryWid", 1009}})), QStringLiteral("0"));
        const QJsonObject answer = cdAsk(detail, "/ec/guideCustomer/customerMessage", {{"customerWid", 1009}, {"terminal", 2}});
        QCOMPARE(cdCode(answer), QStringLiteral("40301"));
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("当前账号没有给客户发消息的权限"));
        // The right is checked before anything is counted.
        QCOMPARE(detail.messages(1009), 0);
    }

    void generalInformationFollowsATestsOverride()
    {
        // Asks afresh on each use, since the answer has to follow the overrides and the reset made
        // in between.
        const auto ask = [this] { return cdData(cdAsk(m_detail, "/ec/guideCustomer/queryCustomerGeneralInfo", {{"queryWid", 1001}})); };
        QCOMPARE(ask().value("isTuike").toBool(), true);
        QCOMPARE(ask().value("cash").toDouble(), 88.5);
        // A null in an override removes the key: cash was 88.5 and must afterwards be absent, not
        // null.
        m_detail.overrideGeneralInfo(1001, {{"isTuike", false}, {"cash", QJsonValue::Null}});
        // The second override for the same customer adds to the first: isTuike stays false while
        // currentPoint becomes 80.
        m_detail.overrideGeneralInfo(1001, {{"currentPoint", 80}});
        QJsonObject info = ask();
        QCOMPARE(info.value("isTuike").toBool(), false);
        QVERIFY(!info.contains("cash"));
        QCOMPARE(info.value("currentPoint").toInteger(), qint64(80));
        // The fixture's own override still holds beneath.
        QCOMPARE(info.value("bargainIndex").toString(), QStringLiteral("35%"));
        // Only the test's layer goes, so the points fall back from 80 to the book's 50.
        m_detail.reset();
        QCOMPARE(ask().value("currentPoint").toInteger(), qint64(50));
    }

    void guideRelationship_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<bool>("related");
        QTest::newRow("the guide's own customer") << qint64(2001) << true;
        // This route answers a question about the relationship, so a customer who is refused with
        // 40304 elsewhere gets errcode 0 and false here.
        QTest::newRow("another guide's customer") << qint64(2013) << false;
        // 1009 can be seen at store 7001 by the same user, yet seeing a customer does not make the
        // user that customer's guide.
        QTest::newRow("store customer of another guide") << qint64(1009) << false;
    }
    void guideRelationship()
    {
        QFETCH(qint64, wid);
        QFETCH(bool, related);
        const QJsonObject answer = cdAsk(m_detail, "VAVIrezorir.guide.checkGuideRelationship", {{"customerWid", wid}}, "7002");
        QCOMPARE(cdCode(answer), QStringLiteral("0"));
        QCOMPARE(cdData(answer).value("isRelation").toBool(), related);
        // "Not related" is kept for customers who exist; an unknown id is still refused.
        QCOMPARE(cdCode(cdAsk(m_detail, "VAVIrezorir.guide.checkGuideRelationship", {{"customerWid", 9999}})),
                 QStringLiteral("32001"));
    }

    void callsAreCounted()
    {
        QJsonObject answer = cdAsk(m_detail, "ZODud.guideReturnVisit.visitCall", {{"customerWids", QJsonArray{2001}}}, "7002");
        QCOMPARE(cdCode(answer), QStringLiteral("0"));
        QCOMPARE(cdData(answer).value("isSuccess").toBool(), true);
        // Ids as text and as numbers may be mixed in one list, and each customer is counted
        // separately: 2001 comes to 1 + 1 = 2, 2002 to 1.
        cdAsk(m_detail, "ZODud.guideReturnVisit.visitCall", {{"customerWids", QJsonArray{"2001", 2002}}}, "7002");
        QCOMPARE(m_detail.visitCalls(2001), 2);
        QCOMPARE(m_detail.visitCalls(2002), 1);
        m_detail.reset();
        QCOMPARE(m_detail.visitCalls(2001), 0);
    }

    // A call made is the newest visit of the customer's record, above the fixed ones.
    void callsAreVisits()
    {
        // Two calls, so that their order among themselves can be checked too.
        cdAsk(m_detail, "ZODud.guideReturnVisit.visitCall", {{"customerWids", QJsonArray{1003}}});
        cdAsk(m_detail, "ZODud.guideReturnVisit.visitCall", {{"customerWids", QJsonArray{1003}}});
        const QJsonObject answer = cdAsk(m_detail, "ZODud.guideCustomer.queryGuideVisitRecordList",
                                         {{"queryWid", 1003}, {"pageSize", 10}, {"pageIndex", 1}});
        QCOMPARE(cdCode(answer), QStringLiteral("0"));
        // Two fixed visits and two calls: 2 + 2 = 4.
        QCOMPARE(cdData(answer).value("totalCount").toInt(), 4);
        const QJsonArray list = cdData(answer).value("pageList").toArray();
        QCOMPARE(list.size(), 4);
        // The times come from the service and not from the clock, which is what lets them be
        // compared exactly. The second call is stamped one minute after the first and stands above
        // it.
        QCOMPARE(list.at(0).toObject().value("visitTime").toString(), QStringLiteral("2026-12-02 10:32"));
        QCOMPARE(list.at(1).toObject().value("visitTime").toString(), QStringLiteral("2026-12-02 10:31"));
        QCOMPARE(list.at(1).toObject().value("visitTypeDesc").toString(), QStringLiteral("电话回访"));
        // The newest fixed visit comes right below both calls.
        QCOMPARE(list.at(2).toObject().value("visitTime").toString(), QStringLiteral("2026-12-01 10:30"));
        m_detail.reset();
        // Sent without pageSize and pageIndex, which the route accepts; after the reset only the
        // two fixed visits are left.
        QCOMPARE(cdData(cdAsk(m_detail, "ZODud.guideCustomer.queryGuideVisitRecordList", {{"queryWid", 1003}}))
                     .value("totalCount").toInt(),
                 2);
    }

    void visitRecordsPage_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        // 13 visits at ten a page: page 1 holds 10, page 2 the remaining 3 and page 3 none, while
        // the total stays 13 throughout.
        QTest::newRow("first of two pages") << qint64(1001) << 1 << 10 << 13;
        QTest::newRow("second page") << qint64(1001) << 2 << 3 << 13;
        // A page past the end is a successful, empty answer, not an error.
        QTest::newRow("past the end") << qint64(1001) << 3 << 0 << 13;
        QTest::newRow("no visits") << qint64(1002) << 1 << 0 << 0;
        QTest::newRow("default count") << qint64(1003) << 1 << 2 << 2;
    }
    void visitRecordsPage()
    {
        QFETCH(qint64, wid);
        QFETCH(int, pageIndex);
        QFETCH(int, rows);
        QFETCH(int, total);
        const QJsonObject answer = cdAsk(m_detail, "ZODud.guideCustomer.queryGuideVisitRecordList",
                                         {{"queryWid", wid}, {"pageSize", 10}, {"pageIndex", pageIndex}});
        QCOMPARE(cdCode(answer), QStringLiteral("0"));
        const QJsonArray list = cdData(answer).value("pageList").toArray();
        QCOMPARE(list.size(), rows);
        QCOMPARE(cdData(answer).value("totalCount").toInt(), total);
        // first() must not be called on an empty array, and two of the table's rows expect no
        // visits.
        if (rows > 0) {
            const QJsonObject first = list.first().toObject();
            QVERIFY(!first.value("visitTime").toString().isEmpty());
            QCOMPARE(first.value("guiderName").toString(), QStringLiteral("导购小王"));
            QVERIFY(!first.value("visitTypeDesc").toString().isEmpty());
            QCOMPARE(first.value("visitList").toArray().size(), 2);
        }
        // A page number that is not a number is refused, also for the customer without visits, so
        // the paging is checked even when there is nothing to page.
        QCOMPARE(cdCode(cdAsk(m_detail, "ZODud.guideCustomer.queryGuideVisitRecordList",
                              {{"queryWid", wid}, {"pageSize", 10}, {"pageIndex", "x"}})),
                 QStringLiteral("40002"));
    }

    void promoterGroups()
    {
        const QJsonArray groups = cdData(cdAsk(m_detail, "/ec/guideCustomer/queryCustomerTuikeInfo", {{"queryWid", 1001}}))
                                      .value("tuikeInfo").toArray();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).toObject().value("lable").toString(), QStringLiteral("推客信息"));
        // The type is text, not a number, and groups and the rows inside them each have one of
        // their own.
        QCOMPARE(groups.at(0).toObject().value("type").toString(), QStringLiteral("1"));
        QCOMPARE(groups.at(1).toObject().value("type").toString(), QStringLiteral("0"));
        const QJsonArray rows = groups.at(1).toObject().value("subSet").toArray();
        QCOMPARE(rows.at(1).toObject().value("type").toString(), QStringLiteral("1"));
        // A visible customer who is no promoter gets a success with no groups. The errcode is
        // checked first because a refusal would read as an empty list too.
        const QJsonObject none = cdAsk(m_detail, "/ec/guideCustomer/queryCustomerTuikeInfo", {{"queryWid", 1002}});
        QCOMPARE(cdCode(none), QStringLiteral("0"));
        QVERIFY(cdData(none).value("tuikeInfo").toArray().isEmpty());
    }
};

// As the Q_OBJECT class lives in this .cpp, the .moc included below supplies its meta-object code,
// through which Qt Test finds the private slots and pairs each _data slot with its test.
QN_TEST_MAIN(tst_SandboxCustomerDetail)
#include "tst_SandboxCustomerDetail.moc"
