/*
 * Checks the toast overlay: where it sits, how long it stays, how requests queue up and whether
 * touches reach the page below. A request does not touch the screen at once; its work is queued,
 * so the tests call settle() before they look. Hiding has two stages as well: dismiss() starts a
 * fade during which the toast still counts as showing, and finishHideAnimation() ends that fade at
 * once and brings up the next request. The overlay is one shared object that outlives a single
 * test, so cleanup() has to detach it from the window.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "QNSVP.h"

namespace {
using QNTestEvents::settle;
} // namespace

class tst_QNKitToast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void emptyMessageShowsNothing_data();
    void emptyMessageShowsNothing();
    void placementByType_data();
    void placementByType();
    void unknownTypeKeepsPreviousModeAndOffset();
    void requestWhileShowingOrFadingWaits();
    void repeatedTextIsNotQueuedTwice();
    void zeroDurationStaysUntilDismiss();
    void durationHidesAndRunsCompletion();
    void touchesPassOrAreSwallowed_data();
    void touchesPassOrAreSwallowed();
    void callableFromAnotherThread();
    void overlayFollowsWindowSize();

private:
    // Both are made anew for each test. The page is a child of the window and is deleted with it.
    QWidget *m_window = nullptr;
    QPushButton *m_page = nullptr;
};

void tst_QNKitToast::init()
{
    m_window = new QWidget;
    m_window->resize(375, 812);
    m_page = new QPushButton(QStringLiteral("page"), m_window);
    // The page fills the window, so a hit test that gets through the overlay finds it at whatever
    // point is tried.
    m_page->setGeometry(m_window->rect());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_QNKitToast::cleanup()
{
    // This must come before the window is deleted. A shown overlay is a child of the window and
    // would be destroyed along with it, leaving later tests without it.
    QNSVP::dismissAll();
    settle();
    QVERIFY(!QNSVP::isShowing());
    delete m_window;
    m_window = nullptr;
}

void tst_QNKitToast::emptyMessageShowsNothing_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type <= 4; ++type)
        QTest::addRow("type %d", type) << type;
}

void tst_QNKitToast::emptyMessageShowsNothing()
{
    QFETCH(int, type);
    // A null string and an empty one are both tried, with different durations and edit flags, as
    // neither may bring up an empty bubble.
    QNSVP::showSVPWithType(type, QString(), 2, true, nullptr);
    QNSVP::showSVPWithType(type, QStringLiteral(""), 0, false, nullptr);
    settle();
    QVERIFY(!QNSVP::isShowing());
    QVERIFY(QNSVP::hud()->parentWidget() == nullptr);
}

void tst_QNKitToast::placementByType_data()
{
    QTest::addColumn<int>("type");
    // The expected offset from the window centre in sixths of the window height, negative for
    // above.
    QTest::addColumn<int>("sixths");
    QTest::addColumn<int>("mode");
    QTest::newRow("0 above") << 0 << -1 << int(QNSVP::Mode::Text);
    QTest::newRow("1 centred") << 1 << 0 << int(QNSVP::Mode::Text);
    QTest::newRow("2 below") << 2 << 1 << int(QNSVP::Mode::Text);
    QTest::newRow("3 spinner") << 3 << 0 << int(QNSVP::Mode::Indeterminate);
    QTest::newRow("4 custom") << 4 << 0 << int(QNSVP::Mode::CustomView);
}

void tst_QNKitToast::placementByType()
{
    QFETCH(int, type);
    QFETCH(int, sixths);
    QFETCH(int, mode);
    QNSVP::showSVPWithType(type, QStringLiteral("请输入正确的手机号"), 0, true, nullptr);
    QVERIFY(!QNSVP::isShowing()); // the screen work is queued
    settle();
    QVERIFY(QNSVP::isShowing());
    QCOMPARE(int(QNSVP::currentMode()), mode);
    // For a window 812 high one sixth is 135.33, so type 2 gives 135, type 0 gives -135 and the
    // centred types give 0.
    QCOMPARE(QNSVP::currentOffsetY(), qRound(812 / 6.0 * sixths));
    QWidget *hud = QNSVP::hud();
    QCOMPARE(hud->parentWidget(), m_window);
    QVERIFY(hud->isVisible());
    // The bubble itself sits at the offset from the window centre.
    auto *bezel = hud->findChild<QWidget *>(QStringLiteral("QNSVPBezel"));
    QVERIFY(bezel);
    // Type 2 puts the middle of the bubble at 406 + 135 = 541. One pixel of slack is allowed
    // because QRect rounds its centre to whole pixels.
    QVERIFY(qAbs(bezel->geometry().center().y() - (812 / 2 + QNSVP::currentOffsetY())) <= 1);
    auto *label = hud->findChild<QLabel *>(QStringLiteral("detailsLabel"));
    QCOMPARE(label->text(), QStringLiteral("请输入正确的手机号"));
}

void tst_QNKitToast::unknownTypeKeepsPreviousModeAndOffset()
{
    // Type 2 leaves text mode and an offset below the centre behind. The toast is then fully
    // hidden, so type 7, which sets neither, shows at once and reveals what was kept.
    QNSVP::showSVPWithType(2, QStringLiteral("first"), 0, true, nullptr);
    settle();
    QNSVP::dismiss();
    settle();
    QNSVP::finishHideAnimation();
    QNSVP::showSVPWithType(7, QStringLiteral("second"), 0, true, nullptr);
    settle();
    QVERIFY(QNSVP::isShowing());
    QCOMPARE(QNSVP::lastMessage(), QStringLiteral("second"));
    QCOMPARE(QNSVP::currentMode(), QNSVP::Mode::Text);
    QVERIFY(QNSVP::currentOffsetY() > 0);
}

void tst_QNKitToast::requestWhileShowingOrFadingWaits()
{
    QNSVP::showSVPWithType(1, QStringLiteral("复制成功"), 0, true, nullptr);
    settle();
    QNSVP::showSVPWithType(2, QStringLiteral("保存成功"), 0, true, nullptr);
    settle();
    // The first stays on screen; the second waits for it.
    QCOMPARE(QNSVP::lastMessage(), QStringLiteral("复制成功"));
    QCOMPARE(QNSVP::queuedCount(), 1);

    // Still fading out: a third one waits too, behind the second.
    QNSVP::dismiss();
    settle();
    QVERIFY(QNSVP::isShowing());
    QNSVP::showSVPWithType(1, QStringLiteral("小票打印中"), 0, true, nullptr);
    settle();
    QCOMPARE(QNSVP::queuedCount(), 2);
    QNSVP::finishHideAnimation();
    // The fade over, the next one is on screen with its own type.
    QVERIFY(QNSVP::isShowing());
    QCOMPARE(QNSVP::lastMessage(), QStringLiteral("保存成功"));
    QCOMPARE(QNSVP::currentOffsetY(), qRound(812 / 6.0));
    QVERIFY(QNSVP::hud()->isVisible());
    QNSVP::dismiss();
    settle();
    QNSVP::finishHideAnimation();
    QCOMPARE(QNSVP::lastMessage(), QStringLiteral("小票打印中"));
    // Back to 0 from the 135 of the toast before: the type waits in the queue together with its
    // text.
    QCOMPARE(QNSVP::currentOffsetY(), 0);
    QCOMPARE(QNSVP::hud()->findChild<QLabel *>(QStringLiteral("detailsLabel"))->text(), QStringLiteral("小票打印中"));
    QCOMPARE(QNSVP::queuedCount(), 0);
    QNSVP::dismiss();
    settle();
    QNSVP::finishHideAnimation();
    QVERIFY(!QNSVP::isShowing());

    // Two requests in the same loop turn: both are seen, in order.
    QNSVP::showSVPWithType(1, QStringLiteral("one"), 0, true, nullptr);
    QNSVP::showSVPWithType(1, QStringLiteral("two"), 0.01, true, nullptr);
    settle();
    QCOMPARE(QNSVP::lastMessage(), QStringLiteral("one"));
    // The fade is not cut short here. The retries let it run its real course, which shows that the
    // queue also moves on without finishHideAnimation(). The second toast then ends by its own
    // short duration.
    QNSVP::dismiss();
    QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("two"));
    QTRY_VERIFY(!QNSVP::isShowing());
    QCOMPARE(QNSVP::recentMessages().mid(QNSVP::recentMessages().size() - 2), (QStringList{"one", "two"}));
}

void tst_QNKitToast::repeatedTextIsNotQueuedTwice()
{
    int completed = 0;
    QNSVP::showSVPWithType(2, QStringLiteral("请选择客户"), 0, true, nullptr);
    settle();
    // Tapping again and again while the message is up: it is on screen already.
    for (int i = 0; i < 3; ++i)
        QNSVP::showSVPWithType(2, QStringLiteral("请选择客户"), 0, true, [&completed] { ++completed; });
    // A text that is already waiting is not queued again either, so these two calls leave one
    // entry.
    QNSVP::showSVPWithType(2, QStringLiteral("最多只能选择 20 位客户"), 0, true, nullptr);
    QNSVP::showSVPWithType(2, QStringLiteral("最多只能选择 20 位客户"), 0, true, nullptr);
    settle();
    QCOMPARE(QNSVP::queuedCount(), 1);
    QCOMPARE(completed, 3); // a request not shown still ends

    // A clean slate drops what waits.
    QNSVP::dismissAll();
    // There is no settle() in between: dismissAll() takes effect before it returns and skips the
    // fade.
    QVERIFY(!QNSVP::isShowing());
    QCOMPARE(QNSVP::queuedCount(), 0);
    QVERIFY(QNSVP::hud()->parentWidget() == nullptr);
}

void tst_QNKitToast::zeroDurationStaysUntilDismiss()
{
    int completed = 0;
    QNSVP::showSVPWithType(1, QStringLiteral("稍等"), 0, true, [&completed] { ++completed; });
    settle();
    QTest::qWait(50); // let any stray timer fire
    QVERIFY(QNSVP::isShowing());
    // The completion belongs to the end of the toast, not to its appearance, so it has not run
    // yet.
    QCOMPARE(completed, 0);
    QNSVP::dismiss();
    settle();
    QNSVP::finishHideAnimation();
    QVERIFY(!QNSVP::isShowing());
    QCOMPARE(completed, 1);
    QVERIFY(QNSVP::hud()->parentWidget() == nullptr);
}

void tst_QNKitToast::durationHidesAndRunsCompletion()
{
    int completed = 0;
    QNSVP::showSVPWithType(2, QStringLiteral("保存成功"), 0.01, true, [&completed] { ++completed; });
    settle();
    QVERIFY(QNSVP::isShowing());
    QTRY_VERIFY(!QNSVP::isShowing());
    QCOMPARE(completed, 1);
    // Idle again: the next toast shows.
    QNSVP::showSVPWithType(1, QStringLiteral("next"), 0, true, nullptr);
    settle();
    QVERIFY(QNSVP::isShowing());
}

void tst_QNKitToast::touchesPassOrAreSwallowed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allowEdit");
    QTest::addColumn<bool>("passes");
    QTest::newRow("text, allowEdit passes touches") << 1 << true << true;
    // A message never takes input, whatever its caller asked.
    QTest::newRow("text, no edit still passes them") << 1 << false << true;
    QTest::newRow("text below the centre, no edit") << 2 << false << true;
    QTest::newRow("custom view, no edit") << 4 << false << true;
    QTest::newRow("busy indicator, allowEdit passes touches") << 3 << true << true;
    // Blocking takes both a busy indicator and allowEdit set to false; the rows above miss one of
    // the two.
    QTest::newRow("busy indicator, no edit swallows them") << 3 << false << false;
}

void tst_QNKitToast::touchesPassOrAreSwallowed()
{
    QFETCH(int, type);
    QFETCH(bool, allowEdit);
    QFETCH(bool, passes);
    QNSVP::showSVPWithType(type, QStringLiteral("x"), 0, allowEdit, nullptr);
    settle();
    QCOMPARE(QNSVP::touchesPassThrough(), passes);
    // Hit-testing: away from the bubble and on it.
    for (const QPoint p : {QPoint(10, 10), m_window->rect().center()}) {
        // childAt() skips widgets that are transparent for mouse events, so it returns what a real
        // click at that point would reach.
        QWidget *hit = m_window->childAt(p);
        if (passes)
            QCOMPARE(hit, m_page);
        else
            QVERIFY(hit == QNSVP::hud() || QNSVP::hud()->isAncestorOf(hit));
    }
}

void tst_QNKitToast::callableFromAnotherThread()
{
    QThread *thread = QThread::create([] { QNSVP::showSVPWithType(1, QStringLiteral("from worker"), 0, true, nullptr); });
    thread->start();
    // Waiting here blocks the GUI thread's event loop. The call in the worker must therefore
    // return without waiting for the GUI thread, or this would time out. The toast appears later,
    // once the retries below let events run.
    QVERIFY(thread->wait(5000));
    delete thread;
    QTRY_VERIFY(QNSVP::isShowing());
    QCOMPARE(QNSVP::hud()->parentWidget(), m_window);
    QCOMPARE(QNSVP::lastMessage(), QStringLiteral("from worker"));
}

void tst_QNKitToast::overlayFollowsWindowSize()
{
    QNSVP::showSVPWithType(2, QStringLiteral("x"), 0, false, nullptr);
    settle();
    // The offset is worked out again for the new height while the toast is up: 600 / 6 = 100.
    m_window->resize(400, 600);
    settle();
    QCOMPARE(QNSVP::hud()->geometry(), m_window->rect());
    QCOMPARE(QNSVP::currentOffsetY(), 100);
}

QN_TEST_MAIN(tst_QNKitToast)
#include "tst_QNKitToast.moc"
