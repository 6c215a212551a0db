// The hot-selling ranking on its own: the sort choices (none for store 7022), and the ranked
// goods by choice and direction, page by page.
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGoodsRank.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// Hands request parameters straight to a ranking built on the default fixtures and reads the
// figures back out of the envelope it returns. Every test function and every data row builds its
// own instance, so nothing carries over from one to the next. The expected counts and sale numbers
// are those of the fixtures, so a change to the ranked goods there has to be matched here.
class tst_SandboxGoodsRank : public QObject
{
    Q_OBJECT

private slots:
    void sortChoicesByStore()
    {
        SandboxGoodsRank rank{SandboxGateway::defaultFixturesDir()};
        const QJsonObject data = rank.sortList(QStringLiteral("7002")).value("data").toObject();
        QCOMPARE(data.value("rankList").toArray().size(), 3);
        QCOMPARE(data.value("fiscalYearCycle").toString(), QStringLiteral("2026财年 第4季度"));
        // An absent "data" or "rankList" reads as an empty array too, so this asks only that no
        // choice is offered.
        QVERIFY(rank.sortList(QStringLiteral("7022")).value("data").toObject().value("rankList").toArray().isEmpty());
    }

    void rankedPages_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("firstSaleNum");
        QTest::newRow("sales descending") << QJsonObject{{"pageIndex", 1}, {"pageSize", 20},
                                                         {"queryParameter", QJsonObject{{"orderBy", 1}, {"asc", 0}}}}
                                          << 20 << qint64(300);
        QTest::newRow("sales ascending") << QJsonObject{{"pageIndex", 1}, {"pageSize", 20},
                                                        {"queryParameter", QJsonObject{{"orderBy", 1}, {"asc", 1}}}}
                                         << 20 << qint64(132);
        // 25 goods at 20 a page leave 25 - 20 = 5 for page 2, and 160 is the 21st highest sale
        // number.
        QTest::newRow("second page") << QJsonObject{{"pageIndex", 2}, {"pageSize", 20},
                                                    {"queryParameter", QJsonObject{{"orderBy", 1}, {"asc", 0}}}}
                                     << 5 << qint64(160);
        // With "orderBy" left out the expected first row is the same 300 as for choice 1.
        QTest::newRow("no choice") << QJsonObject{{"pageIndex", 1}, {"pageSize", 20}, {"queryParameter", QJsonObject{{"asc", 0}}}}
                                   << 20 << qint64(300);
    }
    void rankedPages()
    {
        QFETCH(QJsonObject, param);
        QFETCH(int, rows);
        QFETCH(qint64, firstSaleNum);
        SandboxGoodsRank rank{SandboxGateway::defaultFixturesDir()};
        const QJsonObject data = rank.rankList(param).value("data").toObject();
        // The total counts all ranked goods rather than the page's rows, so it is 25 on page 2 as
        // well.
        QCOMPARE(data.value("totalCount").toInteger(), qint64(25));
        const QJsonArray list = data.value("pageList").toArray();
        QCOMPARE(list.size(), rows);
        // first() needs a list that is not empty; the size check above leaves the function when it
        // fails, so an empty page never gets here.
        QCOMPARE(list.first().toObject().value("saleNum").toInteger(), firstSaleNum);
    }
};

QN_TEST_MAIN(tst_SandboxGoodsRank)
#include "tst_SandboxGoodsRank.moc"
