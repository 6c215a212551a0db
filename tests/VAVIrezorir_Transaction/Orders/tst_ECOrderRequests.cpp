// The order operations' own requests against the sandbox gateway: the handover of an order that
// needs no delivery, the logistics cancellation, the scan-code-buy verification and the notice
// asked before an order is changed. What each sends, and which text each block gets for the
// server's yes, its refusal inside a successful envelope and an error answer.

#include "QNTestMain.h"
#include "ECCancleLogisticsViewModel.h"
#include "ECOrderAlertNoticeViewModel.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECSweepCodeBuyViewModel.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Counts calls instead of keeping one flag, so a block called twice, or both blocks called for one
// request, fails the exact comparisons in the tests. The text is that of the latest call,
// whichever block it was.
struct ECOrderRequestOutcome
{
    int successes = 0;
    int failures = 0;
    QString text;
    bool done() const { return successes + failures > 0; }
};

// The code is the text "0", not a number. The data goes in unchanged, so an empty argument still
// sends an empty object rather than leaving the key out.
QJsonObject ecOrderRequestAnswer(const QJsonObject &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}};
}

// Unlike a refusal inside a successful envelope, this answer has a code other than "0" and no data
// key, so the message is the one place a reason can come from.
QJsonObject ecOrderRequestError(const QString &message)
{
    return QJsonObject{{"errcode", "60001"}, {"errmsg", message}};
}
} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once for each
// row. A run sets the row's answer as the route's fixture, calls the view model, waits for a
// block, then compares the text, the parameters the gateway recorded and, in most tests, the
// toasts.
class tst_ECOrderRequests : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started on, so it is destroyed first: members go in
    // reverse order of declaration.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Gives the parameters of the latest request on the route, so it is read after the blocks have
    // answered.
    QJsonObject lastParam(const QString &route) const { return gateway()->lastParam(route); }

    // Hands the two recording lambdas to send, which passes them on to the view model's method.
    // Both write into the local outcome by reference, which is why the waiting is done here,
    // before the function returns.
    template<class Send>
    ECOrderRequestOutcome run(Send send)
    {
        ECOrderRequestOutcome outcome;
        send([&](const QString &text) { ++outcome.successes; outcome.text = text; },
             [&](const QString &text) { ++outcome.failures; outcome.text = text; });
        // The macro leaves its function with a plain return when it fails, which would not compile
        // in a function that returns a value. The lambda gives it a void scope. After a timeout
        // the lambda alone is left, and the caller receives zero counts that its comparisons
        // reject.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), QNTestRunner::kPatienceMs); }();
        QTest::qWait(20); // a second call of a block would show here
        return outcome;
    }

