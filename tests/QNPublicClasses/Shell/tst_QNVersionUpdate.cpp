// The version prompt: the check against the sandbox gateway's version service and its place in
// the start-up pop-up order, the 24-hour rule, forced updates, which addresses may be opened,
// and the card's notes area.

#include "QNTestMain.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "PZButton.h"
#include "PZViewAnimation.h"
#include "QNAlertSortManager.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNPublicVersionUpdatePopController.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What a finish block was told. The count tells an answer still to come (0) from one given twice,
// and the optional keeps "no message" apart from an empty one.
struct Finished
{
    int calls = 0;
    bool goOn = false;
    std::optional<QString> message;
};

// The block holds a reference to `f`, so the Finished must outlive any call of it; that is why
// tests wait for a running check before they return.
QNPublicVersionUpdateClass::FinishedBlock versionRecorder(Finished &f)
{
    return [&f](bool goOn, const std::optional<QString> &message) {
        ++f.calls;
        f.goOn = goOn;
        f.message = message;
    };
}

// A version answer as the service would give it. Forced, it has an empty cancel title, which
// leaves the card with one button; otherwise it offers "以后再说" as well. The .invalid domain is
// reserved and never resolves.
PZAppConfigVersionUpdateResponseModel answer(bool forced, const QString &url = QStringLiteral("https://store.example.invalid/app"))
{
    PZAppConfigVersionUpdateResponseModel model;
    model.hasNew = true;
    model.isForceUpdate = forced;
    model.forceUpType = forced ? 2 : 0;
    model.confirmTitle = QStringLiteral("立即升级");
    model.cancelTitle = forced ? QString() : QStringLiteral("以后再说");
    model.url = QUrl(url);
    model.desc = QStringLiteral("修复了一些问题");
    return model;
}

// The defaults entry holding the "later" answers: a map from promptKey() to a time in seconds,
// written as text.
const QString kMap = QStringLiteral("kPublicVersionUpdateNotForceUpMapKey");
} // namespace

