// The goods of one cart activity on their own: a gift activity lists only its goods, any other
// activity every goods that may be billed, narrowed by title and paged; a store without the
// billing right and paging outside its range are refused.

#include "QNTestMain.h"
#include "SandboxActivityGoods.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The rows below pair this route with activity 93201 and the promotion route with activity 555, so
// route and activity change together in these cases.
const QString kSagOffline = QStringLiteral("ZODud.billing.queryOfflineActivityGoodsList");
const QString kSagPromotion = QStringLiteral("ZODud.billing.appQueryPromotionGoodsWithPage");

// Store and paging sit directly in param, while the activity and title go one level down in
// queryParameter. The answer comes from a static call given the fixtures directory, so a test
// needs no gateway object.
QJsonObject sagAsk(const QString &route, const QString &store, qint64 activityId, const QString &title, int pageIndex,
                   int pageSize)
{
    const QJsonObject param{{"storeId", store},
                            {"pageIndex", pageIndex},
                            {"pageSize", pageSize},
                            {"queryParameter", QJsonObject{{"activityId", activityId}, {"goodsTitle", title}}}};
    return SandboxActivityGoods::answer(SandboxGateway::defaultFixturesDir(), route, QJsonObject{{"param", param}});
}

// A refusal without data or pageList falls through the empty JSON defaults to an empty list, so
// callers can compare ids for refused requests too. A goodsId sent as a string would read as 0 and
// fail the comparison.
QList<qint64> sagIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids.append(row.toObject().value("goodsId").toInteger());
    return ids;
}
} // namespace

class tst_SandboxActivityGoods : public QObject
{
    Q_OBJECT

private slots:
    void goodsOfAnActivity_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("activityId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("gift activity: its two shirts") << kSagOffline << "7001" << qint64(93201) << "" << 1 << 10 << "0" << 2
                                                       << QList<qint64>{80003, 80004};
        // The total is counted after the title filter: 1 here, against 2 for the same activity
        // without a title.
        QTest::newRow("gift activity narrowed by title") << kSagOffline << "7001" << qint64(93201) << "亚麻" << 1 << 10 << "0"
                                                         << 1 << QList<qint64>{80004};
        QTest::newRow("other activity: all billable goods") << kSagPromotion << "7001" << qint64(555) << "" << 1 << 5 << "0"
                                                            << 17 << QList<qint64>{80001, 80002, 80003, 80004, 80005};
        // Page 4 at size 5 skips 3 × 5 = 15 of the 17 goods, so a short last page of two remains.
        QTest::newRow("second page") << kSagPromotion << "7001" << qint64(555) << "" << 4 << 5 << "0" << 17
                                     << QList<qint64>{80017, 80018};
        // A title that matches nothing is still a success, with code 0, total 0 and an empty page.
        QTest::newRow("goods off sale never listed") << kSagPromotion << "7001" << qint64(555) << "围巾" << 1 << 10 << "0"
                                                     << 0 << QList<qint64>{};
        QTest::newRow("store 7002 may bill too") << kSagOffline << "7002" << qint64(93201) << "" << 1 << 10 << "0" << 2
                                                 << QList<qint64>{80003, 80004};
        // A store lacking the right and an empty store id get the same code, 40301.
        QTest::newRow("store without billing right") << kSagOffline << "7003" << qint64(93201) << "" << 1 << 10 << "40301" << 0
                                                     << QList<qint64>{};
        QTest::newRow("no store") << kSagOffline << "" << qint64(93201) << "" << 1 << 10 << "40301" << 0 << QList<qint64>{};
        // Sizes 0 and 101 and page 0 lie just outside the accepted range; pages count from 1.
        QTest::newRow("page size 0") << kSagPromotion << "7001" << qint64(555) << "" << 1 << 0 << "40002" << 0
                                     << QList<qint64>{};
        QTest::newRow("page size 101") << kSagPromotion << "7001" << qint64(555) << "" << 1 << 101 << "40002" << 0
                                       << QList<qint64>{};
        QTest::newRow("page 0") << kSagPromotion << "7001" << qint64(555) << "" << 0 << 10 << "40002" << 0 << QList<qint64>{};
    }
    void goodsOfAnActivity()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(qint64, activityId);
        QFETCH(QString, title);
        QFETCH(int, pageIndex);
        QFETCH(int, pageSize);
        QFETCH(QString, errcode);
        QFETCH(int, total);
        QFETCH(QList<qint64>, ids);
        const QJsonObject answer = sagAsk(route, store, activityId, title, pageIndex, pageSize);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(sagIds(answer), ids);
        // Refused rows carry a total of 0 only to fill the column; the count is compared for
        // successful answers alone.
        if (errcode == QLatin1String("0"))
            QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), total);
    }

    void rowsCarryNoBillingInternals()
    {
        // On an empty page first() gives an undefined value and so an empty row, on which both
        // absence checks would pass. The title comparison at the end proves that a real row was
        // read.
        const QJsonObject row = sagAsk(kSagOffline, "7001", 93201, QString(), 1, 10)
                                    .value("data").toObject().value("pageList").toArray().first().toObject();
        QVERIFY(!row.contains("skuList"));
        QVERIFY(!row.contains("classifyIds"));
        QCOMPARE(row.value("title").toString(), QStringLiteral("牛津纺衬衫"));
    }
};

// The test class is declared in a .cpp, so its moc output has to be included after it, or the
// meta-object code would be missing at link time.
QN_TEST_MAIN(tst_SandboxActivityGoods)
#include "tst_SandboxActivityGoods.moc"
