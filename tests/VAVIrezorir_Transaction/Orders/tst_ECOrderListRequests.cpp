// The order list's requests against the sandbox gateway: the tabs and filter groups, the
// conditions the picks become, what a list page sends by scene and search, paging, the
// single-order re-read after each operation that moves an order on, the refusals of forged
// operations, footer heights and the per-user tip flag.

#include "ECTestStore.h"
#include "ECStoreContext.h"
#include "QNTestMain.h"
#include "ECGlobalVariable.h"
#include "ECOrderFilterViewModel.h"
#include "ECOrderSingliInfoViewModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "PZToastPresenter.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kOlrListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kOlrInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kOlrFilterRoute = QStringLiteral("/zodud/ec/basicMsg/orderFilter");
constexpr int kOlrWait = QNTestRunner::kPatienceMs;

// One order as the server answers it after a call, found again by its number.
struct OlrAnswer
{
    // Stays false when no answer came within the wait, which lets a test tell a time-out from a
    // refusal.
    bool done = false;
    bool succeeded = false;
    QString errcode;
    QString message;
    QJsonValue data;
};

// Sends one call and blocks until it is answered or the wait runs out. The prefix picks the
// channel: "ec/selfPickup/batchChargeOff" goes through postWithUrl,
// "VAVIrezorir.order.cancelLogisticsOrder" through postWithLumexorUrl.
OlrAnswer olrPost(const QString &pathOrApi, const QVariantMap &params)
{
    OlrAnswer answer;
    const auto ok = [&answer](const QNResponse &response) {
        // Aggregate initialisation fills the fields by position, so the values here and in the
        // failure callback must keep the order of OlrAnswer's declaration.
        answer = {true, true, response.errcode, response.message, response.data};
    };
    const auto fail = [&answer](const QNResponse &response, const PZNetworkError &) {
        answer = {true, false, response.errcode, response.message, response.data};
    };
    if (pathOrApi.startsWith(QLatin1String("ec/")))
        ECService::postWithUrl(pathOrApi, QString(), true, false, params, ok, fail);
    else
        ECService::postWithLumexorUrl(pathOrApi, QString(), params, false, ok, fail);
    (void)QNTestRunner::waitFor([&answer] { return answer.done; }, kOlrWait);
    return answer;
}

// Builds the body of the batch calls, a list holding one order. With pickup ids it is
// {"orderList":[{"orderNo":…,"selfPickupOrderIdList":[…]}]}; without them the id key is left out,
// not sent empty.
QVariantMap olrOrderList(const QString &orderNo, const QStringList &pickupIds = {})
{
    QVariantMap order{{"orderNo", orderNo}};
    if (!pickupIds.isEmpty())
        order.insert("selfPickupOrderIdList", pickupIds);
    return {{"orderList", QVariantList{order}}};
}

// Keeps the order of the rows, because the tests compare whole lists and so check the sequence as
// well as the content.
QStringList olrOrderNumbers(const QNBaseViewModel &model)
{
    QStringList numbers;
    // The cast is unchecked: it relies on the rows of the model passed in being ECOrderModel
    // objects.
    for (const auto &row : model.dataList())
        numbers << std::static_pointer_cast<ECOrderModel>(row)->orderNo;
    return numbers;
}

} // namespace

