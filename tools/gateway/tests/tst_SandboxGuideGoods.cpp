// The guide goods on their own: the list's paging, sort, search, scan, filter and task applied to
// the fixtures, and the share record a goods item answers (refused for goods not sold online).
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGuideGoods.h"
#include "SandboxJsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
QStringList guideGoodsTitles(const QJsonObject &envelope)
{
    QStringList titles;
    const QJsonArray rows =
        envelope.value("data").toObject().value("paginationData").toObject().value("pageList").toArray();
    for (const QJsonValue &row : rows)
        titles << row.toObject().value("title").toString();
    return titles;
}

qint64 guideGoodsTotal(const QJsonObject &envelope)
{
    return envelope.value("data").toObject().value("paginationData").toObject().value("totalCount").toInteger();
}
} // namespace

class tst_SandboxGuideGoods : public QObject
{
    Q_OBJECT

private slots:
    void claimsBothRoutes()
    {
        SandboxGuideGoods goods{SandboxGateway::defaultFixturesDir()};
        QVERIFY(goods.handles("/ec/guideGoods/queryGuideGoodsList"));
        QVERIFY(goods.handles("ec/guideGoods/queryGuideGoodsShareInfo"));
        QVERIFY(goods.handles("/zodud/ec/guideGoods/queryGuideGoodsList"));
        QVERIFY(!goods.handles("/ec/goods/queryGoodsList"));
    }

    void listAppliesTheQuery_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("first");
        QTest::newRow("first page") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}} << qint64(12) << "羊绒混纺针织开衫";
        QTest::newRow("second page") << QJsonObject{{"pageSize", 10}, {"pageIndex", 2}} << qint64(12) << "连帽卫衣";
        QTest::newRow("most sold first")
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"orderBy", QJsonArray{QJsonObject{{"field", "salesNum"}}}}}
            << qint64(12) << "冷萃咖啡液 12 支装";
        QTest::newRow("lowest price first")
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"orderBy", QJsonArray{QJsonObject{{"field", "price"}}}}}
            << qint64(12) << "帆布托特包";
        QTest::newRow("name") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"searchKey", "咖啡"}} << qint64(2)
                              << "冷萃咖啡液 12 支装";
        QTest::newRow("SPU code") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"searchKey", "mug004"}} << qint64(1)
                                  << "手作陶瓷马克杯";
        QTest::newRow("bar code") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"scanKey", "6901000000097"}}
                                  << qint64(1) << "柠檬红茶";
        QTest::newRow("empty code") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"scanKey", ""}} << qint64(0) << "";
        QTest::newRow("filter")
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1},
                           {"filterConditionList", QJsonArray{QJsonObject{{"filterType", 1}, {"parentId", 0}, {"filterId", 14}}}}}
            << qint64(3) << "有机蜂蜜礼盒";
        QTest::newRow("task") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"cyclicQuestId", 95013}} << qint64(2)
                              << "连帽卫衣";
        QTest::newRow("goods id") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"goodsId", "88002"}} << qint64(1)
                                  << "冷萃咖啡液 12 支装";
    }
    void listAppliesTheQuery()
    {
        QFETCH(QJsonObject, param);
        QFETCH(qint64, total);
        QFETCH(QString, first);
        SandboxGuideGoods goods{SandboxGateway::defaultFixturesDir()};
        const QJsonObject answer = goods.list(param);
        QCOMPARE(guideGoodsTotal(answer), total);
        QCOMPARE(guideGoodsTitles(answer).value(0), first);
        QCOMPARE(answer.value("data").toObject().value("categoryList").toArray().size(), 3);
    }

    void taskRowsCarryTheirProgress()
    {
        SandboxGuideGoods goods{SandboxGateway::defaultFixturesDir()};
        const QJsonArray rows = goods.list({{"pageSize", 10}, {"pageIndex", 1}, {"cyclicQuestId", "95003"}})
                                    .value("data").toObject().value("paginationData").toObject().value("pageList").toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first().toObject().value("simpleProgressRateDesc").toString(), QStringLiteral("1/5次"));
        const QJsonArray plain = goods.list({{"pageSize", 10}, {"pageIndex", 1}})
                                     .value("data").toObject().value("paginationData").toObject().value("pageList").toArray();
        QVERIFY(!plain.first().toObject().contains("simpleProgressRateDesc"));
        QCOMPARE(goods.list({{"pageSize", 10}, {"pageIndex", 1}, {"cyclicQuestId", 1}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxGuideGoods::NoTaskCode));
    }

    void shareInfo_data()
    {
        QTest::addColumn<QJsonValue>("goodsId");
        QTest::addColumn<int>("images");
        QTest::addColumn<bool>("related");
        QTest::addColumn<bool>("refused");
        QTest::newRow("twelve images and material") << QJsonValue(88001) << 12 << true << false;
        QTest::newRow("id as text") << QJsonValue("88002") << 3 << false << false;
        QTest::newRow("not sold online") << QJsonValue(88003) << 0 << false << true;
        QTest::newRow("unknown") << QJsonValue(99) << 0 << false << true;
    }
    void shareInfo()
    {
        QFETCH(QJsonValue, goodsId);
        QFETCH(int, images);
        QFETCH(bool, related);
        QFETCH(bool, refused);
        SandboxGuideGoods goods{SandboxGateway::defaultFixturesDir()};
        const QJsonObject answer = goods.shareInfo({{"goodsId", goodsId}, {"needPoster", false}});
        if (refused) {
            QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxGuideGoods::NoShareCode));
            return;
        }
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("goods").toObject().value("goodsImageUrl").toArray().size(), images);
        QCOMPARE(data.value("relatedCustomMaterial").toBool(), related);
        QCOMPARE(data.value("waterMarkCode").toString(), QStringLiteral("guide_goods_detail"));
        QCOMPARE(data.value("bizId").toInteger(), SandboxJsonText::integer(goodsId, 0));
    }
};

QN_TEST_MAIN(tst_SandboxGuideGoods)
#include "tst_SandboxGuideGoods.moc"
