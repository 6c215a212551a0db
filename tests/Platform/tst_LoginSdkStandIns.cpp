// The carrier one-tap login and the install attribution as this desktop build provides them,
// and the doubles the account pages' tests program.
#include "QNTestMain.h"
#include "InstallAttribution.h"
#include "OneTapLogin.h"
#include "QNBuildSettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using platform::InstallAttribution;
using platform::OneTapLogin;
using platform::OneTapResult;
using platform::ScriptedOneTapLogin;

namespace {

// Collects what a completion was called with, and how often.
struct Catcher
{
    // In order of arrival, so the size tells how often the completion ran.
    QList<OneTapResult> results;
    OneTapLogin::Completion completion()
    {
        // The lambda keeps a pointer to this catcher, so the catcher must stay in place and
        // outlive the callbacks posted with it. Tests therefore drain the events before their
        // catchers go out of scope.
        return [this](const OneTapResult &result) { results.append(result); };
    }
};

// Both the desktop sandbox and the scripted double hand out this token on success, the double when
// no other login result is queued.
const QString SandboxToken = QString::fromLatin1(QNBuildSettings::QNSandboxOneTapToken);

// Lets every callback already posted run; the stand-ins post theirs with zero delay.
void drainEvents()
{
    // Several passes, because a callback may post another one that a single pass would not reach.
    // A longer chain of callbacks would need a higher count.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Both instances and the environment variable belong to the whole process, so a test that changes
// them relies on cleanup() to keep the next one unaffected.
class tst_LoginSdkStandIns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode moves the QStandardPaths locations away from the user's real folders for the whole
    // run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup();

    void desktopIsUnavailable();
    void desktopSandboxHandsOutToken();
    // Qt Test finds the rows by name: the slot with the suffix _data fills the table for the test
    // of the same name, which then runs once per row.
    void desktopSelection_data();
    void desktopSelection();
    void closeCompletesWithoutPage();
    void instanceCanBeReplaced();

    void scriptedAnswersInOrder();
    void scriptedLoginWaitsForTap();
    void scriptedFailedOpenNeverLogsIn();
    void scriptedAutoLoginSurvivesReplacement();

    void attributionDeviceIdIsStable();
    void attributionReplacesDamagedId_data();
    void attributionReplacesDamagedId();
    void attributionRecords();
    void attributionInstanceCanBeReplaced();
};

// Qt Test calls this after each test and each data row, failed ones included.
void tst_LoginSdkStandIns::cleanup()
{
    OneTapLogin::setInstance(nullptr);
    InstallAttribution::setInstance(nullptr);
    // Otherwise the row "1" of desktopSelection would leave the sandbox switched on for the tests
    // behind it.
    qunsetenv("QN_ONETAP_SANDBOX");
    // Comes last, so callbacks left over from a dropped instance run out here and not within the
    // next test.
    drainEvents();
}

void tst_LoginSdkStandIns::desktopIsUnavailable()
{
    const auto login = platform::makeDesktopOneTapLogin(false);
    Catcher started, fetched, opened, loggedIn;
    login->start(QString::fromLatin1(QNBuildSettings::QNOneTapAppId), started.completion());
    login->preGetPhonenumber(fetched.completion());
    // The empty braces stand for a default configuration. This call takes two completions: the
    // first tells whether the page opened, the second brings the login result.
    login->openAuthorisationPage({}, opened.completion(), loggedIn.completion());
    // Never inside the call: a page that shows its HUD after the call must still see the answer.
    QVERIFY(started.results.isEmpty() && fetched.results.isEmpty() && opened.results.isEmpty());
    drainEvents();

    // Walks over pointers, since copies of the catchers would be needless and the lambdas hold the
    // originals' addresses.
    for (const Catcher *catcher : {&started, &fetched, &opened}) {
        QCOMPARE(catcher->results.size(), 1);
        const OneTapResult &result = catcher->results.first();
        QVERIFY(result.hasError());
        QCOMPARE(result.code, OneTapLogin::UnavailableCode);
        QCOMPARE(result.innerCode, OneTapLogin::UnavailableInnerCode);
        QCOMPARE(result.message, QStringLiteral("本机号码一键登录不可用，请使用其他方式登录"));
    }
    // A page that did not open reports through the open completion alone, so a caller waiting for
    // a login result has to handle the failure there.
    QVERIFY(loggedIn.results.isEmpty());
    QVERIFY(!login->isAuthorisationPageOpen());
}

void tst_LoginSdkStandIns::desktopSandboxHandsOutToken()
{
    const auto login = platform::makeDesktopOneTapLogin(true);
    Catcher started, opened, loggedIn;
    login->start(QStringLiteral("app"), started.completion());
    // No tap is simulated: in the sandbox opening the page is enough to bring the login result
    // too.
    login->openAuthorisationPage({}, opened.completion(), loggedIn.completion());
    drainEvents();
    QCOMPARE(started.results.size(), 1);
    QVERIFY(!started.results.first().hasError());
    QCOMPARE(opened.results.size(), 1);
    QVERIFY(!opened.results.first().hasError());
    QCOMPARE(loggedIn.results.size(), 1);
    QVERIFY(!loggedIn.results.first().hasError());
    QCOMPARE(loggedIn.results.first().data.value(QStringLiteral("token")).toString(), SandboxToken);
    // A successful login does not close the page. That stays the caller's task.
    QVERIFY(login->isAuthorisationPageOpen());

    bool closed = false;
    login->closeAuthorisationPage(false, [&closed] { closed = true; });
    // The page counts as closed once the call returns, while the completion is checked after the
    // events have run.
    QVERIFY(!login->isAuthorisationPageOpen());
    drainEvents();
    QVERIFY(closed);
}

// Just the exact value "1" among these rows turns the sandbox on; "yes" leaves it off like "0" or
// no variable at all.
void tst_LoginSdkStandIns::desktopSelection_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("sandbox");
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("1") << QByteArray("1") << true;
}

