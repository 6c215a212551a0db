// The verification history against the sandbox: three pages under the server's date headers (a
// page continuing the section the page before ended with), the pull-down starting again, a row
// opening its detail with the code's rows and "返回"; and the rules underneath as tables: the
// sectioning of a code's rows, the page numbers, the time of day of a stamp in either unit.

#include "QNTestMain.h"
#include "ECCouponVerificationModel.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "ECVerificationHistoryDetailController.h"
#include "ECVerificationHistoryDetailViewModel.h"
#include "ECVerificationListController.h"
#include "ECVerificationListSubModel.h"
#include "ECVerificationListViewModel.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCouponCodes.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_MarketModule.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Request paths, used as keys to the gateway's call counts, last parameters and set behaviours.
const QString kVhLog = QStringLiteral("/zodud/ec/coupon/queryCouponConsumeLogList");
const QString kVhDetail = QStringLiteral("/zodud/ec/coupon/getCouponByCode");
} // namespace

class tst_ECVerificationHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    // Dereferences the stage's gateway unchecked, so it may be used only once initTestCase() has
    // started the stage.
    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    // True when no transfer runs and the refresh header is idle; a table without a header counts
    // as not loaded. It can also hold just before a request starts, so a test that triggers a
    // reload first waits for some sign of that request.
    static bool loaded(ECVerificationListController *list)
    {
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        return QNTestTransfers::running() == 0 && header && !header->isRefreshing();
    }

    // "label:rows" per section, as the page shows them.
    static QStringList shownSections(ECVerificationListController *list)
    {
        QStringList shown;
        QNTableView *table = list->tableView();
        // Titles come from the view model and row counts from the table, so a table that was not
        // reloaded after the model changed shows up as a mismatch. The model must have at least as
        // many date sections as the table.
        for (int s = 0; s < table->numberOfSections(); ++s)
            shown << list->listViewModel()->dateSections().at(s).titleKey + QLatin1Char(':')
                         + QString::number(table->numberOfRowsInSection(s));
        return shown;
    }

    // Opens the list by name and returns it once its first page shows at least one section, or
    // null after ten seconds, which callers must check. The type also selects the title: 0 gives
    // 优惠券核销记录, 1 gives 优惠码核销记录.
    ECVerificationListController *openList(qint64 type)
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECVerificationListController"), true,
                                          {{"verificationType", type}});
        ECVerificationListController *list = nullptr;
        if (!QTest::qWaitFor([&] {
                // The order of the conditions matters: list is assigned only once navigation
                // rests, and the cast gives null while another page is on top, which stops the
                // later calls from using it.
                return settled() && (list = qobject_cast<ECVerificationListController *>(nav()->topViewController()))
                    && loaded(list) && list->tableView()->numberOfSections() > 0;
            }, 10000))
            return nullptr;
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway().service<SandboxCouponCodes>().reset();
        ECTestStore::actAsStore();
        // A toast left from an earlier test could otherwise satisfy a wait for the same message.
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
        // Later waits read a running count of zero as the end of their own request, so each test
        // begins with none under way.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        QNSVP::dismissAll();
        // Takes back the failure a test may have set, so the next test's requests are answered
        // normally.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    // 24 verifications: pages 1, 2 and 3, the 17th continued across the first two pages, then no
    // more; a pull-down holds the first page alone again.
    void historyPagesUnderDateHeaders()
    {
        ECVerificationListController *list = openList(0);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("优惠券核销记录"));
        QJsonObject sent = gateway().lastParam(kVhLog);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        // Newest first, which is why the sections run from the 18th downwards.
        QCOMPARE(sent.value("orderBy").toArray(), (QJsonArray{QJsonObject{{"field", "used_time"}, {"sort", "DESC"}}}));
        // The type the page was opened with stays on the client and is not part of the request.
        QVERIFY(!sent.contains("verificationType"));
        QCOMPARE(shownSections(list), (QStringList{"2026年12月18日:7", "2026年12月17日:3"}));
        QVERIFY(list->haveMoreDatas());
        QWidget *header = list->tableView()->headerViewForSection(0);
        QVERIFY(header && header->isVisible());
        QCOMPARE(header->findChild<QLabel *>("labTitle")->text(), QStringLiteral("2026年12月18日"));
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 70.0);

        // Totals after pages 2 and 3: 7+7+5+1 = 20, then 7+7+5+5 = 24. The section of the 12th is
        // split as well, with one row on page 2 and four on page 3, and must grow without a second
        // header.
        const QStringList expected[] = {{"2026年12月18日:7", "2026年12月17日:7", "2026年12月15日:5", "2026年12月12日:1"},
                                        {"2026年12月18日:7", "2026年12月17日:7", "2026年12月15日:5", "2026年12月12日:5"}};
        for (int page = 2; page <= 3; ++page) {
            // Scrolls until the gateway has counted the wanted request, at most 40 times so that a
            // list that never asks fails instead of hanging. Each scroll waits for its transfer to
            // end, so one page is asked for at a time.
            for (int i = 0; i < 40 && gateway().count(kVhLog) < page; ++i) {
                QN_SCROLL(list->tableView()->viewport(), QPoint(0, -1200));
                QTRY_COMPARE(QNTestTransfers::running(), 0);
            }
            QTRY_COMPARE(gateway().count(kVhLog), page);
            QCOMPARE(gateway().lastParam(kVhLog).value("pageIndex").toInt(), page);
            QTRY_COMPARE(shownSections(list), expected[page - 2]);
        }
        // Page 3 brings 4 rows where 10 were asked for, so nothing is left to load.
        QTRY_VERIFY(!list->haveMoreDatas());
        QCOMPARE(list->listViewModel()->loadTotalCount, 24);

        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 2400));
        // The fourth request: three pages and the refresh.
        QTRY_COMPARE(gateway().count(kVhLog), 4);
        QCOMPARE(gateway().lastParam(kVhLog).value("pageIndex").toInt(), 1);
        QTRY_COMPARE(shownSections(list), (QStringList{"2026年12月18日:7", "2026年12月17日:3"}));
        // The count restarts along with the rows. The next page number is worked out from it, so a
        // leftover 24 would make the following load skip pages.
        QCOMPARE(list->listViewModel()->loadTotalCount, 10);
    }

    // A failed page keeps what the list shows; the network layer toasts the message.
    void failedPageKeepsTheRows()
    {
        ECVerificationListController *list = openList(1);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("优惠码核销记录"));
        // Set only after the list has opened, so the first page loads normally and there are rows
        // to keep.
        gateway().setBehaviour(kVhLog, SandboxGateway::Behaviour{.errcode = "50001", .errmsg = "系统繁忙"});
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 2400));
        // Waiting for the toast first proves that the failed answer has arrived. Without it, the
        // checks below could pass on the untouched list before the refresh had even begun.
        QVERIFY(QNTestToast::appears(QStringLiteral("系统繁忙")));
        QTRY_VERIFY(loaded(list));
        QCOMPARE(shownSections(list), (QStringList{"2026年12月18日:7", "2026年12月17日:3"}));
    }

    // A row opens the detail of its code: the server's rows, and "返回" back to the list.
    void rowOpensTheDetail()
    {
        ECVerificationListController *list = openList(1);
        QVERIFY(list);
        // Read before the tap, to be compared with the code the detail page sends.
        const QString code = list->listViewModel()->recordAt(0, 0)->code;
        QN_TAP_ROW(list->tableView(), {0, 0});
        ECVerificationHistoryDetailController *detail = nullptr;
        QTRY_VERIFY(settled() && (detail = qobject_cast<ECVerificationHistoryDetailController *>(nav()->topViewController())));
        QCOMPARE(detail->windowTitle(), QStringLiteral("优惠码核销详情"));
        QTRY_VERIFY(detail->tableView()->numberOfSections() == 2 && QNTestTransfers::running() == 0);
        QCOMPARE(gateway().lastParam(kVhDetail).value("code").toString(), code);
        QCOMPARE(detail->viewModel()->dataSections().first().first()->value, QStringLiteral("双十二8折折扣券"));
        QVERIFY(!detail->isLoadingShown());
        QAbstractButton *back = nullptr;
        // Only a visible button counts, as a hidden one with the same text could not be tapped.
        for (QAbstractButton *button : detail->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->text() == QStringLiteral("返回"))
                back = button;
        QVERIFY(back);
        QN_TAP(back);
        QTRY_VERIFY(settled() && nav()->topViewController() == list);
    }

    // A refused detail leaves the page empty under "返回".
    void refusedDetailStaysEmpty()
    {
        // Opens the detail directly, without a list, using a code the sandbox does not know.
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECVerificationHistoryDetailController"), true,
                                          {{"verificationType", 0}, {"code", "404404"}});
        QVERIFY(QNTestToast::appears(QStringLiteral("券码不存在，请核对后重试")));
        ECVerificationHistoryDetailController *detail = nullptr;
        QTRY_VERIFY(settled() && (detail = qobject_cast<ECVerificationHistoryDetailController *>(nav()->topViewController())));
        QCOMPARE(detail->windowTitle(), QStringLiteral("优惠券核销详情"));
        // The loading sign has to go after a refusal too, not only after a successful answer.
        QTRY_VERIFY(!detail->isLoadingShown() && QNTestTransfers::running() == 0);
        QCOMPARE(detail->tableView()->numberOfSections(), 0);
    }

    // Sections of a code's rows: the first row and each row with space above open one.
    void rowsInSections_data()
    {
        QTest::addColumn<QList<double>>("upSpacings");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("15 0 0 15 0") << QList<double>{15, 0, 0, 15, 0} << QList<int>{3, 2};
        // The first row opens a section even with no space above it, so the spaced third row
        // starts the second one: sizes 2 and 1.
        QTest::newRow("0 0 15") << QList<double>{0, 0, 15} << QList<int>{2, 1};
        QTest::newRow("every row spaced") << QList<double>{5, 5} << QList<int>{1, 1};
        // Only space greater than zero opens a section; -3 leaves all three rows together.
        QTest::newRow("negative space joins") << QList<double>{0, -3, 0} << QList<int>{3};
        QTest::newRow("no rows") << QList<double>{} << QList<int>{};
    }
    void rowsInSections()
    {
        QFETCH(QList<double>, upSpacings);
        QJsonArray rows;
        for (double space : upSpacings)
            rows.append(QJsonObject{{"key", "k"}, {"value", "v"}, {"upSpacing", space}});
        // The rows go through the JSON parser first, so the case also covers how upSpacing is
        // read.
        const auto model = ECCouponVerificationModel::fromData(QJsonObject{{"keyValues", rows}});
        QVERIFY(model);
        QList<int> sizes;
        for (const QNCommonCellSection &section : ECCouponVerificationModel::sections(model->keyValues))
            sizes << int(section.size());
        QTEST(sizes, "sizes");
    }

    // An answer of the wrong shape is no answer; an empty one is no rows.
    void malformedAnswers_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("rows");
        // A null value is accepted as an answer with zero rows, whereas the text below is rejected
        // outright.
        QTest::newRow("no data") << QJsonValue() << true << 0;
        QTest::newRow("no keyValues") << QJsonValue(QJsonObject{}) << true << 0;
        QTest::newRow("data a text") << QJsonValue("oops") << false << 0;
        QTest::newRow("keyValues an object") << QJsonValue(QJsonObject{{"keyValues", QJsonObject{}}}) << false << 0;
        // The number 1 is dropped without spoiling the answer, and the object is kept although it
        // has no value, which leaves one row.
        QTest::newRow("rows that are no objects skipped")
            << QJsonValue(QJsonObject{{"keyValues", QJsonArray{1, QJsonObject{{"key", "a"}}}}}) << true << 1;
    }
    void malformedAnswers()
    {
        QFETCH(QJsonValue, data);
        const auto model = ECCouponVerificationModel::fromData(data);
        QTEST(model.has_value(), "accepted");
        // A rejected answer has no rows to count, so the 0 in its "rows" column is never compared.
        if (model)
            QTEST(int(model->keyValues.size()), "rows");
    }

    void pageNumbers_data()
    {
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<qint64>("page");
        QTest::newRow("refresh") << true << 20 << qint64(1);
        QTest::newRow("none loaded") << false << 0 << qint64(1);
        QTest::newRow("ten") << false << 10 << qint64(2);
        QTest::newRow("twenty") << false << 20 << qint64(3);
        // The loaded count is divided by the page size of 10 and rounded up, then one is added: 14
        // gives 2 + 1 = 3, just as 20 does. Rounding down would give 2 and fetch the second page
        // again.
        QTest::newRow("a short page") << false << 14 << qint64(3);
    }
    void pageNumbers()
    {
        QFETCH(bool, isHeader);
        QFETCH(int, loaded);
        ECVerificationListViewModel model;
        // The page number depends on this count alone, and a refresh ignores it: 20 loaded rows
        // still give page 1.
        model.loadTotalCount = loaded;
        QTEST(model.getPageIndexWithIsHeader(isHeader), "page");
    }

    // The time of day is the same whether the stamp comes in seconds or milliseconds.
    void timeOfDayOfEitherUnit_data()
    {
        // Built in local time, so the expected text is the same in whatever time zone the test
        // runs. The single-digit parts 9, 5 and 7 also check the zero padding.
        const qint64 seconds = QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7)).toSecsSinceEpoch();
        QTest::addColumn<qint64>("stamp");
        QTest::newRow("seconds") << seconds;
        QTest::newRow("milliseconds") << seconds * 1000;
    }
    void timeOfDayOfEitherUnit()
    {
        QFETCH(qint64, stamp);
        ECVerificationListSubModel record;
        // The setter itself fills consumeDateString, so the text can be read straight afterwards.
        record.setConsumeDate(stamp);
        QCOMPARE(record.consumeDateString, QStringLiteral("09:05:07"));
    }
};

QN_TEST_MAIN(tst_ECVerificationHistory)
#include "tst_ECVerificationHistory.moc"
