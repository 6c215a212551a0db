// The after-sale detail's own changes with their answer lost on the way back (held past the
// time-out, cut short, the connection reset), made as the merchant makes them: a flag saved on
// the flag page and a return entered at the store. The server makes the change once, the case
// read again shows it, the merchant hears "网络异常，已刷新最新状态" and no failure, and nothing
// is sent a second time.

#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECPublicDetailSignViewController.h"
#include "ECRightsDetailInputLogisticsViewController.h"
#include "ECRightsDetailSignViewController.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsDetailViewModel.h"
#include "ECRightsLogisticsInputCell.h"
#include "ECRightsPageTest.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"

#include <QJsonObject>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Both names key the same gateway calls, one as a path and one as an API name: the lost-answer
// behaviour is set under them and the calls are counted under them.
const QString kRlaFlagRoute = QStringLiteral("/zodud/ec/rights/rightsAddFlag");
const QString kRlaEntryApi = QStringLiteral("VAVIrezorir.rights.updateRightsDeliveryInfo");
const QString kRlaRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
const QString kRlaLostText = QStringLiteral("网络异常，已刷新最新状态");
constexpr int kRlaWaitMs = ECTestOrders::kPatienceMs;
} // namespace

// The slot runs once for each pairing of a change with a kind of loss. The helpers report failure
// by null or false, not by asserting, so their callers have to wrap them in QVERIFY.
class tst_ECRightsLostAnswers : public ECRightsPageTest
{
    Q_OBJECT

