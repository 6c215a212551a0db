// The workbench's activity entry through the marketing router, against the sandbox gateway: the
// ranking notice once a day (again after midnight on the app's clock) or every time the guide
// workbench asks, the float button shown (also when the answer switched it off), tapped and
// dragged, what a tap opens, the group event's notice taking the ranking's place and its taps
// opening the event's board, what the sandbox's stores show as their fixtures stand, nothing
// asked for a non-guide on the guide workbench, and the dismissal when the workbench goes.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "Date_PZ.h"
#include "ECActivityEntry.h"
#include "ECActivityFloatBtn.h"
#include "ECActivityFloatComponent.h"
#include "ECActivityPreViewController.h"
#include "ECGroupActivityDetailController.h"
#include "ECTestRanking.h"
#include "ECTestStore.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "QNUserInput.h"
#include "SandboxGateway.h"
#include "SandboxRankingActivities.h"
#include "Target_VAVIrezorir_Market.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
const QString kAeNotice = QStringLiteral("VAVIrezorir.guide.getActivityNoticeInfo");
const QString kAeGroup = QStringLiteral("VAVIrezorir.activity.getOrderRank");
constexpr qint64 kAeHour = 3600000;
constexpr qint64 kAeGroupActivity = 99001;
// 2026-12-20 23:30 in the UTC+8 device zone.
constexpr qint64 kAeLateEvening = ECTestRanking::kNowMs + 13 * kAeHour + kAeHour / 2;
} // namespace