void tst_LoginSdkStandIns::desktopSelection()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, sandbox);
    // A default-constructed QByteArray is null, which marks the row where the variable stays
    // unset. The previous row's cleanup has already removed any older value.
    if (!value.isNull())
        qputenv("QN_ONETAP_SANDBOX", value);
    Catcher opened, loggedIn;
    // The variable has to be set before instance() is called, as the desktop implementation is
    // chosen by it.
    OneTapLogin::instance().openAuthorisationPage({}, opened.completion(), loggedIn.completion());
    drainEvents();
    QCOMPARE(opened.results.size(), 1);
    // With the sandbox the page opens and one login result follows; without it the open fails and
    // none comes.
    QCOMPARE(opened.results.first().hasError(), !sandbox);
    QCOMPARE(loggedIn.results.size(), sandbox ? 1 : 0);
}

// Closing completes exactly once even if no page was opened, so callers can put their next step in
// the completion without asking first.
void tst_LoginSdkStandIns::closeCompletesWithoutPage()
{
    std::unique_ptr<OneTapLogin> desktop = platform::makeDesktopOneTapLogin(false);
    ScriptedOneTapLogin scripted;
    // The casts give both pointers the same type, which the braced list needs to be deduced.
    for (OneTapLogin *login : {static_cast<OneTapLogin *>(desktop.get()), static_cast<OneTapLogin *>(&scripted)}) {
        int completions = 0;
        login->closeAuthorisationPage(false, [&completions] { ++completions; });
        drainEvents();
        QCOMPARE(completions, 1);
    }
}

void tst_LoginSdkStandIns::instanceCanBeReplaced()
{
    auto scripted = std::make_unique<ScriptedOneTapLogin>();
    // Taken before ownership moves into setInstance. The pointer is good until the instance is
    // replaced again below.
    ScriptedOneTapLogin *raw = scripted.get();
    OneTapLogin::setInstance(std::move(scripted));
    QCOMPARE(&OneTapLogin::instance(), static_cast<OneTapLogin *>(raw));
    OneTapLogin::instance().hideLoading();
    // The double logs the calls it receives, which proves that the call went through instance() to
    // it.
    QCOMPARE(raw->calls(), QStringList{QStringLiteral("hideLoading")});

    OneTapLogin::setInstance(nullptr);
    // Passing null does not leave the program without an instance: instance() still returns one,
    // just not the double.
    QVERIFY(dynamic_cast<ScriptedOneTapLogin *>(&OneTapLogin::instance()) == nullptr);
}

void tst_LoginSdkStandIns::scriptedAnswersInOrder()
{
    ScriptedOneTapLogin login;
    // One queued result serves one call. The first start takes this failure with code 77 and inner
    // code 5, and the second finds the queue empty.
    login.queueStartResult(OneTapResult::failure(77, QStringLiteral("初始化失败"), 5));
    Catcher first, second, fetched;
    login.start(QStringLiteral("QnDev001"), first.completion());
    login.start(QStringLiteral("QnDev001"), second.completion());
    login.preGetPhonenumber(fetched.completion());
    drainEvents();
    QCOMPARE(first.results.size(), 1);
    QVERIFY(first.results.first().hasError());
    QCOMPARE(first.results.first().code, 77);
    QCOMPARE(first.results.first().innerCode, 5);
    QCOMPARE(first.results.first().message, QStringLiteral("初始化失败"));
    QCOMPARE(second.results.size(), 1);
    QVERIFY(!second.results.first().hasError()); // queue used up: success
    QVERIFY(!fetched.results.first().hasError());
    QCOMPARE(login.appId(), QStringLiteral("QnDev001"));
    // Calls are logged whatever their result, so the failed start is listed as well.
    QCOMPARE(login.calls(), (QStringList{"start", "start", "preGetPhonenumber"}));
}

