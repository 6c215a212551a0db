// The detail tabs' records and views on their own: a visit's time title and fields, a step's
// clock time, stamps in seconds and in milliseconds, the booking rows and summary figures
// (amounts kept as doubles, two decimals with C rounding), the day-grouped behaviour row, day
// header and kind buttons, and the customer calendar's month row and header bar.

#include "QNTestMain.h"
#include "QNRoundedBox.h"
#include "ECCustomerCalendarCell.h"
#include "ECCustomerCalendarHeaderView.h"
#include "ECCustomerDetailBehaviorRecordCell.h"
#include "ECCustomerDetailBehaviorRecordItemDetailModel.h"
#include "ECCustomerDetailBehaviorRecordModel.h"
#include "ECMyCustomerDetailBehaviorCell.h"
#include "ECMyCustomerDetailBehaviorHeaderView.h"
#include "ECMyCustomerDetailBehaviorModel.h"
#include "ECMyCustomerDetailBehaviorSectionHeaderView.h"
#include "ECMyCustomerDetailBookingInfoCell.h"
#include "ECMyCustomerDetailBookingInfoHeader.h"
#include "ECMyCustomerDetailBookingInfoHeaderModel.h"
#include "ECMyCustomerDetailBookingInfoModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCalendarCell.h"
#include "QNCalendarModel.h"
#include "QNCalendarView.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
QJsonObject tabViewsJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// A local time as the device shows it, written the way the tab's title writes it.
QString tabViewsLocal(qint64 seconds, const char *format)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QString::fromUtf8(format));
}

// A page holding one view, so it is shown in the stage's window as on a phone.
class TabViewsHost : public QNBaseViewController
{
public:
    explicit TabViewsHost(QWidget *view, int height)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        view->setFixedHeight(height);
        layout->addWidget(view);
        layout->addStretch();
    }
};
} // namespace

