// The two content material view models against the sandbox gateway: the groups request, the list
// query built from every condition, the sort names and the default sort, paging with its index
// and "more" flag, answers that are empty, unreadable or overtaken by a later request, the share
// information with its posters (single material and several goods), and collecting.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECMContentMaterialMainViewModel.h"
#include "ECMContentMaterialViewModel.h"
#include "ECGlobalVariable.h"
#include "ECTestContentMaterial.h"
#include "QNPersistedKeys.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxContentMaterial.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These names are the keys for setBehaviour, setFixture, lastParam, count and release, so each
// must match the method name the view models send.
const QString kCmvGroups = QStringLiteral("ZODud.guide.queryMaterialGroup");
const QString kCmvList = QStringLiteral("ZODud.guide.queryCustomMaterialListForApp");
const QString kCmvShare = QStringLiteral("ZODud.guide.getCustomMaterialShareInfo");
const QString kCmvCollect = QStringLiteral("ZODud.guide.collectOrUncollectCustomMaterial");
const QString kCmvPoster = QStringLiteral("ZODud.Nav.Ext.getWaterMark");

// Keeps the order of the list, so a comparison with these ids checks the order of the rows as well
// as which rows are there.
QStringList cmvIds(const ECMContentMaterialViewModel &vm)
{
    QStringList ids;
    for (const ECMContentMaterialListItemModelPtr &item : vm.materialList())
        ids << item->ID;
    return ids;
}

// The code is what a query sends as orderBy and the name is what orderByNameList shows. The
// position in the list is a third value, the one selectedOrderByIndex holds.
ECMContentMaterialOrderByListItemModelPtr cmvSort(qint64 code, const QString &name)
{
    auto option = std::make_shared<ECMContentMaterialOrderByListItemModel>();
    option->code = code;
    option->name = name;
    return option;
}

// Only the code is filled in, because the query sends media types as a plain list of codes.
ECMContentMaterialMediaListItemModelPtr cmvMedia(const QString &code)
{
    auto option = std::make_shared<ECMContentMaterialMediaListItemModel>();
    option->code = code;
    return option;
}

// Wraps data in the envelope of a successful answer, with errcode as the text "0". Data may be any
// JSON value, so a case can also put an array where the view model expects an object.
QJsonObject cmvSuccess(const QJsonValue &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// One share request awaited: the record, or null when it failed.
struct CmvShare
{
    // Kept apart from info because a null record is a valid outcome: done says that the callback
    // came, info says what it brought.
    bool done = false;
    ECMContentMaterialShareInfoModelPtr info;
};
} // namespace

