// The store data overview's loads, the hub's period list and its filter options against answers
// they cannot read: each is told, and nothing of it stands as figures, a trend, a ranking, a
// period or an option. The overview keeps the figures of the period it showed before.

#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECNavTitleView.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsDataOverGoodsCell.h"
#include "ECStatisticsDataOverIndicatorsCell.h"
#include "ECStatisticsDataOverIndicatorsChartCell.h"
#include "ECStatisticsDataOverIndicatorsChartLineType.h"
#include "ECStatisticsDataOverviewController.h"
#include "ECStatisticsDataOverviewIndicatorsOneItem.h"
#include "ECStatisticsDataOverViewModel.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNClassRegistry.h"
#include "QNCurveAttributeModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNWave.h"
#include "SandboxDataOverview.h"
#include "SandboxDateIntervals.h"
#include "SandboxGateway.h"
#include "SandboxStoreData.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
// The load whose answer is spoilt in a data row. Figures, Trend and Goods are checked on the
// overview page, Periods and Options on the hub that holds it, so the test opens a different page
// depending on this value.
enum class SolLoad { Figures, Trend, Goods, Periods, Options };

constexpr qint64 kSolDayMs = 86400000;
// 2026-12-20 00:00 in UTC+8, and 10:05:42 that day (the service's clock).
constexpr qint64 kSolToday = 1797696000000;
constexpr qint64 kSolNow = kSolToday + 10 * 3600000 + 5 * 60000 + 42000;

// The end is the last millisecond that still belongs to the range, not the start of the next day.
// One day from kSolToday ends at 23:59:59.999, and seven days from kSolToday - 6 * kSolDayMs end
// at that same moment. Any type other than 0 is named as the last seven days, which suits the
// types used here, 0 and 5.
ECStatisticsDataOverFiltrateModelPtr solRange(qint64 dateType, qint64 firstDay, int days)
{
    auto range = std::make_shared<ECStatisticsDataOverFiltrateModel>();
    range->dateType = dateType;
    range->name = dateType == 0 ? QStringLiteral("今日") : QStringLiteral("近7天");
    range->setBeginDate(firstDay);
    range->setEndDate(firstDay + days * kSolDayMs - 1);
    return range;
}
} // namespace
// Lets addColumn() and QFETCH carry the enum in a data table. The macro specialises a Qt template,
// so it has to stand at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(SolLoad)

