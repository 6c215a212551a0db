// The coupon choice page against the sandbox gateway: usable and unusable tabs with the
// server's preview of every tap, how many coupons combine and in which order, the refusals made
// on the device, a selection the server refuses (asked again once), the request of each preview
// and what "确认使用" and "不使用" hand back; and the coupon row's look.

#include "QNTestMain.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementCouponCell.h"
#include "ECSettlementCouponListContainer.h"
#include "ECSettlementCouponListContainerViewModel.h"
#include "ECSettlementCouponListViewController.h"
#include "ECSettlementDeductionStyle.h"
#include "ECTestLostAnswer.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

namespace {
// A case sets its answer for this path before it opens the page or taps a coupon, then reads the
// request back by the same path, so the string has to match what the page sends exactly.
const QString kCouponPreviewApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");

// Builds one coupon as the server lists it. The start date is in seconds and the end date in
// milliseconds, yet both are the same instant, noon UTC on 15 November 2023, so couponRowLook
// expects that one day at both ends of the range.
QJsonObject listCoupon(const QString &code, bool selected = false, int order = -1)
{
    // The qint64 cast gives QJsonValue an exact constructor: the millisecond literal is too large
    // for int, and where it has type long the call would be ambiguous.
    QJsonObject coupon{{"code", code},           {"name", QStringLiteral("满减券") + code},
                       {"type", 0},              {"cashTicketAmt", 10},
                       {"cashTicketCondition", 100}, {"isSelected", selected},
                       {"isValid", true},        {"startDate", 1700049600},
                       {"expDate", qint64(1700049600000)}, {"activityType", 6}};
    // Zero is a real position, the first coupon chosen, so the default of -1 stands for "not
    // chosen" and leaves the key out.
    if (order >= 0)
        coupon.insert("order", order);
    return coupon;
}

// Builds a complete preview answer from its three coupon lists. Two parameters can drop their key:
// an empty check leaves out the server's verdict on the selection, and a negative superposable
// leaves out the combination limit, whereas 0 is sent as 0.
QJsonObject previewAnswer(const QJsonArray &valid, const QJsonArray &invalid, const QJsonArray &input, double discount,
                          int superposable, const QJsonObject &check = {})
{
    QJsonObject combination{{"validCouponList", valid}, {"invalidCouponList", invalid}, {"inputCouponList", input}};
    if (!check.isEmpty())
        combination.insert("discountActivityValidResult", check);
    QJsonObject payment{{"enableUseCoupon", true},
                        {"discountCombinationInfo", combination},
                        {"discountInfo", QJsonObject{{"couponDiscountAmount", discount}}}};
    if (superposable >= 0)
        payment.insert("superposableCouponNum", superposable);
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"paymentInfo", payment}}}};
}

// Lists the codes in request order, which is the order the coupons were chosen in. A body without
// discountInfo or usedCouponList gives an empty list too, because the Qt JSON accessors return
// empty values for missing keys.
QStringList sentCodes(const QJsonObject &body)
{
    QStringList codes;
    for (const QJsonValue &coupon : body.value("discountInfo").toObject().value("usedCouponList").toArray())
        codes.append(coupon.toObject().value("code").toString());
    return codes;
}

// A missing unusedActivityList also reads as an empty list here, so cases that need the key to be
// absent test the body with contains() instead.
QList<qint64> declined(const QJsonObject &body)
{
    QList<qint64> list;
    for (const QJsonValue &type : body.value("unusedActivityList").toArray())
        list.append(type.toInteger());
    return list;
}
} // namespace

