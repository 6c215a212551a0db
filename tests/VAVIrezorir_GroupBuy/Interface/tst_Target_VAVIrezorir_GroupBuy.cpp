// The group-buy router's page actions as the mediator runs them: each page pushed by its class
// name from the caller's page (the house's missing page while one is not built into the app),
// the leader's ledger handed only its second tab, nothing at all without a page to push from.
// Also the module's answers about the user, its rights compared as whole codes.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECGroupBuyGlobalVariable.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

// Calls the router's actions by method name on a live navigation stack and then looks at which
// page is on top. A plain widget pushed before each test plays the caller's page: actions may
// receive it as superController, and the checks compare the top page with it. The table-driven
// slots take their rows from the matching _data functions. The last pair leaves navigation alone:
// it writes a scene, a permission text and a user into the stored defaults and asks the shared
// globals object about them.
class tst_Target_VAVIrezorir_GroupBuy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // True between transitions. The stack is judged once both flags have fallen, because until
    // then the top page may still be changing.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // The action is looked up at run time, so its name and the QVariantMap parameter must match an
    // invokable method of the target. The target lives on the stack and is gone on return, so a
    // page it pushes outlives it.
    static void perform(const char *action, const QVariantMap &params)
    {
        Target_VAVIrezorir_GroupBuy target;
        QMetaObject::invokeMethod(&target, action, Q_ARG(QVariantMap, params));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // Needs the gateway, so it follows the start of the stage.
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore(QStringLiteral("App#work"));
        // A fresh start page for each test. The QPointer turns null if the page is deleted, so no
        // stale address is kept between tests.
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        // Requests sent by a pushed page have to end before the stage is reset, or they would run
        // on into the next test.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_stage.reset());
    }

    void pagesByName_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("page");
        QTest::newRow("activity list") << QByteArray("Action_BuyActivityVC") << "ECGroupBuyActivityHomeList";
        QTest::newRow("solitaire list") << QByteArray("Action_KlondikeVC") << "ECGroupBuyKlondikeHomeList";
        QTest::newRow("ledger") << QByteArray("Action_PerformancePageVC") << "ECGroupBuyPerformancePageController";
        QTest::newRow("leader information") << QByteArray("Action_ShowInfoVC") << "ECGroupBuyShowInfoListVC";
        QTest::newRow("activity detail") << QByteArray("Action_ActivityDetailVC") << "ECGroupBuyActivityDetailController";
    }
    void pagesByName()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, page);
        perform(action.constData(), {{"superController", QVariant::fromValue<QObject *>(m_start.data())},
                                     {"activityId", "42001"},
                                     {"title", "周末鲜果团"}});
        // settled() alone could be true before the push has begun, with the start page still on
        // top, so both conditions are needed.
        QTRY_VERIFY(nav()->topViewController() != m_start && settled());
        QWidget *top = nav()->topViewController();
        // className() gives the exact class, so a registered page must be that very class and not
        // a subclass of it.
        if (QNClassRegistry::instance().contains(page))
            QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        else
            QVERIFY(qobject_cast<CTMediatorFallbackPage *>(top));
    }

    void nothingWithoutAPage_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("activity list") << QByteArray("Action_BuyActivityVC");
        QTest::newRow("solitaire list") << QByteArray("Action_KlondikeVC");
        QTest::newRow("ledger") << QByteArray("Action_PerformancePageVC");
        QTest::newRow("leader information") << QByteArray("Action_ShowInfoVC");
        QTest::newRow("activity detail") << QByteArray("Action_ActivityDetailVC");
    }
    void nothingWithoutAPage()
    {
        QFETCH(QByteArray, action);
        // Counted before both calls, so a page pushed by either one shows up as a difference.
        const int pages = int(nav()->viewControllers().size());
        perform(action.constData(), {{"activityId", "42001"}});
        // The key is present here, but its object is no widget and cannot serve as a page. The
        // test object is its parent and frees it.
        perform(action.constData(), {{"superController", QVariant::fromValue<QObject *>(new QObject(this))}});
        // Lets a push queued in the event loop happen before the count is compared.
        QCoreApplication::processEvents();
        QCOMPARE(int(nav()->viewControllers().size()), pages);
        QCOMPARE(nav()->topViewController(), m_start.data());
    }

    // The guide's id only for a guide; the statistics rights only as whole codes of the
    // permission text.
    void userAnswers_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QString>("guideWid");
        QTest::addColumn<bool>("guiderStatistics");
        QTest::addColumn<bool>("storeStatistics");
        QTest::newRow("a guide") << "2" << "zoDud#work.guider#all;zoDud#work.guiderstatistics#all" << "70001" << true << false;
        QTest::newRow("not a guide") << "2" << "zoDud#work.statistics#all" << "" << false << true;
        // The same guide right as in the first row, but under scene 1 it yields no id: scene and
        // right must both fit.
        QTest::newRow("guide right, merchant scene") << "1" << "zoDud#work.guider#all" << "" << false << false;
        QTest::newRow("statistics without #all") << "2" << "zoDud#work.statistics;zoDud#work.guiderstatistics" << "" << false << false;
        // The text contains zoDud#work.statistics#all as a substring, so a plain substring search
        // would wrongly answer true.
        QTest::newRow("a longer code is another right") << "2" << "zoDud#work.statistics#all#view" << "" << false << false;
        QTest::newRow("none stored") << "2" << "" << "" << false << false;
    }
    void userAnswers()
    {
        QFETCH(QString, scene);
        QFETCH(QString, permissions);
        QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::setEncryptStr(permissions, QString::fromLatin1(AMJurisdictionKeys));
        // The wid is stored for every row, so an empty guideWid comes from the scene or the rights
        // and not from a missing user.
        QNUserDefaults::setDict({{"wid", "70001"}}, QString::fromLatin1(AMUserInfoModelKey));
        // The same object answers for all rows while the stored values change beneath it, so an
        // answer remembered from an earlier row would fail the next one.
        const ECGroupBuyGlobalVariable &globals = ECGroupBuyGlobalVariable::sharedECGroupBuyGlobalVariable();
        QCOMPARE(&ECGroupBuyGlobalVariable::sharedECGroupBuyGlobalVariable(), &globals);
        QTEST(globals.guideWid(), "guideWid");
        QTEST(globals.isGuiderStatistics(), "guiderStatistics");
        QTEST(globals.isStoreStatistics(), "storeStatistics");
    }
};

QN_TEST_MAIN(tst_Target_VAVIrezorir_GroupBuy)
#include "tst_Target_VAVIrezorir_GroupBuy.moc"
