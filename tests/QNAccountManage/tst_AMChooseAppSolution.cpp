// The solution-and-app choice against the sandbox account server: which category unfolds and
// which solution is chosen, the apps the merchant starts with and may toggle, the empty states,
// and the free trial with its chosen apps (polled task or direct), on an injected scheduler.

#include "QNTestMain.h"
#include "SandboxOpsTask.h"
#include "AMChooseSolutionAppTVCell.h"
#include "AMChooseSoulutionSectionHeaderView.h"
#include "AMChooseSoulutionTVCell.h"
#include "AMChooseSoulutionVC.h"
#include "AMChooseSoulutionViewModel.h"
#include "AMCreateSoulutionAppSuccessVC.h"
#include "PZButton.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZToastOverlay.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "UIView_PZ.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>

namespace {
// The same constants key the fixtures and behaviours the tests set and the request counts they
// read. A path spelled differently here would leave a count at 0.
const QString kSolutions = QStringLiteral("/manage/registerV2/querySolutionsByIndustry");
const QString kApps = QStringLiteral("/manage/registerV2/queryAppsBySolution");
const QString kSolutionOps = QStringLiteral("/manage/registerV2/newOpsProbationSolution");
const QString kSolutionCloud = QStringLiteral("/manage/registerV2/newCloudProbationSolution");
const QString kSolutionStatus = QStringLiteral("/manage/registerV2/getNewOpsStatus");
} // namespace

