/*
 * Runs the mediator's category functions and records each call they send through an observer, then
 * compares target, action, parameters and cached flag with what is expected. Most of the modules
 * addressed are not there, so the requests are checked, not the pages they would open. The
 * mediator, the class registry and the settings are shared by the whole run, so tests that
 * register a module of their own or an outside action take it out again at their end. Qt Test runs
 * the slots in the order they are declared, and the last one must stay last because it changes the
 * fallback page for good.
 */
#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorCategories.h"
#include "CTMediatorParams.h"
#include "CTMediator_QNMessageNotice.h"
#include "CTMediator_QNRouterJump.h"
#include "CTMediator_QNSelectBizSign.h"
#include "CTMediator_QNAccountManage.h"
#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Market.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "CTMediator_VAVIrezorir_Data.h"
#include "CTMediator_VAVIrezorir_GroupBuy.h"
#include "CTMediatorFallbackPage.h"
#include "QNClassRegistry.h"
#include "QNMediatorRegistration.h"
#include "QNUserDefaults.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One call as the observer saw it. The flag tells whether the caller asked for the target to be
// kept.
struct Call
{
    QString target;
    QString action;
    QVariantMap params;
    bool cached = false;
};

// A module of the test's own, named by the settings as the account's static library, that
// answers main-tab-bar requests with nothing.
class Target_TestTarget_VoidModule : public QObject
{
    Q_OBJECT
public:
    // The mediator finds a target by the name "Target_" plus the target string. The constructor is
    // invokable so that an object can be made through the meta-object alone.
    Q_INVOKABLE Target_TestTarget_VoidModule() = default;
    // Returns nothing on purpose, so that a call that was answered without a result can be told
    // from a call that found no module.
    Q_INVOKABLE void Action_MainTabBarController(const QVariantMap &) {}
};

// A module of the test's own that answers one action only.
class Target_TestTarget_Goods : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_TestTarget_Goods() = default;
    // The only action here, which lets the call table test ask this module for one it has and one
    // it lacks.
    Q_INVOKABLE void Action_hotGoodsList(const QVariantMap &) {}
};
} // namespace

using CategoryCall = std::function<void(QObject *controller, QVariantMap *params)>;
// Lets a function be stored in a QVariant, which the test data column needs.
Q_DECLARE_METATYPE(CategoryCall)

class tst_QNMediatorCategories : public QObject
{
    Q_OBJECT

