// The trace pages against the sandbox gateway, driven as a user drives them: the embedded trace
// a package page puts in its footer (the body it sends, its height report, a failed load that
// changes nothing, a second load's callback), and the trace as a page of its own, by class name
// and through the router: delivery rows with the waybill number's copy button, the rider's phone
// row and the numbers inside the steps dialled, nothing else in a step reacting, no load without
// "beginStar", and parameters that set only what the page declares. Also the step cell on its
// own: row styling, the time shown, which texts are links and what a tap reports.

#include "ECLoadLogisticsViewModel.h"
#include "CALayer_PZ.h"
#include "ECLogisticsflowCell.h"
#include "ECLogisticsflowCityController.h"
#include "ECLogisticsflowController.h"
#include "ECOrderListController.h"
#include "ECOrderLogisticsflowController.h"
#include "ECTestOrders.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "QN_Title_Detail_btn.h"
#include "Target_VAVIrezorir_Transaction.h"
#include "XXLinkLabel.h"
#include "QNButton.h"

#include <QClipboard>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kOLExpressApi = QStringLiteral("VAVIrezorir.order.queryExpressInfo");
const QString kOLOldRoute = QStringLiteral("/zodud/ec/order/queryLogisticsInfo");
const QString kOLCityRoute = QStringLiteral("/zodud/ec/order/queryCityDeliveryDetail");
constexpr int kOLWaitMs = QNTestRunner::kPatienceMs;

QJsonObject olJson(const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

QJsonObject olAnswer(const QJsonObject &data) { return QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}}; }

QJsonObject olExpressTrace()
{
    return olJson(R"({"itemList":[
        {"content":"【杭州】快件已签收，签收人：本人","time":"2026-12-18 18:00:00"},
        {"content":"派送中，快递员电话13800138000，请保持电话畅通","time":"2026-12-18 09:00:00"},
        {"content":"有疑问请致电 95338 咨询","time":"2026-12-17 20:00:00"},
        {"content":"<b>已揽收</b>","time":"2026-12-17 09:00:00"}]})");
}

QJsonObject olCityDelivery()
{
    return olJson(R"({"deliveryCompanyName":"达达快送","deliveryStaffName":"王骑手","deliveryStaffPhoneNum":"13900139000",
        "actionList":[{"actionName":"骑手正在送货","time":"12:10"},{"actionName":"骑手已接单","time":"12:00"}]})");
}

// What a step cell reported to its delegate.
class ECOLRecordingDelegate : public QObject, public ECLogisticsflowCellDelegate
{
public:
    QStringList numbers;
    int labelTaps = 0;
    QNIndexPath lastPath{-1, -1};
    bool takesLabelTaps = true;
    void logisticsflowCellClickString(ECLogisticsflowCell *, const QString &data, const QNIndexPath &path) override
    {
        numbers << data;
        lastPath = path;
    }
    void logisticsflowCellClickLabel(ECLogisticsflowCell *cell, const QNIndexPath &path) override
    {
        if (!takesLabelTaps) {
            ECLogisticsflowCellDelegate::logisticsflowCellClickLabel(cell, path);
            return;
        }
        ++labelTaps;
        lastPath = path;
    }
};

// A delegate that takes only the phone report.
class ECOLPhoneOnlyDelegate : public QObject, public ECLogisticsflowCellDelegate
{
public:
    QStringList numbers;
    void logisticsflowCellClickString(ECLogisticsflowCell *, const QString &data, const QNIndexPath &) override
    {
        numbers << data;
    }
};
} // namespace