// All tests run on one stage started in initTestCase(). init() empties the gateway and cleanup()
// pops the pages, so exact request counts such as count(kApps) == 2 refer to one test row alone. A
// test prepares the server's answer first, then pushes the page, since the page's load asks for
// the solutions without further prompting.
class tst_AMChooseAppSolution : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The gateway, window and navigation are borrowed from m_stage; they are null until
    // initTestCase() has started it and are not deleted here.
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    // Counts the pauses asked for between status questions. The injected scheduler raises it,
    // init() sets it back to 0 and freeTrial() reads it.
    int m_waits = 0;

    // Text that does not parse gives an empty object rather than an error, so a slip in a literal
    // shows up as a server answer without any keys.
    static QJsonObject json(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

    // The push is not animated and the view is loaded at once, so the tables can be read as soon
    // as this returns. Their content comes later, hence the QTRY waits in the tests. The default
    // industry "101" is the one firstLoad() expects back in the apps request.
    AMChooseSoulutionVC *pushPage(const QString &industryId = QStringLiteral("101"))
    {
        auto *page = new AMChooseSoulutionVC(industryId);
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        return page;
    }

    // A later request to the same route replaces the earlier one, so read this after the count or
    // page change that proves the request in question was sent.
    QJsonObject lastBody(const QString &route) const { return m_gateway->lastParam(route); }

    // QVERIFY returns from this helper alone: when the header is missing the failure is recorded,
    // yet the calling test runs on to its next line.
    static void tapHeader(QNTableView *table, int section)
    {
        auto *header = qobject_cast<AMChooseSoulutionSectionHeaderView *>(table->headerViewForSection(section));
        QVERIFY(header);
        QN_TAP(header);
    }

    // The fold is read from the arrow, which a folded section shows and an unfolded one hides.
    // isHidden() looks at the arrow's own flag, so the result does not depend on whether the
    // window is on screen. A section without a header of this kind gives false, just as an
    // unfolded one does.
    static bool isFolded(QNTableView *table, int section)
    {
        auto *header = qobject_cast<AMChooseSoulutionSectionHeaderView *>(table->headerViewForSection(section));
        return header && !header->arrowIcon()->isHidden();
    }

    // Waits until the page's loads have ended.
    static void settle(AMChooseSoulutionVC *page)
    {
        // QTRY_VERIFY keeps the event loop running while it polls, which lets the answers arrive.
        // The extra processEvents() then delivers what the end of the load itself has queued.
        QTRY_VERIFY(!page->isLoadingShown());
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        // Replaces the real pause by a queued call, so a polled trial runs without waiting 3 s per
        // question. The call still comes on a later pass of the event loop and not from within the
        // asker, and Qt drops it if the context object is destroyed first.
        AMNewOpsTaskPolling::setDelayScheduler([this](int ms, QObject *context, std::function<void()> call) {
            QCOMPARE(ms, 3000); // 3 s between questions
            ++m_waits;
            QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
        });
    }

    // The installed lambda captures this test object, so it has to be taken out before the object
    // goes away.
    void cleanupTestCase() { AMNewOpsTaskPolling::setDelayScheduler(nullptr); }

    // Runs before each test function and each data row. The received requests are cleared after
    // the stage's reset, so whatever was recorded up to then does not enter the counts.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_waits = 0;
        PZToastOverlay::removeAll(m_window);
    }

    // Qt Test calls this after a failed test as well, so a page left open by an early return does
    // not stay on the stack for the next row.
    void cleanup()
    {
        QVERIFY(m_stage.popToRoot());
    }

    // The first category with solutions unfolds with its first solution chosen; the apps start
    // with the default ones (type 2) chosen, fixed ones shown chosen but never sent.
    void firstLoad()
    {
        // White is set beforehand so that a colour left by an earlier page cannot satisfy the
        // check below.
        m_nav->navigationBar()->setBarColor(Qt::white);
        auto *page = pushPage();
        QCOMPARE(page->windowTitle(), QStringLiteral("选择解决方案"));
        // The bar takes the page's "F9F9F9" whatever the page before painted.
        QTRY_COMPARE(m_nav->navigationBar()->barColor(), QColor(0xF9, 0xF9, 0xF9));
        // App sections show that both chained loads are through: first the solutions, then the
        // apps of the solution chosen from them.
        QTRY_COMPARE(page->rightTableView()->numberOfSections(), 2);
        settle(page);
        AMChooseSoulutionViewModel *model = page->viewModel();
        QCOMPARE(model->unFoldSolutionCategoryModel->categoryName, QStringLiteral("零售"));
        QCOMPARE(model->selectedSoulutionModel->solutionId, QStringLiteral("r-ops"));
        QVERIFY(isFolded(page->leftTableView(), 0));
        QVERIFY(!isFolded(page->leftTableView(), 1));
        QVERIFY(isFolded(page->leftTableView(), 2));
        // Section 0 has no solutions, so it is passed over and section 1 with its two rows
        // unfolds. The index of the unfolded section therefore depends on the data and is not
        // simply 0.
        QCOMPARE(page->leftTableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(page->leftTableView()->numberOfRowsInSection(1), 2);
        auto *first = qobject_cast<AMChooseSoulutionTVCell *>(
            page->leftTableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1)));
        QVERIFY(first && first->isSelectedRow());
        // The list keeps an order, and QCOMPARE checks it too. The fixed app in the first row of
        // section 0 is absent although it is drawn as chosen.
        QCOMPARE(model->solutionAppIds, (QStringList{"a-member", "a-coupon"}));
        QCOMPARE(lastBody(kApps).value("solutionInfoId").toString(), QStringLiteral("r-ops"));
        QCOMPARE(lastBody(kApps).value("industryId").toString(), QStringLiteral("101"));

        // An app row is a white card on the right list's "F9F9F9".
        auto *app = qobject_cast<AMChooseSolutionAppTVCell *>(
            page->rightTableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(app && app->isVisible());
        QCoreApplication::processEvents();
        // The whole window is grabbed, not the card, so the picture also holds what lies behind
        // the card. Both points are mapped into window coordinates: one is 8 in from the card's
        // bottom left corner, the other 4 in from the row's left edge, outside the card.
        const QImage shot = m_window->grab().toImage();
        QWidget *card = app->appName()->parentWidget();
        QCOMPARE(shot.pixelColor(card->mapTo(m_window, QPoint(8, card->height() - 8))), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(app->mapTo(m_window, QPoint(4, app->height() / 2))), QColor(0xF9, 0xF9, 0xF9));
    }

    // The expected lists show that a chosen id goes to the end. Starting from a-member, a-coupon,
    // the first tap on a-member leaves a-coupon, and the second gives a-coupon, a-member, not the
    // starting order.
    void appToggling_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("afterOneTap");
        QTest::addColumn<QStringList>("afterTwoTaps");
        QTest::newRow("fixed app never changes") << 0 << 0 << QStringList{"a-member", "a-coupon"}
                                                 << QStringList{"a-member", "a-coupon"};
        QTest::newRow("default app toggles off and on") << 0 << 1 << QStringList{"a-coupon"}
                                                        << QStringList{"a-coupon", "a-member"};
        QTest::newRow("optional app toggles on and off") << 1 << 1 << QStringList{"a-member", "a-coupon", "a-live"}
                                                         << QStringList{"a-member", "a-coupon"};
    }
    void appToggling()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QStringList, afterOneTap);
        QFETCH(QStringList, afterTwoTaps);
        auto *page = pushPage();
        QTRY_COMPARE(page->rightTableView()->numberOfSections(), 2);
        settle(page);
        QN_TAP_ROW(page->rightTableView(), {section, row});
        QCOMPARE(page->viewModel()->solutionAppIds, afterOneTap);
        auto *cell = qobject_cast<AMChooseSolutionAppTVCell *>(
            page->rightTableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section)));
        QVERIFY(cell);
        const QString appId = page->viewModel()->solutionAppList.at(section).solutionAppList.at(row).appId;
        // The fixed row needs its own case: its id is not in the chosen list, yet its icon must be
        // the selected one. For the other rows the icon has to follow the list.
        const bool fixed = section == 0 && row == 0;
        QCOMPARE(cell->selectedIconImageName() == QStringLiteral("am_icon_choose_circle_gary_selected"),
                 fixed || afterOneTap.contains(appId));
        QN_TAP_ROW(page->rightTableView(), {section, row});
        QCOMPARE(page->viewModel()->solutionAppIds, afterTwoTaps);
    }

    // Choosing another solution, or tapping the unfolded header again, reloads the apps and
    // resets the chosen ones; a category without solutions leaves nothing chosen.
    void changingSolution()
    {
        auto *page = pushPage();
        QTRY_COMPARE(page->rightTableView()->numberOfSections(), 2);
        settle(page);
        QN_TAP_ROW(page->rightTableView(), {1, 1}); // choose the optional app
        QCOMPARE(page->viewModel()->solutionAppIds.size(), 3);

        // The first load made one apps request, so the reload makes two. The header tap must leave
        // the section unfolded and drop the optional app chosen above, taking the list from three
        // ids back to two.
        tapHeader(page->leftTableView(), 1); // the unfolded one
        QTRY_COMPARE(m_gateway->count(kApps), 2);
        settle(page);
        QVERIFY(!isFolded(page->leftTableView(), 1));
        QCOMPARE(page->viewModel()->solutionAppIds, (QStringList{"a-member", "a-coupon"}));

        QN_TAP_ROW(page->leftTableView(), {1, 1}); // "云店"
        QTRY_COMPARE(m_gateway->count(kApps), 3);
        settle(page);
        QCOMPARE(page->viewModel()->selectedSoulutionModel->solutionId, QStringLiteral("r-cloud"));
        QCOMPARE(page->rightTableView()->numberOfSections(), 1);
        // This solution's one section has no default app, so nothing is chosen at the start; the
        // ids of the previous solution must not be carried over.
        QVERIFY(page->viewModel()->solutionAppIds.isEmpty());

        tapHeader(page->leftTableView(), 0); // a category without solutions
        QTRY_VERIFY(!page->viewModel()->selectedSoulutionModel);
        settle(page);
        // The count stays at 3 because without a chosen solution there is nothing to ask the apps
        // for. The empty view sits on the right list, not on the page, so the categories stay in
        // reach.
        QCOMPARE(m_gateway->count(kApps), 3);
        QCOMPARE(page->rightTableView()->numberOfSections(), 0);
        QVERIFY(UIView_PZ::viewWithTag(page->rightTableView(), UIView_PZ::EmptyViewTag));
        // The tapped category counts as unfolded even with no rows to show, and the one open
        // before it folds.
        QVERIFY(!isFolded(page->leftTableView(), 0));
        QVERIFY(isFolded(page->leftTableView(), 1));
    }

    // An empty solution array and an absent one are treated alike. Both categories stay listed and
    // folded, no apps request goes out, and the right list shows the empty view.
    void noSolutionsAnywhere()
    {
        m_gateway->setFixture(kSolutions, json(R"({"errcode": "0", "data": {"solutionCategoryList": [)"
                                               R"({"categoryName": "甲", "solutionInfoList": []}, {"categoryName": "乙"}]}})"));
        auto *page = pushPage();
        QTRY_VERIFY(UIView_PZ::viewWithTag(page->rightTableView(), UIView_PZ::EmptyViewTag));
        settle(page);
        QVERIFY(!page->viewModel()->selectedSoulutionModel);
        QCOMPARE(m_gateway->count(kApps), 0);
        QVERIFY(isFolded(page->leftTableView(), 0));
        QVERIFY(isFolded(page->leftTableView(), 1));
    }

    void solutionListFailures_data()
    {
        QTest::addColumn<QString>("answer"); // empty: a server error
        QTest::addColumn<QString>("toast");
        QTest::newRow("server error") << QString() << QStringLiteral("行业不存在");
        QTest::newRow("no categories") << R"({"errcode": "0", "data": {"solutionCategoryList": []}})" << QString();
    }
    // A refused request and a succeeded one without categories end in the same page-wide empty
    // view. They differ in the toast: the server's message for the first, nothing for the second.
    void solutionListFailures()
    {
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        if (answer.isEmpty()) {
            SandboxGateway::Behaviour failure;
            failure.errcode = "40400";
            failure.errmsg = "行业不存在";
            m_gateway->setBehaviour(kSolutions, failure);
        } else {
            m_gateway->setFixture(kSolutions, json(answer));
        }
        auto *page = pushPage();
        QTRY_VERIFY(UIView_PZ::viewWithTag(page, UIView_PZ::EmptyViewTag));
        QWidget *empty = UIView_PZ::viewWithTag(page, UIView_PZ::EmptyViewTag);
        // It covers the page, bottom bar included.
        QVERIFY(empty->geometry().contains(page->bottomBar()->geometry()));
        // Qt paints later siblings over earlier ones, so the empty view must follow the bottom bar
        // among the page's children; overlapping geometry alone would not put it on top.
        QCOMPARE(page->children().indexOf(empty) > page->children().indexOf(page->bottomBar()), true);
        if (toast.isNull())
            QVERIFY(!QNTestToast::shown(QString()));
        else
            QTRY_VERIFY(QNTestToast::shown(toast));
    }

    // No list (or a null one) is a list not loaded: the page-level empty state, nothing told (the
    // succeeded answer's own message says nothing of it). A list of another kind is told.
    void solutionListMissing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("emptyState");
        QTest::newRow("no list") << R"({"errcode": "0", "errmsg": "success", "data": {}})" << true;
        QTest::newRow("a null list") << R"({"errcode": "0", "data": {"solutionCategoryList": null}})" << true;
        QTest::newRow("a list of another kind") << R"({"errcode": "0", "data": {"solutionCategoryList": "x"}})" << false;
    }
    void solutionListMissing()
    {
        QFETCH(QString, answer);
        QFETCH(bool, emptyState);
        m_gateway->setFixture(kSolutions, json(answer));
        auto *page = pushPage();
        // The two outcomes exclude each other: either the empty view without a toast, or the toast
        // without the empty view. settle() runs before the negative check, so the load has ended
        // by then. The left table has no sections in both cases.
        if (emptyState) {
            QTRY_VERIFY(UIView_PZ::viewWithTag(page, UIView_PZ::EmptyViewTag));
            settle(page);
            QVERIFY(!QNTestToast::shown(QString()));
        } else {
            QTRY_VERIFY(QNTestToast::shown(QStringLiteral("解决方案数据有误，请稍后重试")));
            settle(page);
            QVERIFY(!UIView_PZ::viewWithTag(page, UIView_PZ::EmptyViewTag));
        }
        QCOMPARE(page->leftTableView()->numberOfSections(), 0);
    }

    // The trial carries the chosen solution and apps; a task is asked about until it is done.
    void freeTrial_data()
    {
        // In these rows status "1" ends the polling as done and "2" asks for another question, up
        // to three. The third "2" therefore ends in failure, with no pid. Direct creation uses the
        // other route and asks no status at all.
        QTest::addColumn<int>("solutionRow");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("pid"); // empty: the trial fails
        QTest::addColumn<int>("questions");
        QTest::newRow("task done on third question") << 0 << QStringList{"2", "2", "1"} << kSolutionOps << "30002" << 3;
        QTest::newRow("task still running after three") << 0 << QStringList{"2", "2", "2"} << kSolutionOps << "" << 3;
        QTest::newRow("direct creation") << 1 << QStringList{} << kSolutionCloud << "30003" << 0;
    }
    void freeTrial()
    {
        QFETCH(int, solutionRow);
        QFETCH(QStringList, statuses);
        QFETCH(QString, route);
        QFETCH(QString, pid);
        QFETCH(int, questions);
        // The script has to be in place before the trial starts, because the status questions are
        // answered from it in order.
        m_gateway->service<SandboxOpsTask>().script(statuses);
        auto *page = pushPage();
        QTRY_COMPARE(page->rightTableView()->numberOfSections(), 2);
        settle(page);
        // Row 0 is already chosen by the first load. For another row the second apps request must
        // be finished before the chosen ids are read, or they would still belong to the first
        // solution.
        if (solutionRow != 0) {
            QN_TAP_ROW(page->leftTableView(), {1, solutionRow});
            QTRY_COMPARE(m_gateway->count(kApps), 2);
            settle(page);
        }
        // Taken before the trial starts, so the request is later compared with what was chosen at
        // that moment.
        const QStringList chosen = page->viewModel()->solutionAppIds;
        page->freetry();
        // Checked before the event loop runs again, so the loading view has to be shown by the
        // call itself and not by the server's answer.
        QVERIFY(page->createLoadingImageView()->isVisible());
        if (pid.isEmpty()) {
            QTRY_VERIFY(QNTestToast::shown(QStringLiteral("店铺创建失败，请稍后重试")));
            QCOMPARE(m_nav->topViewController(), page);
        } else {
            QTRY_VERIFY(qobject_cast<AMCreateSoulutionAppSuccessVC *>(m_nav->topViewController()));
            QCOMPARE(qobject_cast<AMCreateSoulutionAppSuccessVC *>(m_nav->topViewController())->accountModel().pid, pid);
        }
        QVERIFY(!page->createLoadingImageView()->isVisible());
        QCOMPARE(m_gateway->count(route), 1);
        QCOMPARE(m_gateway->count(kSolutionStatus), questions);
        // Pauses lie between questions: three questions make two waits, and max() keeps the direct
        // creation at 0 rather than -1.
        QCOMPARE(m_waits, std::max(0, questions - 1));
        const QJsonObject body = lastBody(route);
        QCOMPARE(body.value("solutionInfoId").toString(), page->viewModel()->selectedSoulutionModel->solutionId);
        QStringList sent;
        for (const QJsonValue &id : body.value("solutionAppIds").toArray())
            sent << id.toString();
        // Comparing lists, not sets, means the ids must also be sent in the order in which they
        // were chosen.
        QCOMPARE(sent, chosen);
    }

    // The trial is started through the button in the bottom bar, which also covers the button's
    // connection; freeTrial() calls freetry() directly. A refused request creates no task, so no
    // status question may follow.
    void failedTrialRequestToasts()
    {
        SandboxGateway::Behaviour failure;
        failure.errcode = "40020";
        failure.errmsg = "试用名额已满";
        m_gateway->setBehaviour(kSolutionOps, failure);
        auto *page = pushPage();
        QTRY_COMPARE(page->rightTableView()->numberOfSections(), 2);
        settle(page);
        QN_TAP(page->bottomBar()->findChild<PZButton *>());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("试用名额已满")));
        QVERIFY(!page->createLoadingImageView()->isVisible());
        QCOMPARE(m_gateway->count(kSolutionStatus), 0);
    }

    // A section title wraps by character: a long name without spaces breaks at the edge.
    void sectionTitlesWrapByCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("short") << "零售解决方案" << false;
        QTest::newRow("one long word") << "SmartRetailOmnichannelSolutionForChainStores" << true;
    }
    // The header stands alone at a width of 200. The 44-letter name has no space, so wrapping at
    // words would keep it on one line; more than one line shows the break falls between
    // characters. The label's text must stay as given, without inserted breaks.
    void sectionTitlesWrapByCharacter()
    {
        QFETCH(QString, name);
        QFETCH(bool, wraps);
        AMChooseSoulutionSectionHeaderView header;
        header.resize(200, 60);
        header.updateSoulutionCategory(name, false);
        QCOMPARE(header.titleLabel()->text(), name);
        QCOMPARE(header.titleLineCount() > 1, wraps);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below for the
// program to link.
QN_TEST_MAIN(tst_AMChooseAppSolution)
#include "tst_AMChooseAppSolution.moc"
