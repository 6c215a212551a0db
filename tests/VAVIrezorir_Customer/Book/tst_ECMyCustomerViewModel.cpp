// The customer list service against the sandbox gateway: the query body by mode (plain, sorted,
// conditions; groups, search, guide task, list type), paging by 10 with the counts and the
// summary text, the sort options and the option that a newer answer no longer offers, batch
// check boxes over all pages, answers overtaken by a newer query, a refused (forged) list and a
// malformed answer that leave the rows as they were, and last-trade stamps in s and ms.

#include "QNTestMain.h"
#include "ECMyCustomerQueryParameterModel.h"
#include "ECMyCustomerViewModel.h"
#include "ECTestCustomerBook.h"
#include "ECTestStore.h"
#include "QNGlobalVariable.h"
#include "QNString.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerBook.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
const QString kMcListRoute = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerList");
const QString kMcAppointedRoute = QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestSpecifyCustomers");

using MyCustomerLoad = ECTestCustomerBook::ListLoad;

// Rows come out in list order, so comparing the result checks the sort order as well as which
// customers are held.
QList<qint64> mcWids(const ECMyCustomerViewModel &vm)
{
    QList<qint64> wids;
    for (const ECMyCustomerRow &row : vm.customers())
        wids << row->wid;
    return wids;
}

// The check box state of each row in list order. In the tests below, 0 is a row without a box, 1 a
// box offered and 2 a chosen one.
QList<quint64> mcStates(const ECMyCustomerViewModel &vm)
{
    QList<quint64> states;
    for (const ECMyCustomerRow &row : vm.customers())
        states << row->selectBtnStatus;
    return states;
}

// The body without the paging keys and the e-commerce context every request carries.
QJsonObject mcBusinessKeys(QJsonObject sent)
{
    // The object is taken by value, so removing keys here leaves the caller's copy whole. The
    // paging keys are checked on their own in requestBody.
    sent.remove(QLatin1String("pageSize"));
    sent.remove(QLatin1String("pageIndex"));
    return ECTestCustomerBook::withoutContext(sent);
}
} // namespace