// The pop-up order, the update state, the clock and the defaults are process-wide, so init()
// resets them before each test. The gateway, the window and the replaced opener and terminator are
// set up once and serve the whole run.
class tst_QNVersionUpdate : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SandboxGateway m_gateway;
    std::unique_ptr<QNMainWindow> m_window;
    QList<QUrl> m_opened;
    // What the replaced opener reports back: whether the address could be opened.
    bool m_openAnswer = true;
    int m_terminations = 0;

    // Shows the prompt for `model` and answers it with button 1 or 2 (0: leave it open).
    QNPublicVersionUpdatePopController *prompt(const PZAppConfigVersionUpdateResponseModel &model, const QString &product,
                                                Finished &finished)
    {
        // Noting the card already up keeps an old one from passing as new: null means
        // popWithModel() put up nothing, as when the product is silenced.
        QNPublicVersionUpdatePopController *before = QNPublicVersionUpdatePopController::current();
        // The name goes along only with a product id, so "P" is stored under the key ending in
        // "_P_产品". Tests that seed an answer build their key from the same three values.
        QNPublicVersionUpdateClass::popWithModel(model, product, product.isEmpty() ? QString() : QStringLiteral("产品"),
                                                 QStringLiteral("sign"), versionRecorder(finished));
        QNPublicVersionUpdatePopController *card = QNPublicVersionUpdatePopController::current();
        return card != before ? card : nullptr;
    }

    // A null button fails the test, but QVERIFY returns from this helper only, so the calling test
    // runs on.
    static void tap(PZButton *button)
    {
        QVERIFY(button);
        QN_TAP(button);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Both stores are replaced before the SDK starts, so the run keeps its defaults in the
        // temporary directory and its secure values in memory.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        QVERIFY(m_gateway.start(0));
        // The base address is taken from the running gateway, and the SDK is initialised only once
        // it has been set.
        PZAppConfigClass::setServerAddresses(m_gateway.baseUrl(), m_gateway.baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        PZAppConfigClass::sharedInstance().isPrintInsideLog = false;
        m_window = std::make_unique<QNMainWindow>();
        auto *root = new QWidget;
        m_window->setRootPage(root);
        m_window->show();
        // Opening an address and ending the process would leave the test or kill it, so both are
        // replaced: the addresses are collected and the terminations counted.
        QNPublicVersionUpdateClass::setUrlOpener([this](const QUrl &url) {
            m_opened.append(url);
            return m_openAnswer;
        });
        QNPublicVersionUpdateClass::setTerminator([this] { ++m_terminations; });
    }

    void init()
    {
        // Without these resets an advert flag released by one test would already be up in the
        // next, and a check still running would have the next one refused.
        QNAlertSortManager::sharedManager().resetForTesting();
        QNPublicVersionUpdateClass::versionUpdate().resetForTesting();
        // A "later" stored for "P" would silence the prompts of the tests that follow.
        QNUserDefaults::removeObjectForKey(kMap);
        m_gateway.clearReceived();
        m_gateway.clearBehaviours();
        m_gateway.clearFixtures();
        m_opened.clear();
        m_openAnswer = true;
        m_terminations = 0;
        // Undoes setFixed(), so the next test starts on the running clock.
        QNClock::reset();
    }

    void cleanup()
    {
        // Several tests leave their prompt open on purpose. Left over, it would be the `before`
        // card of the next prompt().
        if (auto *card = QNPublicVersionUpdatePopController::current())
            delete card;
    }

    // A newer version waits for the privacy consent; the prompt shows when it is settled and
    // lowers its requesting flag. The caller hears nothing until the prompt is answered.
    void newerVersionWaitsForThePopUpOrder_data()
    {
        QTest::addColumn<bool>("isLogin");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("otherRoute");
        // The login state alone picks the route, so each row also checks that the other route was
        // never asked.
        QTest::newRow("signed in") << true << "/sdk/version/getNewestVersion" << "/sdk/version/getMainVersion";
        QTest::newRow("signed out") << false << "/sdk/version/getMainVersion" << "/sdk/version/getNewestVersion";
    }
    void newerVersionWaitsForThePopUpOrder()
    {
        QFETCH(bool, isLogin);
        QFETCH(QString, route);
        QFETCH(QString, otherRoute);
        Finished finished;
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), QStringLiteral("shop"), isLogin,
                                                                    versionRecorder(finished));
        QVERIFY(QNPublicVersionUpdateClass::versionUpdate().isChecking());
        auto &order = QNAlertSortManager::sharedManager();
        // No fixture is set, so it is the gateway's standard answer that reports a newer version.
        // The check is over at this point; only the prompt is still waiting.
        QTRY_VERIFY(order.needAlertVersionUpdate());
        QVERIFY(!QNPublicVersionUpdateClass::versionUpdate().isChecking());
        QVERIFY(m_gateway.count(route) >= 1); // the SDK may authorise and ask again
        QCOMPARE(m_gateway.count(otherRoute), 0);
        QVERIFY(!QNPublicVersionUpdatePopController::current());
        // Giving the go-ahead shows the prompt within this call, which is why the next lines check
        // without waiting.
        order.setCanAlertVersionUpdate(true);
        QVERIFY(QNPublicVersionUpdatePopController::current());
        QVERIFY(!order.needAlertVersionUpdate());
        QCOMPARE(finished.calls, 0);
        // The prompt is up but unanswered, so the adverts behind it stay held.
        QVERIFY(!order.canAlertAdvertRemind());
    }

    void secondCheckWhileOneRunsIsRefused()
    {
        Finished first;
        Finished second;
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), QStringLiteral("shop"), true,
                                                                    versionRecorder(first));
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), QStringLiteral("shop"), true,
                                                                    versionRecorder(second));
        // The refusal comes before the call returns, with goOn false and a message to show; the
        // first check carries on undisturbed.
        QCOMPARE(second.calls, 1);
        QVERIFY(!second.goOn);
        QCOMPARE(second.message, std::optional<QString>(QStringLiteral("获取信息中，请稍后重试")));
        // Lets the first check finish here, so that its answer does not arrive during the next
        // test.
        QTRY_VERIFY(!QNPublicVersionUpdateClass::versionUpdate().isChecking());
        QVERIFY(m_gateway.count(QStringLiteral("/sdk/version/getNewestVersion")) >= 1);
    }

    // A check still on its way when the state is reset (a test's set-up) answers only its own
    // caller: it neither ends the check asked after the reset nor queues its prompt.
    void checkFromBeforeAResetEndsNoLaterCheck()
    {
        // One check goes out signed in and the other signed out: on separate routes, each can be
        // held and released on its own.
        const QString signedIn = QStringLiteral("/sdk/version/getNewestVersion");
        const QString signedOut = QStringLiteral("/sdk/version/getMainVersion");
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1; // the first request only: an authorisation's repeat goes through
        m_gateway.setBehaviour(signedIn, held);
        m_gateway.setBehaviour(signedOut, held);
        auto &update = QNPublicVersionUpdateClass::versionUpdate();
        auto &order = QNAlertSortManager::sharedManager();
        Finished before;
        Finished after;
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), QStringLiteral("shop"), true,
                                                                    versionRecorder(before));
        // The reset must hit a check really under way, so the test waits until the gateway holds
        // its request.
        QTRY_COMPARE(m_gateway.heldCount(signedIn), 1);
        update.resetForTesting();
        // Accepted only because the reset lowered the checking flag; otherwise it would be refused
        // as a second check.
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), QStringLiteral("shop"), false,
                                                                    versionRecorder(after));
        QTRY_COMPARE(m_gateway.heldCount(signedOut), 1);

        // The old answer is let through while the later check is still held, the order in which it
        // could end the wrong one. Its caller is told to go on although the gateway reports a
        // newer version, because no prompt will follow.
        m_gateway.release(signedIn);
        QTRY_COMPARE(before.calls, 1);
        QVERIFY(before.goOn);
        QVERIFY(update.isChecking());
        QVERIFY(!order.needAlertVersionUpdate());

        m_gateway.release(signedOut);
        QTRY_VERIFY(order.needAlertVersionUpdate());
        QVERIFY(!update.isChecking());
        QCOMPARE(after.calls, 0); // its prompt waits for the pop-up order
        // The second answer must not reach the first caller again.
        QCOMPARE(before.calls, 1);
    }

    // No newer version, or a failed check: the caller goes on (or reports) and the adverts
    // behind the prompt are released.
    void nothingToPromptReleasesTheAdverts_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("no newer version") << false << true;
        QTest::newRow("check failed") << true << false;
    }
    void nothingToPromptReleasesTheAdverts()
    {
        QFETCH(bool, fails);
        QFETCH(bool, goOn);
        const QString route = QStringLiteral("/sdk/version/getNewestVersion");
        // Both rows use the same route: an error code makes the check fail, while a successful
        // answer with hasNew false finds nothing.
        if (fails) {
            SandboxGateway::Behaviour refusal;
            refusal.errcode = QStringLiteral("5001");
            refusal.errmsg = QStringLiteral("版本服务不可用");
            m_gateway.setBehaviour(route, refusal);
        } else {
            m_gateway.setFixture(route, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});
        }
        Finished finished;
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), QStringLiteral("shop"), true,
                                                                    versionRecorder(finished));
        QTRY_COMPARE(finished.calls, 1);
        QCOMPARE(finished.goOn, goOn);
        // Only the failed check brings a message; finding nothing new is no error to report.
        QCOMPARE(finished.message.has_value(), fails);
        // Released after a failure too, or a version service that is down would keep the adverts
        // back.
        QVERIFY(QNAlertSortManager::sharedManager().canAlertAdvertRemind());
        QVERIFY(!QNAlertSortManager::sharedManager().needAlertVersionUpdate());
    }

    // A check that finds nothing (a tile's, answered while the start's prompt waits for the
    // consent or is on screen) leaves the adverts behind that prompt: they come with its answer.
    void nothingFoundLeavesTheAdvertsBehindAPendingPrompt_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("prompt waits for the consent") << false;
        QTest::newRow("prompt on screen") << true;
    }
    void nothingFoundLeavesTheAdvertsBehindAPendingPrompt()
    {
        QFETCH(bool, onScreen);
        auto &order = QNAlertSortManager::sharedManager();
        Finished start;
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QString(), QString(), QStringLiteral("shop"), true,
                                                                    versionRecorder(start));
        QTRY_VERIFY(order.needAlertVersionUpdate());
        if (onScreen) {
            order.setCanAlertVersionUpdate(true);
            QVERIFY(QNPublicVersionUpdatePopController::current());
        }

        // Set only after the start's check was answered: the same route first reported a newer
        // version and now reports none to the tile.
        m_gateway.setFixture(QStringLiteral("/sdk/version/getNewestVersion"),
                             QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});
        Finished tile;
        QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(QStringLiteral("T"), QStringLiteral("任务记录"),
                                                                    QStringLiteral("shop"), true, versionRecorder(tile));
        QTRY_COMPARE(tile.calls, 1);
        // The tile's caller goes on at once, without waiting for the prompt that belongs to the
        // start.
        QVERIFY(tile.goOn);
        QVERIFY(!order.canAlertAdvertRemind());

        // From here both rows have the prompt on screen: one was shown above, the other gets its
        // go-ahead now.
        if (!onScreen)
            order.setCanAlertVersionUpdate(true);
        QNPublicVersionUpdatePopController *card = QNPublicVersionUpdatePopController::current();
        QVERIFY(card);
        QVERIFY(!order.canAlertAdvertRemind());
        tap(card->cancelButton());
        // The start's caller is answered only through the card, and that answer is what releases
        // the adverts.
        QTRY_COMPARE(start.calls, 1);
        QVERIFY(order.canAlertAdvertRemind());
    }

    // "Later" on a non-forced prompt silences that product for 24 hours, and only that one.
    void laterSilencesTheProductForADay()
    {
        const qint64 t0 = 1'750'000'000'000;
        // A fixed clock makes the stored answer and the later comparisons exact to the
        // millisecond.
        QNClock::setFixed(t0);
        Finished first;
        QNPublicVersionUpdatePopController *card = prompt(answer(false), QStringLiteral("P"), first);
        QVERIFY(card);
        QVERIFY(card->cancelButton());
        tap(card->cancelButton());
        QTRY_COMPARE(first.calls, 1);
        QVERIFY(first.goOn);
        QVERIFY(QNAlertSortManager::sharedManager().canAlertAdvertRemind());

        // The answer above released the adverts; reset, the flag can show whether the skipped
        // prompt releases them as well.
        QNAlertSortManager::sharedManager().resetForTesting();
        // 86,399,000 ms is 23 h 59 min 59 s, one second short of a day: no card, and the caller is
        // told to go on straight away.
        QNClock::setFixed(t0 + 86'399'000);
        Finished again;
        QVERIFY(!prompt(answer(false), QStringLiteral("P"), again));
        QCOMPARE(again.calls, 1);
        QVERIFY(again.goOn);
        QVERIFY(!QNAlertSortManager::sharedManager().canAlertAdvertRemind()); // skipped: adverts still wait

        Finished other;
        QVERIFY(prompt(answer(false), QStringLiteral("Q"), other));
        // Removed without an answer, so that the last prompt starts with no card up.
        delete QNPublicVersionUpdatePopController::current();

        // 86,400,000 ms is exactly 24 hours, and the prompt is back: the silence covers less than
        // a day, not the full day itself.
        QNClock::setFixed(t0 + 86'400'000);
        Finished later;
        QVERIFY(prompt(answer(false), QStringLiteral("P"), later));
    }

    // Stored text that yields no time above zero counts as no answer, so the prompt appears
    // instead of being skipped.
    void unusableStoredAnswersDoNotSilence_data()
    {
        QTest::addColumn<QVariant>("entry");
        QTest::newRow("zero") << QVariant(QStringLiteral("0"));
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc"));
        QTest::newRow("empty") << QVariant(QString(""));
    }
    void unusableStoredAnswersDoNotSilence()
    {
        QFETCH(QVariant, entry);
        // The entry has to sit under the very key prompt() leads to; under another one the card
        // would appear without the entry being read.
        QNUserDefaults::setDict({{QNPublicVersionUpdateClass::promptKey(QStringLiteral("P"), QStringLiteral("产品"),
                                                                         QStringLiteral("sign")),
                                  entry}},
                                kMap);
        Finished finished;
        QVERIFY(prompt(answer(false), QStringLiteral("P"), finished));
        QCOMPARE(finished.calls, 0);
    }

    // An id with a name gives both and leaves the sign out; an id without a name falls back to the
    // sign, so "1" does not appear in the key; with nothing given the bare prefix remains.
    void promptKeys_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("key");
        const QString p = QStringLiteral("kPublicVersionUpdateNotForceUpPlaceholderKey");
        QTest::newRow("product") << "1" << "商城" << "s" << p + "_1_商城";
        QTest::newRow("id without name") << "1" << "" << "s" << p + "_s";
        QTest::newRow("nothing") << "" << "" << "" << p;
    }
    void promptKeys()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, sign);
        QFETCH(QString, key);
        QCOMPARE(QNPublicVersionUpdateClass::promptKey(id, name, sign), key);
    }

    // A forced prompt has one full-width button, ignores the 24-hour rule, writes no answer,
    // and ends the process once the store page opened.
    void forcedUpdateLeavesForTheStore()
    {
        // Stores a "later" given just now, in seconds with three decimals: 1750000000000 ms would
        // be "1750000000.000". A prompt that is not forced would be silenced by it.
        QNUserDefaults::setDict({{QNPublicVersionUpdateClass::promptKey(QStringLiteral("P"), QStringLiteral("产品"),
                                                                         QStringLiteral("sign")),
                                  QString::number(double(QNClock::nowMs()) / 1000.0, 'f', 3)}},
                                kMap);
        // Compared as a whole at the end, so a changed time or an added key would both show.
        const QVariantMap before = QNUserDefaults::dictForKey(kMap).value_or(QVariantMap());
        Finished finished;
        QNPublicVersionUpdatePopController *card = prompt(answer(true), QStringLiteral("P"), finished);
        QVERIFY(card);
        QVERIFY(!card->cancelButton());
        QCOMPARE(card->confirmButton()->title(), QStringLiteral("立即升级"));
        QCOMPARE(card->confirmButton()->width(), card->popContainer()->width() - 48);
        tap(card->confirmButton());
        QTRY_COMPARE(finished.calls, 1);
        // goOn is false although no error is reported: the user is leaving for the store, so the
        // caller must not carry on.
        QVERIFY(!finished.goOn);
        QVERIFY(!finished.message.has_value());
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://store.example.invalid/app"))});
        QCOMPARE(m_terminations, 1);
        QCOMPARE(QNUserDefaults::dictForKey(kMap).value_or(QVariantMap()), before);
    }

    // Only an https store page (or the store's scheme) is opened; the caller is answered anyway.
    void onlySafeAddressesAreOpened_data()
    {
        // The address's scheme decides. The cards are forced ones, so an opened address also ends
        // the process and a refused one must not.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://store.example.invalid/app" << true;
        QTest::newRow("store scheme") << "itms-apps://itunes.example.invalid/app/id1" << true;
        QTest::newRow("plain http") << "http://store.example.invalid/app" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlySafeAddressesAreOpened()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        Finished finished;
        QNPublicVersionUpdatePopController *card = prompt(answer(true, url), QStringLiteral("P"), finished);
        QVERIFY(card);
        tap(card->confirmButton());
        QTRY_COMPARE(finished.calls, 1);
        QVERIFY(!finished.goOn);
        QCOMPARE(m_opened.size(), opened ? 1 : 0);
        // The process ends only after an address was really opened; otherwise a bad address would
        // close the app with no store page to go to.
        QCOMPARE(m_terminations, opened ? 1 : 0);
        // Holds for the refused addresses as well: the prompt has been answered, so nothing is
        // left for the adverts to wait for.
        QVERIFY(QNAlertSortManager::sharedManager().canAlertAdvertRemind());
    }

    void notesAreaIsCappedAt250_data()
    {
        // No lines, a text below the cap and one above it: the three cases the height rule has to
        // tell apart.
        QTest::addColumn<int>("lines");
        QTest::newRow("empty notes") << 0;
        QTest::newRow("short notes") << 3;
        QTest::newRow("long notes") << 40;
    }
    void notesAreaIsCappedAt250()
    {
        QFETCH(int, lines);
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text.append(QStringLiteral("%1. 修复已知问题").arg(i + 1));
        auto *card = QNPublicVersionUpdatePopController::popWithContentDesc(
            text.join(QLatin1Char('\n')), QMargins(28, 8, 12, 16), QStringLiteral("立即升级"), QStringLiteral("以后再说"),
            nullptr);
        card->show();
        QCOMPARE(card->calcWidth(), 240.0);
        const double height = card->contentHeight();
        // Empty notes must measure exactly 0, not the height of one blank line.
        QCOMPARE(height > 0, lines > 0);
        // The measured height is rounded up to a whole number, so turning it into an int below
        // cuts nothing off the last line.
        QCOMPARE(height, std::ceil(height));
        // The area takes the smaller of the two: notes measuring 60 get 60, notes measuring 400
        // get 250 and scroll.
        QCOMPARE(card->contentScrollView()->height(), int(std::min(height, 250.0)));
        QCOMPARE(card->contentScrollView()->verticalScrollBar()->isEnabled(), height > 250);
        // Pins the rows to their sides of the cap: without it a change of font could leave the
        // scrolling case untested.
        QCOMPARE(lines == 40, height > 250);
        QVERIFY(card->titleLabel()->isVisible());
        QCOMPARE(card->cancelButton()->width(), card->confirmButton()->width());
        // The notes are drawn as tall as they were measured: line spacing 4 included.
        if (lines > 0) {
            // The label lays out its text separately from the measuring, so the two are compared;
            // one pixel is allowed for rounding.
            QVERIFY(qAbs(card->contentLabel()->heightForWidth(int(card->calcWidth())) - height) <= 1);
            // The notes' area is clear: beside a short line the white card shows, not a grey box.
            const QImage shot = card->contentScrollView()->parentWidget()->grab().toImage();
            // The geometry is relative to the parent, which is why the parent was grabbed. The
            // sample lies 2 pixels in from the top right corner, beyond the end of the short first
            // line.
            const QRect area = card->contentScrollView()->geometry();
            QCOMPARE(QColor(shot.pixel(area.right() - 2, area.top() + 2)), QColor(Qt::white));
        }
        delete card;
    }

    // The design's medium face by its name, for the title and the buttons.
    void titleAndButtonsAskForTheMediumFace()
    {
        auto *card = QNPublicVersionUpdatePopController::popWithContentDesc(
            QStringLiteral("修复已知问题"), QMargins(28, 8, 12, 16), QStringLiteral("立即升级"), QStringLiteral("以后再说"),
            nullptr);
        // QFont::family() returns the name asked for, not the face the system picked, so this
        // holds on machines without that font.
        for (const QFont &font :
             {card->titleLabel()->font(), card->confirmButton()->titleFont(), card->cancelButton()->titleFont()})
            QCOMPARE(font.family(), QStringLiteral("PingFangSC-Medium"));
        QCOMPARE(card->titleLabel()->font().pixelSize(), 17);
        QCOMPARE(card->confirmButton()->titleFont().pixelSize(), 13);
        delete card;
    }

    // Presented and dismissed with the cross-dissolve: the card fades in, and a tap fades it out
    // before the answer is given.
    void cardComesAndGoesWithACrossDissolve()
    {
        bool tapped = false;
        // The card deletes itself once dismissed; the QPointer turns null then, which the last
        // check waits for.
        QPointer<QNPublicVersionUpdatePopController> card = QNPublicVersionUpdatePopController::popWithContentDesc(
            QStringLiteral("修复已知问题"), QMargins(28, 8, 12, 16), QStringLiteral("立即升级"), QStringLiteral("以后再说"),
            [&tapped](quint64) { tapped = true; });
        card->show();
        // Read right after show(): a card that appeared without a fade would already be at 1.
        QVERIFY(PZViewAnimation::opacityOf(card) < 0.5);
        QTRY_COMPARE(PZViewAnimation::opacityOf(card), 1.0);
        tap(card->cancelButton());
        // The tap only starts the fade-out: the card is still visible and the answer has not been
        // given.
        QVERIFY(card->isVisible());
        QVERIFY(!tapped);
        QTRY_VERIFY(PZViewAnimation::opacityOf(card) < 0.5);
        // The answer comes after the fade, so a caller that puts up something else in response
        // does not do so over a card still on screen.
        QTRY_VERIFY(tapped);
        QTRY_VERIFY(card.isNull());
    }
};

QN_TEST_MAIN(tst_QNVersionUpdate)
#include "tst_QNVersionUpdate.moc"
