// The "促销" tab of counter billing against the sandbox gateway: reached by tapping the tab,
// the first page of 20 with the count bar, the next page asked by the number of rows held, the
// suit titles and end times, and a tapped suit opening its page with the detail already loaded.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "PZImageView.h"
#include "QNTestLines.h"
#include "ECAlertController.h"
#include "ECFixSuitDetailViewController.h"
#include "ECFlexibleSuitDetailViewController.h"
#include "ECFlexibleSuitDetailViewModel.h"
#include "ECMultipleTitleView.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMainContainer.h"
#include "ECPromotionActivityModel.h"
#include "ECPromotionListCell.h"
#include "ECPromotionListViewController.h"
#include "ECPromotionListViewModel.h"
#include "PZAnimationClock.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
// These two names are the keys under which the tests read request counts and last parameters from
// the gateway; the list name also takes the prepared replies. They have to equal the names the
// pages send, or the counts would stay at zero and a prepared reply would not be used.
const QString kPromotionListApi = QStringLiteral("ZODud.promotion.queryMajorSpecialActivityList");
const QString kPromotionDetailApi = QStringLiteral("ZODud.promotion.querySpecialInfo");
} // namespace

// Drives the promotion tab through real widgets and checks both what is drawn and what was sent.
// The page cases start in openPromotionTab, which hands back a list that already holds rows, and
// then compare the view model, the table and the gateway's record of requests. The page number,
// title and time cases build a bare model and need no page. Cases share one harness, so init has
// to bring it back to a known state before each of them.
class tst_ECPromotionList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory it is started on: members are destroyed in reverse
    // order, so the harness goes before the directory is removed.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Pushes a billing container, taps its second tab and returns the list once it holds at least
    // one row. A null return means some step failed, so callers check it first. Because of the
    // wait for rows, a case that prepares its own reply has to do so before this call and give it
    // at least one row.
    ECPromotionListViewController *openPromotionTab(ECOpenBillMainContainer **containerOut = nullptr)
    {
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        // The tab is looked for only after the push has finished and the container is visible, so
        // that the tap does not land on a page still moving.
        if (!QNTestRunner::waitFor([&] { return !m_harness.navigation()->isTransitionRunning() && container->isVisible(); }))
            return nullptr;
        if (containerOut)
            *containerOut = container;
        // value(1) yields null rather than asserting when there are fewer than two buttons, and
        // the next line turns that into a null return.
        QPushButton *tab = container->titleView()->btnsArray().value(1);
        if (!tab || tab->text() != QStringLiteral("促销") || !QNTestInput::settle(tab) || !QNTestInput::tap(tab))
            return nullptr;
        auto *list = qobject_cast<ECPromotionListViewController *>(container->currentTab());
        if (!list || !QNTestRunner::waitFor([list] { return list->viewModel()->dataList().size() > 0; }))
            return nullptr;
        return list;
    }

