// The mini-app road as the running app wires it: the merchant's merged workbench, its apps tab
// and the app "小程序商城" (a mini-app route). The SDK, installed behind the shared door at
// registration, preloads the mall's package with the route table; a newer package published
// later is fetched when the mall opens, the page waiting under its loading HUD until it is
// unpacked; the page then loads, sets its header, and a tap on the header's item reaches it.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "PZAnimationClock.h"
#include "PZMiniAppSDKModule.h"
#include "PZPageViewController.h"
#include "QNAccountManageModule.h"
#include "QNAdvertAlertContentView.h"
#include "QNMWBAlert.h"
#include "PZAlertController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNMWBController.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNMergeWorkBenchModule.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNTabBarViewController.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "QNWayInTestStage.h"
#include "WebEngineService.h"
#include "SandboxMiniAppPublish.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_MiniAppRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QPointer<QNMWBController> m_workbench;

    bool answerPopUps()
    {
        // A message of the workbench comes in over the page a moment after it was asked for.
        bool any = QNMWBAlert::currentAlert() && !QNMWBAlert::currentAlert()->isVisible();
        for (PZAlertController *alert : m_window->findChildren<PZAlertController *>()) {
            if (alert->findChild<QNAdvertAlertContentView *>() || !alert->isVisible() || !alert->isShowIng())
                continue;
            PZButton *first = alert->cancelButton() ? alert->cancelButton() : alert->sureButton();
            if (first && QNUserInput::tap(first).isEmpty())
                any = true;
        }
        for (QNAdvertAlertContentView *advert : m_window->findChildren<QNAdvertAlertContentView *>()) {
            if (advert->isVisible() && QNUserInput::tap(advert->closeButton()).isEmpty())
                any = true;
        }
        return any;
    }
    QNButton *tab(const QString &title) const
    {
        for (QNTabBarViewController *bar : m_window->findChildren<QNTabBarViewController *>()) {
            for (QNButton *button : bar->tabBarButtons()) {
                if (bar->isVisible() && button->titleForState(QNControlState::Normal) == title)
                    return button;
            }
        }
        return nullptr;
    }
    QWidget *appTile(const QString &name) const
    {
        for (QWidget *page : m_window->findChildren<QWidget *>()) {
            if (!page->isVisible() || qstrcmp(page->metaObject()->className(), "QNMWBApplyController") != 0)
                continue;
            for (QWidget *tile : page->findChildren<QWidget *>()) {
                if (tile->accessibleName() == name && tile->isVisible() && tile->parentWidget()
                    && QNUserInput::whyUnreachable(tile->parentWidget()).isEmpty())
                    return tile;
            }
        }
        return nullptr;
    }
    static QNButton *shareItem(PZPageViewController *page)
    {
        QNBarButtonItem *item = page ? QNNavigationViewController::rightBarButtonItem(page) : nullptr;
        return item && item->customView() ? item->customView()->findChild<QNButton *>(QStringLiteral("PZHeadItem_right")) : nullptr;
    }
    QString pageValue(PZPageViewController *page, const QString &expression)
    {
        auto value = std::make_shared<QString>();
        const QString script = QStringLiteral("(function(){try{var v=%1;return v===undefined?'':JSON.stringify(v);}catch(e){return '';}})()")
                                   .arg(expression);
        (void)QTest::qWaitFor([&] {
            if (page->surface())
                page->surface()->runJavaScript(script, [value](const QVariant &v) { *value = v.toString(); });
            return !value->isEmpty();
        }, QNTestRunner::kPatienceMs);
        return *value;
    }

    static QString mallPage()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/Documents/PZMiniApp/QNMergeWorkBench/shopApp/index.html");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents/PZMiniApp"))
            .removeRecursively();
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        // The sandbox merchant whose apps hold the mini-app mall.
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        // The SDK follows the sandbox gateway wherever it runs, as the app does under run.sh.
        qputenv("QN_GATEWAY_PORT", QByteArray::number(m_gateway->port()));
        AMNetworkService::amNetworkServiceConfig();
        QNWayInTestStage::startAccountServices(*m_gateway);
        QNMediatorRegistration::registerMediatorModule();
        QNAccountManageModule::registerModule();
        QNMergeWorkBenchModule::registerModule();
        PZMiniAppSDKModule::registerModule();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window);
        m_gateway->setFixture(QStringLiteral("/sdk/version/getNewestVersion"),
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});
        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench);
        m_workbench = workbench;
        QVERIFY(m_workbench);
        // The merchant's organisation, whose apps hold the mall (the walk changes to it by taps).
        QNNetworkGlobal::sharedInstance().setPid("7002", "8002", "测试连锁集团", QString(), "9002");
        QNNetworkGlobal::sharedInstance().setVid("7002", "华东总部", "1", "7000,7002", "集团", "9002");
        QTRY_VERIFY_WITH_TIMEOUT(m_workbench->viewModel()->rowCount() > 0, QNTestRunner::kPatienceMs);
        (void)QNTestRunner::waitFor([&] { return !m_window->findChildren<PZAlertController *>().isEmpty(); }, 3000);
        (void)answerPopUps();
    }
    void cleanupTestCase()
    {
        qunsetenv("QN_GATEWAY_PORT");
        m_gateway->clearFixtures();
        m_stage.finish();
    }
    void init() { QNTestToast::clearAll(); }

    void mallOpensAfterItsDownload()
    {
        // The route table's preloading brought version 3 at the start; the server now publishes
        // version 4, and the page's file is gone, so the page has to wait for the new package.
        auto &publish = m_gateway->service<SandboxMiniAppPublish>();
        QTRY_VERIFY(QFile::exists(mallPage()));
        publish.publish(QStringLiteral("shopApp"), 4, publish.zipOf(QStringLiteral("shopApp")));
        QVERIFY(QFile::remove(mallPage()));
        // The package is held on its way, so the page is seen waiting for it.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(QStringLiteral("/miniapp/package/shopApp.zip"), hold);

        QNButton *apps = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!answerPopUps() && (apps = tab(QStringLiteral("应用"))), QNTestRunner::kPatienceMs);
        QN_SETTLE(apps);
        QN_TAP(apps);
        QWidget *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = appTile(QStringLiteral("小程序商城"))), QNTestRunner::kPatienceMs);
        // The tile's grid takes the tap at the tile's place.
        QN_SETTLE(tile->parentWidget(), tile->geometry().center());
        QN_TAP(tile->parentWidget(), tile->geometry().center());

        PZPageViewController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = m_window->findChild<PZPageViewController *>()) && page->isVisible(),
                                 QNTestRunner::kPatienceMs);
        QTRY_VERIFY(page->isLoadingShown());
        QTRY_COMPARE(m_gateway->heldCount(QStringLiteral("/miniapp/package/shopApp.zip")), 1);
        QVERIFY(!shareItem(page));

        m_gateway->clearBehaviours();
        m_gateway->release(QStringLiteral("/miniapp/package/shopApp.zip"));
        QNButton *share = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((share = shareItem(page)) && share->isVisible(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->windowTitle(), QStringLiteral("小程序商城"));
        QN_SETTLE(share);
        QN_TAP(share);
        QTRY_COMPARE(pageValue(page, QStringLiteral("clicks.length")), QStringLiteral("1"));
        QCOMPARE(pageValue(page, QStringLiteral("clicks[0].click")), QStringLiteral("\"right\""));
    }
};

QN_TEST_MAIN(tst_MiniAppRoad)
#include "tst_MiniAppRoad.moc"