private slots:
    void initTestCase()
    {
        // Set before any page or model exists. The harness has to be started before the gateway it
        // supplies can have businesses registered on it.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // Runs before each data row, not just once per test. The toast list is static and would
        // otherwise carry one row's message into the next row's comparison of the whole list.
        QVERIFY(m_harness.reset());
        PZToastPresenter::clearRecentMessages();
    }

    void sendGoods_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("text");
        QTest::newRow("handed over") << ecOrderRequestAnswer({{"success", true}}) << true << "发货成功";
        // A missing flag counts as success for the handover. The logistics cancellation treats the
        // same answer as a failure, so the two tables must not be merged.
        QTest::newRow("no flag in data") << ecOrderRequestAnswer({}) << true << "发货成功";
        QTest::newRow("payload under result") << ecOrderRequestAnswer({{"result", QJsonObject{{"orderNo", "E1"}}}})
                                              << true << "发货成功";
        // Covers a second flag name and a flag sent as text. With no reason in the answer, the
        // failure block gets the fixed text.
        QTest::newRow("flag false as text")
            << ecOrderRequestAnswer({{"isSucceed", "false"}}) << false << "发货失败，请稍后重试";
        // A reason sent with the refusal replaces the fixed text.
        QTest::newRow("refused in a successful envelope")
            << ecOrderRequestAnswer({{"success", false}, {"failReason", "订单已发货"}}) << false << "订单已发货";
        QTest::newRow("error answer") << ecOrderRequestError("订单状态已变更") << false << "订单状态已变更";
    }
    // Only the order number is the caller's: no packages, no logistics, no lines.
    void sendGoods()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, text);
        const QString route = QStringLiteral("/zodud/ec/order/deliveryOrder");
        gateway()->setFixture(route, answer);
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = QStringLiteral("E20240101000018");
        // The parameters are auto because each recording lambda in run has a type of its own.
        const ECOrderRequestOutcome outcome = run([&](auto ok, auto fail) { model->sendGoodsSuccess(ok, fail); });
        QCOMPARE(outcome.successes, succeeds ? 1 : 0);
        QCOMPARE(outcome.failures, succeeds ? 0 : 1);
        QCOMPARE(outcome.text, text);
        QCOMPARE(gateway()->count(route), 1);
        const QJsonObject param = lastParam(route);
        QCOMPARE(param.value("orderNo").toString(), QStringLiteral("E20240101000018"));
        // Compared as JSON values on purpose: a key that was never sent is undefined and differs
        // from false, while toBool() would turn it into false and hide the omission. The empty
        // item list is checked the same way.
        QCOMPARE(param.value("isSplitPackage"), QJsonValue(false));
        QCOMPARE(param.value("isNeedLogistics"), QJsonValue(false));
        QCOMPARE(param.value("deliveryOrderItemList"), QJsonValue(QJsonArray()));
        // The merchant reads why, once.
        QCOMPARE(PZToastPresenter::recentMessages(), succeeds ? QStringList() : QStringList{text});
    }

    void cancelLogistics_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancelled") << ecOrderRequestAnswer({{"success", true}}) << true << "取消成功";
        QTest::newRow("flag as text") << ecOrderRequestAnswer({{"success", "true"}}) << true << "取消成功";
        QTest::newRow("refused with a reason")
            << ecOrderRequestAnswer({{"success", false}, {"failReason", "骑手已接单，无法取消"}}) << false
            << "骑手已接单，无法取消";
        // The server did not say yes: nothing was cancelled, and the merchant is told so.
        QTest::newRow("no flag") << ecOrderRequestAnswer({}) << false << "取消失败";
        // Data of the wrong kind holds no flag, and the message is empty too, so the fixed failure
        // text is what remains.
        QTest::newRow("data not an object")
            << QJsonObject{{"errcode", "0"}, {"errmsg", ""}, {"data", "yes"}} << false << "取消失败";
        QTest::newRow("error answer") << ecOrderRequestError("物流单不存在") << false << "物流单不存在";
    }
    void cancelLogistics()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, text);
        // This name goes through keyForLogs to become the gateway's route key, whereas the
        // verification and notice tests use their ApiName directly.
        const QString route = QNChangeRequest::keyForLogs(ECCancleLogisticsViewModel::ApiName);
        gateway()->setFixture(route, answer);
        auto model = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
        model->orderNo = QStringLiteral("E20240101000021");
        // This is 2^53 + 1, which a double cannot hold: sent as a JSON number it could come back
        // as 9007199254740992. The check below reads it with toString(), which gives an empty
        // string for a number, so the id has to travel as text.
        model->deliveryId = QStringLiteral("9007199254740993");
        model->referId = QStringLiteral("R-1");
        model->deliveryNo = QStringLiteral("SF100200");
        const ECOrderRequestOutcome outcome =
            run([&](auto ok, auto fail) { model->cancelLogisticsOrderSuccessBlock(ok, fail); });
        QCOMPARE(outcome.successes, succeeds ? 1 : 0);
        QCOMPARE(outcome.failures, succeeds ? 0 : 1);
        QCOMPARE(outcome.text, text);
        const QJsonObject param = lastParam(route);
        QCOMPARE(param.value("orderNo").toString(), QStringLiteral("E20240101000021"));
        QCOMPARE(param.value("deliveryId").toString(), QStringLiteral("9007199254740993"));
        QCOMPARE(param.value("referId").toString(), QStringLiteral("R-1"));
        QCOMPARE(param.value("deliveryNo").toString(), QStringLiteral("SF100200"));
    }

    void sweepCodeBuy_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("toast"); // what the merchant reads; empty: nothing shown
        QTest::newRow("verified") << ecOrderRequestAnswer({}) << true << QString();
        QTest::newRow("refused by the server") << ecOrderRequestError("该订单不在当前门店核销范围内") << false
                                               << "该订单不在当前门店核销范围内";
        // Here the flag is a false result in the data and the reason stands in the envelope's
        // message, not in a failReason field.
        QTest::newRow("refused in a successful envelope")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "核销码已失效"}, {"data", QJsonObject{{"result", false}}}}
            << false << "核销码已失效";
    }
    // The failure block always gets the fixed text; the server's own reason is what shows.
    void sweepCodeBuy()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, toast);
        const QString route = QString::fromLatin1(ECSweepCodeBuyViewModel::ApiName);
        gateway()->setFixture(route, answer);
        auto model = QNBaseViewModel::viewModelWithVC<ECSweepCodeBuyViewModel>(this);
        const ECOrderRequestOutcome outcome = run([&](auto ok, auto fail) {
            // Three strings in a row are easy to swap unnoticed, so each has a distinct value that
            // is checked under its own key below. The last is too long for a double to hold
            // exactly.
            model->orderVericationOrderNo(QStringLiteral("E20240101000029"), QStringLiteral("D-7"),
                                          QStringLiteral("1234567890123456789"), ok, fail);
        });
        QCOMPARE(outcome.successes, succeeds ? 1 : 0);
        QCOMPARE(outcome.text, succeeds ? QStringLiteral("核销成功") : QStringLiteral("扫码购核销失败"));
        const QJsonObject param = lastParam(route);
        QCOMPARE(param.value("orderNo").toString(), QStringLiteral("E20240101000029"));
        QCOMPARE(param.value("deliveryNo").toString(), QStringLiteral("D-7"));
        QCOMPARE(param.value("deliveryOrderId").toString(), QStringLiteral("1234567890123456789"));
        QCOMPARE(PZToastPresenter::recentMessages(), toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    void notice_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("isNull"); // no notice sent, as opposed to the empty text of a failure
        QTest::newRow("notice") << ecOrderRequestAnswer({{"msg", "该订单存在售后中的商品"}}) << "该订单存在售后中的商品"
                                << false;
        QTest::newRow("no notice") << ecOrderRequestAnswer({}) << QString() << true;
        // A msg of 3 is not turned into "3"; it reads as no notice.
        QTest::newRow("notice not text") << ecOrderRequestAnswer({{"msg", 3}}) << QString() << true;
        QTest::newRow("failed request") << ecOrderRequestError("系统繁忙") << QString() << false;
        // The refusal wins over the msg sent beside it: "x" must not reach the block.
        QTest::newRow("refused in a successful envelope")
            << ecOrderRequestAnswer({{"success", false}, {"msg", "x"}}) << QString() << false;
    }
    // A failed notice request shows nothing and reads as no notice.
    void notice()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, notice);
        QFETCH(bool, isNull);
        const QString route = QString::fromLatin1(ECOrderAlertNoticeViewModel::ApiName);
        gateway()->setFixture(route, answer);
        // The call count is needed because got starts out null, so a null notice alone could not
        // be told from a block that never ran.
        int calls = 0;
        QString got;
        ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNo(QStringLiteral("E20240101000003"),
                                                                 [&](const QString &text) { ++calls; got = text; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(got, notice);
        // A null and an empty QString compare equal, so the comparison above accepts either one.
        // This line tells an answer without a notice (null) from a failed request (empty).
        QCOMPARE(got.isNull(), isNull);
        QCOMPARE(lastParam(route).value("orderNo").toString(), QStringLiteral("E20240101000003"));
        // Leaves time for a late toast to appear before the list is required to be empty.
        QTest::qWait(20);
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList());
    }

    // The overload taking a number must send it as text: 12345 becomes "12345". The comparison is
    // between JSON values, so the number 12345 in the request would fail it.
    void noticeByNumber()
    {
        const QString route = QString::fromLatin1(ECOrderAlertNoticeViewModel::ApiName);
        gateway()->setFixture(route, ecOrderRequestAnswer({}));
        int calls = 0;
        ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNoLong(12345, [&](const QString &) { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(lastParam(route).value("orderNo"), QJsonValue(QStringLiteral("12345")));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
QN_TEST_MAIN(tst_ECOrderRequests)
#include "tst_ECOrderRequests.moc"
