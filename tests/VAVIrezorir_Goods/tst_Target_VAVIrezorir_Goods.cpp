// The goods module's router target as other modules reach it through the mediator: the
// management page pushed, or presented in a stack of its own with "changeTheme"; parameters
// set only what the opened page declares; creation refused without the add-goods right; the
// goods detail web page opened only for an https address the server gives (a deleted goods
// item, a plain-http address and a failed request open nothing and say why); the new-retail or
// guide search by right; the hot-goods share sheet without a page to open from; and every
// action the mediator categories name on this target answered.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorCategories.h"
#include "CTMediatorFallbackPage.h"
#include "ECGoodsDetailWebController.h"
#include "ECGoodsListManagerController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNShareController.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// One spelling shared by the fixture, the held answer, the held count and the parameter check of
// the detail test; if one of them used another name, the test would watch a request that is never
// sent.
const QString kGoodsTargetDetailApi = QStringLiteral("VAVIrezorir.goods.queryGoodsDetail");

} // namespace

// Qt Test runs init() before each data row, so a row starts from a main stack holding just its
// root page, and the tests read results as stack sizes: 1 means nothing was pushed, 2 means one
// page was. perform() drives the mediator, then pushedTop(), pushedByName() or presentedStack()
// finds what came up, and QNTestToast tells why nothing did.
class tst_Target_VAVIrezorir_Goods : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Read afresh on each call: before a push this is the root page, after it the pushed one. Take
    // it before performing an action if the starting page is needed later.
    QWidget *from() const { return nav()->topViewController(); }

    // Hands back nothing, so a test judges an action by the stack, the toasts and the gateway.
    static void perform(const QString &action, const QVariantMap &params)
    {
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Goods"), action, params, false);
    }

    // Waits for a page of type Page to be on top with no transition running, and gives null when
    // the wait runs out. The cast also accepts subclasses of Page.
    template<class Page>
    Page *pushedTop() const
    {
        Page *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            // Set again on each poll, so a match seen before a transition began isn't kept while
            // that transition runs.
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav()->topViewController());
            return page != nullptr;
        });
        // The wait's own result is dropped above because a null page already says that it timed
        // out.
        return page;
    }

    // A presented stack isn't part of nav(), so it is searched for among the window's children and
    // told apart by its presenter. It compares with from(), so it finds the stack only while the
    // presenting page is still on top of nav().
    QNNavigationViewController *presentedStack() const
    {
        for (auto *candidate : m_stage.window()->findChildren<QNNavigationViewController *>())
            if (candidate != nav() && candidate->presentingViewController() == from())
                return candidate;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_GoodsModule::registerModule();
        // As the launch does: a page missing from the app answers with the fallback page.
        CTMediatorFallbackPage::install();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        // The default right covers goods but not adding them or new retail; tests that depend on
        // rights call actAsStore() again with their row's value.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.goods#all"));
        QNSVP::dismissAll();
        // Neighbouring rows expect the same message, such as the two for a deleted goods item, so
        // a toast left over from one row could pass the next one without cause.
        QNTestToast::clearAll();
    }

    // The page a by-name push put on top once it is at rest: the page the app registers under
    // `name`, or, for a name no module registers yet, the fallback page.
    bool pushedByName(const QString &name) const
    {
        // Although it stands among the private slots, Qt Test doesn't run this as a test, since it
        // takes an argument and returns a value.
        QWidget *top = nullptr;
        const bool settled = QNTestRunner::waitFor([&] {
            // Without the size check the root page would count as the result when the push hasn't
            // begun yet: with one controller on the stack the wait goes on, with two at rest it
            // ends.
            top = nav()->isTransitionRunning() || nav()->viewControllers().size() < 2 ? nullptr : nav()->topViewController();
            return top != nullptr;
        });
        if (!settled)
            return false;
        // Keeps the test valid whether or not the page's module is registered. The fallback page
        // must also carry the requested name, so a fallback raised for some other page doesn't
        // pass. This branch needs the fallback installed in initTestCase().
        if (!QNClassRegistry::instance().contains(name))
            return qobject_cast<CTMediatorFallbackPage *>(top) && top->property("missingName").toString() == name;
        // An exact class name, so unlike pushedTop() a subclass of the named page doesn't match.
        return QString::fromLatin1(top->metaObject()->className()) == name;
    }

    // ---- the management page

    void managementPushedOrPresented_data()
    {
        QTest::addColumn<QVariant>("changeTheme");
        QTest::addColumn<bool>("presented");
        // An invalid QVariant stands for a missing key: the test then leaves "changeTheme" out of
        // the parameters instead of sending an empty value.
        QTest::newRow("absent: pushed") << QVariant() << false;
        QTest::newRow("false: pushed") << QVariant(false) << false;
        QTest::newRow("true: presented") << QVariant(true) << true;
        // A number has to work as well as a bool: QVariant(1) converts to true.
        QTest::newRow("1: presented") << QVariant(1) << true;
    }
    void managementPushedOrPresented()
    {
        QFETCH(QVariant, changeTheme);
        QFETCH(bool, presented);
        QVariantMap params{{"superController", QVariant::fromValue<QObject *>(from())}};
        if (changeTheme.isValid())
            params.insert(QStringLiteral("changeTheme"), changeTheme);
        perform(QStringLiteral("GoodsListManager"), params);
        if (!presented) {
            auto *page = pushedTop<ECGoodsListManagerController>();
            QVERIFY(page);
            QCOMPARE(nav()->viewControllers().size(), 2);
            QCOMPARE(page->changeTheme, false);
            return;
        }
        // Presenting must leave the main stack alone, so it still holds only its root page, while
        // a push makes it 2.
        QCOMPARE(nav()->viewControllers().size(), 1);
        QNNavigationViewController *stack = nullptr;
        // The inner parentheses mark the assignment as intended; the macro evaluates it again
        // until a stack is found or the time runs out.
        QTRY_VERIFY((stack = presentedStack()));
        QVERIFY(stack->presenPushPopManage());
        auto *page = qobject_cast<ECGoodsListManagerController *>(stack->topViewController());
        QVERIFY(page);
        QCOMPARE(page->changeTheme, true);
        // The stack counts as fully up only when it rests at the window's origin; dismissal is
        // tried after that.
        QTRY_COMPARE(stack->pos(), QPoint(0, 0));
        // Dismissal may delete the stack, and then the raw pointer would dangle. The guard turns
        // null in that case, so the last check accepts a stack that is either gone or merely
        // hidden.
        QPointer<QNNavigationViewController> guard(stack);
        stack->pushDismiss();
        QTRY_VERIFY(!guard || !guard->isVisible());
    }

    // Keys from outside reach only what the page declares.
    void parametersSetDeclaredPropertiesOnly()
    {
        // Three kinds of key are tried: a property that QObject itself has, a dotted path into the
        // view model, and a name that matches a getter of the page. The page must still open, with
        // isBatch false and goodsSource 0.
        perform(QStringLiteral("GoodsListManager"), {{"superController", QVariant::fromValue<QObject *>(from())},
                                                     {"objectName", "forged"},
                                                     {"viewModel.isBatch", true},
                                                     {"goodsSource", 2}});
        auto *page = pushedTop<ECGoodsListManagerController>();
        QVERIFY(page);
        QVERIFY(page->objectName() != QStringLiteral("forged"));
        QCOMPARE(page->viewModel()->isBatch, false);
        QCOMPARE(page->goodsSource(), qint64(0));
    }

    void nothingOpensWithoutAPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("superController");
        QTest::newRow("no page") << "GoodsListManager" << QVariant();
        // A valid QObject that isn't a page. The test object owns it, so it outlives this data
        // function and is still alive when the row runs.
        QTest::newRow("not a page") << "GoodsListManager" << QVariant::fromValue<QObject *>(new QObject(this));
        QTest::newRow("inventory, no page") << "Inventory" << QVariant();
    }
    void nothingOpensWithoutAPage()
    {
        QFETCH(QString, action);
        QFETCH(QVariant, superController);
        // "changeTheme" is set so that the presenting path is tried too; that is why the test
        // counts navigation stacks as well as pages.
        QVariantMap params{{"changeTheme", true}};
        if (superController.isValid())
            params.insert(QStringLiteral("superController"), superController);
        perform(action, params);
        // Lets queued events run first, so a push that was merely posted would show up in the
        // counts below.
        QTest::qWait(0);
        QCOMPARE(nav()->viewControllers().size(), 1);
        QCOMPARE(m_stage.window()->findChildren<QNNavigationViewController *>().size(), 1);
    }

    // ---- goods creation

    void creationNeedsTheAddGoodsRight_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("with zoDud#work.goods#new") << "zoDud#work.goods#all;zoDud#work.goods#new" << true;
        QTest::newRow("without") << "zoDud#work.goods#all" << false;
        QTest::newRow("nothing stored") << "" << false;
    }
    void creationNeedsTheAddGoodsRight()
    {
        QFETCH(QString, rights);
        QFETCH(bool, opens);
        // Replaces the right that init() stored, before the action reads it.
        ECTestStore::actAsStore(rights);
        perform(QStringLiteral("CreatGoods"), {{"superController", QVariant::fromValue<QObject *>(from())}});
        if (!opens) {
            // Waiting for the toast first means the action has been answered by the time the stack
            // is counted.
            QVERIFY(QNTestToast::appears(QStringLiteral("暂无相关权限")));
            QCOMPARE(nav()->viewControllers().size(), 1);
            return;
        }
        QVERIFY(pushedByName(QStringLiteral("ECGSCreatGoodsController")));
        QVERIFY(!QNSVP::isShowing());
    }

    // ---- the goods detail web page

    void detailWebPageOnlyForAnHttpsAddress_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("opened");
        // Wraps an address in an otherwise successful answer, so these rows differ only in the
        // address and not in the error code.
        const auto detail = [](const QJsonValue &url) {
            return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"goodsOriginalUrl", url}}}};
        };
        QTest::newRow("deleted goods") << detail("") << "商品已删除" << "";
        QTest::newRow("no address at all") << detail(QJsonValue::Null) << "商品已删除" << "";
        // A page of this machine's sandbox (http is allowed only here): the suite sends no traffic
        // anywhere else.
        const QString local = m_stage.gateway()->baseUrl() + QStringLiteral("/web/goods_detail.html");
        // The page's address is the server's with "?APP=true" added, and the opened column holds
        // that full form.
        QTest::newRow("address of this machine") << detail(local) << "" << local + QStringLiteral("?APP=true");
        // An https address opens too; one of this machine where nothing answers, so nothing leaves it.
        QTest::newRow("https") << detail("https://127.0.0.1:9/goods/81001") << ""
                               << "https://127.0.0.1:9/goods/81001?APP=true";
        // The scheme alone doesn't decide: http opens for this machine's sandbox in the row above
        // and is refused for another host here.
        QTest::newRow("plain http to another host") << detail("http://shop.example.com/goods/81001") << "商品链接无效" << "";
        QTest::newRow("no web scheme") << detail("javascript:alert(1)") << "商品链接无效" << "";
        // The request itself fails, so the toast is the server's own errmsg and not one of the two
        // texts about the address.
        QTest::newRow("refused") << QJsonObject{{"errcode", "31001"}, {"errmsg", "商品不存在"}} << "商品不存在" << "";
    }
    void detailWebPageOnlyForAnHttpsAddress()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(QString, opened);
        SandboxGateway *gateway = m_stage.gateway();
        gateway->setFixture(kGoodsTargetDetailApi, answer);
        // The answer is held back so that the loading state can be seen for certain; otherwise it
        // might arrive before isLoadingShown() is checked.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        gateway->setBehaviour(kGoodsTargetDetailApi, hold);
        // Kept in a variable because from() would name the web page once that is pushed, while the
        // loading state belongs to the page that started the action.
        auto *page = qobject_cast<QNBaseViewController *>(from());
        // The title the page is pushed with (the document's own, none here, replaces it later).
        QString pushedTitle;
        // Declared after pushedTitle and so destroyed before it, which ends the connection while
        // the string that the lambda writes to still exists.
        QObject pushWatch;
        connect(nav(), &QNNavigationViewController::topViewControllerChanged, &pushWatch,
                [&pushedTitle](QWidget *top) { pushedTitle = top ? top->windowTitle() : QString(); });
        perform(QStringLiteral("NRGoodsDetailH5"),
                {{"superController", QVariant::fromValue<QObject *>(page)}, {"goodsId", "81001"}});
        // The request has to reach the gateway before its parameters are read or its answer is
        // released.
        QTRY_COMPARE(gateway->heldCount(kGoodsTargetDetailApi), 1);
        QVERIFY(page->isLoadingShown());
        // The goods id goes on as it came.
        QCOMPARE(gateway->lastParam(kGoodsTargetDetailApi).value("goodsId"), QJsonValue("81001"));
        gateway->release(kGoodsTargetDetailApi);
        // Loading must end on failure as well as on success, so this is checked before the rows
        // part ways.
        QTRY_VERIFY(!page->isLoadingShown());
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        // A row without an expected address must leave the root page alone; events are run once so
        // that a late push would be counted.
        if (opened.isEmpty()) {
            QTest::qWait(0);
            QCOMPARE(nav()->viewControllers().size(), 1);
            return;
        }
        auto *web = pushedTop<ECGoodsDetailWebController>();
        QVERIFY(web);
        // Taken from the signal at push time, since the window title may have changed by now.
        QCOMPARE(pushedTitle, QStringLiteral("商品详情"));
        QCOMPARE(web->webPath(), opened);
    }

    // ---- search and share

    void searchByTheNewRetailRight_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("page");
        // Only the stored right differs between the rows; the same action and the same "scanKey"
        // lead to either page.
        QTest::newRow("new-retail right") << "zoDud#work.newretailgoods#all" << "ECNRGoodsSearchController";
        QTest::newRow("without") << "zoDud#work.goods#all" << "ECPurchaseSearchViewController";
        QTest::newRow("nothing stored") << "" << "ECPurchaseSearchViewController";
    }
    void searchByTheNewRetailRight()
    {
        QFETCH(QString, rights);
        QFETCH(QString, page);
        ECTestStore::actAsStore(rights);
        perform(QStringLiteral("PurchaseGoodsSearchManual"),
                {{"superController", QVariant::fromValue<QObject *>(from())}, {"scanKey", "6901234"}});
        QVERIFY(pushedByName(page));
        // Two controllers: one search page was pushed, not both.
        QCOMPARE(nav()->viewControllers().size(), 2);
    }

    // The sheet needs no page to come up on; with no sheet class it says the page is missing.
    void hotGoodsShareNeedsNoPage()
    {
        const QString name = QStringLiteral("ECHotGoodsShareViewController");
        // No "superController" is passed, unlike in the other tests that expect something to open.
        perform(QStringLiteral("ShareHotGoods"), {{"pagename", "hot_page"}});
        if (!QNClassRegistry::instance().contains(name)) {
            QVERIFY(QNTestToast::appears(CTMediator::kFallbackMessage));
            QCOMPARE(nav()->viewControllers().size(), 1);
            return;
        }
        QNShareController *sheet = nullptr;
        // The sheet is looked for under the window, not on the navigation stack, and it must be
        // visible as well as created.
        QTRY_VERIFY((sheet = m_stage.window()->findChild<QNShareController *>()) && sheet->isVisible());
        // The search above goes by the base class, so the exact class is checked here.
        QCOMPARE(QString::fromLatin1(sheet->metaObject()->className()), name);
        QCOMPARE(sheet->property("pagename").toString(), QStringLiteral("hot_page"));
    }

    // Checks from two sides: the calls the categories name must not be reported as unanswered, and
    // a fixed list of actions must be performable even if the categories stop naming them.
    void everyNamedActionIsAnswered()
    {
        QStringList missing;
        for (const CTMediatorCategories::Call &call : CTMediatorCategories::unansweredCalls())
            if (call.target == QLatin1String("VAVIrezorir_Goods") && call.action != QLatin1String("ParticipatingGoodsList"))
                missing << call.action;
        // The failure message lists the missing actions by name.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        CTMediator *mediator = CTMediator::sharedInstance();
        for (const char *action : {"GoodsListManager", "CreatGoods", "NewRetailGoodsListManager", "Inventory", "PurchaseGoods",
                                   "NRGoodsDetail", "NRGoodsDetailH5", "hotGoodsList", "PurchaseGoodsSearchManual", "ShareHotGoods"})
            QVERIFY2(mediator->canPerformTarget(QStringLiteral("VAVIrezorir_Goods"), QString::fromLatin1(action)), action);
        // The one exception skipped above is pinned here: once the target answers this action,
        // this line fails, and the skip in the loop has to go with it.
        QVERIFY(!mediator->canPerformTarget(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("ParticipatingGoodsList")));
        // None of them may be started from outside the app.
        for (const char *action : {"GoodsListManager", "CreatGoods", "NRGoodsDetailH5"})
            QVERIFY(!mediator->isOutsideAction(QStringLiteral("VAVIrezorir_Goods"), QString::fromLatin1(action)));
    }
};

// The class has Q_OBJECT inside a .cpp file, so moc's output must be included after it, as below.
QN_TEST_MAIN(tst_Target_VAVIrezorir_Goods)
#include "tst_Target_VAVIrezorir_Goods.moc"
