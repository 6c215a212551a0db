// The QR share page as a derived page uses it: tabs or a single title chosen from the codes
// that exist, tab taps reloading the tab, the header height, the content area, the grid's
// height and icon size, targets left out without the messaging app, and the back control.

#include "QNTestMain.h"
#include "MessagingPlatform.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNShareQRController.h"
#include "QNTestInput.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A derived page: records every tab it is asked to load.
class ShareQRTestPage : public QNShareQRController
{
public:
    // Keeps order and repeats, so a test can tell one load from two loads of the same tab.
    QList<int> loadedTabs;
    // The base page calls this hook whenever a tab is to be loaded: 1 is the mini program, 2 the
    // official account. Recording the number replaces any loading.
    void changeNavTab(int type) override { loadedTabs.append(type); }
};

// Each item's share type equals its position, so a tap can be traced to its item: of four items
// the last has type 3.
QList<QNShareItemModel> shareQRItems(int count)
{
    QList<QNShareItemModel> items;
    for (int k = 0; k < count; ++k)
        items << QNShareItemModel::addItem(QStringLiteral("目标%1").arg(k), QStringLiteral("pzui_icon_share_poster"),
                                           quint64(k));
    return items;
}

QColor shareQRTitleColour(const QPushButton *button) { return button->palette().color(QPalette::ButtonText); }
} // namespace