    QList<Call> m_calls;
    // Holds the settings file of this run, so the tests do not touch the user's own settings. The
    // directory goes away with the test object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Comes before anything that may read or write a setting.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
        // The mediator lives longer than this object and the lambda holds "this", so
        // cleanupTestCase has to replace the observer with an empty one.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &t, const QString &a, const QVariantMap &p, bool cached) {
                m_calls.append({t, a, p, cached});
            });
        CTMediatorCategories::registerOperations();
    }
    // Runs before each test function and each data row, so a test may expect exactly one recorded
    // call.
    void init() { m_calls.clear(); }
    void cleanupTestCase() { CTMediator::sharedInstance()->setCallObserver({}); }

    // --- how each form builds the dictionary
    void dictionaryForms_data()
    {
        // The lambdas get the caller's dictionary as a pointer. Passing "*p" uses the copying form
        // and passing "p" the in-place form, and the last column says whether the page then shows
        // up in the caller's dictionary.
        QTest::addColumn<CategoryCall>("call");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("callerGainsKey");
        QTest::newRow("copy: caller's dictionary untouched")
            << CategoryCall([](QObject *c, QVariantMap *p) { CTMediator_VAVIrezorir::goToTransaction_order(c, *p); })
            << "VAVIrezorir_Transaction" << "orderManage" << false;
        QTest::newRow("in place: caller's dictionary gains the page")
            << CategoryCall([](QObject *c, QVariantMap *p) { CTMediator_VAVIrezorir_Data::goToECOrderDetail(c, p); })
            << "VAVIrezorir_Transaction" << "orderDetail" << true;
        QTest::newRow("shared in-place method keeps its form")
            << CategoryCall([](QObject *c, QVariantMap *p) { CTMediator_VAVIrezorir::goToTransaction_orderDetail(c, p); })
            << "VAVIrezorir_Transaction" << "orderDetail" << true;
        QTest::newRow("marketing's order detail is the shared one")
            << CategoryCall([](QObject *c, QVariantMap *p) { CTMediator_VAVIrezorir_Market::goToTransaction_orderDetail(c, p); })
            << "VAVIrezorir_Transaction" << "orderDetail" << true;
        QTest::newRow("shared copy method keeps its form")
            << CategoryCall([](QObject *c, QVariantMap *p) { CTMediator_VAVIrezorir::goToTransaction_verification(c, *p); })
            << "VAVIrezorir_Transaction" << "verificationManage" << false;
        QTest::newRow("logistics hands its five keys on")
            << CategoryCall([](QObject *c, QVariantMap *p) { CTMediator_VAVIrezorir_GroupBuy::goToECLogistics(c, *p); })
            << "VAVIrezorir_Transaction" << "Logistics" << false;
        QTest::newRow("customer page to goods")
            << CategoryCall([](QObject *c, QVariantMap *p) { CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods(c, p); })
            << "VAVIrezorir_Goods" << "PurchaseGoods" << true;
    }
    void dictionaryForms()
    {
        QFETCH(CategoryCall, call);
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(bool, callerGainsKey);
        QObject page;
        QVariantMap caller{{"deliveryNo", "SF1"}, {"deliveryCompanyCode", "SF"}, {"deliveryCompanyName", "顺丰"},
                           {"showDelivery", true}, {"beginStar", 2}};
        // Taken before the call, because the in-place forms change the original.
        const QVariantMap before = caller;
        call(&page, &caller);
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().target, target);
        QCOMPARE(m_calls.first().action, action);
        QVERIFY(!m_calls.first().cached);
        QVariantMap expected = before;
        // The type is written out so that the value is stored as a plain QObject pointer, the same
        // type the calls are expected to send.
        expected.insert("superController", QVariant::fromValue<QObject *>(&page));
        QCOMPARE(m_calls.first().params, expected);
        // The in-place forms leave six keys with the caller, its five and the page; the copying
        // forms leave its five. The call itself carries all six in both cases.
        QCOMPARE(caller, callerGainsKey ? expected : before);
    }

    void inPlaceWithoutDictionary()
    {
        QObject page;
        // Without a dictionary the call still goes out, with one that contains just the page.
        CTMediator_VAVIrezorir::goToECGroupBuy_ActivityDetail(&page, nullptr);
        QCOMPARE(m_calls.last().action, QString("ActivityDetailVC"));
        QCOMPARE(m_calls.last().params, (QVariantMap{{"superController", QVariant::fromValue<QObject *>(&page)}}));
        // The one in-place call that makes no dictionary when given none.
        CTMediator_VAVIrezorir_Customer::wrapperOrderParamsModel(&page, nullptr);
        QCOMPARE(m_calls.last().action, QString("WrapperOrderParamsModel"));
        QVERIFY(m_calls.last().params.isEmpty());
        // An absent page removes the key a caller left in.
        QVariantMap stale{{"superController", QVariant::fromValue<QObject *>(&page)}};
        CTMediatorParams::inPlace(&stale, nullptr);
        QVERIFY(stale.isEmpty());
    }

    // --- absent modules, results
    void absentModulesAnswerTheFallbackPage()
    {
        QObject page;
        // Even a function that returns a helper object and not a page gets the fallback page when
        // its target cannot be found, so callers have to test the result before using it.
        const QVariant delegate = CTMediator_QNAccountManage::addBluetoothPrinterItem(); // "QNToStore" is absent
        QVERIFY(CTMediator::isFallbackPage(delegate));
        // A void action of a present target is absent, not a page.
        QNClassRegistry::instance().registerClass<Target_TestTarget_VoidModule>();
        // The setting supplies the target of the main tab bar call, so this value leads to the
        // class registered just above.
        QNUserDefaults::setStr(QStringLiteral("TestTarget_VoidModule"), QStringLiteral("QNStaticLibraryName"));
        // The module was found and answered with nothing, which gives an invalid QVariant and not
        // a fallback page.
        QVERIFY(!CTMediator_QNSelectBizSign::goToMainTabBarController({}).isValid());
        QCOMPARE(m_calls.last().target, QString("TestTarget_VoidModule"));
        // With the setting gone the same action no longer reaches the module, although the class
        // is still registered.
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNStaticLibraryName"));
        QVERIFY(CTMediator::isFallbackPage(CTMediator_QNSelectBizSign::goToMainTabBarController({})));
        QCOMPARE(m_calls.last().action, QString("MainTabBarController"));
        QNClassRegistry::instance().unregisterClass("Target_TestTarget_VoidModule");
    }

    // The account module is not part of this test: its yes/no question answers no, and the
    // register page is asked with the caller's block and the "Regist" entry.
    void yesNoAndBlocks()
    {
        QVERIFY(!CTMediator_QNAccountManage::canShowNewFeature());
        QCOMPARE(m_calls.last().target, QString("AMAccountManage"));
        QCOMPARE(m_calls.last().action, QString("CanShowNewFeature"));
        QVERIFY(m_calls.last().params.isEmpty());
        QVariant got;
        // The block writes to a local variable by reference, which is fine here because it is run
        // before the test ends.
        CTMediator_QNAccountManage::accountManageToRegistController([&got](const QVariant &v) { got = v; });
        QCOMPARE(m_calls.last().target, QString("AMAccountManage"));
        QCOMPARE(m_calls.last().action, QString("AccountManageViewController"));
        const QVariantMap params = m_calls.last().params;
        QCOMPARE(params.value("entryType").toString(), QString("Regist"));
        // The block travels inside a QVariant and comes out only when asked for as exactly this
        // type; any other type would give an empty function.
        const auto block = params.value("completeBlock").value<CTMediatorBlock>();
        QVERIFY(block);
        // Running it proves that the caller's own block was handed on and not a different one.
        block(params.value("entryType"));
        QCOMPARE(got.toString(), QString("Regist"));
    }

    void permissionCodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("expected");
        // An empty code means that no permission is asked for, so the answer is yes even with
        // nothing stored.
        QTest::newRow("empty code") << QString() << "" << true;
        QTest::newRow("nothing stored") << QString() << "zoDud#work.order" << false;
        QTest::newRow("a whole code") << "a;zoDud#work.order;b" << "zoDud#work.order" << true;
        // The stored codes are separated by semicolons and compared whole. The code is the
        // beginning of a longer one here, and a plain text search would wrongly answer yes.
        QTest::newRow("only inside a longer code") << "a;zoDud#work.order#all;b" << "zoDud#work.order" << false;
        QTest::newRow("not contained") << "a;b" << "zoDud#work.order" << false;
    }
    void permissionCodes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(bool, expected);
        // A null string stands for "no such key", which is a different case from storing an empty
        // text.
        if (stored.isNull())
            QNUserDefaults::removeObjectForKey("AMJurisdictionKeys");
        else
            QNUserDefaults::setEncryptStr(stored, "AMJurisdictionKeys");
        QCOMPARE(CTMediator_VAVIrezorir_Data::hasAuthCode(code), expected);
    }

    // An observer's add asks for its target to be kept; its remove asks the target to stop.
    // (The message module is not part of this test, so nothing is kept here.)
    void observerTargetIsCachedUntilRemoved()
    {
        auto *m = CTMediator::sharedInstance();
        CTMediator_QNMessageNotice::addObserverForWorkbenchMsgList([](const QVariant &) {});
        QCOMPARE(m_calls.last().action, QString("AddObserverForWorkbenchMsgList"));
        // The flag shows what was asked for, not what happened: the target does not exist, so
        // nothing can be kept.
        QVERIFY(m_calls.last().cached);
        // The key is matched letter by letter, so its spelling has to stay as it is on both sides.
        QVERIFY(m_calls.last().params.contains("showReslutCallBack"));
        CTMediator_QNMessageNotice::removeObserverForWorkbenchMsgList();
        QCOMPARE(m_calls.last().action, QString("RemoveObserverForWorkbenchMsgList"));
        QVERIFY(!m->isTargetCached("QNMessageNotice"));
        // An empty function is passed here, unlike the lambda above, to see what is sent when
        // there is no block.
        CTMediator_QNMessageNotice::addMessageChangeNotice({});
        QCOMPARE(m_calls.last().action, QString("AddMessageChangeNoticeObserver"));
        QVERIFY(m_calls.last().cached);
        QVERIFY(m_calls.last().params.isEmpty()); // no block, no key
        CTMediator_QNMessageNotice::removeMessageChangeNotice();
        QCOMPARE(m_calls.last().action, QString("RemoveMessageChangeNoticeObserver"));
        QVERIFY(!m->isTargetCached("QNMessageNotice"));
    }

    // --- names from configuration and server data
    void configurationReachesOnlyRegisteredNames()
    {
        auto *m = CTMediator::sharedInstance();
        for (const QString &selector : CTMediatorCategories::operationSelectors()) {
            QVERIFY2(m->respondsToAction(selector, 2), qPrintable(selector));
            // Both spellings must work: the full selector and the part before its first colon, for
            // example "goToECLogistics:parameter:" and "goToECLogistics". The 2 stands for the two
            // arguments, page and dictionary.
            QVERIFY2(m->respondsToAction(selector.section(':', 0, 0), 2), qPrintable(selector));
        }
        QVERIFY(m->respondsToAction("goToECLogistics:parameter:", 2));
        QVERIFY(!m->respondsToAction("clearInstance", 2)); // takes no page: not for configuration
        // Payment collection starts from the app's own pages only.
        QVERIFY(!m->respondsToAction("wrapperOrderParamsModel:parameter:", 2));
        QVERIFY(!m->respondsToAction("wrapperOrderParamsModel", 2));
        QObject page;
        // The arguments are given in the order of the selector, first the page and then the
        // dictionary.
        m->performAction("goToECCustomer_CustomerList:parameter:",
                         {QVariant::fromValue<QObject *>(&page), QVariantMap{{"tab", 1}}});
        QCOMPARE(m_calls.last().target, QString("VAVIrezorir_Customer"));
        QCOMPARE(m_calls.last().action, QString("CustomerList"));
        QCOMPARE(m_calls.last().params.value("tab").toInt(), 1);
        QCOMPARE(CTMediatorParams::superController(m_calls.last().params), &page);
    }

    void dispenseModulesCallsOnlyOutsideActions()
    {
        auto *m = CTMediator::sharedInstance();
        QObject page;
        // Two incomplete requests come first, one with an empty action and one without a page.
        // Neither may reach the observer.
        QVariantMap noAction{{"target", "VAVIrezorir_Goods"}, {"action", ""}};
        CTMediator_VAVIrezorir::dispenseModules(&page, &noAction);
        QVariantMap full{{"target", "VAVIrezorir_Goods"}, {"action", "hotGoodsList"}};
        CTMediator_VAVIrezorir::dispenseModules(nullptr, &full);
        QVERIFY(m_calls.isEmpty());

        // Complete now, yet still refused: target and action come from data, so the pair has to be
        // registered as an outside action first.
        CTMediator_VAVIrezorir::dispenseModules(&page, &full); // not callable from outside
        QVERIFY(m_calls.isEmpty());
        // The same request goes through after this line, which shows that the registration alone
        // made the difference.
        m->registerOutsideAction("VAVIrezorir_Goods", "hotGoodsList");
        CTMediator_VAVIrezorir::dispenseModules(&page, &full);
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().action, QString("hotGoodsList"));
        // The page was put into the caller's own dictionary, as with the other in-place forms.
        QCOMPARE(CTMediatorParams::superController(full), &page);
        m->unregisterOutsideAction("VAVIrezorir_Goods", "hotGoodsList");
    }

    void routeJumpNeedsAnOutsideTarget()
    {
        auto *m = CTMediator::sharedInstance();
        QObject nav;
        // Sent before the registration and therefore dropped without a recorded call.
        CTMediator_QNRouterJump::routerJumpWithTarget("QNMergeWorkBench", &nav, "QNMWBScanController", QVariantMap{{"a", 1}});
        QVERIFY(m_calls.isEmpty());
        m->registerOutsideAction("QNMergeWorkBench", "RouterJump");
        CTMediator_QNRouterJump::routerJumpWithTarget("QNMergeWorkBench", &nav, "QNMWBScanController", QVariantMap{{"a", 1}});
        QCOMPARE(m_calls.size(), 1);
        // A copy, because the later call appends to the list and could move its elements.
        const QVariantMap p = m_calls.first().params;
        QCOMPARE(p.value("routerUrl").toString(), QString("QNMWBScanController"));
        // The caller's values stay together under "params" and are not mixed with the keys of the
        // jump itself.
        QCOMPARE(p.value("params").toMap().value("a").toInt(), 1);
        QCOMPARE(p.value("navigationController").value<QObject *>(), &nav);
        CTMediator_QNRouterJump::routerJumpWithTarget("QNMergeWorkBench", nullptr, QString(), std::nullopt);
        // The earlier call had three keys, so an empty dictionary also shows that a new call was
        // recorded.
        QCOMPARE(m_calls.last().params, QVariantMap{}); // absent values leave their keys out
        m->unregisterOutsideAction("QNMergeWorkBench", "RouterJump");
    }

    void callTableAgreesWithTheModules()
    {
        using Call = CTMediatorCategories::Call;
        // Inside this function Call means the target and action pair of CTMediatorCategories and
        // hides the struct at the top.
        QVERIFY(CTMediatorCategories::callTable().contains(Call{"VAVIrezorir_Transaction", "Logistics"}));
        QVERIFY(CTMediatorCategories::unansweredCalls().isEmpty()); // only absent modules
        // A present module that lacks an action is told; an absent one is not.
        QNClassRegistry::instance().registerClass<Target_TestTarget_Goods>();
        // One call that is answered, one that the present module lacks and one to a module that is
        // not there. Only the second may be returned.
        const auto missing = CTMediatorCategories::unansweredCalls(
            {Call{"TestTarget_Goods", "hotGoodsList"}, Call{"TestTarget_Goods", "NRGoodsDetail"},
             Call{"TestTarget_Absent", "NRGoodsDetail"}});
        // Done before the check, because a failing QVERIFY returns at once and would leave the
        // class registered for the next test.
        QNClassRegistry::instance().unregisterClass("Target_TestTarget_Goods");
        QVERIFY(missing == (QList<Call>{Call{"TestTarget_Goods", "NRGoodsDetail"}}));
    }

    // Last: it installs the widget fallback page for the rest of the run.
    void launchRegistrationWiresEverything()
    {
        // initTestCase has already registered this operation. Taking it out first makes the check
        // below prove that the launch registration brings it back.
        CTMediator::sharedInstance()->unregisterOperation("goToECLogistics");
        QNMediatorRegistration::registerMediatorModule();
        QVERIFY(CTMediator::sharedInstance()->respondsToAction("goToECLogistics", 2));
        QVERIFY(QNClassRegistry::instance().contains("QNPZGetUserInfoApi"));
        // No library name is set at this point, so the call ends at the fallback page, which is
        // now a widget.
        const QVariant page = CTMediator_QNSelectBizSign::goToMainTabBarController({});
        // The caller owns the page it is given, and the unique_ptr deletes it at the end of the
        // test. The cast gives null for any other kind of object, which the next check catches.
        std::unique_ptr<QWidget> owned(qobject_cast<CTMediatorFallbackPage *>(page.value<QObject *>()));
        QVERIFY(owned);
        QVERIFY(CTMediator::isFallbackPage(page));
    }
};

// The .moc include after this line also serves the two small target classes, whose actions can be
// called by name only through their meta-objects.
QN_TEST_MAIN(tst_QNMediatorCategories)
#include "tst_QNMediatorCategories.moc"
