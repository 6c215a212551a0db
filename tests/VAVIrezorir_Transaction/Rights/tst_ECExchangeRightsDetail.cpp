// The exchange detail page against the sandbox gateway: its header card and key/value sections,
// the bottom bar by the number of operations (and none when the page shows none), the heights of
// its rows, a cancel that reloads the page and then the exchange lists of its status, refusals
// that keep the page, the re-ship through the ship page, the header card opening the after-sale
// case, and the router's entry with only an id (parameters outside its own keys ignored).

#include "CTMediator.h"
#include "ECRightsPageTest.h"
#include "ECExchangeRightsDetailCommonTableViewCell.h"
#include "ECExchangeRightsDetailViewController.h"
#include "ECExchangeRightsListViewController.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECRightsDetailViewController.h"
#include "ECTestOrders.h"
#include "QNBaseViewController.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxExchangeRights.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway is asked for counts, last parameters and fixtures by these names, so they must equal
// what the pages request; with a different name the waits on its count would run out.
const QString kExdDetailApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsDetail");
const QString kExdListApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
const QString kExdCancelApi = QStringLiteral("VAVIrezorir.rights.cancelExchangeDelivery");
// Holds the same code exdOperation() writes as permissionCode, so the operations made up here
// match the session's rights. Change the two together.
const QString kExdRights = QStringLiteral("zoDud#work.order#all,zoDud#work.rights#all");
const QString kExdCancelQuestion = QStringLiteral("取消发货后换货将关闭，是否确认取消？");
constexpr int kExdWaitMs = QNTestRunner::kPatienceMs;

// `type` comes back from the bar as text: 8 here is compared with "8" in bottomBar().
QJsonObject exdOperation(const QString &name, int type)
{
    return {{"name", name}, {"operationType", type}, {"permissionCode", "zoDud#work.rights#all"}};
}

// The value is made from the key, so 甲 reads 甲的值. `style` chooses the row's height and `upSpacing`
// above 0 starts a new section, so rows given 0 stay together.
QJsonObject exdRow(const QString &key, double upSpacing, int style = 0)
{
    return {{"key", key}, {"value", key + QStringLiteral("的值")}, {"upSpacing", upSpacing}, {"style", style},
            {"showUnderLine", true}};
}

// A detail answer of exchange 9001 with `operations` and `rows`.
QJsonObject exdAnswer(const QJsonArray &operations, const QJsonArray &rows = {})
{
    // The exchange's own number (9001) and its after-sale number (8001) differ on purpose: the
    // cancel request sends both under separate keys, and a swap would show.
    QJsonObject data{{"id", "9001"}, {"rightsNo", "8001"}, {"orderNo", "2026121800000031"}, {"deliveryType", 1},
                     {"exchangeStatus", 1}, {"exchangeStatusName", "待商家发货"},
                     {"items", QJsonArray{QJsonObject{{"goodsTitle", "纯棉圆领 T 恤"}, {"skuName", "白色;L"}, {"skuNum", 1},
                                                      {"warehouseName", "杭州一号仓"}}}},
                     {"operationList", operations}};
    // With no rows the whole block is left out instead of sent empty, which is the case where the
    // page has its header card and no further section.
    if (!rows.isEmpty())
        data.insert("keyValueInfo", QJsonObject{{"id", 1}, {"keyValues", rows}});
    return {{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}};
}
} // namespace

// The private functions before the slots are helpers that QTest does not run. The openDetail()
// overloads hide the base class's openDetail(qint64), which opens an after-sale case, not an
// exchange.
class tst_ECExchangeRightsDetail : public ECRightsPageTest
{
    Q_OBJECT


    bool settled(ECExchangeRightsDetailViewController *page)
    {
        // The three conditions must hold at the same moment, as a finished push can still be
        // followed by a request. A timeout gives false and does not fail the case itself, so
        // callers wrap the call in QVERIFY.
        return QNTestRunner::waitFor(
            [&] { return QNTestTransfers::running() == 0 && stackSettled() && !page->isLoadingShown(); });
    }