class tst_ECStatisticsOverviewLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The stage's pointer is dereferenced unchecked, so this is for use once initTestCase() has
    // started the stage.
    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    ECStatisticsDataOverviewController *openOverview()
    {
        // As the hub makes its tabs: by class name.
        auto *page = qobject_cast<ECStatisticsDataOverviewController *>(
            QNClassRegistry::instance().create(QStringLiteral("ECStatisticsDataOverviewController")));
        // Null either when the registry makes nothing for that name or when it makes an object of
        // another class, since qobject_cast gives null for both. The caller checks the result.
        if (!page)
            return nullptr;
        m_stage.push(page);
        return QTest::qWaitForWindowExposed(page) ? page : nullptr;
    }

    // Scrolls the table as a user does until the row is wholly in view; its cell then.
    template<class Cell>
    static Cell *scrollTo(QNTableView *view, const QNIndexPath &indexPath)
    {
        // The number of steps is limited so that a row which never fits, such as one taller than
        // the viewport, ends in null instead of an endless loop. With a viewport of 600, a
        // 300-point row at 700 needs two full steps of 240: its top goes from 700 to 460 to 220,
        // and 220 + 300 fits.
        for (int step = 0; step < 20; ++step) {
            const QRectF rect = view->rectForRowAtIndexPath(indexPath);
            const double top = rect.top() - view->contentOffsetY();
            if (top >= 0 && top + rect.height() <= view->viewport()->height())
                return qobject_cast<Cell *>(view->cellForRowAtIndexPath(indexPath));
            if (!QNTestInput::scroll(view->viewport(), QPoint(0, top < 0 ? 240 : -240)))
                return nullptr;
        }
        return nullptr;
    }

    // What the overview shows of the seven days: the first figure, the trend's lines, the first
    // good's amount.
    struct Shown
    {
        QString figure;
        QStringList legend;
        // -1 means that no chart was read, as opposed to 0 for a chart without curves.
        qsizetype lines = -1;
        QString goodsAmount;
    };
    // Reading scrolls the table and leaves it at the last row read. A second call copes with that,
    // because scrollTo() also moves back up when a row lies above the view. Parts that aren't
    // found keep their defaults.
    static Shown shownOf(ECStatisticsDataOverviewController *page)
    {
        Shown shown;
        QNTableView *view = page->tableView();
        if (auto *indicators = scrollTo<ECStatisticsDataOverIndicatorsCell>(view, {0, 0}))
            shown.figure = indicators->items().isEmpty() ? QString() : indicators->items().first()->cellValue()->text();
        if (view->numberOfRowsInSection(0) > 1) {
            if (auto *chart = scrollTo<ECStatisticsDataOverIndicatorsChartCell>(view, {0, 1})) {
                for (auto *item : chart->legendItems())
                    shown.legend.append(item->titleLabel()->text());
                shown.lines = chart->waveLines()->curveAttributeModel()->linesArray().size();
            }
        }
        // The ranking is the last section, and its row 0 is the column title, so the first good is
        // in row 1. A table with a single section has no ranking to read.
        const int goods = view->numberOfSections() - 1;
        if (goods > 0 && view->numberOfRowsInSection(goods) > 1) {
            if (auto *first = scrollTo<ECStatisticsDataOverGoodsCell>(view, {goods, 1}))
                shown.goodsAmount = first->cellCountLabel()->text();
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        // The update time shows in the local zone: the stores' zone here.
        qputenv("TZ", "Asia/Shanghai");
        // The C library may keep the zone it read earlier, so it is told to read the changed
        // variable.
        tzset();
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::DateRangeManager);
        auto &overview = gateway().service<SandboxDataOverview>();
        overview.reset();
        overview.setNow(kSolNow);
        gateway().service<SandboxDateIntervals>().reset();
        // The period list and the overview's data run on separate clocks. Both get the same
        // moment, so that they agree on which day is today.
        gateway().service<SandboxDateIntervals>().clock().setNow(kSolNow);
        gateway().service<SandboxStoreData>().reset();
        // A message left from an earlier row could otherwise be taken for the one this row waits
        // for.
        QNTestToast::clearAll();
    }
    // Qt Test runs this after a failed row too, so a spoilt answer can't reach the next row.
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void unreadableLoadIsTold_data()
    {
        QTest::addColumn<SolLoad>("load");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: the answer is read as it is
        const QString tooLarge = QStringLiteral("服务返回的数据过大，请稍后重试");
        struct Row
        {
            const char *name;
            SolLoad load;
            const char *route;
            QString message;
            QString huge; // what the huge answer gets
        };
        const QString overview = QStringLiteral("统计数据格式错误，请稍后重试");
        const QList<Row> loads{
            {"figures", SolLoad::Figures, "VAVIrezorir.data.queryIndexAndTradeConversionData", overview, tooLarge},
            {"trend", SolLoad::Trend, "VAVIrezorir.data.queryIndexTrendList", overview, tooLarge},
            {"goods ranking", SolLoad::Goods, "VAVIrezorir.data.queryGoodsTopList", overview, tooLarge},
            {"periods", SolLoad::Periods, "VAVIrezorir.data.queryDateIntervalList",
             QStringLiteral("时间筛选数据有误，请稍后重试"), QString()},
            {"filter options", SolLoad::Options, "/zodud/ec/data/querySelectionPage",
             QStringLiteral("筛选数据有误，请稍后重试"), tooLarge},
        };
        // Each load is paired with each kind of bad answer. The row stores the kind's position in
        // this list, and the test looks it up again by that position, so both calls have to give
        // the same order.
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (const Row &row : loads) {
            for (int k = 0; k < kinds.size(); ++k) {
                QNTestBadAnswers::Telling telling;
                telling.huge = row.huge;
                // Options that keep only their first key (their field) are types without values:
                // no chosen value, which the hub reads as it is.
                const bool sparse = row.load == SolLoad::Options && kinds.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly;
                QTest::addRow("%s, %s", row.name, kinds.at(k).name)
                    << row.load << QString::fromLatin1(row.route) << k
                    << (sparse ? QString() : QNTestBadAnswers::toldFor(kinds.at(k).fault, row.message, telling));
            }
        }
    }
    void unreadableLoadIsTold()
    {
        QFETCH(SolLoad, load);
        QFETCH(QString, route);
        QFETCH(int, kind);
        QFETCH(QString, message);
        const SandboxGateway::Behaviour bad = QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault);
        switch (load) {
        case SolLoad::Figures:
        case SolLoad::Trend:
        case SolLoad::Goods: {
            ECStatisticsDataOverviewController *page = openOverview();
            QVERIFY(page);
            // The seven days shown first, as the sandbox gives them.
            page->setSelectFillterModel(solRange(5, kSolToday - 6 * kSolDayMs, 7));
            // The wait covers all three parts: loading over, the trend present and the ranking
            // filled with 12 rows. Reading sooner could record a half-filled page as the state to
            // be kept.
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown() && page->viewModel()->linesModel
                                         && page->tableView()->numberOfSections() == 3
                                         && page->tableView()->numberOfRowsInSection(2) == 12,
                                     ECTestData::kPatienceMs);
            const Shown before = shownOf(page);
            // Fixed values are checked here because the comparison at the end would also pass if
            // both readings were empty.
            QCOMPARE(before.figure, QStringLiteral("33,331.50"));
            QCOMPARE(before.legend, QStringList{QStringLiteral("支付金额")});
            QCOMPARE(before.lines, 1);
            QCOMPARE(before.goodsAmount, QStringLiteral("19,350.00"));
            // The route was already asked for the seven days, so the count is taken now and the
            // wait below is for one more request. The bad answer is set only at this point; any
            // earlier it could spoil the first load and leave no figures to keep.
            const int answered = gateway().count(route);
            gateway().setBehaviour(route, bad);
            page->setSelectFillterModel(solRange(0, kSolToday, 1));
            QTRY_VERIFY_WITH_TIMEOUT(gateway().count(route) > answered, ECTestData::kPatienceMs);
            QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(!page->isLoadingShown());
            const Shown after = shownOf(page);
            // The figures the bad answer was for are the seven days' still: no "0", no empty
            // trend, no empty ranking in their place.
            if (load == SolLoad::Figures)
                QCOMPARE(after.figure, before.figure);
            // Only the spoilt part is compared. The other loads got normal answers and may well
            // show today's data by now.
            if (load == SolLoad::Trend) {
                QCOMPARE(after.legend, before.legend);
                QCOMPARE(after.lines, before.lines);
            }
            if (load == SolLoad::Goods)
                QCOMPARE(after.goodsAmount, before.goodsAmount);
            break;
        }
        case SolLoad::Periods: {
            // The answer is spoilt before the hub opens, since opening the hub is what asks for
            // the periods.
            gateway().setBehaviour(route, bad);
            QVariantMap params;
            CTMediator_VAVIrezorir::goToECData_Main(nav()->topViewController(), &params);
            auto *hub = QNTestNavigation::settledTop<ECStaticTabBarController>(*nav(), ECTestData::kPatienceMs);
            QVERIFY(hub);
            QTRY_VERIFY(gateway().count(route) >= 1);
            if (message.isEmpty()) {
                // Every period the server sent, today's in force.
                QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("今日"));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(!hub->isLoadingShown());
            // No period stands in the title, and nothing was asked for one.
            QCOMPARE(hub->navTitleView()->subTitleLabel()->text(), QString());
            // The figures are asked for a period, so with none in force their route must not have
            // been called.
            QCOMPARE(gateway().count(QStringLiteral("VAVIrezorir.data.queryIndexAndTradeConversionData")), 0);
            break;
        }
        case SolLoad::Options: {
            // The options are checked as a guide, not as the user that init() sets, and the hub is
            // opened from the board instead of through the mediator.
            ECTestData::actAs(ECTestData::User::Guide);
            gateway().setBehaviour(route, bad);
            ECStaticTabBarController *hub = ECTestData::openHubFromBoard(*nav());
            QVERIFY(hub);
            QTRY_VERIFY(gateway().count(route) >= 1);
            // An answer that can be read brings no message, so the wait is for loading to end with
            // no toast on screen.
            if (message.isEmpty())
                QTRY_VERIFY(!hub->isLoadingShown() && !QNTestToast::shown());
            else
                QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(!hub->isLoadingShown());
            // No option of the answer stands in the title.
            QCOMPARE(hub->navTitleView()->subTitleLabel()->text(), QString());
            // The empty title is expected on both paths, with or without a message: options that
            // have types but no values give no chosen value to show either.
            break;
        }
        }
    }
};

QN_TEST_MAIN(tst_ECStatisticsOverviewLoads)
#include "tst_ECStatisticsOverviewLoads.moc"