// All cases share one gateway, started once and prepared again by init, while each case creates
// its own view model. A case usually sets a behaviour or fixture first, sends the request, waits
// for the callback, and then checks both the model and the parameters the gateway received.
class tst_ECMContentMaterialViewModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the temporary directory outlives the
    // gateway that was started on it.
    std::unique_ptr<SandboxGateway> m_gateway;

    // The caller owns the model, so it ends with the case and no rows, query or store carry over
    // into the next one.
    std::unique_ptr<ECMContentMaterialViewModel> listModel()
    {
        auto vm = QNBaseViewModel::viewModelWithVC<ECMContentMaterialViewModel>(this);
        return vm;
    }
    // Looks through the rows already held before loading more. For 5002 on a new model the first
    // pass finds no rows and loads page 1, and the second pass finds the material there. The item
    // returned is the model's own, so a test sees the changes that collecting makes to it.
    ECMContentMaterialListItemModelPtr materialOf(ECMContentMaterialViewModel &vm, const QString &id)
    {
        for (int page = 0; page < 3; ++page) {
            for (const ECMContentMaterialListItemModelPtr &item : vm.materialList()) {
                if (item->ID == id)
                    return item;
            }
            // A refresh is asked for only on the first pass and only when no rows are held. On a
            // later pass it would start again at page 1 instead of moving on to the next page.
            ECTestContentMaterial::loadList(vm, page == 0 && vm.dataList().isEmpty());
        }
        return nullptr;
    }
    // Turns either share call into a blocking one for cases that need to do nothing while the
    // request runs. A failed request also ends the wait, since the callback then comes with a null
    // record.
    CmvShare share(ECMContentMaterialViewModel &vm, const QString &id, qint64 relatedType, bool moreGoods)
    {
        CmvShare outcome;
        const auto done = [&outcome](const ECMContentMaterialShareInfoModelPtr &info) {
            outcome.info = info;
            outcome.done = true;
        };
        if (moreGoods)
            vm.getCustomMaterialShareInfoMoreGoodsWithMaterialId(id, relatedType, done);
        else
            vm.getCustomMaterialShareInfoWithMaterialId(id, relatedType, done);
        // The QTRY macro leaves its function with a plain return on failure, which does not
        // compile in a function that returns a value. The lambda gives it a void function to
        // leave. After a timeout the test is marked as failed and the outcome still goes back,
        // with done false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, ECTestContentMaterial::kPatienceMs); }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        // The gateway must be up before any case runs: when this check fails, Qt Test runs none of
        // the test functions.
        m_gateway = ECTestContentMaterial::startGateway(m_dir);
        QVERIFY(m_gateway);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        // Qt Test calls init before every data row, not just once per function. The exact request
        // counts further down, such as 2 poster requests for each row of shareSeveralGoods, depend
        // on that fresh start.
        ECTestContentMaterial::beginCase(*m_gateway);
        // Waits for transfers a previous case may have left running. Later checks on running()
        // would otherwise count transfers that are not their own.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- groups

    void groups()
    {
        auto vm = QNBaseViewModel::viewModelWithVC<ECMContentMaterialMainViewModel>(this);
        QList<ECMGroupClassifyModelPtr> groups;
        bool done = false;
        // Both callbacks set done, so a failed request ends the wait at once and shows up as a
        // wrong group count instead of a timeout.
        vm->requestClassifyInfoListWithComplete([&](const QList<ECMGroupClassifyModelPtr> &list) { groups = list; done = true; },
                                                [&] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(groups.size(), 6);
        QCOMPARE(groups[0]->classifyId, QStringLiteral("3001"));
        QCOMPARE(groups[5]->title, QStringLiteral("种草笔记"));
        // No business parameters of its own: no paging, no query.
        QVERIFY(!m_gateway->lastParam(kCmvGroups).contains(QStringLiteral("pageSize")));
        QVERIFY(!m_gateway->lastParam(kCmvGroups).contains(QStringLiteral("queryParameter")));
    }

    void groupsFailure()
    {
        m_gateway->setBehaviour(kCmvGroups, {.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("分组加载失败")});
        auto vm = QNBaseViewModel::viewModelWithVC<ECMContentMaterialMainViewModel>(this);
        int errors = 0;
        bool completed = false;
        vm->requestClassifyInfoListWithComplete([&](const QList<ECMGroupClassifyModelPtr> &) { completed = true; }, [&] { ++errors; });
        // One failure must give exactly one error callback and no completion. The message of the
        // answer itself is what the user sees as the toast.
        QTRY_COMPARE(errors, 1);
        QVERIFY(!completed);
        QVERIFY(QNTestToast::appears(QStringLiteral("分组加载失败")));
    }

    // ---- the list query

    void listQuery_data()
    {
        // Each row names the conditions to set and the whole query they must produce. The values
        // "-", 0 and -1 stand for conditions that the test leaves untouched.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("search"); // "-" leaves it unset
        QTest::addColumn<qint64>("start"); // 0: none
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QStringList>("media");
        QTest::addColumn<int>("sortIndex"); // -1: none chosen
        QTest::addColumn<QVariantMap>("query");
        const QStringList none;
        // Even with nothing chosen the query is not empty: orderBy 1 is sent as the default sort.
        QTest::newRow("nothing chosen") << "" << "-" << qint64(0) << qint64(0) << none << -1 << QVariantMap{{"orderBy", 1}};
        QTest::newRow("group") << "3002" << "-" << qint64(0) << qint64(0) << none << -1
                               << QVariantMap{{"customClassifyId", "3002"}, {"orderBy", 1}};
        QTest::newRow("keyword") << "" << "外套" << qint64(0) << qint64(0) << none << -1
                                 << QVariantMap{{"search", "外套"}, {"orderBy", 1}};
        // A keyword set to an empty text differs from one never set: the search key is then sent
        // with an empty value. This is why the unset case needs "-" as its own mark.
        QTest::newRow("empty keyword is still set") << "" << "" << qint64(0) << qint64(0) << none << -1
                                                    << QVariantMap{{"search", ""}, {"orderBy", 1}};
        QTest::newRow("start only") << "" << "-" << qint64(1797696000000) << qint64(0) << none << -1
                                    << QVariantMap{{"startTime", 1797696000000.0}, {"orderBy", 1}};
        // The end lies 518399 seconds after the start, which is six days less one second, so both
        // bounds go out exactly as they were set, without rounding to whole days.
        QTest::newRow("period") << "" << "-" << qint64(1797696000000) << qint64(1798214399000) << none << -1
                                << QVariantMap{{"startTime", 1797696000000.0}, {"endTime", 1798214399000.0}, {"orderBy", 1}};
        // The codes go out in the order they were selected, here "2" before "1", and are not
        // sorted.
        QTest::newRow("media types in order") << "" << "-" << qint64(0) << qint64(0) << QStringList{"2", "1"} << -1
                                              << QVariantMap{{"mediaTypeList", QVariantList{"2", "1"}}, {"orderBy", 1}};
        // The index counts from 0 in the list the test sets, so index 2 is the third option and
        // its code 3 is sent.
        QTest::newRow("chosen sort sends its code") << "" << "-" << qint64(0) << qint64(0) << none << 2
                                                    << QVariantMap{{"orderBy", 3}};
        // Index 7 points past the three options. The query then falls back to orderBy 1 as if
        // nothing were chosen.
        QTest::newRow("sort index out of range") << "" << "-" << qint64(0) << qint64(0) << none << 7 << QVariantMap{{"orderBy", 1}};
        QTest::newRow("everything") << "3001" << "新品" << qint64(1797696000000) << qint64(1798214399000) << QStringList{"1"} << 1
                                    << QVariantMap{{"customClassifyId", "3001"}, {"search", "新品"}, {"startTime", 1797696000000.0},
                                                   {"endTime", 1798214399000.0}, {"mediaTypeList", QVariantList{"1"}}, {"orderBy", 2}};
    }
    void listQuery()
    {
        QFETCH(QString, group);
        QFETCH(QString, search);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QStringList, media);
        QFETCH(int, sortIndex);
        QFETCH(QVariantMap, query);
        // Building the query sends no request, so a model on the stack is enough and nothing has
        // to be awaited.
        ECMContentMaterialMainViewModel vm;
        // Index and code differ by one for each option, so sending the index in place of the code
        // would fail the rows that choose a sort.
        vm.setOrderByList({cmvSort(1, QStringLiteral("最新发布")), cmvSort(2, QStringLiteral("分享最多")), cmvSort(3, QStringLiteral("收藏最多"))});
        if (!group.isEmpty()) {
            vm.selectedClassifyModel = std::make_shared<ECMGroupClassifyModel>();
            vm.selectedClassifyModel->classifyId = group;
        }
        // QStringLiteral("") is empty but not null, so this row gives the model a keyword that is
        // set, however the fetched text arrived.
        if (search != QLatin1String("-"))
            vm.searchKey = search.isEmpty() ? QStringLiteral("") : search;
        if (start)
            vm.startDate = QDateTime::fromMSecsSinceEpoch(start);
        if (end)
            vm.endDate = QDateTime::fromMSecsSinceEpoch(end);
        for (const QString &code : media)
            vm.selectedMediaList.append(cmvMedia(code));
        if (sortIndex >= 0)
            vm.selectedOrderByIndex = sortIndex;
        const QVariantMap built = vm.getQueryParameterForListApi();
        // The keys of a QVariantMap come out sorted, so the order of insertion plays no part.
        // Comparing the full key lists catches a condition sent by mistake as well as a missing
        // one, which the loop over the expected values alone would not.
        QCOMPARE(built.keys(), query.keys());
        // Converting to JSON removes differences of C++ type that do not matter in the request: an
        // int 1 equals a qint64 1, and a QStringList equals a QVariantList with the same texts. It
        // also hides whether a time is a double, hence the separate type check after the loop.
        for (auto it = query.cbegin(); it != query.cend(); ++it)
            QCOMPARE(QJsonValue::fromVariant(built.value(it.key())), QJsonValue::fromVariant(it.value()));
        if (start) // milliseconds as a floating-point number
            QCOMPARE(built.value("startTime").metaType(), QMetaType::fromType<double>());
    }

    void sortNames()
    {
        ECMContentMaterialMainViewModel vm;
        vm.setOrderByList({cmvSort(2, QStringLiteral("分享最多")), cmvSort(1, QStringLiteral("最新发布")), cmvSort(1, QStringLiteral("又一个"))});
        // Must be checked before orderByNameList is called, because that call also picks the
        // default sort. Until then no index is set, and the query still sends orderBy 1.
        QVERIFY(!vm.selectedOrderByIndex);
        QCOMPARE(vm.getQueryParameterForListApi().value("orderBy").toLongLong(), 1);
        QCOMPARE(vm.orderByNameList(), (QStringList{"分享最多", "最新发布", "又一个"}));
        // With the codes 2, 1, 1 the default is the first option whose code is 1, at index 1, and
        // the second option with that code is passed over. QCOMPARE needs the same type on both
        // sides, so the expected index is wrapped in an optional.
        QCOMPARE(vm.selectedOrderByIndex, std::optional<qint64>(1)); // the first option of code 1
        // A chosen sort stays when the names are built anew.
        vm.selectedOrderByIndex = 0;
        // In the new list code 1 sits at index 1, so choosing the default again would move the
        // selection there. It stays at 0, and the query sends 5, the code now found at that index.
        vm.setOrderByList({cmvSort(5, QStringLiteral("甲")), cmvSort(1, QStringLiteral("乙"))});
        QCOMPARE(vm.orderByNameList(), (QStringList{"甲", "乙"}));
        QCOMPARE(vm.selectedOrderByIndex, std::optional<qint64>(0));
        QCOMPARE(vm.getQueryParameterForListApi().value("orderBy").toLongLong(), 5);
        // Cached until set to nothing.
        vm.setOrderByNameList(QStringList{"缓存"});
        QCOMPARE(vm.orderByNameList(), QStringList{"缓存"});
        // Setting nullopt drops the stored names, and the next call builds them again from the
        // sort options, which were not changed.
        vm.setOrderByNameList(std::nullopt);
        QCOMPARE(vm.orderByNameList(), (QStringList{"甲", "乙"}));
    }

    // ---- paging

    void pageIndex_data()
    {
        QTest::addColumn<int>("pagesBefore"); // next pages loaded after the refresh
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<bool>("more");
        // The unfiltered list has 24 materials and a page holds 10. After 10 rows the next request
        // is page 2 and reaches 20, so more follows; after 20 rows it is page 3 and reaches 24,
        // the end. A refresh goes back to page 1 however many rows are held.
        QTest::newRow("refresh") << 0 << true << qint64(1) << true;
        QTest::newRow("after 10 rows") << 0 << false << qint64(2) << true;
        QTest::newRow("after 20 rows") << 1 << false << qint64(3) << false;
        QTest::newRow("refresh after 20 rows") << 1 << true << qint64(1) << true;
    }
    void pageIndex()
    {
        QFETCH(int, pagesBefore);
        QFETCH(bool, refresh);
        QFETCH(qint64, index);
        QFETCH(bool, more);
        auto vm = listModel();
        vm->queryParameter = QVariantMap{{"orderBy", 1}};
        // Every row starts with one refresh, so pagesBefore counts only the pages after it. The
        // load the row is about comes after this preparation.
        QVERIFY(ECTestContentMaterial::loadList(*vm, true).done);
        for (int i = 0; i < pagesBefore; ++i)
            QVERIFY(ECTestContentMaterial::loadList(*vm, false).more);
        const auto load = ECTestContentMaterial::loadList(*vm, refresh);
        QCOMPARE(load.errors, 0);
        QCOMPARE(load.more, more);
        const QJsonObject param = m_gateway->lastParam(kCmvList);
        // The same page number goes out under two names, pageIndex and pageNum, and both have to
        // move together.
        QCOMPARE(param["pageIndex"].toInteger(), index);
        QCOMPARE(param["pageNum"].toInteger(), index);
        QCOMPARE(param["pageSize"].toInteger(), 10);
        QCOMPARE(param["queryParameter"].toObject(), (QJsonObject{{"orderBy", 1}}));
    }

    void loadsEveryPage()
    {
        auto vm = listModel();
        vm->queryParameter = QVariantMap{{"customClassifyId", "3002"}};
        auto load = ECTestContentMaterial::loadList(*vm, true);
        QCOMPARE(load.more, false); // five materials in the group
        QCOMPARE(cmvIds(*vm), (QStringList{"5003", "5008", "5012", "5018", "5024"}));
        // The answer to a list request also carries the media types and the sort options, not only
        // the rows and their total.
        QCOMPARE(vm->respondModel->totalCount, 5);
        QCOMPARE(vm->respondModel->mediaList.size(), 2);
        QCOMPARE(vm->respondModel->orderByList.size(), 3);

        // With an empty query the key queryParameter is left out altogether instead of being sent
        // as an empty object.
        vm->queryParameter.clear();
        // The refresh replaces the five rows of the group instead of adding to them. Only then do
        // the pages of 10, 10 and 4 rows add up to the 24 checked at the end.
        QVERIFY(ECTestContentMaterial::loadList(*vm, true).more);
        QVERIFY(!m_gateway->lastParam(kCmvList).contains(QStringLiteral("queryParameter")));
        QVERIFY(ECTestContentMaterial::loadList(*vm, false).more);
        load = ECTestContentMaterial::loadList(*vm, false);
        QCOMPARE(load.more, false);
        QCOMPARE(vm->dataList().size(), 24);
        QCOMPARE(vm->materialAt(0)->ID, QStringLiteral("5001"));
        QCOMPARE(vm->materialAt(23)->ID, QStringLiteral("5024"));
        // An index one past the last row gives a null item, so a caller can ask for any row and
        // test the result.
        QVERIFY(!vm->materialAt(24));
    }

    void unusualAnswers_data()
    {
        // A row count of -1 marks answers that must be treated as an error. The more flag is then
        // not compared.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("more");
        QTest::addColumn<bool>("emptyRecord");
        const QJsonArray two{QJsonObject{{"id", "1"}}, QJsonObject{{"id", "2"}}};
        // The page is nested: the outer pageList is an object that holds the inner pageList with
        // the rows and the totalCount. Two rows out of a total of 2 leave nothing to load.
        QTest::newRow("total equals the rows") << cmvSuccess(QJsonObject{{"pageList", QJsonObject{{"pageList", two}, {"totalCount", 2}}}})
                                               << 2 << false << false;
        // Without a total the two rows are still shown, but no further page is offered.
        QTest::newRow("no total") << cmvSuccess(QJsonObject{{"pageList", QJsonObject{{"pageList", two}}}}) << 2 << false << false;
        // No page at all is no answer the list can show: told, the rows held stay.
        QTest::newRow("data no object") << cmvSuccess(QJsonArray{1, 2}) << -1 << false << false;
        QTest::newRow("no data") << QJsonObject{{"errcode", "0"}} << -1 << false << false;
        // A page that lacks its rows is still a valid answer, unlike data with no page in it: the
        // list becomes empty and no error is reported.
        QTest::newRow("a page without materials") << cmvSuccess(QJsonObject{{"pageList", QJsonObject{{"totalCount", 0}}}}) << 0
                                                  << false << true;
    }
    void unusualAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, rows);
        QFETCH(bool, more);
        QFETCH(bool, emptyRecord);
        auto vm = listModel();
        QVERIFY(ECTestContentMaterial::loadList(*vm, true).more);
        // The ids are noted before the fixture replaces the service's answer. The second load is a
        // refresh, which would normally replace every row, so finding them unchanged shows that
        // the error left the list alone.
        const QStringList held = cmvIds(*vm);
        m_gateway->setFixture(kCmvList, answer);
        const auto load = ECTestContentMaterial::loadList(*vm, true);
        if (rows < 0) {
            QCOMPARE(load.errors, 1);
            QCOMPARE(cmvIds(*vm), held);
            QVERIFY(QNTestToast::consume(QStringLiteral("内容素材数据有误，请稍后重试")));
            return;
        }
        QCOMPARE(load.errors, 0);
        QCOMPARE(load.more, more);
        QCOMPARE(vm->dataList().size(), rows);
        // The condition holds only when there are no rows and the total is 0. For the row without
        // a total the two materials already make it false, whatever totalCount holds.
        QCOMPARE(vm->respondModel->pageList.isEmpty() && vm->respondModel->totalCount == 0, emptyRecord);
    }

    void failureKeepsRows_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("error code") << "errcode";
        QTest::newRow("HTTP 500") << "http";
        QTest::newRow("refused in the data") << "refused";
        QTest::newRow("malformed body") << "malformed";
    }
    void failureKeepsRows()
    {
        QFETCH(QString, fault);
        auto vm = listModel();
        QVERIFY(ECTestContentMaterial::loadList(*vm, true).more);
        const auto before = vm->respondModel;
        SandboxGateway::Behaviour behaviour;
        if (fault == QLatin1String("errcode"))
            behaviour.errcode = QStringLiteral("500");
        else if (fault == QLatin1String("http"))
            behaviour.httpStatus = 500;
        else if (fault == QLatin1String("malformed"))
            behaviour.malformedBody = true;
        // A refusal arrives with errcode "0" and only says success false inside the data, so it
        // has to be set as an answer. The other faults concern the error code, the HTTP status or
        // the body and are set as behaviours.
        if (fault == QLatin1String("refused"))
            m_gateway->setFixture(kCmvList, cmvSuccess(QJsonObject{{"success", false}, {"pageList", QJsonObject{{"totalCount", 0}}}}));
        else
            m_gateway->setBehaviour(kCmvList, behaviour);
        // The HTTP fault hits a refresh and the other faults hit a request for the next page, so
        // both kinds of load are shown to keep the first 10 rows.
        const auto load = ECTestContentMaterial::loadList(*vm, fault == QLatin1String("http"));
        QCOMPARE(load.errors, 1);
        QCOMPARE(vm->dataList().size(), 10);
        // Compares the record itself with the one held before the fault, so even a new record with
        // the same content would fail.
        QCOMPARE(vm->respondModel, before);
    }

    // A refresh asked for while the next page is on its way wins: the page's answer is dropped.
    void olderAnswerDropped()
    {
        auto vm = listModel();
        QVERIFY(ECTestContentMaterial::loadList(*vm, true).more);
        // Only one request is held. The refresh sent later must get through, or there would be no
        // newer answer to win.
        m_gateway->setBehaviour(kCmvList, {.times = 1, .hold = true});
        // Both callbacks raise the same counter, because an overtaken request must report neither
        // success nor failure.
        int staleCalls = 0;
        vm->loadDatas(false, [&](bool) { ++staleCalls; }, [&] { ++staleCalls; });
        // The page request must have reached the gateway before the refresh is sent. Otherwise the
        // refresh could be the one that is held, and the order under test would be lost.
        QTRY_COMPARE(m_gateway->heldCount(kCmvList), 1);
        vm->queryParameter = QVariantMap{{"customClassifyId", "3004"}};
        const auto load = ECTestContentMaterial::loadList(*vm, true);
        QCOMPARE(load.more, false);
        m_gateway->release(kCmvList);
        // The three requests are the first load, the held page and the refresh. Waiting until no
        // transfer is running makes sure the late answer has reached the client; without that,
        // staleCalls could be 0 just because nothing had arrived yet.
        QTRY_COMPARE(m_gateway->count(kCmvList), 3);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(staleCalls, 0);
        QCOMPARE(cmvIds(*vm), (QStringList{"5007", "5014", "5020"}));
    }

    // ---- share information

    void shareOneMaterial_data()
    {
        // The expected posters are listed with the xcx picture before the h5 one, and that order
        // is part of the check. posterRequests tells a poster that was never asked for from one
        // that was asked for and failed.
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("relatedType");
        QTest::addColumn<qint64>("cyclicQuestId");
        QTest::addColumn<bool>("postersFail");
        QTest::addColumn<int>("posterRequests");
        QTest::addColumn<QStringList>("posters");
        const QString base = QStringLiteral("/download/cm_poster_");
        QTest::newRow("picture material with posters") << "5001" << qint64(1) << qint64(0) << false << 1
                                                       << QStringList{base + "xcx.png?code=CMWM5001", base + "h5.png?code=CMWM5001"};
        QTest::newRow("video material with posters") << "5004" << qint64(1) << qint64(7) << false << 1
                                                     << QStringList{base + "xcx.png?code=CMWM5004", base + "h5.png?code=CMWM5004"};
        QTest::newRow("activity material") << "5003" << qint64(2) << qint64(0) << false << 1
                                           << QStringList{base + "xcx.png?code=CMWM5003", base + "h5.png?code=CMWM5003"};
        QTest::newRow("no posters needed") << "5006" << qint64(1) << qint64(3) << false << 0 << QStringList{};
        // A failed poster request does not fail the share: the record still arrives, with an empty
        // poster list, after the one request.
        QTest::newRow("posters fail: shared without") << "5001" << qint64(1) << qint64(0) << true << 1 << QStringList{};
    }
    void shareOneMaterial()
    {
        QFETCH(QString, id);
        QFETCH(qint64, relatedType);
        QFETCH(qint64, cyclicQuestId);
        QFETCH(bool, postersFail);
        QFETCH(int, posterRequests);
        QFETCH(QStringList, posters);
        // Set for each row, also when false, so a row states its own poster behaviour.
        ECTestContentMaterial::service(*m_gateway).setPosterFailure(postersFail);
        auto vm = listModel();
        vm->cyclicQuestId = cyclicQuestId;
        const CmvShare outcome = share(*vm, id, relatedType, false);
        QVERIFY(outcome.info);
        QCOMPARE(outcome.info->materialId, id);
        QCOMPARE(outcome.info->relatedType, relatedType);
        QCOMPARE(outcome.info->cyclicQuestId, cyclicQuestId);
        QVERIFY(!outcome.info->shareContent.isEmpty());
        QStringList shown;
        // Only path and query are compared, which leaves out the host and port the gateway happens
        // to run on.
        for (const QString &poster : outcome.info->WaterMarkList)
            shown << QUrl(poster).path() + QLatin1Char('?') + QUrl(poster).query();
        QCOMPARE(shown, posters);
        QCOMPARE(m_gateway->count(kCmvPoster), posterRequests);

        const QJsonObject shareParam = m_gateway->lastParam(kCmvShare);
        QCOMPARE(shareParam["materialId"].toString(), id);
        // The record always carries cyclicQuestId, but the request names it only above 0. With 7
        // it is sent as 7, and with 0 the key is absent.
        QCOMPARE(shareParam.contains(QStringLiteral("cyclicQuestId")), cyclicQuestId > 0);
        if (cyclicQuestId > 0)
            QCOMPARE(shareParam["cyclicQuestId"].toInteger(), cyclicQuestId);
        // Without a poster request there are no poster parameters to look at, so the row for 5006
        // ends here.
        if (posterRequests == 0)
            return;
        const QJsonObject posterParam = m_gateway->lastParam(kCmvPoster);
        QCOMPARE(posterParam["source"].toInt(), 9);
        QCOMPARE(posterParam["posterScene"].toString(), QStringLiteral("app"));
        // The code is the prefix CMWM followed by the material id, for example CMWM5001, and the
        // same code appears in the expected poster addresses.
        QCOMPARE(posterParam["waterMarkCode"].toString(), QStringLiteral("CMWM") + id);
        QCOMPARE(posterParam["materialId"].toString(), id);
        QCOMPARE(posterParam["needPoster"].toBool(), true);
        QVERIFY(posterParam.contains(QStringLiteral("cellHeight")));
        // A single material sends no posterModeType. The goods of shareSeveralGoods do send one.
        QVERIFY(!posterParam.contains(QStringLiteral("posterModeType")));
    }

    void shareFailure()
    {
        auto vm = listModel();
        const CmvShare outcome = share(*vm, QStringLiteral("404"), 1, false);
        QVERIFY(!outcome.info);
        // Posters are requested only after the share information has arrived, so a failed share
        // leaves this count at 0.
        QCOMPARE(m_gateway->count(kCmvPoster), 0);
        QVERIFY(QNTestToast::appears(QStringLiteral("素材不存在")));
    }

    void posterMembers_data()
    {
        // An undefined value means that the member is missing from the answer, which differs from
        // a member that is present but null.
        QTest::addColumn<QJsonValue>("xcx");
        QTest::addColumn<QJsonValue>("h5");
        QTest::addColumn<QStringList>("posters");
        QTest::newRow("both") << QJsonValue("http://x/a.png") << QJsonValue("http://x/b.png") << QStringList{"http://x/a.png", "http://x/b.png"};
        QTest::newRow("both null") << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null) << QStringList{};
        QTest::newRow("web page only") << QJsonValue(QJsonValue::Undefined) << QJsonValue("http://x/b.png") << QStringList{"http://x/b.png"};
        // A number and an object are skipped like missing members, not turned into text, so no
        // unusable address gets into the list.
        QTest::newRow("not text") << QJsonValue(12) << QJsonValue(QJsonObject{}) << QStringList{};
    }
    void posterMembers()
    {
        QFETCH(QJsonValue, xcx);
        QFETCH(QJsonValue, h5);
        QFETCH(QStringList, posters);
        QJsonObject data;
        if (!xcx.isUndefined())
            data.insert(QStringLiteral("xcxWaterMarkUrl"), xcx);
        data.insert(QStringLiteral("h5WaterMarkUrl"), h5);
        m_gateway->setFixture(kCmvPoster, cmvSuccess(data));
        auto vm = listModel();
        const CmvShare outcome = share(*vm, QStringLiteral("5001"), 1, false);
        QVERIFY(outcome.info);
        QCOMPARE(outcome.info->WaterMarkList, posters);
    }

    // Outside the e-commerce line the merchant may withhold the web-page posters.
    void webPagePostersWithheld()
    {
        const QString accountKey = QString::fromLatin1(AMSelAccountModelKey);
        // The optional keeps "no account stored" apart from an empty one, because the two are
        // restored differently: one by removing the key, the other by writing the dictionary back.
        const std::optional<QVariantMap> account = QNUserDefaults::dictForKey(accountKey);
        QVariantMap retail = account.value_or(QVariantMap());
        retail.insert(QStringLiteral("bizSign"), QStringLiteral("ZIZurUruzez"));
        QNUserDefaults::setDict(retail, accountKey);
        ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(true);
        auto vm = listModel();
        // The store its page was handed: the one the test set up.
        vm->store = ECStoreContext::current();
        const CmvShare outcome = share(*vm, QStringLiteral("5001"), 1, false);
        // The flag and the account are restored before the first check. A failing QVERIFY returns
        // from the function at once and would otherwise leave the changed settings to every later
        // case.
        ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(false);
        if (account)
            QNUserDefaults::setDict(*account, accountKey);
        else
            QNUserDefaults::removeObjectForKey(accountKey);
        QVERIFY(outcome.info);
        // Material 5001 has two posters in shareOneMaterial. Here the h5 one is dropped and the
        // xcx one remains.
        QCOMPARE(outcome.info->WaterMarkList.size(), 1);
        QVERIFY(outcome.info->WaterMarkList[0].contains(QStringLiteral("cm_poster_xcx.png")));
    }

    // ---- several goods

    void shareSeveralGoods_data()
    {
        QTest::addColumn<QString>("failing"); // a goods whose poster fails
        QTest::addColumn<bool>("holdFirstPoster"); // 80052 answers after 80053
        QTest::addColumn<QStringList>("shared");
        const QString plain = QStringLiteral("/download/cm_goods_a.png");
        const QString poster = QStringLiteral("/download/cm_poster_goods.png?bizId=%1&code=CMWM5005");
        // The material has three goods. The first brings a plain picture that is shared as it is,
        // and the other two each need a poster made for them.
        QTest::newRow("in order") << "" << false << QStringList{plain, poster.arg(80052), poster.arg(80053)};
        // Expects the same list as the row before: posters are placed by the order of the goods,
        // not by the order in which their answers arrive.
        QTest::newRow("answers out of order") << "" << true << QStringList{plain, poster.arg(80052), poster.arg(80053)};
        // One failed poster costs only its own entry; the share goes on with the two remaining
        // pictures.
        QTest::newRow("a failed poster is left out") << "80053" << false << QStringList{plain, poster.arg(80052)};
    }
    void shareSeveralGoods()
    {
        QFETCH(QString, failing);
        QFETCH(bool, holdFirstPoster);
        QFETCH(QStringList, shared);
        SandboxContentMaterial &service = ECTestContentMaterial::service(*m_gateway);
        service.setPosterFailureForBizId(failing);
        if (holdFirstPoster)
            service.setPosterHeld(QStringLiteral("80052"), true);
        auto vm = listModel();
        vm->cyclicQuestId = 4;
        // Makes the call directly instead of through share(), which would block until the
        // callback. With 80052 held, the callback cannot come until the test releases the poster
        // in between.
        CmvShare outcome;
        vm->getCustomMaterialShareInfoMoreGoodsWithMaterialId(QStringLiteral("5005"), 1, [&](const ECMContentMaterialShareInfoModelPtr &info) {
            outcome.info = info;
            outcome.done = true;
        });
        if (holdFirstPoster) {
            QTRY_COMPARE(service.postersAnswered(), 1); // 80053 has answered, 80052 waits
            // One answered poster and one running transfer mean that the answer for 80053 has been
            // received while 80052 still waits. Only then does it mean something that the share is
            // not done yet.
            QTRY_COMPARE(QNTestTransfers::running(), 1);
            QVERIFY(!outcome.done);
            service.setPosterHeld(QStringLiteral("80052"), false);
        }
        QTRY_VERIFY(outcome.done);
        QVERIFY(outcome.info);
        QStringList shown;
        for (const QString &address : outcome.info->WaterMarkList)
            shown << QUrl(address).path() + (QUrl(address).hasQuery() ? QLatin1Char('?') + QUrl(address).query() : QString());
        QCOMPARE(shown, shared);
        QCOMPARE(m_gateway->count(kCmvPoster), 2); // the plain picture needs no poster
        QCOMPARE(outcome.info->cyclicQuestId, 4);
        const auto &goods = outcome.info->linkDataList;
        QCOMPARE(goods.size(), 3);
        // Each goods entry gets its position as index and takes the code and scene from the share
        // record. Its posterModeType follows its own styleType, so the poster requests can differ
        // between goods.
        for (int i = 0; i < goods.size(); ++i) {
            QCOMPARE(goods[i]->index, i);
            QCOMPARE(goods[i]->waterMarkCode, QStringLiteral("CMWM5005"));
            QCOMPARE(goods[i]->scene, outcome.info->scene);
            QCOMPARE(goods[i]->posterModeType, goods[i]->styleType);
        }
        // The entry at index 2 is 80053. When its poster fails it stays in linkDataList with an
        // empty url, although its picture is missing from WaterMarkList.
        QCOMPARE(goods[2]->url.isEmpty(), failing == QLatin1String("80053"));
        const QJsonObject posterParam = m_gateway->lastParam(kCmvPoster);
        QCOMPARE(posterParam["posterModeType"].toString(), QStringLiteral("2"));
        QCOMPARE(posterParam["source"].toInt(), 9);
    }

    void severalGoodsShareFailure()
    {
        m_gateway->setBehaviour(kCmvShare, {.errcode = QStringLiteral("500")});
        auto vm = listModel();
        const CmvShare outcome = share(*vm, QStringLiteral("5005"), 1, true);
        QVERIFY(!outcome.info);
        QCOMPARE(m_gateway->count(kCmvPoster), 0);
    }

    // ---- collecting

    void collect_data()
    {
        QTest::addColumn<QJsonObject>("answer"); // empty: the service's own
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("collected");
        QTest::addColumn<qint64>("count");
        QTest::newRow("collect") << QJsonObject{} << true << true << qint64(4);
        // Material 5002 starts with a count of 3. When the answer names no count, or names null,
        // the model counts for itself and gets 3 + 1 = 4.
        QTest::newRow("answer without a count") << cmvSuccess(QJsonObject{}) << true << true << qint64(4);
        // A count in the answer takes precedence over counting locally: the item shows 7, not 4.
        QTest::newRow("answer with count 7") << cmvSuccess(QJsonObject{{"collectNum", 7}}) << true << true << qint64(7);
        QTest::newRow("count null") << cmvSuccess(QJsonObject{{"collectNum", QJsonValue::Null}}) << true << true << qint64(4);
        // A refusal inside a successful envelope counts as a failure, just as an error code does:
        // the item stays uncollected with its count of 3.
        QTest::newRow("refused") << cmvSuccess(QJsonObject{{"success", false}}) << false << false << qint64(3);
        QTest::newRow("error code") << QJsonObject{{"errcode", "500"}, {"errmsg", "收藏失败"}} << false << false << qint64(3);
    }
    void collect()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, done);
        QFETCH(bool, collected);
        QFETCH(qint64, count);
        auto vm = listModel();
        const ECMContentMaterialListItemModelPtr item = materialOf(*vm, QStringLiteral("5002"));
        QVERIFY(item);
        QCOMPARE(item->collectNum, 3);
        if (!answer.isEmpty())
            m_gateway->setFixture(kCmvCollect, answer);
        // The optional tells "not called yet" from a reported false. QTRY_VERIFY waits for a value
        // to be present, and the value itself is compared afterwards.
        std::optional<bool> result;
        vm->requestCollectionApiWithItemModel(item, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result);
        QCOMPARE(*result, done);
        QCOMPARE(item->isCollected, collected);
        QCOMPARE(item->collectNum, count);
        const QJsonObject param = m_gateway->lastParam(kCmvCollect);
        QCOMPARE(param["materialId"].toString(), QStringLiteral("5002"));
        // The request carries the state wanted, not the current one: true for an item that is not
        // collected yet. This holds for the refused rows as well.
        QCOMPARE(param["isCollected"], QJsonValue(true));
    }

    void uncollectRoundTrip()
    {
        auto vm = listModel();
        const ECMContentMaterialListItemModelPtr item = materialOf(*vm, QStringLiteral("5003"));
        QVERIFY(item);
        std::optional<bool> result;
        vm->requestCollectionApiWithItemModel(item, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result);
        QCOMPARE(item->collectNum, 41);
        // Without this reset the next wait would succeed at once on the result of the first call,
        // and the checks would run before the second answer arrived.
        result.reset();
        vm->requestCollectionApiWithItemModel(item, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result);
        QCOMPARE(*result, true);
        QCOMPARE(item->isCollected, false);
        QCOMPARE(item->collectNum, 40);
        QCOMPARE(m_gateway->lastParam(kCmvCollect)["isCollected"], QJsonValue(false));
        // The next load shows the state the server keeps for this user.
        QVERIFY(ECTestContentMaterial::loadList(*vm, true).more);
        // Index 2 is material 5003, since the unfiltered list starts at 5001. The count has gone
        // from 40 to 41 and back, and it is now read from the refreshed rows instead of the item
        // the test still holds.
        QCOMPARE(vm->materialAt(2)->collectNum, 40);
        QVERIFY(!vm->materialAt(2)->isCollected);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the generated .moc file has to be included
// after the class definition, or the build lacks its meta-object code.
QN_TEST_MAIN(tst_ECMContentMaterialViewModels)
#include "tst_ECMContentMaterialViewModels.moc"
