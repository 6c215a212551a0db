// The activity records without a server: the state derived from the begin and end times, the
// information rows in groups, the list row's lines and its button colours, the goods texts.

#include "QNTestMain.h"
#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityDetailModel.h"
#include "ECGroupBuyActivityDetailViewModel.h"
#include "ECGroupBuyActivityGoodsCell.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyActivityListModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// 2026-12-29 10:00:00 in milliseconds.
constexpr qint64 kGbRecordsBegin = 1766998800000;
} // namespace

class tst_ECGroupBuyActivityRecords : public QObject
{
    Q_OBJECT

private slots:
    void stateFromTimes_data()
    {
        QTest::addColumn<qint64>("nowMs");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<quint64>("state");
        const QJsonObject hour{{"beginTime", QString::number(kGbRecordsBegin)},
                               {"endTime", QString::number(kGbRecordsBegin + 3600000)}};
        QTest::newRow("a second before the begin") << kGbRecordsBegin - 1000 << hour << quint64(100);
        QTest::newRow("the begin's second") << kGbRecordsBegin << hour << quint64(230);
        QTest::newRow("running") << kGbRecordsBegin + 60000 << hour << quint64(230);
        QTest::newRow("the end's second") << kGbRecordsBegin + 3600000 << hour << quint64(300);
        QJsonObject late = hour;
        late.insert("endTime", QString::number(kGbRecordsBegin + 3600999));
        QTest::newRow("an end's milliseconds are dropped") << kGbRecordsBegin + 3600000 << late << quint64(300);
        QTest::newRow("no times read as 1970") << kGbRecordsBegin << QJsonObject() << quint64(300);
        QJsonObject claimed = hour;
        claimed.insert("activityState", 100);
        QTest::newRow("the clock decides, not the reply") << kGbRecordsBegin + 7200000 << claimed << quint64(300);
    }
    void stateFromTimes()
    {
        QFETCH(qint64, nowMs);
        QFETCH(QJsonObject, reply);
        const auto record = ECGroupBuyActivityDetailModel::fromJson(reply, QDateTime::fromMSecsSinceEpoch(nowMs));
        QTEST(record.activityState, "state");
    }

    void grouping_data()
    {
        QTest::addColumn<QList<double>>("spacings");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("0 5 0 0 8") << QList<double>{0, 5, 0, 0, 8} << QList<int>{1, 3, 1};
        QTest::newRow("a first row with spacing") << QList<double>{5, 0} << QList<int>{2};
        QTest::newRow("one row") << QList<double>{0} << QList<int>{1};
        QTest::newRow("none") << QList<double>{} << QList<int>{};
    }
    void grouping()
    {
        QFETCH(QList<double>, spacings);
        QFETCH(QList<int>, sizes);
        QJsonArray rows;
        for (int i = 0; i < spacings.size(); ++i)
            rows.append(QJsonObject{{"key", QStringLiteral("行%1").arg(i)}, {"value", "v"}, {"upSpacing", spacings.at(i)}});
        const auto record = QNModelMapper::map<ECGroupBuyActivityDetailModel>(QJsonObject{{"keyValues", rows}});
        const auto groups = ECGroupBuyActivityDetailViewModel::sepdataBySpace(record.keyValues);
        QList<int> got;
        for (const auto &group : groups)
            got << int(group.size());
        QCOMPARE(got, sizes);
        if (!groups.isEmpty())
            QCOMPARE(groups.first().first().key(), QStringLiteral("行0"));
    }

