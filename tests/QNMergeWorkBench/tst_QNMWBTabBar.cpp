// The main tab bar: its four tabs in their fixed order, the pages handed in, the navigation
// stack routed pages go to, and the workbench learning that the route table is ready.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigSDK.h"
#include "PZNetworkDomainManager.h"
#include "PZThemeManager.h"
#include "QNBuildSettings.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNMWBController.h"
#include "QNMediatorRegistration.h"
#include "QNMergeDeploySDKViewModel.h"
#include "QNMergeTabBarController.h"
#include "QNMergeTabBarViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One key for both uses: the tests count route table requests under it and attach the refusal to
// it.
const QString kRouteTable = QStringLiteral("/sdk/routing/getSdkRoutingListByBosId");
} // namespace

// Each test builds its own tab bar, so loading and the route table pull start from nothing. What
// the tests do share is the gateway and the static toast state, both reset in init().
class tst_QNMWBTabBar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // QNSVP is reached through static functions, so a toast can outlast the test that raised it.
    // Without this, an old message could be read as the answer to the current test.
    static void resetToast()
    {
        QNSVP::dismissAll();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes first because the addresses set below are taken from the running gateway.
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, 0);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        QNMediatorRegistration::registerMediatorModule();
        // The real workbench page: the tab bar tells it when the route table has arrived.
        QNClassRegistry::instance().registerClass<QNMWBController>();
    }

    void init()
    {
        m_gateway->clearFixtures();
        // Removes the refusal set by the failed pull test, which could otherwise answer the route
        // table request of a later test.
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        resetToast();
    }

    void showsFourTabsInOrderWithTheWorkbenchSelected()
    {
        auto *im = new QWidget();
        auto *profile = new QWidget();
        // The third entry carries plain text where a page would be expected; the first tab must
        // still show the real workbench page.
        QNMergeTabBarController bar({{QStringLiteral("imVC"), QVariant::fromValue<QObject *>(im)},
                                     {QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)},
                                     {QStringLiteral("imWorkbenchView"), QStringLiteral("ignored")}});
        QStringList titles;
        for (QNButton *button : bar.tabBarButtons())
            titles.append(button->titleForState(QNControlState::Normal));
        QCOMPARE(titles, (QStringList{QStringLiteral("工作台"), QStringLiteral("应用"), QStringLiteral("客服"),
                                      QStringLiteral("我的")}));
        QCOMPARE(bar.selectedIndex(), 0);
        // The entries of viewControllers() are navigation stacks, so the page itself is read
        // through topViewController().
        QVERIFY(qobject_cast<QNMWBController *>(bar.viewControllers().at(0)->topViewController()));
        QCOMPARE(bar.viewControllers().at(2)->topViewController(), im);
        QCOMPARE(bar.viewControllers().at(3)->topViewController(), profile);
        // The page handed in as "imVC" is both the third tab's page and the one reported as
        // customer service.
        QCOMPARE(bar.customerServiceController(), im);
    }

    void missingPagesStillGiveFourTabs()
    {
        QNMergeTabBarController bar;
        QCOMPARE(bar.viewControllers().size(), 4);
        // With no profile page handed in, the bar supplies one itself: a page without children,
        // the same object that profileController() returns.
        QWidget *profile = bar.viewControllers().at(3)->topViewController();
        QVERIFY(profile);
        QCOMPARE(profile, bar.profileController());
        QVERIFY(profile->children().isEmpty());
        // Pages this build does not have leave their tab in place, showing the safe-mode page.
        for (int tab : {1, 2}) {
            QWidget *page = bar.viewControllers().at(tab)->topViewController();
            QVERIFY(CTMediator::isFallbackPage(QVariant::fromValue<QObject *>(page)));
        }
        // Runs work queued while the bar was built, then checks that the second tab still has a
        // page.
        QCoreApplication::processEvents();
        QVERIFY(bar.viewControllers().at(1)->topViewController());
    }

    void routedPagesGoToTheSelectedTab()
    {
        QNMergeTabBarController bar;
        QNMergeDeploySDKViewModel *deploy = bar.deploySDKViewModel();
        // The block is evaluated at each call, so the same view model answers with stack 0 now and
        // with stack 2 after the tap.
        QCOMPARE(deploy->getCurrentNavBlock(), bar.viewControllers().at(0));
        bar.resize(375, 812);
        bar.show();
        // The tap is sent to a real widget, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QN_TAP(bar.tabBarButtons().at(2));
        QCOMPARE(bar.selectedIndex(), 2);
        QCOMPARE(deploy->getCurrentNavBlock(), bar.viewControllers().at(2));
        // Changing tabs must keep the same view model, or whoever holds the earlier one would go
        // on asking the wrong object.
        QCOMPARE(bar.deploySDKViewModel(), deploy);
        // On screen the bar loaded and pulled the route table: let that end with this bar.
        auto *workbench = qobject_cast<QNMWBController *>(bar.mwbController());
        QVERIFY(workbench);
        // A pull still under way when the test ends could be counted in the next test, whose
        // init() has already cleared the record.
        QTRY_VERIFY(workbench->isRouterDeployFinished());
        QCOMPARE(m_gateway->count(kRouteTable), 1);
    }

    void loadingDeploysAndTellsTheWorkbenchWhenRoutesArrive()
    {
        QNMergeTabBarController bar;
        auto *workbench = qobject_cast<QNMWBController *>(bar.mwbController());
        QVERIFY(workbench);
        // Loading is enough to start the deployment; the bar is never shown in this test.
        bar.loadViewIfNeeded();
        // The deployment pulls the route table from the configuration server.
        QTRY_VERIFY(workbench->isRouterDeployFinished());
        QCOMPARE(m_gateway->count(kRouteTable), 1);
        QVERIFY(PZAppConfigRouter::sharedInstance().registerOrginPushBlock);
        // Loaded once: a second load deploys nothing again.
        bar.loadViewIfNeeded();
        // Gives a request queued by the second load the chance to go out, so that a count of 1
        // means something.
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kRouteTable), 1);
    }

    void failedPullShowsItsMessageAndLeavesTheWorkbenchWaiting()
    {
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("500");
        refuse.errmsg = QStringLiteral("路由配置拉取失败");
        // The refusal is tied to the route table's path; its message is the very text expected in
        // the toast.
        m_gateway->setBehaviour(kRouteTable, refuse);
        QNMergeTabBarController bar;
        auto *workbench = qobject_cast<QNMWBController *>(bar.mwbController());
        bar.loadViewIfNeeded();
        // The toast also marks the end of the pull. Only after it does "not finished" below mean
        // that the failure was left standing, and not merely that the answer had yet to come.
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("路由配置拉取失败"));
        QVERIFY(workbench);
        QVERIFY(!workbench->isRouterDeployFinished());
    }

    // Each tab draws its picture above its title, both inside the bar; the chosen tab's picture
    // is in the brand colour "1D72FF", the others in the grey "999999", and a tap moves the colour.
    void everyTabShowsItsPictureAboveItsTitle()
    {
        QNMergeTabBarController bar;
        bar.resize(375, 812);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QList<QNButton *> buttons = bar.tabBarButtons();
        QCOMPARE(buttons.size(), 4);
        for (QNButton *button : buttons) {
            const QRectF image = button->imageFrame();
            const QRectF title = button->titleFrame();
            QVERIFY(!button->imageForState(QNControlState::Normal).isNull());
            QVERIFY(!button->imageForState(QNControlState::Selected).isNull());
            // The frames are compared with the button's own rect, so they are in the button's
            // coordinates; contains() demands that the whole frame lies inside.
            QVERIFY2(QRectF(button->rect()).contains(image), qPrintable(button->titleForState(QNControlState::Normal)));
            QVERIFY2(QRectF(button->rect()).contains(title), qPrintable(button->titleForState(QNControlState::Normal)));
            // Touching is allowed: a picture ending at the exact height where the title starts
            // still passes.
            QVERIFY(image.bottom() <= title.top());
        }
        // Returns the set of distinct colours drawn in a tab's picture area. The frame is widened
        // to whole pixels first, so partly covered edges are included.
        const auto pictureColours = [&](int tab) {
            QNButton *button = buttons.at(tab);
            const QImage shot = button->grab(button->imageFrame().toAlignedRect()).toImage().convertToFormat(QImage::Format_RGB32);
            QSet<QRgb> colours;
            // pixel() also carries the alpha byte, for example 0xFF1D72FF; the mask leaves
            // 0x1D72FF, which can be compared with a plain colour number.
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    colours.insert(shot.pixel(x, y) & 0xFFFFFF);
            return colours;
        };
        // Asks whether the colour occurs and not whether it is the only one, since background and
        // smoothed edges add others.
        QVERIFY(pictureColours(0).contains(0x1D72FF));
        QVERIFY(pictureColours(1).contains(0x999999));
        QVERIFY(!pictureColours(1).contains(0x1D72FF));

        // Checks the change in both directions: the tapped tab gains the brand colour and the tab
        // left behind loses it.
        QTest::mouseClick(buttons.at(1), Qt::LeftButton, {}, buttons.at(1)->rect().center());
        QCOMPARE(bar.selectedIndex(), 1);
        QVERIFY(pictureColours(1).contains(0x1D72FF));
        QVERIFY(!pictureColours(0).contains(0x1D72FF));
    }

    void tabTitlesUseTheThemeColours()
    {
        QNMergeTabBarController bar;
        bar.loadViewIfNeeded();
        for (QNButton *button : bar.tabBarButtons()) {
            // Compared with the theme's own lookup and not with a fixed number, so a change of
            // theme values does not break the test.
            QCOMPARE(button->titleColorForState(QNControlState::Normal),
                     PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
            QCOMPARE(button->titleColorForState(QNControlState::Selected),
                     PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        }
        // A static helper that needs no bar; Qt::red goes in as an enum value and has to come out
        // as a QColor.
        const QVariantMap attrs = QNMergeTabBarController::attrsWithColor(Qt::red, QFont());
        QCOMPARE(attrs.value(QStringLiteral("foregroundColor")).value<QColor>(), QColor(Qt::red));
    }
};

// Q_OBJECT in a .cpp needs the generated .moc included after the class.
QN_TEST_MAIN(tst_QNMWBTabBar)
#include "tst_QNMWBTabBar.moc"
