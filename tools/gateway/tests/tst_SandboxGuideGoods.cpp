// The guide goods on their own: the list's paging, sort, search, scan, filter and task applied to
// the fixtures, and the share record a goods item answers (refused for goods not sold online).
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGuideGoods.h"
#include "SandboxJsonText.h"
#include "SandboxTestClient.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Keeps the page's order, so the first title shows how the list was sorted. An envelope without
// rows gives an empty list.
QStringList guideGoodsTitles(const QJsonObject &envelope)
{
    QStringList titles;
    const QJsonArray rows =
        envelope.value("data").toObject().value("paginationData").toObject().value("pageList").toArray();
    for (const QJsonValue &row : rows)
        titles << row.toObject().value("title").toString();
    return titles;
}

// Reads the number of goods matching the query, which can be larger than the page, and 0 when the
// envelope has none.
qint64 guideGoodsTotal(const QJsonObject &envelope)
{
    return envelope.value("data").toObject().value("paginationData").toObject().value("totalCount").toInteger();
}
} // namespace

// Most tests build the service on the default fixtures and call list(), shareInfo(), progress() or
// claims() directly with the inner parameters, with a new instance for every function and data
// row. The last test instead starts a gateway, sends a signed request for a poster, and checks the
// poster file itself, both as text and as a drawn picture. Expected titles, totals and prices are
// those of the fixtures.
class tst_SandboxGuideGoods : public QObject
{
    Q_OBJECT

private slots:
    // A route is recognised with or without its leading slash and behind the "/zodud" prefix, but
    // another goods route must be left alone.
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
        // The total stays 12 while the page moves on, so the first title here is that of the 11th
        // goods.
        QTest::newRow("second page") << QJsonObject{{"pageSize", 10}, {"pageIndex", 2}} << qint64(12) << "连帽卫衣";
        // "orderBy" names a field and no direction, so the direction comes with the field: sales
        // put the largest first, price in the next row the smallest.
        QTest::newRow("most sold first")
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"orderBy", QJsonArray{QJsonObject{{"field", "salesNum"}}}}}
            << qint64(12) << "冷萃咖啡液 12 支装";
        QTest::newRow("lowest price first")
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"orderBy", QJsonArray{QJsonObject{{"field", "price"}}}}}
            << qint64(12) << "帆布托特包";
        QTest::newRow("name") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"searchKey", "咖啡"}} << qint64(2)
                              << "冷萃咖啡液 12 支装";
        // "searchKey" is the same parameter as in the name search above; it has to match on the
        // SPU code as well.
        QTest::newRow("SPU code") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"searchKey", "mug004"}} << qint64(1)
                                  << "手作陶瓷马克杯";
        QTest::newRow("bar code") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"scanKey", "6901000000097"}}
                                  << qint64(1) << "柠檬红茶";
        // An empty scan code finds nothing, whereas leaving "scanKey" out, as the first rows do,
        // gives all 12 goods. So a present but empty code must not be treated as no code.
        QTest::newRow("empty code") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"scanKey", ""}} << qint64(0) << "";
        QTest::newRow("filter")
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1},
                           {"filterConditionList", QJsonArray{QJsonObject{{"filterType", 1}, {"parentId", 0}, {"filterId", 14}}}}}
            << qint64(3) << "有机蜂蜜礼盒";
        // A task id narrows the list to that task's goods, here 2 of the 12.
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
        // value(0) gives an empty string for an empty list, which is what the "empty code" row
        // expects; first() needs at least one element.
        QCOMPARE(guideGoodsTitles(answer).value(0), first);
        // The categories do not depend on the query: all 3 are answered even when no goods match.
        QCOMPARE(answer.value("data").toObject().value("categoryList").toArray().size(), 3);
    }

    void taskRowsCarryTheirProgress()
    {
        SandboxGuideGoods goods{SandboxGateway::defaultFixturesDir()};
        // The task id goes as text here and as a number in the "task" row above; both forms have
        // to be read.
        const QJsonArray rows = goods.list({{"pageSize", 10}, {"pageIndex", 1}, {"cyclicQuestId", "95003"}})
                                    .value("data").toObject().value("paginationData").toObject().value("pageList").toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first().toObject().value("simpleProgressRateDesc").toString(), QStringLiteral("1/5次"));
        const QJsonArray plain = goods.list({{"pageSize", 10}, {"pageIndex", 1}})
                                     .value("data").toObject().value("paginationData").toObject().value("pageList").toArray();
        // Without a task the field is left out altogether, not sent empty.
        QVERIFY(!plain.first().toObject().contains("simpleProgressRateDesc"));
        // An unknown task is an error with its own code, unlike a search without matches, which
        // answers an empty list.
        QCOMPARE(goods.list({{"pageSize", 10}, {"pageIndex", 1}, {"cyclicQuestId", 1}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxGuideGoods::NoTaskCode));
        // The progress badge is claimed for the goods tasks only.
        RequestContext badge;
        // claims() looks at a whole request, so the parameters are wrapped under "param" here,
        // while progress() below is given them bare.
        badge.routeKey = QString::fromLatin1(SandboxGuideGoods::ProgressApi);
        badge.json = QJsonObject{{"param", QJsonObject{{"cyclicQuestId", "95003"}}}};
        QVERIFY(goods.claims(badge));
        // The badge must show the same "1/5次" as the first goods row of this task above.
        QCOMPARE(goods.progress({{"cyclicQuestId", 95003}}).value("data").toObject().value("completionQuantityDesc").toString(),
                 QStringLiteral("1/5次"));
        // Only the task id has changed, so the claim depends on the task and not on the route
        // alone.
        badge.json = QJsonObject{{"param", QJsonObject{{"cyclicQuestId", "95001"}}}};
        QVERIFY(!goods.claims(badge));
    }

    void shareInfo_data()
    {
        // The column holds a QJsonValue so that numeric and text ids can share one table.
        QTest::addColumn<QJsonValue>("goodsId");
        QTest::addColumn<int>("images");
        QTest::addColumn<bool>("related");
        QTest::addColumn<bool>("refused");
        QTest::newRow("twelve images and material") << QJsonValue(88001) << 12 << true << false;
        QTest::newRow("id as text") << QJsonValue("88002") << 3 << false << false;
        // Goods that exist but are not sold online get the same code as the unknown id 99 in the
        // next row.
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
        // A refusal carries no share record, so the refused rows end here and their image and
        // material columns go unused.
        if (refused) {
            QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxGuideGoods::NoShareCode));
            return;
        }
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("goods").toObject().value("goodsImageUrl").toArray().size(), images);
        QCOMPARE(data.value("relatedCustomMaterial").toBool(), related);
        QCOMPARE(data.value("waterMarkCode").toString(), QStringLiteral("guide_goods_detail"));
        // integer() reads the id in either form, so the text "88002" is expected back as the
        // number 88002; toInteger() on a text value would give 0.
        QCOMPARE(data.value("bizId").toInteger(), SandboxJsonText::integer(goodsId, 0));
    }

    // A shared hot goods' posters are that goods: its picture, its name and price as text, and
    // its own code (the mini-program's or the web page's), never a sample picture.
    void aHotGoodsPosterShowsTheGoods_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("picture");
        // The jacket has a range of prices and the scarf a single one, so both ways of writing the
        // price on a poster are covered.
        QTest::newRow("jacket, mini program") << qint64(610001) << "xcx" << "轻羽绒短款外套" << "¥299.00-¥399.00"
                                             << "goods_down_jacket.png";
        QTest::newRow("jacket, web page") << qint64(610001) << "h5" << "轻羽绒短款外套" << "¥299.00-¥399.00"
                                          << "goods_down_jacket.png";
        QTest::newRow("scarf, one price") << qint64(610002) << "xcx" << "羊毛混纺围巾" << "¥129.90"
                                          << "goods_wool_blend_scarf.png";
    }
    void aHotGoodsPosterShowsTheGoods()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, picture);
        // A running gateway is needed because the poster links start with its base address.
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        gateway.setSession({QStringLiteral("10006"), QStringLiteral("tok-gg-1"), QStringLiteral("salt-gg-1"),
                            QStringLiteral("refresh-gg-1"), QStringLiteral("0123456789abcdef"), 7200});
        const QJsonObject answer = SandboxTestClient::signedPost(
            gateway, QStringLiteral("/api"),
            {{"appApiName", "ZODud.Nav.Ext.getWaterMark"},
             {"param", QJsonObject{{"bizId", goodsId}, {"scene", "goods"}, {"waterMarkCode", "guide_goods_detail"}}}});
        const QJsonObject data = answer.value("data").toObject();
        const QDir files(SandboxGateway::defaultFixturesDir() + QStringLiteral("/files"));
        // Turns a download link in the answer into the path of the file behind it: what follows
        // "/download/" is the name under the fixtures' "files" folder. A missing key gives an
        // empty link, which lacks the prefix, so the result is an empty path.
        const auto fileOf = [&](const char *key) {
            const QString url = data.value(QLatin1String(key)).toString();
            const QString prefix = gateway.baseUrl() + QStringLiteral("/download/");
            return url.startsWith(prefix) ? files.filePath(url.mid(prefix.size())) : QString();
        };
        const QString poster = fileOf(kind == "xcx" ? "xcxWaterMarkUrl" : "h5WaterMarkUrl");
        // On failure this prints the whole answer, which shows whether the request was refused or
        // just lacked the link.
        QVERIFY2(!poster.isEmpty(), qPrintable(QJsonDocument(answer).toJson()));
        QFile source(poster);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        // The poster is markup, so its wording can be searched as text. Including the bracket
        // before and the closing tag after makes the element's text exactly the name, not a part
        // of something longer; the price is checked the same way.
        QVERIFY(text.contains(QStringLiteral(">%1</text>").arg(name)));
        QVERIFY(text.contains(QStringLiteral(">%1</text>").arg(price)));
        // Loading the same file as an image draws it, which needs Qt's SVG image support. Without
        // it the image is null and has size 0 by 0, so the size check below fails first.
        const QImage drawn(poster);
        QCOMPARE(drawn.size(), QSize(375, 600));
        // The goods' own picture fills the top: its centre is the picture's centre.
        const QImage goods(files.filePath(picture));
        QVERIFY(!goods.isNull());
        const QColor expected = goods.pixelColor(goods.width() / 2, goods.height() / 2);
        // The picture is a square of 327 with a margin of 24 on each side: 24 + 327 + 24 = 375,
        // the poster's width. Its centre is at 24 + 163 = 187 in both directions, by integer
        // division.
        const QColor shown = drawn.pixelColor(24 + 327 / 2, 24 + 327 / 2);
        // Scaling the picture can shift a colour slightly, so the three channel differences may
        // add up to 30, for example 10 in each.
        QVERIFY2(qAbs(shown.red() - expected.red()) + qAbs(shown.green() - expected.green())
                     + qAbs(shown.blue() - expected.blue()) <= 30,
                 qPrintable(shown.name() + QStringLiteral(" for ") + expected.name()));
        // The code at the lower right: dark modules on white, and the bare code is a picture too.
        int dark = 0;
        // Looks at every second pixel: 48 rows from 480 to 574 and 46 columns from 260 to 350,
        // 2208 samples in all. Each one with a lightness below 60 adds 1.
        for (int y = 480; y < 576; y += 2)
            for (int x = 260; x < 351; x += 2)
                dark += drawn.pixelColor(x, y).lightness() < 60;
        // More than 200 of the 2208 samples, about 9 in 100, must be dark, which an empty white
        // area cannot reach.
        QVERIFY(dark > 200);
        // A missing link gives an empty path, which loads as a null image, so this also checks
        // that the answer names the bare code.
        QVERIFY(!QImage(fileOf(kind == "xcx" ? "xcxQrCode" : "h5QrCode")).isNull());
        gateway.stop();
    }
};

QN_TEST_MAIN(tst_SandboxGuideGoods)
#include "tst_SandboxGuideGoods.moc"