    void rowLines_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("activityLine");
        QTest::addColumn<QString>("pickupLine");
        const QDateTime begin = QDateTime::fromMSecsSinceEpoch(kGbRecordsBegin);
        const QString b = begin.toString(QStringLiteral("yyyy.MM.dd HH:mm"));
        const QString e = begin.addSecs(3600).toString(QStringLiteral("yyyy.MM.dd HH:mm"));
        QTest::newRow("milliseconds")
            << QJsonObject{{"beginTime", QString::number(kGbRecordsBegin)}, {"endTime", QString::number(kGbRecordsBegin + 3600000)},
                           {"pickupBeginTime", QString::number(kGbRecordsBegin)}, {"pickupEndTime", QString::number(kGbRecordsBegin + 3600000)}}
            << QStringLiteral("活动时间:%1 - %2").arg(b, e) << QStringLiteral("提货时间:%1 - %2").arg(b, e);
        QTest::newRow("seconds, as numbers")
            << QJsonObject{{"beginTime", kGbRecordsBegin / 1000}, {"endTime", kGbRecordsBegin / 1000 + 3600}}
            << QStringLiteral("活动时间:%1 - %2").arg(b, e) << QStringLiteral("提货时间: - ");
        QTest::newRow("no begin") << QJsonObject{{"beginTime", ""}, {"endTime", QString::number(kGbRecordsBegin + 3600000)}}
                                  << QStringLiteral("活动时间: - %1").arg(e) << QStringLiteral("提货时间: - ");
    }
    void rowLines()
    {
        QFETCH(QJsonObject, reply);
        const auto row = QNModelMapper::map<ECGroupBuyActivityListModel>(reply);
        QTEST(row.activityTimeLine(), "activityLine");
        QTEST(row.pickupTimeLine(), "pickupLine");
    }

    void buttonColours_data()
    {
        QTest::addColumn<quint64>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        QTest::newRow("remind") << quint64(100) << "FFFFFF" << "FFB025" << "FFB025";
        QTest::newRow("cancel") << quint64(110) << "FFFFFF" << "FFB0254D" << "FFB0254D";
        QTest::newRow("view") << quint64(200) << "61616A" << "FFFFFF" << "E1E0E6";
        QTest::newRow("start") << quint64(210) << "FFFFFF" << "2589FF" << "2589FF";
        QTest::newRow("start again") << quint64(211) << "FFFFFF" << "2589FF" << "2589FF";
        QTest::newRow("share") << quint64(220) << "FFFFFF" << "2589FF" << "2589FF";
        QTest::newRow("unknown") << quint64(400) << "" << "" << "";
    }
    void buttonColours()
    {
        QFETCH(quint64, code);
        const auto colours = ECGroupBuyActivityListCell::coloursOf(code);
        QTEST(colours.title, "title");
        QTEST(colours.background, "background");
        QTEST(colours.border, "border");
    }

    // Prices to the cent in any locale; a goods item that cannot be bought says why.
    void goodsTexts_data()
    {
        QTest::addColumn<QJsonObject>("goods");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        QTest::newRow("a range") << QJsonObject{{"minPrice", "9.9"}, {"maxPrice", 19.9}, {"stockNum", 12}}
                                 << "￥9.90-￥19.90" << "库存12";
        QTest::newRow("one price") << QJsonObject{{"minPrice", 0.125}, {"maxPrice", 0.125}, {"stockNum", 0}, {"noStockType", 1}}
                                   << "￥0.13" << "已售罄";
        QTest::newRow("snapped up") << QJsonObject{{"minPrice", 5}, {"noStockType", 2}} << "￥5.00" << "已抢光";
    }
    void goodsTexts()
    {
        QFETCH(QJsonObject, goods);
        const auto model = QNModelMapper::map<ECGroupBuyActivityListGoodsModel>(goods);
        QTEST(ECGroupBuyActivityGoodsCell::priceRange(model.minPrice, model.maxPrice, QStringLiteral("￥")), "price");
        QTEST(ECGroupBuyActivityGoodsCell::stockText(model), "stock");
    }

    void countDownText_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<qint64>>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("to the start") << false << QList<qint64>{0, 0, 4, 59} << "距活动开始 0天 00:04:59";
        QTest::newRow("to the end") << true << QList<qint64>{2, 3, 0, 5} << "距活动结束 2天 03:00:05";
    }
    void countDownText()
    {
        QFETCH(bool, running);
        QFETCH(QList<qint64>, left);
        QTEST(ECGroupBuyActivityDetailController::countDownText(running, left[0], left[1], left[2], left[3]), "text");
    }
};

QN_TEST_MAIN(tst_ECGroupBuyActivityRecords)
#include "tst_ECGroupBuyActivityRecords.moc"
