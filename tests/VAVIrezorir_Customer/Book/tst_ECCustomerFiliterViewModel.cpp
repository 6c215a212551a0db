// The customer filter's data: the conditions file as the filter page's sections, the records as
// the file and the server write them, every field flag's query keys (written, cleared, and the
// bounds and "all" choices that take their keys along), the identity list, the whole-condition
// writes, the working copy of the list's query, and the server's option lists against the
// sandbox gateway (first option chosen, tag pages advancing also past a failed one).

#include "QNTestMain.h"
#include "ECCustomerFiliterModel.h"
#include "ECCustomerFiliterSubModel.h"
#include "QNModelMapper.h"
#include "ECCustomerFiliterViewModel.h"
#include "ECTestStore.h"
#include "QNLog.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The tests use these two routes both to plant a failing answer and to read back the last request,
// so each has to match the route the view model asks for exactly.
const QString kFiliterSubInfoRoute = QStringLiteral("/ec/guideCustomer/queryCustomerConditionSubInfo");
const QString kFiliterTagRoute = QStringLiteral("ZODud.guideCustomer.queryCustomerTag");

// Text that does not parse gives an empty map instead of an error, so a typo in a row's JSON shows
// up as a query with no keys.
QVariantMap filiterQuery(const char *json)
{
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

// QJsonObject keeps its keys sorted, so the same query always gives the same text. Expected
// strings therefore need alphabetical keys and no spaces: a query built as fans then age reads
// {"age":3,"fans":1}. The text also tells the number 1 from the string "1", which a looser
// comparison of variants could miss.
QString filiterQueryText(const QVariantMap &query)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(query)).toJson(QJsonDocument::Compact));
}

// Only the flag is set and everything else keeps the model's defaults, so a test has to fill in
// the bounds, ids or selection that its case depends on.
ECCustomerFiliterConditionPtr filiterModel(quint64 flag)
{
    auto model = std::make_shared<ECCustomerFiliterListConditionModel>();
    model->fieldFlag = flag;
    return model;
}
} // namespace

// Lets the optional id list travel through a QTest data column. The macro specialises a template
// at global scope, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(ECCustomerFiliterViewModel::Ids)

class tst_ECCustomerFiliterViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Null until initTestCase has run. It is declared after the directory it is started with, so
    // on destruction the gateway goes first and the directory afterwards.
    std::unique_ptr<SandboxGateway> m_gateway;

