// The permission service: statuses in the app's vocabulary for every kind, requests that ask
// the platform only while undecided, and the settings alert with its texts and its two buttons.
// The platform is the settable double; the desktop form is checked for its answering thread.

#include "QNTestMain.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZSystemAuthority.h"
#include "PZToastPresenter.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "SystemPermissions.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
using platform::MemorySystemPermissions;

// Parallel lists: the entry at one index in both belongs to the same answer, so they must be
// appended to together.
struct AuthorityAnswers
{
    QList<bool> values;
    QList<bool> onGuiThread;
};

} // namespace

class tst_PZSystemAuthority : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;
    // Not owned: init() hands the double to SystemPermissions and keeps this pointer to set it up
    // and inspect it. It is to be used only while that instance is installed, which ends when a
    // test installs another.
    MemorySystemPermissions *m_platform = nullptr;
    AuthorityAnswers m_answers;

    // Builds a result callback that notes each answer and whether it came on the application's
    // thread. It captures this and writes to whatever m_answers holds at that time, so a late
    // answer would land in the following test.
    PZSystemAuthority::Result recorder()
    {
        return [this](bool granted) {
            m_answers.values.append(granted);
            m_answers.onGuiThread.append(QThread::currentThread() == qApp->thread());
        };
    }

private slots:
    void initTestCase()
    {
        // Instant mode holds for the whole run, except for the one test that moves the clock by
        // hand.
        PZAnimationClock::setInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        // Alerts are shown and tapped in the tests, so the run starts only when a window is really
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        platform::SystemPermissions::setInstance(nullptr);
        // The window is released here because a QWidget has to be destroyed before the application
        // object is.
        m_window.reset();
    }

    // Runs before every data row as well, so statuses, prepared answers and the counts of requests
    // and opened settings start anew each time.
    void init()
    {
        auto platform = std::make_unique<MemorySystemPermissions>();
        m_platform = platform.get();
        platform::SystemPermissions::setInstance(std::move(platform));
        m_answers = {};
        PZToastPresenter::clearRecentMessages();
    }

    // Runs after a failed test too, so an alert left open by a failed check is closed here. Tests
    // that expect an empty list of alerts rely on the wait at the end.
    void cleanup()
    {
        if (PZAnimationClock::isManual())
            PZAnimationClock::setManual(false); // also after a test on manual time failed
        for (PZAlertController *alert : PZAlertController::presentedSheets())
            alert->dismissAlertView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void statusOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("platformValue");
        QTest::addColumn<int>("expected");
        // Kind 3, notifications, is left out because its platform numbers have another meaning;
        // its rows follow separately.
        const QList<std::pair<const char *, int>> kinds{
            {"camera", 0}, {"album", 1}, {"microphone", 2}, {"calendar", 4}, {"bluetooth", 5}};
        // Platform: 0 undecided, 1 restricted, 2 denied, 3 authorized, anything else undecided.
        // App: 0 undecided, 1 authorized, 2 restricted, 3 denied, 4 limited.
        const QList<std::pair<int, int>> values{{0, 0}, {1, 2}, {2, 3}, {3, 1}, {7, 0}, {-1, 0}};
        // Crosses five kinds with six platform values. The numbers do not carry over directly:
        // platform 3 becomes app 1, and platform 2 becomes app 3.
        for (const auto &[name, kind] : kinds)
            for (const auto &[platformValue, expected] : values)
                QTest::addRow("%s %d", name, platformValue) << kind << platformValue << expected;
        // 4 is the platform's value for limited access, and the album is the kind tested with it.
        QTest::newRow("album limited") << 1 << 4 << 4;
        // Notifications: 0 undecided, 1 denied, 2 authorized, 3 provisional, 4 ephemeral.
        QTest::newRow("notification undecided") << 3 << 0 << 0;
        // The same platform value 1 means restricted for the camera and gives 2 there, but denied
        // for notifications and gives 3 here.
        QTest::newRow("notification denied") << 3 << 1 << 3;
        QTest::newRow("notification authorized") << 3 << 2 << 1;
        // Provisional and ephemeral count as undecided, so a later request still asks the platform
        // instead of answering at once.
        QTest::newRow("notification provisional") << 3 << 3 << 0;
        QTest::newRow("notification ephemeral") << 3 << 4 << 0;
    }
    void statusOfEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(int, platformValue);
        QFETCH(int, expected);
        m_platform->statuses.insert(kind, platformValue);
        const auto type = PZSystemAuthority::authorizationTypeFromRaw(kind);
        // The conversion yields an empty value for an unknown number, so it has to be checked
        // before it is dereferenced below.
        QVERIFY(type);
        QCOMPARE(int(PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(*type)), expected);
        // Reading a status must never raise the platform's prompt.
        QVERIFY(m_platform->requested.isEmpty());
    }

    void rawValuesOutsideTheRanges()
    {
        // 6 is the first number after bluetooth, 5, and status 5 is the first after limited, 4, so
        // these calls test the edges of both ranges.
        QVERIFY(!PZSystemAuthority::authorizationTypeFromRaw(6));
        QVERIFY(!PZSystemAuthority::authorizationTypeFromRaw(-1));
        QVERIFY(!PZSystemAuthority::authorizationStatusFromRaw(5));
        QCOMPARE(int(*PZSystemAuthority::authorizationStatusFromRaw(4)), 4);
    }

    void request_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("platformValue");
        QTest::addColumn<int>("platformAnswer"); // the status the platform's prompt leaves; -1: none
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("asksPlatform");
        QTest::addColumn<bool>("atOnce");
        // Limited access counts as granted, both here as a known status and below as the outcome
        // of a prompt.
        QTest::newRow("album limited: true at once") << 1 << 4 << -1 << true << false << true;
        QTest::newRow("camera authorized: true at once") << 0 << 3 << -1 << true << false << true;
        QTest::newRow("camera denied: false at once") << 0 << 2 << -1 << false << false << true;
        QTest::newRow("microphone restricted: false at once") << 2 << 1 << -1 << false << false << true;
        // The last number is what the prompt leaves behind in the platform's own numbering: 3 is
        // authorized, so the answer is true.
        QTest::newRow("camera undecided, granted") << 0 << 0 << 3 << true << true << false;
        QTest::newRow("microphone undecided, refused") << 2 << 0 << 2 << false << true << false;
        QTest::newRow("album undecided, limited") << 1 << 0 << 4 << true << true << false;
        QTest::newRow("album undecided, refused") << 1 << 0 << 2 << false << true << false;
        QTest::newRow("calendar undecided, granted") << 4 << 0 << 3 << true << true << false;
        // For notifications the platform's 2 means authorized and gives true, while the
        // microphone's 2 above means denied and gives false.
        QTest::newRow("notification provisional, granted") << 3 << 3 << 2 << true << true << false;
        QTest::newRow("notification denied: false at once") << 3 << 1 << -1 << false << false << true;
        // Bluetooth has no prompt: the undecided status answers false, later, on the GUI thread.
        QTest::newRow("bluetooth undecided") << 5 << 0 << -1 << false << false << false;
        QTest::newRow("bluetooth authorized: true at once") << 5 << 3 << -1 << true << false << true;
    }
    void request()
    {
        QFETCH(int, kind);
        QFETCH(int, platformValue);
        QFETCH(int, platformAnswer);
        QFETCH(bool, expected);
        QFETCH(bool, asksPlatform);
        QFETCH(bool, atOnce);
        m_platform->statuses.insert(kind, platformValue);
        // For -1 no prompt outcome is prepared, since these rows expect the platform not to be
        // asked.
        if (platformAnswer >= 0)
            m_platform->answers.insert(kind, platformAnswer);
        PZSystemAuthority::requestAuthorizationWithAuthorizationType(PZAuthorizationType(kind), recorder());
        // Compared before any events are processed: a decided status has already called back
        // inside the request, while an undecided one must not have done so yet.
        QCOMPARE(m_answers.values.size(), atOnce ? 1 : 0);
        QTRY_COMPARE(m_answers.values.size(), 1);
        QCOMPARE(m_answers.values.first(), expected);
        QVERIFY(m_answers.onGuiThread.first());
        // Compares the whole list, so a second prompt or one for another kind would fail as well.
        QCOMPARE(m_platform->requested, asksPlatform ? QList<int>{kind} : QList<int>{});
        // A request never shows the settings alert by itself.
        QTest::qWait(0);
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void requestWithoutResultDoesNothing()
    {
        m_platform->statuses.insert(0, 0);
        // Without a result callback nobody would hear the answer, so this form stops before it
        // raises a prompt, even though the camera is undecided.
        PZSystemAuthority::requestAuthorizationWithAuthorizationType(PZAuthorizationType::camera, nullptr);
        QVERIFY(m_platform->requested.isEmpty());
        // The direct request still asks, and a missing result is harmless.
        PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType::camera, nullptr);
        PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType::bluetooth, nullptr);
        // The single entry comes from the direct camera request: the ordinary one stopped early,
        // and bluetooth has no prompt to raise.
        QCOMPARE(m_platform->requested, QList<int>{0});
        // Lets answers still queued arrive within this test, where calling an empty result would
        // show.
        QTest::qWait(0);
    }

    void settingsAlert_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // The messages do not follow one pattern: camera, album and microphone pass through the
        // privacy page, the other three name their page directly, and the notification text also
        // uses another verb.
        QTest::newRow("camera") << 0 << QStringLiteral("请您设置允许App访问您的相机\n设置>隐私>相机");
        QTest::newRow("album") << 1 << QStringLiteral("请您设置允许App访问您的相册\n设置>隐私>相册");
        QTest::newRow("microphone") << 2 << QStringLiteral("请您设置允许App访问您的麦克风\n设置>隐私>麦克风");
        QTest::newRow("notification") << 3 << QStringLiteral("请您设置允许App获取您的通知权限\n设置>通知");
        QTest::newRow("calendar") << 4 << QStringLiteral("请您设置允许App访问您的日历\n设置>日历");
        QTest::newRow("bluetooth") << 5 << QStringLiteral("请您设置允许App访问您的蓝牙\n设置>蓝牙");
    }
    // A denied permission: the page asks, hears false, and sends the user to the settings.
    void settingsAlert()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Denied is 1 in the notification numbering and 2 for the other kinds.
        m_platform->statuses.insert(kind, kind == 3 ? 1 : 2);
        PZSystemAuthority::requestAuthorizationWithAuthorizationType(PZAuthorizationType(kind), recorder());
        QCOMPARE(m_answers.values, QList<bool>{false});
        // Cleared so that the true expected further down can come only from the alert's button and
        // not from the request.
        m_answers = {};

        PZSystemAuthority::alertGoToAppSystemSettingWithAuthorizationType(PZAuthorizationType(kind), recorder());
        // Shown after a delay, not during the call.
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
        PZAlertController *alert = QNTestAlert::waitForAlert();
        QVERIFY(alert);
        const QStringList texts = QNTestAlert::visibleTexts(alert);
        // On failure the message lists the texts that were visible, which tells a wrong wording
        // from a missing one.
        QVERIFY2(texts.contains(QStringLiteral("温馨提示")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(message), qPrintable(texts.join('|')));
        QVERIFY(QNTestAlert::button(alert, QStringLiteral("取消")));
        QAbstractButton *open = QNTestAlert::button(alert, QStringLiteral("立即开启"));
        QVERIFY(open);
        QN_TAP(open);
        // The answer comes after the settings page has been opened and not during the tap, hence
        // the wait.
        QTRY_COMPARE(m_answers.values, QList<bool>{true});
        QVERIFY(m_answers.onGuiThread.first());
        QCOMPARE(m_platform->settingsOpened, 1);
    }

    // The settings alert comes 0.3 s after the call, then rises as every alert does 0.2 s after
    // it is built: nothing is on screen before half a second has passed.
    void settingsAlertWaitsAThirdOfASecond()
    {
        // From here on time moves only through advance(), so the delays can be checked without
        // waiting for them.
        PZAnimationClock::setManual(true);
        PZSystemAuthority::alertGoToAppSystemSettingWithMessage(QStringLiteral("请打开蓝牙后连接打印机"), recorder());
        PZAnimationClock::advance(0.29);
        // Delivers whatever the advance has queued; otherwise an empty list could just mean that
        // the alert had not been handled yet.
        QCoreApplication::processEvents();
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
        // The total is now 0.49 s. The alert was built at 0.3 s and is due at 0.5 s, so it is
        // still absent.
        PZAnimationClock::advance(0.2);
        QCoreApplication::processEvents();
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
        // At 0.52 s the alert must be there. That works only if its 0.2 s are counted from 0.3 s
        // and not from the end of the second advance, which would make it due at 0.69 s.
        PZAnimationClock::advance(0.03);
        QCoreApplication::processEvents();
        QCOMPARE(int(PZAlertController::presentedSheets().size()), 1);
        // Manual time ends before the alert is used, as the steps below wait on real events and
        // nobody advances the clock any more.
        PZAnimationClock::setManual(false);
        PZAlertController *alert = QNTestAlert::waitForAlert();
        QVERIFY(alert);
        QN_TAP(QNTestAlert::button(alert, QStringLiteral("取消")));
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QVERIFY(m_answers.values.isEmpty());
    }

    // Cancelling is silent: the completion does not even get false, so a caller must not depend on
    // being called back after showing this alert.
    void cancelNeverCallsTheCompletion()
    {
        PZSystemAuthority::alertGoToAppSystemSettingWithMessage(QStringLiteral("请打开蓝牙后连接打印机"), recorder());
        PZAlertController *alert = QNTestAlert::waitForAlert();
        QVERIFY(alert);
        QVERIFY(QNTestAlert::visibleTexts(alert).contains(QStringLiteral("请打开蓝牙后连接打印机")));
        QN_TAP(QNTestAlert::button(alert, QStringLiteral("取消")));
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        // Gives a late call the chance to arrive before the list is found empty.
        QTest::qWait(0);
        QVERIFY(m_answers.values.isEmpty());
        QCOMPARE(m_platform->settingsOpened, 0);
    }

    void settingsPageResult_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("opens");
        // The expected value is the full list of answers, so an empty list means that the
        // completion is never called, which differs from being called with false.
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("opened") << true << true << QList<bool>{true};
        QTest::newRow("failed to open") << true << false << QList<bool>{false};
        // Without a settings page the prepared open result is not used, and the completion stays
        // silent.
        QTest::newRow("no settings page") << false << true << QList<bool>{};
    }
    void settingsPageResult()
    {
        QFETCH(bool, available);
        QFETCH(bool, opens);
        QFETCH(QList<bool>, expected);
        m_platform->settingsAvailable = available;
        m_platform->settingsOpenResult = opens;
        PZSystemAuthority::goToAppSystemSettingWithCompletionHandler(recorder());
        // Nothing is answered during the call itself, not even a failure.
        QVERIFY(m_answers.values.isEmpty());
        QTRY_COMPARE(m_answers.values, expected);
        // In the row that expects no answer the comparison above passes at once, so only this wait
        // lets an unwanted call show. In the other rows it catches a second one.
        QTest::qWait(0);
        QCOMPARE(m_answers.values, expected);
        // Where nothing can open, nothing more is shown: the alert's message said where the switch is.
        QVERIFY(PZToastPresenter::recentMessages().isEmpty());
        // An attempt counts even when it fails, so the row that answers false still expects 1.
        QCOMPARE(m_platform->settingsOpened, available ? 1 : 0);
    }

    void unknownKindShowsNothing()
    {
        // 6 is one past the last kind and has no message of its own.
        PZSystemAuthority::alertGoToAppSystemSettingWithAuthorizationType(PZAuthorizationType(6), recorder());
        // A valid call made afterwards shows its alert; it is the only one.
        PZSystemAuthority::alertGoToAppSystemSettingWithAuthorizationType(PZAuthorizationType::calendar, recorder());
        QVERIFY(QNTestAlert::waitForAlert());
        QTest::qWait(0);
        // Both calls have the same delay, so an alert from the earlier one would be due no later
        // than the calendar's and would be counted here.
        QCOMPARE(int(PZAlertController::presentedSheets().size()), 1);
        QVERIFY(QNTestAlert::visibleTexts(PZAlertController::presentedSheets().first())
                    .contains(QStringLiteral("请您设置允许App访问您的日历\n设置>日历")));
    }

    // The desktop form answers on the GUI thread with the status it reads.
    void desktopAnswersOnTheGuiThread_data()
    {
        // The album is not among these rows.
        QTest::addColumn<int>("kind");
        QTest::newRow("calendar") << 4;
        QTest::newRow("bluetooth") << 5;
        QTest::newRow("notification") << 3;
        QTest::newRow("camera") << 0;
        QTest::newRow("microphone") << 2;
    }
    void desktopAnswersOnTheGuiThread()
    {
        QFETCH(int, kind);
        // Replaces the double for this row, so m_platform must not be touched from here on; init()
        // installs a new one for the next row.
        platform::SystemPermissions::setInstance(platform::makeDesktopSystemPermissions());
        // The direct form is used because the ordinary request may answer by itself from a decided
        // status.
        PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType(kind), recorder());
        QTRY_COMPARE(m_answers.values.size(), 1);
        QVERIFY(m_answers.onGuiThread.first());
        // The status depends on the machine running the test, so the answer is compared with the
        // status read back and not with a fixed value.
        const auto status = PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(PZAuthorizationType(kind));
        QCOMPARE(m_answers.values.first(), status == PZAuthorizationStatus::authorized);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included after
// it.
QN_TEST_MAIN(tst_PZSystemAuthority)
#include "tst_PZSystemAuthority.moc"
