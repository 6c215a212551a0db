// The group leaderboard's views on a window of their own: the default period of the every-day
// and sprint switches, the kind switch's first choice and its relay, the type switch with its
// background and column titles, a default choice that a newer kind replaces or a closed view
// drops, the bottom bar's texts per board type, status and standing, and the rank row.

#include "QNTestMain.h"
#include "ECActivityLeaderBoardModel.h"
#include "ECActivityPreheatCountdownView.h"
#include "ECGroupActicityTableTitleView.h"
#include "ECGroupActicityTypeSwitchView.h"
#include "ECGroupActivityDateSwitchView.h"
#include "ECGroupActivityEveryDayCell.h"
#include "ECGroupActivityEveryDaySwitchView.h"
#include "ECGroupActivityFootView.h"
#include "ECGroupActivityPreView.h"
#include "ECGroupActivitySprintSwitchView.h"
#include "ECGroupActivityStyle.h"
#include "ECGroupActivityTimeView.h"
#include "ECGroupActivityTop5SwitchView.h"
#include "ECGroupRankCell.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QImage>
#include <QTest>

#include <memory>

namespace {
using Node = ECActivityLeaderBoardModelPtr;

// Every node gets a status text built from its number, so status 3 reads 状态3 and a label can be
// traced back to the node that filled it. Kind, period and board are all this same type; only the
// depth in `subList` tells them apart.
Node gavNode(qint64 id, const QString &title, int status, QList<Node> children = {}, qint64 type = 0)
{
    auto node = std::make_shared<ECActivityLeaderBoardModel>();
    node->itemId = id;
    node->title = title;
    node->status = status;
    node->statusLabel = QStringLiteral("状态%1").arg(status);
    node->type = type;
    node->subList = std::move(children);
    return node;
}

// A period with an amount board (id + 1) and an order board (id + 2).
Node gavPeriod(qint64 id, int status)
{
    // Both boards take the period's status, but their types differ: 1 for the amount board and 2
    // for the order board. Period 110 therefore holds boards 111 and 112.
    return gavNode(id, QStringLiteral("P%1").arg(id), status,
                   {gavNode(id + 1, QStringLiteral("实收金额榜"), status, {}, 1),
                    gavNode(id + 2, QStringLiteral("订单数榜"), status, {}, 2)});
}

// Builds a kind whose periods sit ten ids apart, which leaves room for the two boards of each.
// Base 100 with three statuses gives periods 100, 110 and 120. The first period has the same id
// and number as its kind, so the tests compare node pointers rather than ids.
Node gavKind(int kindStatus, const QList<int> &periodStatuses, qint64 base = 100)
{
    QList<Node> periods;
    for (int i = 0; i < periodStatuses.size(); ++i)
        periods.append(gavPeriod(base + 10 * i, periodStatuses.at(i)));
    return gavNode(base, QStringLiteral("K%1").arg(base), kindStatus, periods);
}

// Reads the text colour from the palette, so it sees only a colour the widget sets there.
QColor gavText(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }
} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// `_data`, once per row. Views are allocated raw and handed to `stage`, which gives them to
// `m_window`; `cleanup` then destroys both after every row, so no view or pending choice carries
// over to the next one.
class tst_ECGroupActivityViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

    // A shown window of the phone's width holding `view` at the given height.
    template<class View>
    View *stage(View *view, int height)
    {
        // Replacing the window also deletes an earlier one with its children, so a view from a
        // previous `stage` call must not be used afterwards.
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        // The parent is set before the window is shown, so the view becomes visible along with it.
        // From here the window owns the view, and callers must not delete it themselves.
        view->setParent(m_window.get());
        view->setGeometry(0, 100, 375, height);
        m_window->show();
        // QVERIFY returns without a value and so cannot be used in this function. A window that
        // never appears is reported as null, and each caller checks for that before going on.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase()
    {
        // Animations finish at once by default, so the tests can read end positions straight after
        // an action. The one test that looks at intermediate positions switches to the manual
        // clock itself.
        PZAnimationClock::setInstant(true);
        // The expected colours are partly looked up by theme name, so the run stops here if the
        // theme cannot be loaded.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanup()
    {
        // A failed check returns from the test function early and would skip its own reset.
        // Leaving manual mode here as well keeps the clock from staying stopped for the tests that
        // follow.
        PZAnimationClock::setManual(false);
        m_window.reset();
    }

    // `chosen` is an index from zero into `days`. As the row names say, status 1 is not begun, 2
    // is running and 3 is ended.
    void everyDayDefault_data()
    {
        QTest::addColumn<int>("kindStatus");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<int>("chosen");
        QTest::newRow("ended kind: last day") << 3 << QList<int>{3, 3, 3} << 2;
        QTest::newRow("kind not begun: first day") << 1 << QList<int>{1, 1, 1} << 0;
        // Days 1 and 2 both run, and the later one wins, so {3, 2, 2, 1} gives index 2.
        QTest::newRow("running: last running day") << 2 << QList<int>{3, 2, 2, 1} << 2;
        // With no running day the last day is taken even if it has not begun: {3, 3, 1} gives
        // index 2. The sprint switch falls back to its first window in the same case.
        QTest::newRow("running, none running: last day") << 2 << QList<int>{3, 3, 1} << 2;
        QTest::newRow("single day") << 2 << QList<int>{2} << 0;
    }
    void everyDayDefault()
    {
        QFETCH(int, kindStatus);
        QFETCH(QList<int>, days);
        QFETCH(int, chosen);
        auto *view = stage(new ECGroupActivityEveryDaySwitchView, 70);
        QVERIFY(view);
        QList<Node> reported;
        view->selectItemCallBackBlock = [&reported](const Node &day) { reported.append(day); };
        const Node kind = gavKind(kindStatus, days);
        view->setLeaderBoardModel(kind);
        QVERIFY(reported.isEmpty()); // the default comes after a delay, not at once
        // QTRY_COMPARE keeps the event loop turning until the delayed choice arrives or its
        // timeout passes. A plain QCOMPARE would fail here.
        QTRY_COMPARE(reported.size(), 1);
        // This compares pointers: the callback must hand over the very node from the tree, not an
        // equal copy.
        QCOMPARE(reported.first(), kind->subList.at(chosen));
        for (int i = 0; i < days.size(); ++i) {
            // The view writes the choice into the nodes it was given, so the test reads it from
            // its own tree. Checking every day also shows that no second one is marked.
            QCOMPARE(kind->subList.at(i)->isSelected, i == chosen);
            QCOMPARE(gavText(view->cellAt(i)->dateLabel()),
                     i == chosen ? ECGroupActivityStyle::hex("FFFFFF") : ECGroupActivityStyle::hex("FFFFFF99"));
        }
        QCOMPARE(view->cellAt(chosen)->stateLabel()->text(), kind->subList.at(chosen)->statusLabel);
    }

    void everyDayTapAndScroll()
    {
        auto *view = stage(new ECGroupActivityEveryDaySwitchView, 70);
        QVERIFY(view);
        QList<Node> reported;
        view->selectItemCallBackBlock = [&reported](const Node &day) { reported.append(day); };
        // The parentheses matter: this is ten entries of status 1, whereas braces would make a
        // list of the two values 10 and 1. A kind that has not begun also puts the default on the
        // first day, at the left end of the row.
        const Node kind = gavKind(1, QList<int>(10, 1)); // ten days, more than the row shows
        view->setLeaderBoardModel(kind);
        QTRY_COMPARE(reported.size(), 1);
        QCOMPARE(reported.last(), kind->subList.first());
        QCOMPARE(view->contentView()->horizontalScrollBar()->value(), 0); // never before the start
        // The third day lies near the start, so it can be tapped without scrolling first.
        QN_TAP(view->cellAt(2));
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.last(), kind->subList.at(2));
        QVERIFY(kind->subList.at(2)->isSelected && !kind->subList.first()->isSelected);
        QN_TAP(view->cellAt(2)); // the chosen day again reports again
        QCOMPARE(reported.size(), 3);
        // The tenth day may lie outside the visible part of the row, so its selection handler is
        // called directly instead of tapping the cell.
        view->collectionViewDidSelectItemAtIndexPath(9);
        QScrollBar *bar = view->contentView()->horizontalScrollBar();
        QCOMPARE(bar->value(), bar->maximum()); // never past the end
        // Without this the check before it could pass with nothing to scroll, as value and maximum
        // would both be 0.
        QVERIFY(bar->maximum() > 0);
    }

    // The row scrolls to a chosen day animated (0.3 s, easing in and out), not at once.
    void everyDayScrollIsAnimated()
    {
        auto *view = stage(new ECGroupActivityEveryDaySwitchView, 70);
        QVERIFY(view);
        const Node kind = gavKind(1, QList<int>(10, 1));
        view->setLeaderBoardModel(kind);
        QScrollBar *bar = view->contentView()->horizontalScrollBar();
        // The scroll range exists only once the row is laid out, and the expected positions below
        // are fractions of it, so the test waits for it before stopping the clock.
        QTRY_VERIFY(bar->maximum() > 0);
        PZAnimationClock::setManual(true);
        view->collectionViewDidSelectItemAtIndexPath(9);
        // With the clock stopped, choosing a day must not move the row yet; a jump straight to the
        // end would show up here.
        QCOMPARE(bar->value(), 0);
        PZAnimationClock::advance(0.075);
        // After 0.075 s of 0.3 s a quarter of the time has passed, but easing in starts slowly, so
        // only 0.129 of the way is expected instead of 0.25. The bar holds whole numbers, hence
        // the tolerance of 1.
        QVERIFY2(qAbs(bar->value() - bar->maximum() * 0.129) <= 1, qPrintable(QString::number(bar->value())));
        // 0.075 + 0.225 makes the full 0.3 s, so the row must now stand exactly at its end.
        PZAnimationClock::advance(0.225);
        QCOMPARE(bar->value(), bar->maximum());
        PZAnimationClock::setManual(false);
    }

    // A kind given again before its default choice replaces it; a view closed meanwhile
    // reports nothing.
    void pendingDefaultChoice()
    {
        auto *view = stage(new ECGroupActivityEveryDaySwitchView, 70);
        QVERIFY(view);
        // A second switch in the same window, made only to be deleted while its choice is still
        // pending. Its counter is separate, so a late report cannot be mistaken for one from the
        // first switch.
        auto *closed = new ECGroupActivityEveryDaySwitchView(m_window.get());
        QList<Node> reported;
        int closedReports = 0;
        view->selectItemCallBackBlock = [&reported](const Node &day) { reported.append(day); };
        closed->selectItemCallBackBlock = [&closedReports](const Node &) { ++closedReports; };
        closed->setLeaderBoardModel(gavKind(3, {3, 3}));
        const Node first = gavKind(3, {3, 3}, 100);
        const Node second = gavKind(1, {1, 1, 1}, 200);
        view->setLeaderBoardModel(first);
        // Both kinds are set without returning to the event loop, so the first default has had no
        // chance to run. The two differ in their result: the ended kind would report its last day,
        // the one not begun its first.
        view->setLeaderBoardModel(second);
        // Deleted before the event loop runs again, so a delayed call that outlived its view would
        // surface during the wait below.
        delete closed;
        QTRY_COMPARE(reported.size(), 1);
        QVERIFY(!view->isDefaultChoicePending());
        QCOMPARE(reported.first(), second->subList.first());
        // The last day is what the ended first kind would have chosen by default, so a mark on it
        // would mean the replaced choice still ran.
        QVERIFY(!first->subList.last()->isSelected);
        QCOMPARE(closedReports, 0);
        // An empty kind keeps the days and the choice as they were.
        view->setLeaderBoardModel(gavNode(300, QStringLiteral("空"), 2));
        QVERIFY(!view->isDefaultChoicePending());
        QCOMPARE(view->dataSource(), second->subList);
    }

    // The rules match those of the every-day switch except in the last row, where a running kind
    // without a running window falls back to its first window, not its last.
    void sprintDefault_data()
    {
        QTest::addColumn<int>("kindStatus");
        QTest::addColumn<QList<int>>("windows");
        QTest::addColumn<int>("chosen");
        QTest::newRow("ended kind: last window") << 3 << QList<int>{3, 3, 3} << 2;
        QTest::newRow("kind not begun: first window") << 1 << QList<int>{1, 1} << 0;
        QTest::newRow("running: last running window") << 2 << QList<int>{3, 2, 2, 1} << 2;
        QTest::newRow("running, none running: first window") << 2 << QList<int>{3, 3, 1} << 0;
    }
    void sprintDefault()
    {
        QFETCH(int, kindStatus);
        QFETCH(QList<int>, windows);
        QFETCH(int, chosen);
        auto *view = stage(new ECGroupActivitySprintSwitchView, 70);
        QVERIFY(view);
        QList<Node> reported;
        view->selectItemCallBackBlock = [&reported](const Node &window) { reported.append(window); };
        Node kind = gavKind(kindStatus, windows);
        kind->subPrefix = QStringLiteral("冲刺时段");
        view->setLeaderBoardModel(kind);
        // Unlike the every-day switch, the sprint switch calls back from inside
        // `setLeaderBoardModel`, so the callback has to be set before the model.
        QCOMPARE(reported.size(), 1); // at once
        QCOMPARE(reported.first(), kind->subList.at(chosen));
        QCOMPARE(view->timeLabel()->text(), QStringLiteral("冲刺时段"));
        QCOMPARE(view->activityTimeArr().size(), windows.size());
        for (int i = 0; i < windows.size(); ++i) {
            ECGroupActivityTimeView *time = view->activityTimeArr().at(i);
            // Tags count up from 527 in the order of the windows, so the third one carries 529.
            QCOMPARE(time->tag(), 527 + i);
            QCOMPARE(time->timeLabel()->text(), kind->subList.at(i)->title);
            QCOMPARE(gavText(time->stateLabel()),
                     i == chosen ? ECGroupActivityStyle::hex("FFFFFF") : ECGroupActivityStyle::hex("FFFFFF99"));
        }
        // Picks a window that is not the current choice: index 1 if the first is chosen, otherwise
        // the first. Every data row has at least two windows, so the index exists.
        const int other = chosen == 0 ? 1 : 0;
        QN_TAP(view->activityTimeArr().at(other));
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.last(), kind->subList.at(other));
        QVERIFY(kind->subList.at(other)->isSelected && !kind->subList.at(chosen)->isSelected);
    }

    // The place in the tree decides what a kind is: index 0 is every day, 1 the top five and 2 the
    // sprint. A running kind is preferred, and the first kind is taken when all have ended.
    void kindSwitchFirstChoice_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("chosen");
        QTest::newRow("ended, running, not begun: top five") << QList<int>{3, 2, 1} << 1;
        QTest::newRow("all ended: every day") << QList<int>{3, 3, 3} << 0;
        QTest::newRow("sprint running") << QList<int>{1, 1, 2} << 2;
    }
    void kindSwitchFirstChoice()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, chosen);
        auto *view = stage(new ECGroupActivityDateSwitchView, 138);
        QVERIFY(view);
        QList<QPair<Node, int>> reported;
        view->selectDateSwitchCallBackBlock = [&reported](const Node &period, qint32 style) {
            reported.append({period, style});
        };
        QList<Node> kindNodes;
        // Bases 100, 200 and 300 keep the ids and titles of the three kinds apart; each kind gets
        // two periods of its own status.
        for (int i = 0; i < kinds.size(); ++i)
            kindNodes.append(gavKind(kinds.at(i), {kinds.at(i), kinds.at(i)}, 100 * (i + 1)));
        view->setLeaderBoardModel(gavNode(1, QStringLiteral("根"), 0, kindNodes));
        QCOMPARE(view->activityBtnArr().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(view->activityBtnArr().at(i)->property("selected").toBool(), i == chosen);
        // The style is the button's index plus one, and the same number goes out with each report,
        // so the top five at index 1 reports style 2.
        QCOMPARE(view->sctivityStyle(), chosen + 1);
        QCOMPARE(view->everyDaySwitchView()->isVisible(), chosen == 0);
        QCOMPARE(view->top5SwitchView()->isVisible(), chosen == 1);
        QCOMPARE(view->sprintSwitchView()->isVisible(), chosen == 2);
        // The wait is needed for the every-day kind, whose default comes late; the other two have
        // already reported by now.
        QTRY_COMPARE(reported.size(), 1);
        QCOMPARE(reported.first().second, chosen + 1);
        const Node kind = kindNodes.at(chosen);
        // The top five offers no choice of period: it reports the first one and shows its title as
        // the activity time, here P200.
        if (chosen == 1) {
            QCOMPARE(reported.first().first, kind->subList.first());
            QCOMPARE(view->top5SwitchView()->activityTimeLabel()->text(),
                     QStringLiteral("活动时间  %1").arg(kind->subList.first()->title));
        }
    }

    void fourthKindReportsNothing()
    {
        auto *view = stage(new ECGroupActivityDateSwitchView, 138);
        QVERIFY(view);
        int reports = 0;
        view->selectDateSwitchCallBackBlock = [&reports](const Node &, qint32) { ++reports; };
        // The second and the fourth kind are both running, and the earlier one is chosen. That is
        // the top five, which reports at once and brings the count to 1.
        view->setLeaderBoardModel(gavNode(1, QStringLiteral("根"), 0,
                                          {gavKind(3, {3}, 100), gavKind(2, {2}, 200), gavKind(1, {1}, 300),
                                           gavKind(2, {2}, 400)}));
        QCOMPARE(reports, 1); // the top five, at once
        const QList<QPushButton *> buttons = view->activityBtnArr();
        QCOMPARE(buttons.size(), 4);
        for (QPushButton *button : buttons)
            QCOMPARE(button->width(), buttons.first()->width());
        QN_TAP(buttons.at(3));
        // The fourth button is marked and the style moves to 4, but the top-five view stays on
        // screen and the count stays at 1.
        QCOMPARE(view->sctivityStyle(), 4);
        QVERIFY(buttons.at(3)->property("selected").toBool());
        QVERIFY(view->top5SwitchView()->isVisible());
        QCOMPARE(reports, 1);
        // The sprint button shows its windows and reports with its style.
        QList<int> styles;
        // A new callback replaces the counting one, so `styles` holds only what the next tap
        // reports.
        view->selectDateSwitchCallBackBlock = [&styles](const Node &, qint32 style) { styles.append(style); };
        QN_TAP(buttons.at(2));
        QCOMPARE(styles, QList<int>{3});
        QVERIFY(view->sprintSwitchView()->isVisible() && !view->top5SwitchView()->isVisible());
    }

    // Choosing another kind while the every-day default is pending drops that default: only
    // the newer kind's period is reported, with its own style.
    void newKindCancelsPendingDay()
    {
        auto *view = stage(new ECGroupActivityDateSwitchView, 138);
        QVERIFY(view);
        QList<QPair<Node, int>> reported;
        view->selectDateSwitchCallBackBlock = [&reported](const Node &period, qint32 style) {
            reported.append({period, style});
        };
        const Node top5 = gavKind(1, {1}, 200);
        // The every-day kind is running and comes first, so it is chosen and its default day is
        // left pending. The top five has not begun and is reached only by the tap.
        view->setLeaderBoardModel(gavNode(1, QStringLiteral("根"), 0, {gavKind(2, {2, 2}, 100), top5}));
        QVERIFY(reported.isEmpty());
        QVERIFY(view->everyDaySwitchView()->isDefaultChoicePending());
        QN_TAP(view->activityBtnArr().at(1));
        QVERIFY(!view->everyDaySwitchView()->isDefaultChoicePending());
        // Exactly one report, already there when the tap returns: the top five's own period. A day
        // that was still delivered would add a second entry or come first.
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first().first, top5->subList.first());
        QCOMPARE(reported.first().second, 2);
        // A refresh whose tree has no kinds drops the day pending from the tree before it.
        view->setLeaderBoardModel(gavNode(2, QStringLiteral("根"), 0, {gavKind(2, {2, 2}, 300)}));
        QVERIFY(view->everyDaySwitchView()->isDefaultChoicePending());
        view->setLeaderBoardModel(gavNode(3, QStringLiteral("根"), 0));
        QVERIFY(!view->everyDaySwitchView()->isDefaultChoicePending());
        QVERIFY(view->activityBtnArr().isEmpty());
        // Still the single report from the tap: neither the refreshed tree nor the empty one has
        // delivered a day.
        QCOMPARE(reported.size(), 1);
    }

    // The rules picture at the view's width less 20, its height in proportion, under the
    // countdown; a picture that did not load, or a record without a picture, changes nothing.
    void preheatPicture()
    {
        auto *view = stage(new ECGroupActivityPreView, 900);
        QVERIFY(view);
        QImage picture(750, 1500, QImage::Format_RGB32);
        picture.fill(Qt::red);
        view->reloadContenView(picture);
        // The width is 375 - 20 = 355 and the picture is twice as high as wide, so the height is
        // 355 * 1500 / 750 = 710.
        QCOMPARE(view->imageHeight(), 710.0);
        // The top at 100 is the countdown's offset of 10, its height of 80 and a gap of 10.
        QCOMPARE(view->rulesContentView()->geometry(), QRect(10, 100, 355, 710));
        QCOMPARE(view->timeBgView()->geometry(), QRect(10, 10, 355, 80));
        QVERIFY(view->rulesContentView()->isVisible());
        // A null image stands for a failed load. The earlier height has to survive it, since a
        // null image has no proportions to compute one from.
        view->reloadContenView(QImage());
        QCOMPARE(view->imageHeight(), 710.0);
        QCOMPARE(view->rulesContentView()->height(), 710);
        ECGroupActivityModel noPicture;
        noPicture.activityStartTime = 1797732000;
        view->setActivityModel(noPicture);
        // The record does carry a start time, yet the countdown keeps 0: without a picture the
        // whole record is passed over, not just its image.
        QCOMPARE(view->timeBgView()->activityStartTime(), 0);
    }

    void typeSwitch()
    {
        auto *view = stage(new ECGroupActicityTypeSwitchView, 92);
        QVERIFY(view);
        QList<Node> reported;
        view->selectacticityTypeCallBackBlock = [&reported](const Node &board) { reported.append(board); };
        QCOMPARE(view->bgImageName(), QStringLiteral("ec_groupActivityType_SalesBg"));
        view->setActicityTypeModel(gavNode(10, QStringLiteral("空"), 2)); // nothing ever: no button, no report
        QVERIFY(view->activityTypeBtnArr().isEmpty());
        QVERIFY(reported.isEmpty());

        Node period = gavPeriod(100, 2);
        // The third board has type 1 like the first. That lets the test below tell whether the
        // background follows the board's type or the button's position.
        period->subList.append(gavNode(103, QStringLiteral("第三榜"), 2, {}, 1));
        view->setActicityTypeModel(period);
        QCOMPARE(view->activityTypeBtnArr().size(), 3);
        // Comparing the whole list shows that the first board was reported once and that the empty
        // period before it added nothing.
        QCOMPARE(reported, QList<Node>{period->subList.first()});
        QN_TAP(view->activityTypeBtnArr().at(1));
        QCOMPARE(reported.last(), period->subList.at(1));
        QCOMPARE(view->bgImageName(), QStringLiteral("ec_groupActivityType_OrderBg"));
        QN_TAP(view->activityTypeBtnArr().at(2));
        QCOMPARE(reported.last(), period->subList.at(2));
        // Going by type 1 would bring the sales background back. It stays on the order one, so
        // only the first two positions set a background.
        QCOMPARE(view->bgImageName(), QStringLiteral("ec_groupActivityType_OrderBg")); // kept
        QVERIFY(view->activityTypeBtnArr().at(2)->property("selected").toBool());
        QVERIFY(!view->activityTypeBtnArr().at(1)->property("selected").toBool());
        // A period without boards rebuilds the last ones and reports the first again.
        view->setActicityTypeModel(gavNode(11, QStringLiteral("空"), 2));
        QCOMPARE(view->activityTypeBtnArr().size(), 3);
        QCOMPARE(reported.last(), period->subList.first());
        // Choosing the first board again also brings back its background, although the order one
        // was showing just before.
        QCOMPARE(view->bgImageName(), QStringLiteral("ec_groupActivityType_SalesBg"));
    }

    void columnTitles_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("shown");
        // Missing titles are filled from a fixed set: with three given, the fourth and fifth
        // columns read 应收金额 and 预计奖励. The fourth is not the text the row starts with, which is
        // 实收金额.
        QTest::newRow("three titles") << QStringList{"名次", "品牌名", "导购员"}
                                      << QStringList{"名次", "品牌名", "导购员", "应收金额", "预计奖励"};
        // Only the first five titles have a column, so f and g are dropped.
        QTest::newRow("seven titles") << QStringList{"a", "b", "c", "d", "e", "f", "g"}
                                      << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("five titles") << QStringList{"排名", "品牌", "导购", "订单数", "奖励"}
                                     << QStringList{"排名", "品牌", "导购", "订单数", "奖励"};
    }
    void columnTitles()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, shown);
        auto *view = stage(new ECGroupActicityTypeSwitchView, 92);
        QVERIFY(view);
        ECGroupActicityTableTitleView *row = view->titleView();
        QCOMPARE(row->totalLabel()->text(), QStringLiteral("实收金额"));
        view->setHeaderTitleArr(titles);
        const QStringList texts{row->rankLabel()->text(), row->brandLabel()->text(), row->roleLabel()->text(),
                                row->totalLabel()->text(), row->rewardLabel()->text()};
        QCOMPARE(texts, shown);
        QVERIFY(row->isVisible());
    }

    void emptyColumnTitlesHideTheRowForGood()
    {
        auto *view = stage(new ECGroupActicityTypeSwitchView, 92);
        QVERIFY(view);
        view->setHeaderTitleArr({});
        QVERIFY(!view->titleView()->isVisible());
        // A full set of titles does not bring the row back once an empty list has hidden it; it
        // stays hidden for the life of the view.
        view->setHeaderTitleArr({"排名", "品牌", "导购", "实收金额", "预计奖励"});
        QVERIFY(!view->titleView()->isVisible());
    }

    // `rightValue` is the part of the right text drawn in the highlight colour and `rightBase` the
    // colour of the rest. Grey goes with the gap still missing for a reward, black with the reward
    // itself.
    void footTexts_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("isUp");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("rightValue");
        QTest::addColumn<QColor>("rightBase");
        const QColor black = ECGroupActivityStyle::theme("kMain_black");
        const QColor grey = ECGroupActivityStyle::hex("8A8A8F");
        QTest::newRow("amount, ranked, running") << qint64(1) << true << 2 << "7" << "实收金额 ¥1234.00"
                                                 << "预计奖励 ¥300.00" << "¥300.00" << black;
        QTest::newRow("amount, ranked, ended") << qint64(1) << true << 3 << "7" << "实收金额 ¥1234.00"
                                               << "奖励金 ¥300.00" << "¥300.00" << black;
        QTest::newRow("amount, not ranked, running") << qint64(1) << false << 2 << "未上榜" << "实收金额 ¥1234.00"
                                                     << "距获奖还差 ¥88.00" << "¥88.00" << grey;
        // Once the board has ended the gap no longer matters, so someone not ranked sees the
        // reward line in black as well.
        QTest::newRow("amount, not ranked, ended") << qint64(1) << false << 3 << "未上榜" << "实收金额 ¥1234.00"
                                                   << "奖励金 ¥300.00" << "¥300.00" << black;
        // For orders the unit 单 follows the number and stays outside the highlight, which covers
        // only the 5.
        QTest::newRow("orders, not ranked") << qint64(2) << false << 2 << "未上榜" << "订单数 12" << "距获奖还差5单"
                                            << "5" << grey;
        QTest::newRow("orders, ranked") << qint64(2) << true << 2 << "7" << "订单数 12" << "预计奖励 ¥300.00"
                                        << "¥300.00" << black;
        // Without a board type both side tiles are shown but empty, while the rank is still filled
        // in.
        QTest::newRow("no type") << qint64(0) << true << 2 << "7" << "" << "" << "" << black;
    }
    void footTexts()
    {
        QFETCH(qint64, type);
        QFETCH(bool, isUp);
        QFETCH(int, status);
        QFETCH(QString, rank);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, rightValue);
        QFETCH(QColor, rightBase);
        auto *foot = stage(new ECGroupActivityFootView, 60);
        QVERIFY(foot);
        QVERIFY(!foot->rankLabel()->isVisible() && !foot->promptLabel()->isVisible());
        ECGroupActivityPersonalModel personal;
        personal.isUp = isUp;
        // The place is 7 in every row, including those not ranked, so 未上榜 can only come from
        // `isUp` being false.
        personal.rank = 7;
        personal.amountUnit = QStringLiteral("¥");
        personal.amount = QStringLiteral("1234.00");
        personal.orderCount = 12;
        personal.rewardAmountUnit = QStringLiteral("¥");
        personal.rewardAmount = QStringLiteral("300.00");
        personal.amountGapUnit = QStringLiteral("¥");
        personal.amountGap = QStringLiteral("88.00");
        personal.orderCountGap = QStringLiteral("5");
        // Type, status and style are plain fields that the texts depend on, so they are set before
        // `setPersonalModel`, which fills the tiles.
        foot->type = type;
        foot->activityStatus = status;
        foot->activityStyle = 1;
        foot->setPersonalModel(personal);
        QVERIFY(foot->rankLabel()->isVisible() && foot->leftLabel()->isVisible() && foot->rightLabel()->isVisible());
        QVERIFY(!foot->promptLabel()->isVisible());
        QCOMPARE(foot->rankLabel()->text(), rank);
        QCOMPARE(foot->rankLabel()->attributedText().color,
                 isUp ? ECGroupActivityStyle::theme("kMain_black") : ECGroupActivityStyle::theme("kMain_four"));
        QCOMPARE(foot->leftLabel()->text(), left);
        QCOMPARE(foot->rightLabel()->text(), right);
        const ECGroupActivityFootView::AttributedText &r = foot->rightLabel()->attributedText();
        QCOMPARE(r.color, rightBase);
        if (!rightValue.isEmpty()) {
            // Cutting the range out of the full string checks place and length together. In 预计奖励
            // ¥300.00 the range starts at 5, after four characters and a space, and is 7 long.
            QCOMPARE(r.string.mid(r.rangeLocation, r.rangeLength), rightValue);
            QCOMPARE(r.rangeColor, ECGroupActivityStyle::hex("E10404"));
        }
    }

    // A figure longer than its tile goes on a second line inside the tile: none of it is cut
    // at the tile's edges.
    void footFigureWrapsInItsTile()
    {
        auto *foot = stage(new ECGroupActivityFootView, 60);
        QVERIFY(foot);
        ECGroupActivityPersonalModel personal;
        personal.amountUnit = QStringLiteral("¥");
        personal.amount = QStringLiteral("12345678.90");
        personal.amountGapUnit = QStringLiteral("¥");
        personal.amountGap = QStringLiteral("88.00");
        foot->type = 1;
        foot->activityStatus = 2;
        foot->activityStyle = 1;
        foot->setPersonalModel(personal);
        ECGroupActivityFootView::Tile *tile = foot->leftLabel();
        QCOMPARE(tile->text(), QStringLiteral("实收金额 ¥12345678.90"));
        // The bar's 375 less 63, 10 and 10 leaves 292, and the two side tiles share it at 146
        // each.
        QCOMPARE(tile->width(), (375 - 63 - 10 - 10) / 2);
        QImage picture(tile->size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        tile->render(&picture);
        // The rows with ink form two bands (two lines), and the outermost columns stay clear.
        const QColor ground = picture.pixelColor(2, 2);
        int bands = 0;
        bool inInk = false;
        for (int y = 0; y < picture.height(); ++y) {
            // A row counts as inked as soon as one pixel differs from the background and is darker
            // than lightness 160; the limit leaves out the faint edges of smoothed text.
            bool ink = false;
            for (int x = 0; x < picture.width() && !ink; ++x)
                ink = picture.pixelColor(x, y) != ground && picture.pixelColor(x, y).lightness() < 160;
            // Adds one only where an inked row follows a clear one. Rows of clear, ink, ink,
            // clear, ink give 2, so the number of bands equals the number of text lines.
            bands += ink && !inInk;
            inInk = ink;
        }
        QCOMPARE(bands, 2);
        // Text cut off at the side would leave dark pixels in the first or last column, so both
        // must stay light over the full height.
        for (int y = 0; y < picture.height(); ++y) {
            QVERIFY(picture.pixelColor(0, y).lightness() >= 160);
            QVERIFY(picture.pixelColor(picture.width() - 1, y).lightness() >= 160);
        }
    }

    void footPrompt_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bold");
        QTest::newRow("every day") << 1 << "每日天梯榜: 已在其他榜单上榜" << "每日天梯榜";
        // Style 2 has no board name to put in front, yet the colon and space remain, and nothing
        // is bold.
        QTest::newRow("top five") << 2 << ": 已在其他榜单上榜" << "";
    }
    void footPrompt()
    {
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(QString, bold);
        auto *foot = stage(new ECGroupActivityFootView, 60);
        QVERIFY(foot);
        ECGroupActivityPersonalModel personal;
        // Being ranked on another board replaces the three tiles with a single prompt, whatever
        // the other figures say.
        personal.isOtherUp = true;
        personal.upOtherDesc = QStringLiteral("已在其他榜单上榜");
        foot->type = 1;
        foot->activityStyle = style;
        foot->setPersonalModel(personal);
        QVERIFY(foot->promptLabel()->isVisible());
        QVERIFY(!foot->rankLabel()->isVisible() && !foot->leftLabel()->isVisible());
        QCOMPARE(foot->promptLabel()->text(), text);
        const ECGroupActivityFootView::AttributedText &p = foot->promptLabel()->attributedText();
        // A negative location means no range is set, which is read as an empty bold part to match
        // the top-five row.
        QCOMPARE(p.rangeLocation < 0 ? QString() : p.string.mid(p.rangeLocation, p.rangeLength), bold);
        if (!bold.isEmpty())
            QVERIFY(p.rangeFont.bold() && !p.font.bold());
    }

    void rankRow_data()
    {
        QTest::addColumn<qint64>("rank");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("medal");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("total");
        // Places 1 to 3 get a medal picture, and the rest show their number, padded to two digits.
        // The total is the paid amount, or the order count of 12 when that amount is empty.
        QTest::newRow("first") << qint64(1) << "17500.00" << false << "ECActivity_GoldMedal" << "01" << "17500.00";
        QTest::newRow("second") << qint64(2) << "" << false << "ECActivity_SilverMedal" << "02" << "12";
        QTest::newRow("third, own") << qint64(3) << "9.90" << true << "ECActivity_CopperMedal" << "03" << "9.90";
        QTest::newRow("fourth") << qint64(4) << "" << true << "" << "04" << "12";
        // Place 0 has no medal and reads 00; it is not hidden or left blank.
        QTest::newRow("no place") << qint64(0) << "1.00" << false << "" << "00" << "1.00";
        QTest::newRow("hundredth") << qint64(100) << "1.00" << false << "" << "100" << "1.00";
    }
    void rankRow()
    {
        QFETCH(qint64, rank);
        QFETCH(QString, paid);
        QFETCH(bool, self);
        QFETCH(QString, medal);
        QFETCH(QString, place);
        QFETCH(QString, total);
        auto *cell = stage(new ECGroupRankCell, 63);
        QVERIFY(cell);
        ECGroupActivityRankItemModel row;
        row.rank = rank;
        row.brand = QStringLiteral("鲜果坊");
        row.guideName = QStringLiteral("导购小周");
        row.guidePhone = QStringLiteral("138****0006");
        row.orderCount = 12;
        row.paidAmount = paid;
        row.rewardAmount = QStringLiteral("¥500.00");
        row.isSelf = self;
        cell->setCellModel(row);
        QCOMPARE(cell->medalPicture(), medal);
        QCOMPARE(cell->iconImgV()->isVisible(), !medal.isEmpty());
        QCOMPARE(cell->sortLabel()->isVisible(), medal.isEmpty());
        // The number is filled in even when a medal hides its label, so the first row still
        // expects 01 here.
        QCOMPARE(cell->sortLabel()->text(), place);
        QCOMPARE(cell->totalLabel()->text(), total);
        QCOMPARE(cell->rewardLabel()->text(), QStringLiteral("¥500.00"));
        QCOMPARE(cell->guidePhone()->text(), QStringLiteral("138****0006"));
        QCOMPARE(cell->cardPicture(),
                 self ? QStringLiteral("ec_groupActivityRank_Mine_Bg") : QStringLiteral("ec_groupActivityRank_Bg"));
        const QColor colour = self ? ECGroupActivityStyle::hex("2929C2") : ECGroupActivityStyle::theme("kMain_black");
        // The user's own row recolours all six labels, so a label added to the cell belongs in
        // this list too.
        for (QLabel *label : {cell->sortLabel(), cell->brandLabel(), cell->nameLabel(), cell->guidePhone(),
                              cell->totalLabel(), cell->rewardLabel()})
            QCOMPARE(gavText(label), colour);
    }
};

// The class is declared in a source file, so the code moc generates for it is included below,
// after the full declaration it depends on.
QN_TEST_MAIN(tst_ECGroupActivityViews)
#include "tst_ECGroupActivityViews.moc"
