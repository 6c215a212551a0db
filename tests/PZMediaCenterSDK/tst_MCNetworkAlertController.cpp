// The media centre's alert and sheet presenter as a user meets it: which index each button
// reports, the one-button alert, the sheet without a cancel button, and the environment-switch
// sheet and developer alert that the domain registry shows through it.

#include "QNTestMain.h"
#include "MCNetworkAlertController.h"
#include "MCNetworkDomainManager.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// The app's window as far as the alert host's page walk needs it.
class MCAlertTestWindow : public QWidget
{
    Q_OBJECT
public:
    // Does not own the page, and becomes null by itself when the page is destroyed with the
    // window.
    QPointer<QWidget> root;
    // Being invokable, it can be called by name through the meta-object, so the caller does not
    // have to know this test class.
    Q_INVOKABLE QWidget *rootViewController() const { return root; }
};

// Waits until the controller is up and then until the given child has settled, so that a following
// tap hits the button where it rests. A null child skips the second wait; a timeout gives false.
bool mcAlertShown(PZAlertController *controller, QWidget *restingChild)
{
    if (!QNTestRunner::waitFor([&] { return controller && controller->isShowIng() && controller->isVisible(); }))
        return false;
    return !restingChild || QNTestInput::settle(restingChild);
}
} // namespace

// Each test shows an alert or sheet in a fresh window, waits for it with mcAlertShown(), taps a
// button and polls for the outcome. For direct calls that is the index collected in m_reports; for
// the two tests that go through the domain registry it is the chosen environment or the alert's
// disappearance. The registry is a singleton, so cleanup() has to reset it.
class tst_MCNetworkAlertController : public QObject
{
    Q_OBJECT
    std::unique_ptr<MCAlertTestWindow> m_window;
    // A list rather than a single number, so that a callback that has already fired twice does not
    // pass as one report.
    QList<int> m_reports;

    // The callback captures this test object, which outlives every alert shown in it.
    MCNetworkAlertController::CompleteBlock recorder()
    {
        return [this](int index) { m_reports << index; };
    }

private slots:
    void initTestCase()
    {
        PZAlertController::sheetContainerMaxHeight();
        PZAnimationClock::setInstant(true);
    }