// Each test builds its own view model, loads through the shared gateway, then checks both ends:
// the body the gateway received last on a route, and the rows, counts and mode the model holds
// afterwards. Settings have to be made before the load that should carry them, and a store other
// than the one beginCase leaves has to be chosen before the first load.
class tst_ECMyCustomerViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started with
    // still exists.
    std::unique_ptr<SandboxGateway> m_gateway;

    // With isHeader true the model asks for page 1 and replaces its rows; with false it asks for
    // the next page and appends. The result carries the number of errors and whether more rows
    // remain.
    static MyCustomerLoad load(ECMyCustomerViewModel &vm, bool isHeader) { return ECTestCustomerBook::loadList(vm, isHeader); }

    // The list type goes into the query body, so it is set before the caller can load. A type of 0
    // leaves the key out of the body altogether.
    static std::unique_ptr<ECMyCustomerViewModel> listOf(qint64 listType)
    {
        auto vm = std::make_unique<ECMyCustomerViewModel>();
        vm->setCustomerListType(listType);
        return vm;
    }

    void actIn(const QString &storeId)
    {
        ECTestStore::actAsStoreOf(storeId);
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestCustomerBook::startGateway(m_dir);
        // A failure in initTestCase keeps Qt Test from running the test functions, so none of them
        // has to check the gateway for null.
        QVERIFY(m_gateway);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        // Qt Test calls init before every test function and before every data row.
        // malformedAnswerKeepsTheRows leaves its fixture in the gateway and its next row starts
        // with a normal load, so beginCase has to drop whatever the previous case set.
        ECTestCustomerBook::beginCase(*m_gateway);
    }

    // ---- the body of the query, by mode

    void requestBody_data()
    {
        // Each row below must stream its values in this column order and with exactly these types,
        // which Qt Test checks at run time. That is why the numbers are wrapped as qint64(2) and
        // not written as a bare 2.
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<int>("paramsType"); // -1: never set
        QTest::addColumn<QVariantMap>("conditions");
        QTest::addColumn<QString>("search"); // null: never set
        QTest::addColumn<QVariantList>("crowdIds");
        QTest::addColumn<bool>("appointed");
        QTest::addColumn<qint64>("questId");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("expected");
        const QString s7001 = QStringLiteral("7001");
        const QString s7002 = QStringLiteral("7002");
        // With -1 the mode is never set, so this row also pins down that a new model starts in
        // plain mode. Its body has no queryParameter key at all, not an empty one.
        QTest::newRow("plain first load") << s7001 << qint64(2) << -1 << QVariantMap() << QString() << QVariantList() << false
                                          << qint64(0) << kMcListRoute << QJsonObject{{"customerListType", 2}};
        QTest::newRow("plain without a list type") << s7001 << qint64(0) << -1 << QVariantMap() << QString() << QVariantList()
                                                   << false << qint64(0) << kMcListRoute << QJsonObject{};
        // A group is sent in plain mode too: the id alone is enough to make queryParameter appear.
        QTest::newRow("plain from a customer group")
            << s7001 << qint64(2) << -1 << QVariantMap() << QString() << QVariantList{3005} << false << qint64(0) << kMcListRoute
            << QJsonObject{{"customerListType", 2}, {"queryParameter", QJsonObject{{"crowdIdList", QJsonArray{3005}}}}};
        // The search word is kept in the model but goes out in conditions mode only, as the next
        // row shows with the same word.
        QTest::newRow("plain does not send a stored search")
            << s7001 << qint64(2) << -1 << QVariantMap() << QStringLiteral("李") << QVariantList() << false << qint64(0)
            << kMcListRoute << QJsonObject{{"customerListType", 2}};
        QTest::newRow("conditions with a search")
            << s7001 << qint64(2) << 2 << QVariantMap() << QStringLiteral("李") << QVariantList() << false << qint64(0)
            << kMcListRoute
            << QJsonObject{{"customerListType", 2}, {"queryParameter", QJsonObject{{"searchKey", 8}, {"searchKeyWord", "李"}}}};
        // An empty string is not a null one: setSearchKey is called here, and the body carries
        // searchKeyWord with no text. In the next row the search is never set and both search keys
        // are absent.
        QTest::newRow("conditions with an empty search")
            << s7001 << qint64(2) << 2 << QVariantMap() << QStringLiteral("") << QVariantList() << false << qint64(0)
            << kMcListRoute
            << QJsonObject{{"customerListType", 2}, {"queryParameter", QJsonObject{{"searchKey", 8}, {"searchKeyWord", ""}}}};
        QTest::newRow("conditions without any: an empty dictionary")
            << s7001 << qint64(2) << 2 << QVariantMap() << QString() << QVariantList() << false << qint64(0) << kMcListRoute
            << QJsonObject{{"customerListType", 2}, {"queryParameter", QJsonObject{}}};
        // The group id is merged in beside the filter's own keys and must not replace them.
        QTest::newRow("conditions keep the filter's keys, with a group")
            << s7001 << qint64(2) << 2 << QVariantMap{{"membership", 1}, {"startPoint", 1000}} << QString() << QVariantList{3005}
            << false << qint64(0) << kMcListRoute
            << QJsonObject{{"customerListType", 2},
                           {"queryParameter", QJsonObject{{"membership", 1}, {"startPoint", 1000}, {"crowdIdList", QJsonArray{3005}}}}};
        QTest::newRow("plain mode empties the conditions")
            << s7001 << qint64(2) << 0 << QVariantMap{{"membership", 1}} << QString() << QVariantList() << false << qint64(0)
            << kMcListRoute << QJsonObject{{"customerListType", 2}};
        // The task flag moves the query to the other route, and the plain request adds the task id
        // to queryParameter.
        QTest::newRow("a guide task's customers")
            << s7002 << qint64(1) << -1 << QVariantMap() << QString() << QVariantList() << true << qint64(9101) << kMcAppointedRoute
            << QJsonObject{{"customerListType", 1}, {"queryParameter", QJsonObject{{"cyclicQuestId", 9101}}}};
        // An id of 0 counts as no id: neither cyclicQuestId nor an empty queryParameter is sent,
        // though the route is still the task one.
        QTest::newRow("a guide task without its id")
            << s7002 << qint64(1) << -1 << QVariantMap() << QString() << QVariantList() << true << qint64(0) << kMcAppointedRoute
            << QJsonObject{{"customerListType", 1}};
        // Only a plain request writes the task id into the dictionary. Here conditions mode comes
        // first, so the dictionary goes out empty; taskIdStaysForConditionsMode covers the
        // opposite order.
        QTest::newRow("conditions mode adds no task id")
            << s7002 << qint64(1) << 2 << QVariantMap() << QString() << QVariantList() << true << qint64(9101) << kMcAppointedRoute
            << QJsonObject{{"customerListType", 1}, {"queryParameter", QJsonObject{}}};
    }
    void requestBody()
    {
        QFETCH(QString, storeId);
        QFETCH(qint64, listType);
        QFETCH(int, paramsType);
        QFETCH(QVariantMap, conditions);
        QFETCH(QString, search);
        QFETCH(QVariantList, crowdIds);
        QFETCH(bool, appointed);
        QFETCH(qint64, questId);
        QFETCH(QString, route);
        QFETCH(QJsonObject, expected);
        actIn(storeId);
        auto vm = listOf(listType);
        vm->setQueryParameterDic(conditions);
        // The null test keeps "never set" apart from "set to an empty text", which give different
        // bodies in conditions mode.
        if (!search.isNull())
            vm->setSearchKey(search);
        vm->setCrowdIdList(crowdIds);
        vm->setIsAppointCustomer(appointed);
        vm->setCyclicQuestId(questId);
        // The mode is set last because setting it to 0 empties the conditions; the row for that
        // case needs conditions already in place to lose.
        if (paramsType >= 0)
            vm->setParamsType(quint64(paramsType));
        QCOMPARE(load(*vm, true).errors, 0);
        // Reading the body by route also checks that the query went to the expected one of the two
        // routes.
        const QJsonObject sent = m_gateway->lastParam(route);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        // The whole object is compared, so an unexpected extra key fails the row just as a missing
        // one does.
        QCOMPARE(mcBusinessKeys(sent), expected);
    }

    // A task id added by a plain request stays in the dictionary when conditions come after.
    void taskIdStaysForConditionsMode()
    {
        actIn(QStringLiteral("7002"));
        auto vm = listOf(1);
        // The coupon flag is a separate setter from setIsAppointCustomer, but it leads to the same
        // task route, as the read further down shows.
        vm->setIsAppointCustomerForCoupon(true);
        vm->setCyclicQuestId(9101);
        QCOMPARE(load(*vm, true).errors, 0);
        QCOMPARE(mcWids(*vm), (QList<qint64>{2001, 2002, 2003, 2004, 2005, 2006}));
        // Switching to conditions keeps the dictionary, so the 9101 written by the first load is
        // still there and goes out together with the search.
        vm->setParamsType(ECMyCustomerViewModel::ParamsConditions);
        vm->setSearchKey(QStringLiteral("2003"));
        QCOMPARE(load(*vm, true).errors, 0);
        const QJsonObject query = m_gateway->lastParam(kMcAppointedRoute).value("queryParameter").toObject();
        QCOMPARE(query.value("cyclicQuestId").toInteger(), 9101);
        QCOMPARE(mcWids(*vm), (QList<qint64>{2003}));
    }

    // ---- paging, counts and the summary

    void pagesOfTen()
    {
        auto vm = listOf(2);
        // Of 25 customers, page 1 brings 10, page 2 makes 20 and page 3 adds the last 5. Only then
        // does the model report that no more are left.
        const QList<std::pair<bool, int>> steps{{true, 10}, {true, 20}, {false, 25}}; // (more, rows held)
        int page = 1;
        for (const auto &[more, rows] : steps) {
            // Only the first step is a refresh. The model counts the pages itself; the caller
            // never passes a page number.
            const MyCustomerLoad outcome = load(*vm, page == 1);
            QCOMPARE(outcome.errors, 0);
            QCOMPARE(m_gateway->lastParam(kMcListRoute).value("pageIndex").toInt(), page);
            QCOMPARE(outcome.more, more);
            QCOMPARE(vm->dataList().size(), rows);
            ++page;
        }
        QCOMPARE(vm->totalCount(), 25);
        QCOMPARE(vm->memberShipCount(), 17);
        QCOMPARE(vm->bottomCount(), QStringLiteral("共25客户，其中会员17人"));
        // The order matters, because setSortSelectIndex takes a position in this list: 2 is the
        // highest amount spent, 5 the lowest balance.
        QCOMPARE(vm->sortDataList(), (QStringList{"默认排序", "最近消费", "消费金额最高", "消费次数最多", "积分最多", "余额最少"}));
        // A refresh starts again from page 1 and replaces the rows.
        const MyCustomerLoad again = load(*vm, true);
        QVERIFY(again.more);
        QCOMPARE(m_gateway->lastParam(kMcListRoute).value("pageIndex").toInt(), 1);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->customers().first()->wid, 1001);
    }

    void emptyResult()
    {
        auto vm = listOf(2);
        vm->setParamsType(ECMyCustomerViewModel::ParamsConditions);
        vm->setSearchKey(QStringLiteral("没有这个人"));
        const MyCustomerLoad outcome = load(*vm, true);
        QCOMPARE(outcome.errors, 0);
        QVERIFY(!outcome.more);
        QVERIFY(vm->dataList().isEmpty());
        // A search that finds nobody is a normal answer: no error, and the summary is still
        // written, with zeros.
        QCOMPARE(vm->bottomCount(), QStringLiteral("共0客户，其中会员0人"));
    }

    // ---- sorting

    void sortOptionGoesBackAsOrderBy()
    {
        auto vm = listOf(2);
        // The sort options arrive with an answer, so one load is needed before an index can mean
        // anything.
        load(*vm, true);
        // A condition is put in place so that the checks below can see that choosing a sort option
        // empties it.
        vm->setQueryParameterDic({{"membership", 1}});
        vm->setSortSelectIndex(2);
        QVERIFY(vm->isSort());
        QVERIFY(vm->queryParameterDic().isEmpty());
        QCOMPARE(load(*vm, true).errors, 0);
        const QJsonObject sent = m_gateway->lastParam(kMcListRoute);
        // The chosen option goes back with all four of its fields, just as the gateway offered it,
        // not as an index or a code alone.
        QCOMPARE(sent.value("orderBy").toObject(),
                 (QJsonObject{{"name", "消费金额最高"}, {"code", "consumeAmount"}, {"sort", "1"}, {"field", "consumeAmount"}}));
        QVERIFY(!sent.contains("queryParameter"));
        QCOMPARE(mcWids(*vm).mid(0, 2), (QList<qint64>{1025, 1024}));

        // Option 0 is the plain order: no orderBy, conditions emptied.
        vm->setQueryParameterDic({{"membership", 1}});
        vm->setSortSelectIndex(0);
        QVERIFY(!vm->isSort());
        QVERIFY(vm->queryParameterDic().isEmpty());
        load(*vm, true);
        QVERIFY(!m_gateway->lastParam(kMcListRoute).contains("orderBy"));
        QCOMPARE(mcWids(*vm).first(), 1001);
    }

    // An index chosen before any answer has nothing to point at: position 3 of an empty list must
    // give a plain query, not a read past the end.
    void noOrderByBeforeAnyOptions()
    {
        auto vm = listOf(2);
        vm->setSortSelectIndex(3);
        QCOMPARE(load(*vm, true).errors, 0);
        QVERIFY(!m_gateway->lastParam(kMcListRoute).contains("orderBy"));
    }

    // A newer answer brings fewer options than the one chosen: the next query is plain, never
    // another option in its place (nor an index past the list).
    void chosenOptionGoneFallsBackToPlain()
    {
        auto vm = listOf(2);
        load(*vm, true);
        // Position 5 is the last of the six options, so it lies outside the shorter list that
        // comes next.
        vm->setSortSelectIndex(5);
        // The sandbox's own answer is taken and only its sort options are replaced, so the rows
        // and counts stay valid and nothing but the shorter list can affect the outcome.
        QJsonObject fewer = SandboxCustomerBook(SandboxGateway::defaultFixturesDir())
                                .answer(QStringLiteral("/ec/guideCustomer/queryCustomerList"),
                                        QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"customerListType", 2}}}},
                                        QString::fromLatin1(ECTestStore::kWid));
        QJsonObject data = fewer.value("data").toObject();
        data.insert("sortFild", QJsonArray{QJsonObject{{"name", "默认排序"}, {"code", "default"}, {"sort", "1"}},
                                           QJsonObject{{"name", "最近消费"}, {"code", "lastConsumeTime"}, {"sort", "1"}}});
        fewer.insert("data", data);
        m_gateway->setFixture(kMcListRoute, fewer);
        QCOMPARE(load(*vm, true).errors, 0);
        // This query was built while the six options were still held, so it still carries the old
        // choice. The two options arrive only with its answer.
        QCOMPARE(m_gateway->lastParam(kMcListRoute).value("orderBy").toObject().value("code").toString(), QStringLiteral("balance"));
        QCOMPARE(vm->sortDataList().size(), 2);
        // The gateway goes back to its normal answer, but the model still holds two options when
        // it builds the next query. Position 5 then points at nothing and the query is plain.
        m_gateway->clearFixtures();
        QCOMPARE(load(*vm, true).errors, 0);
        QVERIFY(!m_gateway->lastParam(kMcListRoute).contains("orderBy"));
        QVERIFY(!vm->isSort());
        // The stored index has to be reset as well. The answer just received brought six options
        // again, and a leftover 5 would silently choose the balance order on the next load.
        QCOMPARE(vm->sortSelectIndex(), 0);
        QCOMPARE(mcWids(*vm).first(), 1001);
    }

    // ---- batch mode

    void batchOffersCheckBoxesOnEveryPage()
    {
        auto vm = listOf(2);
        vm->setIsBatch(true);
        load(*vm, true);
        QCOMPARE(mcStates(*vm), QList<quint64>(10, 1));
        // The row is changed through the handle the model gives out, so the change is in the
        // model's own row and shows in later reads.
        vm->customers().at(3)->selectBtnStatus = ECMyCustomerPageListModel::SelectChosen;
        // The second page is appended with its boxes offered, and the rows of the first page are
        // not rebuilt: row 3 keeps its 2 among nineteen 1s.
        load(*vm, false);
        QList<quint64> expected(20, 1);
        expected[3] = 2;
        QCOMPARE(mcStates(*vm), expected);
    }

    // A guide task's list takes precedence over batch mode: all six rows keep state 0 although
    // batch is on.
    void appointedBatchRowsStayPlain()
    {
        actIn(QStringLiteral("7002"));
        auto vm = listOf(1);
        vm->setIsBatch(true);
        vm->setIsAppointCustomer(true);
        vm->setCyclicQuestId(9101);
        load(*vm, true);
        QCOMPARE(mcStates(*vm), QList<quint64>(6, 0));
    }

    // ---- late, refused and malformed answers

    void olderAnswerIsDropped()
    {
        auto vm = listOf(2);
        m_gateway->setBehaviour(kMcListRoute, SandboxGateway::Behaviour{.hold = true});
        bool firstCame = false;
        // Both callbacks set the same flag, since an overtaken query must report neither success
        // nor failure.
        vm->loadDatas(true, [&firstCame](bool) { firstCame = true; }, [&firstCame] { firstCame = true; });
        // The first query has to reach the gateway and be held before the behaviour is cleared;
        // otherwise it could be answered at once and nothing would be late.
        QTRY_COMPARE(m_gateway->heldCount(kMcListRoute), 1);
        // Clearing the behaviour lets the second query through at once, while the one already held
        // stays held until release.
        m_gateway->clearBehaviours();
        vm->setParamsType(ECMyCustomerViewModel::ParamsConditions);
        vm->setSearchKey(QStringLiteral("李伟"));
        QCOMPARE(load(*vm, true).errors, 0);
        QCOMPARE(mcWids(*vm), (QList<qint64>{1002}));
        m_gateway->release(kMcListRoute);
        QTRY_COMPARE(m_gateway->heldCount(kMcListRoute), 0);
        // The checks below are for something that must not happen, so they mean nothing until the
        // late answer has fully arrived. The wait also keeps the callback from outliving the local
        // flag it refers to.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!firstCame);
        QCOMPARE(mcWids(*vm), (QList<qint64>{1002}));
        // The count belongs to the newer search as well: 1, not the 25 of the full list that came
        // late.
        QCOMPARE(vm->totalCount(), 1);
    }

    // A guide's request for the store-wide list is refused by the gateway: the message comes
    // back as a toast and the rows stay.
    void forgedStoreWideListIsRefused()
    {
        actIn(QStringLiteral("7002"));
        auto vm = listOf(1);
        load(*vm, true);
        QCOMPARE(vm->dataList().size(), 10);
        // Only the list type changes; the account and the store stay the same. The load after it
        // is a refresh, which would replace the rows on success, so this also shows that nothing
        // is cleared before a good answer is in.
        vm->setCustomerListType(2);
        const MyCustomerLoad outcome = load(*vm, true);
        QCOMPARE(outcome.errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("当前账号没有客户管理的权限")));
        QCOMPARE(vm->dataList().size(), 10);
        // The total stays at 12, the guide's own customers, of which the first page holds 10.
        QCOMPARE(vm->totalCount(), 12);
        QCOMPARE(vm->customers().first()->wid, 2001);
    }

    void malformedAnswerKeepsTheRows_data()
    {
        // A QJsonValue can hold an object or a text, so one column covers damage at each level,
        // from data itself down to the page list.
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("page list is text") << QJsonValue(QJsonObject{{"userListInfoResultList", QJsonObject{{"pageList", "坏数据"}}}});
        QTest::newRow("result is a list") << QJsonValue(QJsonObject{{"userListInfoResultList", QJsonArray{1}}});
        QTest::newRow("sort options are text") << QJsonValue(QJsonObject{{"sortFild", "x"}});
        QTest::newRow("data is text") << QJsonValue("oops");
    }
    void malformedAnswerKeepsTheRows()
    {
        QFETCH(QJsonValue, data);
        auto vm = listOf(2);
        load(*vm, true);
        // The error code says success, so the failure can only come from the shape of the data.
        m_gateway->setFixture(kMcListRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        const MyCustomerLoad outcome = load(*vm, false);
        QCOMPARE(outcome.errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("客户列表数据格式错误")));
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->totalCount(), 25);
        // Rows, total and sort options are all checked because a bad answer must not be applied in
        // part: wrong sort options alone leave the rows untouched too.
        QCOMPARE(vm->sortDataList().size(), 6);
    }

    // Numbers as text, missing parts: the answer still maps, without a crash.
    void lenientAnswer()
    {
        auto vm = std::make_unique<ECMyCustomerViewModel>();
        // Started as true, so the check below proves that handleAnswer writes the flag itself on a
        // good answer.
        bool malformed = true;
        // The numbers come as text and are still read as 3, 12 and 77. The bare 5 in the page list
        // is not an object and is skipped without making the answer malformed.
        const QJsonObject data{{"memberShipCount", "3"},
                               {"userListInfoResultList", QJsonObject{{"totalCount", "12"},
                                                                      {"pageList", QJsonArray{QJsonObject{{"wid", "77"}, {"nickName", "只有第二个名字"}}, 5}}}}};
        // The result says that more rows are to come: one row is held out of a total of 12.
        QVERIFY(vm->handleAnswer(data, true, &malformed));
        QVERIFY(!malformed);
        QCOMPARE(mcWids(*vm), (QList<qint64>{77}));
        // The name was sent under nickName, with a capital N, which does not fill nickname.
        QVERIFY(vm->customers().first()->nickname.isEmpty());
        QCOMPARE(vm->bottomCount(), QStringLiteral("共12客户，其中会员3人"));
        QVERIFY(vm->sortDataList().isEmpty());
        // An answer without its page of rows is no customers and a total of 0, as is an empty page.
        QVERIFY(!vm->handleAnswer(QJsonObject{}, true, &malformed));
        QVERIFY(!malformed);
        QVERIFY(vm->dataList().isEmpty());
        QCOMPARE(vm->bottomCount(), QStringLiteral("共0客户，其中会员0人"));
        // The rows are filled again so that the empty page after it has something to clear.
        QVERIFY(vm->handleAnswer(data, true, &malformed));
        QVERIFY(!vm->handleAnswer(QJsonObject{{"userListInfoResultList", QJsonObject{{"totalCount", 0}, {"pageList", QJsonArray{}}}}},
                                  true, &malformed));
        QVERIFY(!malformed);
        QVERIFY(vm->dataList().isEmpty());
        QCOMPARE(vm->bottomCount(), QStringLiteral("共0客户，其中会员0人"));
    }

    // ---- setters

    void setParamsTypeByValue_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<bool>("sort");
        QTest::addColumn<bool>("query");
        QTest::addColumn<bool>("conditionsKept");
        QTest::newRow("0 plain") << quint64(0) << false << false << false;
        QTest::newRow("1 sorted") << quint64(1) << true << false << false;
        QTest::newRow("2 conditions") << quint64(2) << false << true << true;
        // An unknown type leaves everything as it was: the model stays sorted and keeps its
        // conditions.
        QTest::newRow("3 changes nothing") << quint64(3) << true << false << true;
    }
    void setParamsTypeByValue()
    {
        QFETCH(quint64, type);
        QFETCH(bool, sort);
        QFETCH(bool, query);
        QFETCH(bool, conditionsKept);
        ECMyCustomerViewModel vm;
        // Starting from sorted makes a type that changes nothing look different from plain mode.
        vm.setParamsType(ECMyCustomerViewModel::ParamsSorted);
        // The condition is set after the sorted mode, because setting that mode empties the
        // dictionary. The row for type 1 shows that this holds even when the model is already
        // sorted.
        vm.setQueryParameterDic({{"gender", 1}});
        vm.setParamsType(type);
        QCOMPARE(vm.isSort(), sort);
        QCOMPARE(vm.isQuery(), query);
        QCOMPARE(vm.queryParameterDic().contains("gender"), conditionsKept);
    }

    // Group ids arrive from the route table and the group list as numbers or text.
    void crowdIdsAreWholeNumbers()
    {
        ECMyCustomerViewModel vm;
        // The text 3001 becomes a number, while x and 2.5 are dropped, not rounded or turned into
        // 0. The order of the ids that remain is kept.
        vm.setCrowdIdList({3005, QStringLiteral("3001"), QStringLiteral("x"), 2.5});
        QCOMPARE(vm.crowdIdList(), (QVariantList{qint64(3005), qint64(3001)}));
        // The openers' key paths reach the declared properties.
        QVERIFY(vm.setProperty("cyclicQuestId", QVariant(qint64(9101))));
        QCOMPARE(vm.cyclicQuestId(), 9101);
    }

    // The condition keys of the query, as the list accepts them.
    void queryKeys()
    {
        const QStringList keys = ECMyCustomerQueryParameterModel::queryKeys();
        // The loop below names 42 different keys, so together with this count the list must be
        // exactly those, with no extra key and no duplicate. The crowdIdList and cyclicQuestId of
        // the query bodies are not among them.
        QCOMPARE(keys.size(), 42);
        for (const char *key : {"channelIdList", "tagIdList", "membershipRankList", "tuikeRankIdList", "customerIdentityList",
                                "cardType", "searchKey", "searchKeyWord", "gender", "age", "provinceCode", "cityCode", "income",
                                "education", "customerStartTime", "customerEndTime", "membershipStartTime", "membershipEndTime",
                                "startConsumeTime", "endConsumeTime", "startPoint", "endPoint", "startBalance", "endBalance",
                                "startTotalRechargeNum", "endTotalRechargeNum", "startTotalRechargeAmount",
                                "endTotalRechargeAmount", "startConsumeNum", "endConsumeNum", "startConsumeAmount",
                                "endConsumeAmount", "startAverageOrderPrice", "endAverageOrderPrice", "startRightSafeguardNum",
                                "endRightSafeguardNum", "startRightSafeguardAmount", "endRightSafeguardAmount", "membership",
                                "tuike", "fans", "generalCustomer"})
            QVERIFY2(keys.contains(QLatin1String(key)), key);
        QVERIFY(!keys.contains("cellHeight"));
    }

    // The rows' last-trade stamps: 11 or more digits are milliseconds, fewer seconds; both show
    // the same instant.
    void lastTradeStamps_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("milliseconds") << qint64(1001) << 13 << QStringLiteral("2026.11.01 00:00:00");
        QTest::newRow("seconds") << qint64(1002) << 10 << QStringLiteral("2026.11.02 01:00:00");
        // A customer without a last trade has an empty stamp and shows an empty text, not a date
        // at the start of the epoch.
        QTest::newRow("no last trade") << qint64(1003) << 0 << QString();
        QTest::newRow("seconds, later day") << qint64(1004) << 10 << QStringLiteral("2026.11.04 03:00:00");
        QTest::newRow("milliseconds, later day") << qint64(1005) << 13 << QStringLiteral("2026.11.05 04:00:00");
    }
    void lastTradeStamps()
    {
        QFETCH(qint64, wid);
        QFETCH(int, digits);
        QFETCH(QString, shown);
        auto vm = listOf(2);
        load(*vm, true);
        const ECMyCustomerRow row = vm->customerWithWid(wid);
        QVERIFY(row);
        // The length is checked first, so that a changed fixture cannot quietly turn the
        // milliseconds row into a second seconds row.
        QCOMPARE(row->lastConsumeTime.size(), digits);
        // The fixture's days are Beijing days.
        const QByteArray saved = qgetenv("TZ");
        // The zone is a setting of the whole process, and tzset makes the C library read it again
        // after each change.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        const QString text = QNString::dateWithTimeIntervalString(row->lastConsumeTime, QString());
        // A null value means the variable was not set at all, so it is removed again; one that was
        // set but empty is put back as empty.
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
        // Compared only after the zone is restored: a failing QCOMPARE returns at once and would
        // leave the changed zone to later tests.
        QCOMPARE(text, shown);
    }
};

// The test class is defined in this source file, so its moc output is included below, after the
// full class definition.
QN_TEST_MAIN(tst_ECMyCustomerViewModel)
#include "tst_ECMyCustomerViewModel.moc"
