/*
 * Tests the loading indicator and the toast presenter on a real, exposed window with two pages
 * stacked in it. The static calls of the loading view queue their work, so a test makes a request,
 * lets flush() run the event loop and then looks the view up by its page. The loading state and
 * the chosen presenter are static and outlive a test, which is why cleanup takes them back and
 * checks that no loading is left. The two toast tests send a message through the same presenter
 * call and look for it in the window's overlay and in the shared HUD.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QLabel>
#include <QTest>

#include "PZLoadingView.h"
#include "PZToastPresenter.h"
#include "PZToastOverlay.h"
#include "QNSVP.h"

namespace {
using QNTestEvents::flush;
} // namespace

class tst_PZLoadingAndToast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadingIsOneForTheWholeApp();
    void loadingCoversItsViewAndSwallowsTouches();
    void loadingTextIsOptional_data();
    void loadingTextIsOptional();
    void destroyedViewReleasesLoading();
    void hideRemovesTheViewsOwnLoading();
    void serviceSeamReachesWindowToast();
    void serviceSeamReachesSharedHud();

private:
    // Owns both pages as its children. The page pointers are stale once cleanup has deleted the
    // window, until init sets them again.
    QWidget *m_window = nullptr;
    QWidget *m_pageA = nullptr;
    QWidget *m_pageB = nullptr;
};

void tst_PZLoadingAndToast::init()
{
    m_window = new QWidget;
    m_window->resize(375, 812);
    m_pageA = new QWidget(m_window);
    m_pageA->setGeometry(0, 0, 375, 400);
    m_pageB = new QWidget(m_window);
    m_pageB->setGeometry(0, 400, 375, 412);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_PZLoadingAndToast::cleanup()
{
    // Both hides come before the window is deleted because they take the pages by pointer; the
    // flush then runs the queued work while the pages still exist.
    PZLoadingView::hideLoading(m_pageA);
    PZLoadingView::hideLoading(m_pageB);
    flush();
    QNSVP::dismissAll();
    PZToastPresenter::setPresenter(nullptr);
    delete m_window;
    m_window = nullptr;
    flush();
    QVERIFY(!PZLoadingView::isShowing());
}

void tst_PZLoadingAndToast::loadingIsOneForTheWholeApp()
{
    PZLoadingView::showLoadingWithMessage(m_pageA, QStringLiteral("加载中"));
    QVERIFY(!PZLoadingView::loadingViewOf(m_pageA)); // queued to the next loop turn
    // Asked for, the page already counts as loading: a second tap of the same turn meets the guard.
    QVERIFY(PZLoadingView::isShownOn(m_pageA));
    QVERIFY(!PZLoadingView::isShownOn(m_pageB));
    flush();
    QVERIFY(PZLoadingView::isShownOn(m_pageA));
    QVERIFY(PZLoadingView::isShowing());
    QVERIFY(PZLoadingView::loadingViewOf(m_pageA));
    // Showing anywhere blocks a second one, on the same view or another.
    PZLoadingView::showLoadingWithMessage(m_pageB, QStringLiteral("b"));
    PZLoadingView::showLoading(m_pageA);
    flush();
    QVERIFY(!PZLoadingView::loadingViewOf(m_pageB));
    QVERIFY(!PZLoadingView::isShownOn(m_pageB)); // refused while A shows: nothing pending on B
    // findChildren searches the whole tree below the page, so a count of 1 also rules out a second
    // indicator nested deeper.
    QCOMPARE(m_pageA->findChildren<PZLoadingView *>().size(), 1);
    QCOMPARE(PZLoadingView::loadingViewOf(m_pageA)->message(), QStringLiteral("加载中"));

    PZLoadingView::hideLoading(m_pageA);
    flush();
    QVERIFY(!PZLoadingView::isShowing());
    QVERIFY(!PZLoadingView::loadingViewOf(m_pageA));
    QVERIFY(!PZLoadingView::isShownOn(m_pageA));
    PZLoadingView::showLoading(m_pageB);
    flush();
    QVERIFY(PZLoadingView::loadingViewOf(m_pageB));
    // Show then hide in one turn keeps their order.
    PZLoadingView::hideLoading(m_pageB);
    PZLoadingView::showLoading(m_pageA);
    PZLoadingView::hideLoading(m_pageA);
    flush();
    QVERIFY(!PZLoadingView::isShowing());
    QVERIFY(!PZLoadingView::loadingViewOf(m_pageA));
    QVERIFY(!PZLoadingView::isShownOn(m_pageA));
}

void tst_PZLoadingAndToast::loadingCoversItsViewAndSwallowsTouches()
{
    auto *button = new QWidget(m_pageA);
    button->setGeometry(m_pageA->rect());
    button->show();
    PZLoadingView::showLoading(m_pageA);
    flush();
    PZLoadingView *loading = PZLoadingView::loadingViewOf(m_pageA);
    QCOMPARE(loading->geometry(), m_pageA->rect());
    // childAt gives the deepest visible child at the point. The button fills the page, so getting
    // the loading view or a part of it instead shows that the indicator lies on top and takes the
    // press.
    QVERIFY(loading->isAncestorOf(m_pageA->childAt(5, 5)) || m_pageA->childAt(5, 5) == loading);
    m_pageA->resize(375, 300);
    // No flush follows the resize: the indicator has to take the new size within the resize call
    // itself.
    QCOMPARE(loading->geometry(), m_pageA->rect());
}

void tst_PZLoadingAndToast::loadingTextIsOptional_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("labelShown");
    QTest::newRow("with text") << QStringLiteral("提交中") << true;
    QTest::newRow("without text") << QString() << false;
}

void tst_PZLoadingAndToast::loadingTextIsOptional()
{
    QFETCH(QString, message);
    QFETCH(bool, labelShown);
    PZLoadingView::showLoadingWithMessage(m_pageA, message);
    flush();
    PZLoadingView *loading = PZLoadingView::loadingViewOf(m_pageA);
    QVERIFY(loading);
    bool anyLabelShown = false;
    // A label that exists but is hidden counts as not shown, so the row without text passes with a
    // hidden label or with none.
    for (QLabel *label : loading->findChildren<QLabel *>())
        anyLabelShown = anyLabelShown || label->isVisible();
    QCOMPARE(anyLabelShown, labelShown);
}

void tst_PZLoadingAndToast::destroyedViewReleasesLoading()
{
    auto *page = new QWidget(m_window);
    PZLoadingView::showLoading(page);
    flush();
    QVERIFY(PZLoadingView::isShowing());
    delete page;
    // Checked with no flush in between: deleting the page has to release the app-wide state at
    // once, or the next show would be refused.
    QVERIFY(!PZLoadingView::isShowing());
    PZLoadingView::showLoading(m_pageA);
    flush();
    QVERIFY(PZLoadingView::loadingViewOf(m_pageA));
}

// A page whose child page still shows its indicator hides its own one, not the child's.
void tst_PZLoadingAndToast::hideRemovesTheViewsOwnLoading()
{
    auto *child = new QWidget(m_pageA);
    child->setGeometry(0, 0, 375, 200);
    child->show();
    PZLoadingView::showLoading(child);
    flush();
    PZLoadingView *childLoading = PZLoadingView::loadingViewOf(child);
    QVERIFY(childLoading);
    // The child's indicator stays while the page starts its own.
    PZLoadingView::hideLoading(m_pageB);
    flush();
    // The hide on page B, which has no indicator of its own, has ended the app-wide loading state,
    // so this show is accepted although the child's indicator is still there.
    PZLoadingView::showLoading(m_pageA);
    flush();
    PZLoadingView *own = PZLoadingView::loadingViewOf(m_pageA);
    QVERIFY(own);
    QVERIFY(own != childLoading);
    QCOMPARE(own->parentWidget(), m_pageA);
    PZLoadingView::hideLoading(m_pageA);
    flush();
    QVERIFY(PZLoadingView::loadingViewOf(child) == childLoading);
    // With its own indicator gone, the page's lookup goes down to the child's. While both existed
    // it answered the page's own.
    QVERIFY(PZLoadingView::loadingViewOf(m_pageA) == childLoading);
    PZLoadingView::hideLoading(child);
    flush();
    QVERIFY(!PZLoadingView::loadingViewOf(m_pageA));
}

void tst_PZLoadingAndToast::serviceSeamReachesWindowToast()
{
    PZToastOverlay::install();
    PZToastPresenter::makeToastWithMessage(QStringLiteral("网络连接失败，请检查网络"));
    // The overlay may need several turns of the event loop to appear; last() must not be called
    // before the list has an entry.
    QTRY_VERIFY(!PZToastOverlay::overlaysOn(m_window).isEmpty());
    QCOMPARE(PZToastOverlay::overlaysOn(m_window).last()->message(), QStringLiteral("网络连接失败，请检查网络"));
    qDeleteAll(PZToastOverlay::overlaysOn(m_window));
}

void tst_PZLoadingAndToast::serviceSeamReachesSharedHud()
{
    PZToastPresenter::setPresenter(QNSVP::toastPresenter());
    PZToastPresenter::makeToastWithMessage(QStringLiteral("服务出错，请稍后重试"));
    flush();
    QVERIFY(QNSVP::isShowing());
    QCOMPARE(QNSVP::lastMessage(), QStringLiteral("服务出错，请稍后重试"));
    QVERIFY(QNSVP::touchesPassThrough());
    // The presenter keeps its own record of messages, also when the HUD does the showing.
    QVERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("服务出错，请稍后重试")));
}

QN_TEST_MAIN(tst_PZLoadingAndToast)
#include "tst_PZLoadingAndToast.moc"
