// The sandbox's customer points on their own and in the gateway: the account a points change
// shows; raising and lowering a customer's points (each read shows the change, the detail's
// general information too), the ledger rows the changes write (newest first, the operator from
// the session, never the body); a lowering below 0 refused for that customer only; refusals for
// no session, a store without the right, a customer the user may not see or that is unknown, and
// malformed bodies; the state kept across a restart.

#include "QNTestMain.h"
#include "SandboxCustomerDetail.h"
#include "SandboxCustomerPoints.h"
#include "SandboxGateway.h"
#include "SandboxTestService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
QJsonObject cpData(const QJsonObject &answer) { return answer.value("data").toObject(); }
QString cpCode(const QJsonObject &answer) { return answer.value("errcode").toString(); }

const QString kCpAccount = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerAccountInfo");
const QString kCpModify = QStringLiteral("/zodud/ec/guideCustomer/modifyPoint");

QJsonObject cpChange(qint64 wid, int operatorType, const QJsonValue &points)
{
    return QJsonObject{{"widList", QJsonArray{wid}}, {"operatorType", operatorType}, {"changePoint", points},
                       {"operatorId", "99999"}, {"changeReason", "店长-商家修改"}};
}
} // namespace

class tst_SandboxCustomerPoints : public QObject
{
    Q_OBJECT

