// The consume's confirm order against answers it cannot read, as the cashier opens it from the
// consume entry with an amount: each is told, and the settlement shows no order of nothing (no
// amount to collect, nothing to commit).

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECConsumeHomeViewController.h"
#include "ECConsumeSettlementViewController.h"
#include "ECConsumeSettlementViewModel.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECSettlementReceivablesCell.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCluConfirmApi = QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder");
} // namespace

// Each data row is one kind of bad answer. The entry is opened and filled while the gateway still
// behaves, the fault is set just before confirm is tapped, and the settlement page is then checked
// either for its order or for the message and the absence of an order.
class tst_ECConsumeLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Destroyed before m_dir, since members go in reverse order of declaration, so the directory
    // outlives the harness using it.
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_root;

    SandboxGateway &gateway() const { return *m_harness.gateway(); }
    QNNavigationViewController *nav() const { return QNNavigationViewController::navigationControllerOf(m_root); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway().service<SandboxCarts>().reset();
        gateway().clearBehaviours();
        ECTestStore::actAsCounter(gateway());
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        m_root = m_harness.push(new QNBaseViewController);
    }
    // Qt Test runs this after a failed row too, so a scripted fault or an unread toast does not
    // reach the next row.
    void cleanup()
    {
        gateway().clearBehaviours();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // The consume's order is short: made huge it is still within what the app reads, and shown.
    void confirmOrderIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        // An empty message marks a kind that should be read normally; confirmOrderIsTold() takes
        // its early branch for it and expects a response.
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("结算数据错误"), telling);
    }
    void confirmOrderIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QVariantMap params;
        CTMediator_VAVIrezorir_Customer::goConsumeHome(m_root, &params);
        ECConsumeHomeViewController *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<ECConsumeHomeViewController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning());
        QN_TYPE(home->consumeInputView()->textField(), QStringLiteral("100"));
        // The kind column is an index into QNTestBadAnswers::kinds(). Setting the fault this late
        // keeps it away from anything the entry page does while opening.
        gateway().setBehaviour(kCluConfirmApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TAP(home->confirmButton());

        ECConsumeSettlementViewController *page = nullptr;
        // The settlement page opens before its order is answered, so it is expected on top even
        // when the answer turns out to be unreadable.
        QTRY_VERIFY((page = qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController())));
        if (message.isEmpty()) {
            QTRY_VERIFY(page->viewModel()->hasResponse());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // Waiting until no transfer is running gives the checks below their meaning: with a
        // request still under way, hasResponse() could be false simply because the answer had not
        // come yet.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!page->isLoadingShown());
        // No order of nothing: no amount to collect, nothing to commit.
        QVERIFY(!page->viewModel()->hasResponse());
        // The row with the amount to collect must not exist at all; one that showed zero or was
        // hidden would still be found here.
        QVERIFY(!page->findChild<ECSettlementReceivablesCell *>());
    }
};

QN_TEST_MAIN(tst_ECConsumeLoadsUnreadable)
#include "tst_ECConsumeLoadsUnreadable.moc"
