// The tagging service against the sandbox gateway: the tag-system status choosing the back end,
// the list and marking bodies of each back end, paging (the old list by its total, the 2.0 list
// always asking for more, a search paging its own list), a superseded load, failures and answers
// of the wrong shape that keep the rows, the limits (10 tags, a new tag's 10 characters, a text's
// 15), an attribute tag without a value never sent, and the platform refusing an 11th tag.

#include "QNTestMain.h"
#include "QNModelMapper.h"
#include "QNTestGolden.h"
#include "ECCustomerPublicViewModel.h"
#include "ECTaggingViewModel.h"
#include "ECTestCustomerBook.h"
#include "ECTestStore.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerTags.h"
#include "SandboxGateway.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The dotted names are the marking and list routes of the upgraded (2.0) back end; the paths
// belong to the old one. Cases count requests on both sides, since asking the right route is only
// half the check: the other back end must stay unasked.
const QString kTvAllList = QStringLiteral("ZODud.guideCustomer.queryAllTagList");
const QString kTvAddAttr = QStringLiteral("ZODud.guideCustomer.addTagAttr");
const QString kTvAddUser = QStringLiteral("ZODud.guideCustomer.addUserTag");
const QString kTvBusinessList = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerBusinessTagList");
const QString kTvCustomerList = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerTagList");
const QString kTvAddBusiness = QStringLiteral("/zodud/ec/guideCustomer/addCustomerBusinessTag");
const QString kTvMark = QStringLiteral("/zodud/ec/guideCustomer/markCustomerTag");

using TaggingLoad = ECTestCustomerBook::ListLoad;

// The outcome of one marking. A failure leaves result empty and errors at 1, while an answer of
// "not marked" gives result false and errors 0, so a test can tell the two apart.
struct TaggingMark
{
    bool done = false;
    std::optional<bool> result;
    int errors = 0;
};

// The business keys of a body: without the e-commerce context every request carries.
QJsonObject tvBusiness(const QJsonObject &sent)
{
    // What is left is compared as a whole object, so an extra or missing business key fails a test
    // just as a wrong value does.
    return ECTestCustomerBook::withoutContext(sent);
}

// Builds a tag as a user has chosen it, so isSelected is always true. Each pair in values is an
// attrId and whether that value is chosen. Unchosen values stay in the tag on purpose: {810051,
// false}, {810052, true}, {810053, true} gives three values, of which userTagInfoOf must pass on
// only the last two.
ECCTagsPageListModel tvTag(qint64 tagId, const QString &name, qint64 type, const QList<std::pair<qint64, bool>> &values = {},
                           const QString &text = QString())
{
    ECCTagsPageListModel tag;
    tag.tagId = tagId;
    tag.tagName = name;
    tag.type = type;
    tag.isSelected = true;
    tag.textTagContent = text;
    for (const auto &[attrId, chosen] : values) {
        auto value = std::make_shared<ECCTagsAttrValueModel>();
        value->attrId = attrId;
        value->isSelected = chosen;
        tag.tagAttrValues.append(value);
    }
    return tag;
}

// Gives the ids in list order, so comparing them checks the order of the rows and the absence of
// duplicates as well as their presence. With search true it reads the list a name search fills
// instead of the library list.
QList<qint64> tvIds(const ECTaggingViewModel &vm, bool search = false)
{
    QList<qint64> ids;
    for (const ECCTagsPageListModelPtr &tag : ECTaggingViewModel::tagsOf(search ? vm.searchDataList : vm.dataList()))
        ids.append(tag->tagId);
    return ids;
}
} // namespace

