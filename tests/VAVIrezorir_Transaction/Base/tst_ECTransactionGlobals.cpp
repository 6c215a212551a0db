// The transaction module's answers about the signed-in user (permission codes read afresh from
// the stored permission text as plain substrings, the guide's id) and the base of its bottom
// pop-ups as a user meets it: the panel sliding up flush with the bottom, a press outside it
// closing the pop-up (or not, when switched off), a press on the panel leaving it open.

#include "QNTestMain.h"
#include "ECTSBaseModalPresentationViewController.h"
#include "ECTransactionGlobalVariable.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
void ecTxGrant(const QString &permissions)
{
    if (permissions.isNull())
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    else
        QNUserDefaults::setEncryptStr(permissions, QString::fromLatin1(AMJurisdictionKeys));
}

// A pop-up as the module's sheets build one: a 200-point panel placed below the window.
class EcTxSheet : public ECTSBaseModalPresentationViewController
{
public:
    QLabel *panel = nullptr;
    EcTxSheet()
    {
        panel = new QLabel(QStringLiteral("面板"), this);
        panel->setGeometry(0, 900, 375, 200);
        setAnimationView(panel);
    }
};
} // namespace

class tst_ECTransactionGlobals : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNBaseViewController *pushPage()
    {
        return m_stage.push(new QNBaseViewController);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
    }

    void permissionAnswers_data()
    {
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QList<bool>>("answers"); // filter, agrees-check-address, offline transfer, guide stats, store stats
        QTest::newRow("nothing stored") << QString() << QList<bool>{true, true, true, false, false};
        QTest::newRow("empty text") << QString("") << QList<bool>{true, true, true, false, false};
        QTest::newRow("filter code held") << QString("zoDud#work.order#fillter,zoDud#work.home")
                                          << QList<bool>{false, true, true, false, false};
        QTest::newRow("every code held")
            << QString("zoDud#work.order#fillter;zoDud#work.right#agreescheckaddress;zoDud#work.rights#offlinetransfer;"
                       "zoDud#work.guiderstatistics#all;zoDud#work.statistics#all")
            << QList<bool>{false, false, false, true, true};
        // Whole codes: a longer code containing the statistics code is another code.
        QTest::newRow("inside a longer code") << QString("xzoDud#work.statistics#allx")
                                              << QList<bool>{true, true, true, false, false};
        QTest::newRow("guide statistics is not store statistics") << QString("zoDud#work.guiderstatistics#all")
                                                                  << QList<bool>{true, true, true, true, false};
        QTest::newRow("letter case matters") << QString("ZODUD#WORK.ORDER#FILLTER")
                                             << QList<bool>{true, true, true, false, false};
    }

    void permissionAnswers()
    {
        QFETCH(QString, permissions);
        QFETCH(QList<bool>, answers);
        ecTxGrant(permissions);
        const auto &globals = ECTransactionGlobalVariable::sharedECTransactionGlobalVariable();
        QCOMPARE((QList<bool>{globals.hasOrderfillter(), globals.rightagreescheckaddress(),
                              globals.hasRightOfflinetransfer(), globals.isGuiderStatistics(),
                              globals.isStoreStatistics()}),
                 answers);
        QCOMPARE(&ECTransactionGlobalVariable::sharedECTransactionGlobalVariable(), &globals);
    }

    void guideWid_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("expectedNull");
        QTest::newRow("guide in the store scene") << "2" << "a,zoDud#work.guider#all" << true << "70001" << false;
        QTest::newRow("not a guide, record stored") << "2" << "zoDud#work.order" << true << "" << false;
        QTest::newRow("guide permission, other scene") << "1" << "zoDud#work.guider#all" << true << "" << false;
        QTest::newRow("guide without a record") << "2" << "zoDud#work.guider#all" << false << "" << true;
    }

    void guideWid()
    {
        QFETCH(QString, scene);
        QFETCH(QString, permissions);
        QFETCH(bool, record);
        QFETCH(QString, expected);
        QFETCH(bool, expectedNull);
        QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
        ecTxGrant(permissions);
        if (record)
            QNUserDefaults::setDict({{"wid", "70001"}, {"nickName", "导购"}}, QString::fromLatin1(AMUserInfoModelKey));
        else
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
        const QString wid = ECTransactionGlobalVariable::sharedECTransactionGlobalVariable().guideWid();
        QCOMPARE(wid, expected);
        QCOMPARE(wid.isNull(), expectedNull);
    }

    // Outside presses close the pop-up and then report; presses on the panel do not.
    void pressOutsideThePanel_data()
    {
        QTest::addColumn<bool>("dismissOnBlank");
        QTest::newRow("closes") << true;
        QTest::newRow("switched off stays") << false;
    }

    void pressOutsideThePanel()
    {
        QFETCH(bool, dismissOnBlank);
        QNBaseViewController *page = pushPage();
        QPointer<EcTxSheet> sheet = new EcTxSheet;
        sheet->setIsTouchBlankViewDismiss(dismissOnBlank);
        int reported = 0;
        bool closedWhenReported = false;
        sheet->setDidTouchBlankAreaBlock([&] {
            ++reported;
            closedWhenReported = !sheet || sheet->isClosing() || !sheet->isPresented();
        });
        sheet->showFromParentVc(page);
        QVERIFY(sheet->isPresented());
        QN_SETTLE(sheet->panel);
        // The panel ends flush with the bottom of the window.
        QCOMPARE(sheet->panel->geometry().bottom() + 1, m_stage.window()->height());

        QN_TAP(sheet->panel);
        QVERIFY(sheet->isPresented());
        QCOMPARE(reported, 0);

        QN_TAP(sheet, QPoint(100, 100));
        if (dismissOnBlank) {
            QCOMPARE(reported, 1);
            QVERIFY(closedWhenReported);
            QTRY_VERIFY(!sheet); // nobody kept it: it goes after its close
        } else {
            QCOMPARE(reported, 0);
            QVERIFY(sheet->isPresented());
            QVERIFY(sheet->panel->isVisible());
            sheet->dismiss();
            QTRY_VERIFY(!sheet);
        }
    }

    void panelWithoutSlideStaysWherePlaced()
    {
        QNBaseViewController *page = pushPage();
        QPointer<EcTxSheet> sheet = new EcTxSheet;
        sheet->setIsAddDisplayAnimation(false);
        sheet->panel->setGeometry(0, 300, 375, 200);
        sheet->showFromParentVc(page);
        QVERIFY(sheet->isPresented());
        QN_SETTLE(sheet->panel);
        QCOMPARE(sheet->panel->geometry(), QRect(0, 300, 375, 200));
        bool completed = false;
        sheet->dismissWithCompletion([&] { completed = true; });
        QTRY_VERIFY(completed);
        QTRY_VERIFY(!sheet);
    }

    void slidesOutThroughTheBottom()
    {
        QNBaseViewController *page = pushPage();
        auto *sheet = new EcTxSheet;
        sheet->setParent(page); // the page keeps it: it survives its close
        sheet->showFromParentVc(page);
        QN_SETTLE(sheet->panel);
        sheet->dismiss();
        QTRY_VERIFY(!sheet->isPresented() && !sheet->isClosing());
        QCOMPARE(sheet->panel->y(), m_stage.window()->height());
        // Shown again, it comes back up.
        sheet->showFromParentVc(page);
        QN_SETTLE(sheet->panel);
        QCOMPARE(sheet->panel->geometry().bottom() + 1, m_stage.window()->height());
        sheet->dismiss();
        QTRY_VERIFY(!sheet->isPresented() && !sheet->isClosing());
    }

    void noStackNoPopup()
    {
        // A page outside any navigation stack, and a view with no page above it, show nothing.
        QWidget loose;
        loose.resize(375, 812);
        auto *child = new QNBaseViewController(&loose);
        loose.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loose));
        QPointer<EcTxSheet> sheet = new EcTxSheet;
        sheet->showFromParentVc(child);
        QVERIFY(!sheet->isPresented());
        QLabel orphan;
        sheet->showFromParentView(&orphan);
        QVERIFY(!sheet->isPresented());
        // From a view inside a page on the stack it is shown.
        QNBaseViewController *page = pushPage();
        auto *inner = new QLabel(page);
        inner->show();
        sheet->showFromParentView(inner);
        QVERIFY(sheet->isPresented());
        sheet->dismiss();
        QTRY_VERIFY(!sheet);
    }
};

QN_TEST_MAIN(tst_ECTransactionGlobals)
#include "tst_ECTransactionGlobals.moc"