void tst_LoginSdkStandIns::scriptedLoginWaitsForTap()
{
    ScriptedOneTapLogin login;
    QObject container;
    // The double passes this object to the customArea callback, in place of the area a real page
    // would offer.
    login.setCustomAreaContainer(&container);
    QObject *built = nullptr;
    bool builtBeforeOpen = false;
    Catcher opened, loggedIn;

    platform::OneTapUIConfiguration configuration;
    configuration.loginButtonTitle = QStringLiteral("本机号码一键登录");
    // Captures by reference, so the locals above have to outlive the callback. An empty opened
    // list at this moment shows that the custom area is built before the open completion runs.
    configuration.customArea = [&](QObject *area) {
        built = area;
        builtBeforeOpen = opened.results.isEmpty();
    };
    // Queued for the first tap only; the second tap falls back to success with the sandbox token.
    login.queueLoginResult(OneTapResult::failure(-2, QStringLiteral("用户取消")));
    login.openAuthorisationPage(configuration, opened.completion(), loggedIn.completion());
    drainEvents();
    QCOMPARE(built, &container);
    QVERIFY(builtBeforeOpen);
    QCOMPARE(opened.results.size(), 1);
    QVERIFY(loggedIn.results.isEmpty()); // the user has not tapped yet
    QCOMPARE(login.lastConfiguration()->loginButtonTitle, QStringLiteral("本机号码一键登录"));

    // Both taps end in the same login completion: first the cancellation with code -2, then the
    // token. A failed login thus leaves the page open for another try, and the completion must
    // bear being called more than once.
    QVERIFY(login.tapLogin());
    QVERIFY(login.tapLogin());
    drainEvents();
    QCOMPARE(loggedIn.results.size(), 2);
    QVERIFY(loggedIn.results.at(0).hasError());
    QCOMPARE(loggedIn.results.at(1).data.value(QStringLiteral("token")).toString(), SandboxToken);

    login.hideLoading();
    QVERIFY(login.loadingHidden());
    // An empty completion is allowed here.
    login.closeAuthorisationPage(false, {});
    QVERIFY(!login.isAuthorisationPageOpen());
    QVERIFY(!login.tapLogin());
    // Holds what the program asked of the double. The taps stand for the user and are not logged,
    // nor is the setup before the open.
    QCOMPARE(login.calls(), (QStringList{"open", "hideLoading", "close"}));
}

void tst_LoginSdkStandIns::scriptedFailedOpenNeverLogsIn()
{
    ScriptedOneTapLogin login;
    QObject container;
    login.setCustomAreaContainer(&container);
    // With automatic login on, a login result would arrive by itself if the failed open did not
    // prevent it.
    login.setAutoLogin(true);
    login.queueOpenResult(OneTapResult::failure(1, QStringLiteral("授权页打开失败")));
    bool built = false;
    platform::OneTapUIConfiguration configuration;
    configuration.customArea = [&built](QObject *) { built = true; };
    Catcher opened, loggedIn;
    login.openAuthorisationPage(configuration, opened.completion(), loggedIn.completion());
    drainEvents();
    QCOMPARE(opened.results.size(), 1);
    QVERIFY(opened.results.first().hasError());
    // The custom area is left unbuilt when the open fails, so a caller cannot count on its
    // callback for setup that it needs in either case.
    QVERIFY(!built);
    QVERIFY(!login.isAuthorisationPageOpen());
    QVERIFY(!login.tapLogin());
    QVERIFY(loggedIn.results.isEmpty());
}

// Destroys the double while its callbacks are still waiting in the event queue. The open
// completion still arrives once, but the automatic login must not run on the destroyed object.
void tst_LoginSdkStandIns::scriptedAutoLoginSurvivesReplacement()
{
    auto scripted = std::make_unique<ScriptedOneTapLogin>();
    scripted->setAutoLogin(true);
    Catcher opened, loggedIn;
    scripted->openAuthorisationPage({}, opened.completion(), loggedIn.completion());
    OneTapLogin::setInstance(std::move(scripted));
    OneTapLogin::setInstance(nullptr); // the double is gone before its auto login runs
    drainEvents();
    QCOMPARE(opened.results.size(), 1);
    QVERIFY(loggedIn.results.isEmpty());

    // The counterpart: the same steps with a double that stays alive do log in, so the empty list
    // above comes from the destruction and not from a login that never works.
    ScriptedOneTapLogin kept;
    kept.setAutoLogin(true);
    kept.openAuthorisationPage({}, opened.completion(), loggedIn.completion());
    drainEvents();
    QCOMPARE(loggedIn.results.size(), 1);
    QCOMPARE(loggedIn.results.first().data.value(QStringLiteral("token")).toString(), SandboxToken);
}