// Each case scripts the gateway's answer, opens the page over a plain host page, taps it through
// QNTestInput and then checks the request received and the state of the view model. The harness
// and its gateway are shared by the cases, so init() resets them before each one, data rows
// included.
class tst_ECSettlementCouponList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // A QPointer turns null when the page is destroyed, so the member does not dangle between
    // cases.
    QPointer<QNBaseViewController> m_host;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Opens the page as the deduction block does, with the last request.
    ECSettlementCouponListContainer *openPage(const QJsonObject &firstAnswer)
    {
        // The answer has to be in place before the page opens, since opening it already sends the
        // first preview.
        gateway()->setFixture(kCouponPreviewApi, firstAnswer);
        m_host = new QNBaseViewController;
        m_harness.push(m_host.data());
        // The points in use are a marker: firstLoad expects them in the opening request, and
        // oneCouponReplacesAndDeselects expects them gone from a later preview.
        QVariantMap request{{"ecBizWid", 501}, {"discountInfo", QVariantMap{{"usedPoint", 100}}}};
        // The 0 selects the source that previews through kCouponPreviewApi; the consume cases pass
        // 1 and get the consume confirm order instead.
        ECSettlementCouponListContainer::open(m_host, {request, 0, {}}, false);
        ECSettlementCouponListContainer *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            // The cast gives null while another page is on top. Waiting for the request, the
            // loading view and the transition to end lets a case tap at once, without the tap
            // landing on a moving or covered row.
            page = qobject_cast<ECSettlementCouponListContainer *>(nav()->topViewController());
            return page && page->isVisible() && !page->isRequesting() && !page->isLoadingShown()
                   && !nav()->isTransitionRunning();
        });
        return page;
    }

    // Index 0 is the usable tab and 1 the unusable one. An index without a controller gives null,
    // not an out-of-range access, because value() falls back to a default.
    static ECSettlementCouponListViewController *tab(ECSettlementCouponListContainer *page, int index)
    {
        return qobject_cast<ECSettlementCouponListViewController *>(page->subControllers().value(index));
    }

    // Finds a row of the usable tab, or null when the tab or its cell is not there. Cases look the
    // row up again after a preview instead of keeping the old pointer.
    static ECSettlementCouponCell *couponRow(ECSettlementCouponListContainer *page, int index)
    {
        ECSettlementCouponListViewController *list = tab(page, 0);
        return list ? qobject_cast<ECSettlementCouponCell *>(
                          list->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(index, 0)))
                    : nullptr;
    }

    // Taps a usable coupon and waits until its preview has been handled. It suits taps that send a
    // request; a case that expects a refusal on the device taps the cell itself, so that it can
    // count requests and look for the toast.
    bool tapCoupon(ECSettlementCouponListContainer *page, int index, const QJsonObject &answer)
    {
        // Set before the tap, because the tap sends the preview that this answer is meant for.
        gateway()->setFixture(kCouponPreviewApi, answer);
        ECSettlementCouponCell *cell = couponRow(page, index);
        // Evaluated from left to right: a missing cell is not settled, and a cell that does not
        // settle is not tapped.
        if (!cell || !QNTestInput::settle(cell) || !QNTestInput::tap(cell))
            return false;
        return QNTestRunner::waitFor([page] { return !page->isRequesting() && !page->isLoadingShown(); });
    }

    QVariantMap m_handedBack;
    int m_handBacks = 0;

    // The consume confirm order's answer as the list reads it.
    static QJsonObject consumeAnswer(const QJsonArray &valid, const QJsonArray &input)
    {
        // The limit of 5 is deliberate: consumeSource expects the page to hold 1 all the same, so
        // the consume source must not take the server's number.
        return QJsonObject{{"errcode", "0"},
                           {"errmsg", "success"},
                           {"data", QJsonObject{{"paymentInfo",
                                                 QJsonObject{{"discountCombinationInfo",
                                                              QJsonObject{{"validCouponList", valid},
                                                                          {"inputCouponList", input}}},
                                                             {"superposableCouponNum", 5}}}}}};
    }


