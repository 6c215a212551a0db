// The sandbox's guide information of a customer on its own: the guide's rows in their sections
// and row kinds, and the refusals for a customer the acting user may not see, an unknown one, a
// wid that is no number and no session.

#include "QNTestMain.h"
#include "SandboxCustomerGuideInfo.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Goes the longer way through a RequestContext and parses the body of the response back into an
// object. A body that is not a JSON object comes out empty, and the errcode check then fails. The
// store is put into param even when it is empty.
QJsonObject giAsk(SandboxCustomerGuideInfo &info, const QString &route, QJsonObject param, const QString &storeId,
                  const QString &session = QStringLiteral("10006"))
{
    param.insert(QStringLiteral("storeId"), storeId);
    RequestContext request;
    request.routeKey = route;
    request.json = QJsonObject{{"param", param}};
    // The acting user travels in the request beside the JSON, so nothing in param sets it.
    request.sessionWid = session;
    return QJsonDocument::fromJson(info.answer(request).body).object();
}
} // namespace

// The tests share one m_info and only ask for information; each request brings its own store and
// session.
class tst_SandboxCustomerGuideInfo : public QObject
{
    Q_OBJECT

    SandboxCustomerGuideInfo m_info{SandboxGateway::defaultFixturesDir()};

private slots:
    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxCustomerGuideInfo>());
        QVERIFY(m_info.handles(QStringLiteral("/ec/guideCustomer/queryCustomerGuideInfo")));
        QVERIFY(m_info.handles(QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGuideInfo")));
        // A route that differs only in its last word must not be taken.
        QVERIFY(!m_info.handles(QStringLiteral("/ec/guideCustomer/queryCustomerTuikeInfo")));
    }

    // The guide's own customer and, with the store-wide right, another guide's customer of the store.
    void rowsOfTheGuide_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("guideWid");
        // An empty firstBind means that the row does not check the date.
        QTest::addColumn<QString>("firstBind");
        QTest::newRow("the guide's own customer") << qint64(1001) << "7001" << "导购小王" << "10006" << "2025-01-01";
        QTest::newRow("another guide's, store-wide right") << qint64(1009) << "7001" << "导购小周" << "10007" << "";
        // Customer 2001 is the acting guide's own, which is enough in store 7002. Customer 2013 of
        // the same store, bound to another guide, is refused in refusals().
        QTest::newRow("own customer of a store without the right") << qint64(2001) << "7002" << "导购小王" << "10006" << "";
    }
    void rowsOfTheGuide()
    {
        QFETCH(qint64, wid);
        QFETCH(QString, store);
        QFETCH(QString, guide);
        QFETCH(QString, guideWid);
        QFETCH(QString, firstBind);
        // The wid goes out as text here and as a number in refusals(), so both forms have to be
        // read.
        const QJsonObject answer = giAsk(m_info, "/zodud/ec/guideCustomer/queryCustomerGuideInfo", {{"queryWid", QString::number(wid)}}, store);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray rows = answer.value("data").toObject().value("keyValues").toArray();
        // The count is checked first because the checks below address the rows by their place.
        QCOMPARE(rows.size(), 5);
        QStringList keys;
        QList<int> styles;
        QList<double> spacings;
        for (const QJsonValue &row : rows) {
            keys << row["key"].toString();
            styles << row["style"].toInt();
            spacings << row["upSpacing"].toDouble();
        }
        QCOMPARE(keys, QStringList({"专属导购", "导购编号", "所属门店", "绑定记录", "服务说明"}));
        // The three lists run in parallel, one entry per row: the fourth row, "绑定记录", has style 2
        // and spacing 10. Changing the order of the rows means changing all three.
        QCOMPARE(styles, QList<int>({0, 1, 0, 2, 3}));
        // Space above marks where a section begins: 10 at the first and the fourth row, 0 within a
        // section.
        QCOMPARE(spacings, QList<double>({10, 0, 0, 10, 0}));
        QCOMPARE(rows.at(0)["value"].toString(), guide);
        QCOMPARE(rows.at(1)["value"].toString(), guideWid);
        QCOMPARE(rows.at(2)["value"].toString(), store);
        // The fourth row holds its entries as an array under "content", where the first three rows
        // have a single "value".
        const QJsonArray binds = rows.at(3)["content"].toArray();
        QCOMPARE(binds.size(), 2);
        QCOMPARE(binds.at(0)["key"].toString(), QStringLiteral("首次绑定"));
        if (!firstBind.isEmpty())
            QCOMPARE(binds.at(0)["value"].toString(), firstBind);
    }

    void refusals_data()
    {
        QTest::addColumn<QJsonValue>("wid");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        QTest::newRow("another guide's customer") << QJsonValue(2013) << "7002" << "10006" << "40304";
        // Customer 2001 is the guide's own but belongs to store 7002. Asked for from 7001 it is
        // refused, so being the customer's guide does not make up for the wrong store.
        QTest::newRow("another store's customer") << QJsonValue(2001) << "7001" << "10006" << "40304";
        // An unknown wid has a code of its own, apart from the 40304 of a customer who exists but
        // may not be seen.
        QTest::newRow("unknown customer") << QJsonValue(9999) << "7001" << "10006" << "32001";
        QTest::newRow("no number") << QJsonValue("abc") << "7001" << "10006" << "40002";
        QTest::newRow("no session") << QJsonValue(1001) << "7001" << "" << "40101";
    }
    void refusals()
    {
        QFETCH(QJsonValue, wid);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const QJsonObject answer = giAsk(m_info, "/ec/guideCustomer/queryCustomerGuideInfo", {{"queryWid", wid}}, store, session);
        QCOMPARE(answer.value("errcode").toString(), code);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // "data" may be absent or null in a refusal; both count as carrying nothing.
        QVERIFY(!answer.contains("data") || answer.value("data").isNull());
    }
};

QN_TEST_MAIN(tst_SandboxCustomerGuideInfo)
#include "tst_SandboxCustomerGuideInfo.moc"