class tst_ECActivityEntry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNBaseViewController> m_page;

    SandboxRankingActivities &ranking() const { return m_stage.gateway()->service<SandboxRankingActivities>(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    ECActivityPreViewController *notice() const { return ECActivityPreViewController::sharedECActivityPreViewController(); }

    // The e-commerce workbench asks (showActivity NO, fromCommon YES) or the guide's (its flag).
    void ask(bool showActivity, bool fromCommon)
    {
        const int before = m_stage.gateway()->count(kAeNotice) + m_stage.gateway()->count(kAeGroup);
        Target_VAVIrezorir_Market target;
        target.Action_GetRankingListActiveStatus({{"showActivity", showActivity}, {"fromCommon", fromCommon}});
        QTRY_VERIFY(m_stage.gateway()->count(kAeNotice) + m_stage.gateway()->count(kAeGroup) > before);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Let the answers' work (the notice, the float's picture) finish.
        QCoreApplication::processEvents();
    }
    void dismiss()
    {
        Target_VAVIrezorir_Market target;
        target.Action_DismissActivityEntry({});
    }
    static bool floatShown()
    {
        return ECActivityFloatComponent::instance() && ECActivityFloatComponent::instance()->isVisible();
    }
    bool opensDetail(QWidget *top) const
    {
        return top && top != m_page
            && (top->property("missingName").toString() == QLatin1String("ECActivityDetailViewController")
                || QLatin1String(top->metaObject()->className()) == QLatin1String("ECActivityDetailViewController"));
    }
    // The group event's board, opened by class name for the fixture's event.
    bool opensGroupBoard(QWidget *top) const
    {
        auto *board = qobject_cast<ECGroupActivityDetailController *>(top);
        return board && board->activityId == kAeGroupActivity && !nav()->isTransitionRunning();
    }
    // Back from the page on top through its bar's back button, once its requests are answered.
    void tapBack()
    {
        QWidget *top = nav()->topViewController();
        QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(top);
        QVERIFY(item && item->customView());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QN_TAP(item->customView());
        QTRY_VERIFY(nav()->topViewController() != top && !nav()->isTransitionRunning());
    }
    void switchNoticeOn(int frequence, const QString &floatPicture = QStringLiteral("keep"))
    {
        QJsonObject sample = ranking().noticeSample();
        sample.insert(QStringLiteral("noticeFrequenceType"), frequence);
        if (floatPicture != QLatin1String("keep"))
            sample.insert(QStringLiteral("floatImgUrl"), floatPicture);
        ranking().setNotice(QStringLiteral("7001"), sample);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        // A page not built yet opens the fallback page, which names what was asked for.
        CTMediatorFallbackPage::install();
        // The group event's board is built; the ranking's detail page still falls back.
        QNClassRegistry::instance().registerClass<ECGroupActivityDetailController>();
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        SandboxGateway::Session session = m_stage.gateway()->session();
        session.wid = QStringLiteral("10006");
        m_stage.gateway()->setSession(session);
        Date_PZ::setTimeZoneForTesting(QTimeZone(8 * 3600));
    }

    void cleanupTestCase()
    {
        dismiss();
        Date_PZ::setTimeZoneForTesting(std::nullopt);
        QNClock::reset();
    }

    void init()
    {
        dismiss();
        QVERIFY(m_stage.reset());
        ECTestRanking::beginCase(*m_stage.gateway());
        // Each case switches on what it needs: the store starts with everything off.
        ranking().setNotice(QStringLiteral("7001"), ranking().noticeOff());
        ranking().setGroupEntry(QStringLiteral("7001"), ranking().groupOff());
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECActivityEntry::kGuideActivityShowDateKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECActivityEntry::kGroupActivityShowDateKey));
        ECTestRanking::setAppClock(*m_stage.gateway(), kAeLateEvening);
        m_page = m_stage.push(new QNBaseViewController());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // Switched off for the store: nothing comes up, and nothing is toasted.
    void nothingByDefault()
    {
        ask(true, true);
        QVERIFY(!notice()->isPresented());
        QVERIFY(!floatShown());
        QVERIFY(!QNTestToast::shown());
    }

    // Once a day: the first ask of the day shows it, the second not, the first after midnight again.
    void noticeOnceADay()
    {
        switchNoticeOn(1);
        ask(false, true);
        QVERIFY(notice()->isPresented());
        QN_TAP(notice()->closeBtn());
        QVERIFY(!notice()->isPresented());
        ask(false, true);
        QVERIFY(!notice()->isPresented());
        QVERIFY(ECActivityEntry::showActivityNoitceInToday());
        QNClock::advance(kAeHour);
        QVERIFY(!ECActivityEntry::showActivityNoitceInToday());
        ask(false, true);
        QVERIFY(notice()->isPresented());
    }

    void noticeFrequence_data()
    {
        QTest::addColumn<int>("frequence");
        QTest::addColumn<bool>("showActivity");
        QTest::addColumn<int>("shownOfThree");
        QTest::newRow("every time, asked with show") << 2 << true << 3;
        QTest::newRow("every time, asked without show") << 2 << false << 0;
        QTest::newRow("once a day, asked with show") << 1 << true << 1;
        QTest::newRow("never (3)") << 3 << true << 0;
        QTest::newRow("never (0)") << 0 << true << 0;
    }
    void noticeFrequence()
    {
        QFETCH(int, frequence);
        QFETCH(bool, showActivity);
        QFETCH(int, shownOfThree);
        switchNoticeOn(frequence);
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            ask(showActivity, true);
            if (notice()->isPresented()) {
                ++shown;
                QN_TAP(notice()->closeBtn());
            }
        }
        QCOMPARE(shown, shownOfThree);
    }

    // A day whose answer had no picture uses no day.
    void noPictureUsesNoDay()
    {
        QJsonObject sample = ranking().noticeSample();
        sample.insert(QStringLiteral("noticeImgUrl"), QString());
        ranking().setNotice(QStringLiteral("7001"), sample);
        ask(false, true);
        QVERIFY(!notice()->isPresented());
        QVERIFY(!ECActivityEntry::showActivityNoitceInToday());
        switchNoticeOn(1);
        ask(false, true);
        QVERIFY(notice()->isPresented());
    }

    // Tapping the notice's picture opens the activity's detail beneath the notice.
    void noticeTapOpensTheDetail()
    {
        switchNoticeOn(1);
        ask(false, true);
        QTRY_VERIFY(!notice()->containerView()->pixmap().isNull());
        QN_TAP(notice()->containerView());
        QTRY_VERIFY(opensDetail(nav()->topViewController()) && !nav()->isTransitionRunning());
        QVERIFY(notice()->isPresented());
        QN_TAP(notice()->closeBtn());
        QVERIFY(!notice()->isPresented());
    }

    // The float button shows with a picture, even when the answer switched it off; a tap opens
    // the detail, and the workbench going dismisses it with the notice.
    void floatShownTappedAndDismissed()
    {
        QJsonObject sample = ranking().noticeSample();
        sample.insert(QStringLiteral("isOpenFloat"), 0);
        sample.insert(QStringLiteral("isOpenNotice"), 0);
        ranking().setNotice(QStringLiteral("7001"), sample);
        ask(false, true);
        QVERIFY(floatShown());
        ECActivityFloatComponent *component = ECActivityFloatComponent::instance();
        const int w = m_stage.window()->width();
        const int h = m_stage.window()->height();
        const int tabBar = PZIphoneAdaptation::isIPhoneX() ? 83 : 49;
        QCOMPARE(component->geometry(), QRect(w - 60 - 15, h - tabBar - 60 - 120, 60, 60));
        QTRY_VERIFY(ECActivityFloatComponent::suspendButton()->hasPicture());
        QN_TAP(ECActivityFloatComponent::suspendButton());
        QTRY_VERIFY(opensDetail(nav()->topViewController()) && !nav()->isTransitionRunning());
        // Above the page just pushed.
        QN_REACHABLE(ECActivityFloatComponent::suspendButton());
        dismiss();
        QVERIFY(!floatShown());
        dismiss(); // nothing left to dismiss: no effect
        QVERIFY(!floatShown());
    }

    // An alert or sheet presented over the window covers the button like the page beneath it;
    // a page pushed later stays under it.
    void floatStaysUnderWhatIsPresented()
    {
        QJsonObject sample = ranking().noticeSample();
        sample.insert(QStringLiteral("isOpenFloat"), 0);
        sample.insert(QStringLiteral("isOpenNotice"), 0);
        ranking().setNotice(QStringLiteral("7001"), sample);
        ask(false, true);
        QVERIFY(floatShown());
        QTRY_VERIFY(ECActivityFloatComponent::suspendButton()->hasPicture());
        QPointer<PZAlertController> alert = PZAlertController::alertWithTitle(QStringLiteral("提示"), QStringLiteral("取消"),
                                                                             QStringLiteral("确定"), nullptr);
        QVERIFY(alert);
        // The builder presents it over the top-most page a moment later.
        QTRY_VERIFY(alert && alert->isVisible());
        QTRY_VERIFY(!QNUserInput::whyUnreachable(ECActivityFloatComponent::suspendButton()).isEmpty());
        QCOMPARE(m_stage.window()->childAt(ECActivityFloatComponent::instance()->geometry().center()) == nullptr
                     || !ECActivityFloatComponent::instance()->isAncestorOf(
                         m_stage.window()->childAt(ECActivityFloatComponent::instance()->geometry().center())),
                 true);
        alert->dismissAlertView();
        QTRY_VERIFY(!alert || !alert->isVisible());
        QTRY_VERIFY(QNUserInput::whyUnreachable(ECActivityFloatComponent::suspendButton()).isEmpty());
        dismiss();
    }

    // No picture address, also the server's null-like texts: no float button and no notice (the
    // day stays unused).
    void floatWithoutPictureNotShown_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("null text") << QStringLiteral("null");
        QTest::newRow("(null) text") << QStringLiteral("(null)");
    }
    void floatWithoutPictureNotShown()
    {
        QFETCH(QString, address);
        QJsonObject sample = ranking().noticeSample();
        sample.insert(QStringLiteral("noticeFrequenceType"), 1);
        sample.insert(QStringLiteral("floatImgUrl"), address);
        sample.insert(QStringLiteral("noticeImgUrl"), address);
        ranking().setNotice(QStringLiteral("7001"), sample);
        ask(false, true);
        QVERIFY(!floatShown());
        QVERIFY(!notice()->isPresented());
        QVERIFY(!ECActivityEntry::showActivityNoitceInToday());
    }

    // A move of 1 point is a tap, 3 points a drag; either way it snaps 15 points from the nearer
    // side, and high up to below the status bar.
    void floatDragged_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("tapped");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y"); // -1: where it was let go
        const int status = PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
        QTest::newRow("1 point: a tap") << QPoint(1, 0) << true << 375 - 60 - 15 << -1;
        QTest::newRow("3 points: a drag") << QPoint(-3, 0) << false << 375 - 60 - 15 << -1;
        QTest::newRow("to the left half") << QPoint(-250, -100) << false << 15 << -1;
        QTest::newRow("to the top") << QPoint(-20, -600) << false << 375 - 60 - 15 << status + 44;
    }
    void floatDragged()
    {
        QFETCH(QPoint, delta);
        QFETCH(bool, tapped);
        QFETCH(int, x);
        QFETCH(int, y);
        switchNoticeOn(3);
        ask(false, true);
        QVERIFY(floatShown());
        ECActivityFloatComponent *component = ECActivityFloatComponent::instance();
        // Back where the button starts, whatever the row before left.
        const int tabBar = PZIphoneAdaptation::isIPhoneX() ? 83 : 49;
        component->move(m_stage.window()->width() - 75, m_stage.window()->height() - tabBar - 180);
        const int startY = component->y();
        int taps = 0;
        ECActivityFloatComponent::suspendButton()->floatBtnActionCallBackBlock = [&taps] { ++taps; };
        QN_SWIPE(ECActivityFloatComponent::suspendButton(), delta);
        QTRY_COMPARE(component->x(), x);
        QCOMPARE(taps, tapped ? 1 : 0);
        QCOMPARE(component->y(), y < 0 ? startY + delta.y() : y);
        QCOMPARE(nav()->topViewController(), m_page.data());
    }

    void snapping_data()
    {
        QTest::addColumn<double>("originX");
        QTest::addColumn<double>("originY");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const bool notched = PZIphoneAdaptation::isIPhoneX();
        const int top = (notched ? 44 : 20) + 44;
        const int bottom = 812 - (notched ? 83 : 49) - 60;
        QTest::newRow("centre at half the width") << 157.5 << 300.0 << 375 - 75 << 300;
        QTest::newRow("left of half") << 157.0 << 300.0 << 15 << 300;
        QTest::newRow("high") << 100.0 << 10.0 << 15 << top;
        QTest::newRow("low") << 300.0 << 780.0 << 375 - 75 << bottom;
    }
    void snapping()
    {
        QFETCH(double, originX);
        QFETCH(double, originY);
        QFETCH(int, x);
        QFETCH(int, y);
        switchNoticeOn(3);
        ask(false, true);
        ECActivityFloatComponent *component = ECActivityFloatComponent::instance();
        QVERIFY(component);
        component->move(int(originX), int(originY));
        component->setMovingDirectionWithBtnX(originX, originY);
        QTRY_COMPARE(component->pos(), QPoint(x, y));
    }

    // The group event's notice (asked with show) takes the ranking's place for that call: no
    // ranking request; the next ask of the day asks for the ranking but keeps the group's button.
    void groupNoticeFirst()
    {
        switchNoticeOn(1);
        ranking().setGroupEntry(QStringLiteral("7001"), ranking().groupSample());
        ask(true, true);
        QVERIFY(notice()->isPresented());
        QTRY_COMPARE(notice()->gifFrameCount(), 3);
        QVERIFY(notice()->gifImageView()->isVisible());
        QCOMPARE(m_stage.gateway()->count(kAeNotice), 0);
        QVERIFY(floatShown());
        QVERIFY(ECActivityEntry::showGroupActivityNoitceInToday());
        // Its picture opens the event's board beneath the notice.
        QN_TAP(notice()->gifImageView());
        QTRY_VERIFY(opensGroupBoard(nav()->topViewController()));
        QVERIFY(notice()->isPresented());
        QN_TAP(notice()->closeBtn());
        tapBack();
        QCOMPARE(nav()->topViewController(), m_page.data());

        ask(true, true);
        QTRY_COMPARE(m_stage.gateway()->count(kAeNotice), 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCoreApplication::processEvents();
        // The ranking notice comes, its float does not replace the group's (which opens the board).
        QVERIFY(notice()->isPresented());
        QVERIFY(notice()->containerView()->isVisible());
        QN_TAP(notice()->closeBtn());
        QN_TAP(ECActivityFloatComponent::suspendButton());
        QTRY_VERIFY(opensGroupBoard(nav()->topViewController()));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The group event's float button opens its board from the page on screen when it was set up.
    void groupFloatOpensTheBoard()
    {
        ranking().setGroupEntry(QStringLiteral("7001"), ranking().groupSample());
        ask(false, true);
        QVERIFY(floatShown());
        QTRY_VERIFY(ECActivityFloatComponent::suspendButton()->hasPicture());
        QN_TAP(ECActivityFloatComponent::suspendButton());
        QTRY_VERIFY(opensGroupBoard(nav()->topViewController()));
        QCOMPARE(nav()->viewControllers().at(nav()->viewControllers().size() - 2), m_page.data());
        // Above the page just pushed.
        QN_REACHABLE(ECActivityFloatComponent::suspendButton());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The page the group entry was set up from has closed: neither its float nor its notice's
    // picture opens anything.
    void groupTapsAfterThePageClosed()
    {
        ranking().setGroupEntry(QStringLiteral("7001"), ranking().groupSample());
        QPointer<QNBaseViewController> second = m_stage.push(new QNBaseViewController());
        QTRY_VERIFY(nav()->topViewController() == second.data() && !nav()->isTransitionRunning());
        ask(false, true);
        QVERIFY(floatShown());
        tapBack();
        QTRY_VERIFY(!second);
        QN_TAP(ECActivityFloatComponent::suspendButton());
        QCoreApplication::processEvents();
        QCOMPARE(nav()->topViewController(), m_page.data());
        QVERIFY(!nav()->isTransitionRunning());

        second = m_stage.push(new QNBaseViewController());
        QTRY_VERIFY(nav()->topViewController() == second.data() && !nav()->isTransitionRunning());
        ask(true, true);
        QVERIFY(notice()->isPresented());
        QTRY_COMPARE(notice()->gifFrameCount(), 3);
        // The page goes under the notice (closed by the app, not by a tap the notice covers).
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(!second);
        QN_TAP(notice()->gifImageView());
        QCoreApplication::processEvents();
        QCOMPARE(nav()->topViewController(), m_page.data());
        QVERIFY(!nav()->isTransitionRunning());
        QN_TAP(notice()->closeBtn());
    }

    // The group notice needs show YES: asked by the e-commerce workbench it is not shown, and the
    // ranking is not asked for.
    void groupNoticeWithoutShow()
    {
        switchNoticeOn(1);
        ranking().setGroupEntry(QStringLiteral("7001"), ranking().groupSample());
        ask(false, true);
        QVERIFY(!notice()->isPresented());
        QCOMPARE(m_stage.gateway()->count(kAeNotice), 0);
        QVERIFY(floatShown());
    }

    // What the sandbox's stores show a user as their fixtures stand: store 7001's group event
    // (on its workbench the float button opening the board, the notice where the guide asks
    // with show), store 7002's ranking notice once a day and its float button.
    void theFixturesStoresShowTheirs()
    {
        ranking().setNotice(QStringLiteral("7001"), {});
        ranking().setGroupEntry(QStringLiteral("7001"), {});
        ask(false, true);
        QVERIFY(floatShown());
        QVERIFY(!notice()->isPresented());
        QCOMPARE(m_stage.gateway()->count(kAeNotice), 0);
        ask(true, true);
        QVERIFY(notice()->isPresented());
        QTRY_COMPARE(notice()->gifFrameCount(), 3);
        QN_TAP(notice()->closeBtn());
        QN_TAP(ECActivityFloatComponent::suspendButton());
        QTRY_VERIFY(opensGroupBoard(nav()->topViewController()));
        tapBack();
        dismiss();

        // Another day for the store's own notice: the group's of today would keep its float away.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECActivityEntry::kGroupActivityShowDateKey));
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        ask(false, true);
        QVERIFY(notice()->isPresented());
        QVERIFY(notice()->containerView()->isVisible());
        QN_TAP(notice()->closeBtn());
        QVERIFY(floatShown());
        QTRY_VERIFY(ECActivityFloatComponent::suspendButton()->hasPicture());
        ask(false, true);
        QVERIFY(!notice()->isPresented());
        QN_TAP(ECActivityFloatComponent::suspendButton());
        QTRY_VERIFY(opensDetail(nav()->topViewController()));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The guide workbench asking for a user who is no guide: nothing is asked.
    void notAGuideOnTheGuideWorkbench()
    {
        switchNoticeOn(2);
        Target_VAVIrezorir_Market target;
        target.Action_GetRankingListActiveStatus({{"showActivity", true}});
        QCoreApplication::processEvents();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_stage.gateway()->count(kAeGroup), 0);
        QCOMPARE(m_stage.gateway()->count(kAeNotice), 0);
        QVERIFY(!notice()->isPresented());
    }
};

QN_TEST_MAIN(tst_ECActivityEntry)
#include "tst_ECActivityEntry.moc"