    // The detail of `id` opened from `from` as a list row opens it, loaded.
    ECExchangeRightsDetailViewController *openDetail(QWidget *from, const QString &id, qint64 status = 1,
                                                     QNIndexPath path = {0, 0}, bool showOpBtns = true)
    {
        // Everything is handed over before the push, so the page is not on the stack without its
        // id. showOpBtns is a member of the page and not part of Args.
        ECExchangeRightsDetailViewController::Args args;
        args.exchangeRightsId = id;
        args.status = status;
        args.indexPath = path;
        auto *page = new ECExchangeRightsDetailViewController;
        page->setArgs(args);
        page->showOpBtns = showOpBtns;
        if (!QNJumpVCViewModel::pushPage(from, page, false))
            return nullptr;
        // Waits for the record itself, so this helper returns null when the read fails;
        // failedReadLeavesThePageEmpty() opens its page another way for that reason.
        if (!QNTestRunner::waitFor([&] { return top() == page && page->viewModel()->rightsDetailModel != nullptr; }))
            return nullptr;
        // A record that has arrived does not mean the loading view or the push transition is over,
        // hence the second wait before a test measures or taps.
        return settled(page) ? page : nullptr;
    }

    // Puts a plain page underneath first. A second call in one case, as in rowHeights(), stacks
    // another pair on top and leaves the earlier page below.
    ECExchangeRightsDetailViewController *openDetail(const QString &id, qint64 status = 1)
    {
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        return openDetail(base, id, status);
    }

    // Gives null when the page has no bar or no visible button of that title, so check the result
    // before tapping it.
    static QAbstractButton *barButton(ECExchangeRightsDetailViewController *page, const QString &title)
    {
        return barButtonTitled(page->buttonsView(), title);
    }

private slots:
    // A failure here makes QTest skip the test functions, so they can use m_gateway without
    // checking it.
    void initTestCase() { QVERIFY(startStage()); }