private slots:
    // Runs once before all tests. A failed check here makes QTest skip the test functions, so none
    // of them runs without a gateway.
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // QTest calls this before every test function and every data row. A planted failure without a
    // count, as in the failed sub-information test, would otherwise carry over into the next test,
    // and lastParam could return an earlier test's request.
    void init()
    {
        ECTestStore::actAsStore();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
    }

    // The bundle file read into the page's sections, at once; the answer a second later.
    void conditionsFileGivesTheSections()
    {
        ECCustomerFiliterViewModel vm;
        // Success adds 1 and failure adds 100, so one counter tells the outcomes apart: 1 is a
        // single success, 2 a repeated one, 100 a failure. Both blocks capture these locals by
        // reference, so the test has to wait for the answer before it returns.
        int answers = 0;
        qsizetype answered = 0;
        vm.queryCustomerConditionInfoSuccessBlock([&](const ECCustomerFiliterConditions &list) { ++answers; answered = list.size(); },
                                                  [&](const QString &) { answers += 100; });
        // The sections are there as soon as the call returns, while the counter is still 0. A page
        // may thus read dataList without waiting for the block, and the block must not run inside
        // the call.
        QCOMPARE(vm.dataList().size(), 14);
        QCOMPARE(answers, 0);
        QTRY_COMPARE(answers, 1);
        QCOMPARE(answered, 14);
        // Section position and field flag are separate numbers. Section 5 carries flag 6, but
        // section 2 carries flag 4 and section 3 flag 5, so a flag cannot be worked out from the
        // index by a fixed offset.
        const ECCustomerFiliterConditionPtr tags = vm.conditionAt(5);
        QCOMPARE(tags->fieldFlag, quint64(6));
        QCOMPARE(tags->type, quint64(3));
        QCOMPARE(vm.conditionAt(0)->fieldFlag, quint64(1));
        QCOMPARE(vm.conditionAt(1)->fieldFlag, quint64(2));
        const ECCustomerFiliterConditionPtr channel = vm.conditionAt(2);
        QCOMPARE(channel->fieldFlag, quint64(4));
        QCOMPARE(channel->subInfo.size(), 2);
        // Channel ids are 1 and then 0. Zero is a real channel here, so it must not be treated as
        // "no id".
        QCOMPARE(channel->subInfo.at(0)->itemId, qint64(1));
        QCOMPARE(channel->subInfo.at(1)->itemId, qint64(0));
        const ECCustomerFiliterConditionPtr identity = vm.conditionAt(3);
        QCOMPARE(identity->fieldFlag, quint64(5));
        QStringList flags;
        for (const ECCustomerFiliterConditionPtr &option : identity->subInfo)
            flags << QString::number(option->fieldFlag);
        QCOMPARE(flags, (QStringList{"501", "502", "503", "504"}));
        // An option can announce a list of its own while that list is still empty, so hasSub and
        // not the size of subInfo tells whether there are levels to show.
        QVERIFY(identity->subInfo.at(1)->hasSub);
        QVERIFY(identity->subInfo.at(1)->subInfo.isEmpty()); // levels come from the server
        // Seven range sections in a row, where the flag is the index plus one: section 6 has flag
        // 7 and section 12 has flag 13.
        for (int section = 6; section <= 12; ++section) {
            QCOMPARE(vm.conditionAt(section)->type, quint64(4));
            QCOMPARE(vm.conditionAt(section)->style, quint64(3));
            QCOMPARE(vm.conditionAt(section)->fieldFlag, quint64(section + 1));
        }
        QCOMPARE(vm.conditionAt(13)->fieldFlag, quint64(14));
        // The last section nests one level deeper: its options are conditions themselves, each
        // with a flag of its own (1401 to 1404 in the query tests), and the first one holds three
        // choices.
        QCOMPARE(vm.conditionAt(13)->subInfo.first()->subInfo.size(), 3);
        // A new load replaces the records, and with them the choices kept on them.
        channel->subInfo.first()->isSelected = true;
        // The channel pointer still holds the old record, so the section has to be fetched again
        // to see the new one. The check follows at once because the sections are replaced within
        // the call; neither block is needed.
        vm.queryCustomerConditionInfoSuccessBlock({}, {});
        QVERIFY(!vm.conditionAt(2)->subInfo.first()->isSelected);
    }

    void recordsMapAsWritten_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("options");
        // Two fields that differ only in case: itemId is read from the key "itemId", itemID from
        // the key "id". Neither fills in for the other, as the row with id 42 and itemId 0 shows.
        QTest::addColumn<qint64>("itemId");
        QTest::addColumn<qint64>("itemID");
        QTest::newRow("subInfo wins over tagAttrValues")
            << R"({"subInfo": [{"title": "a"}], "tagAttrValues": [{"title": "b"}, {"title": "c"}]})" << "a" << qint64(0) << qint64(0);
        // The entry that is not an object is dropped, and the label falls back to the text when
        // there is no title. The attrId belongs to the option, so both ids of the outer record
        // stay 0.
        QTest::newRow("only tagAttrValues") << R"({"tagAttrValues": [{"text": "b", "attrId": 3}, "no object"]})" << "b" << qint64(0) << qint64(0);
        QTest::newRow("neither") << R"({"title": "x"})" << "" << qint64(0) << qint64(0);
        QTest::newRow("an id but no itemId") << R"({"id": 42})" << "" << qint64(0) << qint64(42);
        QTest::newRow("ids as text") << R"({"id": "42", "itemId": "7"})" << "" << qint64(7) << qint64(42);
        // An object where a list is expected gives no options, and a list where a number is
        // expected gives 0. A malformed record still yields a model.
        QTest::newRow("options of the wrong kind") << R"({"subInfo": {"title": "a"}, "itemId": [1]})" << "" << qint64(0) << qint64(0);
    }
    void recordsMapAsWritten()
    {
        QFETCH(QString, json);
        QFETCH(QString, options);
        QFETCH(qint64, itemId);
        QFETCH(qint64, itemID);
        const auto model = ECCustomerFiliterListConditionModel::fromJson(QJsonDocument::fromJson(json.toUtf8()).object());
        QStringList labels;
        // Joining the labels checks number, order and wording of the options in one comparison; an
        // empty string stands for no options.
        for (const ECCustomerFiliterConditionPtr &option : model->subInfo)
            labels << option->chipTitle();
        QCOMPARE(labels.join(QLatin1Char(',')), options);
        QCOMPARE(model->itemId, itemId);
        QCOMPARE(model->itemID, itemID);
    }

    void styledEntriesMap()
    {
        // Types are bent to the fields: the numeric errcode 0 becomes the text "0", the text id
        // "12" becomes the number 12, and priority 2 becomes "2". The bare 3 in the list is no
        // object and is skipped, which leaves one entry.
        const QByteArray answer = R"({"errcode": 0, "data": {"infoList": [{"id": "12", "text": "金卡", "priority": 2}, 3]}})";
        const auto model = QNModelMapper::map<ECCustomerFiliterSubModel>(QJsonDocument::fromJson(answer).object());
        QCOMPARE(model.errcode, QStringLiteral("0"));
        QCOMPARE(model.data.infoList.size(), 1);
        QCOMPARE(model.data.infoList.first().ID, qint64(12));
        QCOMPARE(model.data.infoList.first().text, QStringLiteral("金卡"));
        QCOMPARE(model.data.infoList.first().priority, QStringLiteral("2"));
    }

    // Field flags to query keys, on a query that may hold earlier keys.
    void fieldFlagsToQueryKeys_data()
    {
        QTest::addColumn<quint64>("flag");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The ids have three states that the rows keep apart: no list at all (nullopt), an empty
        // list, and a list with values. For flag 4 the first removes the key while the second
        // writes an empty list.
        QTest::addColumn<ECCustomerFiliterViewModel::Ids>("ids");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        using Ids = ECCustomerFiliterViewModel::Ids;
        // Typed as Ids because QTest checks each value streamed into a row against the column's
        // type; a bare nullopt would not match.
        const Ids none = std::nullopt;
        const auto ids = [](std::initializer_list<qint64> list) {
            QVariantList values;
            for (qint64 id : list)
                values << id;
            return Ids(values);
        };
        // Dates: start 1700000000000, end 1700086399000 (milliseconds).
        QTest::newRow("1 became a customer") << quint64(1) << "" << "" << none << false << "{}"
                                             << R"({"customerEndTime":1700086399000,"customerStartTime":1700000000000})";
        QTest::newRow("2 became a member") << quint64(2) << "" << "" << none << false << "{}"
                                           << R"({"membershipEndTime":1700086399000,"membershipStartTime":1700000000000})";
        QTest::newRow("3 last purchase") << quint64(3) << "" << "" << none << false << "{}"
                                         << R"({"endConsumeTime":1700086399000,"startConsumeTime":1700000000000})";
        // Clearing takes both bounds and leaves keys of other conditions, here fans, alone.
        QTest::newRow("3 cleared") << quint64(3) << "" << "" << none << true << R"({"startConsumeTime":1,"endConsumeTime":2,"fans":1})"
                                   << R"({"fans":1})";
        QTest::newRow("4 channels") << quint64(4) << "" << "" << ids({1, 0}) << false << "{}" << R"({"channelIdList":[1,0]})";
        QTest::newRow("4 no channel left") << quint64(4) << "" << "" << ids({}) << false << R"({"channelIdList":[1]})"
                                           << R"({"channelIdList":[]})";
        QTest::newRow("4 no list at all") << quint64(4) << "" << "" << none << false << R"({"channelIdList":[1]})" << "{}";
        QTest::newRow("5 identities") << quint64(5) << "" << "" << ids({1, 4}) << false << "{}" << R"({"customerIdentityList":[1,4]})";
        // Unlike the channels, an empty identity list removes its key instead of writing [].
        QTest::newRow("5 none chosen") << quint64(5) << "" << "" << ids({}) << false << R"({"customerIdentityList":[1]})" << "{}";
        QTest::newRow("501 fans") << quint64(501) << "" << "" << ids({1}) << false << "{}" << R"({"fans":1})";
        // An empty list is an answer of its own for this flag: fans becomes 0. Only the clear
        // argument removes the key, as the next row shows.
        QTest::newRow("501 no ids") << quint64(501) << "" << "" << ids({}) << false << "{}" << R"({"fans":0})";
        QTest::newRow("501 cleared") << quint64(501) << "" << "" << ids({1}) << true << R"({"fans":1})" << "{}";
        QTest::newRow("502 levels") << quint64(502) << "" << "" << ids({1, 3}) << false << "{}"
                                    << R"({"membership":1,"membershipRankList":[1,3]})";
        // The id -1 is the "all levels" choice. Alone it means no restriction by level, so
        // membership stays 1 and the list key goes, including the [2] from before. As soon as
        // another level stands beside it, the list is written as given, -1 included.
        QTest::newRow("502 all levels drop an earlier list") << quint64(502) << "" << "" << ids({-1}) << false
                                                             << R"({"membershipRankList":[2]})" << R"({"membership":1})";
        QTest::newRow("502 all with another level") << quint64(502) << "" << "" << ids({-1, 3}) << false << "{}"
                                                    << R"({"membership":1,"membershipRankList":[-1,3]})";
        // Without ids the member flag still becomes 1, where flags 501 and 503 write 0. The
        // earlier level list is dropped.
        QTest::newRow("502 no ids") << quint64(502) << "" << "" << ids({}) << false << R"({"membershipRankList":[2]})"
                                    << R"({"membership":1})";
        QTest::newRow("502 cleared") << quint64(502) << "" << "" << none << true << R"({"membership":1,"membershipRankList":[2]})" << "{}";
        QTest::newRow("503 promoters") << quint64(503) << "" << "" << ids({2}) << false << "{}" << R"({"tuike":1,"tuikeRankIdList":[2]})";
        // Promoters keep both keys when nothing is chosen, with 0 and an empty list, so this case
        // cannot share the removal used for levels.
        QTest::newRow("503 no ids") << quint64(503) << "" << "" << ids({}) << false << "{}" << R"({"tuike":0,"tuikeRankIdList":[]})";
        QTest::newRow("504 ordinary customers") << quint64(504) << "" << "" << ids({1}) << false << "{}" << R"({"generalCustomer":1})";
        QTest::newRow("6 tags") << quint64(6) << "" << "" << ids({7, 9}) << false << "{}" << R"({"tagIdList":[7,9]})";
        QTest::newRow("6 cleared") << quint64(6) << "" << "" << none << true << R"({"tagIdList":[7]})" << "{}";
        QTest::newRow("7 points") << quint64(7) << "10" << "20" << none << false << "{}" << R"({"endPoint":20,"startPoint":10})";
        QTest::newRow("8 balance") << quint64(8) << "10" << "20" << none << false << "{}" << R"({"endBalance":20,"startBalance":10})";
        QTest::newRow("9 purchases") << quint64(9) << "10" << "20" << none << false << "{}"
                                     << R"({"endConsumeNum":20,"startConsumeNum":10})";
        QTest::newRow("10 purchase amount") << quint64(10) << "10" << "20" << none << false << "{}"
                                            << R"({"endConsumeAmount":20,"startConsumeAmount":10})";
        QTest::newRow("11 average order price") << quint64(11) << "10" << "20" << none << false << "{}"
                                                << R"({"endAverageOrderPrice":20,"startAverageOrderPrice":10})";
        QTest::newRow("12 recharges") << quint64(12) << "10" << "20" << none << false << "{}"
                                      << R"({"endTotalRechargeNum":20,"startTotalRechargeNum":10})";
        QTest::newRow("13 recharge amount") << quint64(13) << "10" << "20" << none << false << "{}"
                                            << R"({"endTotalRechargeAmount":20,"startTotalRechargeAmount":10})";
        // An emptied field takes its own key away: the earlier startPoint 5 neither survives nor
        // turns into 0, while the upper bound 20 is written independently of it.
        QTest::newRow("7 emptied lower bound goes") << quint64(7) << "" << "20" << none << false << R"({"startPoint":5})"
                                                    << R"({"endPoint":20})";
        QTest::newRow("7 both emptied") << quint64(7) << "" << "" << none << false << R"({"startPoint":5,"endPoint":9})" << "{}";
        // These four flags hold a single value, the first id of the list: {2, 1} gives gender 2.
        // With an empty list there is no first id and the key is removed.
        QTest::newRow("1401 gender") << quint64(1401) << "" << "" << ids({2, 1}) << false << "{}" << R"({"gender":2})";
        QTest::newRow("1401 none chosen") << quint64(1401) << "" << "" << ids({}) << false << R"({"gender":2})" << "{}";
        QTest::newRow("1402 age") << quint64(1402) << "" << "" << ids({3}) << false << "{}" << R"({"age":3})";
        QTest::newRow("1403 income") << quint64(1403) << "" << "" << ids({4}) << false << "{}" << R"({"income":4})";
        QTest::newRow("1404 education") << quint64(1404) << "" << "" << ids({1}) << false << "{}" << R"({"education":1})";
        // Flag 14 is only the parent of 1401 to 1404, which own the keys, so writing it leaves the
        // query as it was. An unknown flag behaves the same, even with bounds and ids given.
        QTest::newRow("14 writes nothing") << quint64(14) << "" << "" << ids({1}) << false << R"({"fans":1})" << R"({"fans":1})";
        QTest::newRow("an unknown flag") << quint64(99) << "1" << "2" << ids({1}) << false << R"({"fans":1})" << R"({"fans":1})";
    }
    void fieldFlagsToQueryKeys()
    {
        QFETCH(quint64, flag);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(ECCustomerFiliterViewModel::Ids, ids);
        QFETCH(bool, clear);
        QFETCH(QString, before);
        QFETCH(QString, after);
        ECCustomerFiliterViewModel vm;
        vm.setQueryParameterDic(filiterQuery(before.toUtf8().constData()));
        const ECCustomerFiliterConditionPtr model = filiterModel(flag);
        // The date flags 1 to 3 have empty text columns and get two fixed times, 86,399 seconds
        // apart. For the others the text is turned into the number, so "10" gives 10 and an empty
        // text gives 0; the texts are set as well, so an emptied field arrives as 0 together with
        // an empty text.
        model->start = flag <= 3 ? 1700000000000 : left.toLongLong();
        model->end = flag <= 3 ? 1700086399000 : right.toLongLong();
        model->leftText = left;
        model->rightText = right;
        // The flag argument is not the one that counts.
        vm.writeQueryParams(model, ids, clear, 7);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), after);
    }

    // The tap event of each row written (page "customer"), none when cleared.
    void tapEventsOfTheRows_data()
    {
        QTest::addColumn<quint64>("flag");
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<bool>("clear");
        // Expected element ids joined by commas in the order they are logged; an empty string
        // means that no matching event may appear.
        QTest::addColumn<QString>("events");
        QTest::newRow("1") << quint64(1) << QVariantList{} << false << "customertime";
        QTest::newRow("2") << quint64(2) << QVariantList{} << false << "viptime";
        QTest::newRow("3") << quint64(3) << QVariantList{} << false << "lastbuytime";
        // The ids are given as 0, 1 but the events come out with the small program first, so their
        // order does not follow the list. The next row shows that id 0 is the H5 channel.
        QTest::newRow("4 both channels") << quint64(4) << QVariantList{0, 1} << false << "fromsmallprogram,fromh5";
        QTest::newRow("4 H5") << quint64(4) << QVariantList{0} << false << "fromh5";
        QTest::newRow("4 none") << quint64(4) << QVariantList{} << false << "";
        QTest::newRow("504") << quint64(504) << QVariantList{1} << false << "ordinarycustomer";
        // Not every written row is logged: flag 501 changes the query without a tap event.
        QTest::newRow("501 has none") << quint64(501) << QVariantList{1} << false << "";
        QTest::newRow("6") << quint64(6) << QVariantList{7} << false << "label";
        QTest::newRow("7") << quint64(7) << QVariantList{} << false << "currentpoint";
        QTest::newRow("10") << quint64(10) << QVariantList{} << false << "consumptionmoney";
        QTest::newRow("13") << quint64(13) << QVariantList{} << false << "rechargemoney";
        QTest::newRow("1404") << quint64(1404) << QVariantList{1} << false << "educational";
        QTest::newRow("1401 cleared") << quint64(1401) << QVariantList{1} << true << "";
    }
    void tapEventsOfTheRows()
    {
        QFETCH(quint64, flag);
        QFETCH(QVariantList, ids);
        QFETCH(bool, clear);
        QFETCH(QString, events);
        QStringList seen;
        // The sink holds a reference to the local list and outlives this scope unless it is
        // replaced. It is therefore reset before the comparison, since a failing QCOMPARE returns
        // at once and would leave the reference dangling for later log lines.
        QNLogging::setSink([&seen](const QString &line) {
            // A log line carries its event as JSON from the first brace on. Without a brace the
            // index is -1, and the check below turns the line away.
            const qsizetype brace = line.indexOf(QLatin1Char('{'));
            const QJsonObject event = QJsonDocument::fromJson(line.mid(brace).toUtf8()).object();
            if (brace >= 0 && event.value("pagename").toString() == QLatin1String("customer") && event.value("eventtype") == QLatin1String("tap"))
                seen << event.value("elementid").toString();
        });
        ECCustomerFiliterViewModel vm;
        vm.writeQueryParams(filiterModel(flag), ids, clear, flag);
        QNLogging::setSink({});
        QCOMPARE(seen.join(QLatin1Char(',')), events);
    }

    void identityListFollowsTheOptions_data()
    {
        QTest::addColumn<quint64>("conditionFlag");
        QTest::addColumn<qint64>("itemId");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // A newly chosen id goes to the end of the list, so [1] with 2 added becomes [1,2].
        QTest::newRow("chosen, added") << quint64(5) << qint64(2) << true << R"({"customerIdentityList":[1]})"
                                       << R"({"customerIdentityList":[1,2]})";
        // Choosing an id that is already listed must not add it twice, so repeated calls for the
        // same option are harmless.
        QTest::newRow("chosen again, once") << quint64(5) << qint64(1) << true << R"({"customerIdentityList":[1]})"
                                            << R"({"customerIdentityList":[1]})";
        QTest::newRow("unchosen, removed") << quint64(5) << qint64(1) << false << R"({"customerIdentityList":[1,2]})"
                                           << R"({"customerIdentityList":[2]})";
        // When the last id goes, the key goes with it; the query never keeps an empty identity
        // list, in line with the direct write of flag 5.
        QTest::newRow("the last one unchosen") << quint64(5) << qint64(1) << false << R"({"customerIdentityList":[1]})" << "{}";
        QTest::newRow("the first one") << quint64(5) << qint64(4) << true << "{}" << R"({"customerIdentityList":[4]})";
        // Only condition 5 feeds this list. An option of any other condition leaves the query
        // untouched, even when it is chosen.
        QTest::newRow("another condition") << quint64(4) << qint64(1) << true << "{}" << "{}";
    }
    void identityListFollowsTheOptions()
    {
        QFETCH(quint64, conditionFlag);
        QFETCH(qint64, itemId);
        QFETCH(bool, chosen);
        QFETCH(QString, before);
        QFETCH(QString, after);
        ECCustomerFiliterViewModel vm;
        vm.setQueryParameterDic(filiterQuery(before.toUtf8().constData()));
        // The option's own flag 501 plays no part in the expected lists; its itemId, its selection
        // and the separately passed condition flag decide.
        const ECCustomerFiliterConditionPtr option = filiterModel(501);
        option->itemId = itemId;
        option->isSelected = chosen;
        vm.customerIdentityList(option, conditionFlag);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), after);
    }

    void deselectedOptionsTakeTheirKeys_data()
    {
        QTest::addColumn<quint64>("flag");
        QTest::addColumn<QString>("after");
        // Has to stay equal to the starting query in the test body, because the later rows derive
        // their expected text from it.
        const QString all = QStringLiteral(R"({"age":1,"education":1,"fans":1,"gender":1,"income":1,"membership":1,)"
                                           R"("membershipRankList":[2],"tuike":1,"tuikeRankIdList":[1]})");
        // The identity condition and its member option give the same result: membership and its
        // level list leave together, while fans and the promoter keys stay.
        QTest::newRow("5") << quint64(5) << R"({"age":1,"education":1,"fans":1,"gender":1,"income":1,"tuike":1,"tuikeRankIdList":[1]})";
        QTest::newRow("502, the member option") << quint64(502)
                                                << R"({"age":1,"education":1,"fans":1,"gender":1,"income":1,"tuike":1,"tuikeRankIdList":[1]})";
        QTest::newRow("503, the promoter option") << quint64(503)
                                                  << R"({"age":1,"education":1,"fans":1,"gender":1,"income":1,"membership":1,"membershipRankList":[2]})";
        // The copy is needed because remove changes the string in place. The removed piece
        // includes the trailing comma, which works since none of these four keys comes last in the
        // sorted text.
        QTest::newRow("1401") << quint64(1401) << QString(all).remove(QStringLiteral(R"("gender":1,)"));
        QTest::newRow("1402") << quint64(1402) << QString(all).remove(QStringLiteral(R"("age":1,)"));
        QTest::newRow("1403") << quint64(1403) << QString(all).remove(QStringLiteral(R"("income":1,)"));
        QTest::newRow("1404") << quint64(1404) << QString(all).remove(QStringLiteral(R"("education":1,)"));
        // Flag 501 has no key to take along here, so even fans stays.
        QTest::newRow("501 knows none") << quint64(501) << all;
    }
    void deselectedOptionsTakeTheirKeys()
    {
        QFETCH(quint64, flag);
        QFETCH(QString, after);
        ECCustomerFiliterViewModel vm;
        vm.setQueryParameterDic(filiterQuery(R"({"age":1,"education":1,"fans":1,"gender":1,"income":1,"membership":1,)"
                                             R"("membershipRankList":[2],"tuike":1,"tuikeRankIdList":[1]})"));
        vm.clearUnSelectedWithFieldFlag(flag);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), after);
    }

    void tagSystemTwoWritesTheAttributeList()
    {
        ECCustomerFiliterViewModel vm;
        vm.setQueryParameterDic(filiterQuery(R"({"tagIdList":[7]})"));
        const QVariantList conditions{QVariantMap{{"tagId", 501}, {"tagType", 1}, {"tagAttr", QVariantList{}}}};
        // Flag 4 is turned away and the query keeps its tag ids. Only flag 6 writes the attribute
        // list, and it then removes tagIdList, so the two ways of filtering by tag do not end up
        // in one query.
        vm.writeQueryParamsAttrList(conditions, 4);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), QStringLiteral(R"({"tagIdList":[7]})"));
        vm.writeQueryParamsAttrList(conditions, 6);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), QStringLiteral(R"({"tagAttrList":[{"tagAttr":[],"tagId":501,"tagType":1}]})"));
    }

    // A whole condition: a foldable range writes its bounds; one with a list of its own its ids
    // while open; any other each of its options, the channels under the channel flag.
    void wholeConditions()
    {
        ECCustomerFiliterViewModel vm;
        vm.queryCustomerConditionInfoSuccessBlock({}, {});
        const ECCustomerFiliterConditionPtr points = vm.conditionAt(6);
        // Text and number are set together, as an edited field would leave them. The upper bound
        // is untouched, so no endPoint appears.
        points->leftText = QStringLiteral("5");
        points->start = 5;
        vm.writeQueryParams(points);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), QStringLiteral(R"({"startPoint":5})"));

        const ECCustomerFiliterConditionPtr personal = vm.conditionAt(13);
        personal->subInfo.at(0)->isSelected = true; // gender, id 1
        // The earlier age belongs to an option of this same section that is not selected. Writing
        // the whole section passes over every option, so gender is written as 1 and the stale age
        // is removed.
        vm.setQueryParameterDic(filiterQuery(R"({"age":3})"));
        vm.writeQueryParams(personal);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), QStringLiteral(R"({"gender":1})"));

        // Built by hand with two options, neither of them marked as selected. Closed, the owner
        // writes 0 and an empty list; once the owner itself is selected, both ids 1 and 2 are
        // written. The owner's selection decides, not that of its options.
        auto owner = filiterModel(503);
        owner->hasSub = true;
        owner->subInfo = {filiterModel(0), filiterModel(0)};
        owner->subInfo.at(0)->itemId = 1;
        owner->subInfo.at(1)->itemId = 2;
        vm.setQueryParameterDic({});
        vm.writeQueryParams(owner);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), QStringLiteral(R"({"tuike":0,"tuikeRankIdList":[]})"));
        owner->isSelected = true;
        // The second write goes over the keys left by the first, so 0 and [] are replaced, not
        // added to.
        vm.writeQueryParams(owner);
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), QStringLiteral(R"({"tuike":1,"tuikeRankIdList":[1,2]})"));
    }

    // The filter writes into its own copy: the list's dictionary stays as it was.
    void queryIsAWorkingCopy()
    {
        const QVariantMap list = filiterQuery(R"({"orderBy":"lastConsumeTime"})");
        ECCustomerFiliterViewModel vm;
        vm.setQueryParameterDic(list);
        // The clear and flag arguments are left to their defaults, the usual way to write a single
        // option.
        vm.writeQueryParams(filiterModel(504), QVariantList{1});
        QCOMPARE(filiterQueryText(list), QStringLiteral(R"({"orderBy":"lastConsumeTime"})"));
        QCOMPARE(filiterQueryText(vm.queryParameterDic()), QStringLiteral(R"({"generalCustomer":1,"orderBy":"lastConsumeTime"})"));
        // Reset empties the whole working copy, including orderBy, which came from the list and
        // not from the filter. A caller that needs such keys afterwards has to set them again.
        vm.resetQueryParams();
        QVERIFY(vm.queryParameterDic().isEmpty());
    }

    void membershipLevelsFromTheServer()
    {
        ECCustomerFiliterViewModel vm;
        // The search type is read when the request is made, so it has to be set before the call;
        // it reaches the server as 1.
        vm.searchType = ECCustomerFiliterViewModel::MembershipLevelsSearch;
        // The optional tells "no answer yet" from "an answer with an empty list", so the wait
        // below ends on any answer and the size is checked separately.
        std::optional<ECCustomerFiliterConditions> answer;
        vm.queryCustomerConditionSubInfoSuccessBlock([&](const ECCustomerFiliterConditions &list) { answer = list; }, [] {});
        QTRY_VERIFY(answer);
        QCOMPARE(m_gateway->lastParam(kFiliterSubInfoRoute).value("searchType").toInt(), 1);
        QCOMPARE(m_gateway->lastParam(kFiliterSubInfoRoute).value("storeId").toString(), QStringLiteral("7001"));
        QCOMPARE(answer->size(), 5);
        // The list opens with the "all levels" entry, id -1, which is the only one checked as
        // chosen at this point. Written as it is, it matches the 502 row that leaves out the level
        // list.
        QCOMPARE(answer->at(0)->itemId, qint64(-1));
        QCOMPARE(answer->at(0)->text, QStringLiteral("全部等级"));
        QVERIFY(answer->at(0)->isSelected);
        QVERIFY(!answer->at(1)->isSelected);
        QCOMPARE(answer->at(3)->itemId, qint64(3));
        // Each level carries the member option's flag 502, so a chosen one can be written under
        // that flag without looking up its parent.
        QCOMPARE(answer->at(3)->fieldFlag, quint64(502));
    }

    void failedSubInformationCallsTheErrorBlock()
    {
        // No count is given, so the failure lasts until init clears the behaviours before the next
        // test.
        m_gateway->setBehaviour(kFiliterSubInfoRoute, {.errcode = QStringLiteral("50000"), .errmsg = QStringLiteral("服务繁忙")});
        ECCustomerFiliterViewModel vm;
        vm.searchType = 1;
        bool failed = false;
        bool succeeded = false;
        vm.queryCustomerConditionSubInfoSuccessBlock([&](const ECCustomerFiliterConditions &) { succeeded = true; }, [&] { failed = true; });
        // Waiting for the failure first gives the check below its meaning; asked straight after
        // the call, "not succeeded" would hold simply because nothing had arrived.
        QTRY_VERIFY(failed);
        QVERIFY(!succeeded);
    }

    // Pages of 10 with the first tag of the first page chosen; a failed page still counts.
    void tagPagesAdvance()
    {
        ECCustomerFiliterViewModel vm;
        QList<qsizetype> sizes;
        bool failed = false;
        // Loads one page and waits for either outcome, so true means only that an answer came.
        // Whether it was a failure has to be read from failed afterwards, which is reset on each
        // call.
        const auto load = [&](bool first) {
            const qsizetype before = sizes.size();
            failed = false;
            vm.loadDataForTags(
                first,
                [&](bool, const ECCustomerFiliterConditions &tags) {
                    sizes << tags.size();
                    // A failed QVERIFY in here leaves only this block, not the test; the run is
                    // still marked as failed. The checks on the second tag rely on the first page
                    // holding at least two.
                    if (first && !tags.isEmpty()) {
                        QVERIFY(tags.first()->isSelected);
                        QCOMPARE(tags.first()->fieldFlag, quint64(6));
                        // Tags carry the same id in both fields, whereas a record read directly
                        // from JSON fills them from separate keys.
                        QCOMPARE(tags.at(1)->itemId, tags.at(1)->itemID);
                        QVERIFY(!tags.at(1)->isSelected);
                    }
                },
                [&] { failed = true; });
            return QTest::qWaitFor([&] { return sizes.size() > before || failed; }, QNTestRunner::kPatienceMs);
        };
        QVERIFY(load(true));
        // The total of 25 counts all tags on the server, not the 10 loaded so far.
        QCOMPARE(vm.tagsTotalCount(), qint64(25));
        QCOMPARE(m_gateway->lastParam(kFiliterTagRoute).value("pageIndex").toInt(), 1);
        QCOMPARE(m_gateway->lastParam(kFiliterTagRoute).value("pageSize").toInt(), 10);
        QVERIFY(m_gateway->lastParam(kFiliterTagRoute).value("queryParameter").toObject().isEmpty());
        QVERIFY(load(false));
        // One failing answer only, so the load after it reaches the server's normal reply again.
        m_gateway->setBehaviour(kFiliterTagRoute, {.errcode = QStringLiteral("50000"), .errmsg = QStringLiteral("服务繁忙"), .times = 1});
        QVERIFY(load(false));
        QVERIFY(failed);
        QCOMPARE(m_gateway->lastParam(kFiliterTagRoute).value("pageIndex").toInt(), 3);
        QVERIFY(load(false));
        // The failed request was for page 3, and the next one asks for page 4 instead of repeating
        // it. The 5 tags left after two pages of 10 were on page 3, so page 4 is empty and the
        // recorded sizes are 10, 10 and 0; the failure adds no size.
        QCOMPARE(m_gateway->lastParam(kFiliterTagRoute).value("pageIndex").toInt(), 4);
        QCOMPARE(sizes, (QList<qsizetype>{10, 10, 0}));
        QCOMPARE(vm.pageIndex(), qint64(4));
    }
};

// The moc include below has to stay with it, because the Q_OBJECT class is defined in this source
// file and not in a header.
QN_TEST_MAIN(tst_ECCustomerFiliterViewModel)
#include "tst_ECCustomerFiliterViewModel.moc"
