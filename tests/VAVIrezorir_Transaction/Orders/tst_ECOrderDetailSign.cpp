// The order's flag as a merchant sets it from the order detail against the sandbox gateway: a
// colour and remark are sent for the one order, "标记成功" shows, the page closes, the detail's
// flag item takes the new colour and the next read of the order carries both. A scanned remark
// replaces the typed one within the remark's limit and makes "保存" usable; a refused save keeps
// the page open with the input.

#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailSignController.h"
#include "ECOrderDetailSignScanController.h"
#include "ECOrderDetailViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kODSFlagRoute = QStringLiteral("/zodud/ec/order/updateOrderFlag");
constexpr int kODSWaitMs = QNTestRunner::kPatienceMs;
} // namespace

class tst_ECOrderDetailSign : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Through the detail's flag item, as the merchant opens it.
    ECOrderDetailSignController *openFlag(ECOrderDetailController *detail)
    {
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(detail);
        if (!item || !item->customView() || !QNTestInput::tap(item->customView()))
            return nullptr;
        [&] { QTRY_VERIFY(!nav()->isTransitionRunning()); }();
        auto *page = qobject_cast<ECOrderDetailSignController *>(nav()->topViewController());
        if (!page || !QNTestInput::settle(page->textView()))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all")));
        QNSVP::dismissAll();
    }

    void cleanup()
    {
        QNSVP::dismissAll();
    }

    // A colour and a remark (or none) saved, shown on the detail and read back.
    void savedAndShown_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("remark");
        QTest::newRow("green with a remark") << 3 << QStringLiteral("加急发顺丰");
        QTest::newRow("old blue, empty remark") << 5 << QString();
    }

    void savedAndShown()
    {
        QFETCH(int, colour);
        QFETCH(QString, remark);
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, QStringLiteral("2026121800000001"));
        QCOMPARE(detail->viewModelDetail()->orderDetail->flagRank, qint64(0));
        ECOrderDetailSignController *page = openFlag(detail);
        QVERIFY(page);
        QCOMPARE(page->viewModel()->orderNo, QStringLiteral("2026121800000001"));
        QN_TAP(page->signButtonCollection().at(colour - 1));
        if (!remark.isEmpty())
            QN_TYPE(page->textView(), remark);
        QN_TAP(page->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODSFlagRoute), 1, kODSWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kODSFlagRoute);
        QCOMPARE(sent.value("orderNoList").toArray(), QJsonArray{QStringLiteral("2026121800000001")});
        QCOMPARE(sent.value("flagRank").toInt(), colour);
        QVERIFY(sent.value("flagContent").isString());
        QCOMPARE(sent.value("flagContent").toString(), remark);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("标记成功"));
        QTRY_COMPARE(nav()->topViewController(), detail);
        // The detail shows the saved flag at once, with the flag's picture instead of "标记".
        QCOMPARE(detail->viewModelDetail()->orderDetail->flagRank, qint64(colour));
        QCOMPARE(detail->viewModelDetail()->orderDetail->flagContent, remark);
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(detail);
        QVERIFY(item && !item->isTextItem());
        // And the next read of the order carries it.
        QTRY_VERIFY(!nav()->isTransitionRunning());
        ECOrderDetailController *again = ECTestOrders::openDetail(m_stage, QStringLiteral("2026121800000001"));
        QCOMPARE(again->viewModelDetail()->orderDetail->flagRank, qint64(colour));
        QCOMPARE(again->viewModelDetail()->orderDetail->flagContent, remark);
        // Reopened, the flag page starts from the saved colour and remark.
        ECOrderDetailSignController *reopened = openFlag(again);
        QVERIFY(reopened);
        QVERIFY(ECPublicDetailSignViewController::isButtonChosen(reopened->signButtonCollection().at(colour - 1)));
        QCOMPARE(reopened->textView()->toPlainText(), remark);
    }

    // The flag's answer is lost after the server saved it: the order read again carries the flag,
    // the page ends as after a save with "网络异常，已刷新最新状态", no failure is told and the
    // flag was saved once.
    void lostAnswerOfAFlag_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfAFlag()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, QStringLiteral("2026121800000001"));
        ECOrderDetailSignController *page = openFlag(detail);
        QVERIFY(page);
        QN_TAP(page->signButtonCollection().at(2));
        QN_TYPE(page->textView(), QStringLiteral("加急发顺丰"));
        m_gateway->setBehaviour(kODSFlagRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(page->confirmButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kODSFlagRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(nav()->topViewController(), detail);
        QCOMPARE(detail->viewModelDetail()->orderDetail->flagRank, qint64(3));
        QCOMPARE(detail->viewModelDetail()->orderDetail->flagContent, QStringLiteral("加急发顺丰"));
        QCOMPARE(m_gateway->count(kODSFlagRoute), 1);
        const auto saved = m_gateway->service<SandboxOrders>().order(QStringLiteral("2026121800000001"));
        QCOMPARE(saved->value("flagRank").toInt(), 3);
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "标记失败，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // A scan fills the remark in full, within the limit, and "保存" becomes usable on an order
    // that already has a flag.
    void scannedRemark()
    {
        m_gateway->service<SandboxOrders>().reset();
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, QStringLiteral("2026121800000001"));
        detail->orderDetailSignCallback(2, QStringLiteral("旧备注"));
        ECOrderDetailSignController *page = openFlag(detail);
        QVERIFY(page);
        QVERIFY(!page->isConfirmActive());
        QNBarButtonItem *scanItem = QNNavigationViewController::rightBarButtonItem(page);
        QVERIFY(scanItem && scanItem->customView());
        QN_TAP(scanItem->customView());
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *scan = qobject_cast<ECOrderDetailSignScanController *>(nav()->topViewController());
        QVERIFY(scan);
        QCOMPARE(scan->windowTitle(), QStringLiteral("扫码录入"));
        QCOMPARE(scan->scanHint(), QStringLiteral("扫描二维码录入信息"));
        // A code longer than the remark may be: the camera hands the text over.
        const QString code = QString(199, QLatin1Char('7')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("8");
        scan->scanResultWithText(code);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(page->textView()->toPlainText(), QString(199, QLatin1Char('7')));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("超出最大字数"));
        QVERIFY(page->isConfirmActive());
    }

    // Another store's order: refused by the gateway, the page stays with the chosen colour
    // and remark.
    void refusedKeepsInput()
    {
        ECOrderDetailController *detail = ECTestOrders::openDetail(m_stage, QStringLiteral("2026121800000001"));
        ECOrderDetailSignController *page = openFlag(detail);
        QVERIFY(page);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7002"));
        QN_TAP(page->signButtonCollection().at(0));
        QN_TYPE(page->textView(), QStringLiteral("催单"));
        QN_TAP(page->confirmButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODSFlagRoute), 1, kODSWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QTest::qWait(100);
        QCOMPARE(nav()->topViewController(), page);
        QVERIFY(ECPublicDetailSignViewController::isButtonChosen(page->signButtonCollection().at(0)));
        QCOMPARE(page->textView()->toPlainText(), QStringLiteral("催单"));
        QCOMPARE(m_gateway->service<SandboxOrders>().order("2026121800000001")->value("flagRank").toInt(), 0);
    }
};

QN_TEST_MAIN(tst_ECOrderDetailSign)
#include "tst_ECOrderDetailSign.moc"
