/*
 * Runs the workbench page, QNMWBController, end to end against a local SandboxGateway and checks
 * what a user would see: rows, texts, colours, toasts and opened routes. A test first shapes the
 * gateway's answers with fixtures (good data) or behaviours (failures), then calls open(), which
 * builds a fresh page in a navigation stack and waits for its first module answer. After that it
 * taps, scrolls or pulls, and reads the result from the page, its view model or the list of routes
 * collected in m_opened. Settings made before open() shape the page's start; those made later
 * affect the next request.
 */
#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "CTMediatorFallbackPage.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "PZAppConfigSDK.h"
#include "PZEmptyStatusView.h"
#include "PZNetworkDomainManager.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "PZButton.h"
#include "QNAlertSortManager.h"
#include "QNMWBAlert.h"
#include "QNBuildSettings.h"
#include "QNClassRegistry.h"
#include "QNConfig.h"
#include "QNMWBBottomView.h"
#include "QNMWBCell.h"
#include "QNMWBController.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderPopView.h"
#include "QNMWBHeaderView.h"
#include "QNMWBPublicNoticeController.h"
#include "QNMWBPublicNoticeDetailController.h"
#include "QNMWBPublicNoticeSubPageController.h"
#include "PZMenuBar.h"
#include "PZMenuItemCell.h"
#include "PZMenuPageController.h"
#include "QNMWBTestAnswers.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNRefreshControl.h"
#include "QNTabBarViewController.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>

namespace {
using QNMWBTestAnswers::kAppsApi;
// Version information is served by two routes. setVersionAnswer gives both the same outcome and
// the tap test adds up their requests, so the tests do not depend on which of the two the app
// asks.
const QStringList kVersionRoutes{"/sdk/version/getNewestVersion", "/sdk/version/getMainVersion"};

using QNMWBTestAnswers::modulesAnswer;

// Builds one menu entry as the server sends it. The default product id "p-1" is the value
// entryTapsReachTheRouteTable later expects in the parameters of the opened route, so the two have
// to change together.
QJsonObject entry(const QString &name, const QString &url, const QString &productId = "p-1")
{
    return QJsonObject{{"name", name}, {"url", url}, {"productId", productId}};
}


// A tab bar without the mini-app container, holding plain pages.
class TestTabBar : public QNTabBarViewController
{
protected:
    void registerMiniApp() override {}
};
} // namespace

