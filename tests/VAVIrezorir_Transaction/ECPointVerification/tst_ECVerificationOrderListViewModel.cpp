// The pickup customer's orders against the sandbox gateway, as the customer order page and the
// code check drive them: the search by pickup code and by phone, the awaiting-stock-up list page
// by page, stock-up and verification in one step, a selection blocked by a refund, one package of
// an order verified apart from the other (only its row leaves) and both in one batch, a charge-off
// that fails after a successful stock-up (nothing lost, reported once), a refused stock-up, a
// forged charge-off, where a scanned code leads, and the pickup phone kept out of the log.

#include "QNTestMain.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECTestStore.h"
#include "ECVerificationOrderListViewModel.h"
#include "PZToastPresenter.h"
#include "QNLog.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxSelfPickup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These strings serve as the gateway's keys in two ways: tests read sent parameters and request
// counts by them, and they set fixtures and held answers on them. The dotted names and the slash
// paths are both matched as written here.
const QString kVolSearchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
const QString kVolStockupList = QStringLiteral("/zodud/ec/selfPickup/queryOrderList");
const QString kVolStockUp = QStringLiteral("/zodud/ec/selfPickup/batchStockUp");
const QString kVolChargeOff = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kVolCodeCheck = QStringLiteral("/zodud/ec/selfPickup/querySelfPickupOrderDetail");
const QString kVolBatchCheck = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderDetailByBatchCode");
const QString kVolPoint = QStringLiteral("7010");
const QString kVolPhoneLi = QStringLiteral("13900000201");