    // Closes the stage directly: this class does not set the currency sign, so it has no need of
    // finishRightsStage().
    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // The cases compare absolute request counts, such as two list reads or one cancel, and so
        // depend on starting from zero.
        QVERIFY(ECTestOrders::resetStage(m_stage, kExdRights));
        QNScreen::setBottomSafeAreaInset(0);
        QNTestToast::clearAll();
    }

    // QTest calls this after a failed or early-returning case too, so the 34-point inset of the
    // notched row cannot reach the next case.
    void cleanup() { QNScreen::setBottomSafeAreaInset(0); }

    // The page: its title, the header card of the exchange, sections of the key/value rows.
    void showsTheExchange()
    {
        ECExchangeRightsDetailViewController *page = openDetail(QStringLiteral("9001"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("换货单详情"));
        QCOMPARE(m_gateway->lastParam(kExdDetailApi).value("id").toString(), QStringLiteral("9001"));
        QCOMPARE(page->viewModel()->status.toLongLong(), qint64(1));
        // Section 0 holds the header card as its single row; the key/value sections start at 1.
        auto *card = qobject_cast<ECExchangeRightsDetailCommonTableViewCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(card);
        QCOMPARE(card->rightsNoLabel()->text(), QStringLiteral("换货单号：9001"));
        QCOMPARE(card->rightsStatusLabel()->text(), QStringLiteral("待商家发货"));
        QCOMPARE(card->rightsGoodsTitleLabel()->text(), QStringLiteral("纯棉圆领 T 恤"));
        QCOMPARE(card->rightsGoodsSkuLabel()->text(), QStringLiteral("白色;L"));
        QCOMPARE(card->rightsGoodsAddressLabel()->text(), QStringLiteral("杭州一号仓"));
        QCOMPARE(card->rightsGoodsNumLabel()->text(), QStringLiteral("x1"));
        QCOMPARE(card->rightsGoodsTitleLabelCons(), 17);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 175.0);
        // Rows with upSpacing 0, 0, 10, 0: two sections of two rows, each under a 15-point gap.
        QCOMPARE(page->tableView()->numberOfSections(), 3);
        // The third row's upSpacing of 10 opens a new section, so the four rows split 2 and 2;
        // with the card's section that makes 3.
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 2);
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 2);
        // The card sits at the very top without a gap, unlike the key/value sections after it.
        QCOMPARE(page->viewModel()->heightForHeaderInSection(0), 0.0);
        QCOMPARE(page->viewModel()->heightForHeaderInSection(2), 15.0);
        QVERIFY(qobject_cast<QNCommonCell *>(page->tableView()->cellForRowAtIndexPath({1, 0})));
        QVERIFY(page->tableView()->tableFooterView() == page->footerView());
        QVERIFY(page->footerLabel()->isHidden());
    }

    // The bar by the number of operations: style and button types, and its height.
    void bottomBar_data()
    {
        QTest::addColumn<QJsonArray>("operations");
        // -1 is this test's own mark for "no bar expected", not a style the view reports.
        QTest::addColumn<qint64>("style");
        // Types are listed in the server's order. The last operation has type 1 and those before
        // it 0, so three operations give 0, 0, 1.
        QTest::addColumn<QList<qint64>>("types");
        QTest::addColumn<bool>("notched");
        QTest::newRow("none: no bar") << QJsonArray{} << qint64(-1) << QList<qint64>{} << false;
        QTest::newRow("one") << QJsonArray{exdOperation("发货", 8)} << qint64(0) << QList<qint64>{1} << false;
        QTest::newRow("two") << QJsonArray{exdOperation("取消发货", 9), exdOperation("发货", 8)} << qint64(0)
                             << QList<qint64>{0, 1} << false;
        QTest::newRow("three") << QJsonArray{exdOperation("甲", 3), exdOperation("取消发货", 9), exdOperation("发货", 8)}
                               << qint64(1) << QList<qint64>{0, 0, 1} << false;
        QTest::newRow("one, notched") << QJsonArray{exdOperation("发货", 8)} << qint64(0) << QList<qint64>{1} << true;
    }
    void bottomBar()
    {
        QFETCH(QJsonArray, operations);
        QFETCH(qint64, style);
        QFETCH(QList<qint64>, types);
        QFETCH(bool, notched);
        // The inset and the fixture are both set before the page opens, because the page reads its
        // record and lays out its bar while opening.
        if (notched)
            QNScreen::setBottomSafeAreaInset(34);
        m_gateway->setFixture(kExdDetailApi, exdAnswer(operations));
        ECExchangeRightsDetailViewController *page = openDetail(QStringLiteral("9001"));
        QVERIFY(page);
        if (style < 0) {
            QVERIFY(!page->bottomBGView());
            QCOMPARE(page->tableView()->height(), page->height());
            return;
        }
        QVERIFY(page->bottomBGView() && page->bottomBGView()->isVisible());
        // 60 points of bar, plus the 34-point inset when notched: 60 + 34 = 94. The table gives up
        // exactly that height.
        const int height = notched ? 94 : 60;
        QCOMPARE(page->bottomBGView()->height(), height);
        QCOMPARE(page->tableView()->height(), page->height() - height);
        // QRect::bottom() is top + height - 1, so a bar flush with the page's edge ends at
        // height() - 1: in a page 800 high, a 60-point bar starts at 740 and its bottom() is 799.
        QCOMPARE(page->bottomBGView()->geometry().bottom(), page->height() - 1);
        QCOMPARE(page->buttonsView()->buttonsViewStyle(), style);
        QList<qint64> shown;
        // A copy, since it may be reversed in place below. For two operations the bar holds 发货
        // (1), 取消发货 (0), and reversing gives the expected 0, 1.
        QList<QNGeneralButtonsModel> models = page->buttonsView()->buttonsModels();
        // Style 0 keeps the list reversed; the server's order is the reverse of it.
        if (style == 0)
            std::reverse(models.begin(), models.end());
        for (const QNGeneralButtonsModel &model : models)
            shown << model.generalButtonType;
        QCOMPARE(shown, types);
        // Ties the types to the right operations: after the reversal the last model must be the
        // server's last operation, here 发货 with "8".
        QCOMPARE(models.constLast().operationType, QString::number(operations.last().toObject().value("operationType").toInt()));
    }

    // Without operation buttons the page drops the record's operations and fills the page.
    void withoutOperationButtons()
    {
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        // Other cases find 取消发货 on this same exchange, so an empty operation list here comes from
        // showOpBtns being false and not from the record.
        ECExchangeRightsDetailViewController *page = openDetail(base, QStringLiteral("9001"), 1, {0, 0}, false);
        QVERIFY(page);
        QVERIFY(page->viewModel()->rightsDetailModel->operationList().isEmpty());
        QVERIFY(!page->bottomBGView());
        QCOMPARE(page->tableView()->height(), page->height());
    }

    // Row heights by style: 0 its own, -11 80, -16 86 (no trace step), others 0; no key/value
    // block leaves section 0 alone.
    void rowHeights()
    {
        m_gateway->setFixture(kExdDetailApi, exdAnswer({}, {exdRow("甲", 0, -11), exdRow("乙", 0, -16), exdRow("丙", 0, 7),
                                                            exdRow("丁", 0, 0)}));
        ECExchangeRightsDetailViewController *page = openDetail(QStringLiteral("9001"));
        QVERIFY(page);
        // The four rows have upSpacing 0 and share one section, so with the card's there are 2,
        // and the styles are told apart by row index alone.
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({1, 0}).height(), 80.0);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({1, 1}).height(), 86.0);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({1, 2}).height(), 0.0);
        QVERIFY(page->tableView()->rectForRowAtIndexPath({1, 3}).height() > 0);
        // Style -11 is drawn by a cell of another class, so its 80 points are not a stretched
        // QNCommonCell.
        QVERIFY(!qobject_cast<QNCommonCell *>(page->tableView()->cellForRowAtIndexPath({1, 0})));

        // Replaces the first fixture. The page already open keeps its record; a new one is opened
        // to read this answer.
        m_gateway->setFixture(kExdDetailApi, exdAnswer({}));
        page = openDetail(QStringLiteral("9001"));
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 1);
    }

    // A confirmed cancel: the request, the page read again, then the lists of the page's status
    // reload (another status's list does not).
    void cancelReloadsThePageAndTheLists()
    {
        auto *waiting = ECExchangeRightsListViewController::initWithStatus(1, ECStoreContext::current());
        m_stage.push(waiting);
        auto *other = ECExchangeRightsListViewController::initWithStatus(2, ECStoreContext::current());
        m_stage.push(other);
        // Both lists must finish their first read before anything is tapped, so that the later
        // count of 3 means these 2 plus one reload.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExdListApi), 2, kExdWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExdWaitMs);
        // The page is opened over the status-2 list but given status 1. The reload has to follow
        // the page's status, not the list lying directly beneath it.
        ECExchangeRightsDetailViewController *page = openDetail(other, QStringLiteral("9001"), 1, {0, 0});
        QVERIFY(page);
        QAbstractButton *cancel = barButton(page, QStringLiteral("取消发货"));
        QVERIFY(cancel);
        QN_TAP(cancel);
        QVERIFY(answerAlert(kExdCancelQuestion, QStringLiteral("取消")));
        // Letting the transfers run out first gives meaning to the zero below: a request sent by
        // mistake would have been counted by then.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExdWaitMs);
        QCOMPARE(m_gateway->count(kExdCancelApi), 0);

        const int details = m_gateway->count(kExdDetailApi);
        // Looked up afresh, so the second tap does not rely on the first button having outlived
        // the alert.
        cancel = barButton(page, QStringLiteral("取消发货"));
        QVERIFY(cancel);
        QN_TAP(cancel);
        QVERIFY(answerAlert(kExdCancelQuestion, QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExdCancelApi), 1, kExdWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kExdCancelApi);
        // Going through QVariant accepts the number whether the request carries it as a JSON
        // number or as text.
        QCOMPARE(sent.value("rightsNo").toVariant().toLongLong(), qint64(8001));
        QCOMPARE(sent.value("exchangeNo").toVariant().toLongLong(), qint64(9001));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExdDetailApi), details + 1, kExdWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExdListApi), 3, kExdWaitMs);
        QCOMPARE(m_gateway->lastParam(kExdListApi).value("statuses").toInt(), 1);
        QVERIFY(settled(page));
        // Checked again once the page is at rest: a late reload by the status-2 list would make it
        // 4.
        QCOMPARE(m_gateway->count(kExdListApi), 3);
        // The new status name can come only from the second read, and the closed exchange has no
        // operations left, so the bar goes and the table takes back its height.
        QCOMPARE(page->viewModel()->rightsDetailModel->exchangeStatusName, QStringLiteral("换货关闭"));
        QVERIFY(!page->bottomBGView());
        QCOMPARE(page->tableView()->height(), page->height());
    }

    // Refusals keep the page as it was: nothing read again, no list told.
    void refusedCancelKeepsThePage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        // A refusal inside the answer shows no toast; a failed request the request's own.
        QTest::newRow("success false, no reason") << "9003" << QJsonObject() << QString();
        QTest::newRow("no data") << "9001" << QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}} << QString();
        QTest::newRow("refused with a reason") << "9001" << QJsonObject{{"errcode", "30021"}, {"errmsg", "换货单已关闭"}}
                                               << QStringLiteral("换货单已关闭");
    }
    void refusedCancelKeepsThePage()
    {
        QFETCH(QString, id);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        if (!answer.isEmpty())
            m_gateway->setFixture(kExdCancelApi, answer);
        ECExchangeRightsDetailViewController *page = openDetail(id);
        QVERIFY(page);
        // The opening read is already counted, so the check after the refusal compares with this
        // number and not with zero.
        const int details = m_gateway->count(kExdDetailApi);
        QAbstractButton *cancel = barButton(page, QStringLiteral("取消发货"));
        QVERIFY(cancel);
        QN_TAP(cancel);
        QVERIFY(answerAlert(kExdCancelQuestion, QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExdCancelApi), 1, kExdWaitMs);
        // The page must come to rest before the "nothing happened" checks, or a reload still on
        // its way would be missed.
        QVERIFY(settled(page));
        QCOMPARE(m_gateway->count(kExdDetailApi), details);
        QCOMPARE(m_gateway->count(kExdListApi), 0);
        QVERIFY(page->bottomBGView());
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        else
            QVERIFY(!QNTestToast::shown());
    }

    // "发货" opens the ship page in exchange mode with the record's exchange and the page's status.
    void reshipOpensTheShipPage()
    {
        ECExchangeRightsDetailViewController *page = openDetail(QStringLiteral("9002"), 1);
        QVERIFY(page);
        QAbstractButton *ship = barButton(page, QStringLiteral("发货"));
        QVERIFY(ship);
        QN_TAP(ship);
        ECOrderSendGoodsSingleController *shipPage = nullptr;
        // The cast is repeated on each poll and keeps its result in shipPage, so the pointer is
        // set as soon as the wait succeeds.
        QTRY_VERIFY_WITH_TIMEOUT((shipPage = qobject_cast<ECOrderSendGoodsSingleController *>(top())) != nullptr, kExdWaitMs);
        QVERIFY(shipPage->isExchangeMode());
        QCOMPARE(shipPage->rightsModel.exchangeRightsId, qint64(9002));
        // 9103 is the after-sale number and 9002 the exchange's; the order number needs 64 bits,
        // so a narrower type on the way would show here.
        QCOMPARE(shipPage->rightsModel.rightsNo, qint64(9103));
        QCOMPARE(shipPage->rightsModel.orderNo, qint64(2026121800000101));
        QCOMPARE(shipPage->status.toLongLong(), qint64(1));
        // Lets the ship page's own loading end inside this case, so no transfer runs on into the
        // next one.
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled() && QNTestTransfers::running() == 0, kExdWaitMs);
    }

    // The header card's strip opens the after-sale case the exchange belongs to.
    void cardOpensTheCase()
    {
        ECExchangeRightsDetailViewController *page = openDetail(QStringLiteral("9002"));
        QVERIFY(page);
        auto *card = qobject_cast<ECExchangeRightsDetailCommonTableViewCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(card);
        // Taps the strip inside the card and not the card's middle, since the strip is what
        // carries the link.
        QN_TAP(card->rightsDetailView());
        QTRY_VERIFY_WITH_TIMEOUT(top() != page && stackSettled(), kExdWaitMs);
        auto *rightsPage = qobject_cast<ECRightsDetailViewController *>(top());
        QVERIFY(rightsPage);
        // The case is opened by the after-sale number 9103, the one reshipOpensTheShipPage() finds
        // for exchange 9002, and not by the exchange id.
        QCOMPARE(rightsPage->rightsId, QStringLiteral("9103"));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kExdWaitMs);
    }

    // The router's entry: only the exchange id given, status 0 and row 0 of section 0 used, keys
    // the page does not take (its view model, a record) ignored.
    void routerEntry()
    {
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        // The ignored keys carry values that would show if they were used: 9002 would replace the
        // id, and showOpBtns false would remove the bar.
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("exchangeRightDetail"),
            {{"superController", QVariant::fromValue<QObject *>(base)},
             {"exchangeRightsId", "9001"},
             {"showOpBtns", false},
             {"viewModel.rightsId", "9002"},
             {"rightsModel", QVariantMap{{"exchangeRightsId", 9002}}}},
            false);
        ECExchangeRightsDetailViewController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECExchangeRightsDetailViewController *>(top())) != nullptr, kExdWaitMs);
        QVERIFY(settled(page));
        QCOMPARE(page->exchangeRightsId, QStringLiteral("9001"));
        // The router's default is 0, whereas openDetail() in this class passes 1 unless told
        // otherwise.
        QCOMPARE(page->status.toLongLong(), qint64(0));
        QCOMPARE(page->indexPath, (QNIndexPath{0, 0}));
        QVERIFY(page->showOpBtns);
        QCOMPARE(m_gateway->lastParam(kExdDetailApi).value("id").toString(), QStringLiteral("9001"));
        QVERIFY(page->bottomBGView());
    }

    // A failed first read leaves the page empty; a record of the wrong shape too.
    void failedReadLeavesThePageEmpty_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("refused") << QJsonObject{{"errcode", "30020"}, {"errmsg", "换货单不存在"}};
        // The request succeeds here with errcode "0"; it is the array in place of an object that
        // has to be turned down.
        QTest::newRow("data not an object") << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{1, 2}}};
    }
    void failedReadLeavesThePageEmpty()
    {
        QFETCH(QJsonObject, answer);
        m_gateway->setFixture(kExdDetailApi, answer);
        auto *base = new QNBaseViewController;
        m_stage.push(base);
        ECExchangeRightsDetailViewController::Args args;
        args.exchangeRightsId = QStringLiteral("9999");
        // Opened directly, because openDetail() waits for a record that does not come in these
        // cases.
        ECExchangeRightsDetailViewController *page = ECExchangeRightsDetailViewController::open(base, args, false);
        QVERIFY(page);
        // Waiting for the request comes first: settled() could already be true before the read has
        // started, and the checks below would then prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kExdDetailApi), 1, kExdWaitMs);
        QVERIFY(settled(page));
        // Not even the header card's section is there, unlike a record without key/value rows,
        // which still gives 1.
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->bottomBGView());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
QN_TEST_MAIN(tst_ECExchangeRightsDetail)
#include "tst_ECExchangeRightsDetail.moc"
