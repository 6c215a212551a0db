// The e-commerce module's application delegate and router target: the launch set-up, the
// reminder link's parsing, and the activity page a link may open (only for the chosen account
// and store, with the right, from the page that was on top, a second later).

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECGlobalVariable.h"
#include "ECMainTabBarController.h"
#include "PZAnimationClock.h"
#include "PZNetworkDomainManager.h"
#include "PushChannel.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "Target_VAVIrezorir.h"
#include "ZODudDelegate.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// The group-buy right. The set-up grants it beside App#work, and the "no group-buy right" row
// below leaves it out to see the link dropped.
const QString kZODudGroupCode = QStringLiteral("zoDud#work.groupactivity#all");

// The params are appended as given, with no encoding, so a data row decides by itself which
// separators arrive raw and which as percent escapes.
QString ecReminderLink(const QString &params)
{
    return QStringLiteral("vorivedodo://paramater?params=") + params;
}
} // namespace

// The delegate is judged by what the mediator is asked for: an observer records its calls in
// m_calls and the tests look there for the activity page. Account, rights and the plug-in flag are
// process-wide state, so init() sets them again before each test.
class tst_ZODudDelegate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Mediator calls in the order they came, as "target/action" with their parameters. The
    // observer appends and init() empties it, so a test sees its own calls.
    QList<std::pair<QString, QVariantMap>> m_calls;

    // A null sign removes the saved account, while an empty one saves an account whose sign is
    // empty. The test is isNull() and not isEmpty() because ignoredLinks() needs both cases.
    static void chooseAccount(const QString &bizSign)
    {
        if (bizSign.isNull())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSelAccountModelKey));
        else
            QNUserDefaults::setDict({{QStringLiteral("pid"), QStringLiteral("3005")}, {QStringLiteral("bizSign"), bizSign}},
                                    QString::fromLatin1(AMSelAccountModelKey));
    }

    // Other mediator calls may be recorded too, so the activity page's are picked out by name, in
    // their original order.
    QList<std::pair<QString, QVariantMap>> activityCalls() const
    {
        QList<std::pair<QString, QVariantMap>> calls;
        for (const auto &call : m_calls)
            if (call.first == QLatin1String("VAVIrezorir_GroupBuy/ActivityDetailVC"))
                calls << call;
        return calls;
    }

    // A later reminder that does open, from the page on top with the store's own account and
    // rights: the delays run in the order they were set, so once this one's activity is asked
    // for, any earlier link's would have been asked for first. False when it never opens.
    bool laterReminderOpens()
    {
        // The test before may have removed the account or the right; without both put back, this
        // link would be dropped as well and prove nothing.
        chooseAccount(QStringLiteral("VAVIrezorir"));
        ECTestStore::actAsStore(QStringLiteral("App#work;") + kZODudGroupCode);
        // The wait is for growth over this count. If an earlier link's activity came instead, the
        // wait would still end, and onlyTheLaterReminderOpened() would then find the wrong id.
        const qsizetype before = activityCalls().size();
        ZODudDelegate delegate;
        // The wait runs inside the return expression, so the local delegate lives until it ends. A
        // link answered with false skips the wait.
        return delegate.applicationOpenURLOptions(
                   nullptr,
                   QUrl(ecReminderLink(QStringLiteral(
                       "bizSign:VAVIrezorir&&sourceType:community_Activity_remind&&communityID:7001&&activityId:99"))),
                   {})
            && QTest::qWaitFor([&] { return activityCalls().size() > before; }, QNTestRunner::kPatienceMs);
    }
    // Only the later reminder's activity was asked for.
    bool onlyTheLaterReminderOpened() const
    {
        const auto calls = activityCalls();
        // The size is tested first because first() must not be called on an empty list. Id 99 sets
        // this reminder apart from the links under test, which use 88.
        return calls.size() == 1 && calls.first().second.value(QStringLiteral("activityId")) == QStringLiteral("99");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        // The observer captures this object and the mediator is shared, so cleanupTestCase() has
        // to take it off before the object goes.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        // Emptied after the stage's reset, so that calls recorded during the reset do not count
        // for the test.
        m_calls.clear();
        chooseAccount(QStringLiteral("VAVIrezorir"));
        ECTestStore::actAsStore(QStringLiteral("App#work;") + kZODudGroupCode);
        // target() switches this global flag on; put back here, it cannot leak into the next test
        // if that one stops early.
        ECGlobalVariable::sharedECGlobalVariable().isPlug_in = false;
    }

    void launch()
    {
        auto saved = PZNetworkDomainManager::sharedManager().getDomainsForBusiness(QStringLiteral("zodud"));
        // One domain is registered beforehand, so the five found after the launch show that the
        // launch replaced or extended the list. The previous list is put back at the end, as the
        // manager is shared.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(QStringLiteral("zodud"),
                                                                   {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), QStringLiteral("http://127.0.0.1:1/"))});
        ZODudDelegate delegate;
        QVERIFY(delegate.applicationDidFinishLaunchingWithOptions(nullptr, {}));
        const auto domains = PZNetworkDomainManager::sharedManager().getDomainsForBusiness(QStringLiteral("zodud"));
        QVERIFY(domains);
        QCOMPARE(domains->size(), 5);
        if (saved)
            PZNetworkDomainManager::sharedManager().setNetworkBusiness(QStringLiteral("zodud"), *saved);
    }

    // The push channel's long poll waits for the app to be active: the launch starts none.
    void pushChannelStartsWhenActive()
    {
        ZODudDelegate delegate;
        QVERIFY(delegate.applicationDidFinishLaunchingWithOptions(nullptr, {}));
        // The channel is a single shared instance and nothing here stops it. A test placed earlier
        // that makes a delegate active would therefore break this check.
        QVERIFY(!platform::PushChannel::instance().isRunning());
        delegate.applicationDidBecomeActive(nullptr);
        QVERIFY(platform::PushChannel::instance().isRunning());
        // Becoming active again, as after each return to the app, must leave the channel running.
        delegate.applicationDidBecomeActive(nullptr);
        QVERIFY(platform::PushChannel::instance().isRunning());
    }

    void target()
    {
        Target_VAVIrezorir target;
        // The action hands its object back inside a QVariant. A variant of another kind casts to
        // null, so the next check covers a wrong type as well as no object; the test deletes what
        // it gets.
        QObject *delegate = qvariant_cast<QObject *>(target.Action_ZODudDelegate({}));
        QVERIFY(qobject_cast<ZODudDelegate *>(delegate));
        delete delegate;
        auto &global = ECGlobalVariable::sharedECGlobalVariable();
        // The plug-in state names another store, 9900. Asking for the tab bar must clear the flag,
        // after which the workbench id is the chosen store's 7001 again.
        global.isPlug_in = true;
        global.setPlug_storeId(QStringLiteral("9900"));
        QObject *tabBar = qvariant_cast<QObject *>(target.Action_MainTabBarController({}));
        QVERIFY(qobject_cast<ECMainTabBarController *>(tabBar));
        QVERIFY(!global.isPlug_in);
        QCOMPARE(global.getWorkbenchId(), QStringLiteral("7001"));
        delete tabBar;
    }

    void analysisUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap five{{"bizSign", "VAVIrezorir"}, {"sourceType", "community_Activity_remind"},
                               {"communityID", "7001"}, {"activityId", "88"}, {"title", "周末团"}};
        QTest::newRow("reminder") << ecReminderLink("bizSign:VAVIrezorir&&sourceType:community_Activity_remind&&communityID:7001&&activityId:88&&title:周末团")
                                  << true << five;
        QTest::newRow("other order") << ecReminderLink("title:周末团&&activityId:88&&communityID:7001&&sourceType:community_Activity_remind&&bizSign:VAVIrezorir")
                                     << true << five;
        // A value ends at its second colon: "title:团购:第二期" gives the title "团购" and the rest is
        // lost.
        QTest::newRow("title with a colon") << ecReminderLink("activityId:88&&title:团购:第二期")
                                            << true << QVariantMap{{"activityId", "88"}, {"title", "团购"}};
        // Pairs are split at each &&, even one inside a title, so "送一" becomes a key of its own
        // with an empty value.
        QTest::newRow("title with &&") << ecReminderLink("activityId:88&&title:买一&&送一")
                                       << true << QVariantMap{{"activityId", "88"}, {"title", "买一"}, {"送一", ""}};
        // Escapes are decoded before the split: %3A and %26%26 act as the colon and the && between
        // pairs.
        QTest::newRow("encoded separators") << ecReminderLink("activityId%3A88%26%26title%3A%E5%91%A8%E6%9C%AB")
                                            << true << QVariantMap{{"activityId", "88"}, {"title", "周末"}};
        QTest::newRow("later pair wins") << ecReminderLink("activityId:1&&activityId:2") << true
                                         << QVariantMap{{"activityId", "2"}};
        QTest::newRow("empty key dropped") << ecReminderLink(":x&&a:b") << true << QVariantMap{{"a", "b"}};
        // The text is cut at each "params=" and the piece after the first one is read: "a:1" here,
        // while "b:2" is ignored.
        QTest::newRow("only the first part") << ecReminderLink("a:1params=b:2") << true << QVariantMap{{"a", "1"}};
        // An empty piece still counts as parsed and gives an empty map; the next row, with no
        // "params=" at all, gives no result.
        QTest::newRow("empty part") << ecReminderLink("") << true << QVariantMap();
        QTest::newRow("no params") << "vorivedodo://paramater?x=1" << false << QVariantMap();
    }
    void analysisUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, parsed);
        QFETCH(QVariantMap, expected);
        const auto result = ZODudDelegate::analysisUrl(url);
        // Whether there is a result is compared first, since reading *result without one is
        // undefined. The expected map of an unparsed row is not looked at.
        QCOMPARE(result.has_value(), parsed);
        if (parsed)
            QCOMPARE(*result, expected);
    }

    // The activity opens a second later from the page on top when the link came, with the
    // link's id and title only.
    void opensActivity()
    {
        auto *page = m_stage.push(new QNBaseViewController);
        ZODudDelegate delegate;
        // The link also carries superController and viewModel.storeId, names that could steer the
        // page if passed on; the check below shows that neither gets through.
        const QUrl url(ecReminderLink(QStringLiteral(
            "bizSign:VAVIrezorir&&sourceType:community_Activity_remind&&communityID:7001&&activityId:88&&title:周末团&&superController:x&&viewModel.storeId:1")));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(delegate.applicationOpenURLOptions(nullptr, url, {}));
        QVERIFY(activityCalls().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(activityCalls().size(), 1, QNTestRunner::kPatienceMs);
        // The lower bound is 900 ms and not the full second, which leaves room for a timer that
        // fires a little early.
        QVERIFY(clock.elapsed() >= 900);
        QVariantMap params = activityCalls().first().second;
        // take() removes the page from the map, so the comparison that follows demands exactly the
        // id and the title and would catch a stray key.
        QCOMPARE(qvariant_cast<QObject *>(params.take(QStringLiteral("superController"))), page);
        QCOMPARE(params, (QVariantMap{{"activityId", "88"}, {"title", "周末团"}}));
        QVERIFY(m_stage.popToRoot());
    }

    // Every failed test drops the link silently, and the delegate still answers YES.
    void ignoredLinks_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("params");
        // The common part has no activityId: the rows append one, and the last row uses it bare to
        // test a link without an id.
        const QString good = QStringLiteral("bizSign:VAVIrezorir&&sourceType:community_Activity_remind&&communityID:7001&&title:团");
        const QString codes = QStringLiteral("App#work;") + kZODudGroupCode;
        QTest::newRow("no account") << QString() << codes << good + "&&activityId:88";
        // Unlike the null above, "" arrives as an empty but non-null string, so an account is
        // saved with an empty sign.
        QTest::newRow("account without sign") << "" << codes << good + "&&activityId:88";
        QTest::newRow("other business") << "ZIZurUruzez" << codes << good + "&&activityId:88";
        QTest::newRow("no sign in link") << "VAVIrezorir" << codes
                                         << "sourceType:community_Activity_remind&&communityID:7001&&activityId:88";
        QTest::newRow("other store") << "VAVIrezorir" << codes
                                     << "bizSign:VAVIrezorir&&sourceType:community_Activity_remind&&communityID:7002&&activityId:88";
        QTest::newRow("other source") << "VAVIrezorir" << codes
                                      << "bizSign:VAVIrezorir&&sourceType:order_remind&&communityID:7001&&activityId:88";
        QTest::newRow("no group-buy right") << "VAVIrezorir" << "App#work" << good + "&&activityId:88";
        // Decoded, the id reads "../../admin". This row and the next check that an id holding more
        // than a plain identifier is refused.
        QTest::newRow("id with a path") << "VAVIrezorir" << codes << good + "&&activityId:..%2F..%2Fadmin";
        QTest::newRow("id with a query") << "VAVIrezorir" << codes << good + "&&activityId:88?x=1";
        QTest::newRow("no id") << "VAVIrezorir" << codes << good;
    }
    void ignoredLinks()
    {
        QFETCH(QString, account);
        QFETCH(QString, codes);
        QFETCH(QString, params);
        chooseAccount(account);
        // The rights string alone is overwritten; the store that init() chose stays, so a row
        // differs from a good link in the one thing it names.
        QNUserDefaults::setEncryptStr(codes, QString::fromLatin1(AMJurisdictionKeys));
        m_stage.push(new QNBaseViewController);
        ZODudDelegate delegate;
        QVERIFY(delegate.applicationOpenURLOptions(nullptr, QUrl(ecReminderLink(params)), {}));
        // This shows just that nothing opened at once. The later reminder then covers the delay
        // without a fixed sleep, because its own activity comes after any this link had set off.
        QVERIFY(activityCalls().isEmpty());
        QVERIFY(laterReminderOpens());
        QVERIFY(onlyTheLaterReminderOpened());
        QVERIFY(m_stage.popToRoot());
    }

    // The page the link noted is held weakly: gone or covered by then, nothing opens.
    void pageGoneBeforeTheDelay_data()
    {
        QTest::addColumn<bool>("covered");
        QTest::newRow("gone") << false;
        QTest::newRow("covered by another page") << true;
    }
    void pageGoneBeforeTheDelay()
    {
        QFETCH(bool, covered);
        // A QPointer turns null when the page is deleted, so the wait below can tell a covered
        // page from a deleted one.
        QPointer<QWidget> noted = m_stage.push(new QNBaseViewController);
        ZODudDelegate delegate;
        QVERIFY(delegate.applicationOpenURLOptions(
            nullptr,
            QUrl(ecReminderLink(QStringLiteral(
                "bizSign:VAVIrezorir&&sourceType:community_Activity_remind&&communityID:7001&&activityId:88&&title:团"))),
            {}));
        if (covered) {
            m_stage.push(new QNBaseViewController);
            // The covered case needs the page alive but hidden; going on before the new page has
            // taken over would not test it.
            QTRY_VERIFY(noted && !noted->isVisible());
        } else {
            QVERIFY(m_stage.popToRoot());
        }
        QVERIFY(activityCalls().isEmpty());
        QVERIFY(laterReminderOpens());
        QVERIFY(onlyTheLaterReminderOpened());
        QVERIFY(m_stage.popToRoot());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QN_TEST_MAIN(tst_ZODudDelegate)
#include "tst_ZODudDelegate.moc"
