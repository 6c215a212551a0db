/*
 * Takes the closed-store notice through its life on a shown navigation window: raised directly, by
 * a gateway answer or by the mini-app call, faded in, tapped away, and followed or not by a push
 * of the store list. The tests share one gateway, while init() builds a new window for each of
 * them. The showing flag, the last message and the live-variant setting are held outside the
 * window, so init() and cleanup() put the flag and the setting back by hand. Tests that tap wait
 * for the fade-in to get going or to end first, since the fade is a child animation of the notice.
 */
#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "PZNetworkServiceManager.h"
#include "PZPopTemporarilyClosedApi.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNTemporailyClosedNoticeView.h"
#include "QNTemporailyClosedView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>

namespace {
// Stands for the store list page of the account module.
QList<QNTemporailyClosedNoticeView *> noticesOn(QWidget *window)
{
    // Direct children only: this counts overlays laid on the window itself, not widgets nested
    // inside its pages.
    return window->findChildren<QNTemporailyClosedNoticeView *>(Qt::FindDirectChildrenOnly);
}
} // namespace

class tst_QNTemporarilyClosedNotice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory and before the window, so on destruction the window goes first,
    // then the gateway, then the directory the gateway was started on.
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNNavigationViewController> m_window;

    // Raises a notice through the public entry point and returns the last one on the window, or
    // null when none came up. With a notice already up, the result may be that earlier one, so a
    // non-null pointer proves a new notice only if the window had none before.
    QNTemporailyClosedNoticeView *raise(const QString &message)
    {
        QNTemporailyClosedView::temporarilyClosedViewWithMessage(message).show();
        const auto notices = noticesOn(m_window.get());
        return notices.isEmpty() ? nullptr : notices.last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // The store list is the account module's page, not linked here: its push shows the
        // fallback page naming it.
        CTMediatorFallbackPage::install();
        QNTemporailyClosedNoticeView::install();
    }
    void cleanupTestCase() { m_gateway->stop(); }
    void init()
    {
        // closingOpensTheStoreList() writes this flag, and defaults outlive the window; a value
        // left on would give later tests the live layout.
        QNUserDefaults::removeObjectForKey(QNTemporailyClosedView::kLiveVariantKey);
        m_window = std::make_unique<QNNavigationViewController>(new QNBaseViewController);
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // noticesOn() returns its own list, so deleting the notices does not disturb the loop.
        // Deleting skips the closing path a tap would take, which is why the showing flag is
        // lowered separately below.
        for (auto *notice : noticesOn(m_window.get()))
            delete notice;
        QNTemporailyClosedView::setShowing(false);
        m_window.reset();
    }

    void oneNoticeAtATime()
    {
        QNTemporailyClosedNoticeView *first = raise("店铺已打烊");
        QVERIFY(first);
        QVERIFY(QNTemporailyClosedView::isShowing());
        QCOMPARE(first->messageLabel()->text(), QString("店铺已打烊"));
        QCOMPARE(first->geometry(), m_window->rect());
        QTRY_COMPARE(first->opacity(), 1.0);
        // Shown, the backdrop beside the card is black at 0.6, as drawn.
        const QNTestLines::Drawn dim = QNTestLines::drawnAt(first, {5, 5});
        // Alpha is read back from drawn pixels, where one step is 1/255, about 0.004; the 0.02
        // allows for rounding but not for a different dimming.
        QVERIFY2(qAbs(dim.alpha - 0.6) < 0.02, qPrintable(QString::number(dim.alpha)));
        QCOMPARE(dim.colour, QColor(Qt::black));
        raise("second answer");
        // A notice dropped with deleteLater() stays a child of the window until its deferred
        // delete runs, so those are flushed before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(noticesOn(m_window.get()).size(), 1);
        QCOMPARE(QNTemporailyClosedView::lastMessage(), QString("second answer"));
    }

    // The notice fades in and out over 0.2 s on the platform's ease-in-out curve, its card
    // with the dimmed backdrop: a quarter of the way in it has come less than a quarter.
    void fadesWithItsCardEasingInAndOut_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("coming up") << false;
        QTest::newRow("going") << true;
    }
    void fadesWithItsCardEasingInAndOut()
    {
        QFETCH(bool, closing);
        QPointer<QNTemporailyClosedNoticeView> notice = raise("m");
        QVERIFY(notice);
        if (closing) {
            QTRY_COMPARE(notice->opacity(), 1.0);
            // The fade-in's animation must be gone before the tap, or the search below could find
            // it instead of the fade-out.
            QTRY_VERIFY(!notice->findChild<QVariantAnimation *>());
            QN_TAP(notice, QPoint(5, 5));
        }
        auto *fade = notice->findChild<QVariantAnimation *>();
        QVERIFY(fade);
        QCOMPARE(fade->duration(), 200);
        // Paused, the fade no longer follows the wall clock, so setCurrentTime() can place it at
        // an exact moment however slow the machine is.
        fade->pause();
        // How far the fade has come at `ms`, the card drawn as faded as the backdrop.
        const auto progressAt = [&](int ms) {
            fade->setCurrentTime(ms);
            const bool together = notice->cardOpacity() == notice->opacity();
            // Progress runs from 0 to 1 in both directions: an opacity of 0.9 while closing is 0.1
            // of the way. A card out of step with the backdrop gives -1, which fails each of the
            // range checks below.
            return together ? (closing ? 1.0 - notice->opacity() : notice->opacity()) : -1.0;
        };
        // 50 of 200 ms is a quarter of the time; a linear fade would give 0.25 here and fail the
        // 0.2 limit.
        const double quarter = progressAt(50);
        QVERIFY2(quarter >= 0 && quarter < 0.2, qPrintable(QString::number(quarter)));
        QVERIFY(qAbs(progressAt(100) - 0.5) < 0.01);
        QVERIFY(progressAt(150) > 0.8);
        // The fade has to run to its end, because the closing notice is deleted only after it.
        fade->resume();
        if (closing) {
            QTRY_VERIFY(notice.isNull());
        } else {
            QTRY_COMPARE(notice->opacity(), 1.0);
            QCOMPARE(notice->cardOpacity(), 1.0);
        }
    }

    // An empty message is still a closed-store answer, so it raises a notice with a blank label.
    void emptyMessageStillShows()
    {
        QNTemporailyClosedNoticeView *notice = raise(QString());
        QVERIFY(notice);
        QVERIFY(notice->messageLabel()->text().isEmpty());
    }

    void pressInsideTheCardDoesNothing()
    {
        QNTemporailyClosedNoticeView *notice = raise("m");
        QTRY_COMPARE(notice->opacity(), 1.0);
        QTRY_VERIFY(!notice->findChild<QVariantAnimation *>()); // the fade-in is over
        QN_TAP(notice, notice->popView()->geometry().center());
        // Checked straight after the tap: a closing tap starts its fade at once, as the fade test
        // relies on.
        QVERIFY(!notice->findChild<QVariantAnimation *>()); // no fade-out started
        QVERIFY(QNTemporailyClosedView::isShowing());
        QCOMPARE(noticesOn(m_window.get()).size(), 1);
    }

    // The layout follows the live flag at opening, the store list the flag at closing: in each row
    // opensStoreList is the opposite of liveAtClose, and the last two rows switch the flag in
    // between to tell the two readings apart.
    void closingOpensTheStoreList_data()
    {
        QTest::addColumn<bool>("liveAtOpen");
        QTest::addColumn<bool>("liveAtClose");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<bool>("opensStoreList");
        QTest::newRow("plain, dimmed area") << false << false << false << true;
        QTest::newRow("plain, confirm button") << false << false << true << true;
        QTest::newRow("live") << true << true << true << false;
        QTest::newRow("flag switched on while up") << false << true << false << false;
        QTest::newRow("flag switched off while up") << true << false << true << true;
    }
    void closingOpensTheStoreList()
    {
        QFETCH(bool, liveAtOpen);
        QFETCH(bool, liveAtClose);
        QFETCH(bool, byButton);
        QFETCH(bool, opensStoreList);
        QNUserDefaults::setBool(liveAtOpen, QNTemporailyClosedView::kLiveVariantKey);
        QPointer<QNTemporailyClosedNoticeView> notice = raise("m");
        QVERIFY(notice);
        QCOMPARE(notice->isLiveLayout(), liveAtOpen);
        QTRY_VERIFY(notice->popView()->isVisible());
        QNUserDefaults::setBool(liveAtClose, QNTemporailyClosedView::kLiveVariantKey);
        if (byButton)
            QN_TAP(notice->confirmButton());
        else
            QN_TAP(notice, QPoint(5, 5));
        QTRY_VERIFY(!QNTemporailyClosedView::isShowing());
        QTRY_VERIFY(notice.isNull());
        // The fallback page keeps the name of the page asked for in "missingName", so this proves
        // which page was pushed. A push leaves two controllers, the root and the fallback; without
        // one the root stands alone.
        QWidget *top = m_window->topViewController();
        const bool pushed = qobject_cast<CTMediatorFallbackPage *>(top)
                            && top->property("missingName").toString() == QStringLiteral("AMSelectAccountVC");
        QCOMPARE(pushed, opensStoreList);
        QCOMPARE(m_window->viewControllers().size(), opensStoreList ? 2 : 1);
        // After closing, the next answer may raise a new notice.
        QVERIFY(raise("again"));
    }

    void noWindowNoNotice()
    {
        // A hidden window counts as none. The flag has to stay down too, or it would report a
        // notice that is not on screen.
        m_window->hide();
        QNTemporailyClosedView::temporarilyClosedViewWithMessage("m").show();
        QVERIFY(!QNTemporailyClosedView::isShowing());
    }

    void closedStoreAnswerRaisesTheNotice()
    {
        // The request road's answer hook, against the loopback gateway.
        m_gateway->setFixture(QStringLiteral("/store/closed"),
                              QJsonObject{{"errcode", "1010920200020"}, {"errmsg", "店铺已暂停营业"}});
        bool answered = false;
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/store/closed"), QString(), {},
                                      [&answered](bool, const PZNetworkResponseModel &) { answered = true; });
        // Waits for the request's own callback, not for the notice: by the time the caller is
        // answered the notice must already be up.
        QTRY_VERIFY(answered);
        const auto notices = noticesOn(m_window.get());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first()->messageLabel()->text(), QString("店铺已暂停营业"));
    }

    void miniAppPageRaisesTheNotice()
    {
        PZPopTemporarilyClosedApi api;
        bool answered = false;
        api.extCallApiWithParams({{"vueParams", QVariantMap{{"errmsg", "暂停营业"}}}},
                                 [&answered](const QVariant &, const QVariant &) { answered = true; });
        const auto notices = noticesOn(m_window.get());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first()->messageLabel()->text(), QString("暂停营业"));
        // The notice is up as soon as the call returns, yet the page's callback has not been
        // called.
        QVERIFY(!answered);
    }
};

QN_TEST_MAIN(tst_QNTemporarilyClosedNotice)
#include "tst_QNTemporarilyClosedNotice.moc"
