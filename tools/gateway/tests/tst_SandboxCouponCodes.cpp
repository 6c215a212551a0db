// The sandbox's coupon codes on their own: the check of valid, verified and unknown codes, a
// consume that can happen once and heads the history, the right the consume needs, the history's
// pages, a code's detail, and the state file keeping every consume.

#include "QNTestMain.h"
#include "SandboxCouponCodes.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The four routes are written bare, without leading slash or prefix. routesWithAndWithoutPrefix
// covers the other spellings through handles(), while the remaining tests pass these constants
// straight to answerFor.
const QString kCcTestCheck = QStringLiteral("ec/coupon/checkConsumeCouponByCode");
const QString kCcTestConsume = QStringLiteral("ec/coupon/consumeCoupon");
const QString kCcTestLog = QStringLiteral("ec/coupon/queryCouponConsumeLogList");
const QString kCcTestDetail = QStringLiteral("ec/coupon/getCouponByCode");

// Wraps the parameters in the "param" object the requests use. The store is inserted last, so it
// replaces a storeId already in extra. ccTestBody("7001", {{"code", "123456"}}) gives {"param":
// {"code": "123456", "storeId": "7001"}}.
QJsonObject ccTestBody(const QString &store, const QJsonObject &extra = {})
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}
} // namespace

