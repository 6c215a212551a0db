// The order's record sheets against the sandbox gateway: extending the receipt time from the
// detail's operation adds a record the detail then shows as its record row, and the history
// sheet draws the records as a timeline (first in the theme colour); the freight-insurance
// sheet draws the policy's log with its colour rule and heights. Server markup in the record row
// keeps only simple font markup (a table of cases); everything else shows as text.

#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNLine.h"
#include "QNRoundedBox.h"
#include "QNTestLines.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECExtendTrackingListViewController.h"
#include "ECExtendedTrackingListCell.h"
#include "ECFreightInsuranceListCell.h"
#include "ECFreightInsuranceListViewController.h"
#include "PZLoadingView.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailExtendTrackingCell.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderDetailViewModel.h"
#include "QNMarkup.h"
#include "QNMarkupLabel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "ECAlertController.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "PZToastPresenter.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
const QString kORSDelayApi = QStringLiteral("VAVIrezorir.order.delayAutoConfirmReceivedTime");
const QString kORSRecordApi = QStringLiteral("VAVIrezorir.order.queryDelayReceivedRecord");
const QString kORSInsuranceApi = QStringLiteral("VAVIrezorir.order.queryFreightInsuranceInfo");
constexpr int kORSWaitMs = QNTestRunner::kPatienceMs;
} // namespace