// initTestCase sets up the gateway, account and route table once for the whole run, while init
// resets the mutable global state before each test function and each data row. Whatever init does
// not reset, such as the signed-in node or the two bar providers, has to be put back by the test
// that changed it.
class tst_QNMWBController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    // The stack of one test stays alive until the next open() or cleanupTestCase, so the old page
    // still exists while init() runs for the following test.
    std::unique_ptr<QNNavigationViewController> m_navigation;
    // A QPointer, because the page is handed to the navigation stack; it turns null by itself once
    // the page is destroyed.
    QPointer<QNMWBController> m_page;
    // Routes that the router was asked to open, in order. Both push blocks append here instead of
    // showing a page, and init() empties it, so a size of 1 means exactly one opening in the
    // current test.
    QList<PZAppConfigRouterItemPtr> m_opened;

    // The full route table so far. addRoute passes the whole list to the router at each call, so
    // earlier routes have to be kept here to remain part of it.
    QList<PZAppConfigRouterItemPtr> m_routes;

    // Adds one route to the table. The implType decides how a tap behaves: in the tap test a
    // Native route goes through the version check first, while WebPage and MiniProgram routes open
    // without it.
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

    // A new page in a navigation stack, shown, with its first module answer taken.
    void open()
    {
        // The previous stack is torn down before the new page is created, so two workbench pages
        // from open() do not live side by side and share the gateway's request counts.
        m_navigation.reset();
        auto *page = new QNMWBController;
        m_page = page;
        m_navigation = std::make_unique<QNNavigationViewController>(page);
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        // Both waits matter: the request has to be finished and the loading overlay gone. Many
        // tests compare row counts or heights straight after open() without retrying, and rely on
        // this.
        QTRY_VERIFY(m_page->viewModel()->requestType() == QNMWBViewModel::RequestDone);
        QTRY_VERIFY(!m_page->isLoadingShown());
    }

    QNTableView *table() { return m_page->tableView(); }

    // Gives null when there is no cell at that row or when the cell is of another class, as with
    // the empty state, so check the result before using it.
    QNMWBCell *card(int row)
    {
        return qobject_cast<QNMWBCell *>(table()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)));
    }

    // Sets both version routes to succeed with "no new version" or to refuse with code 500. The
    // refusal text is the toast that the row "native page, version check fails" expects. The
    // setting lasts until init() clears fixtures and behaviours.
    void setVersionAnswer(bool ok)
    {
        for (const QString &route : kVersionRoutes) {
            if (ok) {
                m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});
            } else {
                SandboxGateway::Behaviour refusal;
                refusal.errcode = "500";
                refusal.errmsg = "版本信息获取失败";
                m_gateway->setBehaviour(route, refusal);
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CTMediatorFallbackPage::install();
        // The gateway has to run before the lines below, because the network domain and the
        // configuration server addresses are both taken from its baseUrl().
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        // The server's own layout answers an account of the organisation at one of its nodes.
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        // The node name given here is the page title that rowsFollowTheServersModules expects.
        // storeAccountTitleIsTheStoreName replaces this account and afterwards restores the very
        // same values.
        QNNetworkGlobal::sharedInstance().setVid("7201", "南山门店", "3", "7000,7106,7201", "门店", "mer-1");
        auto &router = PZAppConfigRouter::sharedInstance();
        router.hasConfigInfo = true;
        // Both blocks record the item and do nothing else, so a test can inspect its parameters
        // without a target page having to exist.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        router.registerOtherPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        addRoute("page://{bosId}/{key}/order/create", PZAppConfigRouterItemModel::Native);
        addRoute("page://{bosId}/{key}/verify", PZAppConfigRouterItemModel::WebPage);
        addRoute("page://{bosId}/{key}/scan", PZAppConfigRouterItemModel::MiniProgram);
        // Desktop defaults: both bars stay away unless a test asks otherwise.
        QNMWBController::setNotificationAuthorityProvider([] { return 1; });
        QNMWBController::setOutputVolumeProvider([] { return 1.0; });
    }

    void cleanupTestCase()
    {
        // The page goes first, so that it is no longer there to send requests when the gateway
        // stops.
        m_navigation.reset();
        m_gateway->stop();
    }

    void init()
    {
        // arrivingMessagesResizeTheirRow switches the clock to manual. If one of its checks fails,
        // it returns before switching back, and later tests would wait for animations that do not
        // advance.
        PZAnimationClock::setManual(false);
        // Clearing has to come before the next fixture is set, or it would remove that one too.
        // With no fixture for the module route, the gateway answers with its own layout of eight
        // rows.
        m_gateway->clearFixtures();
        // The workbench's server messages are another test's: none come up over the cards here.
        m_gateway->setFixture(QString::fromLatin1(QNMWBAlert::kAppApiName),
                              QJsonObject{{"code", 0}, {"msg", "success"}, {"data", QJsonArray{}}});
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        // Without this, a toast from an earlier data row could satisfy a check for the same text,
        // or break a check that nothing was shown.
        PZToastPresenter::clearRecentMessages();
        QNAlertSortManager::sharedManager().resetForTesting();
        QNPublicVersionUpdateClass::versionUpdate().resetForTesting();
        // Server type 2 is the "release" case of developerEntranceOnlyForStaff, in which the
        // developer button is absent. That test changes both this type and the stored switch
        // removed below.
        QNConfig::sharedQNConfig().setServerType(2);
        QNUserDefaults::removeObjectForKey("QN_overPower_switch_ON");
        m_opened.clear();
    }

    // A store account has no organisation node: its store name is the title, never an empty bar.
    void storeAccountTitleIsTheStoreName()
    {
        auto &session = QNNetworkGlobal::sharedInstance();
        // The node data is removed before the store is set, so the title cannot come from the node
        // name of the earlier account.
        session.removeNetworkGlobalVidInfo();
        session.setPid("3001", QString(), "测试工作台小店", QString(), "5001");
        open();
        QLabel *title = m_page->headerView()->titleLabel();
        QCOMPARE(title->text(), QString("测试工作台小店"));
        QVERIFY(title->isVisible());
        // A label narrower than its size hint would cut the text off, which comparing text() alone
        // would not reveal.
        QVERIFY(title->width() >= title->sizeHint().width());
        // Restores the account from initTestCase, which runs only once; the tests after this one
        // expect the node name again.
        session.setVid("7201", "南山门店", "3", "7000,7106,7201", "门店", "mer-1");
    }

    void rowsFollowTheServersModules()
    {
        open();
        // Quick operations, figures, common functions, messages, three custom cards, unknown.
        QCOMPARE(table()->numberOfRowsInSection(0), 8);
        // Heights in row order. The three cards with content of their own have fixed heights; the
        // message row is 0 because no messages have arrived, and the custom cards and the unknown
        // kind are 0 as well but still count as rows.
        const QList<double> expected{93, 173, 98, 0, 0, 0, 0, 0};
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(table()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)).height(), expected.at(row));
        QVERIFY(card(0));
        QCOMPARE(card(0)->reuseIdentifier(), QString("QNMWBQuickOperatingCell"));
        QCOMPARE(card(0)->itemCount(), 5);
        // The quick operations are drawn white on the brand blue inside the table, too.
        const QImage quick = card(0)->grab().toImage();
        QCOMPARE(quick.pixelColor(2, 2), QColor("#1D72FF"));
        // The second sample lies inside an item, mapped to the card's coordinates, so an item that
        // painted a background of its own over the blue would be noticed.
        const QPoint itemCorner = card(0)->itemWidget(0)->mapTo(card(0), QPoint(2, 2));
        QCOMPARE(quick.pixelColor(itemCorner), QColor("#1D72FF"));
        QCOMPARE(card(1)->reuseIdentifier(), QString("QNMWBDataGeneralViewCell"));
        QCOMPARE(card(2)->reuseIdentifier(), QString("QNMWBUsualModulesCell"));
        QCOMPARE(card(2)->section(), 2);
        QVERIFY(m_page->placeholderView()->isVisible());
        QCOMPARE(table()->viewport()->palette().color(QPalette::Window), QColor("#F9F9F9"));
        QCOMPARE(m_page->headerView()->titleLabel()->text(), QString("南山门店"));
        QVERIFY(m_page->headerView()->isVisible());
        // QRect::bottom() is top + height - 1, hence the + 1: a header at y 0 with height 88 has
        // bottom 87, and the table has to start at 88, with neither gap nor overlap.
        QCOMPARE(m_page->headerView()->geometry().bottom() + 1, table()->geometry().top());
    }

    void arrivingMessagesResizeTheirRow()
    {
        open();
        const QNIndexPath messageRow = QNIndexPath::indexPathForRow(3, 0);
        QCOMPARE(table()->rectForRowAtIndexPath(messageRow).height(), 0.0);
        // The rows above keep their cells: only the message row is filled again.
        QList<QPointer<QNTableViewCell>> above;
        for (int r = 0; r < 3; ++r)
            above << table()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(r, 0));
        // The clock has to be manual before the messages arrive; otherwise the fade would run in
        // real time and its opacity at a given moment could not be checked.
        PZAnimationClock::setManual(true);
        // Calls the view model's completion handler directly, so no request is involved and the
        // moment of arrival is under the test's control.
        m_page->viewModel()->pullMessageNoticeFinishedWithList(
            {{"status", 1},
             {"workbenchMsgList", QVariantList{QVariantMap{{"document", "新订单"}, {"lastTime", "1700000000000"}},
                                               QVariantMap{{"document", "退款申请"}, {"lastTime", "1700000000000"}}}}});
        // Two lines: 16 + 16 + 16 of spacing and insets, 2 x 12 of text, 14 between them.
        QTRY_COMPARE(table()->rectForRowAtIndexPath(messageRow).height(), 86.0);
        for (int r = 0; r < 3; ++r) {
            // The QPointer shows whether the old cell was destroyed, and the next check whether
            // the table now has a different cell at that row. Together they prove that the row was
            // left alone.
            QVERIFY(above.at(r));
            QCOMPARE(table()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(r, 0)), above.at(r).data());
        }
        // The row filled again fades in (0.25 s, easing in and out); the others do not.
        QNTableViewCell *message = table()->cellForRowAtIndexPath(messageRow);
        QTRY_VERIFY(message->graphicsEffect());
        // 0.0625 s is a quarter of the 0.25 s fade. Linear fading would give an opacity of 0.25
        // here; easing in and out starts slowly and gives about 0.129, so this also verifies the
        // curve.
        PZAnimationClock::advance(0.0625);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(message) - 0.129) < 0.01, qPrintable(QString::number(PZViewAnimation::opacityOf(message))));
        QVERIFY(!above.at(0)->graphicsEffect());
        // 0.0625 + 0.1875 = 0.25 s, the end of the fade. The opacity effect has to be gone then,
        // not merely be at full opacity.
        PZAnimationClock::advance(0.1875);
        QTRY_VERIFY(!message->graphicsEffect());
        PZAnimationClock::setManual(false);
        m_page->refreshAtIndex(7); // past the rows: nothing happens
        m_page->refreshAtIndex(-1);
        QCOMPARE(table()->numberOfRowsInSection(0), 8);
    }

    void hiddenWorkbenchShowsTheEmptyState()
    {
        m_gateway->setFixture(kAppsApi, modulesAnswer({}, true));
        open();
        QCOMPARE(table()->numberOfRowsInSection(0), 1);
        const double height = table()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height();
        // The empty state is a single row that takes two thirds of the visible list: a viewport
        // 600 high gives a row of 400.
        QCOMPARE(height, table()->viewport()->height() * 2.0 / 3.0);
        PZEmptyStatusView *empty = m_page->noDataView();
        QCOMPARE(empty->titleLabel()->text(), QString("抱歉，暂无可用功能"));
        QCOMPARE(empty->subTitleLabel()->text(), QString("请前往电脑端操作"));
        QNTableViewCell *cell = table()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
        QVERIFY(cell);
        QVERIFY(cell->isAncestorOf(empty));
        // The empty state has a white background, while the list with modules uses #F9F9F9.
        QCOMPARE(table()->viewport()->palette().color(QPalette::Window), QColor(Qt::white));
    }

    // An answer that cannot be read as the workbench (a kind where another is expected) shows
    // a failure state with its reason and a toast, never a blank page; a list without modules
    // shows the empty state.
    void unreadableAnswersShowAFailureState_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        // When wrongTypes is true the answer column is ignored and the gateway distorts its real
        // answer instead. The title column holds the text expected in the row, and toast tells
        // whether the same text is also shown as a toast.
        QTest::addColumn<bool>("wrongTypes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("toast");
        // Wraps the data in a successful envelope with code 0, so that a failure in these rows can
        // only come from the shape of the data and not from an error code.
        const auto ok = [](const QJsonValue &data) { return QJsonObject{{"code", 0}, {"msg", "success"}, {"data", data}}; };
        const QString malformed = QStringLiteral("工作台数据异常，请下拉刷新重试");
        QTest::newRow("module list is an object")
            << ok(QJsonObject{{"isHide", false}, {"workbenchList", QJsonObject{{"moduleType", 1}}}}) << false << malformed << true;
        QTest::newRow("module list is a text") << ok(QJsonObject{{"isHide", false}, {"workbenchList", "[]"}}) << false
                                               << malformed << true;
        QTest::newRow("modules are texts")
            << ok(QJsonObject{{"isHide", false}, {"workbenchList", QJsonArray{"a", "b"}}}) << false << malformed << true;
        QTest::newRow("data is a list") << ok(QJsonArray{QJsonObject{{"moduleType", 1}}}) << false << malformed << true;
        QTest::newRow("isHide is an object")
            << ok(QJsonObject{{"isHide", QJsonObject{}}, {"workbenchList", QJsonObject{}}}) << false << malformed << true;
        // Every field of the real answer of another kind: even its code is no number.
        QTest::newRow("every field of another kind") << QJsonObject() << true << QStringLiteral("服务出错，请稍后重试") << true;
        // The contrast to the rows above: an empty list is a valid answer, so the page shows the
        // empty state and no toast.
        QTest::newRow("no modules listed") << ok(QJsonObject{{"isHide", false}, {"workbenchList", QJsonArray{}}}) << false
                                           << QStringLiteral("抱歉，暂无可用功能") << false;
    }
    void unreadableAnswersShowAFailureState()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, wrongTypes);
        QFETCH(QString, title);
        QFETCH(bool, toast);
        if (wrongTypes) {
            SandboxGateway::Behaviour mistyped;
            mistyped.wrongTypes = true;
            m_gateway->setBehaviour(kAppsApi, mistyped);
        } else {
            m_gateway->setFixture(kAppsApi, answer);
        }
        open();
        QCOMPARE(table()->numberOfRowsInSection(0), 1);
        QNTableViewCell *cell = table()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
        QVERIFY(cell);
        QVERIFY(cell->isVisible());
        // A cell can exist and count as visible while its row has collapsed to almost nothing; the
        // height makes sure that the message has room.
        QVERIFY(cell->height() > 100);
        // What the merchant sees in the row: the state's title (attached a loop turn later).
        const auto shownIn = [cell] {
            QStringList texts;
            for (QLabel *label : cell->findChildren<QLabel *>()) {
                if (label->isVisible())
                    texts << label->text();
            }
            return texts;
        };
        QTRY_VERIFY2(shownIn().contains(title), qPrintable(shownIn().join(u'|')));
        // Compares in both directions: the toast has to be there when expected and absent when
        // not.
        QCOMPARE(QNTestToast::shown(title), toast);

        // Once the server answers properly, a pull brings the modules.
        m_gateway->clearBehaviours();
        // With neither behaviour nor fixture left, the gateway answers with its own layout, so
        // recovery shows as the usual eight rows.
        m_gateway->clearFixtures();
        table()->refreshHeader()->beginRefreshing();
        QTRY_COMPARE(table()->numberOfRowsInSection(0), 8);
        QTRY_VERIFY(!table()->refreshHeader()->isRefreshing());
    }

    // A good workbench with a module the answer gives no kind (or a null one): that module has an
    // empty layout and a row height of 0, the others show, nothing is told. A kind that is no
    // number is still told.
    void aModuleWithoutItsKind_data()
    {
        QTest::addColumn<QJsonObject>("unknown");
        QTest::addColumn<QString>("message");
        QTest::newRow("no moduleType") << QJsonObject{{"moduleName", "新模块"}} << QString();
        QTest::newRow("moduleType null") << QJsonObject{{"moduleType", QJsonValue::Null}} << QString();
        // A text where a number belongs makes the whole answer unreadable, unlike a missing or
        // null kind, which affects only its own module.
        QTest::newRow("moduleType no number") << QJsonObject{{"moduleType", "常用"}}
                                              << QStringLiteral("工作台数据异常，请下拉刷新重试");
    }
    void aModuleWithoutItsKind()
    {
        QFETCH(QJsonObject, unknown);
        QFETCH(QString, message);
        // The module without a kind comes first and a good one second, so row 0 must have height 0
        // and row 1 a real height. This shows that the odd module does not stop the parsing of
        // those after it.
        m_gateway->setFixture(kAppsApi, modulesAnswer({unknown, QJsonObject{{"moduleType", 1},
                                                                            {"menuList", QJsonArray{entry("开单", "page://1/k/order/create")}}}}));
        open();
        if (!message.isEmpty()) {
            QVERIFY(QNTestToast::consume(message));
            // The one row is the failure state. Had the good module been kept, there would be two
            // rows.
            QCOMPARE(table()->numberOfRowsInSection(0), 1);
            m_gateway->clearFixtures();
            return;
        }
        QTRY_COMPARE(table()->numberOfRowsInSection(0), 2);
        const QList<QNMWBModelPtr> rows = m_page->viewModel()->rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->cellHeight(), 0.0);
        QVERIFY(rows.at(1)->cellHeight() > 0);
        QVERIFY(!QNTestToast::shown());
        m_gateway->clearFixtures();
    }

    // The seven answers the workbench cannot read: each shows the failure state with what is
    // told (the engine's own text for what it refuses first) and a toast, never a blank or empty
    // workbench (markup around the modules' kinds leaves them no kind). A good workbench with a
    // module without its kind is no such answer.
    void badAnswersShowTheFailureState_data()
    {
        // addRows also has to supply the columns, kind and message, because none are declared
        // here. The extra row therefore has to come after it and give its values in the same
        // order.
        QNTestBadAnswers::addRows(QStringLiteral("工作台数据异常，请下拉刷新重试"));
        QTest::newRow("good, a module without its kind") << -1 << QString();
    }
    void badAnswersShowTheFailureState()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // A negative kind is no index into kinds(). It marks the good answer, which must show two
        // rows and no toast, and it returns before the lookup below.
        if (kind < 0) {
            m_gateway->setFixture(kAppsApi, modulesAnswer({QJsonObject{{"moduleName", "新模块"}},
                                                           QJsonObject{{"moduleType", 1}, {"menuList", QJsonArray{entry("开单", "page://1/k/order/create")}}}}));
            open();
            QTRY_COMPARE(table()->numberOfRowsInSection(0), 2);
            QVERIFY(!QNTestToast::shown());
            m_gateway->clearFixtures();
            return;
        }
        m_gateway->setBehaviour(kAppsApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        open();
        QCOMPARE(table()->numberOfRowsInSection(0), 1);
        QNTableViewCell *cell = table()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
        QVERIFY(cell);
        const auto shownIn = [cell] {
            QStringList texts;
            for (QLabel *label : cell->findChildren<QLabel *>()) {
                if (label->isVisible())
                    texts << label->text();
            }
            return texts;
        };
        QTRY_VERIFY2(shownIn().contains(message), qPrintable(shownIn().join(u'|')));
        // The empty-state text would tell the merchant that there are no functions, although the
        // answer was merely unreadable, so the two states must not be mixed up.
        QVERIFY(!shownIn().contains(QStringLiteral("抱歉，暂无可用功能")));
        QVERIFY(QNTestToast::consume(message));
        m_gateway->clearBehaviours();
    }

    void pullToRefreshReplacesTheRows()
    {
        open();
        // Set after open(), so the page first shows the eight rows of the default layout and the
        // pull has to replace them with this single one.
        m_gateway->setFixture(kAppsApi, modulesAnswer({QJsonObject{{"moduleType", 1}, {"menuList", QJsonArray{entry("开单", "page://1/k/order/create")}}}}));
        QNRefreshHeader *header = table()->refreshHeader();
        header->beginRefreshing();
        QTRY_COMPARE(table()->numberOfRowsInSection(0), 1);
        QTRY_VERIFY(!header->isRefreshing());
        QTRY_VERIFY(!m_page->isLoadingShown());
    }

    void failedRefreshKeepsTheRows()
    {
        open();
        SandboxGateway::Behaviour failure;
        failure.errcode = "500";
        failure.errmsg = "系统繁忙";
        m_gateway->setBehaviour(kAppsApi, failure);
        // Opening the page has already made requests, so the test waits for the count to rise
        // above this value. Without that, the row check could pass before the failing request had
        // even been sent.
        const int before = m_gateway->count(kAppsApi);
        table()->refreshHeader()->beginRefreshing();
        QTRY_VERIFY(m_gateway->count(kAppsApi) > before);
        QTRY_VERIFY(!table()->refreshHeader()->isRefreshing());
        // A failed refresh must not fall back to the single-row failure state while good rows are
        // on screen.
        QCOMPARE(table()->numberOfRowsInSection(0), 8);
        QVERIFY(m_page->placeholderView()->isVisible());
    }

    void entryTapsReachTheRouteTable_data()
    {
        QTest::addColumn<QString>("url");
        // For the web page and mini program rows this is false on purpose: the version service
        // would refuse, yet the page still opens, which proves that it was not asked. The toast
        // column is read only for rows that do not open.
        QTest::addColumn<bool>("versionOk");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("versionAsked");
        QTest::addColumn<QString>("toast");
        QTest::newRow("native page after the version check") << "page://100200/k1/order/create" << true << true << true << "";
        QTest::newRow("native page, version check fails")
            << "page://100200/k1/order/create" << false << false << true << "版本信息获取失败";
        QTest::newRow("web page without version check") << "page://100200/k1/verify" << false << true << false << "";
        QTest::newRow("mini program without version check") << "page://100200/k1/scan" << false << true << false << "";
        QTest::newRow("unknown route") << "page://100200/k1/nowhere" << true << false << false
                                       << "未查询到与点击模块相同的路由，请联系app相关人员排查";
        QTest::newRow("not a route") << "https://example.invalid/x" << true << false << false << "找不到该应用，请联系客服";
    }

    void entryTapsReachTheRouteTable()
    {
        QFETCH(QString, url);
        QFETCH(bool, versionOk);
        QFETCH(bool, opens);
        QFETCH(bool, versionAsked);
        QFETCH(QString, toast);
        m_gateway->setFixture(kAppsApi, modulesAnswer({QJsonObject{{"moduleType", 1}, {"menuList", QJsonArray{entry("开单", url)}}}}));
        setVersionAnswer(versionOk);
        open();
        QNMWBCell *quick = card(0);
        QVERIFY(quick);
        QCOMPARE(quick->itemCount(), 1);
        QN_TAP(quick->itemWidget(0));
        if (opens) {
            QTRY_COMPARE(m_opened.size(), 1);
            // The route carries where it was opened from and the product id of the tapped entry,
            // here the default "p-1" from entry().
            QCOMPARE(m_opened.first()->useParams.value("comeFromType").toString(), QString("workbench"));
            QCOMPARE(m_opened.first()->useParams.value("productId").toString(), QString("p-1"));
        } else {
            QTRY_VERIFY(QNTestToast::shown(toast));
            QCOMPARE(m_opened.size(), 0);
        }
        // Adds up both version routes, because the test only cares whether a check took place, not
        // through which route.
        int versionRequests = 0;
        for (const QString &route : kVersionRoutes)
            versionRequests += m_gateway->count(route);
        QCOMPARE(versionRequests > 0, versionAsked);
        // The loading overlay has to go away on each outcome, including the refused check and the
        // unknown route.
        QTRY_VERIFY(!m_page->isLoadingShown());
    }

    void allEntrySwitchesToTheAppsTab_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("selected");
        QTest::newRow("two tabs") << 2 << 1;
        // With a single tab there is no second one to switch to, so the selection has to stay at
        // 0.
        QTest::newRow("one tab") << 1 << 0;
    }

    void allEntrySwitchesToTheAppsTab()
    {
        QFETCH(int, tabs);
        QFETCH(int, selected);
        m_gateway->setFixture(kAppsApi, modulesAnswer({QJsonObject{{"moduleType", 3}, {"menuList", QJsonArray{}}}}));
        // This test needs a tab bar around the page, so it builds its own instead of calling
        // open(), and repeats the same waits further down.
        TestTabBar tabBar;
        auto *page = new QNMWBController;
        tabBar.addOneChildVc(page, "工作台", {}, {});
        if (tabs > 1)
            tabBar.addOneChildVc(new QWidget, "应用", {}, {});
        tabBar.resize(375, 812);
        tabBar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabBar));
        QTRY_VERIFY(page->viewModel()->requestType() == QNMWBViewModel::RequestDone);
        QTRY_VERIFY(!page->isLoadingShown());
        auto *usual = qobject_cast<QNMWBCell *>(page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(usual);
        QCOMPARE(usual->itemCount(), 1); // only "全部"
        QN_TAP(usual->itemWidget(0));
        // Compared without a retry: the tab has to change during the tap itself, not after some
        // request.
        QCOMPARE(tabBar.selectedIndex(), selected);
        QVERIFY(!page->isLoadingShown()); // no route lookup
        // Gives the event loop one turn, so that an opening queued by the tap would arrive before
        // the count is checked.
        QTest::qWait(0);
        QCOMPARE(m_opened.size(), 0);
    }

    void nodeSwitchShowsTheNewNameAtOnce()
    {
        open();
        int posted = 0;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(&context, "Notification_ChangeOrganization",
                                                          [&](const QNNotification &) { ++posted; });
        m_gateway->setFixture(kAppsApi, modulesAnswer({QJsonObject{{"moduleType", 4}}}));
        // Taken before the switch, so that the reload caused by the new node can be told apart
        // from the requests made on opening.
        const int before = m_gateway->count(kAppsApi);
        m_page->changeOrganizationFinished("二号店");
        // Checked without waiting: the new name must appear before the server has answered for the
        // new node.
        QCOMPARE(m_page->headerView()->titleLabel()->text(), QString("二号店"));
        QCOMPARE(posted, 1);
        QTRY_VERIFY(m_gateway->count(kAppsApi) > before);
        QTRY_COMPARE(table()->numberOfRowsInSection(0), 1);
        // The observer refers to the local variable posted, so it has to be removed before this
        // function ends.
        QNNotificationCenter::defaultCenter().removeObserver(&context);
    }

    void titleTapOpensTheNodeSwitch()
    {
        open();
        QN_TAP(m_page->headerView()->titleContainerView());
        // The organisation switch is not built yet: the tap asks for it by name and lands on
        // the fallback page naming it. A finished switch reloads (changeOrganizationFinished).
        QTRY_VERIFY(qobject_cast<CTMediatorFallbackPage *>(m_navigation->topViewController()));
        QCOMPARE(m_navigation->topViewController()->property("missingName").toString(),
                 QStringLiteral("QNMWBChangeOrganizationController"));
    }

    void moreMenuEditOpensTheEditor()
    {
        open();
        QNMWBHeaderView *header = m_page->headerView();
        QVERIFY(header->clickMoreBlock);
        // Calls the header's block directly with the rectangle of the more icon, converted to the
        // coordinates of the navigation window. The pop-up opens asynchronously, hence the retry
        // that follows.
        header->clickMoreBlock(QRectF(header->moreImageView()->mapTo(m_navigation.get(), QPoint(0, 0)),
                                      QSizeF(header->moreImageView()->size())));
        QTRY_VERIFY(!QNMWBPublicPopController::presentedPops().isEmpty());
        auto *pop = qobject_cast<QNMWBHeaderPopController *>(QNMWBPublicPopController::presentedPops().last());
        QVERIFY(pop);
        // The menu has two rows: the first leads to the editor and the last to the message centre,
        // which the next test relies on.
        QCOMPARE(pop->rows().size(), 2);
        QN_TAP(pop->rows().first());
        // The editor is not built yet: the fallback page names what the row asked for.
        QTRY_VERIFY(qobject_cast<CTMediatorFallbackPage *>(m_navigation->topViewController()));
        QCOMPARE(m_navigation->topViewController()->property("missingName").toString(),
                 QStringLiteral("QNMWBEditController"));
    }

    // "消息通知" of the more menu opens the message centre; its "公告" tab lists the
    // announcement types, and a tapped announcement opens its detail on the same stack.
    void moreMenuMessagesOpenTheAnnouncements()
    {
        open();
        QNMWBHeaderView *header = m_page->headerView();
        header->clickMoreBlock(QRectF(header->moreImageView()->mapTo(m_navigation.get(), QPoint(0, 0)),
                                      QSizeF(header->moreImageView()->size())));
        QTRY_VERIFY(!QNMWBPublicPopController::presentedPops().isEmpty());
        auto *pop = qobject_cast<QNMWBHeaderPopController *>(QNMWBPublicPopController::presentedPops().last());
        QVERIFY(pop);
        QNClassRegistry::instance().registerClass<QNMWBPublicNoticeDetailController>();
        QN_TAP(pop->rows().last());
        QTRY_VERIFY(qobject_cast<PZMenuPageController *>(m_navigation->topViewController()));
        // The centre is still sliding in after it has become the top controller; tapping during
        // the transition could miss the moving cell.
        QTRY_VERIFY(!m_navigation->isTransitionRunning());
        auto *centre = qobject_cast<PZMenuPageController *>(m_navigation->topViewController());
        QCOMPARE(centre->windowTitle(), QStringLiteral("消息通知"));
        QCOMPARE(centre->titles(), (QStringList{"消息", "公告"}));
        PZMenuBar *menu = centre->menuBar();
        // The tab's cell may not exist until the menu bar has been laid out, so the test waits for
        // it before tapping.
        QTRY_VERIFY(menu->cellForItemAt(1));
        QN_SETTLE(menu->cellForItemAt(1));
        QN_TAP(menu->cellForItemAt(1));
        QTRY_COMPARE(centre->currentSelectIndex(), 1);
        // value(1) gives a null pointer rather than failing when the list is shorter, and the cast
        // gives null for another class; the check below covers both.
        auto *notices = qobject_cast<QNMWBPublicNoticeSubPageController *>(centre->vcs().value(1));
        QVERIFY(notices);
        QVERIFY(notices->isVisible());
        QTRY_COMPARE(notices->numbersOfChildControllers(), 4);
        auto *all = qobject_cast<QNMWBPublicNoticeController *>(notices->childControllerAtIndex(0));
        QTRY_COMPARE(all->tableView()->numberOfRowsInSection(0), 10);
        QTRY_VERIFY(!all->tableView()->refreshHeader()->isRefreshing());
        QNTableViewCell *first = all->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
        QN_SETTLE(first);
        QN_TAP(first);
        QTRY_VERIFY(qobject_cast<QNMWBPublicNoticeDetailController *>(m_navigation->topViewController()));
        auto *detail = qobject_cast<QNMWBPublicNoticeDetailController *>(m_navigation->topViewController());
        // The detail page has to receive the id of the tapped row; the first announcement of the
        // gateway is "ann-1".
        QCOMPARE(detail->viewModel()->annId, QString("ann-1"));
        QTRY_VERIFY(!m_navigation->isTransitionRunning());
    }

    void headerTurnsWhitePastTheBlueArea()
    {
        open();
        QNMWBHeaderView *header = m_page->headerView();
        const double critical = m_page->viewModel()->criticalStatePos();
        QVERIFY(critical > 0); // the quick-operation card carries the blue band
        // The limit itself still counts as blue and one pixel more is white: with a critical
        // position of 93, an offset of 93 is blue and 94 is white. The negative offset further
        // down stands for a list pulled down past its top, which has to be blue again.
        m_page->scrollViewDidScroll(int(critical));
        QCOMPARE(header->style(), uint(QNMWBHeaderView::StyleBlue));
        m_page->scrollViewDidScroll(int(critical) + 1);
        QCOMPARE(header->style(), uint(QNMWBHeaderView::StyleWhite));
        m_page->scrollViewDidScroll(-40);
        QCOMPARE(header->style(), uint(QNMWBHeaderView::StyleBlue));
    }

    void developerEntranceOnlyForStaff_data()
    {
        // The rows amount to this rule: types -1 and 0 show the button regardless of the switch,
        // type 1 shows it only with the switch on, and types 2 and 3 hide it even when the switch
        // is stored as on.
        QTest::addColumn<int>("serverType");
        QTest::addColumn<bool>("overrideSwitch");
        QTest::addColumn<bool>("shown");
        QTest::newRow("development") << -1 << false << true;
        QTest::newRow("test") << 0 << false << true;
        QTest::newRow("pre-release") << 1 << false << false;
        QTest::newRow("pre-release, staff override") << 1 << true << true;
        QTest::newRow("release") << 2 << false << false;
        QTest::newRow("release, stored override ignored") << 2 << true << false;
        QTest::newRow("ad hoc, stored override ignored") << 3 << true << false;
    }

    void developerEntranceOnlyForStaff()
    {
        QFETCH(int, serverType);
        QFETCH(bool, overrideSwitch);
        QFETCH(bool, shown);
        // Server type and switch have to be set before open().
        QNConfig::sharedQNConfig().setServerType(serverType);
        QNUserDefaults::setBool(overrideSwitch, "QN_overPower_switch_ON");
        open();
        auto *button = m_page->findChild<QPushButton *>("imitateEntranceButton");
        // Accepts both ways of hiding the entrance: no button created at all, or one that exists
        // but is not visible.
        QCOMPARE(button && button->isVisible(), shown);
        if (shown) {
            QCOMPARE(button->text(), QString("神秘\n入口"));
            // The button is 60 x 60, 20 from the right edge and 45 from the bottom. On a page 812
            // high that gives x = 295 and y = 707.
            QCOMPARE(button->geometry(), QRect(375 - 20 - 60, m_page->height() - 45 - 60, 60, 60));
            // It lies over none of the page's content: the list ends above it.
            QNTableView *table = m_page->findChild<QNTableView *>();
            QVERIFY(table && table->isVisible());
            QVERIFY(!QRect(table->mapTo(m_page, QPoint(0, 0)), table->size()).intersects(button->geometry()));
        }
        // A route handed back after the switch was turned off opens nothing.
        QNConfig::sharedQNConfig().setServerType(2);
        QNUserDefaults::setBool(false, "QN_overPower_switch_ON");
        m_page->imitateEntranceFinished({}, "k", "https://example.invalid", 3);
        // The route would be opened after a delay, so its absence proves something only once that
        // delay has passed; the extra 50 ms are a margin.
        QTest::qWait(QNMWBController::kImitateEntranceDelayMs + 50);
        QCOMPARE(m_opened.size(), 0);
    }

    void developerEntranceRouteReachesTheRouteTable()
    {
        QNConfig::sharedQNConfig().setServerType(0);
        open();
        m_page->imitateEntranceFinished({{"name", "神秘入口"}}, "target", "page://real", 0);
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, QString("page://ImitateTest"));
        QCOMPARE(m_opened.first()->realUrl, QString("page://real"));
        QCOMPARE(m_opened.first()->useParams.value("name").toString(), QString("神秘入口"));
    }

    void bottomBars_data()
    {
        QTest::addColumn<int>("authority");
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("settingShown");
        QTest::addColumn<bool>("volumeFlag");
        QTest::newRow("not asked") << 0 << 1.0 << true << false;
        // Muted as well as denied, yet the setting bar is the one that shows: missing permission
        // takes precedence over the volume. The volumeFlag column is not checked in rows where the
        // setting bar is shown.
        QTest::newRow("denied") << 2 << 0.0 << true << false;
        QTest::newRow("authorised, muted") << 1 << 0.0 << false << true;
        QTest::newRow("authorised, audible") << 1 << 0.5 << false << false;
    }

    void bottomBars()
    {
        QFETCH(int, authority);
        QFETCH(double, volume);
        QFETCH(bool, settingShown);
        QFETCH(bool, volumeFlag);
        // Installed before open() so that the new page starts with these values. The lambdas copy
        // the numbers, so they stay valid after the test function has returned.
        QNMWBController::setNotificationAuthorityProvider([authority] { return authority; });
        QNMWBController::setOutputVolumeProvider([volume] { return volume; });
        open();
        QCOMPARE(m_page->bottomSettingView()->isVisible(), settingShown);
        if (!settingShown)
            QCOMPARE(m_page->bottomNoticeView()->showFlag(), volumeFlag);
        // init() does not reset the providers, so without these two lines the bars would also
        // appear in the tests that follow.
        QNMWBController::setNotificationAuthorityProvider([] { return 1; });
        QNMWBController::setOutputVolumeProvider([] { return 1.0; });
    }

    void logoutClearsTheDialogRecord()
    {
        open();
        QNUserDefaults::setDict({{"1", 20260305}}, "qn_pzb_alert_cache_key");
        m_navigation->hide(); // also while the page is not on screen
        QNNotificationCenter::defaultCenter().postNotificationName("QNAccountLogoutNotificationName");
        // The record has to exist and be empty. An optional without a value, as for a removed key,
        // would not be equal to this.
        QCOMPARE(QNUserDefaults::dictForKey("qn_pzb_alert_cache_key"), std::optional<QVariantMap>(QVariantMap()));
    }

    void routerDeployFlagReachesTheViewModel()
    {
        open();
        QVERIFY(!m_page->isRouterDeployFinished());
        // The flag is set on the page but has to be readable from the view model too, so the page
        // must pass it on rather than merely store it.
        m_page->setIsRouterDeployFinished(true);
        QVERIFY(m_page->isRouterDeployFinished());
        QVERIFY(m_page->viewModel()->isRouterDeployFinished());
    }
};

QN_TEST_MAIN(tst_QNMWBController)
#include "tst_QNMWBController.moc"