// Every test function builds its own SandboxCouponCodes from the default fixtures, and data-driven
// ones do so again for each row. A consume in one test therefore never reaches another, and the
// expected starting point stays the same: 24 history lines for store 7001, with 880012345678 and
// 880023456789 still unused. Changing the fixtures means changing these numbers.
class tst_SandboxCouponCodes : public QObject
{
    Q_OBJECT

private slots:
    void routesWithAndWithoutPrefix_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("handled");
        QTest::newRow("path") << "ec/coupon/consumeCoupon" << true;
        QTest::newRow("with slash") << "/ec/coupon/checkConsumeCouponByCode" << true;
        QTest::newRow("zodud prefix") << "/zodud/ec/coupon/queryCouponConsumeLogList" << true;
        QTest::newRow("detail") << "/zodud/ec/coupon/getCouponByCode" << true;
        // This route shares both the prefix and the ec/coupon/ folder with the accepted ones, so a
        // match on the folder alone would fail here.
        QTest::newRow("another route") << "/zodud/ec/coupon/other" << false;
    }
    void routesWithAndWithoutPrefix()
    {
        QFETCH(QString, route);
        const SandboxCouponCodes codes(SandboxGateway::defaultFixturesDir());
        QTEST(codes.handles(route), "handled");
    }

    void checkOfEachCode_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("errmsg");
        QTest::newRow("valid, foldable notice") << "7001" << "880012345678" << "0" << "success";
        // A used code has its own errcode: 34002 says the code exists but is spent, 34001 that the
        // store has no such code.
        QTest::newRow("verified") << "7001" << "880087654321" << "34002" << "该券码已核销，请勿重复核销";
        QTest::newRow("unknown") << "7001" << "123456" << "34001" << "券码不存在，请核对后重试";
        // These are the digits of the valid code above with spaces between them. Answering 34001
        // means the service compares the text as it came and does not strip it.
        QTest::newRow("spaces are part of the code") << "7001" << "8800 1234 5678" << "34001" << "券码不存在，请核对后重试";
        // An empty code is refused as a bad value, 40002, and not looked up and reported as
        // unknown.
        QTest::newRow("empty") << "7001" << "" << "40002" << "请输入券码";
        // The code is valid at 7001, as the first row shows, so 34001 here proves that the lookup
        // goes by store and code together.
        QTest::newRow("another store's code") << "7002" << "880012345678" << "34001" << "券码不存在，请核对后重试";
    }
    void checkOfEachCode()
    {
        QFETCH(QString, store);
        QFETCH(QString, code);
        QFETCH(QString, errcode);
        SandboxCouponCodes codes(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = codes.answerFor(kCcTestCheck, ccTestBody(store, {{"code", code}}), "10000");
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refusal is judged by its code and message and ends here; only the valid code goes on
        // to the rows below.
        if (errcode != QLatin1String("0")) {
            QTEST(answer.value("errmsg").toString(), "errmsg");
            return;
        }
        const QJsonArray rows = answer.value("data").toObject().value("keyValues").toArray();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(0).toObject().value("key").toString(), QStringLiteral("券名称"));
        QCOMPARE(rows.at(0).toObject().value("value").toString(), QStringLiteral("冬季满100减20元券"));
        QCOMPARE(rows.at(5).toObject().value("style").toInt(), 3);
        // size() counts UTF-16 units, so this asks for a text of more than 80 characters, long
        // enough to be the foldable notice of the row's name.
        QVERIFY(rows.at(5).toObject().value("value").toString().size() > 80);
        // Two blocks start after the first: the validity and nothing else.
        QCOMPARE(rows.at(4).toObject().value("upSpacing").toDouble(), 15.0);
        // Row 1 belongs to the same block as the name above it, so it gets no extra space.
        QCOMPARE(rows.at(1).toObject().value("upSpacing").toDouble(), 0.0);
    }

    // A consume happens once: the history gains one line on top, dated by the clock, and a
    // second consume and the check then refuse the code.
    void consumeOnceHeadsTheHistory()
    {
        SandboxCouponCodes codes(SandboxGateway::defaultFixturesDir());
        const qint64 now = QDateTime(QDate(2026, 12, 20), QTime(10, 15, 30)).toMSecsSinceEpoch();
        // The clock is set before the consume, because the history line, its day group and the
        // detail's time are all compared with this moment. QDateTime is built here in local time,
        // so the expected 2026.12.20 10:15:30 is local time as well.
        codes.setNow(now);
        QCOMPARE(codes.logCount("7001"), 24);
        QJsonObject answer = codes.answerFor(kCcTestConsume, ccTestBody("7001", {{"code", "880023456789"}}), "10000");
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toBool(), true);
        // isUsed returns an optional, and comparing with a filled one tells "used" apart from both
        // "not used" and "no value".
        QCOMPARE(codes.isUsed("7001", "880023456789"), std::optional<bool>(true));
        QCOMPARE(codes.logCount("7001"), 25);

        answer = codes.answerFor(kCcTestConsume, ccTestBody("7001", {{"code", "880023456789"}}), "10000");
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("34002"));
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("该券码已核销，请勿重复核销"));
        // Still 25: the refused second consume must not add a line.
        QCOMPARE(codes.logCount("7001"), 25);
        answer = codes.answerFor(kCcTestCheck, ccTestBody("7001", {{"code", "880023456789"}}), "10000");
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("34002"));

        const QJsonObject first = codes.answerFor(kCcTestLog, ccTestBody("7001", {{"pageSize", 10}, {"pageIndex", 1}}), "10000")
                                      .value("data").toObject();
        // totalCount covers the whole history, 24 from the fixtures plus the new one, not the ten
        // lines of this page.
        QCOMPARE(first.value("totalCount").toInt(), 25);
        const QJsonObject line = first.value("pageList").toArray().at(0).toObject();
        QCOMPARE(line.value("code").toString(), QStringLiteral("880023456789"));
        QCOMPARE(line.value("couponName").toString(), QStringLiteral("新客无门槛10元券"));
        QCOMPARE(line.value("consumeDateGroup").toString(), QStringLiteral("2026年12月20日"));
        // JSON numbers are doubles. A present-day millisecond stamp has 13 digits, far below 2^53,
        // so the way back to qint64 loses nothing.
        QCOMPARE(qint64(line.value("consumeDate").toDouble()), now);
        // The detail now names the verification time.
        const QJsonArray rows = codes.answerFor(kCcTestDetail, ccTestBody("7001", {{"code", "880023456789"}}), "10000")
                                    .value("data").toObject().value("keyValues").toArray();
        QCOMPARE(rows.last().toObject().value("key").toString(), QStringLiteral("核销时间"));
        QCOMPARE(rows.last().toObject().value("value").toString(), QStringLiteral("2026.12.20 10:15:30"));
    }

    // The right is the acting store's; without it, or without a session, nothing changes.
    void consumeNeedsTheRightAndASession_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("guide's store without the right") << "7002" << "10001" << "40301";
        // An unknown store is answered like a store without the right, with 40301, and not with a
        // code of its own.
        QTest::newRow("unknown store") << "7999" << "10001" << "40301";
        QTest::newRow("no session") << "7001" << "" << "40101";
    }
    void consumeNeedsTheRightAndASession()
    {
        QFETCH(QString, store);
        QFETCH(QString, wid);
        SandboxCouponCodes codes(SandboxGateway::defaultFixturesDir());
        // The code belongs to 7001, so at 7002 a check would call it unknown (34001). The expected
        // 40301 means the right is judged before the code is looked up.
        const QJsonObject answer = codes.answerFor(kCcTestConsume, ccTestBody(store, {{"code", "880012345678"}}), wid);
        QTEST(answer.value("errcode").toString(), "errcode");
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // The state is read at 7001 whichever store the row acted for, since that is where the
        // code and its history line would change.
        QCOMPARE(codes.isUsed("7001", "880012345678"), std::optional<bool>(false));
        QCOMPARE(codes.logCount("7001"), 24);
    }

    void historyPages_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstGroup");
        QTest::addColumn<QString>("lastGroup");
        QTest::newRow("first") << "7001" << 1 << 10 << "2026年12月18日" << "2026年12月17日";
        // Pages are cut by line count, not by day: page 1 ends within the 17th and page 2 starts
        // with the same group.
        QTest::newRow("second continues the 17th") << "7001" << 2 << 10 << "2026年12月17日" << "2026年12月12日";
        QTest::newRow("third") << "7001" << 3 << 4 << "2026年12月12日" << "2026年12月12日";
        // A page past the end is a success with no lines, not an error.
        QTest::newRow("past the end") << "7001" << 4 << 0 << "" << "";
        QTest::newRow("a store without history") << "7002" << 1 << 0 << "" << "";
    }
    void historyPages()
    {
        QFETCH(QString, store);
        QFETCH(int, page);
        QFETCH(int, rows);
        SandboxCouponCodes codes(SandboxGateway::defaultFixturesDir());
        const QJsonObject orderBy{{"field", "used_time"}, {"sort", "DESC"}};
        const QJsonObject answer = codes.answerFor(
            kCcTestLog, ccTestBody(store, {{"pageSize", 10}, {"pageIndex", page}, {"orderBy", QJsonArray{orderBy}}}), "10000");
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray list = answer.value("data").toObject().value("pageList").toArray();
        QCOMPARE(list.size(), rows);
        // The expected total depends on the store alone, so page 4 still reports 24 although it
        // has no lines.
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), store == QLatin1String("7001") ? 24 : 0);
        if (!rows)
            return;
        QTEST(list.first().toObject().value("consumeDateGroup").toString(), "firstGroup");
        QTEST(list.last().toObject().value("consumeDateGroup").toString(), "lastGroup");
        // Newest first, whichever unit a stamp is given in.
        const auto ms = [](const QJsonValue &v) {
            const qint64 stamp = qint64(v.toDouble());
            // Stamps from 10000000000 up count as milliseconds, smaller ones as seconds:
            // 1797000000 becomes 1797000000000, while 1797000000000 stays as it is. In seconds the
            // limit lies in the year 2286, in milliseconds in April 1970, so dates of the present
            // fall clearly on one side.
            return stamp >= 10000000000LL ? stamp : stamp * 1000;
        };
        // Each line is compared with the one before it, hence the start at 1. Equal stamps pass.
        for (qsizetype i = 1; i < list.size(); ++i)
            QVERIFY(ms(list.at(i - 1).toObject().value("consumeDate")) >= ms(list.at(i).toObject().value("consumeDate")));
    }

    // Consumes are kept in the state file and come back on a new service.
    void stateKeepsConsumes()
    {
        SandboxCouponCodes codes(SandboxGateway::defaultFixturesDir());
        codes.setNow(QDateTime(QDate(2026, 12, 20), QTime(9, 0)).toMSecsSinceEpoch());
        codes.answerFor(kCcTestConsume, ccTestBody("7001", {{"code", "880012345678"}}), "10000");
        // The state is taken after the consume and given to a second service that has seen no
        // request, so the used code and the 25th line can only come from the saved object.
        const QJsonObject saved = codes.state();
        SandboxCouponCodes again(SandboxGateway::defaultFixturesDir());
        again.restoreState(saved);
        QCOMPARE(again.isUsed("7001", "880012345678"), std::optional<bool>(true));
        QCOMPARE(again.logCount("7001"), 25);
        // reset() also drops what restoreState brought in: the code is unused again and the count
        // returns to the fixtures' 24.
        again.reset();
        QCOMPARE(again.isUsed("7001", "880012345678"), std::optional<bool>(false));
        QCOMPARE(again.logCount("7001"), 24);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would not be built in.
QN_TEST_MAIN(tst_SandboxCouponCodes)
#include "tst_SandboxCouponCodes.moc"