void tst_LoginSdkStandIns::attributionDeviceIdIsStable()
{
    QTemporaryDir dir;
    // Neither level of this folder exists yet, so it has to be created before the id can be kept
    // in it.
    const QString folder = dir.filePath(QStringLiteral("app/data"));
    // The temporary object is gone at the end of the statement. The next one gets the same id from
    // the folder, not from memory.
    const QString first = platform::makeDesktopInstallAttribution(folder)->deviceId();
    QVERIFY(!QUuid::fromString(first).isNull());
    QCOMPARE(platform::makeDesktopInstallAttribution(folder)->deviceId(), first);

    QTemporaryDir other;
    // The id belongs to the folder and is not derived from the machine, so another folder gives
    // another id.
    QVERIFY(platform::makeDesktopInstallAttribution(other.path())->deviceId() != first);

    // Without a writable folder the id still holds for the whole run.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder below a plain file cannot be created, whatever the permissions. One object is kept
    // for both reads, since the id has nowhere else to live.
    const auto unwritable = platform::makeDesktopInstallAttribution(dir.filePath(QStringLiteral("file/sub")));
    const QString id = unwritable->deviceId();
    QVERIFY(!QUuid::fromString(id).isNull());
    QCOMPARE(unwritable->deviceId(), id);
}

void tst_LoginSdkStandIns::attributionReplacesDamagedId_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a UUID") << QByteArray("device-1; rm -rf /");
    QTest::newRow("binary") << QByteArray("\x00\xff\x10", 3);
}

void tst_LoginSdkStandIns::attributionReplacesDamagedId()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    // Has to match the name the implementation uses. Under another name the damaged content would
    // not be found, and the test would pass without trying it.
    QFile file(QDir(dir.path()).filePath(QStringLiteral("attribution-device-id")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QString id = platform::makeDesktopInstallAttribution(dir.path())->deviceId();
    QVERIFY(!QUuid::fromString(id).isNull());
    // A second object sees the same id, so the replacement was written back over the damaged
    // content.
    QCOMPARE(platform::makeDesktopInstallAttribution(dir.path())->deviceId(), id);
}

void tst_LoginSdkStandIns::attributionRecords()
{
    QTemporaryDir dir;
    const auto desktop = platform::makeDesktopInstallAttribution(dir.path());
    platform::RecordingInstallAttribution recording(QStringLiteral("device-9"));
    for (InstallAttribution *attribution : {desktop.get(), static_cast<InstallAttribution *>(&recording)}) {
        attribution->init(QString::fromLatin1(QNBuildSettings::QNInstallAttributionAppKey),
                          QString::fromLatin1(QNBuildSettings::QNInstallAttributionChannel));
        attribution->reportRegister(QStringLiteral("10002"), QStringLiteral("SY_Quick"));
        attribution->reportLogin(QStringLiteral("10001"), QStringLiteral("Default"));
        // The desktop implementation is a recorder too, so the cast succeeds for both and one set
        // of checks covers them.
        auto *recorder = dynamic_cast<platform::RecordingInstallAttribution *>(attribution);
        QVERIFY(recorder);
        QCOMPARE(recorder->initCount(), 1);
        QCOMPARE(recorder->appKey(), QString::fromLatin1(QNBuildSettings::QNInstallAttributionAppKey));
        QCOMPARE(recorder->channel(), QStringLiteral("_default_"));
        // Reports keep the order of the calls, registration before login, each with its kind, user
        // id and way of signing in.
        const QList<InstallAttribution::Report> expected{
            {InstallAttribution::Report::Kind::Register, QStringLiteral("10002"), QStringLiteral("SY_Quick")},
            {InstallAttribution::Report::Kind::Login, QStringLiteral("10001"), QStringLiteral("Default")}};
        QCOMPARE(recorder->reports(), expected);
    }
    QCOMPARE(recording.deviceId(), QStringLiteral("device-9"));
}

void tst_LoginSdkStandIns::attributionInstanceCanBeReplaced()
{
    auto recording = std::make_unique<platform::RecordingInstallAttribution>(QStringLiteral("device-7"));
    InstallAttribution::setInstance(std::move(recording));
    QCOMPARE(InstallAttribution::instance().deviceId(), QStringLiteral("device-7"));
    InstallAttribution::setInstance(nullptr);
    // A fresh desktop instance answers after the reset, with an id of its own.
    QVERIFY(InstallAttribution::instance().deviceId() != QStringLiteral("device-7"));
}

QN_TEST_GUILESS_MAIN(tst_LoginSdkStandIns)
#include "tst_LoginSdkStandIns.moc"
