// The e-commerce workbench's community entries as the running app wires them: a tap on "社区店铺"
// opens the community store's share sheet over the workbench (no page is pushed), with the store's
// items and without the activities' multi-image share; a tap on "社区管理" pushes the leader's
// community information through the group-buy target.

#include "ECTestStore.h"
#include "ECWorkbenchTestStage.h"
#include "QNTestMain.h"
#include "QNShareBgView.h"
#include "QNShareController.h"
#include "QNShareItemView.h"
#include "PZAnimationClock.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace WTS = ECWorkbenchTestStage;

class tst_ECWorkbenchCommunityShop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_calls;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // The group-buy module's sheet, seen through the shared sheet it is.
    QNShareController *visibleSheet() const
    {
        for (auto *sheet : m_stage.window()->findChildren<QNShareController *>())
            if (sheet->isVisible() && sheet->inherits("ECGroupBuyShareController"))
                return sheet;
        return nullptr;
    }
    static QStringList titlesOf(QNShareController *sheet)
    {
        QStringList titles;
        if (sheet && sheet->shareBGView())
            for (QNShareItemView *item : sheet->shareBGView()->itemViews())
                titles << item->itemModel().title;
        return titles;
    }

    static bool communityInfoShows(QWidget *page, const QString &text)
    {
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(WTS::start(m_stage, m_dir, QStringLiteral("3006"), QStringLiteral("5006"), m_calls));
        VAVIrezorir_GroupBuyModule::registerModule();
    }

    void cleanupTestCase() { WTS::finish(m_stage); }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        QNTestToast::clearAll();
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("测试社区"));
    }

    void tileOpensTheStoreShare()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), QStringLiteral("App#work;zoDud#work.communityshop#all"));
        SandboxGateway::Session session = m_stage.gateway()->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_stage.gateway()->setSession(session);
        QWidget *workbench = WTS::pushWorkbench(m_stage);
        QVERIFY(workbench);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = WTS::entryTile(workbench, QStringLiteral("社区店铺"))));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        const int pages = int(nav()->viewControllers().size());
        QN_TAP(tile);
        QVERIFY2(m_calls.contains(QStringLiteral("VAVIrezorir_GroupBuy/CommunityShopVC")), qPrintable(m_calls.join(u' ')));
        // The community store's own sheet.
        QNShareController *sheet = nullptr;
        QTRY_VERIFY((sheet = visibleSheet()) && !titlesOf(sheet).isEmpty() && !sheet->isLoadingShown());
        const QStringList titles = titlesOf(sheet);
        QVERIFY(!titles.contains(QStringLiteral("多图分享")));
        QVERIFY(titles.contains(QStringLiteral("二维码海报")) && titles.contains(QStringLiteral("小程序海报")));
        QCOMPARE(int(nav()->viewControllers().size()), pages);
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!visibleSheet());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void tileOpensTheCommunityInformation()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), QStringLiteral("App#work;zoDud#work.communityshop#all"));
        QWidget *workbench = WTS::pushWorkbench(m_stage);
        QVERIFY(workbench);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = WTS::entryTile(workbench, QStringLiteral("社区管理"))));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QN_TAP(tile);
        QVERIFY2(m_calls.contains(QStringLiteral("VAVIrezorir_GroupBuy/ShowInfoVC")), qPrintable(m_calls.join(u' ')));
        // The group-buy module's page, seen from the app as the router pushed it: its title and
        // the first section's title once the community's answer is in.
        QWidget *page = nullptr;
        QTRY_VERIFY((page = nav()->topViewController()) && page->inherits("ECGroupBuyShowInfoListVC")
                    && !nav()->isTransitionRunning());
        QCOMPARE(page->windowTitle(), QStringLiteral("社区管理"));
        QTRY_VERIFY(communityInfoShows(page, QStringLiteral("基本信息")));
        QVERIFY(!QNTestToast::shown());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
};

QN_TEST_MAIN(tst_ECWorkbenchCommunityShop)
#include "tst_ECWorkbenchCommunityShop.moc"
