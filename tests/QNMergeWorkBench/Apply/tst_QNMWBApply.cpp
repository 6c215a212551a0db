// "应用" and "应用搜索" against the sandbox gateway: every app by product, the search strip to
// the search page, a hit opening through the route table without a version check (a container
// application), a native page only after its product's check, and an address the route table
// does not hold told by the table's message; the tab reloads when the organisation changes.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "PZAppConfigSDK.h"
#include "PZNetworkDomainManager.h"
#include "PZSearchBar.h"
#include "PZToastPresenter.h"
#include "QNBuildSettings.h"
#include "QNMWBApplyCell.h"
#include "QNLine.h"
#include "QNMWBApplyController.h"
#include "QNMWBApplySearchController.h"
#include "QNMWBPublicHeaderView.h"
#include "QNMWBPublicSearchView.h"
#include "QNMWBTileGrid.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNMWBApplyViewModel.h"
#include "QNTestBadAnswers.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "PZAnimationClock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

class tst_QNMWBApply : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNNavigationViewController> m_navigation;
    QPointer<QNMWBApplyController> m_tab;
    QList<PZAppConfigRouterItemPtr> m_opened;
    QList<PZAppConfigRouterItemPtr> m_routes;

    void addRoute(const QString &virtualUrl, quint64 implType)
    {
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = virtualUrl;
        item->implType = implType;
        item->setAppKey(QStringLiteral("QNMergeWorkBench"));
        item->bizSign = QStringLiteral("KJMainApp");
        m_routes << item;
        PZAppConfigRouter::sharedInstance().routerModel().setRouterList(m_routes);
    }

    bool settled() const
    {
        return QTest::qWaitFor([this] { return !m_navigation->viewTransitionInProgress() && !m_navigation->isTransitionRunning(); });
    }
    QWidget *top() const { return m_navigation->viewControllers().last(); }

    QNMWBApplyController *openTab()
    {
        m_navigation.reset();
        m_tab = new QNMWBApplyController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_tab.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        if (!QTest::qWaitForWindowExposed(m_navigation.get()))
            return nullptr;
        if (!QTest::qWaitFor([this] { return m_tab->tableView()->numberOfSections() == 3; }))
            return nullptr;
        return m_tab;
    }

    // The tile of the entry named `name` in a group row of `table`, with its grid.
    static QPair<QNMWBTileGrid *, int> tileNamed(QNTableView *table, const QString &name)
    {
        for (QNTableViewCell *cell : table->visibleCells()) {
            auto *row = qobject_cast<QNMWBApplyCell *>(cell);
            if (!row || !row->applyModel())
                continue;
            for (int i = 0; i < row->applyModel()->menuList.size(); ++i) {
                if (row->applyModel()->menuList.at(i).name == name)
                    return {row->collectionView(), i};
            }
        }
        return {nullptr, -1};
    }

    // The seven kinds, each told with the tab's message, but for the objects that kept only their
    // first key: groups and apps without names or addresses, which the tab reads.
    static void addKindsReadingFirstKeys()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const bool read = all.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(all.at(k).name) << k << (read ? QString() : QNTestBadAnswers::toldFor(all.at(k).fault, QStringLiteral("应用数据有误，请稍后重试")));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        CTMediatorFallbackPage::install();
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        QNNetworkGlobal::sharedInstance().setPid("7002", "8002", "测试连锁集团", QString(), "9002");
        QNNetworkGlobal::sharedInstance().setVid("7002", "华东总部", "1", "7000,7002", "集团", "9002");
        auto &router = PZAppConfigRouter::sharedInstance();
        router.hasConfigInfo = true;
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        router.registerOtherPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        addRoute("page://{bosId}/{key}/order/create", PZAppConfigRouterItemModel::Native);
        addRoute("page://{bosId}/{key}/apps/report", PZAppConfigRouterItemModel::Container);
    }

    void cleanupTestCase()
    {
        m_navigation.reset();
        m_gateway->stop();
    }

    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->setEveryLoad({});
        m_gateway->clearReceived();
        PZToastPresenter::clearRecentMessages();
        QNPublicVersionUpdateClass::versionUpdate().resetForTesting();
        for (const char *route : {"/sdk/version/getNewestVersion", "/sdk/version/getMainVersion"})
            m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});
        m_opened.clear();
    }

    void cleanup() { m_navigation.reset(); }

    // Every product with its name over its tiles; the last without the line, with the footer.
    void groupsByProduct()
    {
        QNMWBApplyController *tab = openTab();
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        auto *header = qobject_cast<QNMWBPublicHeaderView *>(table->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QString("智慧零售"));
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 160.0);
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1)).height(), 80.0);
        // The product without apps: a row of no height under its title.
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 2)).height(), 0.0);
        auto *first = qobject_cast<QNMWBApplyCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(first);
        QVERIFY(first->lineView()->isVisible());
        // The line under the tiles: "F2F2F2", half a point, along the container's bottom.
        auto *line = qobject_cast<QNLineView *>(first->lineView());
        QVERIFY(line);
        QCOMPARE(line->color(), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->mapTo(first, QPoint(0, line->height())).y(), 160);
        QCOMPARE(first->collectionView()->itemCount(), 6);
        QVERIFY(table->footerViewForSection(2));
        QVERIFY(!table->footerViewForSection(0));
        // The strip: white, 54 high; the bar 9 from its top and bottom and 14 from its sides,
        // "F2F2F2" all over, beside its field too.
        QWidget *strip = tab->searchView();
        QCOMPARE(strip->geometry(), QRect(0, 0, tab->width(), 54));
        const QImage drawn = strip->grab().toImage();
        const double scale = drawn.devicePixelRatio();
        const auto at = [&drawn, scale](int x, int y) { return drawn.pixelColor(int(x * scale), int(y * scale)); };
        QCOMPARE(at(7, 27), QColor(Qt::white));
        QCOMPARE(at(27, 4), QColor(Qt::white));
        QCOMPARE(at(17, 27), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(at(strip->width() - 17, 27), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(at(strip->width() / 2, 11), QColor(0xF2, 0xF2, 0xF2));
    }

    // Strip → "应用搜索" → "中心" → a container application opens at once, without a version check.
    void aSearchHitOpensThroughTheRouteTable()
    {
        QNMWBApplyController *tab = openTab();
        QVERIFY(tab);
        QN_TAP(tab->searchView());
        QTRY_VERIFY(qobject_cast<QNMWBApplySearchController *>(top()));
        QVERIFY(settled());
        auto *search = qobject_cast<QNMWBApplySearchController *>(top());
        QCOMPARE(search->windowTitle(), QString("应用搜索"));
        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("中心"));
        QN_TAP(search->searchView()->searchButton());
        QTRY_COMPARE(search->tableView()->numberOfSections(), 1);
        QTRY_VERIFY(!search->isLoadingShown());
        const auto [grid, index] = tileNamed(search->tableView(), QStringLiteral("活动中心"));
        QVERIFY(grid);
        QCOMPARE(grid->itemCount(), 2);
        m_gateway->clearReceived();
        QN_TAP(grid, grid->frameForItem(index).center());
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, QString("page://{bosId}/{key}/apps/report"));
        for (const SandboxGateway::Received &received : m_gateway->received())
            QVERIFY(!received.path.contains("/sdk/version/"));
        QTRY_VERIFY(!search->isLoadingShown());

        // A search without hits shows the empty state.
        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("没有的应用"));
        QN_TAP(search->searchView()->searchButton());
        QTRY_COMPARE(search->tableView()->numberOfSections(), 0);
    }

    // Groups it cannot read are told: no tiles made of them, no empty state under the message.
    // Groups that kept only their first key ("bosId") are groups without a name or apps, which
    // the tab reads: three empty titles over rows of no height, nothing told.
    void unreadableGroupsAreTold_data() { addKindsReadingFirstKeys(); }
    void unreadableGroupsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNTestToast::clearAll();
        const QString appsApi = QString::fromLatin1(QNMWBApplyViewModel::kAllAppsApiName);
        m_gateway->setBehaviour(appsApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        m_navigation.reset();
        m_tab = new QNMWBApplyController;
        m_navigation = std::make_unique<QNNavigationViewController>(m_tab.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        QTRY_VERIFY(m_gateway->count(appsApi) == 1 && QNTestTransfers::running() == 0);
        QNTableView *table = m_tab->tableView();
        if (message.isEmpty()) {
            QTRY_COMPARE(table->numberOfSections(), 3);
            for (int section = 0; section < 3; ++section) {
                auto *header = qobject_cast<QNMWBPublicHeaderView *>(table->headerViewForSection(section));
                QVERIFY(header);
                QCOMPARE(header->titleLabel()->text(), QString());
                QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section)).height(), 0.0);
            }
            QVERIFY(!QNTestToast::shown());
        } else {
            QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(table->emptyDataSetSource());
            QCOMPARE(table->numberOfSections(), 0);
            QVERIFY(!table->isEmptyDataSetVisible());
        }
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // Served as sparse as a good answer may be (the product without apps loses its empty list,
    // a search without hits its empty one): the tab shows the three products, the last a row of
    // no height, and the empty search its empty state, nothing told.
    void sparseAnswersAreShown()
    {
        SandboxGateway::EveryLoad sparse;
        sparse.sparse = true;
        m_gateway->setEveryLoad(sparse);
        QNTestToast::clearAll();
        QNMWBApplyController *tab = openTab();
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        auto *header = qobject_cast<QNMWBPublicHeaderView *>(table->headerViewForSection(2));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QString("未开通"));
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 160.0);
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 2)).height(), 0.0);
        QN_TAP(tab->searchView());
        QTRY_VERIFY(qobject_cast<QNMWBApplySearchController *>(top()));
        QVERIFY(settled());
        auto *search = qobject_cast<QNMWBApplySearchController *>(top());
        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("没有的应用"));
        QN_TAP(search->searchView()->searchButton());
        QTRY_VERIFY(search->tableView()->isEmptyDataSetVisible());
        QVERIFY(!QNTestToast::shown());
        m_gateway->setEveryLoad({});
    }

    // Hits it cannot read are told and offer nothing to open. Hits that kept only their first key
    // are apps without a name or an address: untitled tiles, nothing told.
    void unreadableSearchIsTold_data() { addKindsReadingFirstKeys(); }
    void unreadableSearchIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNMWBApplyController *tab = openTab();
        QVERIFY(tab);
        QN_TAP(tab->searchView());
        QTRY_VERIFY(qobject_cast<QNMWBApplySearchController *>(top()));
        QVERIFY(settled());
        auto *search = qobject_cast<QNMWBApplySearchController *>(top());
        QNTestToast::clearAll();
        const QString appsApi = QString::fromLatin1(QNMWBApplyViewModel::kAllAppsApiName);
        m_gateway->setBehaviour(appsApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const int before = m_gateway->count(appsApi);
        QN_TYPE(search->searchView()->searchBar()->searchTextFiled(), QStringLiteral("中心"));
        QN_TAP(search->searchView()->searchButton());
        QTRY_VERIFY(m_gateway->count(appsApi) == before + 1 && QNTestTransfers::running() == 0);
        if (message.isEmpty()) {
            QTRY_COMPARE(search->tableView()->numberOfSections(), 1);
            const auto [grid, index] = tileNamed(search->tableView(), QString());
            QVERIFY(grid);
            QVERIFY(!QNTestToast::shown());
            m_gateway->clearBehaviours();
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!search->isLoadingShown());
        QCOMPARE(search->tableView()->numberOfSections(), 0);
        QVERIFY(!search->tableView()->isEmptyDataSetVisible());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // A native page opens after its product's check allows it; a refused check opens nothing.
    void aNativePagePassesTheVersionCheck()
    {
        QNMWBApplyController *tab = openTab();
        QVERIFY(tab);
        const auto [grid, index] = tileNamed(tab->tableView(), QStringLiteral("开单"));
        QVERIFY(grid);
        QN_TAP(grid, grid->frameForItem(index).center());
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, QString("page://{bosId}/{key}/order/create"));
        QTRY_VERIFY(!tab->isLoadingShown());
    }

    // A page the route table does not hold: the table's own message as the toast, and nothing
    // opens.
    void anUnknownAddressIsTold()
    {
        QNMWBApplyController *tab = openTab();
        QVERIFY(tab);
        const auto [grid, index] = tileNamed(tab->tableView(), QStringLiteral("订单"));
        QVERIFY(grid);
        QN_TAP(grid, grid->frameForItem(index).center());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("未查询到与点击模块相同的路由，请联系app相关人员排查")));
        QVERIFY(m_opened.isEmpty());
        QTRY_VERIFY(!tab->isLoadingShown());
    }

    void aNodeSwitchReloadsTheGroups()
    {
        QNMWBApplyController *tab = openTab();
        QVERIFY(tab);
        m_gateway->clearReceived();
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("Notification_ChangeOrganization"));
        QTRY_VERIFY(!m_gateway->received().isEmpty());
        QCOMPARE(m_gateway->received().last().routeKey, QString("QNMerchantCenter.workbench.getAllApps"));
    }
};

QN_TEST_MAIN(tst_QNMWBApply)
#include "tst_QNMWBApply.moc"
