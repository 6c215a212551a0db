// The e-commerce workbench base page: the permission judgement with its alert, the work done
// each time it comes on screen, the store change, the notice bar.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECAlertController.h"
#include "ECBaseWorkBenchController.h"
#include "ECBaseWorkBenchNoticeView.h"
#include "ECGlobalVariable.h"
#include "ECPVSelectStoreController.h"
#include "ECMainTabBarController.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchViewModel.h"
#include "QNBaseWorkbenchViewModel.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kECBaseAuthRoute = QStringLiteral("/manage/user/getWorkbenchAuthKey");
const QString kECBaseStoreListRoute = QStringLiteral("/zodud/ec/selfPickup/querySceneListWithPage");
const QString kECBaseStoreInfoRoute = QStringLiteral("/zodud/ec/basicMsg/storeInfo");
// Answers of the loopback gateway; generous, as the machine may be busy.
constexpr int kECBaseWaitMs = QNTestRunner::kPatienceMs;
} // namespace

// A workbench page that counts the hooks the base calls.
class ECBaseWorkBenchTestPage : public ECBaseWorkBenchController
{
    Q_OBJECT
public:
    Q_INVOKABLE ECBaseWorkBenchTestPage() = default;
    int loads = 0;
    int normals = 0;
    int storeChoosers = 0;
    void doingLoadMessage() override { ++loads; }
    void doingNormalSomething() override
    {
        ECBaseWorkBenchController::doingNormalSomething();
        ++normals;
    }
    void showSelectStoreController() override { ++storeChoosers; }
};

// The user's own page as the account module hands it over.
class ECBaseWorkBenchTestProfile : public QNBaseViewController
{
    Q_OBJECT
public:
    int selectAccount = 0;
    Q_INVOKABLE void performSelectAMSelAccount() { ++selectAccount; }
};