class tst_ECOrderRecordSheets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    static QPushButton *entryButton(ECOrderDetailController *page, const QString &title)
    {
        QNTableView *table = page->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                table->scrollToRowAtIndexPath({section, row});
                QTest::qWait(10);
                auto *cell = qobject_cast<ECOrderDetailOpMultipleCell *>(table->cellForRowAtIndexPath({section, row}));
                if (!cell)
                    continue;
                for (QPushButton *button : cell->buttons())
                    if (button->text() == title)
                        return button;
            }
        }
        return nullptr;
    }

    static bool detailHasRow(ECOrderDetailController *page, qint64 style)
    {
        const ECOrderModelPtr &order = page->viewModelDetail()->orderDetail;
        if (!order)
            return false;
        for (const QNCommonCellModelPtr &row : order->keyValues())
            if (row && row->style == style)
                return true;
        return false;
    }

    // Extends the receipt time once through the detail's operation and its confirmation.
    bool extendOnce(ECOrderDetailController *detail, int expectedCount)
    {
        QPushButton *extend = entryButton(detail, QStringLiteral("延长收货"));
        if (!extend || !QNTestInput::tap(extend))
            return false;
        ECAlertController *alert = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->buttonWithTag(1), kORSWaitMs); }();
        if (!alert)
            return false;
        QPushButton *confirm = alert->buttonWithTag(1);
        if (confirm->text() != QStringLiteral("确定") || !QNTestInput::settle(confirm) || !QNTestInput::tap(confirm))
            return false;
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kORSDelayApi), expectedCount, kORSWaitMs); }();
        return m_gateway->count(kORSDelayApi) == expectedCount;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all")));
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
    }

    void cleanup()
    {
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        QNSVP::dismissAll();
    }

    void markup_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("shown");
        QTest::newRow("font colour kept") << "已延长<font color=\"#FF5B45\">1</font>次"
                                          << "已延长<font color=\"#FF5B45\">1</font>次";
        QTest::newRow("bold and break kept") << "<b>3</b>天<br>后" << "<b>3</b>天<br/>后";
        QTest::newRow("span colour kept") << "<span style='color:#333'>x</span>" << "<span style=\"color:#333\">x</span>";
        QTest::newRow("image escaped") << "<img src=\"http://evil/x.png\">" << "&lt;img src=&quot;http://evil/x.png&quot;&gt;";
        QTest::newRow("link escaped") << "<a href=\"x\">y</a>" << "&lt;a href=&quot;x&quot;&gt;y&lt;/a&gt;";
        QTest::newRow("style sheet in span escaped") << "<span style=\"background:url(http://x)\">z</span>"
                                                     << "&lt;span style=&quot;background:url(http://x)&quot;&gt;z&lt;/span&gt;";
        QTest::newRow("event attribute escaped") << "<font color=red onclick=x>t</font>"
                                                 << "&lt;font color=red onclick=x&gt;t&lt;/font&gt;";
        QTest::newRow("stray brackets") << "1 < 2 > 0" << "1 &lt; 2 &gt; 0";
        QTest::newRow("entities kept, bare ampersand escaped") << "&lt;&amp; A&B" << "&lt;&amp; A&amp;B";
    }

    void markup()
    {
        QFETCH(QString, server);
        QFETCH(QString, shown);
        QCOMPARE(QNMarkup::sanitized(server), shown);
    }

    // The record row draws the kept markup and grows with the lines its narrow content needs.
    void recordRow()
    {
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(QStringLiteral("延长收货"));
        row->value = QStringLiteral("已延长<font color=\"#FF5B45\">1</font>次<img src=\"x\">");
        row->style = -22;
        row->showUnderLine = false;
        ECOrderDetailExtendTrackingCell cell;
        cell.resize(375, 50);
        cell.setBaseModel(row);
        QVERIFY(!cell.viewLine()->isVisibleTo(&cell));
        // The separator: half a point of "kAssist_seven", 15 in from both sides.
        QCOMPARE(cell.viewLine()->points(), 0.5);
        QCOMPARE(cell.viewLine()->color(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
        QCOMPARE(cell.viewLine()->x(), 15);
        QCOMPARE(cell.viewLine()->width(), cell.contentView()->width() - 30);
        QCOMPARE(cell.labTitle()->text(), QStringLiteral("延长收货"));
        auto *content = qobject_cast<QNMarkupLabel *>(cell.labContent());
        QVERIFY(content);
        QVERIFY(content->shownMarkup().contains(QStringLiteral("<font color=\"#FF5B45\">1</font>")));
        // The picture tag shows as text.
        QCOMPARE(content->shownText(), QStringLiteral("已延长1次<img src=\"x\">"));
        const double shortHeight = cell.rowHeight();
        // Longer than the first value in every line break (its picture tag breaks too).
        row->value = QStringLiteral("已延长两次自动收货时间，每次延长七天，共计十四天");
        row->showUnderLine = true;
        cell.setBaseModel(row);
        QVERIFY(cell.viewLine()->isVisibleTo(&cell));
        QVERIFY(cell.rowHeight() > shortHeight);
        // Wrapped by character: as many lines as 24 characters without punctuation need.
        const double wrapped = cell.rowHeight();
        row->value = QStringLiteral("已延长两次自动收货时间又每次延长七天再共计十四天");
        cell.setBaseModel(row);
        QCOMPARE(cell.rowHeight(), wrapped);
        row->value = QStringLiteral("已延长两次自动收货时间，每次延长七天，共计十四天");
        cell.setBaseModel(row);

        // At its own height the content runs from 9 below the top to 3 above the bottom; the
        // title and the arrow are centred on it, 3 points below the row's middle.
        const int height = int(std::ceil(cell.rowHeight()));
        cell.resize(375, height);
        const QRect text = cell.labContent()->geometry();
        QCOMPARE(text.top(), 9);
        QCOMPARE(text.bottom() + 1, height - 3);
        const QRect title = cell.labTitle()->geometry();
        QCOMPARE(title.top() + title.height() / 2.0, height / 2.0 + 3);
        QCOMPARE(cell.labTitle()->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
        QCOMPARE(title.left(), 15);
        QCOMPARE(text.left(), title.right() + 1);
        QCOMPARE(text.width(), 25);
        const QRect arrow = cell.rightImageView()->geometry();
        QCOMPARE(arrow.size(), QSize(15, 15));
        QCOMPARE(arrow.left(), text.right() + 1);
        QVERIFY2(std::abs(arrow.top() + 7.5 - (height / 2.0 + 3)) <= 0.5, qPrintable(QString::number(arrow.top())));
    }

    // The timeline's lines are a point wide and centred on the 6-point dot 14 from the left
    // (device columns 33 and 34 at ratio 2): the first row has none above its dot, the second's
    // upper line leaves the highlighted dot in the theme colour, the rest are "#E0E0E0".
    void timelineLines_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("upper");
        QTest::addColumn<QColor>("lower");
        const QColor theme = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        const QColor grey(0xE0, 0xE0, 0xE0);
        QTest::newRow("first") << 0 << QColor() << theme;
        QTest::newRow("second") << 1 << theme << grey;
        QTest::newRow("third") << 2 << grey << grey;
    }
    void timelineLines()
    {
        QFETCH(int, row);
        QFETCH(QColor, upper);
        QFETCH(QColor, lower);
        ECExtendTrackingListModel record;
        record.setOperationTime(1766016000);
        record.operationContext = QStringLiteral("商家延长自动收货时间3天");
        ECExtendedTrackingListCell cell;
        cell.resize(375, int(std::ceil(ECExtendedTrackingListCell::heightForRecord(record, 375))));
        cell.setIndexPath({0, row});
        cell.fill(record);
        const QRect dot = cell.topCircleView()->geometry();
        QCOMPARE(dot, QRect(14, dot.top(), 6, 6));
        const QImage image = QNTestLines::drawn(&cell, 2);
        const QColor white = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_white"));
        const auto column = [&image](int device, double y) { return image.pixelColor(device, int(y * 2)); };
        const double above = dot.top() / 2.0;
        const double below = dot.bottom() + 1 + (cell.height() - dot.bottom() - 1) / 2.0;
        QCOMPARE(column(33, above), upper.isValid() ? upper : white);
        QCOMPARE(column(34, above), upper.isValid() ? upper : white);
        QCOMPARE(column(32, above), white);
        QCOMPARE(column(35, above), white);
        QCOMPARE(column(33, below), lower);
        QCOMPARE(column(34, below), lower);
        QCOMPARE(column(32, below), white);
        QCOMPARE(column(35, below), white);
        // The lower line runs to 10 below the text.
        const int textEnd = cell.contentLabel()->geometry().bottom() + 1;
        QCOMPARE(column(33, textEnd + 9.5), lower);
        QCOMPARE(cell.bottomFlowLineView()->geometry().bottom() + 1, textEnd + 10);
    }

    // Extended twice from the detail: each extension is sent for the order and reloads the
    // detail, which then shows its record row; the history sheet lists both, newest first.
    void extensionFromDetailAndHistory()
    {
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, QStringLiteral("2026121800000006"));
        QVERIFY(!detailHasRow(detail, -22));
        QVERIFY(extendOnce(detail, 1));
        QCOMPARE(m_gateway->lastParam(kORSDelayApi).value("orderNo").toString(), QStringLiteral("2026121800000006"));
        // The server's message, a toast below the centre.
        QTRY_VERIFY(QNSVP::isShowing() && QNSVP::lastMessage() == QStringLiteral("延长收货成功"));
        QCOMPARE(QNSVP::currentOffsetY(), 812 / 6);
        QTRY_VERIFY_WITH_TIMEOUT(detailHasRow(detail, -22), kORSWaitMs);
        QNSVP::dismissAll();
        QTRY_VERIFY(!ECAlertController::lastPresented() || !ECAlertController::lastPresented()->isPresented());
        QTRY_VERIFY(!detail->isLoadingShown());
        QVERIFY(extendOnce(detail, 2));

        ECExtendTrackingListViewController *sheet =
            ECExtendTrackingListViewController::showExtendTrackingListViewControllerWithOrderNo(QStringLiteral("2026121800000006"));
        QVERIFY(sheet);
        QPointer<ECExtendTrackingListViewController> guard(sheet);
        QCOMPARE(sheet->sheetTitle()->text(), QStringLiteral("收货延长跟踪"));
        // "PingFangSC-Semibold" 15 in "#212121", centred, across the sheet's 50-point title bar.
        QCOMPARE(sheet->sheetTitle()->font().weight(), QFont::DemiBold);
        QCOMPARE(sheet->sheetTitle()->font().pixelSize(), 15);
        QCOMPARE(sheet->sheetTitle()->palette().color(QPalette::WindowText), QColor(0x21, 0x21, 0x21));
        QCOMPARE(sheet->sheetTitle()->alignment(), Qt::AlignCenter);
        QCOMPARE(sheet->sheetTitle()->geometry(), QRect(0, 0, 375, 50));
        QTRY_COMPARE_WITH_TIMEOUT(sheet->tableView()->numberOfRowsInSection(0), 2, kORSWaitMs);
        QCOMPARE(m_gateway->lastParam(kORSRecordApi).value("orderNo").toString(), QStringLiteral("2026121800000006"));
        auto *first = qobject_cast<ECExtendedTrackingListCell *>(sheet->tableView()->cellForRowAtIndexPath({0, 0}));
        auto *second = qobject_cast<ECExtendedTrackingListCell *>(sheet->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(first && second);
        QVERIFY(first->isHighlightedLook());
        QVERIFY(!second->isHighlightedLook());
        QVERIFY(!first->topFlowLineView()->isVisibleTo(first));
        QVERIFY(first->bottomFlowLineView()->isVisibleTo(first));
        QVERIFY(!second->bottomFlowLineView()->isVisibleTo(second));
        const QColor theme = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        QCOMPARE(QNTestLines::at(QNTestLines::drawn(second, 2), QPointF(17, 1)), theme);
        // The dots are round, 6 across with a radius of 3: "#E0E0E0" after the first.
        const QNRoundedBox *firstDot = QNRoundedBox::of(first->topCircleView());
        const QNRoundedBox *secondDot = QNRoundedBox::of(second->topCircleView());
        QVERIFY(firstDot && secondDot);
        QCOMPARE(secondDot->look().fill, QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(firstDot->look().fill, theme);
        QCOMPARE(secondDot->look().radius, 3.0);
        QCOMPARE(second->topCircleView()->size(), QSize(6, 6));
        const QImage dot = QNTestLines::drawn(second->topCircleView(), 2);
        QN_COMPARE_CORNER(dot, QRectF(0, 0, 6, 6), Qt::TopLeftCorner, 3);
        QCOMPARE(first->contentLabel()->text(), QStringLiteral("商家延长自动收货时间3天"));
        QVERIFY(first->timeLabel()->text().contains(QStringLiteral("星期")));
        // The close button dismisses the sheet.
        QN_SETTLE(sheet->closeBtn());
        QN_TAP(sheet->closeBtn());
        QTRY_VERIFY(!guard || !guard->isPresented());
    }

    // The history's loading indicator shows while the records are asked for and goes with the
    // answer; a refusal shows its message below the centre and leaves the sheet open and empty.
    void extensionHistoryLoading_data()
    {
        QTest::addColumn<QString>("errmsg");
        QTest::newRow("answered") << QString();
        QTest::newRow("refused") << QStringLiteral("订单不存在");
    }
    void extensionHistoryLoading()
    {
        QFETCH(QString, errmsg);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        if (!errmsg.isEmpty()) {
            hold.errcode = QStringLiteral("500");
            hold.errmsg = errmsg;
        }
        m_gateway->setBehaviour(kORSRecordApi, hold);
        const auto restore = qScopeGuard([this] { m_gateway->clearBehaviours(); });
        ECExtendTrackingListViewController *sheet =
            ECExtendTrackingListViewController::showExtendTrackingListViewControllerWithOrderNo(QStringLiteral("2026121800000006"));
        QVERIFY(sheet);
        QPointer<ECExtendTrackingListViewController> guard(sheet);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kORSRecordApi), 1, kORSWaitMs);
        QVERIFY(PZLoadingView::loadingViewOf(sheet));
        m_gateway->release(kORSRecordApi);
        QTRY_VERIFY_WITH_TIMEOUT(!PZLoadingView::loadingViewOf(sheet), kORSWaitMs);
        if (!errmsg.isEmpty())
            QTRY_COMPARE(QNSVP::lastMessage(), errmsg);
        QCOMPARE(sheet->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(sheet->isPresented());
        sheet->dismiss();
        QTRY_VERIFY(!guard || !guard->isPresented());
    }

    // 10-digit stamps are seconds, 13-digit ones milliseconds; the text joins date and time.
    void recordTime()
    {
        ECExtendTrackingListModel seconds;
        seconds.setOperationTime(1766016000);
        ECExtendTrackingListModel millis;
        millis.setOperationTime(1766016000000.0);
        QCOMPARE(seconds.time, millis.time);
        QCOMPARE(seconds.time, QNString::ymdWithTimeInterval(1766016000) + QNString::hmsWithTimeInterval(1766016000));
        ECExtendTrackingListModel none;
        QCOMPARE(none.time, QString());
    }

    // The policy's log: three entries in the server's order, the first in the warning colour
    // for its state, heights by description, and no separator under the last.
    void freightInsuranceList()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kORSInsuranceApi, hold);
        ECFreightInsuranceListViewController *sheet =
            ECFreightInsuranceListViewController::showFreightInsuranceListViewControllerWithInsuranceNo(QStringLiteral("FI2026121800000001"));
        QVERIFY(sheet);
        QPointer<ECFreightInsuranceListViewController> guard(sheet);
        // The loading indicator shows while the log is asked for, and goes with its answer.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kORSInsuranceApi), 1, kORSWaitMs);
        QVERIFY(PZLoadingView::loadingViewOf(sheet));
        m_gateway->release(kORSInsuranceApi);
        m_gateway->clearBehaviours();
        QCOMPARE(sheet->sheetTitle()->text(), QStringLiteral("运费险"));
        QVERIFY(sheet->sheetTitle()->alignment() & Qt::AlignLeft);
        QTRY_COMPARE_WITH_TIMEOUT(sheet->tableView()->numberOfRowsInSection(0), 3, kORSWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!PZLoadingView::loadingViewOf(sheet), kORSWaitMs);
        QCOMPARE(m_gateway->lastParam(kORSInsuranceApi).value("insuranceNo").toString(), QStringLiteral("FI2026121800000001"));
        auto *first = qobject_cast<ECFreightInsuranceListCell *>(sheet->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->statusLabel()->text(), QStringLiteral("理赔成功"));
        QCOMPARE(first->statusLabel()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one")));
        QCOMPARE(first->timeLabel()->text(), QNString::dateWithTimeInterval(1766016000, QStringLiteral("yyyy.MM.dd HH:mm")));
        sheet->tableView()->scrollToRowAtIndexPath({0, 2});
        QTest::qWait(20);
        auto *last = qobject_cast<ECFreightInsuranceListCell *>(sheet->tableView()->cellForRowAtIndexPath({0, 2}));
        QVERIFY(last);
        QCOMPARE(last->statusLabel()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_black")));
        QVERIFY(!last->bottomLineView()->isVisibleTo(last));
        QVERIFY(!last->bottomFlowLineView()->isVisibleTo(last));
        // A tap outside the white sheet dismisses it.
        QN_TAP(sheet->blankAreaButton(), QPoint(sheet->width() / 2, 20));
        QTRY_VERIFY(!guard || !guard->isPresented());
    }

    void freightInsuranceHeights_data()
    {
        QTest::addColumn<QString>("stateToB");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<bool>("minimum");
        QTest::newRow("empty description") << "100" << "" << true;
        QTest::newRow("long description") << "100" << QString(120, QChar(0x4FDD)) << false;
    }

    void freightInsuranceHeights()
    {
        QFETCH(QString, stateToB);
        QFETCH(QString, desc);
        QFETCH(bool, minimum);
        ECFreightInsuranceListModel entry;
        entry.stateToB = stateToB;
        entry.desc = desc;
        const double height = ECFreightInsuranceListCell::heightWithModel(entry, 375);
        if (minimum)
            QCOMPARE(height, 92.5);
        else
            QVERIFY(height > 92.5);
    }

    // An unknown policy: the server's message shows and the sheet stays with no rows.
    void freightInsuranceFailure()
    {
        ECFreightInsuranceListViewController *sheet =
            ECFreightInsuranceListViewController::showFreightInsuranceListViewControllerWithInsuranceNo(QStringLiteral("FI0"));
        QVERIFY(sheet);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kORSInsuranceApi), 1, kORSWaitMs);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("运费险信息不存在"));
        QTRY_VERIFY_WITH_TIMEOUT(!PZLoadingView::loadingViewOf(sheet), kORSWaitMs);
        QCOMPARE(sheet->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(sheet->isPresented());
        sheet->dismiss();
    }
};

QN_TEST_MAIN(tst_ECOrderRecordSheets)
#include "tst_ECOrderRecordSheets.moc"