// Pads the number to five digits after a fixed prefix: volOrder(203) gives "20261220000" + "00203"
// = "2026122000000203". Tests can then name an order by the same short number that volShown
// prints.
QString volOrder(int n)
{
    return QStringLiteral("20261220000%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Rows as text: orders by the last three digits of their number, "*" when selected; "|n" for
// the separator.
QStringList volShown(const ECVerificationOrderListViewModel &model)
{
    QStringList shown;
    for (const QNBaseModelPtr &row : model.dataList()) {
        // The kind of row must be checked before either cast: static_pointer_cast does no check at
        // run time, so reading a separator as an order would be undefined behaviour.
        if (model.checkObjIsKindOfAptCellModel(row)) {
            shown << QStringLiteral("|%1").arg(std::static_pointer_cast<ECVerificationOrderListAdaptCellModel>(row)->count);
            continue;
        }
        const auto order = std::static_pointer_cast<ECVerificationOrderListModel>(row);
        // Only the order number goes into the text, so two packages of one order look alike here:
        // order 601 with both packages chosen reads "601*", "601*". The package test builds its
        // own text for that reason.
        shown << order->orderNo.right(3) + (order->isSelected ? QStringLiteral("*") : QString());
    }
    return shown;
}

// Counters rather than flags, so that a callback run twice shows up. A failed charge-off after a
// stock-up raises failures and readyErrors by one each; a plain failure raises failures alone.
struct VolOutcome
{
    int successes = 0;
    int failures = 0;
    int readyErrors = 0;
    QString message;
};
} // namespace

// Each test builds its own view model, while the gateway and its orders are shared by the whole
// run. Tests change those orders for good, so they depend on init() putting the fixture orders
// back.
class tst_ECVerificationOrderListViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it runs in: members are destroyed in reverse order, so the
    // harness goes first and the directory is removed last.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Type 1 is the awaiting-verification list and reads the search route; type 2 is the stock-up
    // list and reads the paged route. The code field also carries the phone number: with type 1
    // the phone flag says which of the two it is, while the type 2 tests pass a phone with the
    // flag off and it still goes out as the keyword.
    std::unique_ptr<ECVerificationOrderListViewModel> model(quint64 type, const QString &code, bool phone)
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECVerificationOrderListViewModel>(this);
        model->verificationType = type;
        model->code = code;
        model->searchPhone = phone;
        return model;
    }
    // One load as the list page runs it; the more-rows flag, or nullopt on failure.
    std::optional<bool> load(ECVerificationOrderListViewModel &model, bool isHeader)
    {
        // Both callbacks raise the same counter, so exactly one of them must run. The result has
        // three readings: true for more pages, false for loaded to the end, nullopt for a failed
        // load.
        int done = 0;
        std::optional<bool> more;
        model.loadDatas(
            isHeader, [&](bool haveMore) { ++done; more = haveMore; }, [&] { ++done; });
        // The macro leaves its function with a bare return when it fails, which does not compile
        // in a function that returns a value; the lambda gives it a void function to leave. The
        // test is still marked as failed.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(done, 1, QNTestRunner::kPatienceMs); }();
        return more;
    }
    // Calls the batch operation directly, without the check that the page's confirmation text
    // comes from. This lets a test send a selection that the check would have blocked.
    VolOutcome batch(ECVerificationOrderListViewModel &model)
    {
        VolOutcome outcome;
        model.readyVerificationErrorBlock = [&outcome] { ++outcome.readyErrors; };
        model.batchOperationSuccessBlock([&](const QString &text) { ++outcome.successes; outcome.message = text; },
                                         [&](const QString &text) { ++outcome.failures; outcome.message = text; });
        // Waits for the sum, so one success together with one failure would give 2 and fail.
        // readyErrors is not waited for: it holds what was reported by the time the final callback
        // had run.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(outcome.successes + outcome.failures, 1, QNTestRunner::kPatienceMs); }();
        // The block refers to the local outcome, and the view model outlives this call, so it must
        // not keep the block.
        model.readyVerificationErrorBlock = nullptr;
        return outcome;
    }
    // The order's self-pickup status as the gateway keeps it now.
    qint64 statusAtGateway(int order)
    {
        // Reads the gateway's own record instead of the client's rows, so a row that left the list
        // can be told from an order that was really verified. In these tests 1 is awaiting
        // stock-up, 2 awaiting verification and 3 verified; -1 means there is no such order.
        const auto record = gateway()->service<SandboxOrders>().order(volOrder(order));
        return record ? SandboxSelfPickup::selfPickupStatus(*record) : -1;
    }
    void selectOnly(ECVerificationOrderListViewModel &model, const QStringList &orders)
    {
        // Phone and code searches select rows by themselves, so the default selection has to be
        // cleared before the wanted rows are added.
        model.selectedAll(false);
        for (qsizetype i = 0; i < model.dataList().size(); ++i) {
            // Indexes count the separator row too, and orderAt gives null for it, which skips it
            // here. Matching is by the last three digits, so "601" would select both packages of
            // that order.
            if (const ECVerificationOrderListModelPtr order = model.orderAt(i); order && orders.contains(order->orderNo.right(3)))
                model.selectedIndex(i, true);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(m_dir));
        // Registered once for the whole run; init() does not repeat it after resetting the
        // harness.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // Several tests verify the same orders: 301 and 601, for example, are each used more than
        // once. Without this reset a later test would find them already at status 3 and missing
        // from the lists.
        gateway()->service<SandboxOrders>().reset();
        ECTestStore::actAsStoreOf(kVolPoint);
        // Two tests compare the recent messages with an empty list, so a toast left by an earlier
        // test would fail them.
        PZToastPresenter::clearRecentMessages();
    }

    void search_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QJsonObject>("sent");
        // Orders 201 and 204 carry the code, so they come first and are selected; the separator
        // counts the other 3. The total is 5 although there are 6 rows, because the separator is
        // not an order.
        QTest::newRow("code of two orders") << "ZT0201" << false << QStringList{"201*", "204*", "|3", "202", "205", "206"}
                                            << qint64(5) << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT0201"}};
        // With a phone no order is singled out: the separator comes first, counts all 5, and every
        // order starts selected.
        QTest::newRow("phone") << kVolPhoneLi << true << QStringList{"|5", "201*", "202*", "204*", "205*", "206*"}
                               << qint64(5) << QJsonObject{{"searchType", "6"}, {"selfPickupMobile", kVolPhoneLi}};
        // There are no other orders to set apart, so no separator row is added.
        QTest::newRow("the person's only order") << "ZT0301" << false << QStringList{"301*"} << qint64(1)
                                                 << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT0301"}};
        // Order 208 carries this code but still awaits stock-up, so it is not among the rows. The
        // person's 5 waiting orders all fall under the separator and none of them is selected.
        QTest::newRow("code of an order awaiting stock-up") << "ZT0208" << false
                                                            << QStringList{"|5", "201", "202", "204", "205", "206"}
                                                            << qint64(5)
                                                            << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT0208"}};
        // Finding nothing is a successful load with no rows, not a failure: load() must give false
        // here, not nullopt.
        QTest::newRow("nothing found") << "ZT9999" << false << QStringList{} << qint64(0)
                                       << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT9999"}};
    }
    void search()
    {
        QFETCH(QString, code);
        QFETCH(bool, phone);
        QFETCH(QStringList, shown);
        QFETCH(qint64, total);
        QFETCH(QJsonObject, sent);
        const auto list = model(1, code, phone);
        // The search has no pages, so even a first load of several orders reports that no more
        // rows follow.
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        QCOMPARE(volShown(*list), shown);
        QCOMPARE(list->totalCount, total);
        // Only the keys named in the data row are compared; other parameters of the request are
        // left open.
        QJsonObject param = gateway()->lastParam(kVolSearchApi);
        for (auto it = sent.begin(); it != sent.end(); ++it)
            QCOMPARE(param.value(it.key()), it.value());
        // Loading again replaces the rows and the selection.
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        QCOMPARE(volShown(*list), shown);
    }

    void searchFailureShowsNoToast()
    {
        // Overrides the store chosen in init(), which sets it again before the next test.
        ECTestStore::actAsStoreOf(QString()); // no store chosen
        const auto check = ECPVerificationCheckViewModel::viewModelWithVC(this);
        check->setCode(QStringLiteral("ZT0201"));
        QString error;
        int calls = 0;
        check->querySelfPickupOrderListSuccessBlock([&](const QList<QNBaseModelPtr> &) { ++calls; },
                                                    [&](const QString &message) { ++calls; error = message; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(error, QStringLiteral("请先选择门店"));
        // The text goes to the caller's failure callback alone. A toast as well would tell the
        // user the same thing twice.
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList());
    }

    void stockUpListPages()
    {
        const auto list = model(2, QStringLiteral("13900000501"), false);
        // The person has 12 orders and a page holds 10, so the first load brings 10 rows and true,
        // the second the last 2 and false. The total is already 12 after the first page.
        QCOMPARE(load(*list, true), std::optional<bool>(true));
        QCOMPARE(list->dataList().size(), 10);
        QCOMPARE(list->totalCount, 12);
        // Copied before the second load, since lastParam then gives the request for page 2.
        const QJsonObject first = gateway()->lastParam(kVolStockupList);
        QCOMPARE(first.value("pageIndex").toInteger(), 1);
        QCOMPARE(first.value("pageSize").toInteger(), 10);
        QCOMPARE(first.value("bizSceneType").toInteger(), 2);
        QCOMPARE(first.value("queryParameter").toObject(),
                 (QJsonObject{{"orderStatuses", QJsonArray{1}}, {"deliveryTypes", QJsonArray{3}}, {"searchType", "6"},
                              {"keyword", "13900000501"}}));
        QVERIFY(list->selectedSet().isEmpty());
        QCOMPARE(load(*list, false), std::optional<bool>(false));
        QCOMPARE(gateway()->lastParam(kVolStockupList).value("pageIndex").toInteger(), 2);
        QCOMPARE(list->dataList().size(), 12);
        // The stock-up list has no separator row, so its row indexes and order indexes are the
        // same. Nothing is preselected on either page.
        QVERIFY(!list->aptCellModel);
        QVERIFY(list->selectedSet().isEmpty());
    }

    // The stock-up tab stocks up and verifies the selection in one step.
    void stockUpAndVerifyInOneStep()
    {
        const auto list = model(2, kVolPhoneLi, false);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        QCOMPARE(volShown(*list), (QStringList{"203", "207", "208"}));
        selectOnly(*list, {"203", "208"});
        QString message;
        // The callback runs before the call returns, which is why the text can be compared at once
        // without waiting.
        list->checkEnableHandleCompleteBlock([&](const QString &text, const QStringList &) { message = text; });
        QCOMPARE(message, QStringLiteral("确认要备货并核销该笔订单?备货并核销后将不能取消。"));

        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.message, QStringLiteral("核销成功"));
        QCOMPARE(outcome.readyErrors, 0);
        // The verified rows are taken out of the list by the batch itself; no load has run since
        // the selection was made.
        QCOMPARE(volShown(*list), (QStringList{"207"}));
        QVERIFY(list->selectedSet().isEmpty());
        QCOMPARE(statusAtGateway(203), 3);
        QCOMPARE(statusAtGateway(208), 3);

        QJsonObject split;
        // Two orders were sent, so the entry is looked up by its number rather than by its place
        // in the request.
        for (const QJsonValue &entry : gateway()->lastParam(kVolStockUp).value("orderList").toArray()) {
            if (entry.toObject().value("orderNo").toString() == volOrder(203))
                split = entry.toObject();
        }
        QCOMPARE(split.value("isSplitPackage"), QJsonValue(true));
        QCOMPARE(split.value("operationSource"), QJsonValue("3"));
        QCOMPARE(split.value("itemIds").toArray().size(), 2);
        const QJsonObject firstLine = split.value("deliveryOrderItemList").toArray().first().toObject();
        // The item ids are sent twice, as a plain list and inside the delivery lines, and the
        // first entries of both must name the same item.
        QCOMPARE(firstLine.value("itemId"), split.value("itemIds").toArray().first());
        QCOMPARE(firstLine.value("deliverySkuNum").toInteger(), 2);
        // Both orders share one charge-off request; one request for each order would give 2.
        QCOMPARE(gateway()->count(kVolChargeOff), 1);
    }

    // A refund that may not be cancelled blocks the whole selection; with it left out, the
    // cancellable refund is cancelled by the verification.
    void refundBlockedSelection()
    {
        const auto list = model(1, kVolPhoneLi, true);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        QString message;
        // Filled with a marker so that the empty list expected below proves the callback ran and
        // passed no buttons.
        QStringList buttons{"unset"};
        list->checkEnableHandleCompleteBlock([&](const QString &text, const QStringList &titles) {
            message = text;
            buttons = titles;
        });
        // The phone search selected all five orders, among them 206, whose refund may not be
        // cancelled. An empty button list means that the user gets nothing to confirm with.
        QCOMPARE(message, QStringLiteral("订单中有商品退款中，无法进行核销操作"));
        QCOMPARE(buttons, QStringList());

        // Order 205 has the refund that may be cancelled and 201 has none. One such refund is
        // enough to change the question for the whole selection.
        selectOnly(*list, {"205", "201"});
        list->checkEnableHandleCompleteBlock([&](const QString &text, const QStringList &titles) {
            message = text;
            buttons = titles;
        });
        QCOMPARE(message, QStringLiteral("确定要核销该笔订单?核销后将自动取消售后"));
        QCOMPARE(buttons, QStringList{QStringLiteral("确认")});
        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.message, QStringLiteral("核销成功"));
        // The separator still says 5 while three orders remain: removing rows does not recount it,
        // only a new load does.
        QCOMPARE(volShown(*list), (QStringList{"|5", "202", "204", "206"}));
        QCOMPARE(statusAtGateway(205), 3);
        QCOMPARE(statusAtGateway(206), 2);
    }

    // Two packages of one order are two rows of one order number: verifying one of them takes
    // only its own row away; the other package stays, as it does at the gateway. Both chosen
    // together go in one batch.
    void onePackageOfAnOrderLeavesAlone()
    {
        const QString phone = QStringLiteral("13900000601");
        const auto list = model(1, phone, true);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        // Adds the last two characters of the package id, which tell the rows apart:
        // "SP2026122000000601-1" in order 601 gives "601/-1". Separator rows are skipped because
        // orderAt gives null for them.
        const auto packages = [&list] {
            QStringList shown;
            for (qsizetype i = 0; i < list->dataList().size(); ++i) {
                if (const ECVerificationOrderListModelPtr order = list->orderAt(i))
                    shown << order->orderNo.right(3) + QLatin1Char('/') + order->selfPickupOrderId.right(2)
                            + (order->isSelected ? QStringLiteral("*") : QString());
            }
            return shown;
        };
        QCOMPARE(packages(), (QStringList{"601/-1*", "601/-2*"}));
        // Row 0 is the separator and row 1 the first package. The phone search had selected both
        // packages, so this call switches the second one off.
        list->selectedIndexPath(2); // the second package's row, after the separator
        QCOMPARE(packages(), (QStringList{"601/-1*", "601/-2"}));

        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.message, QStringLiteral("核销成功"));
        const QJsonArray sent = gateway()->lastParam(kVolChargeOff).value("orderList").toArray();
        QCOMPARE(sent.size(), 1);
        // The package id is what limits the charge-off to one package, since the order number is
        // the same for both.
        QCOMPARE(sent.first().toObject().value("selfPickupOrderIdList").toArray(), QJsonArray{"SP2026122000000601-1"});
        QCOMPARE(packages(), QStringList{"601/-2"});
        QCOMPARE(volShown(*list), (QStringList{"|2", "601"})); // the separator keeps its count
        // The order stays at 2 as long as one of its packages waits, and reaches 3 only after the
        // second batch below.
        QCOMPARE(statusAtGateway(601), 2);

        // Read again: the gateway lists the package still waiting; verifying it ends the order.
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        QCOMPARE(packages(), QStringList{"601/-2*"});
        QCOMPARE(batch(*list).message, QStringLiteral("核销成功"));
        QVERIFY(packages().isEmpty());
        QCOMPARE(statusAtGateway(601), 3);
    }

    void bothPackagesOfAnOrderInOneBatch()
    {
        const auto list = model(1, QStringLiteral("ZT0601"), false);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        // Both packages carry the code, so both are selected and nothing is left for a separator.
        QCOMPARE(volShown(*list), (QStringList{"601*", "601*"}));
        QCOMPARE(batch(*list).message, QStringLiteral("核销成功"));
        // The two packages go out as two entries in one request and are not merged into one entry
        // for the order.
        QCOMPARE(gateway()->lastParam(kVolChargeOff).value("orderList").toArray().size(), 2);
        QVERIFY(list->dataList().isEmpty());
        QCOMPARE(statusAtGateway(601), 3);
    }

    // The server refuses the blocked order anyway: its message, and nothing changes.
    void refusedChargeOffKeepsTheList()
    {
        const auto list = model(1, QStringLiteral("ZT0206"), false);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        const QStringList before = volShown(*list);
        QVERIFY(before.contains("206*"));
        // The batch is sent without asking the check first, so the refusal tested here is the
        // gateway's own.
        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, QStringLiteral("订单中有商品退款中，无法核销"));
        // No stock-up came before this charge-off, so there is no half-finished step to report.
        QCOMPARE(outcome.readyErrors, 0);
        QCOMPARE(volShown(*list), before);
        QCOMPARE(list->selectedSet().size(), 1);
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList()); // the page shows it, not the network layer
    }

    // Stocked up but not verified: the orders leave the stock-up list, the user hears it once,
    // and they wait in the awaiting-verification list.
    void failingChargeOffAfterStockUp()
    {
        const auto list = model(2, kVolPhoneLi, false);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        selectOnly(*list, {"207"});
        // No fixture is set: the sandbox accepts the stock-up of order 207 and then refuses its
        // charge-off. The order therefore moves from status 1 to 2 and stops there.
        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.readyErrors, 1);
        QCOMPARE(outcome.message, QStringLiteral("备货成功，核销失败"));
        QCOMPARE(volShown(*list), (QStringList{"203", "208"}));
        QVERIFY(list->selectedSet().isEmpty());
        QCOMPARE(statusAtGateway(207), 2);

        // A new view model, so the order must come from the gateway and not from anything the
        // first list kept.
        const auto waiting = model(1, kVolPhoneLi, true);
        QCOMPARE(load(*waiting, true), std::optional<bool>(false));
        QVERIFY(volShown(*waiting).contains("207*"));
        // The usual 5 waiting orders plus 207. It is selected because a phone search selects every
        // row.
        QCOMPARE(waiting->totalCount, 6);
    }

    void refusedStockUpChangesNothing()
    {
        const auto list = model(2, QStringLiteral("13900000301"), false);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        QCOMPARE(volShown(*list), (QStringList{"302", "303"}));
        selectOnly(*list, {"303"});
        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.readyErrors, 0);
        // When the stock-up itself fails, the user gets a text for both steps. The row stays
        // selected so that the same choice can be sent again.
        QCOMPARE(outcome.message, QStringLiteral("备货核销失败"));
        QCOMPARE(volShown(*list), (QStringList{"302", "303*"}));
        // The charge-off must not be tried after a refused stock-up, as the goods are not ready to
        // hand over.
        QCOMPARE(gateway()->count(kVolChargeOff), 0);
        QCOMPARE(statusAtGateway(303), 1);
    }

    // A search answered after a newer one is dropped: the rows are the newer search's.
    void olderSearchAnswerIsDropped()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // Only the first request is held back. The newer search has to pass at once, so that its
        // answer arrives before the older one.
        hold.times = 1;
        gateway()->setBehaviour(kVolSearchApi, hold);
        const auto list = model(1, QStringLiteral("ZT0201"), false);
        int olderCalls = 0;
        // load() cannot be used here because it waits for an answer, and this one is being held.
        list->loadDatas(true, [&](bool) { ++olderCalls; }, [&] { ++olderCalls; });
        // The older request must have reached the gateway before the code changes; otherwise the
        // newer search could be the one that is held.
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->heldCount(kVolSearchApi), 1, QNTestRunner::kPatienceMs);
        list->code = QStringLiteral("ZT0301");
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        QCOMPARE(volShown(*list), (QStringList{"301*"}));
        gateway()->release(kVolSearchApi);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kVolSearchApi), 2, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->heldCount(kVolSearchApi), 0, QNTestRunner::kPatienceMs);
        // The released answer has arrived by the time a third search is answered.
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        // A dropped search calls neither callback, not even the failure one, so a caller must not
        // count on an end signal from a search it has replaced.
        QCOMPARE(olderCalls, 0);
        QCOMPARE(volShown(*list), (QStringList{"301*"}));
    }

    // Answers the lists cannot use fail with a plain message and keep the rows loaded before.
    void unusableAnswers_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("search: data is no list")
            << quint64(1) << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"orderNo", "E1"}}}}
            << "订单数据格式有误，请稍后重试";
        // An errcode of "0" is not enough for success: a false success flag makes the answer a
        // failure, and its errmsg is shown.
        QTest::newRow("search: success false")
            << quint64(1) << QJsonObject{{"errcode", "0"}, {"errmsg", "查询失败"}, {"success", false}, {"data", QJsonArray{}}}
            << "查询失败";
        QTest::newRow("search: server error")
            << quint64(1) << QJsonObject{{"errcode", "3001"}, {"errmsg", "提货码已过期"}} << "提货码已过期";
        // The total is readable but the page list is not. The whole answer is refused, so a count
        // of 3 is not shown over rows that were not read.
        QTest::newRow("stock-up list: page list is no list")
            << quint64(2) << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"totalCount", 3}, {"pageList", "x"}}}}
            << "订单数据格式有误，请稍后重试";
    }
    void unusableAnswers()
    {
        QFETCH(quint64, type);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        const auto list = model(type, kVolPhoneLi, type == 1);
        // A real answer is loaded first, so that there are rows to lose; the fixture takes over
        // the route only after that.
        QCOMPARE(load(*list, true).has_value(), true);
        const QStringList before = volShown(*list);
        QVERIFY(!before.isEmpty());
        gateway()->setFixture(type == 1 ? kVolSearchApi : kVolStockupList, answer);
        QString error;
        int calls = 0;
        // Asks one level below loadDatas, whose failure callback carries no text. The load further
        // down then checks that the same answer leaves the rows alone, though a header load
        // normally replaces them.
        list->queryVerificationOrderList(true, [&](QList<QNBaseModelPtr> &) { ++calls; },
                                         [&](const QString &text) { ++calls; error = text; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(error, message);
        QCOMPARE(load(*list, true), std::optional<bool>());
        QCOMPARE(volShown(*list), before);
    }

    void chargeOffFailureTexts_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("server message") << QJsonObject{{"errcode", "3001"}, {"errmsg", "订单已核销"}} << "订单已核销";
        // An empty server text would leave the user with a blank message, so a fixed text takes
        // its place.
        QTest::newRow("no message") << QJsonObject{{"errcode", "3001"}, {"errmsg", ""}} << "核销失败，请稍后重试";
        QTest::newRow("success false") << QJsonObject{{"errcode", "0"}, {"errmsg", "核销失败"}, {"success", false}} << "核销失败";
    }
    void chargeOffFailureTexts()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        const auto list = model(1, QStringLiteral("ZT0301"), false);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        gateway()->setFixture(kVolChargeOff, answer);
        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, message);
        // The row is still selected after each of these failures, so the user can try again
        // without choosing anew.
        QCOMPARE(volShown(*list), (QStringList{"301*"}));
    }

    // A store without the charge-off right cannot verify the pickup point's orders.
    void forgedChargeOffIsRefused()
    {
        const auto list = model(1, QStringLiteral("ZT0301"), false);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        // The store changes only after the order was loaded with the right one. The request is
        // then well formed and names a real order, and only the acting store is wrong.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        const VolOutcome outcome = batch(*list);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, QStringLiteral("当前账号在该门店没有此操作的权限"));
        QCOMPARE(volShown(*list), (QStringList{"301*"}));
        QCOMPARE(statusAtGateway(301), 2);
    }

    // A code starting with "HB" is checked as a batch; any other code takes the pickup-code
    // check, and the search leads to the pickup person's phone.
    void whereACodeLeads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("orderNo"); // empty: the check fails
        QTest::addColumn<bool>("isBatch");
        QTest::addColumn<int>("ids");
        // The batch code stands for three packages, whose ids come with the record; the plain
        // pickup code below brings none.
        QTest::newRow("batch code") << "HB2026122000401" << kVolBatchCheck << volOrder(401) << true << 3;
        // The prefix is compared with its case: "hb" takes the pickup-code check, which finds
        // nothing.
        QTest::newRow("lower-case batch prefix") << "hb2026122000401" << kVolCodeCheck << QString() << false << 0;
        QTest::newRow("pickup code") << "ZT0301" << kVolCodeCheck << volOrder(301) << false << 0;
        QTest::newRow("unknown pickup code") << "ZT9999" << kVolCodeCheck << QString() << false << 0;
    }
    void whereACodeLeads()
    {
        QFETCH(QString, code);
        QFETCH(QString, route);
        QFETCH(QString, orderNo);
        QFETCH(bool, isBatch);
        QFETCH(int, ids);
        ECPVerificationCheckModelPtr record;
        QString error;
        int calls = 0;
        ECPVerificationCheckViewModel::checkOrderSuccessBlock([&](const ECPVerificationCheckModelPtr &found) { ++calls; record = found; },
                                                              [&](const QString &message) { ++calls; error = message; },
                                                              this, code);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->count(route), 1);
        // The other route must stay unused, also when the check fails: an unknown pickup code is
        // not tried again as a batch.
        QCOMPARE(gateway()->count(route == kVolBatchCheck ? kVolCodeCheck : kVolBatchCheck), 0);
        QCOMPARE(gateway()->lastParam(route).value(route == kVolBatchCheck ? "batchCode" : "selfPickupCode").toString(), code);
        if (orderNo.isEmpty()) {
            QVERIFY(!record);
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY(record);
        QCOMPARE(record->orderNo, orderNo);
        QCOMPARE(record->isBatch, isBatch);
        QCOMPARE(record->selfPickupOrderIdList.size(), ids);
        QVERIFY(!record->keyValuesSection.isEmpty());
        QVERIFY(!record->selfPickupGoodsList().isEmpty());
    }

    void pickupCodeRecordIsNeverABatch()
    {
        // The answer carries two package ids, as a batch would. The record must keep both ids and
        // still not count as a batch, so isBatch cannot be taken from the number of ids.
        gateway()->setFixture(kVolCodeCheck, QJsonObject{{"errcode", "0"},
                                                         {"data", QJsonObject{{"orderNo", "E1"},
                                                                              {"selfPickupOrderIdList", QJsonArray{"a", "b"}}}}});
        const auto check = ECPVerificationCheckViewModel::viewModelWithVC(this);
        check->setCode(QStringLiteral("ZT0301"));
        ECPVerificationCheckModelPtr record;
        check->checkOrderSuccessBlock([&](const ECPVerificationCheckModelPtr &found) { record = found; }, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(record, QNTestRunner::kPatienceMs);
        QCOMPARE(record->isBatch, false);
        QCOMPARE(record->selfPickupOrderIdList, (QStringList{"a", "b"}));
    }

    void searchLeadsToThePhone_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("error");
        QTest::newRow("pickup code") << "ZT0201" << kVolPhoneLi << QString();
        // The phone is found although this order is missing from the verification rows, so the
        // order page can still be opened for the person.
        QTest::newRow("code of an order awaiting stock-up") << "ZT0208" << kVolPhoneLi << QString();
        // The typed search does not look at the "HB" prefix: it sends the text as a pickup code
        // with search type "9" and finds nothing.
        QTest::newRow("batch code typed") << "HB2026122000401" << QString() << "未查询到订单信息，请确认二维码是否正确";
        QTest::newRow("nothing found") << "ZT9999" << QString() << "未查询到订单信息，请确认二维码是否正确";
    }
    void searchLeadsToThePhone()
    {
        QFETCH(QString, code);
        QFETCH(QString, phone);
        QFETCH(QString, error);
        QString gotPhone;
        QString gotError;
        int calls = 0;
        ECPVerificationCheckViewModel::querySelfPickupOrderList(code, [&](const QString &found) { ++calls; gotPhone = found; },
                                                                [&](const QString &message) { ++calls; gotError = message; },
                                                                this);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(gotPhone, phone);
        QCOMPARE(gotError, error);
        QCOMPARE(gateway()->lastParam(kVolSearchApi).value("searchType").toString(), QStringLiteral("9"));
    }

    // The pickup phone searched for and answered never reaches the log in full.
    void phoneIsMaskedInTheLog()
    {
        // Log lines may come from other threads than the test's, so the list is guarded wherever
        // it is touched.
        QMutex mutex;
        QStringList lines;
        QNLogging::setSink([&](const QString &line) {
            QMutexLocker lock(&mutex);
            lines << line;
        });
        const auto list = model(1, kVolPhoneLi, true);
        QCOMPARE(load(*list, true), std::optional<bool>(false));
        // The sink refers to the local list and mutex, so it has to be taken out before they go
        // out of scope.
        QNLogging::setSink(nullptr);
        QMutexLocker lock(&mutex);
        QVERIFY(!lines.isEmpty());
        const QString all = lines.join('\n');
        QVERIFY(!all.contains(kVolPhoneLi));
        // Finding the masked form proves that the phone was logged at all; its mere absence could
        // also mean that nothing about the search was written. The first three and last four
        // digits stay: 13900000201 becomes 139****0201.
        QVERIFY(all.contains(QStringLiteral("139****0201")));
    }
};

// The moc include after this line is needed because the class with Q_OBJECT is defined in a source
// file, not in a header; without it the class's meta-object code would be missing.
QN_TEST_MAIN(tst_ECVerificationOrderListViewModel)
#include "tst_ECVerificationOrderListViewModel.moc"