private slots:
    void initTestCase()
    {
        // Set before any page is pushed, so that the pushes and taps in the cases run with instant
        // animations.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // Cases compare absolute counts, such as 1 detail request or 2 list requests, and some
        // leave a failing behaviour or a replaced reply on the gateway. They depend on starting
        // without what an earlier case left behind.
        QVERIFY(m_harness.reset());
        ECTestStore::actAsStore();
        // The singleton outlives a single page, so it is cleared here to keep one case's goods out
        // of the next.
        ECOpenBillGoodsSingleton::clearInstance();
    }

    // The page asked for next: 1 on refresh, else ceil(rows / 20 + 1).
    void pageNumbers_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("page");
        // The 40 rows held must not matter here: a refresh starts again at page 1.
        QTest::newRow("refresh") << true << 40 << qint64(1);
        QTest::newRow("nothing held") << false << 0 << qint64(1);
        QTest::newRow("20 rows") << false << 20 << qint64(2);
        // 35 / 20 + 1 is 2.75, rounded up to 3. Whole-number division would give 2 and ask for the
        // second page again.
        QTest::newRow("a short second page") << false << 35 << qint64(3);
        QTest::newRow("40 rows") << false << 40 << qint64(3);
    }
    void pageNumbers()
    {
        QFETCH(bool, refresh);
        QFETCH(int, rows);
        QFETCH(qint64, page);
        ECPromotionListViewModel model;
        // Blank records are enough, since the page number depends on how many rows are held and
        // not on what is in them.
        for (int i = 0; i < rows; ++i)
            model.dataList().append(std::make_shared<ECPromotionActivityModel>());
        QCOMPARE(model.pageNumForRefresh(refresh), page);
    }

    void titlesAndTimes_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("endTime");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("time");
        // 1798732800000 is in milliseconds and equals 2026-12-31 16:00 UTC, which is midnight on 1
        // January 2027 in Shanghai. The zero end times below read 08:00 for the same eight-hour
        // offset.
        QTest::newRow("combination") << qint64(1302) << QStringLiteral("早餐搭配") << 1798732800000.0
                                     << QStringLiteral("<b>搭配套装｜</b>早餐搭配") << QStringLiteral("2027/01/01 00:00:00 结束");
        QTest::newRow("fixed") << qint64(1301) << QStringLiteral("夏日") << 0.0 << QStringLiteral("<b>固定套装｜</b>夏日")
                               << QStringLiteral("1970/01/01 08:00:00 结束");
        // The title is rich text with its own bold tags, so the name has to be escaped: an
        // unescaped "<i>" would be taken as formatting instead of being shown.
        QTest::newRow("any other kind is fixed, markup stays text")
            << qint64(7) << QStringLiteral("<i>a</i>") << 0.0 << QStringLiteral("<b>固定套装｜</b>&lt;i&gt;a&lt;/i&gt;")
            << QStringLiteral("1970/01/01 08:00:00 结束");
        QTest::newRow("no name") << qint64(1302) << QString() << 0.0 << QStringLiteral("<b>搭配套装｜</b>")
                                 << QStringLiteral("1970/01/01 08:00:00 结束");
    }
    void titlesAndTimes()
    {
        QFETCH(qint64, type);
        QFETCH(QString, name);
        QFETCH(double, endTime);
        QFETCH(QString, title);
        QFETCH(QString, time);
        const QByteArray oldTz = qgetenv("TZ");
        // The expected times are local to Shanghai, so the zone is fixed for the two comparisons.
        // tzset makes the C library take up the changed variable.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        ECPromotionActivityModel model;
        model.subActivityType = type;
        model.name = name;
        model.endTime = endTime;
        QCOMPARE(model.adaptTitle(), title);
        QCOMPARE(model.adpatTime(), time);
        qputenv("TZ", oldTz);
        tzset();
    }

    // The tab loads the first 20 of 25, shows the count bar and pages on to the last 5.
    void pagingThroughTheList()
    {
        ECPromotionListViewController *list = openPromotionTab();
        QVERIFY(list);
        QCOMPARE(list->viewModel()->dataList().size(), 20);
        QCOMPARE(gateway()->lastParam(kPromotionListApi).value(QStringLiteral("pageNum")).toInt(), 1);
        QCOMPARE(gateway()->lastParam(kPromotionListApi).value(QStringLiteral("pageSize")).toInt(), 20);
        // The label may not exist yet when the rows arrive, so the pointer is tested before its
        // visibility on each try.
        QTRY_VERIFY(list->discountActivityLabel() && list->discountActivityLabel()->isVisible());
        QCOMPARE(list->discountActivityLabel()->text(), QStringLiteral("25个进行中的优惠套装"));
        // The table starts below the count bar; with the bar hidden it starts at 0, as
        // missingTotalCountsNoSuits checks.
        QCOMPARE(list->tableView()->geometry().top(), 37);
        QVERIFY(list->haveMoreDatas());

        // The first suit lists five goods: five pictures and the more tile.
        ECPromotionListCell *first = nullptr;
        QTRY_VERIFY((first = qobject_cast<ECPromotionListCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}))));
        QCOMPARE(first->visibleTiles().size(), 6);
        // The row spans the 375-point screen, also once the list is laid out to scroll; a tile
        // is (375 - 2 x 15 - 5 x 10) / 6 wide.
        QTRY_VERIFY(list->tableView()->verticalScrollBar()->maximum() > 0);
        QCoreApplication::processEvents(); // the layout pass that follows the new range
        QCOMPARE(list->tableView()->viewport()->width(), 375);
        QCOMPARE(first->width(), 375);
        // 295 / 6 is 49.17, which becomes a whole width of 49. With the 10-point gap the next tile
        // starts 59 further on.
        QCOMPARE(first->visibleTiles().first()->width(), 49);
        QCOMPARE(first->visibleTiles().at(1)->x() - first->visibleTiles().at(0)->x(), 59);
        QCOMPARE(first->countLabel()->text(), QStringLiteral("共5件"));
        // Each tile fills its square at the picture's ratio, cut to a radius of 5.
        {
            PZImageView *tile = first->visibleTiles().first();
            QCOMPARE(tile->contentMode(), PZImageView::ContentMode::ScaleAspectFill);
            // A 3:1 picture tells filling from fitting: fitted into a 49-point square it would be
            // about 16 points high and leave the top edge bare, while filled it is red at the
            // sampled point near the top.
            QImage wide(300, 100, QImage::Format_RGB32);
            wide.fill(Qt::red);
            tile->setImage(wide);
            const QImage drawn = QNTestLines::drawn(tile, 2);
            QCOMPARE(QNTestLines::at(drawn, {tile->width() / 2.0, 1}), QColor(Qt::red));
            for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
                QN_COMPARE_CORNER(drawn, tile->rect(), corner, 5, QColor(0x12, 0x34, 0x56), QColor(Qt::red));
        }
        // Each suit is a section of its own, closed by a 10-point gap in the list's colour.
        QNTableView *table = list->tableView();
        // With one section per suit, the first number of an index path picks the suit and the row
        // is 0, as in {1, 0} below.
        QCOMPARE(table->numberOfSections(), 20);
        QCOMPARE(table->rectForRowAtIndexPath({1, 0}).top() - table->rectForRowAtIndexPath({0, 0}).bottom(), 10.0);
        QWidget *gap = table->footerViewForSection(0);
        QVERIFY(gap && gap->isVisible());
        QCOMPARE(gap->height(), 10);
        QCOMPARE(gap->palette().color(QPalette::Window), table->palette().color(QPalette::Base));
        // White rows without separator lines: the gaps alone part them.
        {
            const QImage row = QNTestLines::drawn(first, 2);
            // Sampled half a point above the bottom edge, where a separator line would show, both
            // in the middle and near the right end.
            QCOMPARE(QNTestLines::at(row, {first->width() / 2.0, first->height() - 0.5}), QColor(Qt::white));
            QCOMPARE(QNTestLines::at(row, {first->width() - 20.0, first->height() - 0.5}), QColor(Qt::white));
            QCOMPARE(QNTestLines::at(row, {5, 5}), QColor(Qt::white));
            // Without this check the gap could be white as well, and the comparisons above would
            // pass with no visible division between the suits.
            QVERIFY(table->palette().color(QPalette::Base) != QColor(Qt::white));
        }

        // Calls the footer handler directly instead of scrolling. With 20 rows held the next page
        // is 20 / 20 + 1 = 2, and its 5 rows bring the list to the total of 25, which ends paging.
        list->tableViewDidTriggerFooterRefresh();
        QTRY_COMPARE_WITH_TIMEOUT(list->viewModel()->dataList().size(), 25, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->lastParam(kPromotionListApi).value(QStringLiteral("pageNum")).toInt(), 2);
        QTRY_VERIFY(!list->haveMoreDatas());
    }

    // A failed refresh keeps the rows, the count and the bar.
    void failedRefreshKeepsRows()
    {
        ECPromotionListViewController *list = openPromotionTab();
        QVERIFY(list);
        SandboxGateway::Behaviour fail;
        fail.errcode = QStringLiteral("50000");
        fail.errmsg = QStringLiteral("服务繁忙");
        // Set only after the tab has opened, so the first load succeeds and there are rows to
        // keep.
        gateway()->setBehaviour(kPromotionListApi, fail);
        list->tableViewDidTriggerHeaderRefresh();
        // One request from opening the tab and one from the refresh.
        QTRY_COMPARE(gateway()->count(kPromotionListApi), 2);
        // The count shows that the request was made, not that its failure was handled. Success
        // here means that nothing changes, so there is no state to wait for and a fixed pause is
        // used.
        QTest::qWait(100);
        QCOMPARE(list->viewModel()->dataList().size(), 20);
        QCOMPARE(list->viewModel()->totalCount, 25);
    }

    // A page without a total, or with a null one, counts no running suits: its rows show, the
    // bar stays hidden, the table fills the page and no further page is asked for.
    void missingTotalCountsNoSuits_data()
    {
        QTest::addColumn<QJsonValue>("total");
        // Undefined marks the key as left out of the reply, while the null row sends the key with
        // a null value.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    }
    void missingTotalCountsNoSuits()
    {
        QFETCH(QJsonValue, total);
        QJsonArray rows;
        for (int i = 0; i < 3; ++i)
            rows.append(QJsonObject{{"activityId", 9100 + i}, {"subActivityType", 1301}, {"name", QStringLiteral("套装%1").arg(i)},
                                    {"endTime", 1700000000000.0}, {"goodsCount", 2}, {"goodsList", QJsonArray{}}});
        QJsonObject data{{"pageList", rows}};
        if (!total.isUndefined())
            data.insert("totalCount", total);
        // Has to be in place before the tab opens, because the first load is the one under test.
        gateway()->setFixture(kPromotionListApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECPromotionListViewController *list = openPromotionTab();
        QVERIFY(list);
        QTRY_COMPARE(list->viewModel()->dataList().size(), 3);
        // Waits for the label to exist, since the visibility check below dereferences it.
        QTRY_VERIFY(list->discountActivityLabel());
        QCOMPARE(list->viewModel()->totalCount, 0);
        QVERIFY(!list->discountActivityLabel()->isVisible());
        QCOMPARE(list->tableView()->geometry().top(), 0);
        QCOMPARE(list->tableView()->height(), list->height());
        QVERIFY(!list->haveMoreDatas());
        // The empty view must follow the rows held and not the total, which is 0 here while three
        // rows show.
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // Tapping a suit loads its detail and opens its kind of page with that detail.
    void openingASuit_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("activityId");
        QTest::addColumn<bool>("combination");
        QTest::newRow("combination suit") << 0 << qint64(9001) << true;
        QTest::newRow("fixed suit") << 1 << qint64(9002) << false;
    }
    void openingASuit()
    {
        QFETCH(int, row);
        QFETCH(qint64, activityId);
        QFETCH(bool, combination);
        ECPromotionListViewController *list = openPromotionTab();
        QVERIFY(list);
        QNTableViewCell *cell = nullptr;
        QTRY_VERIFY((cell = list->tableView()->cellForRowAtIndexPath({row, 0})));
        QN_SETTLE(cell);
        QN_TAP(cell);
        QTRY_COMPARE(gateway()->count(kPromotionDetailApi), 1);
        // Going through a variant reads the id whether it was sent as a number or as a string.
        QCOMPARE(gateway()->lastParam(kPromotionDetailApi).value(QStringLiteral("activityId")).toVariant().toLongLong(),
                 activityId);
        QVERIFY(!gateway()->lastParam(kPromotionDetailApi).contains(QStringLiteral("ecBizWid")));
        const char *expected = combination ? "ECFlexibleSuitDetailViewController" : "ECFixSuitDetailViewController";
        QWidget *top = nullptr;
        // Until the detail has arrived and the page is pushed, the top page is another one, so the
        // class name is read again on each try. The exact name is compared because a cast would
        // also accept a subclass.
        QTRY_VERIFY((top = m_harness.navigation()->topViewController())
                    && QByteArray(top->metaObject()->className()) == expected);
        // This cast has to succeed for both rows, so the fixed suit page must remain a subclass of
        // the flexible one.
        auto *page = qobject_cast<ECFlexibleSuitDetailViewController *>(top);
        QVERIFY(page);
        QVERIFY(page->viewModel()->hasDetailModel());
        QCOMPARE(page->viewModel()->detailModel().activityId, activityId);
        // The suit page used the detail it was given: no second detail request.
        QTest::qWait(200);
        QCOMPARE(gateway()->count(kPromotionDetailApi), 1);
    }

    // A suit that needs a customer opens no page: the customer question comes up instead, and
    // "不选了" leaves the list as it was.
    void suitNeedingCustomerAsks()
    {
        ECPromotionListViewController *list = openPromotionTab();
        QVERIFY(list);
        QNTableViewCell *cell = nullptr;
        // The fourth suit, activity 9004 in the sandbox data, is the one that needs a customer.
        QTRY_VERIFY((cell = list->tableView()->cellForRowAtIndexPath({3, 0})));
        QN_SETTLE(cell);
        QN_TAP(cell);
        QTRY_VERIFY(ECAlertController::lastPresented());
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->cancelButtonTitle(), QStringLiteral("不选了"));
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("选择客户"));
        // The detail was requested before the question came up, so the question follows the same
        // tap and load as an ordinary suit.
        QCOMPARE(gateway()->lastParam(kPromotionDetailApi).value(QStringLiteral("activityId")).toVariant().toLongLong(),
                 qint64(9004));
        QPushButton *cancel = alert->buttonWithTag(0);
        QVERIFY(cancel);
        QN_SETTLE(cancel);
        QN_TAP(cancel);
        QTRY_VERIFY(!ECAlertController::lastPresented());
        // The billing container is still on top, so neither the question nor its refusal pushed a
        // suit page.
        QVERIFY(qobject_cast<ECOpenBillMainContainer *>(m_harness.navigation()->topViewController()));
    }
};

// The test class is declared in this source file, so the moc output has to be included after it
// for its slots to be found and run.
QN_TEST_MAIN(tst_ECPromotionList)
#include "tst_ECPromotionList.moc"
