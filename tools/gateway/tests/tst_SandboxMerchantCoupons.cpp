// The sandbox's merchant coupon templates: the valid and expired lists by page; stock changes
// moving stock and total together, never below 0; deletion and the coupons that refuse it;
// creating a coupon (new id, version 1, listed first) and the bounds it is checked against; an
// edit touching only the end date, notice and description, with a stale version refused; the
// create right enforced on every change (a forged delete from a store without it changes nothing);
// the state kept across a restart.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxMerchantCoupons.h"
#include "SandboxTestService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Taken from the service's constants, so a renamed route does not break these tests; the names
// themselves are not pinned here.
const QString kMcList = QString::fromLatin1(SandboxMerchantCoupons::ListApi);
const QString kMcDetail = QString::fromLatin1(SandboxMerchantCoupons::DetailApi);
const QString kMcStock = QString::fromLatin1(SandboxMerchantCoupons::StockApi);
const QString kMcDelete = QString::fromLatin1(SandboxMerchantCoupons::DeleteApi);
const QString kMcAdd = QString::fromLatin1(SandboxMerchantCoupons::AddApi);
const QString kMcUpdate = QString::fromLatin1(SandboxMerchantCoupons::UpdateApi);

// Status 5 selects the valid coupons and 6 the expired ones. The page size is fixed at 10, which
// makes the 12 valid coupons of store 7001 fill two pages.
QJsonObject mcPage(qint64 status, qint64 pageNum)
{
    return QJsonObject{{"pageNum", pageNum}, {"pageSize", 10}, {"queryParameter", QJsonObject{{"status", status}}}};
}

// Keeps the order of the page, which the tests compare too. An error answer gives an empty list,
// so the errcode needs its own check.
QList<qint64> mcIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids.append(row.toObject().value("cardTemplateId").toInteger());
    return ids;
}

// A valid new coupon as the form sends it (style 2 unless dates are given).
QJsonObject mcNewCoupon()
{
    // Every value lies within the allowed bounds, with expDayCount at its upper one, so a test can
    // replace one field and be sure that this field decides the outcome. The id and the versions
    // are sent as 0, and the service sets its own.
    return QJsonObject{{"name", "夏日满减券"},   {"cashTicketCondition", 99.5}, {"cashTicketAmt", 9.9},  {"stock", 40},
                       {"userTakeLimit", 2},    {"expireDateType", 2},        {"startDate", 0},         {"expireDate", 0},
                       {"startDayCount", 0},    {"expDayCount", 2000},        {"useNotice", "满99.5元可用"},
                       {"couponDesc", "夏日"}, {"cardTemplateId", 0},        {"settingVersion", 0},     {"version", 0},
                       {"cellHeight", -1}};
}
} // namespace

// One service object is shared by the tests and reset before each test and data row, so the
// figures in the tables always start from the fixtures: coupon 61001, for example, with stock 5,
// total 20 and version 1.
class tst_SandboxMerchantCoupons : public QObject
{
    Q_OBJECT

    SandboxMerchantCoupons m_coupons{SandboxGateway::defaultFixturesDir()};