class tst_QNShareQRPage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The harness owns the navigation stack that the pages are pushed onto; init() resets it
    // before each case and cleanup() pops it back to its root.
    QNPageHarness m_harness;
    platform::MemoryMessagingPlatform *m_messaging = nullptr;

    // Popping destroys the page, so the returned pointer is only good while the page is on the
    // stack.
    ShareQRTestPage *pushPage() { return m_harness.push(new ShareQRTestPage); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        // The tab test looks up its expected colour by theme id, so a theme has to be loaded
        // before any page is built.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase()
    {
        // The inset and the status bar height are global values, not part of a page. They are put
        // back here and in init(), so a notched row cannot change the sizes seen by a later case.
        QNScreen::setBottomSafeAreaInset(0);
        UIScreen_PZ::setStatusBarFrameHeight(20);
        platform::MessagingPlatform::setInstance(nullptr);
        m_harness.finish();
    }

    void init()
    {
        QVERIFY(m_harness.reset());
        QNScreen::setBottomSafeAreaInset(0);
        UIScreen_PZ::setStatusBarFrameHeight(20);
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
    }

    // QtTest runs this after a failed case too, so a check that returns early does not leave its
    // page on the stack.
    void cleanup() { QVERIFY(m_harness.popToRoot()); }

    // Both codes: two tabs, tab 1 first unless the page chose one. One code: its title alone.
    // Neither: "公众号".
    void tabDisplay_data()
    {
        QTest::addColumn<bool>("mini");
        QTest::addColumn<bool>("official");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        // A preset of 0 stands for no choice by the page, and the first display then settles on
        // tab 1.
        QTest::newRow("both, first display") << true << true << 0 << true << 1 << QString();
        QTest::newRow("both, page chose 2") << true << true << 2 << true << 2 << QString();
        QTest::newRow("mini program only") << true << false << 0 << false << 1 << QStringLiteral("小程序");
        QTest::newRow("official account only") << false << true << 0 << false << 2 << QStringLiteral("公众号");
        // With neither code the page still picks tab 2 and loads it, so a derived page must expect
        // that call without a valid code.
        QTest::newRow("neither") << false << false << 0 << false << 2 << QStringLiteral("公众号");
    }
    void tabDisplay()
    {
        QFETCH(bool, mini);
        QFETCH(bool, official);
        QFETCH(int, preset);
        QFETCH(bool, tabs);
        QFETCH(int, tab);
        QFETCH(QString, title);
        ShareQRTestPage *page = pushPage();
        // The preset has to be in place before the call below, which reads it to choose the tab
        // and then stores the result in the same field.
        page->shareNavTabType = preset;
        page->showTypeWithValidWACode(mini, official);
        QCOMPARE(page->shareNavTabType, tab);
        // The list has exactly one entry, so the first display loads its tab once and does not
        // load the other.
        QCOMPARE(page->loadedTabs, QList<int>{tab});
        QCOMPARE(page->miniProgramsView()->isVisible(), tabs);
        QCOMPARE(page->officicalAccountView()->isVisible(), tabs);
        QCOMPARE(page->titleView()->isVisible(), !tabs);
        if (!tabs) {
            QCOMPARE(page->titleLabel()->text(), title);
            return;
        }
        QPushButton *selected = tab == 1 ? page->miniProgramsButton() : page->officicalAccountButton();
        QPushButton *other = tab == 1 ? page->officicalAccountButton() : page->miniProgramsButton();
        QCOMPARE(shareQRTitleColour(selected), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(shareQRTitleColour(other), QColor(0x19, 0x19, 0x19));
        // Exactly one of the two underlines shows, and it belongs to the selected tab.
        QCOMPARE(page->miniProgramsLineView()->isVisible(), tab == 1);
        QCOMPARE(page->officicalAccountLineView()->isVisible(), tab == 2);
    }

    // A user switches tabs and taps the current tab again: each tap loads the tab anew.
    void tappingTabsReloads()
    {
        ShareQRTestPage *page = pushPage();
        page->showTypeWithValidWACode(true, true);
        QN_TAP(page->officicalAccountButton());
        QN_TAP(page->officicalAccountButton());
        QN_TAP(page->miniProgramsButton());
        // The leading 1 comes from the first display and the rest from the three taps. The
        // parentheses are needed because the preprocessor would otherwise split the macro's
        // arguments at the commas inside the braces.
        QCOMPARE(page->loadedTabs, (QList<int>{1, 2, 2, 1}));
        QCOMPARE(page->shareNavTabType, 1);
        QVERIFY(page->miniProgramsLineView()->isVisible());
        QVERIFY(!page->officicalAccountLineView()->isVisible());
    }

    // Header: 44 + the status bar; a hidden status bar counts 44 on a notched screen, else 20.
    void headerHeight_data()
    {
        QTest::addColumn<double>("statusBar");
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("header");
        QTest::newRow("status bar 20") << 20.0 << 0.0 << 64.0;
        // A bottom inset above zero is what marks a notched screen here: 44 + 44 = 88. Without an
        // inset the hidden bar counts 20, giving 44 + 20 = 64, the same as a visible bar of 20.
        QTest::newRow("hidden, notched") << 0.0 << 34.0 << 88.0;
        QTest::newRow("hidden, plain") << 0.0 << 0.0 << 64.0;
    }
    void headerHeight()
    {
        QFETCH(double, statusBar);
        QFETCH(double, inset);
        QFETCH(double, header);
        // Both values are set before the page is created, so its header is laid out with them from
        // the start.
        UIScreen_PZ::setStatusBarFrameHeight(statusBar);
        QNScreen::setBottomSafeAreaInset(inset);
        ShareQRTestPage *page = pushPage();
        QCOMPARE(page->headerViewConstraint(), header);
        QCOMPARE(page->headerView()->height(), int(header));
        // The content begins exactly where the header ends, with neither gap nor overlap.
        QCOMPARE(page->contentView()->y(), int(header));
    }

    // Four items: one row, a grid 95 high (129 notched) with 45-point icons; without the
    // messaging app chat and moments drop out.
    void gridHeight_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("cells");
        QTest::newRow("installed") << true << 0.0 << 95.0 << 4;
        // The notched row adds the bottom inset to the plain height: 95 + 34 = 129.
        QTest::newRow("notched") << true << 34.0 << 129.0 << 4;
        // Two items remain, which still fill one row, so the height stays at 95 although the cell
        // count halves.
        QTest::newRow("no messaging app") << false << 0.0 << 95.0 << 2;
    }
    void gridHeight()
    {
        QFETCH(bool, installed);
        QFETCH(double, inset);
        QFETCH(double, height);
        QFETCH(int, cells);
        // The platform's state has to be set before the items are handed over, since that is when
        // the targets are filtered.
        m_messaging->installed = installed;
        QNScreen::setBottomSafeAreaInset(inset);
        ShareQRTestPage *page = pushPage();
        QList<QNShareItemModel> tapped;
        // The callback refers to a local list while the page lives on until cleanup(), so taps
        // belong inside this function only.
        page->shareBGView()->shareSelectItemback = [&](const QNShareItemModel &item) { tapped << item; };
        page->setShareItemViewUI(shareQRItems(4));
        QCOMPARE(page->shareHeight, float(height));
        QCOMPARE(page->shareBGView()->height(), int(height));
        // QRect::bottom() is y + height - 1, hence the added 1. A grid at y 505 with height 95 has
        // bottom 599 and touches the lower edge of a page 600 high.
        QCOMPARE(page->shareBGView()->geometry().bottom() + 1, page->height());
        const QList<QNShareItemView *> views = page->shareBGView()->itemViews();
        QCOMPARE(views.size(), cells);
        QCOMPARE(views.first()->itemImageView()->width(), 45);
        QCOMPARE(views.first()->itemImageView()->y(), 10);
        QN_TAP(views.last()->itemButton());
        QCOMPARE(tapped.size(), 1);
        // Type 3 is expected with four cells and with two, so filtering must keep the remaining
        // items in order and tied to their own types.
        QCOMPARE(tapped.first().shareType, quint64(3));
    }

    void emptyGridHasNoHeight()
    {
        ShareQRTestPage *page = pushPage();
        page->setShareItemViewUI({});
        // An empty list gives zero, not the 95 of a single row, so no blank strip is left at the
        // bottom.
        QCOMPARE(page->shareHeight, 0.0f);
        QCOMPARE(page->shareBGView()->height(), 0);
    }

    void contentFillsTheArea()
    {
        ShareQRTestPage *page = pushPage();
        auto *poster = new QLabel(QStringLiteral("海报"));
        page->loadContentView(poster);
        // The grid is set after the content, so the content area has to shrink and the poster has
        // to follow it.
        page->setShareItemViewUI(shareQRItems(3));
        // A widget's geometry is relative to its parent and rect() starts at 0, 0, so equality
        // means the poster covers the whole area. Polling gives the layout time to settle.
        QTRY_COMPARE(poster->geometry(), page->contentView()->rect());
        QVERIFY(poster->isVisible());
        QCOMPARE(page->contentView()->geometry().bottom() + 1, page->shareBGView()->y());
    }

    void backLeavesThePage()
    {
        ShareQRTestPage *page = pushPage();
        // The guard turns null when the page is destroyed, which allows the check after the pop
        // without touching a dead object.
        QPointer<ShareQRTestPage> guard(page);
        QNNavigationViewController *navigation = m_harness.navigation();
        const int depth = int(navigation->viewControllers().size());
        QN_SETTLE(page->backButton());
        QN_TAP(page->backButton());
        QTRY_COMPARE(int(navigation->viewControllers().size()), depth - 1);
        // Leaving the stack and being destroyed are separate steps, so the second is awaited on
        // its own.
        QTRY_VERIFY(guard.isNull());
    }

    // The page's header replaces the stack's bar while the page is on top only: a page pushed
    // over it, and the page it goes back to, show the bar again.
    void theStackKeepsItsBarForOtherPages()
    {
        QNNavigationViewController *navigation = m_harness.navigation();
        auto *before = new QNBaseViewController;
        before->setWindowTitle(QStringLiteral("来源页"));
        m_harness.push(before);
        // Confirms that the bar is showing under an ordinary page; without this the later check
        // that it is hidden would prove little.
        QTRY_VERIFY(navigation->navigationBar()->isVisible());
        ShareQRTestPage *page = pushPage();
        QTRY_VERIFY(page->isVisible());
        QTRY_VERIFY(!navigation->navigationBar()->isVisible());
        auto *after = new QNBaseViewController;
        after->setWindowTitle(QStringLiteral("下一页"));
        m_harness.push(after);
        QTRY_VERIFY(after->isVisible());
        QVERIFY(navigation->navigationBar()->isVisible());
        navigation->popViewControllerAnimated(false);
        // QCOMPARE needs both sides to have the same type, so the page pointer is cast to the
        // QWidget pointer that the stack returns.
        QTRY_COMPARE(navigation->topViewController(), static_cast<QWidget *>(page));
        QTRY_VERIFY(!navigation->navigationBar()->isVisible());
        QN_SETTLE(page->backButton());
        QN_TAP(page->backButton());
        QTRY_COMPARE(navigation->topViewController(), static_cast<QWidget *>(before));
        // The hidden bar must not outlast the page: the page below gets it back when the share
        // page leaves through its own back control.
        QTRY_VERIFY(navigation->navigationBar()->isVisible());
    }
};

QN_TEST_MAIN(tst_QNShareQRPage)
#include "tst_QNShareQRPage.moc"