// Drives the view model against one gateway that lives for the whole run. A case usually picks the
// back end, makes a fresh service, loads or marks, and then checks four places: the callbacks, the
// rows held, the requests the gateway received and the toast. The gateway and the cached upgrade
// status are shared by the cases, so init has to reset both before each one.
class tst_ECTaggingViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir because members are destroyed in reverse order: the gateway goes first,
    // while the directory it was started with still exists.
    std::unique_ptr<SandboxGateway> m_gateway;

    // Reaches into the running gateway, so it may be called only after initTestCase has created
    // it.
    SandboxCustomerTags &tags() { return m_gateway->service<SandboxCustomerTags>(); }

    // The back end the next question of the status answers (nothing cached).
    void useBackEnd(bool upgraded) { ECTestCustomerBook::useTagBackEnd(*m_gateway, upgraded); }

    // A header load is a refresh and asks for page 1; any other load asks for the page after the
    // rows already held.
    static TaggingLoad load(ECTaggingViewModel &vm, bool isHeader) { return ECTestCustomerBook::loadList(vm, isHeader); }

    // Runs one marking to its end and returns what the callbacks reported. The customers and tags
    // must be set on the view model beforehand.
    TaggingMark mark(ECTaggingViewModel &vm)
    {
        TaggingMark outcome;
        vm.markCustomerTaguccessBlock([&outcome](bool ok) { outcome.result = ok; outcome.done = true; },
                                      [&outcome](const QString &message) {
                                          // The error block is expected to carry no text, because
                                          // the user reads the reason in a toast; tests check the
                                          // wording there. A message would leave this block before
                                          // done is set, so the wait below would fail too.
                                          QVERIFY(message.isEmpty());
                                          ++outcome.errors;
                                          outcome.done = true;
                                      });
        // The QTRY macros contain a bare return, which does not compile in a function that returns
        // a value. The lambda gives them a void function to return from.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, QNTestRunner::kPatienceMs); }();
        // The callback alone is not the end: waiting until no transfer runs lets a late or surplus
        // request reach the gateway before a test counts requests.
        [] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // Each call gives a new view model with empty lists, so paging starts from page 1. The cached
    // upgrade status is not part of it and carries over from one view model to the next.
    static std::unique_ptr<ECTaggingViewModel> service(quint64 listType = ECTaggingViewModel::ListTypeBusinessTags)
    {
        auto vm = std::make_unique<ECTaggingViewModel>();
        vm->listType = listType;
        return vm;
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestCustomerBook::startGateway(m_dir);
        // Qt Test runs no test function when this check fails, which is why the cases use
        // m_gateway without testing it.
        QVERIFY(m_gateway);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        // Qt Test calls init before every data row, not just once per test function, so requests
        // and tags from one row cannot count towards the next.
        QVERIFY(ECTestCustomerBook::beginTagCase(*m_gateway));
        // The status is cached outside the view model under test. Left in place, it would decide
        // the back end of the next row before the server was asked.
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
    }

    // ---- the status picks the back end, asked again for every load

    void statusToBackEnd_data()
    {
        QTest::addColumn<QString>("cached"); // null: nothing cached
        QTest::addColumn<int>("serverStatus"); // 0: the question fails
        QTest::addColumn<QString>("route");
        // In the cached rows the server is set to give the opposite answer, so the route shows
        // which one was believed. Here the cache says 2 and the server 1, and the 2.0 list is
        // asked: the cache wins.
        QTest::newRow("cached 2") << "2" << 1 << kTvAllList;
        QTest::newRow("cached 1") << "1" << 2 << kTvBusinessList;
        QTest::newRow("cached 0") << "0" << 2 << kTvBusinessList;
        // A cached text that is no number counts as the old back end. It does not lead to a new
        // question, as the server's 2 would then have chosen the 2.0 list.
        QTest::newRow("cached text no number") << "x" << 2 << kTvBusinessList;
        QTest::newRow("server says 2") << QString() << 2 << kTvAllList;
        QTest::newRow("server says 1") << QString() << 1 << kTvBusinessList;
        QTest::newRow("question fails: old") << QString() << 0 << kTvBusinessList;
    }
    void statusToBackEnd()
    {
        QFETCH(QString, cached);
        QFETCH(int, serverStatus);
        QFETCH(QString, route);
        // The null test matters: a null string means nothing is stored, so the service has to ask
        // the server.
        if (!cached.isNull())
            QNUserDefaults::setStr(cached, QStringLiteral("ECCustomer_CheckUpgradeStatus"));
        if (serverStatus == 0)
            m_gateway->setBehaviour(QStringLiteral("ZODud.guideCustomer.checkUpgradeStatus"), SandboxGateway::Behaviour{.httpStatus = 500});
        else
            m_gateway->service<SandboxCustomerBook>().setUpgradeStatus(serverStatus);
        auto vm = service();
        // Holds for the failed question too. The load falls back to the old list and succeeds;
        // only the toast checked at the end tells that the status could not be read.
        QCOMPARE(load(*vm, true).errors, 0);
        QCOMPARE(m_gateway->count(route), 1);
        // Without this count, a service that asked both back ends would pass.
        QCOMPARE(m_gateway->count(route == kTvAllList ? kTvBusinessList : kTvAllList), 0);
        if (serverStatus == 0)
            QVERIFY(QNTestToast::appears(QStringLiteral("查询标签升级状态异常")));
    }

    void statusTurningSwitchesTheNextLoad()
    {
        useBackEnd(false);
        auto vm = service();
        load(*vm, true);
        useBackEnd(true);
        // The same view model is used for both loads, so the back end must be chosen at each load
        // and not kept from the first. One request on each route proves the switch.
        load(*vm, true);
        QCOMPARE(m_gateway->count(kTvBusinessList), 1);
        QCOMPARE(m_gateway->count(kTvAllList), 1);
    }

    // ---- list bodies per back end

    void listBodies_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<quint64>("listType");
        QTest::addColumn<QString>("tagName");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("expected");
        // The tag types that each 2.0 list request must name in its queryParameter.
        const QJsonArray kinds{1, 2, 3};
        // A null tagName must leave the key out altogether; the next row shows it appear once a
        // name is set.
        QTest::newRow("old, all tags") << false << quint64(1) << QString() << kTvBusinessList
                                       << QJsonObject{{"pageIndex", 1}, {"pageSize", 10}};
        QTest::newRow("old, all tags by name") << false << quint64(1) << "客" << kTvBusinessList
                                               << QJsonObject{{"pageIndex", 1}, {"pageSize", 10}, {"tagName", "客"}};
        // List type 0 has its own route on the old back end and is the only row whose body carries
        // queryWid.
        QTest::newRow("old, one customer's tags") << false << quint64(0) << "高" << kTvCustomerList
                                                  << QJsonObject{{"pageIndex", 1}, {"pageSize", 10}, {"tagName", "高"}, {"queryWid", 1001}};
        QTest::newRow("2.0, library") << true << quint64(1) << QString() << kTvAllList
                                      << QJsonObject{{"pageIndex", 1}, {"pageSize", 10},
                                                     {"queryParameter", QJsonObject{{"tagType", kinds}, {"hideEnabled", 1}, {"hideConditionTag", 1}}}};
        // List type 0 changes nothing on the 2.0 back end: the route is the same as for the
        // library and no queryWid is sent. The name goes inside queryParameter, not at the top
        // level as in the old body.
        QTest::newRow("2.0, search, either list type") << true << quint64(0) << "喜" << kTvAllList
                                                       << QJsonObject{{"pageIndex", 1}, {"pageSize", 10},
                                                                      {"queryParameter", QJsonObject{{"tagName", "喜"}, {"tagType", kinds}, {"hideEnabled", 1}, {"hideConditionTag", 1}}}};
    }
    void listBodies()
    {
        QFETCH(bool, upgraded);
        QFETCH(quint64, listType);
        QFETCH(QString, tagName);
        QFETCH(QString, route);
        QFETCH(QJsonObject, expected);
        useBackEnd(upgraded);
        auto vm = service(listType);
        // Set for every row, so the expected bodies without queryWid prove that the service leaves
        // it out and not merely that it was unset.
        vm->queryWid = 1001;
        vm->tagName = tagName;
        QCOMPARE(load(*vm, true).errors, 0);
        const QList<QJsonObject> sent = QNTestRequests::params(*m_gateway, route);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(tvBusiness(sent.first()), expected);
    }

    // ---- paging

    void oldListPagesByItsTotal()
    {
        // The old answer carries a total, here 12 with a page size of 10. After page 1 there are
        // 10 rows of 12, so more is true; after page 2 there are 12 of 12, so it is false.
        useBackEnd(false);
        auto vm = service();
        TaggingLoad page = load(*vm, true);
        QCOMPARE(vm->dataList().size(), 10);
        QVERIFY(page.more); // 10 of 12
        page = load(*vm, false);
        QCOMPARE(QNTestRequests::params(*m_gateway, kTvBusinessList).last().value("pageIndex").toInteger(), 2);
        QVERIFY(!page.more);
        // Looks at the seam between the pages: 82009 and 82010 end page 1, and 82011 and 82012 are
        // the whole of page 2. A page appended twice or out of order would show here.
        QCOMPARE(tvIds(*vm).mid(8), (QList<qint64>{82009, 82010, 82011, 82012}));
        // A refresh starts again from page 1.
        load(*vm, true);
        // Had the refresh appended its page instead of replacing the rows, the list would hold 22.
        QCOMPARE(vm->dataList().size(), 10);

        // 10 rows of a total of 10: no more.
        auto customer = service(ECTaggingViewModel::ListTypeCustomerTags);
        // This customer holds exactly 10 tags, the boundary case: a full page must not be taken as
        // a sign that another one follows.
        customer->queryWid = 1004;
        QVERIFY(!load(*customer, true).more);
        QCOMPARE(customer->dataList().size(), 10);
    }

    void upgradedListAlwaysAsksForMore()
    {
        useBackEnd(true);
        auto vm = service();
        // The three loads bring 10, 4 and 0 rows, and more stays true each time. A caller cannot
        // learn from this flag that the 2.0 list has ended.
        QVERIFY(load(*vm, true).more);
        QCOMPARE(vm->dataList().size(), 10);
        QVERIFY(load(*vm, false).more);
        QCOMPARE(vm->dataList().size(), 14);
        // A page without rows still says more may follow.
        QVERIFY(load(*vm, false).more);
        // With 14 rows held the started second page counts as a whole one, so the next index is 3.
        // As page 3 is empty, the rows stay at 14.
        QCOMPARE(QNTestRequests::params(*m_gateway, kTvAllList).last().value("pageIndex").toInteger(), 3);
        QCOMPARE(vm->dataList().size(), 14);
        // Without a tagName the rows belong to the library list alone.
        QVERIFY(vm->searchDataList.isEmpty());
        const ECCTagsPageListModelPtr colour = ECTaggingViewModel::tagsOf(vm->dataList()).first();
        QCOMPARE(colour->tagAttrValues.size(), 4);
    }

    // The rows two pages of the upgraded back end leave, with the pages asked for, against the
    // golden file.
    void pagedRowsGolden()
    {
        useBackEnd(true);
        auto vm = service();
        QJsonArray pages;
        // The order matters: the refresh gives page 1 and the second load page 2. Rows are read
        // from the whole list after each load, so the second entry of the golden file holds the
        // rows of both pages and not just the new ones.
        for (const bool refresh : {true, false}) {
            const bool more = load(*vm, refresh).more;
            QJsonArray rows;
            for (const ECCTagsPageListModelPtr &tag : ECTaggingViewModel::tagsOf(vm->dataList()))
                rows.append(QNModelMapper::toJson(*tag));
            pages.append(QJsonObject{
                {"pageIndex", QNTestRequests::params(*m_gateway, kTvAllList).last().value("pageIndex")},
                {"more", more},
                {"rows", rows}});
        }
        // The rows compared are the models written back to JSON, so a change to the model's
        // mapping shows here as well as a change to paging.
        QN_COMPARE_GOLDEN(QJsonObject{{"pages", pages}},
                          QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("VAVIrezorir_Customer/tag_list_pages.model")));
    }

    void searchPagesItsOwnList()
    {
        useBackEnd(true);
        auto vm = service();
        load(*vm, true);
        // Setting a name is enough to turn the same view model to its search list. The library
        // list keeps its 10 rows meanwhile, so clearing the search can show them again.
        vm->tagName = QStringLiteral("喜");
        load(*vm, true);
        QCOMPARE(tvIds(*vm, true), (QList<qint64>{81001, 81008}));
        QCOMPARE(vm->dataList().size(), 10);
        // 20 rows in the search list ask page 3, whatever the library list holds.
        for (int i = 0; i < 18; ++i)
            vm->searchDataList.append(std::make_shared<ECCTagsPageListModel>());
        // The 2 rows found and the 18 blank ones make 20, two full pages, hence page 3. Counting
        // the 10 library rows by mistake would ask for page 2.
        load(*vm, false);
        QCOMPARE(QNTestRequests::params(*m_gateway, kTvAllList).last().value("pageIndex").toInteger(), 3);
        QCOMPARE(vm->dataList().size(), 10);
    }

    void pageIndexFollowsTheRowsHeld_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<qint64>("index");
        // A refresh wins over the rows held: 25 rows would otherwise lead to page 4.
        QTest::newRow("refresh") << 25 << true << qint64(1);
        QTest::newRow("none") << 0 << false << qint64(1);
        QTest::newRow("10") << 10 << false << qint64(2);
        // A started page counts as full. One row past 10 gives index 3, the same as 20 rows, and
        // not 2 again.
        QTest::newRow("11") << 11 << false << qint64(3);
        QTest::newRow("20") << 20 << false << qint64(3);
    }
    void pageIndexFollowsTheRowsHeld()
    {
        QFETCH(int, rows);
        QFETCH(bool, refresh);
        QFETCH(qint64, index);
        QList<QNBaseModelPtr> list;
        // Only the number of rows matters to the index, so blank models will do.
        for (int i = 0; i < rows; ++i)
            list.append(std::make_shared<ECCTagsPageListModel>());
        QCOMPARE(ECTaggingViewModel::pageIndexFor(list, refresh), index);
    }

    void supersededLoadIsDropped()
    {
        useBackEnd(false);
        auto vm = service();
        load(*vm, true); // the status is cached now
        // Holding the answers keeps both loads open at once. The status had to be cached first, so
        // that both go straight to the list route and are held there.
        m_gateway->setBehaviour(kTvBusinessList, SandboxGateway::Behaviour{.hold = true});
        int firstAnswers = 0;
        TaggingLoad second;
        // The older load asks for page 2 and the newer one is a refresh. Both blocks of the older
        // load raise the same counter, so it stays at 0 only if neither success nor error is
        // reported.
        vm->loadDatas(false, [&firstAnswers](bool) { ++firstAnswers; }, [&firstAnswers] { ++firstAnswers; });
        vm->loadDatas(true, [&second](bool more) { second.more = more; second.done = true; }, [&second] { ++second.errors; second.done = true; });
        // Both requests must have arrived before the release. Otherwise the test could pass
        // because the first load was never sent, and not because its answer was dropped.
        QTRY_COMPARE(m_gateway->heldCount(kTvBusinessList), 2);
        m_gateway->release(kTvBusinessList);
        QTRY_VERIFY(second.done);
        // Gives the superseded answer time to arrive before the test asserts that it had no
        // effect.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(firstAnswers, 0);
        QCOMPARE(vm->dataList().size(), 10); // page 1 only, never page 2 appended
    }

    void failuresKeepTheRows_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QJsonValue>("data"); // used when httpStatus is 0
        QTest::addColumn<QString>("toast");
        // An empty toast means the wording is not checked in this row, not that no toast may
        // appear.
        QTest::newRow("old, server error") << false << 500 << QJsonValue() << QString();
        // Here the answer itself reports success with errcode 0 and only the shape of data is
        // wrong. That still has to end in the error block, with a toast.
        QTest::newRow("old, data a text") << false << 0 << QJsonValue("x") << "标签数据异常，请稍后重试";
        QTest::newRow("old, pageList an object") << false << 0 << QJsonValue(QJsonObject{{"pageList", QJsonObject{}}}) << "标签数据异常，请稍后重试";
        QTest::newRow("2.0, server error") << true << 500 << QJsonValue() << QString();
        QTest::newRow("2.0, data a list") << true << 0 << QJsonValue(QJsonArray{1}) << "标签数据异常，请稍后重试";
        QTest::newRow("2.0, pageList a text") << true << 0 << QJsonValue(QJsonObject{{"pageList", "81001"}}) << "标签数据异常，请稍后重试";
    }
    void failuresKeepTheRows()
    {
        QFETCH(bool, upgraded);
        QFETCH(int, httpStatus);
        QFETCH(QJsonValue, data);
        QFETCH(QString, toast);
        useBackEnd(upgraded);
        auto vm = service();
        // A good load fills the list first, so there are rows to lose. The failing load is a
        // refresh, the kind that replaces the rows when it succeeds, so they may be dropped only
        // once a usable answer is there.
        load(*vm, true);
        const QList<qint64> before = tvIds(*vm);
        const QString route = upgraded ? kTvAllList : kTvBusinessList;
        if (httpStatus)
            m_gateway->setBehaviour(route, SandboxGateway::Behaviour{.httpStatus = httpStatus});
        else
            m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        QCOMPARE(load(*vm, true).errors, 1);
        QCOMPARE(tvIds(*vm), before);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
    }

    // ---- marking

    void markingBodies_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QList<qint64>>("customers");
        QTest::addColumn<QList<ECCTagsPageListModel>>("chosen");
        QTest::addColumn<int>("attrRequests");
        QTest::addColumn<QJsonObject>("expected"); // the marking body
        // Each tag has one unchosen value, which must not turn up in listAttrId: 810051 and 810021
        // are missing from the entries expected below.
        const QList<ECCTagsPageListModel> attributes{tvTag(81005, "兴趣爱好", 1, {{810051, false}, {810052, true}, {810053, true}}),
                                                     tvTag(81002, "会员偏好", 2, {{810021, false}, {810023, true}})};
        const QJsonArray attributeEntries{
            QJsonObject{{"tagId", 81005}, {"tagName", "兴趣爱好"}, {"tagType", 1}, {"listAttrId", QJsonArray{810052, 810053}}},
            QJsonObject{{"tagId", 81002}, {"tagName", "会员偏好"}, {"tagType", 2}, {"listAttrId", QJsonArray{810023}}}};
        // The old back end takes bare tag ids, with no types or values.
        QTest::newRow("old, one customer") << false << QList<qint64>{1002} << QList<ECCTagsPageListModel>{tvTag(82004, "爱折扣", 0), tvTag(82005, "常回购", 0)}
                                           << 0 << QJsonObject{{"customerWids", QJsonArray{1002}}, {"tagIds", QJsonArray{82004, 82005}}};
        QTest::newRow("old, batch of three") << false << QList<qint64>{1002, 1003, 1005} << QList<ECCTagsPageListModel>{tvTag(82004, "爱折扣", 0)}
                                             << 0 << QJsonObject{{"customerWids", QJsonArray{1002, 1003, 1005}}, {"tagIds", QJsonArray{82004}}};
        // The 2.0 body uses the key customerWid, yet its value is an array even for a single
        // customer.
        QTest::newRow("2.0, attributes only: one request, ids under the singular key") << true << QList<qint64>{1002} << attributes
                                             << 0 << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", attributeEntries}};
        QTest::newRow("2.0, batch of three") << true << QList<qint64>{1002, 1003, 1005} << attributes
                                             << 0 << QJsonObject{{"customerWid", QJsonArray{1002, 1003, 1005}}, {"listAddUserTagInfo", attributeEntries}};
        QJsonArray withText = attributeEntries;
        // This entry is the gateway's own answer to the text request, passed on as it came: tagId
        // is a string and there is no tagType, unlike the entries the service builds itself.
        withText.append(QJsonObject{{"tagId", "81008"}, {"tagName", "喜好口味"}, {"listAttrId", QJsonArray{890101}}});
        QTest::newRow("2.0, a text tag goes first and comes back last")
            << true << QList<qint64>{1002}
            << QList<ECCTagsPageListModel>{attributes.first(), tvTag(81008, "喜好口味", 3, {}, "微辣"), attributes.last()}
            << 1 << QJsonObject{{"customerWid", QJsonArray{1002}}, {"listAddUserTagInfo", withText}};
    }
    void markingBodies()
    {
        QFETCH(bool, upgraded);
        QFETCH(QList<qint64>, customers);
        QFETCH(QList<ECCTagsPageListModel>, chosen);
        QFETCH(int, attrRequests);
        QFETCH(QJsonObject, expected);
        useBackEnd(upgraded);
        auto vm = service();
        vm->customerWids = customers;
        // Both lists are filled whichever back end is in use. The old marking sends tagIds and the
        // 2.0 marking listAddUserTagInfo, and the exact body comparison shows that neither leaks
        // into the other.
        for (const ECCTagsPageListModel &tag : chosen) {
            vm->tagIds.append(tag.tagId);
            vm->listAddUserTagInfo.append(ECTaggingViewModel::userTagInfoOf(tag));
        }
        const TaggingMark outcome = mark(*vm);
        QCOMPARE(outcome.errors, 0);
        QCOMPARE(outcome.result, std::optional<bool>(true));
        const QString route = upgraded ? kTvAddUser : kTvMark;
        QCOMPARE(m_gateway->count(kTvAddAttr), attrRequests);
        QCOMPARE(m_gateway->count(upgraded ? kTvMark : kTvAddUser), 0);
        const QList<QJsonObject> sent = QNTestRequests::params(*m_gateway, route);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(tvBusiness(sent.first()), expected);
        if (attrRequests) {
            // The text travels in attrInfoList with an empty listAttrId, because no value id
            // exists until this request has been answered. That is why it has to come before the
            // marking.
            const QJsonArray texts = tvBusiness(QNTestRequests::params(*m_gateway, kTvAddAttr).first()).value("tagInfoList").toArray();
            QCOMPARE(texts, (QJsonArray{QJsonObject{{"tagId", 81008}, {"tagName", "喜好口味"}, {"tagType", 3}, {"listAttrId", QJsonArray{}},
                                                    {"attrInfoList", QJsonArray{QJsonObject{{"text", "微辣"}}}}}}));
        }
        // Each customer holds the tags now.
        for (qint64 wid : customers) {
            // Reads the sandbox's own records, so a well-formed request that did not take effect
            // for each customer of a batch fails here.
            for (const ECCTagsPageListModel &tag : chosen)
                QVERIFY((upgraded ? tags().tagIds(wid) : tags().oldTagIds(wid)).contains(tag.tagId));
        }
    }

    // The limits a marking is held to, before anything is sent.
    void markingLimits_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<int>("tagCount");
        // The columns are read in order: a text that is not null decides the tag, then valueless,
        // and only then tagCount. The blank text is therefore a text tag, while a null one is
        // none.
        QTest::addColumn<QString>("text"); // null: no text tag
        QTest::addColumn<bool>("valueless"); // an attribute tag without a chosen value
        QTest::addColumn<QString>("toast"); // empty: sent
        QTest::newRow("old, 10 tags sent") << false << 10 << QString() << false << QString();
        QTest::newRow("old, 11 tags refused") << false << 11 << QString() << false << "最多可选择 10 个标签";
        QTest::newRow("2.0, 10 tags sent") << true << 10 << QString() << false << QString();
        QTest::newRow("2.0, 11 tags refused") << true << 11 << QString() << false << "最多可选择 10 个标签";
        QTest::newRow("2.0, text of 15 sent") << true << 1 << "一二三四五六七八九十一二三四五" << false << QString();
        QTest::newRow("2.0, text of 16 refused") << true << 1 << "一二三四五六七八九十一二三四五六" << false << "最多输入15个字";
        QTest::newRow("2.0, blank text refused") << true << 1 << "   " << false << "请输入有效值的标签值";
        QTest::newRow("2.0, attribute tag without value refused") << true << 1 << QString() << true << "标签“喜欢的颜色”未选择标签值";
    }
    void markingLimits()
    {
        QFETCH(bool, upgraded);
        QFETCH(int, tagCount);
        QFETCH(QString, text);
        QFETCH(bool, valueless);
        QFETCH(QString, toast);
        useBackEnd(upgraded);
        auto vm = service();
        vm->customerWids = {1002};
        QList<ECCTagsPageListModel> chosen;
        if (!text.isNull())
            chosen.append(tvTag(81008, "喜好口味", 3, {}, text));
        else if (valueless)
            chosen.append(tvTag(81001, "喜欢的颜色", 1, {{810011, false}}));
        else if (upgraded) {
            // Eleven ids, one over the limit; the cut to tagCount below leaves 10 or 11. Each tag
            // gets one chosen value, numbered id * 10 + 1 (81001 gives 810011), so that only the
            // number of tags can cause a refusal.
            for (qint64 id : {81001, 81002, 81004, 81005, 81006, 81007, 81009, 81010, 81012, 81013, 81014})
                chosen.append(tvTag(id, "标签", id == 81001 || id == 81005 || id == 81007 || id == 81012 || id == 81014 ? 1 : 2, {{id * 10 + 1, true}}));
        } else {
            for (qint64 id = 82001; id <= 82011; ++id)
                chosen.append(tvTag(id, "标签", 0));
        }
        chosen = chosen.mid(0, tagCount);
        for (const ECCTagsPageListModel &tag : chosen) {
            vm->tagIds.append(tag.tagId);
            vm->listAddUserTagInfo.append(ECTaggingViewModel::userTagInfoOf(tag));
        }
        const TaggingMark outcome = mark(*vm);
        // The text request is counted as well: a refusal must come before any of the three, or a
        // text value would be created for a marking that is not made.
        const int sent = m_gateway->count(kTvMark) + m_gateway->count(kTvAddUser) + m_gateway->count(kTvAddAttr);
        if (toast.isEmpty()) {
            QCOMPARE(outcome.result, std::optional<bool>(true));
            // At least one and not exactly one, since a text tag takes two requests.
            QVERIFY(sent >= 1);
        } else {
            QCOMPARE(outcome.errors, 1);
            QCOMPARE(sent, 0);
            QVERIFY(QNTestToast::appears(toast));
        }
    }

    void eleventhTagRefusedByThePlatform_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::newRow("old") << false;
        QTest::newRow("2.0") << true;
    }
    void eleventhTagRefusedByThePlatform()
    {
        QFETCH(bool, upgraded);
        useBackEnd(upgraded);
        auto vm = service();
        // This customer already holds 10 tags on either back end. The single tag marked here is
        // within the service's own limit, which counts only the tags being sent, so the refusal
        // has to come from the gateway.
        vm->customerWids = {1004};
        const ECCTagsPageListModel tag = upgraded ? tvTag(81014, "常购品类", 1, {{810141, true}}) : tvTag(82012, "推荐达人", 0);
        vm->tagIds = {tag.tagId};
        vm->listAddUserTagInfo = {ECTaggingViewModel::userTagInfoOf(tag)};
        const TaggingMark outcome = mark(*vm);
        QCOMPARE(outcome.errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("客户最多可打10个标签")));
        // The refusal leaves the customer's tags as they were, at 10.
        QCOMPARE((upgraded ? tags().tagIds(1004) : tags().oldTagIds(1004)).size(), 10);
    }

    void markingAnswers_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("errors");
        // An answer that the marking did not succeed is still an answer: the success block gets
        // false and the error block stays silent. A missing flag is read the same way.
        QTest::newRow("old isSuccess false") << false << kTvMark << QJsonValue(QJsonObject{{"isSuccess", false}}) << false << 0;
        QTest::newRow("old isSuccess missing") << false << kTvMark << QJsonValue(QJsonObject{}) << false << 0;
        // The flag is read leniently, so the text "true" counts as true.
        QTest::newRow("old isSuccess as text") << false << kTvMark << QJsonValue(QJsonObject{{"isSuccess", "true"}}) << true << 0;
        // On the 2.0 back end data is itself the flag, not an object holding one; an object in its
        // place, as in the next row, gives false.
        QTest::newRow("2.0 false") << true << kTvAddUser << QJsonValue(false) << false << 0;
        QTest::newRow("2.0 an object") << true << kTvAddUser << QJsonValue(QJsonObject{{"x", 1}}) << false << 0;
    }
    void markingAnswers()
    {
        QFETCH(bool, upgraded);
        QFETCH(QString, route);
        QFETCH(QJsonValue, data);
        QFETCH(bool, result);
        QFETCH(int, errors);
        useBackEnd(upgraded);
        m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        auto vm = service();
        vm->customerWids = {1002};
        const ECCTagsPageListModel tag = upgraded ? tvTag(81010, "老客户", 2, {{810101, true}}) : tvTag(82004, "爱折扣", 0);
        vm->tagIds = {tag.tagId};
        vm->listAddUserTagInfo = {ECTaggingViewModel::userTagInfoOf(tag)};
        const TaggingMark outcome = mark(*vm);
        QCOMPARE(outcome.errors, errors);
        QCOMPARE(outcome.result, std::optional<bool>(result));
    }

    void textValuesAnswerNotAListEndsTheMarking()
    {
        useBackEnd(true);
        // The text request should bring back a list of entries. An object is no list even with
        // errcode 0, so there is nothing to add to the marking body.
        m_gateway->setFixture(kTvAddAttr, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"tagId", "81008"}}}});
        auto vm = service();
        vm->customerWids = {1002};
        // tagIds is left empty: the 2.0 marking reaches its text request from listAddUserTagInfo
        // alone.
        vm->listAddUserTagInfo = {ECTaggingViewModel::userTagInfoOf(tvTag(81008, "喜好口味", 3, {}, "微辣"))};
        const TaggingMark outcome = mark(*vm);
        QCOMPARE(outcome.errors, 1);
        // The marking stops here, as going on would mark the customer without the text that was
        // typed.
        QCOMPARE(m_gateway->count(kTvAddUser), 0);
        QVERIFY(QNTestToast::appears(QStringLiteral("标签数据异常，请稍后重试")));
    }

    // ---- a new business tag

    void newTagName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sent");
        QTest::newRow("10 characters sent") << "一二三四五六七八九十" << true;
        // The limit counts characters and not bytes: ten Chinese characters pass, though they take
        // 30 bytes in UTF-8.
        QTest::newRow("11 characters refused") << "一二三四五六七八九十一" << false;
        QTest::newRow("short") << "周末客" << true;
    }
    void newTagName()
    {
        QFETCH(QString, name);
        QFETCH(bool, sent);
        auto vm = service();
        int answers = 0;
        ECCTagsPageListModelPtr created;
        vm->onClickHeaderViewTapAction(name, [&](const ECCTagsPageListModelPtr &tag) {
            ++answers;
            created = tag;
        });
        // A refused name calls no block, so there is no answer to wait for; the end of all
        // transfers is a point both kinds of row reach.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->count(kTvAddBusiness), sent ? 1 : 0);
        if (!sent) {
            QVERIFY(QNTestToast::appears(QStringLiteral("新增标签字符不超过10个")));
            QCOMPARE(answers, 0);
            return;
        }
        QTRY_COMPARE(answers, 1);
        QVERIFY(created);
        QCOMPARE(created->tagName, name);
        // The new tag comes back already chosen, under the id the sandbox gave it.
        QVERIFY(created->isSelected);
        QCOMPARE(created->tagId, tags().oldTagNamed(name));
        QCOMPARE(tvBusiness(QNTestRequests::params(*m_gateway, kTvAddBusiness).first()),
                 (QJsonObject{{"tagName", name}, {"sortIndex", 0}}));
    }

    void newTagWithoutIdIsNothing_data()
    {
        QTest::addColumn<QJsonValue>("data");
        // The creation reports success in each of these rows but gives no usable id. The block
        // must still be called, with null, so that the caller is not left waiting.
        QTest::newRow("tagId 0") << QJsonValue(QJsonObject{{"tagId", 0}});
        QTest::newRow("no tagId") << QJsonValue(QJsonObject{});
        QTest::newRow("data a text") << QJsonValue("82101");
    }
    void newTagWithoutIdIsNothing()
    {
        QFETCH(QJsonValue, data);
        m_gateway->setFixture(kTvAddBusiness, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        auto vm = service();
        int answers = 0;
        // Starts as a real object, so the null check at the end proves that the block was handed
        // null and not just that nothing was assigned.
        ECCTagsPageListModelPtr created = std::make_shared<ECCTagsPageListModel>();
        vm->onClickHeaderViewTapAction(QStringLiteral("新标签"), [&](const ECCTagsPageListModelPtr &tag) {
            ++answers;
            created = tag;
        });
        QTRY_COMPARE(answers, 1);
        QVERIFY(!created);
    }

    void refusedCreationCallsTheErrorBlock()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7002")); // no right to create tags
        auto vm = service();
        // This call takes the name from tagName and not as an argument. It is used here because
        // onClickHeaderViewTapAction takes a single block and so cannot show that the error block
        // runs.
        vm->tagName = QStringLiteral("新标签");
        int errors = 0;
        vm->addCustomerBusinessTagSuccessBlock([](const ECCTagsPageListModelPtr &) { QFAIL("no tag"); }, [&errors] { ++errors; });
        QTRY_COMPARE(errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("当前门店没有新增标签权限")));
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so its moc file has to be
// included after it; without that its meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECTaggingViewModel)
#include "tst_ECTaggingViewModel.moc"
