// The consume's confirm order with its answer lost on the way back (held past the time-out, cut
// short, the connection reset), as the cashier opens it from the consume entry: the order is
// asked again as the same action (the server prices it once, under one key), the settlement shows
// the consume, and the cashier hears "网络异常，已刷新最新状态" and no failure.

#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECConsumeHomeViewController.h"
#include "ECConsumeSettlementViewController.h"
#include "ECConsumeSettlementViewModel.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECSettlementConsumeAmountCell.h"
#include "ECSettlementReceivablesCell.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kConsumeLostApi = QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder");
const QString kConsumeLostText = QStringLiteral("网络异常，已刷新最新状态");
} // namespace

class tst_ECConsumeLostAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_root;

    SandboxGateway &gateway() const { return *m_harness.gateway(); }
    QNNavigationViewController *nav() const { return QNNavigationViewController::navigationControllerOf(m_root); }

    // The request ids the confirm orders were sent with, in order.
    QStringList sentIds() const
    {
        return QNTestRequests::requestIds(gateway(), kConsumeLostApi);
    }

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

    void lostConfirmOrder_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostConfirmOrder()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        QVariantMap params;
        CTMediator_VAVIrezorir_Customer::goConsumeHome(m_root, &params);
        ECConsumeHomeViewController *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<ECConsumeHomeViewController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning());
        QN_TYPE(home->consumeInputView()->textField(), QStringLiteral("100"));
        gateway().clearReceived();
        gateway().setBehaviour(kConsumeLostApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(home->confirmButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kConsumeLostApi, kind));
        QVERIFY(QNTestToast::appears(kConsumeLostText));

        ECConsumeSettlementViewController *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController())));
        QTRY_VERIFY(page->viewModel()->hasResponse());
        QTRY_VERIFY(page->findChild<ECSettlementReceivablesCell *>());
        QTRY_COMPARE(page->findChild<ECSettlementReceivablesCell *>()->contentLabel()->text(), QStringLiteral("¥100.00"));
        // The order asked again was the same action: one id, so the server priced it once.
        const QStringList ids = sentIds();
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QStringList beyond;
        for (const QString &told : QNSVP::recentMessages() + PZToastPresenter::recentMessages())
            if (told != kConsumeLostText)
                beyond << told;
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
    }
};

QN_TEST_MAIN(tst_ECConsumeLostAnswers)
#include "tst_ECConsumeLostAnswers.moc"
