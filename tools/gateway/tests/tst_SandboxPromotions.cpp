// The sandbox's running promotion suits on their own: pages of the fixture's 25 suits, the four
// suits with details first, and a page that asks outside 1..100 or below page 1 refused.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxPromotions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {
// Reads pages of promotion suits through the static SandboxPromotions::answer, which takes the
// fixture directory, the route and the body. sprPage builds that body, and the tests compare the
// error code, the number of rows and the leading id. No service state is involved, so the calls
// can come in any order; only the route test needs an object.
const QString kSprList = QStringLiteral("ZODud.promotion.queryMajorSpecialActivityList");

// An Undefined argument leaves its key out of the request, which is how the row for the defaults
// reaches them. Passing QJsonValue instead of int also lets a row send numbers as text.
QJsonObject sprPage(const QJsonValue &pageNum, const QJsonValue &pageSize)
{
    QJsonObject param;
    if (!pageNum.isUndefined())
        param.insert(QStringLiteral("pageNum"), pageNum);
    if (!pageSize.isUndefined())
        param.insert(QStringLiteral("pageSize"), pageSize);
    return SandboxPromotions::answer(SandboxGateway::defaultFixturesDir(), kSprList, QJsonObject{{"param", param}});
}
} // namespace

class tst_SandboxPromotions : public QObject
{
    Q_OBJECT

private slots:
    // A firstId of -1 means that the leading id is not compared.
    void pagesOfTheRunningSuits_data()
    {
        QTest::addColumn<QJsonValue>("pageNum");
        QTest::addColumn<QJsonValue>("pageSize");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("firstId");
        QTest::newRow("first page of ten") << QJsonValue(1) << QJsonValue(10) << "0" << 10 << qint64(9001);
        // 25 suits less the 20 on the first two pages leave 5.
        QTest::newRow("last, short page") << QJsonValue(3) << QJsonValue(10) << "0" << 5 << qint64(-1);
        // A page past the end is no error: it answers "0" with no rows and still reports the total
        // of 25.
        QTest::newRow("beyond the last") << QJsonValue(4) << QJsonValue(10) << "0" << 0 << qint64(-1);
        // Page 2 with 4 to a page starts at the fifth suit, the first one after the four with
        // details.
        QTest::newRow("numbers as text") << QJsonValue("2") << QJsonValue("4") << "0" << 4 << qint64(9101);
        QTest::newRow("defaults: page 1 of 20") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined) << "0"
                                                << 20 << qint64(9001);
        QTest::newRow("everything at once") << QJsonValue(1) << QJsonValue(100) << "0" << 25 << qint64(9001);
        QTest::newRow("page size 0") << QJsonValue(1) << QJsonValue(0) << "40002" << 0 << qint64(-1);
        QTest::newRow("page size 101") << QJsonValue(1) << QJsonValue(101) << "40002" << 0 << qint64(-1);
        QTest::newRow("page 0") << QJsonValue(0) << QJsonValue(10) << "40002" << 0 << qint64(-1);
        QTest::newRow("negative page") << QJsonValue(-1) << QJsonValue(10) << "40002" << 0 << qint64(-1);
    }
    void pagesOfTheRunningSuits()
    {
        QFETCH(QJsonValue, pageNum);
        QFETCH(QJsonValue, pageSize);
        QFETCH(QString, errcode);
        QFETCH(int, rows);
        QFETCH(qint64, firstId);
        const QJsonObject answer = sprPage(pageNum, pageSize);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        const QJsonObject data = answer.value("data").toObject();
        const QJsonArray list = data.value("pageList").toArray();
        QCOMPARE(list.size(), rows);
        if (errcode == QLatin1String("0"))
            QCOMPARE(data.value("totalCount").toInt(), 25);
        // Also keeps first() away from an empty list, which it must not be called on.
        if (firstId > 0)
            QCOMPARE(list.first().toObject().value("activityId").toInteger(), firstId);
    }

    // The three pages hold 10 + 10 + 5 rows, so the set reaches 25 only if no id comes twice.
    void pagesDoNotOverlap()
    {
        QSet<qint64> seen;
        for (int page = 1; page <= 3; ++page) {
            for (const QJsonValue &row : sprPage(page, 10).value("data").toObject().value("pageList").toArray())
                seen.insert(row.toObject().value("activityId").toInteger());
        }
        QCOMPARE(seen.size(), 25);
    }

    void onlyTheListRoute()
    {
        const SandboxPromotions promotions(SandboxGateway::defaultFixturesDir());
        QVERIFY(promotions.handles(kSprList));
        // Another route under the same "ZODud.promotion." prefix must not be taken.
        QVERIFY(!promotions.handles(QStringLiteral("ZODud.promotion.querySpecialInfo")));
    }
};

QN_TEST_MAIN(tst_SandboxPromotions)
#include "tst_SandboxPromotions.moc"