class tst_ECBaseWorkBenchController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_calls;
    int m_printer = 0;

    static void setPermissions(const QString &keys)
    {
        if (keys.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        else
            QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
    }

    static void setScene(int scene) { ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene); }

    void answerAuth(const QString &keys)
    {
        m_stage.gateway()->setFixture(kECBaseAuthRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                              {"data", QJsonObject{{"keys", keys}}}});
    }

    static QStringList tabTitles(ECMainTabBarController *tabBar)
    {
        QStringList titles;
        for (QNButton *button : tabBar->tabBarButtons())
            titles << button->titleForState(QNControlState::Normal);
        return titles;
    }

    static ECAlertController *waitAlert()
    {
        (void)QNTestRunner::waitFor([] { return ECAlertController::lastPresented() != nullptr; }, kECBaseWaitMs);
        return ECAlertController::lastPresented();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &, bool) {
                m_calls << target + QLatin1Char('/') + action;
            });
        ECWorkBenchPrinter::setAutoConnectLastPrinter([this] { ++m_printer; });
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        ECWorkBenchPrinter::setAutoConnectLastPrinter({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        m_printer = 0;
        ECTestStore::actAsStore(QStringLiteral("App#work;zoDud#work.order#all"));
        QNUserDefaults::setBool(true, QString::fromLatin1(ECTurnCommissionAccountDetailsKey));
        QNScreen::setBottomSafeAreaInset(0);
    }

    void cleanup()
    {
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    // A stored permission answers at once: no request, the work of a granted workbench, and each
    // time the page comes on screen the hook, the printer and the cart.
    void grantedFromStoredPermissions()
    {
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        QCOMPARE(m_stage.gateway()->count(kECBaseAuthRoute), 0);
        QVERIFY(page->isHaveWorkbenchJurisdiction());
        QCOMPARE(page->normals, 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->loads, 1);
        QCOMPARE(m_printer, 1);
        QVERIFY(m_calls.contains(QStringLiteral("VAVIrezorir_Transaction/clearInstance")));
        QVERIFY(m_calls.contains(QStringLiteral("VAVIrezorir_Customer/RemoveCustomerTagVersionNumber")));
        QVERIFY(!ECAlertController::lastPresented());
        // The page's navigation bar stays hidden.
        QVERIFY(QNNavigationViewController::prefersNavigationBarHidden(page));

        // Back on screen during a store change: no data load, but printer and cart as always.
        page->setIsChangeStore(true);
        page->hide();
        page->show();
        QCOMPARE(page->loads, 1);
        QCOMPARE(m_printer, 2);
        page->setIsChangeStore(false);
        page->hide();
        page->show();
        QCOMPARE(page->loads, 2);
    }

    // Without "App#work" (or when the request fails) the alert offers the store chooser; the page
    // never loads its data.
    void deniedShowsAlert_data()
    {
        QTest::addColumn<int>("answer"); // 0 without "App#work", 1 an error code, 2 a body that is not JSON,
                                         // 3 keys that are a record, 4 every field of another kind
        QTest::addColumn<QString>("toast");
        QTest::newRow("no workbench code") << 0 << QString();
        QTest::newRow("request fails") << 1 << QStringLiteral("服务异常");
        QTest::newRow("malformed answer") << 2 << QString();
        // Read leniently, it would be a success without rights; it is a load failure.
        QTest::newRow("mistyped keys") << 3 << QStringLiteral("数据加载失败，请稍后重试");
        QTest::newRow("every field of another kind") << 4 << QStringLiteral("服务出错，请稍后重试");
    }
    void deniedShowsAlert()
    {
        QFETCH(int, answer);
        QFETCH(QString, toast);
        setPermissions(QString());
        PZToastPresenter::clearRecentMessages();
        SandboxGateway::Behaviour slow;
        slow.hold = true;
        if (answer == 1) {
            slow.errcode = QStringLiteral("500");
            slow.errmsg = QStringLiteral("服务异常");
        } else if (answer == 2) {
            slow.malformedBody = true;
        } else if (answer == 4) {
            slow.wrongTypes = true;
        }
        if (answer == 3) {
            m_stage.gateway()->setFixture(kECBaseAuthRoute,
                                          QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                      {"data", QJsonObject{{"keys", QJsonObject{{"text", "App#work"}}}}}});
        } else {
            answerAuth(answer == 4 ? QStringLiteral("App#work;zoDud#work.order#all") : QStringLiteral("zoDud#work.order#all"));
        }
        m_stage.gateway()->setBehaviour(kECBaseAuthRoute, slow);
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        // No permissions stored: the page waits for the server under its loading indicator.
        QVERIFY(page->isLoadingShown());
        QTRY_COMPARE(m_stage.gateway()->heldCount(kECBaseAuthRoute), 1);
        QVERIFY(page->isLoadingShown());
        m_stage.gateway()->release(kECBaseAuthRoute);
        ECAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(m_stage.gateway()->count(kECBaseAuthRoute), 1);
        QVERIFY(!page->isHaveWorkbenchJurisdiction());
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->normals, 0);
        QCOMPARE(page->loads, 0);
        if (!toast.isEmpty())
            QVERIFY2(PZToastPresenter::recentMessages().contains(toast), qPrintable(PZToastPresenter::recentMessages().join(u'|')));
        // A failed request leaves nothing read as rights.
        if (answer != 0)
            QVERIFY(QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString()).isEmpty());
        QCOMPARE(alert->titleText(), QStringLiteral("温馨提示"));
        QCOMPARE(alert->message(), QStringLiteral("您暂无工作台管理权限\n请联系店铺管理员或重新选择门店"));
        QCOMPARE(alert->backImageName(), QStringLiteral("ECGuide_WB_Bgimage"));
        QCOMPARE(alert->confirmButtonType(), qint64(2));
        QVERIFY(!alert->buttonWithTag(0));
        QCOMPARE(alert->buttonWithTag(1)->text(), QStringLiteral("选择门店"));
        QN_SETTLE(alert->buttonWithTag(1));
        QN_TAP(alert->buttonWithTag(1));
        QTRY_COMPARE(page->storeChoosers, 1);
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    // A fresh judgement forgets the stored codes and always asks the server again.
    void rejudgeFetchesAgain()
    {
        answerAuth(QStringLiteral("App#work;zoDud#work.rights#all"));
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        QCOMPARE(m_stage.gateway()->count(kECBaseAuthRoute), 0);
        page->ec_judgeJurisdiction();
        QTRY_COMPARE_WITH_TIMEOUT(page->normals, 2, kECBaseWaitMs);
        QCOMPARE(m_stage.gateway()->count(kECBaseAuthRoute), 1);
        QVERIFY(!QNUserDefaults::boolForKey(QString::fromLatin1(ECTurnCommissionAccountDetailsKey)));
        QVERIFY(m_calls.contains(QStringLiteral("QNMessageNotice/messageNoticExit")));
        const QJsonObject param = m_stage.gateway()->lastParam(kECBaseAuthRoute);
        QCOMPARE(param.value(QStringLiteral("storeId")).toString(), QStringLiteral("7001"));
        QCOMPARE(param.value(QStringLiteral("extStr")).toString(), QStringLiteral("{sceneType:1}"));
    }

    // The rebuild runs only during a store change and only over an e-commerce tab bar.
    void reloadTabbarOnlyWhileChangingStore()
    {
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        QWidget *root = m_stage.window()->rootPage();
        page->reloadTabbar();
        QCOMPARE(m_stage.window()->rootPage(), root);
        QVERIFY(QNUserDefaults::boolForKey(QString::fromLatin1(ECTurnCommissionAccountDetailsKey)));
        // A root that is not the e-commerce tab bar is left alone.
        page->setIsChangeStore(true);
        page->reloadTabbar();
        QCOMPARE(m_stage.window()->rootPage(), root);
    }

    // A store picked: a known store re-judges at once; with none the server's store is taken,
    // and an answer without a store id ends in the alert.
    void storePicked_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QJsonObject>("storeInfo");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QString>("storeAfter");
        const QJsonObject withId{{"errcode", "0"}, {"data", QJsonObject{{"storeId", 8801}}}};
        const QJsonObject withoutId{{"errcode", "0"}, {"data", QJsonObject{{"storeName", "无编号门店"}}}};
        const QJsonObject failed{{"errcode", "20001"}, {"errmsg", "门店不存在"}};
        QTest::newRow("store chosen") << "7001" << withoutId << true << "7001";
        QTest::newRow("store from server") << "" << withId << true << "8801";
        QTest::newRow("answer without storeId") << "" << withoutId << false << "";
        QTest::newRow("request fails") << "" << failed << false << "";
    }
    void storePicked()
    {
        QFETCH(QString, chosen);
        QFETCH(QJsonObject, storeInfo);
        QFETCH(bool, granted);
        QFETCH(QString, storeAfter);
        answerAuth(QStringLiteral("App#work"));
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(chosen);
        m_stage.gateway()->setFixture(kECBaseStoreInfoRoute, storeInfo);
        const int authBefore = m_stage.gateway()->count(kECBaseAuthRoute);
        page->loadjudgeJurisdiction();
        QVERIFY(page->isChangeStore());
        if (granted) {
            QTRY_COMPARE_WITH_TIMEOUT(page->normals, 2, kECBaseWaitMs);
            QCOMPARE(m_stage.gateway()->count(kECBaseAuthRoute), authBefore + 1);
            QVERIFY(!page->isChangeStore());
        } else {
            QVERIFY(waitAlert());
            QCOMPARE(m_stage.gateway()->count(kECBaseAuthRoute), authBefore);
        }
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), storeAfter);
    }

    // With the push right and notifications refused, the bar asks for them as soon as the
    // workbench is granted.
    void noticeBarFromPermissions()
    {
        const auto saved = QNBaseWorkbenchViewModel::deviceHooks();
        QNBaseWorkbenchViewModel::DeviceHooks hooks;
        hooks.isAllowedNotification = [] { return false; };
        QNBaseWorkbenchViewModel::setDeviceHooks(hooks);
        setPermissions(QStringLiteral("App#work;zoDud#work.push"));
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        QNBaseWorkbenchViewModel::setDeviceHooks(saved);
        QVERIFY(page->isHasPushAuth());
        QTRY_VERIFY(page->noticeView()->isVisible());
        QCOMPARE(page->noticeView()->noticeTitle(), QStringLiteral("开启消息通知，不错过新订单消息！"));
        QVERIFY(page->noticeView()->settingBtn()->isVisible());
        QN_REACHABLE(page->noticeView()->closeBtn());
    }

    // The store picker opens over the page; a store tapped there starts the store change,
    // which asks the server for the new store's permissions.
    void storePickerCallbacks()
    {
        answerAuth(QStringLiteral("App#work"));
        m_stage.gateway()->setFixture(
            kECBaseStoreListRoute,
            QJsonObject{{"errcode", "0"},
                        {"data", QJsonObject{{"totalCount", 1},
                                             {"pageList", QJsonArray{QJsonObject{
                                                              {"sceneType", 1},
                                                              {"sceneItems", QJsonArray{QJsonObject{{"itemId", 7003},
                                                                                                    {"itemName", "杭州滨江店"},
                                                                                                    {"status", 1}}}}}}}}}});
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        page->changeStoresBtnAction();
        QVERIFY(QNTestNavigation::finishTransition(*m_stage.navigation()));
        auto *picker = qobject_cast<ECPVSelectStoreController *>(m_stage.navigation()->topViewController());
        QVERIFY(picker);
        QTRY_COMPARE(picker->tableView()->totalRows(), 1);
        const int before = m_stage.gateway()->count(kECBaseAuthRoute);
        QN_TAP_ROW(picker->tableView(), {0, 0});
        QVERIFY(page->isChangeStore());
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), QStringLiteral("7003"));
        QTRY_COMPARE_WITH_TIMEOUT(page->normals, 2, kECBaseWaitMs);
        QCOMPARE(m_stage.gateway()->count(kECBaseAuthRoute), before + 1);
        QCOMPARE(m_stage.gateway()->lastParam(kECBaseAuthRoute).value(QStringLiteral("storeId")).toString(),
                 QStringLiteral("7003"));
        QTRY_VERIFY(m_stage.navigation()->topViewController() == page);
        QVERIFY(m_stage.popToRoot());
    }

    // The notice bar: placed 79 points above the screen's bottom (113 on a notched phone), shown
    // with the view model's text, slid down and hidden by its close button.
    void noticeBar_data()
    {
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<int>("aboveBottom");
        QTest::newRow("plain") << 0.0 << 79;
        QTest::newRow("notched") << 34.0 << 113;
    }
    void noticeBar()
    {
        QFETCH(double, safeArea);
        QFETCH(int, aboveBottom);
        QNScreen::setBottomSafeAreaInset(safeArea);
        auto *page = m_stage.push(new ECBaseWorkBenchTestPage);
        ECBaseWorkBenchNoticeView *bar = page->noticeView();
        QVERIFY(bar->isHidden());
        page->viewModel()->notificationViewStatesBlock(QStringLiteral("开启消息通知，不错过新订单消息！"), false, false);
        QVERIFY(bar->isVisible());
        const int windowBottom = m_stage.window()->height();
        QCOMPARE(windowBottom - bar->mapTo(m_stage.window(), QPoint(0, 0)).y(), aboveBottom);
        QCOMPARE(bar->width(), m_stage.window()->width());
        QCOMPARE(bar->noticeTitle(), QStringLiteral("开启消息通知，不错过新订单消息！"));
        QVERIFY(!bar->settingBtn()->isHidden());
        // "去设置" opens the message settings by class name; this build has no such page.
        QN_TAP(bar->settingBtn());
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        if (safeArea > 0)
            return; // the bar sits under where the tab bar would be; placement is what matters here
        QN_TAP(bar->closeBtn());
        QTRY_VERIFY(bar->isHidden());
        QVERIFY(page->viewModel()->isRemovedNotification());
        // Told again, it comes back at its place.
        page->viewModel()->notificationViewStatesBlock(QStringLiteral("打开铃声并调高音量，不错过新的语音通知！"), false, true);
        QVERIFY(bar->isVisible());
        QVERIFY(bar->settingBtn()->isHidden());
        QCOMPARE(windowBottom - bar->mapTo(m_stage.window(), QPoint(0, 0)).y(), aboveBottom);
    }

};

QN_TEST_MAIN(tst_ECBaseWorkBenchController)
#include "tst_ECBaseWorkBenchController.moc"