class tst_ECOrderLogisticsflowController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QUrl> m_dialled;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    template<class Page>
    Page *pageOnTop() { return ECTestOrders::pageOnTop<Page>(m_stage); }

    // The step text of a visible step cell.
    static XXLinkLabel *stepLabel(ECLogisticsTraceTableController *page, int row)
    {
        page->tableView()->scrollToRowAtIndexPath({1, row});
        QCoreApplication::processEvents();
        auto *cell = qobject_cast<ECLogisticsflowCell *>(page->tableView()->cellForRowAtIndexPath({1, row}));
        return cell ? cell->cellTitlelabel() : nullptr;
    }

    // Taps the label at the character `index` of its text; waits first until the label takes
    // touches again (it pauses briefly after each one).
    static bool tapCharacter(XXLinkLabel *label, int index)
    {
        if (!QNTestRunner::waitFor([&] { return !label->testAttribute(Qt::WA_TransparentForMouseEvents); }))
            return false;
        return QNTestInput::tap(label, label->pointForCharacterAt(index).toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled << url;
            return true;
        });
    }
    void cleanupTestCase()
    {
        QNCallManagerVC::setUrlOpener({});
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        m_dialled.clear();
        QNScreen::setBottomSafeAreaInset(0);
        gateway()->setFixture(kOLExpressApi, olAnswer(olExpressTrace()));
        gateway()->setFixture(kOLOldRoute, olAnswer(olExpressTrace()));
        gateway()->setFixture(kOLCityRoute, olAnswer(olCityDelivery()));
    }

    // ---- The step cell

    void cellStyling_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("lineAbove");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QString>("colour");
        QTest::newRow("first row") << 0 << 0 << false << QStringLiteral("ECOrder_LogisticsFlow_First")
                                   << QStringLiteral("#19bb54");
        QTest::newRow("row 0 of another section") << 3 << 0 << false << QStringLiteral("ECOrder_LogisticsFlow_First")
                                                  << QStringLiteral("#19bb54");
        QTest::newRow("a later row") << 1 << 4 << true << QStringLiteral("ECOrder_LogisticsFlow") << QStringLiteral("kMain_four");
    }
    void cellStyling()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(bool, lineAbove);
        QFETCH(QString, dot);
        QFETCH(QString, colour);
        std::unique_ptr<ECLogisticsflowCell> cell(ECLogisticsflowCell::xibView());
        // Reuse: a later row drawn after row 0 and the other way round follow the row alone.
        cell->setIndexPath({section, row == 0 ? 2 : 0});
        cell->setIndexPath({section, row});
        QCOMPARE(!cell->topFlowLineVIew()->isHidden(), lineAbove);
        QCOMPARE(cell->dotImageName(), dot);
        const QColor expected = colour.startsWith('#') ? QColor(colour) : PZThemeManager::tm_colorWithID(colour);
        QCOMPARE(cell->cellTitlelabel()->textColor(), expected);
        QCOMPARE(cell->cellSubTitleLabel()->palette().color(QPalette::WindowText), expected);
        QVERIFY(cell->arrowsImageView()->isHidden());
        // The dot: 15 × 15, a corner radius of 7.5 that clips it to a circle (its mask the pixels
        // the circle covers whole: the middle of each edge's second row is one, a corner is not).
        QLabel *dotView = cell->cellImageView();
        QCOMPARE(dotView->size(), QSize(15, 15));
        QCOMPARE(CALayer_PZ::cornerRadius(dotView), 7.5);
        QVERIFY(!dotView->mask().isEmpty());
        QVERIFY(!dotView->mask().contains(QPoint(0, 0)) && !dotView->mask().contains(QPoint(14, 14)));
        QVERIFY(dotView->mask().contains(QPoint(7, 7)) && dotView->mask().contains(QPoint(7, 1)));
    }

    void cellTime_data()
    {
        QTest::addColumn<QString>("actionTime");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shown");
        const QString formatted =
            QDateTime::fromSecsSinceEpoch(1766052000).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
        QTest::newRow("a stamp in seconds") << QStringLiteral("1766052000") << QStringLiteral("ignored") << formatted;
        QTest::newRow("a stamp in milliseconds") << QStringLiteral("1766052000000") << QString() << formatted;
        QTest::newRow("no stamp: the time as sent") << QString() << QStringLiteral("2026-12-18 18:00") << QStringLiteral("2026-12-18 18:00");
        QTest::newRow("neither") << QString() << QString() << QString();
    }
    void cellTime()
    {
        QFETCH(QString, actionTime);
        QFETCH(QString, time);
        QFETCH(QString, shown);
        auto step = std::make_shared<ECLogisticsModel>();
        step->content = QStringLiteral("已签收");
        step->actionTime = actionTime;
        step->time = time;
        std::unique_ptr<ECLogisticsflowCell> cell(ECLogisticsflowCell::xibView());
        cell->setBaseModel(step);
        QCOMPARE(cell->cellSubTitleLabel()->text(), shown);
        QCOMPARE(cell->cellTitlelabel()->textStorage()->toPlainText(), QStringLiteral("已签收"));
    }

    // Only phone numbers are links: a mobile number, a landline with its area code and a hyphen
    // or a blank; a six-digit number or a five-digit hotline is text.
    void cellLinkedTexts_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("mobile") << QStringLiteral("派送中，快递员13800138000") << QStringList{"13800138000"};
        QTest::newRow("landline with hyphen") << QStringLiteral("网点电话0571-88886666，欢迎来电") << QStringList{"0571-88886666"};
        QTest::newRow("landline with blank") << QStringLiteral("客服 010 12345678") << QStringList{"010 12345678"};
        QTest::newRow("six digits") << QStringLiteral("取件码 123456") << QStringList{};
        QTest::newRow("five-digit hotline") << QStringLiteral("有疑问请致电 95338 咨询") << QStringList{};
        QTest::newRow("two numbers") << QStringLiteral("13800138000 或 13900139000") << QStringList{"13800138000", "13900139000"};
        QTest::newRow("markup is text") << QStringLiteral("<a href='x'>13800138000</a>") << QStringList{"13800138000"};
    }
    void cellLinkedTexts()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, links);
        auto step = std::make_shared<ECLogisticsModel>();
        step->content = content;
        std::unique_ptr<ECLogisticsflowCell> cell(ECLogisticsflowCell::xibView());
        cell->setBaseModel(step);
        XXLinkLabel *label = cell->cellTitlelabel();
        QCOMPARE(label->textStorage()->toPlainText(), content);
        QStringList found;
        for (const QString &range : label->linkRangeStrings()) {
            const XXLinkRange r = XXLinkRange::fromString(range);
            found << content.mid(int(r.location), int(r.length));
        }
        QCOMPARE(found, links);
    }

    // A tap on a number reports exactly the matched text with the cell's index path; a tap
    // beside it reports the label; a delegate without the label report hears nothing of it.
    void cellTaps()
    {
        auto *host = new QNBaseViewController;
        m_stage.push(host);
        auto *layout = new QVBoxLayout(host);
        std::unique_ptr<ECLogisticsflowCell> owned(ECLogisticsflowCell::xibView());
        ECLogisticsflowCell *cell = owned.release();
        layout->addWidget(cell);
        layout->addStretch();
        cell->show();
        ECOLRecordingDelegate recorder;
        auto step = std::make_shared<ECLogisticsModel>();
        step->content = QStringLiteral("请联系 0571-88886666 取件");
        cell->setDelegate(&recorder);
        cell->setBaseModel(step);
        cell->setIndexPath({1, 3});
        QTRY_VERIFY(cell->cellTitlelabel()->isVisible() && cell->cellTitlelabel()->width() > 0);
        // The time line runs through the dot: above it (not the first row) and below it.
        const QRect dotRect = cell->cellImageView()->geometry();
        const QRect above = cell->topFlowLineVIew()->geometry();
        const QRect below = cell->bottomFlowLineView()->geometry();
        QVERIFY(cell->topFlowLineVIew()->isVisible() && cell->bottomFlowLineView()->isVisible());
        QCOMPARE(above.top(), 0);
        QCOMPARE(above.bottom(), dotRect.top() - 1);
        QCOMPARE(below.top(), dotRect.bottom() + 1);
        QCOMPARE(below.bottom(), cell->height() - 1);
        QCOMPARE(below.center().x(), dotRect.center().x());
        XXLinkLabel *label = cell->cellTitlelabel();
        QVERIFY(tapCharacter(label, 8));
        QTRY_COMPARE(recorder.numbers, QStringList{"0571-88886666"});
        QCOMPARE(recorder.lastPath, (QNIndexPath{1, 3}));
        QCOMPARE(recorder.labelTaps, 0);
        QVERIFY(tapCharacter(label, 1));
        QTRY_COMPARE(recorder.labelTaps, 1);
        QCOMPARE(recorder.numbers.size(), 1);

        ECOLPhoneOnlyDelegate phoneOnly;
        cell->setDelegate(&phoneOnly);
        QVERIFY(tapCharacter(label, 1));
        QVERIFY(tapCharacter(label, 8));
        QTRY_COMPARE(phoneOnly.numbers, QStringList{"0571-88886666"});
        QCOMPARE(recorder.labelTaps, 1);
    }

    // With the arrow the text ends 42 points from the edge and wraps 27 points earlier.
    void cellArrow()
    {
        std::unique_ptr<ECLogisticsflowCell> cell(ECLogisticsflowCell::xibView());
        const double screen = QNScreen::mainScreenWidth();
        QCOMPARE(cell->cellTitlelabel()->preferredMaxLayoutWidth(), screen - 60);
        QCOMPARE(cell->cellTitleLbaleRigCon(), 15);
        cell->setIsShowArrow(true);
        QVERIFY(!cell->arrowsImageView()->isHidden());
        QCOMPARE(cell->cellTitleLbaleRigCon(), 42);
        QCOMPARE(cell->cellTitlelabel()->preferredMaxLayoutWidth(), screen - 60 - 27);
        // A run of "快" that fits on one line without the arrow but not with it.
        const QFontMetricsF metrics(cell->cellTitlelabel()->font());
        const int fits = int((screen - 60 - 1) / metrics.horizontalAdvance(QChar(0x5feb)));
        QVERIFY(fits * metrics.horizontalAdvance(QChar(0x5feb)) > screen - 60 - 27);
        auto step = std::make_shared<ECLogisticsModel>();
        step->content = QString(fits, QChar(0x5feb));
        cell->setBaseModel(step);
        const int wide = 1000;
        const int withArrow = cell->cellTitlelabel()->heightForWidth(wide);
        cell->setIsShowArrow(false);
        QVERIFY(cell->arrowsImageView()->isHidden());
        QVERIFY(withArrow > cell->cellTitlelabel()->heightForWidth(wide));
    }

    // A step's row height, measured from its texts, is what the filled cell's own layout asks
    // for at that width (plus the separator line): long texts wrapping at any character, line
    // breaks, no time, no text, a time written from a stamp or on two lines, the arrow, narrower
    // and wider tables than the text's wrap width, and one text measured at several widths in turn.
    void stepHeightAsTheCellLaysItOut_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<QString>("actionTime");
        const QString longText = QStringLiteral("【杭州市】快件到达【杭州西湖文三路营业点】，正在分拣，快递员电话 13800138000，"
                                                "客服 95338，网点电话 0571-88886666，请保持电话畅通");
        const QString latin = QStringLiteral("SF1000000041SF1000000041SF1000000041SF1000000041SF1000000041");
        QTest::newRow("one short line") << QStringLiteral("已签收") << QStringLiteral("2026-12-18 18:00:00") << 375 << false << QString();
        QTest::newRow("long, wrapping") << longText << QStringLiteral("2026-12-18 09:00:00") << 375 << false << QString();
        QTest::newRow("long, narrower table") << longText << QStringLiteral("2026-12-18 09:00:00") << 320 << false << QString();
        QTest::newRow("long, wider than the wrap") << longText << QStringLiteral("2026-12-18 09:00:00") << 600 << false << QString();
        QTest::newRow("long, with the arrow") << longText << QStringLiteral("2026-12-18 09:00:00") << 375 << true << QString();
        QTest::newRow("one word of digits and letters") << latin << QStringLiteral("12:00") << 375 << false << QString();
        QTest::newRow("line breaks") << QStringLiteral("第一行\n第二行\n") << QStringLiteral("12:00") << 375 << false << QString();
        QTest::newRow("no time") << QStringLiteral("派送中") << QString() << 375 << false << QString();
        QTest::newRow("no text") << QString() << QStringLiteral("2026-12-18 18:00:00") << 375 << false << QString();
        QTest::newRow("a stamp for the time") << QStringLiteral("已签收") << QString() << 375 << false
                                              << QStringLiteral("1766052000");
        QTest::newRow("a time on two lines") << QStringLiteral("已签收") << QStringLiteral("2026-12-18\n18:00:00") << 375 << false
                                             << QString();
        QTest::newRow("nothing") << QString() << QString() << 375 << false << QString();
    }
    void stepHeightAsTheCellLaysItOut()
    {
        QFETCH(QString, content);
        QFETCH(QString, time);
        QFETCH(int, width);
        QFETCH(bool, arrow);
        QFETCH(QString, actionTime);
        auto step = std::make_shared<ECLogisticsModel>();
        step->content = content;
        step->time = time;
        step->actionTime = actionTime;

        std::unique_ptr<ECLogisticsflowCell> filled(ECLogisticsflowCell::xibView());
        filled->setIsShowArrow(arrow);
        filled->setBaseModel(step);
        filled->resize(width, 100);
        QLayout *layout = filled->contentView()->layout();
        QVERIFY(layout);
        layout->activate();
        const double laidOut = layout->totalHeightForWidth(width) + 1;

        std::unique_ptr<ECLogisticsflowCell> prototype(ECLogisticsflowCell::xibView());
        prototype->setIsShowArrow(arrow);
        QCOMPARE(prototype->heightForStep(*step, width), laidOut);
        // Asked again (kept): the same answer.
        QCOMPARE(prototype->heightForStep(*step, width), laidOut);
    }

    // The express steps are read field by field as the model mapper reads them, over answers of
    // every shape: texts, numbers and yes/no for texts, null and missing fields, objects and
    // arrays where a text belongs, the city key "actionName" when "content" holds nothing (and
    // not when it holds the wrong kind), a measured height sent along, entries that are no objects.
    void stepsReadAsTheMapperReads_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::newRow("usual steps") << QByteArray(R"([{"content":"已签收","time":"2026-12-18 18:00:00"},
            {"content":"派送中，电话13800138000","time":"2026-12-18 09:00:00","actionTime":"1766030400"}])");
        QTest::newRow("numbers and yes/no as texts") << QByteArray(R"([{"content":12345,"time":true,"actionTime":1766030400},
            {"content":0.5,"time":false,"actionTime":1766030400000}])");
        QTest::newRow("null and missing") << QByteArray(R"([{"content":null,"time":null},{},{"actionTime":null}])");
        QTest::newRow("objects and arrays for texts") << QByteArray(R"([{"content":{"a":1},"time":[1,2],"actionTime":{}}])");
        QTest::newRow("the city key") << QByteArray(R"([{"actionName":"骑手已接单","time":"12:00"},
            {"content":"快件","actionName":"骑手"},{"content":null,"actionName":"骑手正在送货"},
            {"content":{"x":1},"actionName":"骑手"}])");
        QTest::newRow("a height sent along") << QByteArray(R"([{"content":"a","cellHeight":"44.5"},{"content":"b","cellHeight":60},
            {"content":"c","cellHeight":"high"},{"content":"d","cellHeight":null}])");
        QTest::newRow("entries that are no steps") << QByteArray(R"([1,"step",null,[{"content":"x"}],{"content":"kept"}])");
        QTest::newRow("none") << QByteArray("[]");
    }
    void stepsReadAsTheMapperReads()
    {
        QFETCH(QByteArray, items);
        const QJsonArray array = QJsonDocument::fromJson(items).array();
        const QList<ECLogisticsModel> mapped = QNModelMapper::mapList<ECLogisticsModel>(array);
        const QList<ECLogisticsModel> read = ECLoadLogisticsViewModel::readSteps(array);
        QCOMPARE(read.size(), mapped.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            QCOMPARE(read.at(i).content, mapped.at(i).content);
            QCOMPARE(read.at(i).time, mapped.at(i).time);
            QCOMPARE(read.at(i).actionTime, mapped.at(i).actionTime);
            QCOMPARE(read.at(i).cellHeight, mapped.at(i).cellHeight);
            QCOMPARE(read.at(i).content.isNull(), mapped.at(i).content.isNull());
        }
    }

    // ---- The embedded trace

    // A package page's way: fields, then loadRequestData() before the page is placed. The new
    // interface gets the order and the receiver's phone; no delivery rows; the callback comes
    // once with the steps and contentHeight the table's height.
    void embeddedReportsItsHeight()
    {
        auto *host = new QNBaseViewController;
        m_stage.push(host);
        auto *trace = new ECOrderLogisticsflowController;
        trace->orderNo = QStringLiteral("2026121800000041");
        trace->phoneNo = QStringLiteral("13700137000");
        trace->isNewInterface = true;
        trace->isCityDelivery = false;
        trace->deliveryNo = QStringLiteral("SF1000000041");
        trace->deliveryCompanyCode = QStringLiteral("SF");
        int calls = 0;
        QList<ECLogisticsModel> got;
        trace->loadRequestData([&](const QList<ECLogisticsModel> &steps) {
            ++calls;
            got = steps;
        });
        auto *layout = new QVBoxLayout(host);
        layout->addWidget(trace);
        trace->show();
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, kOLWaitMs);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(calls, 1);
        QCOMPARE(got.size(), 4);
        QCOMPARE(trace->windowTitle(), QStringLiteral("查看物流"));
        const QJsonObject sent = gateway()->lastParam(kOLExpressApi);
        QCOMPARE(sent.value("orderNo").toString(), QStringLiteral("2026121800000041"));
        QCOMPARE(sent.value("phoneNo").toString(), QStringLiteral("13700137000"));
        QCOMPARE(sent.value("deliveryNo").toString(), QStringLiteral("SF1000000041"));
        QCOMPARE(sent.value("deliveryCompanyCode").toString(), QStringLiteral("SF"));
        QCOMPARE(gateway()->count(kOLOldRoute), 0);
        QNTableView *table = trace->tableView();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        QCOMPARE(table->numberOfRowsInSection(1), 4);
        QCOMPARE(trace->tableViewHeightForHeaderInSection(table, 0), 0.01);
        QCOMPARE(trace->tableViewHeightForHeaderInSection(table, 1), 15.0);
        QCOMPARE(trace->tableViewHeightForFooterInSection(table, 1), 0.01);
        QVERIFY(trace->contentHeight > 4 * 30);
        QCOMPARE(trace->contentHeight, table->contentHeight());
        // Each step measured once: its height stays on the step.
        const auto first = trace->viewModel()->stepAt(0);
        QVERIFY(first->cellHeight > 0);
        const int fills = trace->cell()->dataFillCount();
        table->reloadData();
        QCOMPARE(trace->cell()->dataFillCount(), fills);
    }

    // A failed load hides the indicator and changes nothing: the rows stay, contentHeight keeps
    // its value and the callback is not called. A second loadRequestData replaces the callback.
    void failedLoadKeepsRows()
    {
        auto *host = new QNBaseViewController;
        m_stage.push(host);
        auto *trace = new ECOrderLogisticsflowController;
        trace->isNewInterface = true;
        trace->deliveryNo = QStringLiteral("SF1000000041");
        trace->deliveryCompanyCode = QStringLiteral("SF");
        auto *layout = new QVBoxLayout(host);
        layout->addWidget(trace);
        trace->show();
        int firstCalls = 0;
        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++firstCalls; });
        QTRY_COMPARE_WITH_TIMEOUT(firstCalls, 1, kOLWaitMs);
        const double height = trace->contentHeight;

        gateway()->setFixture(kOLExpressApi, QJsonObject{{"errcode", "70001"}, {"errmsg", "物流查询失败"}});
        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++firstCalls; });
        QVERIFY(QNTestToast::appears(QStringLiteral("物流查询失败")));
        QTRY_VERIFY(!trace->isLoadingShown());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(firstCalls, 1);
        QCOMPARE(trace->contentHeight, height);
        QCOMPARE(trace->tableView()->numberOfRowsInSection(1), 4);

        // Called twice: only the second block hears, once per successful answer.
        gateway()->setFixture(kOLExpressApi, olAnswer(olExpressTrace()));
        int second = 0;
        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++firstCalls; });
        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++second; });
        QTRY_COMPARE_WITH_TIMEOUT(second, 1, kOLWaitMs);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(second, 1);
        QCOMPARE(firstCalls, 1);
    }

    // Read again, the trace shows each row's step: the same answer keeps the cells as they are
    // (nothing filled again), an answer with a new latest step moves every step down a row and
    // each cell then shows its new row's text, time and styling.
    void readAgainShowsEachRowsStep()
    {
        auto *host = new QNBaseViewController;
        m_stage.push(host);
        auto *trace = new ECOrderLogisticsflowController;
        trace->isNewInterface = true;
        trace->deliveryNo = QStringLiteral("SF1000000041");
        trace->deliveryCompanyCode = QStringLiteral("SF");
        auto *layout = new QVBoxLayout(host);
        layout->addWidget(trace);
        trace->show();
        int answers = 0;
        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++answers; });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, kOLWaitMs);
        QNTableView *table = trace->tableView();
        QList<ECLogisticsflowCell *> cells;
        QList<int> fills;
        for (int row = 0; row < 4; ++row) {
            auto *cell = qobject_cast<ECLogisticsflowCell *>(table->cellForRowAtIndexPath({1, row}));
            QVERIFY(cell && cell->isVisible());
            cells << cell;
            fills << cell->dataFillCount();
        }

        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++answers; });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 2, kOLWaitMs);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(table->cellForRowAtIndexPath({1, row}), cells.at(row));
            QCOMPARE(cells.at(row)->dataFillCount(), fills.at(row));
            QCOMPARE(cells.at(row)->baseModel(), std::static_pointer_cast<QNBaseModel>(trace->viewModel()->stepAt(row)));
        }

        QJsonObject grown = olExpressTrace();
        QJsonArray steps = grown.value("itemList").toArray();
        steps.prepend(QJsonObject{{"content", "【杭州】快件已放入驿站"}, {"time", "2026-12-18 19:00:00"}});
        grown.insert("itemList", steps);
        gateway()->setFixture(kOLExpressApi, olAnswer(grown));
        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++answers; });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 3, kOLWaitMs);
        QCOMPARE(table->numberOfRowsInSection(1), 5);
        for (int row = 0; row < 5; ++row) {
            table->scrollToRowAtIndexPath({1, row});
            ECLogisticsflowCell *cell = nullptr;
            QTRY_VERIFY((cell = qobject_cast<ECLogisticsflowCell *>(table->cellForRowAtIndexPath({1, row}))) != nullptr);
            QVERIFY(cell->isVisible());
            const QJsonObject sent = steps.at(row).toObject();
            QCOMPARE(cell->cellTitlelabel()->textStorage()->toPlainText(), sent.value("content").toString());
            QCOMPARE(cell->cellSubTitleLabel()->text(), sent.value("time").toString());
            QCOMPARE(cell->indexPath(), (QNIndexPath{1, row}));
            QCOMPARE(cell->dotImageName(), row == 0 ? QStringLiteral("ECOrder_LogisticsFlow_First") : QStringLiteral("ECOrder_LogisticsFlow"));
            QCOMPARE(cell->cellTitlelabel()->textColor() == QColor(QStringLiteral("#19bb54")), row == 0);
        }

        // The same texts at other times: each cell shows its step's new time.
        table->scrollToRowAtIndexPath({1, 0});
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QJsonObject step = steps.at(i).toObject();
            step.insert("time", QStringLiteral("2026-12-19 08:%1:00").arg(i, 2, 10, QLatin1Char('0')));
            steps[i] = step;
        }
        grown.insert("itemList", steps);
        gateway()->setFixture(kOLExpressApi, olAnswer(grown));
        trace->loadRequestData([&](const QList<ECLogisticsModel> &) { ++answers; });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 4, kOLWaitMs);
        for (int row = 0; row < 3; ++row) {
            auto *cell = qobject_cast<ECLogisticsflowCell *>(table->cellForRowAtIndexPath({1, row}));
            QVERIFY(cell && cell->isVisible());
            QCOMPARE(cell->cellSubTitleLabel()->text(), QStringLiteral("2026-12-19 08:%1:00").arg(row, 2, 10, QLatin1Char('0')));
        }
    }

    // ---- As a page

    // Opened by name with its fields as parameters: the delivery rows above the steps, the
    // number's button copying it with "已复制", a tap on a number inside a step dialling it, a
    // tap beside it and a tap on a step row doing nothing.
    void pageWithDeliveryRows()
    {
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(
            from, QStringLiteral("ECOrderLogisticsflowController"),
            {{"deliveryNo", "SF1000000041"}, {"deliveryCompanyCode", "SF"}, {"deliveryCompanyName", "顺丰速运"},
             {"showDelivery", true}, {"beginStar", true}, {"isNewInterface", true}, {"orderNo", "2026121800000041"},
             {"phoneNo", "13700137000"}});
        auto *page = pageOnTop<ECOrderLogisticsflowController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("查看物流"));
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 4);
        QCOMPARE(page->tableViewHeightForHeaderInSection(table, 0), 15.0);
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(table, {0, 1}), 50.0);
        auto *company = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(company);
        QCOMPARE(company->titleLabel()->text(), QStringLiteral("物流公司"));
        auto *number = qobject_cast<QN_Title_Detail_btn *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(number);
        QCOMPARE(number->cellTitle(), QStringLiteral("物流单号"));
        QCOMPARE(number->cellDetail(), QStringLiteral("SF1000000041"));
        QCOMPARE(gateway()->lastParam(kOLExpressApi).value("phoneNo").toString(), QStringLiteral("13700137000"));

        QGuiApplication::clipboard()->clear();
        QN_TAP(number->cellCopyButton());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("SF1000000041"));
        QVERIFY(QNTestToast::appears(QStringLiteral("已复制")));

        XXLinkLabel *busy = stepLabel(page, 1);
        QVERIFY(busy);
        const QString text = busy->textStorage()->toPlainText();
        QVERIFY(tapCharacter(busy, int(text.indexOf(QStringLiteral("13800138000"))) + 3));
        QTRY_COMPARE(m_dialled, QList<QUrl>{QUrl(QStringLiteral("tel:13800138000"))});
        QVERIFY(tapCharacter(busy, 1));
        XXLinkLabel *hotline = stepLabel(page, 2);
        QVERIFY(tapCharacter(hotline, int(hotline->textStorage()->toPlainText().indexOf(QStringLiteral("95338"))) + 1));
        QN_TAP_ROW(table, {1, 0});
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(m_dialled.size(), 1);
        // Server text is plain: the tags are shown, not applied.
        QCOMPARE(stepLabel(page, 3)->textStorage()->toPlainText(), QStringLiteral("<b>已揽收</b>"));
    }

    // The city trace page as the dispatcher opens it: the rider's rows above the steps, loaded
    // at once; a tap on the rider's phone row dials it.
    void cityPageDialsTheRider()
    {
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECLogisticsflowCityController"),
                                          {{"deliveryNo", "CD2026121800000044"}, {"isCityDelivery", true},
                                           {"beginStar", true}, {"showDelivery", true},
                                           {"orderNo", "2026121800000044"}, {"filterType", 20}});
        auto *page = pageOnTop<ECLogisticsflowCityController>();
        QVERIFY(page);
        QCOMPARE(gateway()->lastParam(kOLCityRoute).value("deliveryOrderNo").toString(), QStringLiteral("CD2026121800000044"));
        QNTableView *table = page->tableView();
        QStringList keys;
        for (const QNCommonCellModelPtr &row : page->viewModel()->keyValues)
            keys << row->key();
        QCOMPARE(keys, (QStringList{"物流公司", "物流单号", "骑手姓名", "骑手电话"}));
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        QN_TAP_ROW(table, {0, 2});
        QN_TAP_ROW(table, {0, 3});
        QTRY_COMPARE(m_dialled, QList<QUrl>{QUrl(QStringLiteral("tel:13900139000"))});
    }

    // "查看物流" on the list row of the city order 044: the city trace of its delivery, the
    // rider's rows above the steps; a tap on the rider's phone row dials the rider.
    void cityTraceFromTheOrderList()
    {
        gateway()->clearFixtures();
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 30, QStringLiteral("2026121800000044"));
        QN_TAP(ECTestOrders::operationButton(list, QStringLiteral("2026121800000044"), QStringLiteral("查看物流")));
        auto *page = pageOnTop<ECLogisticsflowCityController>();
        QVERIFY(page);
        QCOMPARE(gateway()->lastParam(kOLCityRoute).value("deliveryOrderNo").toString(), QStringLiteral("CD204400001"));
        QStringList keys;
        for (const QNCommonCellModelPtr &row : page->viewModel()->keyValues)
            keys << row->key();
        QCOMPARE(keys, (QStringList{"物流公司", "物流单号", "骑手姓名", "骑手电话"}));
        QCOMPARE(page->viewModel()->keyValues.at(3)->value, QStringLiteral("13900139000"));
        QVERIFY(page->tableView()->numberOfRowsInSection(1) > 0);
        QN_TAP_ROW(page->tableView(), {0, 3});
        QTRY_COMPARE(m_dialled, QList<QUrl>{QUrl(QStringLiteral("tel:13900139000"))});
        QCOMPARE(page->windowTitle(), QStringLiteral("查看物流"));
    }

    // The router's express page: without "beginStar" nothing loads and the empty state shows;
    // the page takes none of the keys it does not declare, so its express trace goes by the
    // old path without order or phone.
    void routerPageLoadsOnlyWhenAsked()
    {
        auto *from = new QNBaseViewController;
        m_stage.push(from);
        QNJumpVCViewModel::viewController(from, QStringLiteral("ECLogisticsflowController"),
                                          {{"deliveryNo", "SF1000000041"}, {"deliveryCompanyCode", "SF"}});
        auto *idle = pageOnTop<ECLogisticsflowController>();
        QVERIFY(idle);
        QCOMPARE(gateway()->count(kOLOldRoute) + gateway()->count(kOLExpressApi), 0);
        QVERIFY(idle->tableView()->isEmptyDataSetVisible());
        QVERIFY(m_stage.popToRoot());

        // Through the router's action, from its "superController".
        auto *again = new QNBaseViewController;
        m_stage.push(again);
        Target_VAVIrezorir_Transaction target;
        target.Action_Logistics(
            {{"superController", QVariant::fromValue<QObject *>(again)}, {"deliveryNo", "SF1000000041"},
             {"deliveryCompanyCode", "SF"}, {"deliveryCompanyName", "顺丰速运"}, {"showDelivery", true},
             {"beginStar", true}, {"isNewInterface", true}, {"orderNo", "2026121800000041"}, {"phoneNo", "13700137000"},
             {"viewModel.isNewInterface", true}, {"objectName", "forged"}});
        auto *page = pageOnTop<ECLogisticsflowController>();
        QVERIFY(page);
        QCOMPARE(gateway()->count(kOLExpressApi), 0);
        QCOMPARE(gateway()->count(kOLOldRoute), 1);
        const QJsonObject sent = gateway()->lastParam(kOLOldRoute);
        QCOMPARE(sent.value("isQueryLastest").toBool(true), false);
        QVERIFY(!sent.contains("orderNo"));
        QVERIFY(!sent.contains("phoneNo"));
        QVERIFY(page->objectName() != QStringLiteral("forged"));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        QVERIFY(qobject_cast<QN_Title_Detail_btn *>(page->tableView()->cellForRowAtIndexPath({0, 1})));
    }

    // Parameters of the wrong kind leave the field's default; a key of no field is ignored.
    void handOffKeys_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("taken");
        QTest::newRow("declared keys") << QVariantMap{{"deliveryNo", "N1"}, {"beginStar", true}, {"phoneNo", "137"}}
                                       << QStringList{"phoneNo", "deliveryNo", "beginStar"};
        QTest::newRow("undeclared keys") << QVariantMap{{"orderModel", 1}, {"indexPath", 2}, {"cell", "x"}, {"contentHeight", 9}}
                                         << QStringList{};
        QTest::newRow("number as text") << QVariantMap{{"deliveryNo", 12345}} << QStringList{"deliveryNo"};
    }
    void handOffKeys()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, taken);
        QStringList got;
        const ECOrderLogisticsflowController::Args args = ECOrderLogisticsflowController::fromVariantMap(params, &got);
        QCOMPARE(got, taken);
        if (params.contains("deliveryNo"))
            QCOMPARE(args.deliveryNo, params.value("deliveryNo").toString());
    }
};

QN_TEST_MAIN(tst_ECOrderLogisticsflowController)
#include "tst_ECOrderLogisticsflowController.moc"