    void init()
    {
        // Screen, window and page share one size, so the layout does not depend on the machine's
        // display.
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        m_reports.clear();
        m_window = std::make_unique<MCAlertTestWindow>();
        m_window->resize(375, 812);
        auto *page = new QWidget(m_window.get());
        page->resize(375, 812);
        // Set before the window is shown, so a presenter asking for the root controller finds the
        // page.
        m_window->root = page;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The registry outlives the test, so the presenters and domain lists must not carry over
        // into the next one.
        MCNetworkDomainManager::sharedManager().setPresenters(nullptr, nullptr);
        MCNetworkDomainManager::sharedManager().reset();
        m_window.reset();
        // Runs pending deleteLater() calls now; otherwise a dismissed alert could live on into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void alertButtonsReportLeftZeroRightOne_data()
    {
        QTest::addColumn<bool>("tapRight");
        QTest::addColumn<int>("expected");
        QTest::newRow("left") << false << 0;
        QTest::newRow("right") << true << 1;
    }
    void alertButtonsReportLeftZeroRightOne()
    {
        QFETCH(bool, tapRight);
        QFETCH(int, expected);
        // Held in a QPointer because a dismissed alert may delete itself. After the tap only
        // m_reports is read.
        QPointer<PZAlertController> alert = MCNetworkAlertController::alertWithTitle(
            QStringLiteral("提示"), QStringLiteral("切换环境？"), QStringLiteral("取消"), QStringLiteral("好的"), recorder());
        QVERIFY(mcAlertShown(alert, alert->sureButton()));
        QCOMPARE(alert->cancelButton()->title(), QStringLiteral("取消"));
        QCOMPARE(alert->sureButton()->title(), QStringLiteral("好的"));
        QN_TAP(tapRight ? alert->sureButton() : alert->cancelButton());
        QTRY_COMPARE(m_reports, QList<int>{expected});
    }

    void oneButtonAlertSaysConfirmAndReportsZero()
    {
        // This overload takes no button titles, so the presenter supplies "确定" itself. With a
        // single button the reported index is 0.
        QPointer<PZAlertController> alert =
            MCNetworkAlertController::alertWithTitle(QStringLiteral("提示"), QStringLiteral("内容"), recorder());
        QVERIFY(mcAlertShown(alert, alert->sureButton()));
        // Accepts both forms: no cancel button at all, or one that exists but is hidden.
        QVERIFY(!alert->cancelButton() || !alert->cancelButton()->isVisible());
        QCOMPARE(alert->sureButton()->title(), QStringLiteral("确定"));
        QN_TAP(alert->sureButton());
        QTRY_COMPARE(m_reports, QList<int>{0});
    }

    // The row number is both the button to tap and the index expected back, so the cancel button
    // has to report -1, apart from the actions counted from 0.
    void sheetReportsActionsAndCancel_data()
    {
        QTest::addColumn<int>("row"); // -1: the cancel button
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("third") << 2;
        QTest::newRow("cancel") << -1;
    }
    void sheetReportsActionsAndCancel()
    {
        QFETCH(int, row);
        QPointer<PZAlertController> sheet = MCNetworkAlertController::sheetWithTitle(
            QStringLiteral("环境"), QString(), {QStringLiteral("dev"), QStringLiteral("qa"), QStringLiteral("pl")},
            QStringLiteral("取消"), recorder());
        QVERIFY(mcAlertShown(sheet, sheet->cancelButton()));
        QCOMPARE(sheet->actionButtons().size(), 3);
        QN_TAP(row < 0 ? sheet->cancelButton() : sheet->actionButtons().at(row));
        QTRY_COMPARE(m_reports, QList<int>{row});
    }

    void sheetWithoutCancelTitleHasNoCancelButton()
    {
        QPointer<PZAlertController> sheet = MCNetworkAlertController::sheetWithTitle(
            QStringLiteral("环境"), QString(), {QStringLiteral("dev")}, QString(""), recorder());
        // value(0) gives null instead of asserting when the sheet has no actions, and
        // mcAlertShown() accepts null.
        QVERIFY(mcAlertShown(sheet, sheet->actionButtons().value(0)));
        QVERIFY(!sheet->cancelButton() || !sheet->cancelButton()->isVisible());
        QN_TAP(sheet->actionButtons().at(0));
        QTRY_COMPARE(m_reports, QList<int>{0});
    }

    void switchSheetSelectsTheChosenEnvironment()
    {
        MCNetworkAlertController::install();
        auto &domains = MCNetworkDomainManager::sharedManager();
        // The position in this list is the environment's index: dev 0, qa 1, pl 2. The sheet
        // offers its actions in the same order.
        domains.setNetworkBusiness(QStringLiteral("MCNetworkDomainManager_MediaCenter"),
                                   {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), QStringLiteral("https://a/")),
                                    MCNetworkDomainModel::modelTitle(QStringLiteral("qa"), QStringLiteral("https://b/")),
                                    MCNetworkDomainModel::modelTitle(QStringLiteral("pl"), QStringLiteral("https://c/"))});
        // Starting from 0 makes the title name "dev", and choosing "pl" is then a visible change
        // from 0 to 2.
        domains.setCurrentNetworkEnvironment(0);
        domains.switchNetworkDomain();
        PZAlertController *sheet = nullptr;
        // The assignment inside the condition is intended: each poll looks again and keeps the
        // sheet once there is one.
        QTRY_VERIFY((sheet = PZAlertController::presentedSheets().value(0)));
        QVERIFY(mcAlertShown(sheet, sheet->actionButtons().value(2)));
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("当前 dev 环境"));
        QN_TAP(sheet->actionButtons().at(2));
        // QCOMPARE needs the same type on both sides, hence the explicit qint64.
        QTRY_COMPARE(domains.currentNetworkEnvironment(), qint64(2));
    }

    void missingDomainListShowsTheDeveloperAlert()
    {
        MCNetworkAlertController::install();
        // No domain list is set in this test, so the lookup returns null; that same call is what
        // brings up the alert.
        QVERIFY(!MCNetworkDomainManager::sharedManager().currentDomainForBusiness(QStringLiteral("any")));
        PZAlertController *alert = nullptr;
        // The test gets no pointer from the presenter here, so the alert is looked up among the
        // window's children.
        QTRY_VERIFY((alert = m_window->findChild<PZAlertController *>()));
        QVERIFY(mcAlertShown(alert, alert->sureButton()));
        QVERIFY(alert->messageView());
        QVERIFY(alert->messageView()->toPlainText().contains(QStringLiteral("函数设置网络域名")));
        QN_TAP(alert->sureButton());
        // Confirming must remove the alert from the window altogether, not just hide it.
        QTRY_VERIFY(!m_window->findChild<PZAlertController *>());
    }
};

QN_TEST_MAIN(tst_MCNetworkAlertController)
#include "tst_MCNetworkAlertController.moc"