private slots:
    // Qt Test runs this once before the first case; if a QVERIFY here fails, none of the cases
    // run. The gateway is asked for after start() has brought the harness up.
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Qt Test calls this before each test function and again for each data row, and a failure here
    // skips that case.
    void init()
    {
        QVERIFY(m_harness.reset());
        QNScreen::setBottomSafeAreaInset(0);
        // Runs the event loop briefly, so that events left by the previous case are delivered
        // before the toasts are dismissed.
        QTest::qWait(10);
        QNSVP::dismissAll();
        QTRY_VERIFY(!QNSVP::isShowing());
        // Cases look for a toast with recentMessages().contains(), so a text left by an earlier
        // case would satisfy the check wrongly.
        QNSVP::clearRecentMessages();
    }

    // The first preview sends the page's request as it is; the tabs count both lists and a
    // first answer without coupons in use starts with the ones it marks selected.
    void firstLoad()
    {
        // A is marked as selected, but the list of coupons in use is empty and the limit is 0. The
        // page has to take A from its mark and read the limit as 1.
        ECSettlementCouponListContainer *page = openPage(
            previewAnswer({listCoupon("A", true), listCoupon("B")}, {listCoupon("X")}, {}, 10, 0));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("选择优惠券"));
        QCOMPARE(gateway()->count(kCouponPreviewApi), 1);
        const QJsonObject body = gateway()->lastParam(kCouponPreviewApi);
        QCOMPARE(body.value("discountInfo").toObject().value("usedPoint").toInt(), 100);
        // An opening preview declines nothing, so the key must be missing altogether; an empty
        // list would not do.
        QVERIFY(!body.contains("unusedActivityList"));
        QCOMPARE(page->titles(), (QStringList{QStringLiteral("可用券(2)"), QStringLiteral("不可用券(1)")}));
        QCOMPARE(page->viewModel()->usedCouponList.size(), 1);
        QCOMPARE(page->viewModel()->usedCouponList.first().code, QStringLiteral("A"));
        // The server sent 0, but the page still allows one coupon.
        QCOMPARE(page->viewModel()->superposableCouponNum, 1);
        QVERIFY(page->totalDiscountInfoLabel()->isVisible());
        // One coupon in use and a discount of 10 from the answer give the two numbers in this
        // text.
        QCOMPARE(page->totalDiscountInfoLabel()->text(), QStringLiteral("按顺序计算优惠金额，已选1张，优惠￥10"));
        QCOMPARE(page->totalDiscountInfoLabel()->height(), 30);
    }

    // With one coupon allowed a second tap replaces the first; tapping the chosen one again
    // leaves none, and the next preview declines coupons (6).
    void oneCouponReplacesAndDeselects()
    {
        ECSettlementCouponListContainer *page =
            openPage(previewAnswer({listCoupon("A"), listCoupon("B")}, {}, {}, 0, 1));
        QVERIFY(page);
        // The scripted answer plays the server's part: it returns A both marked in the valid list
        // and in the list of coupons in use, at order 0.
        QVERIFY(tapCoupon(page, 0, previewAnswer({listCoupon("A", true, 0), listCoupon("B")}, {}, {listCoupon("A", true, 0)}, 10, 1)));
        QCOMPARE(sentCodes(gateway()->lastParam(kCouponPreviewApi)), QStringList{"A"});
        QVERIFY(tapCoupon(page, 1, previewAnswer({listCoupon("A"), listCoupon("B", true, 0)}, {}, {listCoupon("B", true, 0)}, 10, 1)));
        // With a limit of 1 the request must hold B alone; A followed by B would mean that the
        // second tap had added to the selection.
        QCOMPARE(sentCodes(gateway()->lastParam(kCouponPreviewApi)), QStringList{"B"});
        // B is now the chosen coupon, so this tap takes it off and the answer comes back with
        // nothing in use.
        QVERIFY(tapCoupon(page, 1, previewAnswer({listCoupon("A"), listCoupon("B")}, {}, {}, 0, 1)));
        const QJsonObject body = gateway()->lastParam(kCouponPreviewApi);
        QCOMPARE(sentCodes(body), QStringList());
        // The 6 equals the activityType that listCoupon gives its coupons.
        QCOMPARE(declined(body), QList<qint64>{6});
        // The 100 points that openPage put in the opening request are not repeated in this
        // preview.
        QVERIFY(!body.value("discountInfo").toObject().contains("usedPoint"));
        QVERIFY(!page->totalDiscountInfoLabel()->isVisible());
    }

    // With three allowed, a fourth is refused on the device; removing one renumbers the others.
    void threeCombineInOrder()
    {
        const QJsonArray four{listCoupon("A"), listCoupon("B"), listCoupon("C"), listCoupon("D")};
        ECSettlementCouponListContainer *page = openPage(previewAnswer(four, {}, {}, 0, 3));
        QVERIFY(page);
        // Derives the server's answer from the chosen codes. For {"B", "C"}, B gets order 0 and C
        // order 1, A and D are not found and stay unmarked without an order, and the discount is
        // 10 × 2 = 20.
        const auto answerWith = [](const QStringList &chosen) {
            QJsonArray valid;
            QJsonArray input;
            for (const QString &code : {"A", "B", "C", "D"}) {
                // indexOf gives -1 for a code that is not chosen, which listCoupon already takes
                // as "no order".
                const qsizetype at = chosen.indexOf(code);
                valid.append(listCoupon(code, at >= 0, int(at)));
                if (at >= 0)
                    input.append(listCoupon(code, true, int(at)));
            }
            return previewAnswer(valid, {}, input, 10.0 * chosen.size(), 3);
        };
        QVERIFY(tapCoupon(page, 0, answerWith({"A"})));
        QVERIFY(tapCoupon(page, 1, answerWith({"A", "B"})));
        QVERIFY(tapCoupon(page, 2, answerWith({"A", "B", "C"})));
        // The tag counts from 1, so the third coupon, with order 2, shows "3".
        QCOMPARE(couponRow(page, 2)->rightTagLabel()->text(), QStringLiteral("3"));
        // Taken before the refused tap, so that the comparison after the toast shows that the tap
        // sent no preview.
        const int before = gateway()->count(kCouponPreviewApi);
        QN_SETTLE(couponRow(page, 3));
        QN_TAP(couponRow(page, 3));
        // The 3 in the text is the limit from the answer.
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("最多使用 3 张优惠券")));
        QCOMPARE(gateway()->count(kCouponPreviewApi), before);
        // Taking A off moves B from order 1 to 0 and C from 2 to 1; the checks below read both
        // from the request, not from the scripted answer.
        QVERIFY(tapCoupon(page, 0, answerWith({"B", "C"})));
        const QJsonArray sent = gateway()->lastParam(kCouponPreviewApi).value("discountInfo").toObject().value("usedCouponList").toArray();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).toObject().value("code").toString(), QStringLiteral("B"));
        QCOMPARE(sent.at(0).toObject().value("order").toInt(), 0);
        QCOMPARE(sent.at(1).toObject().value("order").toInt(), 1);
    }

    // Unusable tab: taps do nothing; a usable coupon that cannot be added explains why.
    void refusalsOnTheDevice_data()
    {
        // Two reasons are supplied in the first row and the toast must show the first of them;
        // without a reason list the page falls back to its own text.
        QTest::addColumn<QJsonArray>("reasons");
        QTest::addColumn<QString>("toast");
        QTest::newRow("with a reason") << QJsonArray{"仅限会员使用", "其它"} << QStringLiteral("仅限会员使用");
        QTest::newRow("without a reason") << QJsonArray() << QStringLiteral("不可与已选券叠加使用，请先取消已选优惠券");
    }
    void refusalsOnTheDevice()
    {
        QFETCH(QJsonArray, reasons);
        QFETCH(QString, toast);
        // The coupon sits in the valid list but with isValid false, so it appears on the usable
        // tab and still cannot be added.
        QJsonObject blocked = listCoupon("B");
        blocked.insert("isValid", false);
        if (!reasons.isEmpty())
            blocked.insert("reasonList", reasons);
        // Two coupons may combine and none is chosen, so a refusal here cannot come from the
        // limit.
        ECSettlementCouponListContainer *page =
            openPage(previewAnswer({listCoupon("A"), blocked}, {listCoupon("X")}, {}, 0, 2));
        QVERIFY(page);
        QN_SETTLE(couponRow(page, 1));
        QN_TAP(couponRow(page, 1));
        QTRY_VERIFY2(QNSVP::recentMessages().contains(toast), qPrintable(QNSVP::recentMessages().join(QLatin1Char('|'))));
        // The unusable tab.
        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        ECSettlementCouponListViewController *list = tab(page, 1);
        QTRY_VERIFY(list && list->isVisible());
        QNTableViewCell *cell = list->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
        QVERIFY(cell);
        QN_TAP(cell);
        // A request that must not happen cannot be awaited, so the case leaves a short time in
        // which one would reach the gateway.
        QTest::qWait(50);
        // The one request is the opening preview, so the check covers the tap on the blocked
        // coupon as well as the tap on the unusable tab.
        QCOMPARE(gateway()->count(kCouponPreviewApi), 1);
    }

    // A selection the server refuses is dropped with its text and asked again once without
    // coupons (declining nothing); a refusal of that too ends the round instead of asking forever.
    void refusedSelection()
    {
        ECSettlementCouponListContainer *page = openPage(previewAnswer({listCoupon("A")}, {}, {}, 0, 1));
        QVERIFY(page);
        // A fixture stays in force until it is replaced, so the tap's preview and the repeated
        // request both get this refusal. That is what would make a page without a stop ask
        // forever.
        gateway()->setFixture(kCouponPreviewApi,
                              previewAnswer({listCoupon("A")}, {}, {}, 0, 1,
                                            {{"validSuccess", false}, {"validBizType", 3}, {"validBizInfo", "券已被使用"}}));
        QN_SETTLE(couponRow(page, 0));
        QN_TAP(couponRow(page, 0));
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("券已被使用")));
        // Three requests are due: the opening preview, the one for the tap and the single repeat
        // without coupons.
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kCouponPreviewApi) >= 3 && !page->isRequesting(), QNTestRunner::kPatienceMs);
        // Leaves time for a fourth request to show up before the exact count is checked.
        QTest::qWait(200);
        QCOMPARE(gateway()->count(kCouponPreviewApi), 3);
        const QJsonObject retry = gateway()->lastParam(kCouponPreviewApi);
        QCOMPARE(sentCodes(retry), QStringList());
        // Dropping a refused coupon differs from the cashier taking it off: the latter sends 6 in
        // this list, the former leaves the key out.
        QVERIFY(!retry.contains("unusedActivityList"));
        QVERIFY(page->viewModel()->usedCouponList.isEmpty());
        QVERIFY(!page->viewModel()->isCouponError);
    }

    // "确认使用" hands the selection to the deduction block below and closes; "不使用" hands
    // back no coupon.
    void confirmAndUnuse()
    {
        // A is already in use in the opening answer, so the page has something to hand back
        // without a tap.
        ECSettlementCouponListContainer *page =
            openPage(previewAnswer({listCoupon("A", true, 0)}, {}, {listCoupon("A", true, 0)}, 10, 1));
        QVERIFY(page);
        // For this source "code" carries the list of chosen coupon models; for the consume source
        // it is a plain string, as consumeSource checks.
        QCOMPARE(page->viewModel()->confirmResult().value("code").value<QList<ECOBCouponListModel>>().size(), 1);
        QN_TAP(page->unuseButton());
        QTRY_COMPARE(nav()->topViewController(), m_host.data());
        // Leaving with "不使用" sends no further preview; what follows is up to the page below.
        QCOMPARE(gateway()->count(kCouponPreviewApi), 1);
    }

    // The consume page previews through the consume confirm order: one coupon, rows with the
    // tick, the first preview without codes, "确认使用" handing the chosen coupon's code.
    void consumeSource()
    {
        const QString consumeApi = QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder");
        gateway()->setFixture(consumeApi, consumeAnswer({listCoupon("A"), listCoupon("B")}, {}));
        m_host = new QNBaseViewController;
        m_harness.push(m_host.data());
        // The old code is put in the request to show that the page removes it: the first preview
        // must not contain usedCouponCodeList.
        QVariantMap request{{"ecBizWid", 501},
                            {"discountInfo", QVariantMap{{"usedCouponCodeList", QVariantList{QVariantMap{{"code", "OLD"}}}}}}};
        ECSettlementCouponListContainer::open(m_host, {request, 1, {}}, false);
        ECSettlementCouponListContainer *page = nullptr;
        // The macro evaluates its expression again on each poll, so the assignment inside it picks
        // up the page as soon as it is on top.
        QTRY_VERIFY((page = qobject_cast<ECSettlementCouponListContainer *>(nav()->topViewController())) != nullptr
                    && page->isVisible() && !page->isRequesting() && !page->isLoadingShown());
        QCOMPARE(gateway()->count(consumeApi), 1);
        QCOMPARE(gateway()->count(kCouponPreviewApi), 0);
        QVERIFY(!gateway()->lastParam(consumeApi).value("discountInfo").toObject().contains("usedCouponCodeList"));
        // The answer allows 5, but the consume source keeps to one coupon.
        QCOMPARE(page->viewModel()->superposableCouponNum, 1);
        QVERIFY(couponRow(page, 0));
        QVERIFY(couponRow(page, 0)->tickTag()->isVisible());
        gateway()->setFixture(consumeApi, consumeAnswer({listCoupon("A"), listCoupon("B", true)}, {listCoupon("B", true, 0)}));
        ECSettlementCouponCell *cell = couponRow(page, 1);
        QVERIFY(cell);
        QN_SETTLE(cell);
        QN_TAP(cell);
        QTRY_COMPARE(gateway()->count(consumeApi), 2);
        const QJsonObject body = gateway()->lastParam(consumeApi);
        QCOMPARE(sentCodes(body), QStringList{"B"});
        QCOMPARE(body.value("consumeBizInfo").toObject().value("consumeDiscountInfo").toObject().value("enableUseCoupon").toBool(), true);
        // confirmResult() is read after the preview has been handled, so that it reflects the
        // server's answer and not a state halfway through.
        QTRY_VERIFY(!page->isRequesting());
        QCOMPARE(page->viewModel()->confirmResult().value("code").toString(), QStringLiteral("B"));
        // Emptied by hand to reach the state without a choice; the result must then lack the key,
        // not carry an empty code.
        page->viewModel()->usedCouponList.clear();
        QVERIFY(!page->viewModel()->confirmResult().contains("code"));
    }

    // A coupon chosen on the consume's list with the confirm order's answer lost (held past the
    // time-out, cut short, reset): the order is asked again as the same action, so the server
    // prices it once; the list shows the coupon chosen and the cashier hears
    // "网络异常，已刷新最新状态", no failure.
    void consumeLostAnswerOfAChoice_data()
    {
        // One row for each way of losing an answer that the helper knows, so a kind added there is
        // covered here without a change.
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void consumeLostAnswerOfAChoice()
    {
        QFETCH(QString, kind);
        const QString consumeApi = QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder");
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        // The checks at the end require that certain texts were not shown, so toasts from earlier
        // cases must be gone first.
        QNTestToast::clearAll();
        gateway()->setFixture(consumeApi, consumeAnswer({listCoupon("A"), listCoupon("B")}, {}));
        m_host = new QNBaseViewController;
        m_harness.push(m_host.data());
        ECSettlementCouponListContainer::open(m_host, {QVariantMap{{"ecBizWid", 501}}, 1, {}}, false);
        ECSettlementCouponListContainer *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<ECSettlementCouponListContainer *>(nav()->topViewController())) != nullptr
                    && page->isVisible() && !page->isRequesting() && !page->isLoadingShown()
                    && !nav()->isTransitionRunning());
        // Drops the opening request, so that the identifiers collected below belong to the tap and
        // its repeat.
        gateway()->clearReceived();
        gateway()->setFixture(consumeApi, consumeAnswer({listCoupon("A"), listCoupon("B", true)}, {listCoupon("B", true, 0)}));
        // Both the answer and the way it gets lost have to be set before the tap that sends the
        // request.
        gateway()->setBehaviour(consumeApi, ECTestLostAnswer::behaviour(kind));
        ECSettlementCouponCell *cell = couponRow(page, 1);
        QVERIFY(cell);
        QN_SETTLE(cell);
        QN_TAP(cell);
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), consumeApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!page->isRequesting() && !page->isLoadingShown());
        QCOMPARE(page->viewModel()->confirmResult().value("code").toString(), QStringLiteral("B"));
        QTRY_VERIFY(couponRow(page, 1) && couponRow(page, 1)->tickTag()->isVisible());
        QStringList ids = QNTestRequests::requestIds(*gateway(), consumeApi);
        QCOMPARE(ids.size(), 2);
        // Two empty identifiers would also be equal, so the first must be shown to have a value
        // before the comparison means anything.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(nav()->topViewController(), page);
        // These are the failure texts that the cashier must not see when the repeated request
        // succeeds; the raw literal doubles as the message if one was shown.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "优惠券信息异常"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // The coupon row: values, conditions, tag and tick, the muted look.
    void couponRowLook_data()
    {
        // The picture column has two meanings: with the tick on it is the tick's image, otherwise
        // the icon's, and an empty name there is not checked. Plain literals can fill the QString
        // columns because Qt Test converts them.
        QTest::addColumn<QJsonObject>("coupon");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("reason");
        // The amount is a string here and a number in other rows, so both forms must map to the
        // same field.
        QJsonObject cash = listCoupon("A");
        cash.insert("cashTicketAmt", "12.5");
        QJsonObject chosen = listCoupon("A", true, 2);
        QJsonObject repeat = listCoupon("A");
        repeat.insert("subCouponType", 3);
        repeat.insert("cashTicketAmt", 100);
        // A value of 123456 is cut to its first five characters and dots, with the unit still
        // shown after them.
        QJsonObject large = listCoupon("A");
        large.insert("cashTicketAmt", 123456);
        QJsonObject rate = listCoupon("A");
        rate.insert("type", 1);
        rate.insert("discount", "8.5");
        QJsonObject voucher = listCoupon("A");
        voucher.insert("type", 2);
        // Copied after the type was set to 2, so this row differs from the plain voucher in its
        // reason alone, and with that in its icon.
        QJsonObject mutedVoucher = voucher;
        mutedVoucher.insert("reasonList", QJsonArray{"未到使用时间"});
        QTest::newRow("cash 12.5") << cash << false << "12.5 元" << "满100元可用" << "" << "" << "";
        QTest::newRow("chosen third") << chosen << false << "10 元" << "满100元可用" << "3" << "" << "";
        QTest::newRow("chosen with tick") << chosen << true << "10 元" << "满100元可用" << "3" << "ECSendCoupons_select_HL" << "";
        QTest::newRow("not chosen with tick") << cash << true << "12.5 元" << "满100元可用" << "" << "ECSendCoupons_select_NL" << "";
        QTest::newRow("repeating threshold") << repeat << false << "100 元" << "每满100元可用" << "" << "" << "";
        QTest::newRow("long value") << large << false << "12345 ...元" << "满100元可用" << "" << "" << "";
        QTest::newRow("discount coupon") << rate << false << "8.5 折" << "满100元可用" << "" << "" << "";
        QTest::newRow("exchange voucher") << voucher << false << "" << "满100元可用" << "" << "EC_Exchange_Voucher_icon.png" << "";
        QTest::newRow("voucher with a reason") << mutedVoucher << false << "" << "满100元可用" << ""
                                               << "EC_Exchange_Voucher_invalid_icon" << "未到使用时间";
    }
    void couponRowLook()
    {
        QFETCH(QJsonObject, coupon);
        QFETCH(bool, tick);
        QFETCH(QString, value);
        QFETCH(QString, condition);
        QFETCH(QString, tag);
        QFETCH(QString, picture);
        QFETCH(QString, reason);
        ECSettlementCouponCell cell;
        cell.resize(375, 132);
        cell.setModel(QVariant::fromValue(QNModelMapper::map<ECOBCouponListModel>(coupon)));
        cell.setIsShowTickTag(tick);
        // The amount label holds rich text, so it is reduced to plain text and compared as the
        // cashier reads it.
        QCOMPARE(QTextDocumentFragment::fromHtml(cell.amountLabel()->text()).toPlainText(), value);
        QCOMPARE(cell.conditionLabel()->text(), condition);
        QCOMPARE(cell.rightTagLabel()->text(), tag);
        // The cell is not shown on screen, so isVisible() would be false for its children;
        // isVisibleTo() tells whether they would appear along with it.
        QCOMPARE(cell.tickTag()->isVisibleTo(&cell), tick);
        if (tick)
            QCOMPARE(cell.tickImageName(), picture);
        else if (!picture.isEmpty())
            QCOMPARE(cell.iconImageName(), picture);
        QCOMPARE(cell.unableReasonLabel()->text(), reason);
        QCOMPARE(cell.bottomView()->isVisibleTo(&cell), !reason.isEmpty());
        const QColor muted = ECSettlementDeductionStyle::hex("A3A3A3");
        // The muted name colour and the bottom area depend on the same thing, a reason on the
        // coupon. Comparing both with !reason.isEmpty() checks the plain look as well.
        QCOMPARE(cell.nameLabel()->palette().color(QPalette::WindowText) == muted, !reason.isEmpty());
        QCOMPARE(cell.dateLabel()->text(), QStringLiteral("2023.11.15-2023.11.15"));
        // Another kind of value leaves the row as it was.
        cell.setModel(QVariant(QStringLiteral("not a coupon")));
        // The expected text is the one from the coupon set before, so a model of another type must
        // not clear the labels.
        QCOMPARE(cell.conditionLabel()->text(), condition);
    }
};

// The Q_OBJECT class is declared in this source file, so its generated moc code has to be included
// after it.
QN_TEST_MAIN(tst_ECSettlementCouponList)
#include "tst_ECSettlementCouponList.moc"
