// "切换组织" against the sandbox gateway, as a user reaches it: the workbench title opens it,
// a node tapped becomes the session's node and the workbench refreshes for it; the strip opens
// the node search, whose hit switches as well; sections open one at a time and page alone.

#include "QNTestMain.h"
#include "QNTestLines.h"
#include "CTMediatorFallbackPage.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigSDK.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNAlertSortManager.h"
#include "QNBuildSettings.h"
#include "QNClassRegistry.h"
#include "QNLine.h"
#include "QNMWBChangeOrganizationCell.h"
#include "QNMWBChangeOrganizationController.h"
#include "QNMWBChangeOrganizationSearchController.h"
#include "QNMWBController.h"
#include "QNMWBHeaderView.h"
#include "QNMWBPublicSearchView.h"
#include "QNMWBViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestBadAnswers.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "PZSearchBar.h"
#include "PZAnimationClock.h"

#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Drives the real pages by taps and typing while SandboxGateway answers their requests, then
// checks what the user sees, what the session holds and what was asked. openHome builds a new
// stack for a test, openOrganisation goes on to the loaded organisation page, and settled waits
// out transitions before the next tap. The gateway, the session singleton and the notification
// observer live for the whole run, so init puts their state back before each test. A test changes
// the gateway's answers just before the request they are meant for, because the tree, its next
// pages and the searches share one API.
class tst_QNMWBChangeOrganization : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and before m_navigation: members are destroyed in reverse, so the pages
    // go first, then the gateway, then the directory it was started with.
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNNavigationViewController> m_navigation;
    // A QPointer, because the home can be deleted along with its stack; it then reads as null
    // instead of dangling.
    QPointer<QNMWBController> m_home;
    // Counts Notification_ChangeOrganization posts. Tests expect exactly 1 after a switch and 0
    // after leaving without one.
    int m_changes = 0;

    // The starting point the tests rely on: node 7002, "华东总部", under merchant 9002. A switch is
    // expected to change the node and its name but keep the merchant.
    static void actAtHeadquarters()
    {
        QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
        session.setPid("7002", "8002", "测试连锁集团", QString(), "9002");
        session.setVid("7002", "华东总部", "1", "7000,7002", "集团", "9002");
    }

    void openHome()
    {
        // The old stack is torn down before the new home is made, so two homes never run side by
        // side when a test calls this twice, as sparseAnswers does.
        m_navigation.reset();
        m_home = new QNMWBController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_home.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        // The request being done and the loading cover being gone are separate states; a tap is
        // only meant to follow once both are reached.
        QTRY_VERIFY(m_home->viewModel()->requestType() == QNMWBViewModel::RequestDone);
        QTRY_VERIFY(!m_home->isLoadingShown());
    }

    // The stack at rest: a tap during a push is dropped, as on the device.
    bool settled() const
    {
        // Both flags must be down in the same poll. On a timeout this returns false and leaves the
        // failure to the caller's QVERIFY.
        return QTest::qWaitFor([this] {
            return !m_navigation->viewTransitionInProgress() && !m_navigation->isTransitionRunning();
        });
    }

    // With no controllers the index is -1, for which value() gives null instead of reading out of
    // range.
    QWidget *top() const { return m_navigation ? m_navigation->viewControllers().value(m_navigation->viewControllers().size() - 1) : nullptr; }

    // The organisation page, opened from the workbench title, with its first answer shown.
    QNMWBChangeOrganizationController *openOrganisation()
    {
        // Failures come back as null, since QVERIFY needs a function returning void; the caller
        // checks the page instead.
        openHome();
        if (!QNTestInput::tap(m_home->headerView()->titleLabel()))
            return nullptr;
        auto *page = qobject_cast<QNMWBChangeOrganizationController *>(top());
        if (!page)
            return nullptr;
        // The model can hold its three sections before the table has reloaded, so both are asked.
        // The fixed 3 also means this helper fits only the gateway's standard tree, not a fixture
        // with fewer sections.
        if (!QTest::qWaitFor([page] { return page->viewModel()->sectionCount() == 3 && page->tableView()->numberOfSections() == 3; }))
            return nullptr;
        return settled() ? page : nullptr;
    }

    // Lists the vid of each getWorkbenchApps request in order of arrival, repeats included. A body
    // without a vid adds an empty string, because absent JSON values read as empty.
    QList<QString> workbenchNodesAsked() const
    {
        QList<QString> vids;
        for (const SandboxGateway::Received &received : m_gateway->received()) {
            if (received.routeKey == QLatin1String("QNMerchantCenter.workbench.getWorkbenchApps"))
                vids << QJsonDocument::fromJson(received.body).object().value("param").toObject().value("vid").toString();
        }
        return vids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        CTMediatorFallbackPage::install();
        // Has to come before the address settings below, which take the base URL from the running
        // gateway.
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        PZAppConfigRouter::sharedInstance().hasConfigInfo = true;
        // Fixed answers in place of the machine's own notification permission and volume, so the
        // home behaves alike wherever the tests run.
        QNMWBController::setNotificationAuthorityProvider([] { return 1; });
        QNMWBController::setOutputVolumeProvider([] { return 1.0; });
        QNClassRegistry::instance().registerClass<QNMWBChangeOrganizationController>();
        QNMWBChangeOrganizationController::registerEntry();
        // Registered once for the whole run, which is why m_changes has to be zeroed for each
        // test.
        QNNotificationCenter::defaultCenter().addObserver(this, QStringLiteral("Notification_ChangeOrganization"),
                                                          [this](const QNNotification &) { ++m_changes; });
    }

    void cleanupTestCase()
    {
        // Pages go before the gateway stops, so none is left alive to call a server that has gone.
        m_navigation.reset();
        m_gateway->stop();
    }

    // Runs before each test and each data row. Fixtures and behaviours would otherwise leak from a
    // test that failed before its own clean-up, and the counts of received requests would start
    // from the last test's.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        PZToastPresenter::clearRecentMessages();
        QNAlertSortManager::sharedManager().resetForTesting();
        QNPublicVersionUpdateClass::versionUpdate().resetForTesting();
        // Tests that switch nodes leave the session at another node, so the headquarters are set
        // again each time.
        actAtHeadquarters();
        // Zeroed last, so that nothing posted during the resets above is counted.
        m_changes = 0;
    }

    // Qt Test calls this after a failed test too, so no page of one test is still open when init
    // resets the gateway for the next.
    void cleanup() { m_navigation.reset(); }

    // Title → "切换组织" → a node of a folded section → the workbench asks for the new node.
    void aNodeTappedRefreshesTheWorkbench()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QCOMPARE(page->navigationTitleView()->findChild<QLabel *>("currentOrganisation")->text(), QString("当前组织：华东总部"));
        QNTableView *table = page->tableView();
        // The first section open with its first node marked; the others folded to no height.
        QCOMPARE(page->viewModel()->sectionAt(0)->selectedIndex, 0);
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1)).height(), 0.0);
        // A row's bottom line: "F2F2F2", half a point, 14 in from both sides, at the bottom.
        auto *first = qobject_cast<QNMWBChangeOrganizationCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first && first->bottomLine()->isVisible());
        auto *line = qobject_cast<QNLineView *>(first->bottomLine());
        QVERIFY(line);
        QCOMPARE(line->color(), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->x(), 14);
        QCOMPARE(line->width(), first->contentView()->width() - 28);
        // QRect::bottom() is top + height - 1, so a line at y 53 with height 1 has bottom 53; the
        // added 1 makes it comparable with a height of 54.
        QCOMPARE(line->geometry().bottom() + 1, first->contentView()->height());
        auto *regions = qobject_cast<QNMWBChangeOrganizationHeaderView *>(table->headerViewForSection(1));
        QVERIFY(regions);
        // The number is the section's total, not the rows loaded: this section holds 10 rows after
        // its first page.
        QCOMPARE(regions->titleLabel()->text(), QString("区域 (12)"));
        QN_TAP(regions);
        // Opening one section folds the other. Folded rows stay in the table with height 0, so the
        // tests tell folding by row height and not by row count.
        QTRY_COMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1)).height(), 54.0);
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 0.0);
        QCOMPARE(page->viewModel()->selectedSection, 1);

        // Cleared just before the tap, so that a request for 7102 found later can only come from
        // the switch.
        m_gateway->clearReceived();
        // The braces hold section then row, the reverse of indexPathForRow, which takes the row
        // first: this is the third row of the regions.
        QN_TAP_ROW(table, {1, 2});
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        QCOMPARE(QNNetworkGlobal::sharedInstance().vid(), QString("7102"));
        QCOMPARE(QNNetworkGlobal::sharedInstance().vidName(), QString("南京区域"));
        QCOMPARE(QNNetworkGlobal::sharedInstance().merchantId(), QString("9002"));
        QCOMPARE(m_home->headerView()->titleLabel()->text(), QString("南京区域"));
        // The home is on top before its refresh has necessarily reached the gateway, hence the
        // wait.
        QTRY_VERIFY(workbenchNodesAsked().contains("7102"));
        QCOMPARE(m_changes, 1);
    }

    // The open section pages by its own cursor; a folded header opens, the open one folds.
    // A single store without a node of its own: the title line names the store, as the
    // workbench's title does, never an empty "当前组织：".
    void aStoreWithoutANodeIsTheCurrentOrganisation()
    {
        QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
        // Drops the node that init set, then signs in a store with no second id. This must precede
        // openOrganisation, which builds the home whose title is checked.
        session.removeNetworkGlobalVidInfo();
        session.setPid("3001", QString(), "测试工作台小店", QString(), "5001");
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QCOMPARE(m_home->headerView()->titleLabel()->text(), QString("测试工作台小店"));
        QCOMPARE(page->navigationTitleView()->findChild<QLabel *>("currentOrganisation")->text(), QString("当前组织：测试工作台小店"));
    }

    void theOpenSectionPagesAlone()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QNTableView *table = page->tableView();
        // Section 2 is folded when the page opens, and paging follows the open section, so it is
        // opened first.
        QN_TAP(qobject_cast<QWidget *>(table->headerViewForSection(2)));
        QTRY_COMPARE(page->viewModel()->selectedSection, 2);
        QCOMPARE(table->numberOfRowsInSection(2), 10);
        QVERIFY(page->haveMoreDatas());
        // Tapping the open header changes nothing.
        QN_TAP(qobject_cast<QWidget *>(table->headerViewForSection(2)));
        QCOMPARE(page->viewModel()->selectedSection, 2);
        QVERIFY(!page->viewModel()->sectionAt(2)->isFlow());

        m_gateway->clearReceived();
        // Called directly, without pulling the footer; aSupersededNextPageEndsItsFooter covers the
        // footer itself.
        page->tableViewDidTriggerFooterRefresh();
        // The second page brings 5 more rows to the 10 already there, and more turns false at 15.
        QTRY_COMPARE(table->numberOfRowsInSection(2), 15);
        // The last request received is the page just asked for, as the list was cleared
        // beforehand. It must name the section's type and carry the cursor left by the first page.
        const QJsonObject sent = QJsonDocument::fromJson(m_gateway->received().last().body).object().value("param").toObject();
        QCOMPARE(sent.value("selectVidType").toString(), QString("3"));
        QVERIFY(!sent.value("scrollId").toString().isEmpty());
        QVERIFY(!page->viewModel()->sectionAt(2)->more);
        // The regions kept their first page.
        QCOMPARE(table->numberOfRowsInSection(1), 10);
    }

    // A refresh may leave the mark past the section's new end: switching then clears nothing
    // that does not exist and marks the tapped node.
    void aMarkPastTheEndIsNotCleared()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        // The section has three nodes, so index 40 points at nothing. Row 1 is then tapped, and
        // its node 7003 has to become the session's.
        page->viewModel()->sectionAt(0)->selectedIndex = 40;
        QN_TAP_ROW(page->tableView(), {0, 1});
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        QCOMPARE(QNNetworkGlobal::sharedInstance().vid(), QString("7003"));
    }

    // Leaving by the back button writes nothing and calls nothing.
    void leavingChangesNothing()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        // Popped without animation through the navigation itself; the session must still hold the
        // node from init, and no notification may have been posted.
        m_navigation->popViewControllerAnimated(false);
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        QCOMPARE(QNNetworkGlobal::sharedInstance().vid(), QString("7002"));
        QCOMPARE(m_changes, 0);
    }

    // A next page of a search, answered after a newer search: its rows are dropped and the
    // footer ends, not left turning under the newer list.
    void aSupersededNextPageEndsItsFooter()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QN_TAP(page->searchView());
        QTRY_VERIFY(qobject_cast<QNMWBChangeOrganizationSearchController *>(top()));
        auto *search = qobject_cast<QNMWBChangeOrganizationSearchController *>(top());
        QVERIFY(settled());
        QN_SETTLE(search->searchView());
        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("区域"));
        QN_TAP(search->searchView()->searchButton());
        // The first search has to be answered in full, with more to come, before the hold is set;
        // otherwise the hold would catch this answer and not the next page.
        QTRY_COMPARE(search->tableView()->numberOfRowsInSection(0), 10);
        QTRY_VERIFY(!search->isLoadingShown());
        QVERIFY(search->haveMoreDatas());

        const QString route = QString::fromLatin1(QNMWBChangeOrganizationViewModel::kNodeListApiName);
        SandboxGateway::Behaviour held;
        held.hold = true;
        // One request only. The newer search goes by the same route and would be held as well if
        // the hold had no limit.
        held.times = 1;
        m_gateway->setBehaviour(route, held);
        // Pulled up past the last row, as a user asks for the next page.
        QNRefreshFooter *footer = search->tableView()->refreshFooter();
        QVERIFY(footer);
        footer->beginRefreshing();
        // Waits until the gateway really has the next-page request in hand, so that the newer
        // search is sure to start after it.
        QTRY_COMPARE(m_gateway->heldCount(route), 1);
        QVERIFY(footer->isRefreshing());

        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("门店"));
        QN_TAP(search->searchView()->searchButton());
        // Rows may still be those of the old search at this point, so the key kept on the first
        // node tells when the new answer is in.
        QTRY_VERIFY(!search->viewModel()->dataList().isEmpty()
                    && search->viewModel()->nodeAt(0)->searchKey == QStringLiteral("门店"));
        QTRY_COMPARE(search->tableView()->numberOfRowsInSection(0), int(search->viewModel()->dataList().size()));
        QTRY_VERIFY(!search->isLoadingShown());
        // Taken before the held answer is released: any late row appended to the newer list would
        // show as a different count.
        const int rows = search->tableView()->numberOfRowsInSection(0);
        m_gateway->release(route);
        QTRY_VERIFY(!footer->isRefreshing());
        QCOMPARE(search->tableView()->numberOfRowsInSection(0), rows);
        // An unchanged count could hide rows that were replaced, so each node's key is checked as
        // well.
        for (int i = 0; i < search->viewModel()->dataList().size(); ++i)
            QCOMPARE(search->viewModel()->nodeAt(i)->searchKey, QStringLiteral("门店"));
    }

    // The group section folded by opening the regions opens again with its three nodes, its
    // arrow turned up, and the regions fold.
    void aFoldedSectionOpensAgainWithItsNodes()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QNTableView *table = page->tableView();
        auto *groups = qobject_cast<QNMWBChangeOrganizationHeaderView *>(table->headerViewForSection(0));
        QVERIFY(groups);
        QCOMPARE(groups->titleLabel()->text(), QString("集团 (3)"));
        QN_TAP(qobject_cast<QWidget *>(table->headerViewForSection(1)));
        QTRY_COMPARE(page->viewModel()->selectedSection, 1);
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 0.0);
        // Looked up again after the fold, so that the tap goes to the header the table shows now.
        groups = qobject_cast<QNMWBChangeOrganizationHeaderView *>(table->headerViewForSection(0));
        QN_TAP(groups);
        QTRY_COMPARE(page->viewModel()->selectedSection, 0);
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        // Each of the three rows is checked, since an unfold that restored only the first would
        // still pass a test of row 0.
        for (int row = 0; row < 3; ++row)
            QTRY_COMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)).height(), 54.0);
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1)).height(), 0.0);
        auto *cell = qobject_cast<QNMWBChangeOrganizationCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(2, 0)));
        QVERIFY(cell);
        // A row can have its full height and still show nothing, so the last cell itself must be
        // visible and its title filled.
        QTRY_VERIFY(cell->isVisible() && cell->titleLabel()->isVisible());
        QVERIFY(!cell->titleLabel()->text().isEmpty());
    }

    // The search page's field is a phone search bar's: drawn on the bar's own fill, not as a
    // white framed line edit over it.
    void theSearchFieldLiesOnTheBar()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QN_TAP(page->searchView());
        QTRY_VERIFY(qobject_cast<QNMWBChangeOrganizationSearchController *>(top()));
        auto *search = qobject_cast<QNMWBChangeOrganizationSearchController *>(top());
        QVERIFY(settled());
        QN_SETTLE(search->searchView());
        PZSearchBar *bar = search->searchView()->searchBar();
        QLineEdit *field = bar->searchTextFiled();
        const QImage shot = bar->grab().toImage();
        // The grabbed image is in device pixels while widget positions are logical: at a ratio of
        // 2, the point (3, 20) is read at (6, 40).
        const qreal ratio = shot.devicePixelRatio();
        const QRect inField(field->mapTo(bar, QPoint(0, 0)), field->size());
        // Right of the placeholder, inside the field; and the bar's fill left of its icon.
        const QColor fieldFace = shot.pixelColor(QPoint(inField.right() - 6, inField.center().y()) * ratio);
        const QColor barFill = shot.pixelColor(QPoint(3, bar->height() / 2) * ratio);
        QCOMPARE(fieldFace.name(), barFill.name());
        // Two white faces would pass the comparison above, so the shared colour must also not be
        // white.
        QVERIFY(barFill != QColor(Qt::white));
    }

    // The colours as drawn, in the table's viewport: "选择组织" 757575 on its F9F9F9 strip, a
    // row's title 212121 and its parent's name 757575, a header's title 212121.
    void coloursAsDrawn()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QWidget *strip = page->selectedNodeView();
        // Read 3 in from the top right corner, away from the text, so that the background is what
        // gets measured.
        QCOMPARE(strip->grab().toImage().pixelColor(strip->width() - 3, 3), QColor(0xF9, 0xF9, 0xF9));
        // Smoothed glyph edges blend into the lighter ground, so the darkest pixel is the one
        // taken for the text colour.
        QCOMPARE(QNTestLines::darkest(strip), QColor(0x75, 0x75, 0x75));
        auto *row = qobject_cast<QNMWBChangeOrganizationCell *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        // The second row, because the first carries the mark. An empty parent's name would leave
        // no text to measure, so it is ruled out here.
        QVERIFY(row && !row->itemModel()->isSelected && !row->subTitleLabel()->text().isEmpty());
        QCOMPARE(QNTestLines::darkest(row->titleLabel()), QColor(0x21, 0x21, 0x21));
        QCOMPARE(QNTestLines::darkest(row->subTitleLabel()), QColor(0x75, 0x75, 0x75));
        auto *header = qobject_cast<QNMWBChangeOrganizationHeaderView *>(page->tableView()->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(QNTestLines::darkest(header->titleLabel()), QColor(0x21, 0x21, 0x21));
    }

    // Sparse answers read as the text says: a tree without its list is no sections (the empty
    // state, nothing told); a page without its list ends the section's paging and adds nothing;
    // a node without a name is a row with an empty title.
    void sparseAnswers()
    {
        const QString nodesApi = QStringLiteral("QNMerchantCenter.workbench.getNodeList");
        openHome();
        QNTestToast::clearAll();
        // Set after openHome and before the tap, so it answers the page's first request.
        m_gateway->setFixture(nodesApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}});
        QVERIFY(QNTestInput::tap(m_home->headerView()->titleLabel()));
        QNMWBChangeOrganizationController *page = nullptr;
        // The assignment inside the condition is deliberate: it is repeated on each poll until the
        // new page is on top, and leaves page set for the lines after it.
        QTRY_VERIFY((page = qobject_cast<QNMWBChangeOrganizationController *>(top())));
        // Request received and no transfer running together mean the answer has been handled; only
        // then does the absence of a toast say anything.
        QTRY_VERIFY(m_gateway->count(nodesApi) == 1 && QNTestTransfers::running() == 0);
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!QNTestToast::shown());
        QVERIFY(settled());
        // Removed so that openOrganisation gets the standard tree with its three sections again.
        m_gateway->clearFixtures();

        page = openOrganisation();
        QVERIFY(page);
        QNTableView *table = page->tableView();
        QN_TAP(qobject_cast<QWidget *>(table->headerViewForSection(2)));
        QTRY_COMPARE(page->viewModel()->selectedSection, 2);
        QVERIFY(page->viewModel()->sectionAt(2)->more);
        m_gateway->setFixture(nodesApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}});
        // Earlier requests in this test are counted too, so the next page is recognised by an
        // increase of one.
        const int asked = m_gateway->count(nodesApi);
        page->tableViewDidTriggerFooterRefresh();
        QTRY_VERIFY(m_gateway->count(nodesApi) == asked + 1 && QNTestTransfers::running() == 0);
        QTRY_VERIFY(!page->viewModel()->sectionAt(2)->more);
        QCOMPARE(table->numberOfRowsInSection(2), 10);
        // The cursor is emptied along with more, while the 10 rows already loaded stay.
        QVERIFY(page->viewModel()->sectionAt(2)->scrollId.isEmpty());
        QVERIFY(!QNTestToast::shown());
        m_gateway->clearFixtures();

        // The first node lacks vidName and the second has it, so the row count of 2 shows that the
        // nameless one is kept.
        const QJsonArray nodes{QJsonObject{{"vid", "7002"}, {"vidType", "1"}, {"vidTypeName", "集团"}},
                               QJsonObject{{"vid", "7003"}, {"vidType", "1"}, {"vidName", "华南总部"}}};
        m_gateway->setFixture(nodesApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                    {"data", QJsonObject{{"vidInfoTreeList", QJsonArray{QJsonObject{
                                                                              {"vidType", "1"}, {"vidTypeName", "集团"}, {"count", 2},
                                                                              {"vidInfoList", nodes}}}}}}});
        // openOrganisation would wait in vain for three sections, as this tree has one, so the
        // page is opened by hand.
        openHome();
        QNTestToast::clearAll();
        QVERIFY(QNTestInput::tap(m_home->headerView()->titleLabel()));
        QTRY_VERIFY((page = qobject_cast<QNMWBChangeOrganizationController *>(top())));
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        auto *row = qobject_cast<QNMWBChangeOrganizationCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(row);
        QCOMPARE(row->titleLabel()->text(), QString());
        QVERIFY(!QNTestToast::shown());
        QVERIFY(settled());
        m_gateway->clearFixtures();
    }

    // A tree it cannot read is told: no sections made of it, no "no organisation" picture under
    // the message, and the session's node stays.
    void unreadableTreeIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("组织数据有误，请稍后重试")); }
    void unreadableTreeIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        openHome();
        QNTestToast::clearAll();
        const QString nodesApi = QStringLiteral("QNMerchantCenter.workbench.getNodeList");
        // Bound to the node API alone and set after the home has loaded, so the home's own
        // requests are answered as usual.
        m_gateway->setBehaviour(nodesApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QVERIFY(QNTestInput::tap(m_home->headerView()->titleLabel()));
        QNMWBChangeOrganizationController *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<QNMWBChangeOrganizationController *>(top())));
        QTRY_VERIFY(m_gateway->count(nodesApi) == 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        // The source for the empty state being in place shows the page has finished with the
        // failure; without this wait, the check that the picture is hidden could pass too early.
        QTRY_VERIFY(page->tableView()->emptyDataSetSource());
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        // A failed read must not touch the session: the node is still the one from init.
        QCOMPARE(QNNetworkGlobal::sharedInstance().vid(), QString("7002"));
        QVERIFY(settled());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // A search answer it cannot read is told, never as "no result" for the keyword.
    void unreadableSearchIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("组织数据有误，请稍后重试")); }
    void unreadableSearchIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The organisation page has to load from good answers first, since the search uses the
        // same API that is about to be broken.
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        QN_TAP(page->searchView());
        QNMWBChangeOrganizationSearchController *search = nullptr;
        QTRY_VERIFY((search = qobject_cast<QNMWBChangeOrganizationSearchController *>(top())));
        QVERIFY(settled());
        QN_SETTLE(search->searchView());
        QNTestToast::clearAll();
        const QString nodesApi = QStringLiteral("QNMerchantCenter.workbench.getNodeList");
        m_gateway->setBehaviour(nodesApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // The tree request is already in the count, so the search is recognised as one more than
        // this.
        const int before = m_gateway->count(nodesApi);
        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("门店"));
        QN_TAP(search->searchView()->searchButton());
        QTRY_VERIFY(m_gateway->count(nodesApi) == before + 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(search->tableView()->emptyDataSetSource() && !search->isLoadingShown());
        QCOMPARE(search->tableView()->numberOfRowsInSection(0), 0);
        // Both ways of saying "nothing found" must stay hidden, the search page's own view and the
        // table's empty state.
        QVERIFY(!search->noDataView()->isVisible());
        QVERIFY(!search->tableView()->isEmptyDataSetVisible());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // Strip → search → a hit whose parent holds the key → both pages close, the home refreshes.
    void aSearchHitSwitchesTheNode()
    {
        QNMWBChangeOrganizationController *page = openOrganisation();
        QVERIFY(page);
        // The bar on this page takes no typing: its field is disabled, and a tap on the strip
        // opens the search page.
        QVERIFY(!page->searchBar()->searchTextFiled()->isEnabled());
        QN_TAP(page->searchView());
        QTRY_VERIFY(qobject_cast<QNMWBChangeOrganizationSearchController *>(top()));
        auto *search = qobject_cast<QNMWBChangeOrganizationSearchController *>(top());
        QVERIFY(settled());
        QN_SETTLE(search->searchView());
        // Nothing is asked before the first search, and an empty field does not search.
        QN_TAP(search->searchView()->searchButton());
        QCOMPARE(search->viewModel()->searchKey, QString());

        // A keyword without hits first, so that the next search also proves the no-result view
        // goes away again.
        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("没有的组织"));
        QN_TAP(search->searchView()->searchButton());
        QTRY_VERIFY(search->noDataView()->isVisible());
        QTRY_VERIFY(!search->isLoadingShown());

        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("门店"));
        QN_TAP(search->searchView()->searchButton());
        QTRY_VERIFY(!search->noDataView()->isVisible());
        QTRY_VERIFY(search->tableView()->numberOfRowsInSection(0) > 0);
        auto *first = qobject_cast<QNMWBChangeOrganizationSearchCell *>(
            search->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(first);
        // This hit shows its parent's name before its own, joined by a slash.
        QCOMPARE(first->itemModel()->showAttrStr().plainText(), QString("华南总部 / 深圳门店"));
        // The row is found by name, so the test does not depend on the order of the hits; -1
        // remains if the node is missing, and the check after the loop then fails.
        int row = -1;
        for (int i = 0; i < search->viewModel()->dataList().size(); ++i) {
            if (search->viewModel()->nodeAt(i)->vidName == QStringLiteral("南山门店"))
                row = i;
        }
        QVERIFY(row >= 0);
        QN_TAP_ROW(search->tableView(), {0, row});
        // The search page and the organisation page both have to leave the stack, as the home was
        // two pages below.
        QTRY_COMPARE(top(), static_cast<QWidget *>(m_home.data()));
        QCOMPARE(QNNetworkGlobal::sharedInstance().vid(), QString("7201"));
        QCOMPARE(m_home->headerView()->titleLabel()->text(), QString("南山门店"));
        // Nothing was cleared before the tap, but the home first asked for 7002, so 7201 can only
        // stem from the switch.
        QTRY_VERIFY(workbenchNodesAsked().contains("7201"));
        QCOMPARE(m_changes, 1);
    }
};

QN_TEST_MAIN(tst_QNMWBChangeOrganization)
#include "tst_QNMWBChangeOrganization.moc"
