// The page and its host, through the dispatch: another mini program opened through the host's
// block and the data it hands on, the host taking over a navigation, leaving and going back,
// and the account, login and launch facts; the login facts never carry the refresh token or
// the signing salt.

#include "QNTestMain.h"
#include "PZPApiHandlers.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPUIApiHandlers.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "PZPTestApiStage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

// Plays a page that sends JSON through the stage's dispatch, then compares the recorded answers as
// whole objects, so an extra key fails a test as surely as a missing one. The host is played by
// blocks set on the shared PZPAppGlobal, and the running mini programs are entries in the shared
// PZPAppManager. Both singletons outlive a test, so init resets them before building a fresh
// navigation stack. Several tests clear the stage's answers between calls, since the list goes on
// growing within a test.
class tst_PZPMiniProgramApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    // A QPointer, because the navigation stack may delete the page: it turns null then instead of
    // dangling.
    QPointer<QNBaseViewController> m_page;

    // The app added last counts as the current one, so calling this twice plays a mini program
    // covered by another. The tests use that to switch the reader of launch facts and of extra
    // data.
    static void startApp(const QString &appId, const QVariantMap &userInfo = {})
    {
        PZPAppInfo info;
        info.appId = appId;
        // Each its own start path: the stack keeps one app per path.
        info.appPath = appId + QStringLiteral("/index.html");
        // Held as handed in, secrets included; accountAndLogin checks what of it gets out again.
        info.userInfo = userInfo;
        PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(info));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Once for the whole run: the resets in init leave the registered handlers in place.
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
    }

    void init()
    {
        // One stage serves every test, and most checks compare its complete answer list, so
        // leftovers from the previous test would fail them.
        m_stage.clearAnswers();
        // Tests such as noHostBlock and the "no host" row rely on starting without any host block.
        // A leftover block would also hold references to locals of a finished test.
        PZPAppGlobal::sharedPZPAppGlobal().resetForTesting();
        PZPAppManager::sharedManager().resetForTesting();
        m_page = new QNBaseViewController();
        // The stack then holds two view controllers, the page on top, which leaving() counts on.
        QVERIFY(m_stage.showNavigation(m_page));
    }

    void cleanup() { m_stage.closeNavigation(); }

    // The host's block opens the target; what it adds to extraData reaches the target's launch facts.
    void openAnotherMiniProgram()
    {
        // The caller has to run before the jump: its appId comes back as the referrer.
        startApp(QStringLiteral("reportApp"));
        QString askedFor;
        // The extra data arrives by non-const reference, so an insert here changes what is handed
        // on: orderNo from the page plus from by the host. Returning true accepts the jump.
        PZPAppGlobal::sharedPZPAppGlobal().jumpToMiniProgramHandler = [&](const QString &appId, const QString &path, QVariantMap &extra) {
            askedFor = appId + QLatin1Char(' ') + path;
            extra.insert(QStringLiteral("from"), QStringLiteral("host"));
            return true;
        };
        m_stage.call(QStringLiteral("navigateToMiniProgram"), R"({"appId":"shopApp","path":"pages/index","extraData":{"orderNo":"E1"}})");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"navigateToMiniProgram:ok"})"));
        QCOMPARE(askedFor, QStringLiteral("shopApp pages/index"));
        // The block above only says yes; the test starts the target itself. From here shopApp is
        // current, and the launch facts asked for are its own.
        startApp(QStringLiteral("shopApp"));
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("getLaunchOptionsSync"), "{}");
        QCOMPARE(m_stage.answers().size(), 1);
        QCOMPARE(m_stage.answers().first().value(QStringLiteral("body")).toObject(),
                 PZPTestApiStage::json(R"({"errMsg":"getLaunchOptionsSync:ok","referrerInfo":{"appId":"reportApp","extraData":{"orderNo":"E1","from":"host"}}})"));

        // A refused jump clears what was handed on.
        PZPAppGlobal::sharedPZPAppGlobal().jumpToMiniProgramHandler = [](const QString &, const QString &, QVariantMap &) { return false; };
        m_stage.clearAnswers();
        // Neither path nor extraData is given, and the block's false turns the answer into a
        // failure.
        m_stage.call(QStringLiteral("navigateToMiniProgram"), R"({"appId":"otherApp"})");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"navigateToMiniProgram:failed"})"));
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().getToMiniProgramExtraData(QStringLiteral("otherApp")), QVariantMap());
        // The data of the earlier, accepted jump to shopApp goes too, not just that of the refused
        // target.
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().getToMiniProgramExtraData(QStringLiteral("shopApp")), QVariantMap());
    }

    // The extra data lives in the persistent cache "PZExtraData" under "extraData": what an
    // earlier run left there is read, saved for B it reaches B and not C, saved with "" any app.
    void extraDataInThePersistentCache()
    {
        PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
        QCOMPARE(global.getToMiniProgramExtraData(QStringLiteral("appB")), QVariantMap());
        // Without an argument the read is for the current app; with none running it is empty as
        // well.
        QVERIFY(global.getToMiniProgramExtraData().isEmpty());

        // The record names its receiver beside the data, and reads are matched against that appId.
        global.saveToMiniProgramExtraData({{QStringLiteral("appId"), QStringLiteral("appB")},
                                           {QStringLiteral("extraData"), QVariantMap{{QStringLiteral("orderNo"), QStringLiteral("E1")}}}});
        QCOMPARE(global.getToMiniProgramExtraData(QStringLiteral("appB")), (QVariantMap{{QStringLiteral("orderNo"), QStringLiteral("E1")}}));
        QCOMPARE(global.getToMiniProgramExtraData(QStringLiteral("appC")), QVariantMap());
        // An empty appId in a read is no wildcard: data saved for appB stays hidden from it.
        QCOMPARE(global.getToMiniProgramExtraData(QString()), QVariantMap());
        // The current app's own.
        startApp(QStringLiteral("appC"));
        QCOMPARE(global.getToMiniProgramExtraData(), QVariantMap());
        startApp(QStringLiteral("appB"));
        QCOMPARE(global.getToMiniProgramExtraData(), (QVariantMap{{QStringLiteral("orderNo"), QStringLiteral("E1")}}));

        // It is on disk under the cache's name, in the entry "extraData".
        QFile file(PZPAppGlobal::extraDataCachePath());
        QVERIFY(file.fileName().contains(QLatin1String("PZExtraData")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject onDisk = QJsonDocument::fromJson(file.readAll()).object();
        // The same QFile is opened again below for writing, and opening an already open file
        // fails.
        file.close();
        // Two levels share one name: the outer "extraData" is the cache entry, the inner one the
        // data for the receiver.
        QCOMPARE(onDisk.value(QStringLiteral("extraData")).toObject(),
                 PZPTestApiStage::json(R"({"appId":"appB","extraData":{"orderNo":"E1"}})"));

        // Left by an earlier run: the process's memory plays no part.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written behind the singleton's back. Had the read come from memory, it would still find
        // the record for appB, and appC would get nothing.
        file.write(R"({"extraData":{"appId":"","extraData":{"scene":7}}})");
        // Closing flushes the buffered text, so the read that follows sees the complete file.
        file.close();
        QCOMPARE(global.getToMiniProgramExtraData(QStringLiteral("appC")), (QVariantMap{{QStringLiteral("scene"), 7}}));
        // Under an empty saved appId even an empty reader gets the data, unlike the record for
        // appB above.
        QCOMPARE(global.getToMiniProgramExtraData(QString()), (QVariantMap{{QStringLiteral("scene"), 7}}));

        // A second save replaces the first; after a removal every read is empty.
        global.saveToMiniProgramExtraData({{QStringLiteral("appId"), QStringLiteral("appC")}, {QStringLiteral("extraData"), QVariantMap()}});
        // The record before this one was open to any app, so an empty read for appB shows that it
        // was replaced, not merged.
        QCOMPARE(global.getToMiniProgramExtraData(QStringLiteral("appB")), QVariantMap());
        global.removeToMiniProgramExtraData();
        for (const QString &appId : {QString(), QStringLiteral("appB"), QStringLiteral("appC")})
            QCOMPARE(global.getToMiniProgramExtraData(appId), QVariantMap());

        // A broken cache file holds nothing and breaks nothing.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{not json");
        file.close();
        QCOMPARE(global.getToMiniProgramExtraData(QString()), QVariantMap());
        // Saving over the unreadable file works like a first save, and the result can be read at
        // once.
        global.saveToMiniProgramExtraData({{QStringLiteral("appId"), QString()}, {QStringLiteral("extraData"), QVariantMap{{QStringLiteral("k"), 1}}}});
        QCOMPARE(global.getToMiniProgramExtraData(QStringLiteral("appZ")), (QVariantMap{{QStringLiteral("k"), 1}}));
    }

    void noHostBlock()
    {
        // Saved with an empty appId, so shopApp would receive it. Without this the empty read at
        // the end would prove nothing.
        PZPAppGlobal::sharedPZPAppGlobal().saveToMiniProgramExtraData(
            {{QStringLiteral("appId"), QString()}, {QStringLiteral("extraData"), QVariantMap{{QStringLiteral("k"), 1}}}});
        m_stage.call(QStringLiteral("navigateToMiniProgram"), R"({"appId":"shopApp"})");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"navigateToMiniProgram:failed"})"));
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().getToMiniProgramExtraData(QStringLiteral("shopApp")), QVariantMap());
    }

    // Each row pairs the host's reply with the expected body for a page asking for /pages/list.
    // preventDefault is 1 only where the host gives a different address.
    void hostTakesOver_data()
    {
        QTest::addColumn<QString>("hostAnswer"); // "-" no host block
        QTest::addColumn<QString>("body");
        QTest::newRow("no host") << "-" << R"({"errMsg":"combinNavigateTo:ok","url":"","preventDefault":0})";
        QTest::newRow("same address") << "/pages/list" << R"({"errMsg":"combinNavigateTo:ok","url":"/pages/list","preventDefault":0})";
        QTest::newRow("another address") << "page://goods/list" << R"({"errMsg":"combinNavigateTo:ok","url":"page://goods/list","preventDefault":1})";
        // A block that declines gives the same body as no block at all, with an empty url rather
        // than the one asked for.
        QTest::newRow("empty") << "" << R"({"errMsg":"combinNavigateTo:ok","url":"","preventDefault":0})";
    }
    void hostTakesOver()
    {
        QFETCH(QString, hostAnswer);
        QFETCH(QString, body);
        if (hostAnswer != QLatin1String("-"))
            PZPAppGlobal::sharedPZPAppGlobal().combinNavigateTo = [hostAnswer](const QString &) -> std::optional<QString> {
                // The empty row stands for a block returning no value, which differs from one
                // returning an address.
                if (hostAnswer.isEmpty())
                    return std::nullopt;
                return hostAnswer;
            };
        m_stage.call(QStringLiteral("combinNavigateTo"), R"({"url":"/pages/list"})");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), body));
    }

    void leaving()
    {
        // One mini program running: nothing to go back to, the stack untouched.
        startApp(QStringLiteral("reportApp"));
        m_stage.call(QStringLiteral("navigateBackMiniProgram"), "{}");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"navigateBackMiniProgram:failed"})"));
        // Still the page and the one beneath it: the failed call popped nothing.
        QCOMPARE(m_stage.navigation()->viewControllers().size(), 2);
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("exitMiniProgram"), "{}");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"exitMiniProgram:ok"})"));
        // Polled, since the pop may complete after the answer has been given.
        QTRY_COMPARE(m_stage.navigation()->viewControllers().size(), 1);

        // The page alone in its stack cannot leave it.
        auto alone = std::make_unique<QNNavigationViewController>(new QNBaseViewController());
        // The stack lives in the unique_ptr until the test ends, so the page is still inside it
        // when the call below looks for a way out.
        m_page = qobject_cast<QNBaseViewController *>(alone->viewControllers().first());
        // Makes the stage call from this page instead of the one that init showed.
        m_stage.setPage(m_page);
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("exitMiniProgram"), "{}");
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"exitMiniProgram:failed"})"));
    }

    void accountAndLogin()
    {
        // The refresh token and the salt are put in on purpose, so that their absence from the
        // login answer means something.
        startApp(QStringLiteral("reportApp"), {{QStringLiteral("token"), QStringLiteral("vt-1")},
                                               {QStringLiteral("refreshToken"), QStringLiteral("vr-1")},
                                               {QStringLiteral("signSalt"), QStringLiteral("vs-1")},
                                               {QStringLiteral("userName"), QStringLiteral("10006")},
                                               {QStringLiteral("name"), QStringLiteral("经营日报")}});
        m_stage.call(QStringLiteral("getAccountInfoSync"), "{}");
        QCOMPARE(m_stage.answers().size(), 1);
        // The test supplies only the appId; envVersion and version are filled in elsewhere.
        QCOMPARE(m_stage.answers().first(),
                 PZPTestApiStage::json(R"({"tag":"success","body":{"errMsg":"getAccountInfoSync:ok","miniProgram":{"appId":"reportApp","envVersion":"develop","version":"1.0.1"}}})"));
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("getAppLoginInfoSync"), "{}");
        // The raw form: the object alone, no tag.
        QCOMPARE(m_stage.answers(), (QList<QJsonObject>{PZPTestApiStage::json(R"({"userInfo":{"token":"vt-1","userName":"10006","name":"经营日报"}})")}));

        QVariantMap told;
        // Writes to a local by reference, which works because the block runs within the call: told
        // is read straight after it.
        PZPAppGlobal::sharedPZPAppGlobal().loginStatusChange = [&told](const QVariant &params) { told = params.toMap(); };
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("loginStatusChange"), R"({"status":"logout"})");
        QCOMPARE(told.value(QStringLiteral("status")).toString(), QStringLiteral("logout"));
        // The news goes to the host alone; the page gets neither a success nor a completion.
        QVERIFY(m_stage.answers().isEmpty());
    }
};

QN_TEST_MAIN(tst_PZPMiniProgramApis)
#include "tst_PZPMiniProgramApis.moc"