class tst_ECOrderListRequests : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned here and empty until initTestCase has run; being declared after m_dir, it is destroyed
    // before the directory it was started with.
    std::unique_ptr<SandboxGateway> m_gateway;

    // The scene is set after the store, so the scene passed in is the one that stands when the
    // test goes on.
    static void actAt(const QString &store, qint64 scene)
    {
        ECTestStore::actAsStoreOf(store);
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
    }

    QJsonObject lastParam(const QString &route) const { return m_gateway->lastParam(route); }

    // Loads a page and waits for its answer; the flag tells whether more pages exist.
    static std::optional<bool> loadPage(ECOrderFilterViewModel &model, bool refresh)
    {
        // Three results are possible: true when more pages follow, false after the last page, and
        // no value when the load failed or timed out. Tests that just need success therefore ask
        // has_value().
        std::optional<bool> more;
        bool failed = false;
        // Either callback ends the wait below; the failure one leaves more empty, which is what
        // the caller sees.
        model.loadDatas(refresh, [&more](bool m) { more = m; }, [&failed] { failed = true; });
        (void)QNTestRunner::waitFor([&] { return more.has_value() || failed; }, kOlrWait);
        return more;
    }

    // Returns true just when the success callback ran. A refusal puts its text into message if the
    // caller asked for it; a time-out gives false and leaves message untouched.
    static bool loadTabs(ECOrderFilterViewModel &model, QString *message = nullptr)
    {
        bool done = false;
        bool ok = false;
        // The success callback sets both flags and the failure callback sets done alone, so the
        // wait ends on either answer while ok tells them apart.
        model.loadOrderFilterSuccessBlock([&] { done = ok = true; },
                                          [&](const QString &m) {
                                              done = true;
                                              if (message)
                                                  *message = m;
                                          });
        (void)QNTestRunner::waitFor([&done] { return done; }, kOlrWait);
        return ok;
    }

    // Re-reads one order and returns it, or null when the read failed or timed out. By default it
    // runs without a list search, with search type 0 and no searched store.
    static ECOrderModelPtr reread(const QString &orderNo, QString *message = nullptr, qint64 searchType = 0,
                                  const QString &storeId = {})
    {
        // A new reader for each call, so no request of an earlier call can make this one stale;
        // rereadsOfOneReader covers the case of a shared reader.
        ECOrderSingliInfoViewModel model;
        model.store = ECStoreContext::current(); // as the list hands it
        model.orderNo = orderNo;
        model.searchType = searchType;
        model.ecBizStoreId = storeId;
        ECOrderModelPtr order;
        bool done = false;
        // The order is stored before done is set, so whoever sees done also sees the result.
        model.orderSingleInfoSuccessBlock([&](const ECOrderModelPtr &o) { order = o; done = true; },
                                          [&](const QString &m) {
                                              done = true;
                                              if (message)
                                                  *message = m;
                                          });
        (void)QNTestRunner::waitFor([&done] { return done; }, kOlrWait);
        // Still null if the failure callback ran or the wait ended without an answer.
        return order;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        // Leaves the function if the gateway did not start, before the registrations below
        // dereference the pointer.
        QVERIFY(m_gateway);
        // The second name is a path prefix: a call to "ec/order/deliveryOrder" is recorded as
        // "/zodud/ec/order/deliveryOrder", which is why the route constants above start with it.
        // The other business is registered without one.
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        // Rows of one data-driven test change the orders too: a charge-off leaves 2026121800000003
        // at 40, and later tests expect it waiting for pickup again.
        m_gateway->service<SandboxOrders>().reset();
        // Refusals and broken answers set by an earlier test without a number of times would
        // otherwise still apply to the same route.
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
        // lastParam reads what the gateway has received, so without this a test could compare the
        // request of an earlier one.
        m_gateway->clearReceived();
        // Undoes the store and scene that actAt chose in an earlier test.
        ECTestStore::actAsStore();
        // footerHeight switches bizSign to another value for some rows, so the usual one is put
        // back before each test.
        QNUserDefaults::setDict({{"bizSign", "VAVIrezorir"}}, QString::fromLatin1(AMSelAccountModelKey));
        QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.ztorder"),
                                      QString::fromLatin1(AMJurisdictionKeys));
    }

    // ---- Tabs and filters

    void tabsAndFiltersLoad()
    {
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        QVERIFY(loadTabs(model));
        // The key must be present with an empty string. A missing key would give an undefined
        // value, which does not equal QJsonValue(QString()).
        QCOMPARE(lastParam(kOlrFilterRoute).value("refer"), QJsonValue(QString()));
        // Checked first because the next line dereferences it.
        QVERIFY(model.orderManageTypesModel);
        const auto &types = *model.orderManageTypesModel;
        QStringList tabs;
        for (const auto &tab : types.mainFilter.filterValueList)
            tabs << tab.name;
        QCOMPARE(tabs, (QStringList{"全部", "待付款", "待发货", "待自提", "已发货", "已完成"}));
        QCOMPARE(types.filterList.size(), 3);
        QCOMPARE(types.filterList.at(0)->fieldName, QStringLiteral("deliveryTypes"));
        // One row of choices is 45 high. This group has at least four, as a pick in
        // filterConditions_data uses index 3, and they fit one row; the five choices of the last
        // group need two rows, 2 × 45 = 90.
        QCOMPARE(types.filterList.at(0)->cellHeight, 45.0);
        QCOMPARE(types.filterList.at(2)->cellHeight, 90.0); // five choices: two rows
        QCOMPARE(types.associatedFilters.size(), 3);
        // The entries of associatedFilters differ: the one at index 1 carries groups of its own,
        // while the one at index 2 has no "filters" key at all.
        QCOMPARE(ECOrderManageTypesModel::filtersOf(types.associatedFilters.at(1)).at(0)->filterValueList().size(), 3);
        QVERIFY(!types.associatedFilters.at(2).contains("filters"));

        // A new answer brings new groups: every pick is gone.
        model.orderManageTypesModel->filterList.at(0)->selectItems.append(model.orderManageTypesModel->filterList.at(0)->filterValueList().at(0));
        // types still refers to the object of the first answer, so from here on the test reads
        // through the model again to reach the new groups.
        QVERIFY(loadTabs(model));
        for (const auto &group : model.orderManageTypesModel->filterList)
            QVERIFY(group->selectItems.isEmpty());
        // Without picks the conditions fall back to the default order type -1, and no key appears
        // for the groups that have no selection.
        QCOMPARE(model.loadFillterDic(), (QVariantMap{{"orderTypes", QVariantList{-1}}}));
    }

    void tabsFailureKeepsTheModel()
    {
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        QVERIFY(loadTabs(model));
        // Kept from the good load, so that both failures below can be checked to leave the very
        // same model in place.
        const auto loaded = model.orderManageTypesModel;
        SandboxGateway::Behaviour refusal;
        // A refusal by error code: its errmsg must reach the failure callback word for word.
        refusal.errcode = QStringLiteral("50010");
        refusal.errmsg = QStringLiteral("筛选条件加载失败");
        m_gateway->setBehaviour(kOlrFilterRoute, refusal);
        QString message;
        QVERIFY(!loadTabs(model, &message));
        QCOMPARE(message, QStringLiteral("筛选条件加载失败"));
        QCOMPARE(model.orderManageTypesModel, loaded);

        // An answer whose data is no object is refused with a message, not mapped.
        SandboxGateway::Behaviour broken;
        // The error code says success, so this failure has to be found in the shape of the data:
        // an array where an object is expected.
        broken.rawBody = QByteArrayLiteral("{\"errcode\":\"0\",\"data\":[1,2]}");
        m_gateway->setBehaviour(kOlrFilterRoute, broken);
        QVERIFY(!loadTabs(model, &message));
        QVERIFY(!message.isEmpty());
        QCOMPARE(model.orderManageTypesModel, loaded);
    }

    // Picks are (group, choice) index pairs in the order made; the expected conditions are the
    // query's keys besides orderStatuses.
    void filterConditions_data()
    {
        QTest::addColumn<QList<QPoint>>("picks");
        QTest::addColumn<QJsonObject>("conditions");
        // An empty list here means the returned rows are not compared, not that none are expected.
        QTest::addColumn<QStringList>("orders"); // at store 7001 in every state (status 0)
        QTest::newRow("no picks") << QList<QPoint>{} << QJsonObject{{"orderTypes", QJsonArray{-1}}} << QStringList{};
        // Indexes 2 and 1 of the first group stand for the values 3 and 2. They are sent as [3,
        // 2], in the order picked and not in the order of the group.
        QTest::newRow("delivery kinds in the order picked")
            << QList<QPoint>{{0, 2}, {0, 1}} << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"deliveryTypes", QJsonArray{3, 2}}}
            << QStringList{"2026121800000002", "2026121800000003", "2026121800000004", "2026121800000013", "2026121800000021",
                           "2026121800000034", "2026121800000035", "2026121800000042", "2026121800000043", "2026121800000044"};
        // A single choice can stand for several values: index 1 gives 99 and index 0 gives 1 and
        // 2, which join to [99, 1, 2]. The default -1 disappears as soon as this group has a pick.
        QTest::newRow("value lists concatenate and replace the default order types")
            << QList<QPoint>{{1, 1}, {1, 0}} << QJsonObject{{"orderTypes", QJsonArray{99, 1, 2}}}
            << QStringList{};
        // The channel value is sent as the string "1" and the delivery kind as the number 4, so
        // mapping must not convert either. Picks in different groups narrow the result together.
        QTest::newRow("text values stay text")
            << QList<QPoint>{{2, 0}, {0, 3}} << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"channelTypes", QJsonArray{"1"}}, {"deliveryTypes", QJsonArray{4}}}
            << QStringList{"2026121800000005", "2026121800000009", "2026121800000010"};
        // This pick also runs against the orders themselves: of all states at the store, two
        // orders have type 99.
        QTest::newRow("scan-code-buy orders") << QList<QPoint>{{1, 1}} << QJsonObject{{"orderTypes", QJsonArray{99}}}
                                              << QStringList{"2026121800000009", "2026121800000010"};
    }

    void filterConditions()
    {
        QFETCH(QList<QPoint>, picks);
        QFETCH(QJsonObject, conditions);
        QFETCH(QStringList, orders);
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        QVERIFY(loadTabs(model));
        // x is the index of the group and y the index of the choice within it. Appending to
        // selectItems one pick at a time keeps the order in which they were made.
        for (const QPoint &pick : picks) {
            const auto &group = model.orderManageTypesModel->filterList.at(pick.x());
            group->selectItems.append(group->filterValueList().at(pick.y()));
        }
        // Status 0 asks for orders in every state, so the conditions alone decide which rows come
        // back.
        model.filterType = 0;
        QVERIFY(loadPage(model, true).has_value());
        QJsonObject query = lastParam(kOlrListRoute).value("queryParameter").toObject();
        // take() checks the status and removes it, so the comparison after it is exact: a
        // condition that should not have been sent fails the test as much as a missing one.
        QCOMPARE(query.take("orderStatuses"), QJsonValue(QJsonArray{0}));
        QCOMPARE(query, conditions);
        if (!orders.isEmpty())
            QCOMPARE(olrOrderNumbers(model), orders);
    }

    void listRequestBody_data()
    {
        QTest::addColumn<qint64>("scene");
        QTest::addColumn<qint64>("searchType");
        QTest::addColumn<QString>("ecBizStoreId");
        QTest::addColumn<QString>("customer");
        // What the request must carry as ecBizStoreId, which follows from the scene or from a
        // store search and is not simply the store at work.
        QTest::addColumn<QString>("sentStore");
        QTest::addColumn<QJsonObject>("query");
        // In scene 1 the store is sent as "0", although the test acts at the same store as the row
        // for scene 2, which expects "7001".
        QTest::newRow("merchant scene lists every store") << qint64(1) << qint64(0) << QString() << QString() << QString("0")
                                                          << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"orderStatuses", QJsonArray{20}}};
        QTest::newRow("scene 6 too") << qint64(6) << qint64(0) << QString() << QString() << QString("0")
                                     << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"orderStatuses", QJsonArray{20}}};
        QTest::newRow("store scene sends the workbench id") << qint64(2) << qint64(0) << QString() << QString() << QString("7001")
                                                            << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"orderStatuses", QJsonArray{20}}};
        // A search by number adds both its type and the keyword to the query, beside the usual
        // status and order types.
        QTest::newRow("search by number") << qint64(1) << qint64(4) << QString() << QString() << QString("0")
                                          << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"orderStatuses", QJsonArray{20}},
                                                         {"searchType", 4}, {"keyword", "2026121800000008"}};
        // The searched store 7002 takes the place of "0" outside the query, and neither searchType
        // nor keyword may appear inside it.
        QTest::newRow("store search sends the store, no keyword")
            << qint64(1) << qint64(1001) << QString("7002") << QString() << QString("7002")
            << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"orderStatuses", QJsonArray{20}}};
        // The customer and the guide are two further keys of the query; the rows without a
        // customer expect neither.
        QTest::newRow("customer and guide") << qint64(1) << qint64(0) << QString() << QString("20001") << QString("0")
                                            << QJsonObject{{"orderTypes", QJsonArray{-1}}, {"orderStatuses", QJsonArray{20}},
                                                           {"wid", "20001"}, {"guiderWid", "10006"}};
    }

    void listRequestBody()
    {
        QFETCH(qint64, scene);
        QFETCH(qint64, searchType);
        QFETCH(QString, ecBizStoreId);
        QFETCH(QString, customer);
        QFETCH(QString, sentStore);
        QFETCH(QJsonObject, query);
        // Comes before the model is given its store, because ECStoreContext::current() is read at
        // that moment.
        actAt(QString::fromLatin1(ECTestStore::kStoreId), scene);
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        model.filterType = 20;
        model.searchType = searchType;
        // Set in every row, also in those without a search. As the query is compared exactly, this
        // shows that the keyword goes out just for a search by number.
        model.searchString = QStringLiteral("2026121800000008");
        model.ecBizStoreId = ecBizStoreId;
        model.wid = customer;
        model.guiderWid = customer.isEmpty() ? QString() : QStringLiteral("10006");
        QVERIFY(loadPage(model, true).has_value());
        const QJsonObject param = lastParam(kOlrListRoute);
        // toString() yields an empty string for a JSON number, so this also checks that the store
        // id is sent as text.
        QCOMPARE(param.value("ecBizStoreId").toString(), sentStore);
        QCOMPARE(param.value("pageSize").toInt(), 10);
        // Pages are counted from 1.
        QCOMPARE(param.value("pageIndex").toInt(), 1);
        QCOMPARE(param.value("queryParameter").toObject(), query);
        // The rows must obey the status that was asked for, so the filter is shown to work in the
        // answer as well as in the request.
        for (const auto &row : model.dataList())
            QCOMPARE(std::static_pointer_cast<ECOrderModel>(row)->orderStatus, qint64(20));
        // The keyword matches one order, so the list shrinks to that one.
        if (searchType == 4)
            QCOMPARE(olrOrderNumbers(model), QStringList{"2026121800000008"});
        // The same status in store 7002 holds a single order, which shows that the searched store
        // and not the store at work was read.
        if (searchType == 1001)
            QCOMPARE(olrOrderNumbers(model), QStringList{"2026121800000022"});
    }

    // 23 completed orders: more after 10 and 20, none after 23; a refresh starts over.
    void paging()
    {
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        model.filterType = 40;
        // Comparing with a filled optional tells "more pages" from "last page" and from a failed
        // load, which has no value.
        QCOMPARE(loadPage(model, true), std::optional<bool>(true));
        QCOMPARE(model.dataList().size(), 10);
        // allTotalCount is the total the server reports, 23 from the first page on, while
        // loadTotalCount grows with the rows loaded: 10, then 20.
        QCOMPARE(model.allTotalCount, 23);
        QCOMPARE(loadPage(model, false), std::optional<bool>(true));
        QCOMPARE(lastParam(kOlrListRoute).value("pageIndex").toInt(), 2);
        QCOMPARE(model.loadTotalCount, 20);
        // The third page brings the last three rows, 20 + 3 = 23, so loaded and total are equal
        // and nothing more is announced.
        QCOMPARE(loadPage(model, false), std::optional<bool>(false));
        QCOMPARE(lastParam(kOlrListRoute).value("pageIndex").toInt(), 3);
        QCOMPARE(model.dataList().size(), 23);
        QCOMPARE(olrOrderNumbers(model).last(), QStringLiteral("2026121800000123"));
        // removeDuplicates() returns how many entries it removed; 0 means that no order came twice
        // across the page boundaries.
        QCOMPARE(olrOrderNumbers(model).removeDuplicates(), 0);
        // The refresh drops the 23 rows and asks for the first page again, so there are 10 rows
        // and more to come.
        QCOMPARE(loadPage(model, true), std::optional<bool>(true));
        QCOMPARE(model.loadTotalCount, 10);
        QCOMPARE(model.dataList().size(), 10);
    }

    // Texts that repeat from order to order of a list, page after page, are kept once; each
    // order still reads its own values, and a refresh starts from nothing.
    void pagedOrdersShareRepeatedTexts()
    {
        // Builds an order whose channel, delivery kind, image and SKU texts are the same in each
        // call, while number, status and title vary. Every call creates its own strings, so equal
        // texts do not share memory beforehand.
        auto order = [](const QString &orderNo, const QString &status, const QString &title) {
            return QJsonObject{{"orderNo", orderNo},
                               {"orderStatusName", status},
                               {"channelTypeName", QStringLiteral("微商城")},
                               {"deliveryTypeName", QStringLiteral("快递发货")},
                               {"itemList", QJsonArray{QJsonObject{{"goodsTitle", title},
                                                                   {"imageUrl", "https://img.example.invalid/t.png"},
                                                                   {"skuName", QStringLiteral("白色;XL")}}}}};
        };
        auto page = [](const QJsonArray &orders) {
            return QJsonValue(QJsonObject{{"totalCount", 30}, {"pageList", orders}});
        };
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        // The page is handed straight to the model, without the gateway; true as the second
        // argument replaces the rows, false adds to them.
        QVERIFY(model.applyListPage(page({order("A1", QStringLiteral("待发货"), QStringLiteral("纯棉T恤")),
                                          order("A2", QStringLiteral("已完成"), QStringLiteral("纯棉T恤"))}),
                                    true));
        QVERIFY(model.applyListPage(page({order("A3", QStringLiteral("待发货"), QStringLiteral("羊毛衫"))}), false));
        // These pointers keep the three orders alive beyond the refresh below, which the last
        // comparison of this test needs.
        const ECOrderModelPtr first = model.orderAt(0);
        const ECOrderModelPtr second = model.orderAt(1);
        const ECOrderModelPtr third = model.orderAt(2);
        QVERIFY(first && second && third);
        QCOMPARE(third->orderStatusName, QStringLiteral("待发货"));
        QCOMPARE(second->orderStatusName, QStringLiteral("已完成"));
        QCOMPARE(third->itemList.at(0).goodsTitle, QStringLiteral("羊毛衫"));
        // Compares addresses, not characters: equal constData() pointers mean that both strings
        // use one buffer. constData() does not detach, so looking does not undo the sharing.
        QCOMPARE(third->orderStatusName.constData(), first->orderStatusName.constData());
        QCOMPARE(third->channelTypeName.constData(), first->channelTypeName.constData());
        QCOMPARE(third->deliveryTypeName.constData(), second->deliveryTypeName.constData());
        // Texts within the items are shared as well, here between two orders of the same page; the
        // two lines after it check the same across pages.
        QCOMPARE(second->itemList.at(0).goodsTitle.constData(), first->itemList.at(0).goodsTitle.constData());
        QCOMPARE(third->itemList.at(0).imageUrl.constData(), first->itemList.at(0).imageUrl.constData());
        QCOMPARE(third->itemList.at(0).skuName.constData(), second->itemList.at(0).skuName.constData());

        QVERIFY(model.applyListPage(page({order("B1", QStringLiteral("待发货"), QStringLiteral("纯棉T恤"))}), true));
        // Replaced, not appended: three rows before, one now.
        QCOMPARE(model.dataList().size(), 1);
        QCOMPARE(model.orderAt(0)->orderStatusName, QStringLiteral("待发货"));
        // Equal text in a different buffer shows that the refresh did not reuse the earlier texts.
        // third still holds the old string, so its address cannot have been freed and given out
        // again.
        QVERIFY(model.orderAt(0)->orderStatusName.constData() != third->orderStatusName.constData());
    }

    // A refresh sent while an earlier one is still out wins, whichever answer comes last.
    void staleListAnswerDropped()
    {
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Just the first request is held back; the second one is answered normally and so
        // overtakes it.
        held.times = 1;
        m_gateway->setBehaviour(kOlrListRoute, held);
        // Counts the completions of both loads, so a stale answer that still called back would
        // raise it to 2.
        int completions = 0;
        model.filterType = 40;
        model.loadDatas(true, [&completions](bool) { ++completions; }, {});
        // Waits until the first request is really held, otherwise the second could reach the
        // gateway first and be held in its place.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kOlrListRoute), 1, kOlrWait);
        model.filterType = 25;
        model.loadDatas(true, [&completions](bool) { ++completions; }, {});
        // With the first request still held, this completion can only belong to the second load.
        QTRY_COMPARE_WITH_TIMEOUT(completions, 1, kOlrWait);
        m_gateway->release(kOlrListRoute);
        QTRY_COMPARE(m_gateway->heldCount(kOlrListRoute), 0);
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // Lets events that are already queued run, so a late callback would have had its chance
        // before the count is compared.
        QCoreApplication::processEvents();
        // The dropped answer calls back neither as a success nor with its rows: the list below
        // still shows the three orders of status 25.
        QCOMPARE(completions, 1);
        QCOMPARE(olrOrderNumbers(model), (QStringList{"2026121800000003", "2026121800000004", "2026121800000021"}));
    }

    void brokenListAnswerKeepsTheRows()
    {
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        model.filterType = 40;
        QVERIFY(loadPage(model, true).has_value());
        SandboxGateway::Behaviour broken;
        // Reported as a success by its code, but the data is a string where a page of orders is
        // expected.
        broken.rawBody = QByteArrayLiteral("{\"errcode\":\"0\",\"data\":\"oops\"}");
        m_gateway->setBehaviour(kOlrListRoute, broken);
        bool failed = false;
        // QFAIL in a lambda records the failure and leaves the lambda, not the test; the wait on
        // failed below is what ends the test.
        model.loadDatas(true, [](bool) { QFAIL("a broken answer completed"); }, [&failed] { failed = true; });
        // Cleared before the wait, so the messages compared below are those that appeared while
        // the answer was handled.
        PZToastPresenter::clearRecentMessages();
        QTRY_VERIFY_WITH_TIMEOUT(failed, kOlrWait);
        QCOMPARE(model.dataList().size(), 10);
        // The counter has to stay with the 10 rows kept, as it is the measure of how far the list
        // has been loaded.
        QCOMPARE(model.loadTotalCount, 10);
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList{"订单列表数据有误，请稍后重试"});

        // The same for a re-read that answers without an order.
        m_gateway->setBehaviour(kOlrInfoRoute, broken);
        QString message;
        // The returned pointer is null here, so the negation checks that no half-filled order is
        // handed out.
        QVERIFY(!reread(QStringLiteral("2026121800000001"), &message));
        QCOMPARE(message, QStringLiteral("订单数据有误，请稍后重试"));
    }

    // ---- Operations move the order; the re-read shows it

    void operationsMoveTheOrder_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("statusName");
        // The operation types offered after the call, in the order they are shown; an empty list
        // also means that the order has no operation footer.
        QTest::addColumn<QList<qint64>>("operations");
        // Here the pickup id belongs to the order; a row in forgedOperationsRefused_data sends one
        // that does not.
        QTest::newRow("charge-off") << "ec/selfPickup/batchChargeOff" << olrOrderList("2026121800000003", {"SP2026121800000003"})
                                    << "2026121800000003" << true << "" << qint64(40) << "已完成" << QList<qint64>{};
        // Sent without pickup ids. The order moves to 25, and the one operation it then offers is
        // 15.
        QTest::newRow("stock-up") << "ec/selfPickup/batchStockUp" << olrOrderList("2026121800000002")
                                  << "2026121800000002" << true << "" << qint64(25) << "待自提" << QList<qint64>{15};
        QTest::newRow("no-delivery handover")
            << "ec/order/deliveryOrder"
            << QVariantMap{{"orderNo", "2026121800000005"}, {"isSplitPackage", false}, {"isNeedLogistics", false}, {"deliveryOrderItemList", QVariantList{}}}
            << "2026121800000005" << true << "" << qint64(30) << "已发货" << QList<qint64>{};
        // Goes backwards: with its logistics cancelled, the order returns from shipped to 20 and
        // can be shipped again through operation 3.
        QTest::newRow("logistics cancellation")
            << "VAVIrezorir.order.cancelLogisticsOrder"
            << QVariantMap{{"orderNo", "2026121800000006"}, {"deliveryId", "L2026121800000006"}, {"referId", "RF2026121800000006"}, {"deliveryNo", "SF1000000006"}}
            << "2026121800000006" << true << "" << qint64(20) << "待发货" << QList<qint64>{3};
        // A verified scan-code-buy order goes straight from 20 to 40, without passing the states
        // of pickup or shipping.
        QTest::newRow("scan-code-buy verification")
            << "VAVIrezorir.trading.checkOrderRangeSweepCode"
            << QVariantMap{{"orderNo", "2026121800000009"}, {"deliveryNo", "SM2026121800000009"}, {"deliveryOrderId", "D2026121800000009"}}
            << "2026121800000009" << true << "" << qint64(40) << "已完成" << QList<qint64>{};
        // The refused call leaves status 20 and operation 29 in place, so the merchant can try
        // again.
        QTest::newRow("failing scan-code-buy verification")
            << "VAVIrezorir.trading.checkOrderRangeSweepCode"
            << QVariantMap{{"orderNo", "2026121800000010"}, {"deliveryNo", "SM2026121800000010"}, {"deliveryOrderId", "D2026121800000010"}}
            << "2026121800000010" << false << "商品未出库，无法核销" << qint64(20) << "待核销" << QList<qint64>{29};
        // The order sent here is waiting for payment, status 10, which a charge-off does not
        // accept; it keeps its status and both of its operations.
        QTest::newRow("charge-off twice is refused")
            << "ec/selfPickup/batchChargeOff" << olrOrderList("2026121800000011")
            << "2026121800000011" << false << "订单状态已变更，请刷新后重试" << qint64(10) << "待付款" << QList<qint64>{1, 2};
    }

    void operationsMoveTheOrder()
    {
        QFETCH(QString, call);
        QFETCH(QVariantMap, params);
        QFETCH(QString, orderNo);
        QFETCH(bool, succeeded);
        QFETCH(QString, message);
        QFETCH(qint64, status);
        QFETCH(QString, statusName);
        QFETCH(QList<qint64>, operations);
        // The call goes directly to the gateway, without the page, and the result is then read
        // back through a second request. The row so checks the stored state and not just the
        // answer.
        const OlrAnswer answer = olrPost(call, params);
        QVERIFY(answer.done);
        QCOMPARE(answer.succeeded, succeeded);
        // Rows that succeed carry an empty message, which is not compared.
        if (!succeeded)
            QCOMPARE(answer.message, message);
        // For this call a success code is not enough, because the outcome is in the data, as
        // cancellingMissingLogisticsFailsInTheData shows.
        if (call.contains("cancelLogisticsOrder"))
            QCOMPARE(answer.data.toObject().value("success"), QJsonValue(true));

        const ECOrderModelPtr order = reread(orderNo);
        QVERIFY(order);
        QCOMPARE(order->orderNo, orderNo);
        QCOMPARE(order->orderStatus, status);
        QCOMPARE(order->orderStatusName, statusName);
        // Collected in sequence, so the comparison also fails when the right operations come in
        // the wrong order.
        QList<qint64> offered;
        for (const auto &op : order->operationList())
            offered << op.operationType;
        QCOMPARE(offered, operations);
        // The footer flag follows from the operations: [3] shows it, an empty list hides it.
        QCOMPARE(order->showListOpFooter, !operations.isEmpty());
        // Depends on the status alone. The failed verification stays at 20 and so still has
        // delivery enabled, although its operation is 29 and not 3.
        QCOMPARE(order->enableDelivery, status == 20);
        const QJsonObject sent = lastParam(kOlrInfoRoute);
        // reread passes search type 0 here, yet 4 is sent: a single order is looked up by its
        // number whatever search the list was showing.
        QCOMPARE(sent.value("searchType").toInt(), 4);
        QCOMPARE(sent.value("ecBizStoreId").toString(), QStringLiteral("0"));
    }

    // The platform answers a logistics cancellation it cannot do in the data, not the code.
    void cancellingMissingLogisticsFailsInTheData()
    {
        const OlrAnswer answer = olrPost(QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder"),
                                         {{"orderNo", "2026121800000007"}, {"deliveryId", ""}, {"referId", ""}, {"deliveryNo", ""}});
        // The call itself succeeds, so a caller that looks just at the success callback would take
        // this cancellation for done; success in the data says otherwise.
        QVERIFY(answer.succeeded);
        QCOMPARE(answer.data.toObject().value("success"), QJsonValue(false));
        QVERIFY(!answer.data.toObject().value("failReason").toString().isEmpty());
        // Still shipped: the failed cancellation has not moved the order back to 20.
        QCOMPARE(reread(QStringLiteral("2026121800000007"))->orderStatus, qint64(30));
    }

    void noticeBeforeAnOperation()
    {
        // The check changes nothing in the order; it returns a text to show before the operation
        // goes on.
        OlrAnswer answer = olrPost(QStringLiteral("VAVIrezorir.order.checkOrderRange"), {{"orderNo", "2026121800000004"}});
        QCOMPARE(answer.data.toObject().value("msg").toString(), QStringLiteral("该订单有商品正在售后中，核销后将自动取消售后"));
        answer = olrPost(QStringLiteral("VAVIrezorir.order.checkOrderRange"), {{"orderNo", "2026121800000003"}});
        QVERIFY(answer.succeeded);
        // With nothing to warn about, the key is missing altogether and is not sent as an empty
        // text.
        QVERIFY(!answer.data.toObject().contains("msg"));
    }

    // The interface only hides buttons: the gateway refuses a forged request itself, and the
    // order stays as it was.
    void forgedOperationsRefused_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("scene");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("message");
        // Store 7003 holds the charge-off right, but only for its own orders.
        QTest::newRow("charge-off of another store's order")
            << "7003" << qint64(2) << "ec/selfPickup/batchChargeOff" << olrOrderList("2026121800000003") << "2026121800000003"
            << "40302" << "无权操作其他门店的订单";
        // The code differs from the row above: 40301 refuses the account's right in the store,
        // 40302 the order of another store.
        QTest::newRow("charge-off without the right")
            << "7002" << qint64(2) << "ec/selfPickup/batchChargeOff" << olrOrderList("2026121800000021") << "2026121800000021"
            << "40301" << "当前账号在该门店没有此操作的权限";
        // Store and right are in order here, and it is the pair that does not fit: the pickup id
        // ends in 4, the order number in 3.
        QTest::newRow("charge-off with another order's pickup id")
            << "7001" << qint64(1) << "ec/selfPickup/batchChargeOff" << olrOrderList("2026121800000003", {"SP2026121800000004"})
            << "2026121800000003" << "40002" << "自提单与订单不符";
        // The check of the store also covers the calls made by method name, not just those made by
        // path.
        QTest::newRow("verification of another store's order")
            << "7002" << qint64(2) << "VAVIrezorir.trading.checkOrderRangeSweepCode" << QVariantMap{{"orderNo", "2026121800000009"}}
            << "2026121800000009" << "40302" << "无权操作其他门店的订单";
        // Without a store there is nothing to check rights against, so the call is refused with
        // 40001.
        QTest::newRow("no store chosen") << "" << qint64(0) << "ec/order/deliveryOrder" << QVariantMap{{"orderNo", "2026121800000001"}}
                                         << "2026121800000001" << "40001" << "请先选择门店";
    }

    void forgedOperationsRefused()
    {
        QFETCH(QString, store);
        QFETCH(qint64, scene);
        QFETCH(QString, call);
        QFETCH(QVariantMap, params);
        QFETCH(QString, orderNo);
        QFETCH(QString, errcode);
        QFETCH(QString, message);
        // A copy taken through the pointer, not the pointer itself, so a later change of the
        // stored order cannot change it too.
        const QJsonObject before = *m_gateway->service<SandboxOrders>().order(orderNo);
        // The order is looked up first and the store switched afterwards; the switch lasts until
        // init of the next test or row.
        actAt(store, scene);
        const OlrAnswer answer = olrPost(call, params);
        QVERIFY(answer.done);
        QVERIFY(!answer.succeeded);
        QCOMPARE(answer.errcode, errcode);
        QCOMPARE(answer.message, message);
        // Compares the complete order and not just its status, so a partial change made before the
        // refusal would show.
        QCOMPARE(*m_gateway->service<SandboxOrders>().order(orderNo), before);
    }

    // The merchant's store handles the orders of the stores it covers.
    void merchantStoreActsForItsStores()
    {
        // The same order is refused to store 7002 in forgedOperationsRefused_data for lack of the
        // right; here the call comes from the store that init sets.
        QVERIFY(olrPost(QStringLiteral("ec/selfPickup/batchChargeOff"), olrOrderList("2026121800000021")).succeeded);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(QStringLiteral("2026121800000021"))->value("orderStatus").toInt(), 40);
    }

    void rereadFailures()
    {
        QString message;
        // No order has this number, so the gateway's own message is what reaches the failure
        // callback.
        QVERIFY(!reread(QStringLiteral("2026129999999999"), &message));
        QCOMPARE(message, QStringLiteral("订单不存在"));
        // A store search re-reads in the searched store.
        const ECOrderModelPtr order = reread(QStringLiteral("2026121800000022"), &message, 1002, QStringLiteral("7002"));
        QVERIFY(order);
        QCOMPARE(lastParam(kOlrInfoRoute).value("ecBizStoreId").toString(), QStringLiteral("7002"));
        // The list's search type 1002 is not passed on: it chooses the store to read in, while the
        // lookup itself goes by number, type 4.
        QCOMPARE(lastParam(kOlrInfoRoute).value("searchType").toInt(), 4);
    }

    // One re-reader serves a page: refreshes of two orders both arrive, while a second refresh of
    // the same order makes the first one's late answer stale.
    void rereadsOfOneReader()
    {
        SandboxGateway::Behaviour slow;
        slow.hold = true;
        // Holds a single request and then lets the route answer normally, so the behaviour has to
        // be set again for the second half.
        slow.times = 1;
        ECOrderSingliInfoViewModel model;
        model.store = ECStoreContext::current(); // as the list hands it
        QStringList arrived;
        // Records the order numbers as the answers arrive, so the list shows both which answers
        // were delivered and in what sequence.
        const auto note = [&arrived](const ECOrderModelPtr &order) { arrived << order->orderNo; };

        m_gateway->setBehaviour(kOlrInfoRoute, slow);
        model.orderNo = QStringLiteral("2026121800000001");
        model.orderSingleInfoSuccessBlock(note, {});
        // The first request must be held before orderNo changes and the second one is sent, or it
        // would not be certain which of the two is held.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kOlrInfoRoute), 1, kOlrWait);
        model.orderNo = QStringLiteral("2026121800000002");
        model.orderSingleInfoSuccessBlock(note, {});
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, kOlrWait);
        m_gateway->release(kOlrInfoRoute);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 2, kOlrWait);
        // The held answer for …0001 arrives last and still counts, although a newer request went
        // out meanwhile: that one was for a different order.
        QCOMPARE(arrived, (QStringList{"2026121800000002", "2026121800000001"}));

        arrived.clear();
        m_gateway->setBehaviour(kOlrInfoRoute, slow);
        // orderNo is still …0002 from above, so this request and the next one are for the same
        // order.
        model.orderSingleInfoSuccessBlock(note, {});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kOlrInfoRoute), 1, kOlrWait);
        model.orderSingleInfoSuccessBlock(note, {});
        // This is the answer to the second request; the first is still held at the gateway.
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, kOlrWait);
        m_gateway->release(kOlrInfoRoute);
        QTRY_COMPARE(m_gateway->heldCount(kOlrInfoRoute), 0);
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        // One entry and not two: the released answer was overtaken by a newer request for its own
        // order and is dropped.
        QCOMPARE(arrived, QStringList{"2026121800000002"});
    }

    // ---- Footer and tip

    void footerHeight_data()
    {
        // The heights add up from 38 as the base, 50 for the operations and 21 for each line. Both
        // lines with operations give 38 + 50 + 2 × 21 = 130; the delivery line alone gives 38 + 21
        // = 59.
        QTest::addColumn<bool>("operations");
        QTest::addColumn<QString>("deliveryTypeName");
        QTest::addColumn<bool>("newRetailStore");
        QTest::addColumn<double>("height");
        QTest::newRow("operations, both lines") << true << "快递发货" << true << 130.0;
        QTest::newRow("operations, no lines") << true << "" << false << 88.0;
        QTest::newRow("no operations, delivery line") << false << "快递发货" << false << 59.0;
        QTest::newRow("no operations, no lines") << false << "" << false << 38.0;
    }

    void footerHeight()
    {
        QFETCH(bool, operations);
        QFETCH(QString, deliveryTypeName);
        QFETCH(bool, newRetailStore);
        QFETCH(double, height);
        // The store line depends on the account's bizSign, so the row switches that value; it has
        // to be stored before the height is asked for.
        QNUserDefaults::setDict({{"bizSign", newRetailStore ? "ZIZurUruzez" : "VAVIrezorir"}}, QString::fromLatin1(AMSelAccountModelKey));
        // The store title is present in every row, so whether its line counts is decided by
        // bizSign and not by a missing text.
        QJsonObject json{{"deliveryTypeName", deliveryTypeName}, {"processStoreTitle", "文三路店"}};
        // Without operations the key is left out, which gives an order whose footer has no button
        // row.
        if (operations)
            json.insert("operationList", QJsonArray{QJsonObject{{"operationType", 3}, {"name", "发货"}}});
        ECOrderFilterViewModel model;
        model.store = ECStoreContext::current(); // as the list page hands it
        // The order is put directly into the model's rows, so the height is computed without any
        // request.
        model.dataList().append(std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(json)));
        QCOMPARE(model.heightForFooterInSection(0), height);
        QCOMPARE(model.heightForFooterInSection(1), 0.0); // no such section
    }

    void nearOneYearTipPerUser()
    {
        // The user id is stored as a number here and as text further down; both must lead to the
        // same key, or the tip would return for the same user.
        QNUserDefaults::setDict({{"wid", 10006}}, QString::fromLatin1(AMUserInfoModelKey));
        QCOMPARE(ECOrderFilterViewModel::getSaveKey(), QStringLiteral("10006&&EC_ORDERMANAGE_UNSHOW_NEARONEYEAR_TIPS_KEY"));
        // No flag has been stored for this user yet, so the tip may still be shown.
        QVERIFY(!ECOrderFilterViewModel::unShowNearOneTips());
        ECOrderFilterViewModel::closeShowNearOneTips();
        QVERIFY(ECOrderFilterViewModel::unShowNearOneTips());
        QNUserDefaults::setDict({{"wid", "10001"}}, QString::fromLatin1(AMUserInfoModelKey));
        // The flag belongs to the user whose id is in the key: another user still gets the tip
        // after the first has closed it.
        QVERIFY(!ECOrderFilterViewModel::unShowNearOneTips());
        QNUserDefaults::setDict({{"wid", "10006"}}, QString::fromLatin1(AMUserInfoModelKey));
        // Back with the first user, now with a text id, the flag is found again under the key
        // beginning with "10006".
        QVERIFY(ECOrderFilterViewModel::unShowNearOneTips());
    }
};

// The test class is declared in this .cpp, so moc's output is included after it.
QN_TEST_MAIN(tst_ECOrderListRequests)
#include "tst_ECOrderListRequests.moc"