class tst_ECCustomerDetailTabViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void init() { QVERIFY(m_stage.reset()); }

    // The row's title: the start with a four-digit year, two-digit month, day, hour, minute and
    // second; with an end, "-", the end's clock time, three spaces and "共" with the duration.
    void visitTimeTitle_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("expected");
        const qint64 s = 1765003601; // a start in seconds
        const QString start = tabViewsLocal(s, "yyyy年MM月dd日 HH:mm:ss");
        const QString end = tabViewsLocal(s + 125, "HH:mm:ss");
        QTest::newRow("seconds, no end") << double(s) << 0.0 << start;
        QTest::newRow("milliseconds, no end") << double(s) * 1000 << 0.0 << start;
        QTest::newRow("seconds with an end") << double(s) << double(s + 125) << (start + "-" + end + "   共2分5秒");
        QTest::newRow("milliseconds with an end") << double(s) * 1000 << double(s + 125) * 1000
                                                 << (start + "-" + end + "   共2分5秒");
        QTest::newRow("start in seconds, end in milliseconds") << double(s) << double(s + 125) * 1000
                                                              << (start + "-" + end + "   共2分5秒");
    }
    void visitTimeTitle()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, expected);
        ECCustomerDetailBehaviorRecordModel visit;
        visit.startTime = start;
        visit.endTime = end;
        visit.keepingTimeStr = QStringLiteral("2分5秒");
        QCOMPARE(visit.showTimeHeader(), expected);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}年\\d{2}月\\d{2}日 \\d{2}:\\d{2}:\\d{2}")).match(expected).hasMatch());
    }

    void visitMapsAsSentAndNeverTakesAStoredTitle()
    {
        const auto visit = QNModelMapper::map<ECCustomerDetailBehaviorRecordModel>(tabViewsJson(R"({
            "sessionid": "s1", "statTypeName": "微信", "startTime": "1765003601", "endTime": null,
            "keepingTime": "125", "keepingTimeStr": "2分5秒", "showTimeHeader": "伪造的标题",
            "storeName": ["not", "a", "text"]})"));
        QCOMPARE(visit.sessionid, QStringLiteral("s1"));
        QCOMPARE(visit.startTime, 1765003601.0);
        QCOMPARE(visit.endTime, 0.0);
        QCOMPARE(visit.keepingTime, qint64(125));
        QVERIFY(visit.storeName.isEmpty());
        QCOMPARE(visit.showTimeHeader(), tabViewsLocal(1765003601, "yyyy年MM月dd日 HH:mm:ss"));
    }

    void stepClockTime_data()
    {
        QTest::addColumn<double>("stamp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no stamp") << 0.0 << QString();
        QTest::newRow("seconds") << 1765003661.0 << tabViewsLocal(1765003661, "HH:mm:ss");
        QTest::newRow("milliseconds") << 1765003661000.0 << tabViewsLocal(1765003661, "HH:mm:ss");
    }
    void stepClockTime()
    {
        QFETCH(double, stamp);
        QFETCH(QString, expected);
        ECCustomerDetailBehaviorRecordItemDetailModel line;
        line.timestamp = stamp;
        QCOMPARE(line.showTime(), expected);
        QVERIFY(!line.showTime().isNull());
    }

    // Captions with the server's words; a missing word adds nothing, but the way in shows "-".
    // Markup from the server stays text.
    void visitRowFields_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("every field") << tabViewsJson(R"({"statTypeName": "微信小程序", "storeName": "旗舰店",
            "inPageName": "首页", "outPageName": "商品详情", "sharedGuide": "小王", "sharedTuike": "小李", "inType": "扫码进入"})")
            << QStringList{"渠道：微信小程序", "门店：旗舰店", "进入：首页", "退出：商品详情", "分享导购：小王", "分享荐友：小李", "进入方式：扫码进入"};
        QTest::newRow("nothing sent") << QJsonObject()
            << QStringList{"渠道：", "门店：", "进入：", "退出：", "分享导购：", "分享荐友：", "进入方式：-"};
        QTest::newRow("markup") << tabViewsJson(R"({"storeName": "<b>旗舰店</b>", "inType": "<a href='x'>链接</a>"})")
            << QStringList{"渠道：", "门店：<b>旗舰店</b>", "进入：", "退出：", "分享导购：", "分享荐友：", "进入方式：<a href='x'>链接</a>"};
    }
    void visitRowFields()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QStringList, texts);
        ECCustomerDetailBehaviorRecordCell cell;
        cell.resize(375, 160);
        cell.setBaseModel(std::make_shared<ECCustomerDetailBehaviorRecordModel>(QNModelMapper::map<ECCustomerDetailBehaviorRecordModel>(json)));
        const QList<QLabel *> labels{cell.sourceLabel(), cell.storeLabel(), cell.enterLabel(), cell.leaveLabel(),
                                     cell.guideLabel(), cell.jianyouLabel(), cell.enterTypeLabel()};
        QStringList shown;
        for (QLabel *label : labels) {
            shown << label->text();
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(shown, texts);
        QCOMPARE(cell.detailBtn()->text(), QStringLiteral("详情"));
        // Two columns: left labels end before the centre, right ones start at it.
        QVERIFY(cell.sourceLabel()->geometry().right() < 375 / 2);
        QCOMPARE(cell.storeLabel()->x(), 375 / 2);
        QCOMPARE(cell.storeLabel()->y(), cell.sourceLabel()->y());
        QVERIFY(cell.enterTypeLabel()->y() > cell.guideLabel()->y());
    }

    void bookingRowTexts_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a booking") << tabViewsJson(R"({"reserveTitle": "到店试衣", "storeText": "旗舰店",
            "statusText": "已到店", "periodTimeText": "2026-12-01 10:00-11:00"})")
            << QStringList{"到店试衣", "门店：旗舰店", "已到店", "预约时间：2026-12-01 10:00-11:00"};
        QTest::newRow("no store") << tabViewsJson(R"({"reserveTitle": "到店试衣", "statusText": "待到店", "periodTimeText": "明天"})")
            << QStringList{"到店试衣", "门店：", "待到店", "预约时间：明天"};
        QTest::newRow("null-like texts") << tabViewsJson(R"J({"reserveTitle": "<null>", "storeText": "(null)", "statusText": null})J")
            << QStringList{"", "门店：", "", "预约时间："};
    }
    void bookingRowTexts()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QStringList, texts);
        ECMyCustomerDetailBookingInfoCell cell;
        cell.setBaseModel(std::make_shared<ECMyCustomerDetailBookingInfoPageListModel>(
            QNModelMapper::map<ECMyCustomerDetailBookingInfoPageListModel>(json)));
        QCOMPARE((QStringList{cell.titleLabel()->text(), cell.shopLabel()->text(), cell.typeLabel()->text(),
                              cell.timeLabel()->text()}),
                 texts);
    }

    // "%ld", "%ld" and the sign with "%.2f"; an amount is a double end to end.
    void bookingSummaryFigures_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("twelve and a half") << tabViewsJson(R"({"totalOrderNum": 12, "inStoreOrderNum": 6, "consumeAmount": 12.5})")
                                           << "￥" << QStringList{"12", "6", "￥12.50"};
        QTest::newRow("zero figures") << tabViewsJson(R"({"totalOrderNum": 0, "inStoreOrderNum": 0, "consumeAmount": 0})")
                                      << "￥" << QStringList{"0", "0", "￥0.00"};
        QTest::newRow("figures as text") << tabViewsJson(R"({"totalOrderNum": "3", "inStoreOrderNum": "1", "consumeAmount": "1234.125"})")
                                         << "￥" << QStringList{"3", "1", "￥1234.12"};
        QTest::newRow("beyond a float's digits") << tabViewsJson(R"({"totalOrderNum": 1, "consumeAmount": 123456789.99})")
                                                 << "￥" << QStringList{"1", "0", "￥123456789.99"};
        QTest::newRow("another currency") << tabViewsJson(R"({"totalOrderNum": 2, "inStoreOrderNum": 2, "consumeAmount": 0.5})")
                                          << "$" << QStringList{"2", "2", "$0.50"};
        QTest::newRow("64-bit counts") << tabViewsJson(R"({"totalOrderNum": "9007199254740993", "inStoreOrderNum": 1})")
                                       << "￥" << QStringList{"9007199254740993", "1", "￥0.00"};
        QTest::newRow("wrong kinds") << tabViewsJson(R"({"totalOrderNum": {}, "inStoreOrderNum": [], "consumeAmount": "很多"})")
                                     << "￥" << QStringList{"0", "0", "￥0.00"};
    }
    void bookingSummaryFigures()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, sign);
        QFETCH(QStringList, texts);
        ECMyCustomerDetailBookingInfoHeader header;
        QCOMPARE((QStringList{header.appointCountLabel()->text(), header.storeCountLabel()->text(),
                              header.storeMoneyLabel()->text()}),
                 (QStringList{"0", "0", "0"}));
        header.showNoFigures(sign);
        QCOMPARE(header.storeMoneyLabel()->text(), sign + "0");
        header.dataFill(QNModelMapper::map<ECMyCustomerDetailBookingInfoHeaderDataModel>(json), sign);
        QCOMPARE((QStringList{header.appointCountLabel()->text(), header.storeCountLabel()->text(),
                              header.storeMoneyLabel()->text()}),
                 texts);
    }

    void bookingPageMapsItsRows()
    {
        const auto page = QNModelMapper::map<ECMyCustomerDetailBookingInfoDataModel>(tabViewsJson(R"({
            "pageSize": 10, "pageNum": 2, "totalCount": "12",
            "pageList": [{"reserveTitle": "甲", "reserveOrderId": "9100000000011", "wid": 1001}, "not a booking",
                         {"reserveTitle": "乙", "consumeAmount": 12.5}]})"));
        QCOMPARE(page.totalCount, qint64(12));
        QCOMPARE(page.pageNum, qint64(2));
        QCOMPARE(page.pageList.size(), 2);
        QCOMPARE(page.pageList.at(0).reserveOrderId, qint64(9100000000011));
        QCOMPARE(page.pageList.at(1).consumeAmount, QStringLiteral("12.5"));
    }

    void dayGroupedRecordsMap()
    {
        const auto answer = QNModelMapper::map<ECMyCustomerDetailBehaviorModel>(tabViewsJson(R"({
            "errcode": "0", "errmsg": "success", "data": {"totalCount": 3, "data": [
                {"dateTime": "2026-12-18", "pageList": [{"recordData": "浏览了首页", "createTime": 1765003601, "bizType": 2},
                                                         {"recordData": "分享了商品", "createTime": "1765003661000", "bizType": 1}]},
                {"pageList": [{"createTime": 1765000000}]}]}})"));
        QCOMPARE(answer.errcode, QStringLiteral("0"));
        QCOMPARE(answer.data.totalCount, qint64(3));
        QCOMPARE(answer.data.data.size(), 2);
        QCOMPARE(answer.data.data.at(0).pageList.size(), 2);
        QCOMPARE(answer.data.data.at(0).pageList.at(1).createTime, qint64(1765003661000));
        QVERIFY(answer.data.data.at(1).dateTime.isNull());
    }

    void dayGroupedRowAndDayHeader_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("title");
        QTest::newRow("seconds") << tabViewsJson(R"({"recordData": "浏览了首页", "createTime": 1765003601})")
                                 << tabViewsLocal(1765003601, "HH:mm:ss") << "浏览了首页";
        QTest::newRow("milliseconds") << tabViewsJson(R"({"recordData": "分享了商品", "createTime": 1765003601000})")
                                      << tabViewsLocal(1765003601, "HH:mm:ss") << "分享了商品";
        QTest::newRow("no text") << tabViewsJson(R"({"createTime": 1765003601})") << tabViewsLocal(1765003601, "HH:mm:ss") << "";
        QTest::newRow("null-like text") << tabViewsJson(R"({"recordData": "null", "createTime": 1765003601})")
                                        << tabViewsLocal(1765003601, "HH:mm:ss") << "";
    }
    void dayGroupedRowAndDayHeader()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, time);
        QFETCH(QString, title);
        ECMyCustomerDetailBehaviorCell cell;
        cell.setBaseModel(std::make_shared<ECMyCustomerDetailBehaviorPageListModel>(
            QNModelMapper::map<ECMyCustomerDetailBehaviorPageListModel>(json)));
        QCOMPARE(cell.timeLabel()->text(), time);
        QCOMPARE(cell.titleLabel()->text(), title);

        ECMyCustomerDetailBehaviorSectionHeaderView header;
        ECMyCustomerDetailBehaviorDataListModel day;
        header.dataFill(day);
        QCOMPARE(header.timeLabel()->text(), QString());
        day.dateTime = QStringLiteral("2026-12-18");
        header.dataFill(day);
        QCOMPARE(header.timeLabel()->text(), QStringLiteral("2026-12-18"));
    }

    // One button selected at any time; every tap reports its kind, a repeated tap again.
    void kindButtonsSelectAndReport()
    {
        auto *header = new ECMyCustomerDetailBehaviorHeaderView;
        QList<int> kinds;
        QList<QPushButton *> buttons;
        header->onClickBtnActionBlock = [&](int kind, QPushButton *button) {
            kinds << kind;
            buttons << button;
        };
        m_stage.push(new TabViewsHost(header, 50));
        const auto selectedCount = [header] {
            int count = 0;
            for (QPushButton *button : {header->allBtn(), header->browseBtn(), header->shareBtn()})
                count += button->property("qnSelected").toBool() ? 1 : 0;
            return count;
        };
        QCOMPARE(header->selectedBtn(), header->allBtn());
        QCOMPARE(selectedCount(), 1);
        QVERIFY(kinds.isEmpty());

        QN_TAP(header->browseBtn());
        QN_TAP(header->shareBtn());
        QN_TAP(header->shareBtn());
        QN_TAP(header->allBtn());
        QCOMPARE(kinds, (QList<int>{2, 1, 1, 0}));
        QCOMPARE(buttons, (QList<QPushButton *>{header->browseBtn(), header->shareBtn(), header->shareBtn(), header->allBtn()}));
        QCOMPARE(header->selectedBtn(), header->allBtn());
        QCOMPARE(selectedCount(), 1);
        QVERIFY(header->allBtn()->styleSheet().contains(QStringLiteral("#2589ff"), Qt::CaseInsensitive));
        // The unchosen kind's border, half a point wide, in CACCD1.
        QVERIFY(QNRoundedBox::of(header->shareBtn()));
        QCOMPARE(QNRoundedBox::of(header->shareBtn())->look().borderColor, QColor(0xCA, 0xCC, 0xD1));
        QCOMPARE(QNRoundedBox::of(header->shareBtn())->look().borderWidth, 0.5);
    }

    // The month row titles its month and reports a tapped day with its section; fillers say nothing.
    void calendarRowReportsTheTappedDay()
    {
        auto month = std::make_shared<QNCalendarModel>();
        month->setYear(2026);
        month->setMonth(12); // 1 December 2026 is a Tuesday: two fillers first
        auto *cell = new ECCustomerCalendarCell;
        cell->section = 3;
        QList<std::pair<qint64, qint64>> taps;
        cell->calendarClickDayBlock = [&](qint64 section, qint64 index) { taps.append({section, index}); };
        cell->setBaseModel(month);
        m_stage.push(new TabViewsHost(cell, 320));
        QNCalendarView *view = cell->calendarView();
        QCOMPARE(view->calendarTitle()->text(), QStringLiteral("2026年12月"));
        QCOMPARE(view->calendarModel(), month);
        QN_TAP(view->cellAt(2));
        QN_TAP(view->cellAt(10));
        QCOMPARE(taps, (QList<std::pair<qint64, qint64>>{{3, 2}, {3, 10}}));
        QTest::mouseClick(view->cellAt(0), Qt::LeftButton);
        QCOMPARE(taps.size(), 2);
        QCOMPARE(cell->calendarView(), view); // made once
    }

    void calendarHeaderKeepsRoomForTheStatusBar_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("frame");
        QTest::addColumn<bool>("notched");
        QTest::addColumn<double>("room");
        QTest::newRow("hidden, notched") << false << 0.0 << true << 44.0;
        QTest::newRow("hidden, not notched") << false << 0.0 << false << 20.0;
        QTest::newRow("shown") << true << 47.0 << true << 47.0;
        QTest::newRow("shown, not notched") << true << 20.0 << false << 20.0;
    }
    void calendarHeaderKeepsRoomForTheStatusBar()
    {
        QFETCH(bool, shown);
        QFETCH(double, frame);
        QFETCH(bool, notched);
        QFETCH(double, room);
        QCOMPARE(ECCustomerCalendarHeaderView::statusBarRoom(shown, frame, notched), room);
    }

    void calendarHeaderTitleAndBack()
    {
        auto *header = new ECCustomerCalendarHeaderView;
        int backs = 0;
        header->setTitle(QStringLiteral("选择日期"));
        m_stage.push(new TabViewsHost(header, 64));
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("选择日期"));
        // The desktop shows no status bar: the room of a hidden one on a phone without a notch.
        QCOMPARE(header->headerConstraint(), 20.0);
        QVERIFY(header->backButton()->y() >= 20);
        QN_TAP(header->backButton());
        QCOMPARE(backs, 0); // no block yet: nothing happens
        header->backBlock = [&backs] { ++backs; };
        QN_TAP(header->backButton());
        QCOMPARE(backs, 1);
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailTabViews)
#include "tst_ECCustomerDetailTabViews.moc"