    // Store 7001 is the default because it owns the coupons and has the right to change them. The
    // refusal rows pass another store or an empty session.
    QJsonObject ask(const QString &api, const QJsonObject &param, const QString &store = QStringLiteral("7001"),
                    const QString &session = SandboxTestService::kSessionWid)
    {
        return SandboxTestService::askApi(m_coupons, api, param, store, session);
    }
    // Asks as store 7001 and returns an empty object when the coupon is not found; where existence
    // matters, the tests look at the errcode of the request instead.
    QJsonObject detail(qint64 id) { return ask(kMcDetail, {{"cardTemplateId", id}}).value("data").toObject(); }

private slots:
    void init() { m_coupons.reset(); }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxMerchantCoupons>());
        // The six operations are checked on the test's own object, and the gateway above only for
        // having the service at all.
        for (const QString &api : {kMcList, kMcDetail, kMcStock, kMcDelete, kMcAdd, kMcUpdate})
            QVERIFY2(m_coupons.handles(api), qPrintable(api));
        // A similar name from the same group must not be taken, so the match has to be on the
        // exact operations.
        QVERIFY(!m_coupons.handles(QStringLiteral("ZODud.couponsManage.queryMerchantCoupon")));
    }

    void listPages_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<qint64>("pageNum");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<qint64>("totalCount");
        QTest::newRow("valid, first page")
            << "7001" << qint64(5) << qint64(1)
            << QList<qint64>{61001, 61002, 61003, 61004, 61005, 61006, 61007, 61008, 61009, 61010} << qint64(12);
        QTest::newRow("valid, second page") << "7001" << qint64(5) << qint64(2) << QList<qint64>{61011, 61012} << qint64(12);
        // A page past the end is a success without rows, and the total stays 12.
        QTest::newRow("valid, past the end") << "7001" << qint64(5) << qint64(3) << QList<qint64>{} << qint64(12);
        QTest::newRow("expired") << "7001" << qint64(6) << qint64(1) << QList<qint64>{61013, 61014, 61015} << qint64(3);
        // Coupons belong to a store: another one gets an empty list, and so does a request without
        // a store. Neither is an error when reading, while a change without a store is refused
        // with 40301.
        QTest::newRow("a store without coupons") << "7002" << qint64(5) << qint64(1) << QList<qint64>{} << qint64(0);
        QTest::newRow("no store") << "" << qint64(6) << qint64(1) << QList<qint64>{} << qint64(0);
    }
    void listPages()
    {
        QFETCH(QString, store);
        QFETCH(qint64, status);
        QFETCH(qint64, pageNum);
        QFETCH(QList<qint64>, ids);
        QFETCH(qint64, totalCount);
        const QJsonObject answer = ask(kMcList, mcPage(status, pageNum), store);
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        QCOMPARE(mcIds(answer), ids);
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("totalCount").toInteger(), totalCount);
        QCOMPARE(data.value("pageNum").toInteger(), pageNum);
        QCOMPARE(data.value("pageSize").toInteger(), 10);
        for (const QJsonValue &row : data.value("pageList").toArray())
            QCOMPARE(row.toObject().value("status").toInteger(), status);
    }

    void recordsCarryEveryField()
    {
        // Takes the second row, coupon 61002, and compares it whole with the detail answer, so the
        // list and the detail cannot drift apart in a single field.
        const QJsonObject row = ask(kMcList, mcPage(5, 1)).value("data").toObject().value("pageList").toArray().at(1).toObject();
        QCOMPARE(row, detail(61002));
        QCOMPARE(row.value("cashTicketAmt").toDouble(), 9.5);
        QCOMPARE(row.value("cashTicketCondition").toDouble(), 50.0);
        // This coupon's period is given in day counts rather than fixed dates; the later edit test
        // relies on that.
        QCOMPARE(row.value("expireDateType").toInteger(), 2);
        QCOMPARE(row.value("startDayCount").toInteger(), 2);
        QCOMPARE(row.value("expDayCount").toInteger(), 7);
        for (const char *key : {"cardTemplateId", "name", "stock", "totalCount", "userTakeLimit", "startDate", "expireDate",
                                "useNotice", "couponDesc", "settingVersion", "version"})
            QVERIFY2(row.contains(QLatin1String(key)), key);
    }

    void stockChange_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<qint64>("totalCount");
        // Coupon 61001 starts with stock 5 and total 20, and a change of 3 gives 8 and 23. A
        // change of -5 gives 0 and 15, while -6 would leave -1 and is refused with both figures
        // untouched.
        QTest::newRow("increase") << qint64(61001) << qint64(3) << "0" << qint64(8) << qint64(23);
        QTest::newRow("decrease to 0") << qint64(61001) << qint64(-5) << "0" << qint64(0) << qint64(15);
        QTest::newRow("decrease below 0") << qint64(61001) << qint64(-6) << "60001" << qint64(5) << qint64(20);
        // A change of 0 is accepted even with no stock left, and it still counts as a change: the
        // version goes to 2.
        QTest::newRow("no stock, decrease by 0") << qint64(61004) << qint64(0) << "0" << qint64(0) << qint64(8);
        QTest::newRow("no stock, decrease by 1") << qint64(61004) << qint64(-1) << "60001" << qint64(0) << qint64(8);
        // An expired coupon refuses even an increase, with its own code 60003.
        QTest::newRow("expired") << qint64(61013) << qint64(2) << "60003" << qint64(3) << qint64(10);
    }
    void stockChange()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, change);
        QFETCH(QString, code);
        QFETCH(qint64, stock);
        QFETCH(qint64, totalCount);
        const QJsonObject answer = ask(kMcStock, {{"cardTemplateId", id}, {"stockChange", change}});
        QCOMPARE(SandboxTestService::errcode(answer), code);
        const QJsonObject now = detail(id);
        QCOMPARE(now.value("stock").toInteger(), stock);
        QCOMPARE(now.value("totalCount").toInteger(), totalCount);
        // The version moves by one with each accepted change and stays at 1 after a refusal, which
        // is what makes later edits notice that the coupon was changed in between.
        QCOMPARE(now.value("version").toInteger(), code == "0" ? 2 : 1);
        // The list reads the same figures.
        const qint64 status = now.value("status").toInteger();
        // The coupons of this table are all on the first page of their status, so the loop does
        // meet the changed one.
        for (const QJsonValue &row : ask(kMcList, mcPage(status, 1)).value("data").toObject().value("pageList").toArray()) {
            if (row.toObject().value("cardTemplateId").toInteger() == id)
                QCOMPARE(row.toObject().value("stock").toInteger(), stock);
        }
    }

    void deletion_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("reason");
        QTest::newRow("deleted") << qint64(61003) << true << "";
        // A coupon that may not be deleted is not an error: errcode is 0, success is false and the
        // reason may be empty, so a caller has to look at success.
        QTest::newRow("refused with a reason") << qint64(61005) << false << "该券已有顾客领取，不能删除";
        QTest::newRow("refused without a reason") << qint64(61006) << false << "";
        QTest::newRow("an expired one") << qint64(61015) << true << "";
    }
    void deletion()
    {
        QFETCH(qint64, id);
        QFETCH(bool, success);
        QFETCH(QString, reason);
        // The status and the total have to be read before the deletion, because afterwards the
        // detail of a deleted coupon is no longer available.
        const qint64 status = detail(id).value("status").toInteger();
        const qint64 before = ask(kMcList, mcPage(status, 1)).value("data").toObject().value("totalCount").toInteger();
        const QJsonObject answer = ask(kMcDelete, {{"cardTemplateId", id}});
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("success").toBool(), success);
        QCOMPARE(data.value("reason").toString(), reason);
        QCOMPARE(data.value("cardTemplateId").toInteger(), id);
        const QJsonObject list = ask(kMcList, mcPage(status, 1));
        QCOMPARE(list.value("data").toObject().value("totalCount").toInteger(), success ? before - 1 : before);
        QCOMPARE(mcIds(list).contains(id), !success);
        // After a successful deletion the coupon is unknown, and both the detail and a second
        // delete get 32101. After a refusal the detail still answers normally.
        QCOMPARE(SandboxTestService::errcode(ask(kMcDetail, {{"cardTemplateId", id}})), QString(success ? "32101" : "0"));
        if (success)
            QCOMPARE(SandboxTestService::errcode(ask(kMcDelete, {{"cardTemplateId", id}})), QStringLiteral("32101"));
    }

    void create()
    {
        const QJsonObject answer = ask(kMcAdd, mcNewCoupon());
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const qint64 id = answer.value("data").toObject().value("cardTemplateId").toInteger();
        // Created coupons are numbered from 61101, clear of the fixture ids, which run from 61001
        // to 61015 in store 7001.
        QCOMPARE(id, 61101);
        // isDouble() is true for any JSON number, so this checks the type of syncCode and leaves
        // its value open.
        QVERIFY(answer.value("data").toObject().value("syncCode").isDouble());
        const QJsonObject page = ask(kMcList, mcPage(5, 1));
        // The new coupon comes first although its id is the highest, so the list is not simply
        // sorted by ascending id.
        QCOMPARE(mcIds(page).first(), id);
        QCOMPARE(page.value("data").toObject().value("totalCount").toInteger(), 13);
        const QJsonObject created = detail(id);
        QCOMPARE(created.value("name").toString(), QStringLiteral("夏日满减券"));
        QCOMPARE(created.value("cashTicketCondition").toDouble(), 99.5);
        QCOMPARE(created.value("cashTicketAmt").toDouble(), 9.9);
        QCOMPARE(created.value("stock").toInteger(), 40);
        // The form sends no total; it starts out equal to the stock and from then on moves with
        // it.
        QCOMPARE(created.value("totalCount").toInteger(), 40);
        QCOMPARE(created.value("expDayCount").toInteger(), 2000);
        // The body sent 0 for both versions; what is stored starts at 1, so a first edit has to
        // name 1 and 1.
        QCOMPARE(created.value("version").toInteger(), 1);
        QCOMPARE(created.value("settingVersion").toInteger(), 1);
        QCOMPARE(created.value("status").toInteger(), 5);
        QCOMPARE(created.value("useNotice").toString(), QStringLiteral("满99.5元可用"));
        // The next one gets the next id.
        QCOMPARE(ask(kMcAdd, mcNewCoupon()).value("data").toObject().value("cardTemplateId").toInteger(), 61102);
    }

    void createChecks_data()
    {
        QTest::addColumn<QString>("key");
        // A QJsonValue column lets the rows send text as well as numbers for the same field.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("code");
        // Two spaces count as no name, so the name is not merely checked for being empty.
        QTest::newRow("no name") << "name" << QJsonValue("  ") << "40002";
        // The threshold may be 0, while the amount must be at least 0.01. The upper bound of
        // 10000000 is itself allowed, and one cent more is not.
        QTest::newRow("threshold 0") << "cashTicketCondition" << QJsonValue(0) << "0";
        QTest::newRow("threshold at the bound") << "cashTicketCondition" << QJsonValue(10000000) << "0";
        QTest::newRow("threshold above it") << "cashTicketCondition" << QJsonValue(10000000.01) << "40002";
        QTest::newRow("amount 0.01") << "cashTicketAmt" << QJsonValue(0.01) << "0";
        QTest::newRow("amount 0") << "cashTicketAmt" << QJsonValue(0) << "40002";
        // Amounts may have at most two decimals: 3.456 is refused, not rounded. An amount sent as
        // text is accepted if it is a proper number.
        QTest::newRow("amount with three decimals") << "cashTicketAmt" << QJsonValue(3.456) << "40002";
        QTest::newRow("amount as text") << "cashTicketAmt" << QJsonValue("12.5") << "0";
        QTest::newRow("no stock") << "stock" << QJsonValue(0) << "40002";
        QTest::newRow("stock at the bound") << "stock" << QJsonValue(100000000) << "0";
        QTest::newRow("stock above it") << "stock" << QJsonValue(100000001) << "40002";
        QTest::newRow("no limit") << "userTakeLimit" << QJsonValue(0) << "40002";
        // Type 3 is refused on creation; types 1 and 2 are the ones these tests create coupons
        // with.
        QTest::newRow("no time limit is never created") << "expireDateType" << QJsonValue(3) << "40002";
        // The valid days run from 1 to 2000, and the unchanged form already covers 2000 as
        // accepted. The days until the coupon takes effect may go up to 1000.
        QTest::newRow("valid days 0") << "expDayCount" << QJsonValue(0) << "40002";
        QTest::newRow("valid days above 2000") << "expDayCount" << QJsonValue(2001) << "40002";
        QTest::newRow("effect after 1001 days") << "startDayCount" << QJsonValue(1001) << "40002";
        QTest::newRow("effect after 1000 days") << "startDayCount" << QJsonValue(1000) << "0";
    }
    void createChecks()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, code);
        QJsonObject coupon = mcNewCoupon();
        coupon.insert(key, value);
        QCOMPARE(SandboxTestService::errcode(ask(kMcAdd, coupon)), code);
        // The total proves that a refused coupon was not stored after all: it stays at 12 and goes
        // to 13 only for an accepted one.
        QCOMPARE(ask(kMcList, mcPage(5, 1)).value("data").toObject().value("totalCount").toInteger(), code == "0" ? 13 : 12);
    }

    void createWithFixedDates()
    {
        QJsonObject coupon = mcNewCoupon();
        // With type 1 the dates count and the day counts do not, so both counts can be 0 here
        // although a type 2 coupon with 0 valid days is refused.
        coupon.insert("expireDateType", 1);
        coupon.insert("startDate", 1767225600000LL);
        coupon.insert("expireDate", 4102444800000LL);
        coupon.insert("startDayCount", 0);
        coupon.insert("expDayCount", 0);
        const qint64 id = ask(kMcAdd, coupon).value("data").toObject().value("cardTemplateId").toInteger();
        // The end date needs a 64-bit integer, hence toInteger() and not toInt().
        QCOMPARE(detail(id).value("expireDate").toInteger(), 4102444800000LL);
        // Only the end date differs from the body accepted above, so the order of the two dates is
        // what gets refused.
        coupon.insert("expireDate", 1767225500000LL); // before the start
        QCOMPARE(SandboxTestService::errcode(ask(kMcAdd, coupon)), QStringLiteral("40002"));
    }

    void editTouchesEditableFieldsOnly()
    {
        const QJsonObject before = detail(61001);
        // Besides the three editable fields the body carries others that must be ignored. Several
        // of them, such as a stock and a take limit of 0, would be refused on creation, yet the
        // edit succeeds because they are not used.
        QJsonObject edit{{"cardTemplateId", 61001}, {"expireDateType", 2},     {"expireDate", 2114251200000LL},
                         {"useNotice", "周末可用"}, {"couponDesc", "新描述"}, {"settingVersion", 1},
                         {"version", 1},            {"name", "改名"},         {"stock", 0},
                         {"userTakeLimit", 0},       {"startDate", 0},         {"cashTicketAmt", 1},
                         {"startDayCount", 0},       {"expDayCount", 0},       {"cellHeight", -1}};
        QCOMPARE(SandboxTestService::errcode(ask(kMcUpdate, edit)), QStringLiteral("0"));
        // Starts from the full record before the edit and changes just what may change, so the
        // comparison of the whole object catches any other field the edit might touch. Both
        // versions go up by one.
        QJsonObject expected = before;
        expected.insert("expireDate", 2114251200000LL);
        expected.insert("useNotice", "周末可用");
        expected.insert("couponDesc", "新描述");
        expected.insert("version", 2);
        expected.insert("settingVersion", 2);
        QCOMPARE(detail(61001), expected);
        // The same versions again are stale now; nothing changes.
        edit.insert("couponDesc", "再改");
        // The first edit raised both versions to 2, so the body that still says 1 is refused. This
        // keeps a form opened earlier from overwriting a newer change.
        QCOMPARE(SandboxTestService::errcode(ask(kMcUpdate, edit)), QStringLiteral("60002"));
        QCOMPARE(detail(61001), expected);
        // A stock change moves the version on too.
        ask(kMcStock, {{"cardTemplateId", 61001}, {"stockChange", 1}});
        // The stock change raised version to 3 but left settingVersion at 2. Sending 2 and 2 is
        // therefore still stale, and one outdated number is enough for the refusal.
        edit.insert("version", 2);
        edit.insert("settingVersion", 2);
        QCOMPARE(SandboxTestService::errcode(ask(kMcUpdate, edit)), QStringLiteral("60002"));
        // Now both numbers match the stored ones, 3 and 2, and the description refused earlier
        // goes through.
        edit.insert("version", 3);
        QCOMPARE(SandboxTestService::errcode(ask(kMcUpdate, edit)), QStringLiteral("0"));
        QCOMPARE(detail(61001).value("couponDesc").toString(), QStringLiteral("再改"));
    }

    void editOfAPeriodFromReceiptKeepsItsDates()
    {
        const QJsonObject before = detail(61002);
        // The same end date and the same expireDateType are sent as for 61001, where the date was
        // taken over. Here it is not, so the stored coupon's own kind of period decides and not
        // the type in the body.
        const QJsonObject edit{{"cardTemplateId", 61002}, {"expireDateType", 2}, {"expireDate", 2114251200000LL},
                               {"useNotice", "领取后使用"}, {"settingVersion", 1}, {"version", 1}};
        QCOMPARE(SandboxTestService::errcode(ask(kMcUpdate, edit)), QStringLiteral("0"));
        const QJsonObject after = detail(61002);
        // The date is dropped silently: the edit succeeds and the notice changes.
        QCOMPARE(after.value("expireDate"), before.value("expireDate"));
        QCOMPARE(after.value("expDayCount").toInteger(), 7);
        QCOMPARE(after.value("useNotice").toString(), QStringLiteral("领取后使用"));
        // A description the body leaves out stays.
        QCOMPARE(after.value("couponDesc"), before.value("couponDesc"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        const QJsonObject one{{"cardTemplateId", 61001}};
        const QJsonObject stock{{"cardTemplateId", 61001}, {"stockChange", 3}};
        const QJsonObject edit{{"cardTemplateId", 61001}, {"expireDate", 2114251200000LL}, {"useNotice", "x"},
                               {"settingVersion", 1}, {"version", 1}};
        QTest::newRow("forged delete from a store without the right") << kMcDelete << one << "7003" << "10006" << "40301";
        // The right depends on the store the request is made from. Naming store 7001 in the body
        // does not help a request that comes from 7002.
        QTest::newRow("delete naming the coupon's store in the body")
            << kMcDelete << QJsonObject{{"cardTemplateId", 61001}, {"merchantStoreId", "7001"}} << "7002" << "10006" << "40301";
        QTest::newRow("stock from the guide's store") << kMcStock << stock << "7002" << "10006" << "40301";
        QTest::newRow("edit from a store without the right") << kMcUpdate << edit << "7003" << "10006" << "40301";
        QTest::newRow("create from a store without the right") << kMcAdd << mcNewCoupon() << "7003" << "10006" << "40301";
        QTest::newRow("delete without a store") << kMcDelete << one << "" << "10006" << "40301";
        // A missing session gets 40101, also for reading, whereas a store without the right gets
        // 40301 and only on changes.
        QTest::newRow("delete without a session") << kMcDelete << one << "7001" << "" << "40101";
        QTest::newRow("list without a session") << kMcList << mcPage(5, 1) << "7001" << "" << "40101";
        QTest::newRow("delete of an unknown coupon") << kMcDelete << QJsonObject{{"cardTemplateId", 69999}} << "7001" << "10006" << "32101";
        QTest::newRow("delete without an id") << kMcDelete << QJsonObject{} << "7001" << "10006" << "40002";
        // The change has to be a whole number: unreadable text is not taken as 0, and 1.5 is
        // neither rounded nor cut off.
        QTest::newRow("stock change that is no number")
            << kMcStock << QJsonObject{{"cardTemplateId", 61001}, {"stockChange", "abc"}} << "7001" << "10006" << "40002";
        QTest::newRow("fractional stock change")
            << kMcStock << QJsonObject{{"cardTemplateId", 61001}, {"stockChange", 1.5}} << "7001" << "10006" << "40002";
        // Missing versions count as stale and give 60002, not the bad request code, so an edit
        // cannot get around the version check by leaving them out.
        QTest::newRow("edit without versions")
            << kMcUpdate << QJsonObject{{"cardTemplateId", 61001}, {"useNotice", "x"}} << "7001" << "10006" << "60002";
        // The versions are given correctly so that being expired is the only reason left for the
        // refusal.
        QTest::newRow("edit of an expired coupon")
            << kMcUpdate << QJsonObject{{"cardTemplateId", 61013}, {"settingVersion", 1}, {"version", 1}} << "7001" << "10006" << "60003";
        // The end date of an edit is checked against the stored start date, since the body does
        // not send a start.
        QTest::newRow("edit ending before the start")
            << kMcUpdate << QJsonObject{{"cardTemplateId", 61001}, {"expireDate", 1000}, {"settingVersion", 1}, {"version", 1}}
            << "7001" << "10006" << "40002";
        // Another store's coupon is reported as unknown, with the same code as an id that does not
        // exist, so the answer does not reveal that it exists.
        QTest::newRow("detail of another store's coupon") << kMcDetail << one << "7002" << "10006" << "32101";
        QTest::newRow("list of an unknown status")
            << kMcList << QJsonObject{{"pageNum", 1}, {"pageSize", 10}, {"queryParameter", QJsonObject{{"status", 7}}}} << "7001"
            << "10006" << "40002";
        // Pages are counted from 1, and page 0 is refused instead of being read as the first.
        QTest::newRow("list page 0") << kMcList << mcPage(5, 0) << "7001" << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QString, api);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, code);
        // Read as the default store with a valid session, whatever the row uses, so that the state
        // can be compared before and after.
        const QJsonObject before = detail(61001);
        const QJsonObject answer = ask(api, param, store, session);
        QCOMPARE(SandboxTestService::errcode(answer), code);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // Checked after every row: an error code alone would not prove that nothing was changed
        // before the refusal. The total below covers a coupon wrongly created or deleted.
        QCOMPARE(detail(61001), before);
        QCOMPARE(ask(kMcList, mcPage(5, 1)).value("data").toObject().value("totalCount").toInteger(), 12);
    }

    void body()
    {
        // The request is built directly because ask() accepts only an object as param, and here
        // param must be a plain string.
        RequestContext request = SandboxTestService::request(kMcList, {});
        request.isApi = true;
        request.json = QJsonObject{{"param", "not an object"}};
        QCOMPARE(SandboxTestService::errcode(SandboxTestService::answerOf(m_coupons, request)), QStringLiteral("40002"));
    }

    void stateSurvivesARestart()
    {
        ask(kMcStock, {{"cardTemplateId", 61001}, {"stockChange", 4}});
        ask(kMcDelete, {{"cardTemplateId", 61002}});
        const qint64 id = ask(kMcAdd, mcNewCoupon()).value("data").toObject().value("cardTemplateId").toInteger();
        // Taken after a stock change, a deletion and a creation, so the saved state has to cover
        // all three kinds of change.
        const QJsonObject saved = m_coupons.state();

        // A second object made from the same fixtures stands for the restarted program; what it
        // knows beyond them can only come from restoreState().
        SandboxMerchantCoupons restarted{SandboxGateway::defaultFixturesDir()};
        restarted.restoreState(saved);
        // The fixture stock of 5 plus the change of 4 gives 9. The coupon is read straight from
        // the object here, without a request.
        QCOMPARE(restarted.coupon("7001", 61001)->value("stock").toInteger(), 9);
        // The deleted coupon is still in the fixtures, so the saved state has to keep it from
        // coming back.
        QVERIFY(!restarted.coupon("7001", 61002));
        QCOMPARE(restarted.coupon("7001", id)->value("name").toString(), QStringLiteral("夏日满减券"));
        // Deletion refusals and the id sequence carry over.
        QCOMPARE(SandboxTestService::askApi(restarted, kMcDelete, {{"cardTemplateId", 61005}}).value("data").toObject().value("success").toBool(true), false);
        // Without the saved sequence the restarted service would give out 61101 again, the id the
        // created coupon already has.
        QCOMPARE(SandboxTestService::askApi(restarted, kMcAdd, mcNewCoupon()).value("data").toObject().value("cardTemplateId").toInteger(), id + 1);
        // A reset goes back to the fixtures and not to the restored state, so the stock is 5
        // again.
        restarted.reset();
        QCOMPARE(restarted.coupon("7001", 61001)->value("stock").toInteger(), 5);
    }
};

QN_TEST_MAIN(tst_SandboxMerchantCoupons)
#include "tst_SandboxMerchantCoupons.moc"