    SandboxCustomerPoints m_points{SandboxGateway::defaultFixturesDir()};

private slots:
    void init() { m_points.reset(); }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxCustomerPoints>());
        for (const char *route : {"/ec/guideCustomer/queryCustomerAccountInfo", "/zodud/ec/guideCustomer/queryCustomerAccountInfo",
                                  "/ec/guideCustomer/modifyPoint", "/zodud/ec/guideCustomer/modifyPoint",
                                  "ec/guideCustomer/modifyPoint"})
            QVERIFY2(m_points.handles(QString::fromLatin1(route)), route);
        QVERIFY(!m_points.handles(QStringLiteral("/ec/guideCustomer/queryCustomerPointList")));
    }

    void accountInfo_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("nickName");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("rankName");
        QTest::addColumn<qint64>("points");
        QTest::newRow("member") << qint64(1001) << "7001" << "王芳" << true << "银卡会员" << qint64(50);
        QTest::newRow("gold member") << qint64(1002) << "7001" << "李伟" << true << "金卡会员" << qint64(150);
        QTest::newRow("no member") << qint64(1003) << "7001" << "张娜" << false << "" << qint64(250);
        QTest::newRow("the guide's own customer") << qint64(2001) << "7002" << "王芳" << true << "银卡会员" << qint64(50);
    }
    void accountInfo()
    {
        QFETCH(qint64, wid);
        QFETCH(QString, store);
        QFETCH(QString, nickName);
        QFETCH(bool, member);
        QFETCH(QString, rankName);
        QFETCH(qint64, points);
        const QJsonObject answer = SandboxTestService::ask(m_points, kCpAccount, {{"queryWid", wid}}, store);
        QCOMPARE(cpCode(answer), QStringLiteral("0"));
        const QJsonObject data = cpData(answer);
        QCOMPARE(data.value("wid").toInteger(), wid);
        QCOMPARE(data.value("nickName").toString(), nickName);
        QCOMPARE(data.value("isMembership").toBool(), member);
        QCOMPARE(data.value("rankName").toString(), rankName);
        QCOMPARE(data.value("currentPoint").toInteger(), points);
        QVERIFY(data.value("currentAmount").isDouble());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        QTest::newRow("account without a session") << kCpAccount << QJsonObject{{"queryWid", 1001}} << "7001" << "" << "40101";
        QTest::newRow("account of an unknown customer") << kCpAccount << QJsonObject{{"queryWid", 999999}} << "7001" << "10006" << "32001";
        QTest::newRow("account of another guide's customer") << kCpAccount << QJsonObject{{"queryWid", 2013}} << "7002" << "10006" << "40304";
        QTest::newRow("account without a customer") << kCpAccount << QJsonObject{} << "7001" << "10006" << "40002";
        QTest::newRow("change without a session") << kCpModify << cpChange(1001, 1, 5) << "7001" << "" << "40101";
        QTest::newRow("change at a store without the right") << kCpModify << cpChange(2001, 1, 5) << "7002" << "10006" << "40301";
        QTest::newRow("change without a store") << kCpModify << cpChange(1001, 1, 5) << "" << "10006" << "40301";
        QTest::newRow("change of an unknown customer") << kCpModify << cpChange(999999, 1, 5) << "7001" << "10006" << "32001";
        QTest::newRow("no operator type") << kCpModify << cpChange(1001, 0, 5) << "7001" << "10006" << "40002";
        QTest::newRow("unknown operator type") << kCpModify << cpChange(1001, 3, 5) << "7001" << "10006" << "40002";
        QTest::newRow("no points") << kCpModify << cpChange(1001, 1, 0) << "7001" << "10006" << "40002";
        QTest::newRow("negative points") << kCpModify << cpChange(1001, 1, -5) << "7001" << "10006" << "40002";
        QTest::newRow("points that are no number") << kCpModify << cpChange(1001, 1, "abc") << "7001" << "10006" << "40002";
        QTest::newRow("fractional points") << kCpModify << cpChange(1001, 1, 2.5) << "7001" << "10006" << "40002";
        QTest::newRow("no customers")
            << kCpModify << QJsonObject{{"widList", QJsonArray{}}, {"operatorType", 1}, {"changePoint", 5}} << "7001" << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const QJsonObject answer = SandboxTestService::ask(m_points, route, param, store, session);
        QCOMPARE(cpCode(answer), code);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // Nothing changed.
        QVERIFY(!m_points.points(1001));
        QVERIFY(!m_points.points(2001));
        QVERIFY(m_points.pointRecords(1001).isEmpty());
    }

    void changesShowOnEveryRead()
    {
        SandboxGateway gateway;
        auto &points = gateway.service<SandboxCustomerPoints>();
        auto &detail = gateway.service<SandboxCustomerDetail>();
        points.reset();
        detail.reset();
        QJsonObject answer = SandboxTestService::ask(points, kCpModify, cpChange(1001, 1, 20));
        QCOMPARE(cpCode(answer), QStringLiteral("0"));
        QJsonObject data = cpData(answer);
        QCOMPARE(data.value("allSuccess").toBool(), true);
        QCOMPARE(data.value("changePointList").toArray().size(), 1);
        QJsonObject entry = data.value("changePointList").toArray().at(0).toObject();
        QCOMPARE(entry.value("wid").toInteger(), qint64(1001));
        QCOMPARE(entry.value("changePoint").toInteger(), qint64(20));
        QCOMPARE(entry.value("currentPoint").toInteger(), qint64(70));
        QCOMPARE(entry.value("code").toString(), QStringLiteral("0"));
        QCOMPARE(cpData(SandboxTestService::ask(points, kCpAccount, {{"queryWid", 1001}})).value("currentPoint").toInteger(), qint64(70));
        QCOMPARE(cpData(SandboxTestService::ask(detail, QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo"), {{"queryWid", 1001}}))
                     .value("currentPoint").toInteger(),
                 qint64(70));

        answer = SandboxTestService::ask(points, QStringLiteral("ec/guideCustomer/modifyPoint"), cpChange(1001, 2, "30"));
        QCOMPARE(cpData(answer).value("allSuccess").toBool(), true);
        QCOMPARE(points.points(1001), std::optional<qint64>(40));
        QCOMPARE(cpData(SandboxTestService::ask(detail, QStringLiteral("/ec/guideCustomer/queryCustomerGeneralInfo"), {{"queryWid", 1001}}))
                     .value("currentPoint").toInteger(),
                 qint64(40));
        // Another customer is untouched.
        QCOMPARE(cpData(SandboxTestService::ask(detail, QStringLiteral("/ec/guideCustomer/queryCustomerGeneralInfo"), {{"queryWid", 1002}}))
                     .value("currentPoint").toInteger(),
                 qint64(150));

        const QJsonArray rows = points.pointRecords(1001);
        QCOMPARE(rows.size(), 2);
        const QJsonObject newest = rows.at(0).toObject();
        QCOMPARE(newest.value("changeValue").toInteger(), qint64(-30));
        QCOMPARE(newest.value("changeReason").toString(), QStringLiteral("店长-商家修改"));
        // The operator is the session's account, not the body's "operatorId".
        QCOMPARE(newest.value("operator").toString(), QStringLiteral("10006"));
        QVERIFY(newest.value("changeTime").toInteger() >= rows.at(1).toObject().value("changeTime").toInteger());
        QCOMPARE(rows.at(1).toObject().value("changeValue").toInteger(), qint64(20));
        for (const char *key : {"changeReason", "changeTime", "storeId", "channelId", "channel", "changeValue", "bizChannel",
                                "flowId", "wid", "operator"})
            QVERIFY2(newest.contains(QLatin1String(key)), key);
    }

    void loweringBelowZeroRefused_data()
    {
        QTest::addColumn<qint64>("lower");
        QTest::addColumn<bool>("done");
        QTest::addColumn<qint64>("after");
        QTest::newRow("down to exactly 0") << qint64(50) << true << qint64(0);
        QTest::newRow("one below 0") << qint64(51) << false << qint64(50);
        QTest::newRow("far below 0") << qint64(99999999) << false << qint64(50);
    }
    void loweringBelowZeroRefused()
    {
        QFETCH(qint64, lower);
        QFETCH(bool, done);
        QFETCH(qint64, after);
        const QJsonObject answer = SandboxTestService::ask(m_points, kCpModify, cpChange(1001, 2, lower));
        QCOMPARE(cpCode(answer), QStringLiteral("0"));
        const QJsonObject data = cpData(answer);
        QCOMPARE(data.value("allSuccess").toBool(), done);
        const QJsonObject entry = data.value("changePointList").toArray().at(0).toObject();
        QCOMPARE(entry.value("currentPoint").toInteger(), after);
        if (done) {
            QCOMPARE(m_points.pointRecords(1001).size(), 1);
        } else {
            QCOMPARE(entry.value("code").toString(), QString::fromLatin1(SandboxCustomerPoints::RefusedCode));
            QCOMPARE(entry.value("messege").toString(), QStringLiteral("积分不足，扣减失败"));
            QVERIFY(!m_points.points(1001));
            QVERIFY(m_points.pointRecords(1001).isEmpty());
        }
        QCOMPARE(cpData(SandboxTestService::ask(m_points, kCpAccount, {{"queryWid", 1001}})).value("currentPoint").toInteger(), after);
    }

    void oneRefusedOfSeveral()
    {
        const QJsonObject param{{"widList", QJsonArray{1001, 1002}}, {"operatorType", 2}, {"changePoint", 100}};
        const QJsonObject data = cpData(SandboxTestService::ask(m_points, kCpModify, param));
        QCOMPARE(data.value("allSuccess").toBool(), false);
        const QJsonArray entries = data.value("changePointList").toArray();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).toObject().value("code").toString(), QString::fromLatin1(SandboxCustomerPoints::RefusedCode));
        QCOMPARE(entries.at(1).toObject().value("currentPoint").toInteger(), qint64(50));
        QVERIFY(!m_points.points(1001));
        QCOMPARE(m_points.points(1002), std::optional<qint64>(50));
    }

    void stateKeptAcrossARestart()
    {
        QCOMPARE(cpCode(SandboxTestService::ask(m_points, kCpModify, cpChange(1002, 1, 7))), QStringLiteral("0"));
        const QJsonObject saved = m_points.state();
        SandboxCustomerPoints restarted(SandboxGateway::defaultFixturesDir());
        restarted.restoreState(saved);
        QCOMPARE(restarted.points(1002), std::optional<qint64>(157));
        QCOMPARE(restarted.pointRecords(1002), m_points.pointRecords(1002));
        QCOMPARE(cpCode(SandboxTestService::ask(restarted, kCpModify, cpChange(1002, 1, 3))), QStringLiteral("0"));
        QCOMPARE(restarted.pointRecords(1002).size(), 2);
        QVERIFY(restarted.pointRecords(1002).at(0).toObject().value("flowId").toInteger()
                != restarted.pointRecords(1002).at(1).toObject().value("flowId").toInteger());
        m_points.reset();
        QVERIFY(!m_points.points(1002));
    }
};

QN_TEST_MAIN(tst_SandboxCustomerPoints)
#include "tst_SandboxCustomerPoints.moc"