    ECRightsDetailViewController *openCase(const QString &id)
    {
        // The page is opened by class name with the id as text. Null comes back when the jump is
        // refused, and settledTop looks for the detail only after a jump that succeeded.
        if (!QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"),
                                               true, {{QStringLiteral("rightsId"), id}}))
            return nullptr;
        return settledTop<ECRightsDetailViewController>();
    }

    bool tapAlertButton(const QString &title)
    {
        // lastPresented is asked again on every poll, because the alert may not exist yet when the
        // wait begins.
        if (!QTest::qWaitFor([] { return QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible(); },
                             kRlaWaitMs))
            return false;
        QPushButton *button = QNAlertView::lastPresented()->buttonWithTitle(title);
        // A title the alert lacks gives a null button, which ends in false before anything is
        // tapped.
        return button && QNTestInput::settle(button) && QNTestInput::tap(button);
    }

    // index serves twice, as the menu row to tap and as the logisticsSignType to wait for: with 1,
    // row {0, 1} is tapped and the wait ends once the view model holds 1.
    bool chooseWay(ECRightsDetailInputLogisticsViewController *entry, int index)
    {
        ECOrderLogisticsController *form = entry->logisticsController();
        if (!QNTestTable::tapRow(form->tableView(), {0, 0}))
            return false;
        if (!QTest::qWaitFor([&] { return form->filterViewController() && form->filterViewController()->isVisible(); },
                             kRlaWaitMs))
            return false;
        QNFilterViewController *menu = form->filterViewController();
        return QNTestInput::settle(menu->tableView()) && QNTestTable::tapRow(menu->tableView(), {0, index})
            && QTest::qWaitFor([&] { return form->viewModel()->logisticsSignType() == index; }, kRlaWaitMs);
    }

    // Every toast told since the case began is one of `allowed`.
    static QStringList toldBeyond(const QSet<QString> &allowed)
    {
        // Two sources of messages are joined and repeats are kept. An empty result means nothing
        // outside the allowed set was told.
        QStringList beyond;
        for (const QString &told : QNSVP::recentMessages() + PZToastPresenter::recentMessages())
            if (!allowed.contains(told))
                beyond << told;
        return beyond;
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }
    void cleanupTestCase() { finishRightsStage(); }
    // Runs before every data row, so the flag or return saved on case 9101 by one row is not left
    // for the next. The exact count of 1 needs that fresh start too.
    void init() { QVERIFY(resetRightsStage(kRlaRights)); }
    void cleanup() { QNTestToast::clearAll(); }

    void lostAnswer_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        for (const char *change : {"flag", "return at the store"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::addRow("%s, %s", change, qPrintable(kind)) << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswer()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        // Named so that it lives to the end of the slot, including the early return of a failed
        // QVERIFY.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECRightsDetailViewController *detail = openCase(QStringLiteral("9101"));
        QVERIFY(detail);

        if (change == QLatin1String("flag")) {
            auto *flagButton = qobject_cast<QNButton *>(QNNavigationViewController::rightBarButtonItem(detail)->customView());
            QVERIFY(flagButton);
            QN_TAP(flagButton);
            auto *sign = settledTop<ECRightsDetailSignViewController>();
            QVERIFY(sign);
            QN_SETTLE(sign->textView());
            // The collection counts from zero and the ranks here do not: at(2) is the third
            // button, checked below as flagRank 3.
            QN_TAP(sign->signButtonCollection().at(2));
            QN_TYPE(sign->textView(), QStringLiteral("已电话联系"));
            // Set just before the confirm tap and for this route alone, so opening the detail and
            // the flag page is answered as usual.
            m_gateway->setBehaviour(kRlaFlagRoute, ECTestLostAnswer::behaviour(kind));
            QN_TAP(sign->confirmButton());
            QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRlaFlagRoute, kind));
            QVERIFY(QNTestToast::appears(kRlaLostText));
            // Back on the detail as after a saved flag, which shows the flag read again.
            QCOMPARE(settledTop<ECRightsDetailViewController>(), detail);
            // The view model shows what the page read again, while the case held by the sandbox
            // shows what was saved. Both must say 3, or the page and the server disagree.
            QCOMPARE(detail->viewModel()->rightsDetailModel().flagRank, qint64(3));
            const QJsonObject held = *m_gateway->service<SandboxRights>().rightsCase(9101);
            QCOMPARE(held.value("flagRank").toInt(), 3);
            QCOMPARE(held.value("flagContent").toString(), QStringLiteral("已电话联系"));
            // Counted after the toast and the return to the detail, so a resend made by then would
            // give 2.
            QCOMPARE(m_gateway->count(kRlaFlagRoute), 1);
        } else {
            QN_TAP(ECTestOrders::barButton(detail->buttonsView(), QStringLiteral("填写退货物流")));
            auto *entry = settledTop<ECRightsDetailInputLogisticsViewController>();
            QVERIFY(entry);
            QVERIFY(chooseWay(entry, 1));
            m_gateway->setBehaviour(kRlaEntryApi, ECTestLostAnswer::behaviour(kind));
            QN_TAP(ECTestOrders::barButton(entry->buttonsView(), QStringLiteral("提交")));
            // Submitting asks for confirmation first, and the entry goes out only with this tap,
            // so the behaviour is already in place.
            QVERIFY(tapAlertButton(QStringLiteral("确定")));
            QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kRlaEntryApi, kind));
            QVERIFY(QNTestToast::appears(kRlaLostText));
            // Back on the detail, as after an entry the server took.
            QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECRightsDetailViewController>(), detail, kRlaWaitMs);
            // The menu row and the stored type are numbered differently: row 1 chosen above is
            // held by the case as refundDeliveryType 3.
            QCOMPARE(m_gateway->service<SandboxRights>().rightsCase(9101)->value("deliveryInfo").toObject()
                         .value("refundDeliveryType").toInt(),
                     3);
            QCOMPARE(m_gateway->count(kRlaEntryApi), 1);
        }
        // The success text is tolerated but not required. Any other toast fails the row and is
        // named in the failure message.
        const QStringList beyond = toldBeyond({kRlaLostText, QStringLiteral("操作成功")});
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
    }
};

QN_TEST_MAIN(tst_ECRightsLostAnswers)
#include "tst_ECRightsLostAnswers.moc"
