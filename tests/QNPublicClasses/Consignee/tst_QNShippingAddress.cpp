// The shipping-address record's JSON form, and the address edit service against the sandbox
// gateway: validation and body of the save, recognition and division merges, the row rebuild,
// search parameters and hits, and the phone area codes kept in memory.

#include "QNTestMain.h"
#include "QNLog.h"
#include "QNShippingAddressAddViewModel.h"
#include "QNShippingAddressModel.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <QTest>

namespace {
// These names key the gateway's fixtures, behaviours and counters, so they must match what the
// service sends as appApiName.
const QString kShipSaveApi = QStringLiteral("OSUserInfo.address.saveDeliveryAddressForB");
const QString kShipIdentifyApi = QStringLiteral("OSUserInfo.address.identifyAddress");
const QString kShipDivisionApi = QStringLiteral("OSUserInfo.address.queryDivisionByLocation");
const QString kShipSearchApi = QStringLiteral("OSUserInfo.address.searchAddress");
const QString kShipAreaCodeApi = QStringLiteral("OSUserInfo.address.queryPhoneAreaCode");

// Records what a finish callback delivered. Counting the calls, rather than keeping a flag, also
// exposes a callback that fires twice; success and message hold the latest call.
struct ShipOutcome
{
    int calls = 0;
    bool success = false;
    QString message;
};

// The callback keeps a reference to the outcome, so the outcome must live until the reply has
// come. The tests therefore wait on calls before they leave the scope that declares it.
QNShippingAddressAddViewModel::FinishBlock shipRecord(ShipOutcome &outcome)
{
    return [&outcome](bool success, const QString &message) {
        ++outcome.calls;
        outcome.success = success;
        outcome.message = message;
    };
}

// The business parameters of a request body's "param", without the identity the engine adds
// to every request (the identity block and the session's wid).
QStringList shipBusinessKeys(QJsonObject param)
{
    // param was passed by value, so removing members leaves the caller's object as it was.
    param.remove(QStringLiteral("basicInfo"));
    param.remove(QStringLiteral("wid"));
    return param.keys();
}

// Lists the rows section by section from the top, so the first five entries are the five rows of
// section 0.
QStringList shipRowContents(const QNShippingAddressAddViewModel &vm)
{
    QStringList contents;
    for (const auto &section : vm.sections)
        for (const auto &row : section)
            contents << row->content;
    return contents;
}
} // namespace

// All tests share one gateway and one log, which init empties, while each builds its own view
// model. The way calls is compared carries meaning: QCOMPARE right after the call demands an
// answer given on the spot without a request, and QTRY_COMPARE waits for the gateway's reply.
class tst_QNShippingAddress : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    // Filled by the log sink for as long as it's installed; the save test searches it for the
    // phone number.
    QStringList m_log;

    // Gives a fresh service with no state from earlier tests, such as kept area codes or merged
    // fields. The customer id set here is the one expected in the body of a save.
    std::unique_ptr<QNShippingAddressAddViewModel> viewModel()
    {
        auto vm = std::make_unique<QNShippingAddressAddViewModel>();
        vm->setRequestVCName(QStringLiteral("0xaddress"));
        vm->customerWid = QStringLiteral("700123");
        return vm;
    }

    // Returns the whole request envelope, with the business fields under "param", whereas the
    // gateway's lastParam gives those fields directly. With nothing received it returns an empty
    // object, so a comparison fails instead of reading past the list.
    QJsonObject lastBody() const
    {
        const auto received = m_gateway->received();
        return received.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(received.last().body).object();
    }

private Q_SLOTS:
    // The sink captures this, which is why cleanupTestCase takes it out again.
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QNLogging::setSink([this](const QString &line) { m_log << line; });
    }

    void cleanupTestCase()
    {
        // Removed before the test object goes, since a later log line would otherwise be written
        // through a dangling pointer.
        QNLogging::setSink({});
        m_gateway->stop();
    }

    // Fixtures and behaviours set by one test would answer the requests of the next. Without them
    // the gateway falls back on its standard replies, which several tests expect. Clearing the
    // received requests makes count start from zero in each test.
    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        m_log.clear();
    }

    // ---- the record

    void recordReadsLeniently()
    {
        // Four entries mix numbers, text, booleans and null for the same fields; the last is no
        // object and is left out, so three records remain.
        const QJsonArray list{
            QJsonObject{{"addressId", 315}, {"isDefault", true}, {"id", "x1"}, {"name", "王芳"}, {"cellHeight", 88.5}},
            QJsonObject{{"addressId", "316"}, {"isDefault", "0"}, {"houseNumber", ""}},
            QJsonObject{{"isDefault", QJsonValue()}, {"phone", 13800000001LL}},
            QJsonValue("not an object")};
        const auto records = QNShippingAddressModel::listFromJson(list);
        QCOMPARE(records.size(), 3);
        // A numeric id is kept as its text, so 315 and "315" name the same address.
        QCOMPARE(records[0].addressId, QStringLiteral("315"));
        QCOMPARE(records[0].addressId == QStringLiteral("315"), true); // preselection compares text
        QVERIFY(records[0].isDefaultAddress());
        QCOMPARE(records[0].cellHeight, 88.5);
        QVERIFY(!records[1].isDefaultAddress());
        QVERIFY(!records[2].isDefaultAddress());
        // A JSON null leaves the field null, as if it had not been sent, and such a field doesn't
        // count as default.
        QVERIFY(records[2].isDefault.isNull());
        // The number is beyond the 32-bit range, so turning it into text must neither cut it off
        // nor use an exponent.
        QCOMPARE(records[2].phone, QStringLiteral("13800000001"));
        // "id" is no field: addressId stays absent and the JSON form has no such member.
        const auto noId = QNShippingAddressModel::fromJson(QJsonObject{{"id", "77"}});
        // Null means absent and is skipped when writing; an empty but non-null string counts as
        // set. The checks use isNull because isEmpty would not tell the two apart.
        QVERIFY(noId.addressId.isNull());
        QVERIFY(!noId.toJson().contains("id"));
        QVERIFY(!noId.toJson().contains("addressId"));
        // A member sent empty is set, and goes back empty.
        QVERIFY(records[1].toJson().contains("houseNumber"));
        // toString also gives an empty string for a missing member, so this only means something
        // together with the contains check before it.
        QCOMPARE(records[1].toJson().value("houseNumber").toString(), QString());
    }

    // Leading blanks, a sign and zeros are passed over, and what follows decides: a digit from 1
    // to 9, Y or t makes it true. "  007" comes down to 7 and is true; "000" leaves nothing and is
    // false, as do empty and absent text.
    void truthValueOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("truth");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("absent") << QString() << false;
        QTest::newRow("leading blanks and zeros") << "  007" << true;
        QTest::newRow("sign") << "+2" << true;
        QTest::newRow("Y") << "YES" << true;
        QTest::newRow("t") << "true" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("zeros only") << "000" << false;
        QTest::newRow("N") << "no" << false;
    }

    void truthValueOfText()
    {
        QFETCH(QString, text);
        QFETCH(bool, truth);
        QCOMPARE(QNShippingAddressModel::textTruthValue(text), truth);
    }

    // Only two fields are set, yet three are written: cellHeight is a number with no absent state,
    // so it goes out even when it's 0.
    void recordWritesSetFieldsOnly()
    {
        QNShippingAddressModel record;
        record.name = QStringLiteral("赵磊");
        record.phone = QStringLiteral("13700001111");
        const QJsonObject json = record.toJson();
        // QJsonObject returns its keys sorted, so the expected list has to be in alphabetical
        // order.
        QCOMPARE(json.keys(), (QStringList{"cellHeight", "name", "phone"}));
        QCOMPARE(json.value("cellHeight").toDouble(), 0.0);
        QVERIFY(json.value("cellHeight").isDouble());
        // Reading the JSON back must give an equal record, so the fields that were left out have
        // to come back as unset.
        QCOMPARE(QNShippingAddressModel::fromJson(json), record);
    }

    // ---- the service

    void createdEmptyWithDefaultAreaCode()
    {
        auto vm = viewModel();
        QCOMPARE(vm->phoneAreaCodeModel.zone, QStringLiteral("0086"));
        QCOMPARE(vm->phoneAreaCodeModel.zoneName, QStringLiteral("中国大陆"));
        QCOMPARE(vm->phoneAreaCodeModel.displayName, QStringLiteral("+86"));
        QCOMPARE(vm->phoneAreaCodeModel.regionCode, QStringLiteral("CN"));
        // The default code has no pattern; a save turns this null into an empty string.
        QVERIFY(vm->phoneAreaCodeModel.regexp.isNull());
        QCOMPARE(vm->sections.size(), 4);
        // With four sections and eight titles below, the other three sections hold one row each.
        QCOMPARE(vm->sections[0].size(), 5);
        const QStringList titles{"收件人", "联系电话", "所在地区", "收货地址", "门牌号", "邮编", "识别地址", "设为默认地址"};
        const QStringList placeholders{"请输入收件人姓名", "请输入", "省、市、区、乡镇/街道", "道路，楼牌号等",
                                       "详细地址，门牌号（选填）", "邮政编码（选填）", "", ""};
        // Runs on across the sections and serves as the expected type as well as the index into
        // both lists. The only row of section 3 is therefore type 7, the default-address switch.
        int i = 0;
        for (const auto &section : vm->sections) {
            for (const auto &row : section) {
                QCOMPARE(row->type, quint64(i));
                QCOMPARE(row->title, titles[i]);
                QCOMPARE(row->placeholder, placeholders[i]);
                // The five rows of section 0 keep their bottom line; the single rows 5, 6 and 7
                // hide it.
                QCOMPARE(row->hidenBottomLine, i >= 5);
                QCOMPARE(row->cellHeight, 54.0);
                ++i;
            }
        }
        QCOMPARE(vm->sections[0][1]->subTitle, QStringLiteral("+86"));
        // A record whose isDefault was never set shows as "0" on the switch row.
        QCOMPARE(vm->sections[3][0]->value, QStringLiteral("0"));
        bool more = false;
        // Loading answers within the call and sends nothing, because the form's rows are built
        // locally.
        vm->loadDatas(true, [&](bool m) { more = m; }, {});
        QVERIFY(more);
        QCOMPARE(m_gateway->received().size(), 0);
    }

    // The name is checked before the phone, so with both empty only the name is asked for. Null
    // and empty text are refused alike.
    void saveValidatesFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty") << "" << "" << "请输入收件人姓名";
        QTest::newRow("no name") << QString() << "13800000001" << "请输入收件人姓名";
        QTest::newRow("no phone") << "张三" << QString() << "请输入联系电话";
        QTest::newRow("empty phone") << "张三" << "" << "请输入联系电话";
    }

    void saveValidatesFirst()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, message);
        auto vm = viewModel();
        vm->addressModel.name = name;
        vm->addressModel.phone = phone;
        ShipOutcome outcome;
        vm->saveDeliveryAddressFinish(shipRecord(outcome));
        // No waiting: the refusal must come before the call returns, and the last check confirms
        // that no request went out.
        QCOMPARE(outcome.calls, 1);
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, message);
        QCOMPARE(m_gateway->received().size(), 0);
    }

    void saveSendsTheRecordAndTheAreaCode()
    {
        auto vm = viewModel();
        vm->addressModel.name = QStringLiteral("张三");
        vm->addressModel.phone = QStringLiteral("13812345678");
        // This zone and the language below are there to be overridden. The save takes the zone
        // from phoneAreaCodeModel, so "00852" gives way to "0086", and it sends "zh_CN" in place
        // of "en".
        vm->addressModel.zone = QStringLiteral("00852");
        vm->addressModel.language = QStringLiteral("en");
        vm->addressModel.isDefault = QStringLiteral("1");
        ShipOutcome outcome;
        vm->saveDeliveryAddressFinish(shipRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.success);
        QCOMPARE(outcome.message, QStringLiteral("保存成功"));
        const QJsonObject body = lastBody();
        QCOMPARE(body.value("appApiName").toString(), kShipSaveApi);
        const QJsonObject param = body.value("param").toObject();
        QCOMPARE(param.value("zone").toString(), QStringLiteral("0086"));
        QCOMPARE(param.value("zoneName").toString(), QStringLiteral("中国大陆"));
        // Checked first because toString also returns an empty string for a missing member. The
        // null pattern of the default area code has to be sent as an empty string, not left out.
        QVERIFY(param.value("regexp").isString());
        QCOMPARE(param.value("regexp").toString(), QString());
        QCOMPARE(param.value("language").toString(), QStringLiteral("zh_CN"));
        // Comes from the view model, not from the record.
        QCOMPARE(param.value("customerWid").toString(), QStringLiteral("700123"));
        QCOMPARE(param.value("isDefault").toString(), QStringLiteral("1"));
        QCOMPARE(param.value("cellHeight").toDouble(), 0.0);
        // Fields that were never set are left out of the body, so a new address is sent without an
        // addressId.
        QVERIFY(!param.contains("houseNumber"));
        QVERIFY(!param.contains("addressId"));
        // The phone number never reaches the log in clear.
        QVERIFY(!m_log.join('\n').contains(QStringLiteral("13812345678")));
    }

    void saveFailureCarriesTheServerMessage()
    {
        auto vm = viewModel();
        vm->addressModel.name = QStringLiteral("张三");
        vm->addressModel.phone = QStringLiteral("13812345678");
        // A non-zero errcode makes the reply a failure, and its errmsg must reach the callback
        // word for word.
        m_gateway->setFixture(kShipSaveApi, QJsonObject{{"errcode", "31001"}, {"errmsg", "收货地址数量已达上限"}});
        ShipOutcome outcome;
        vm->saveDeliveryAddressFinish(shipRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, QStringLiteral("收货地址数量已达上限"));
    }

    // Fields in the reply replace those of the record and the others stay, which is why the house
    // number typed beforehand survives.
    void recognitionMergesTheReply()
    {
        auto vm = viewModel();
        vm->addressModel.houseNumber = QStringLiteral("3单元1202");
        ShipOutcome outcome;
        vm->identifyAddressWithAddressString(QStringLiteral("李晓梅 13912345678 浙江省杭州市西湖区文三路478号"),
                                             shipRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.success);
        QCOMPARE(outcome.message, QStringLiteral("识别成功！"));
        const QJsonObject param = m_gateway->lastParam(kShipIdentifyApi);
        // The flag is sent as text, not as a number or a boolean.
        QCOMPARE(param.value("onlyAddress").toString(), QStringLiteral("0"));
        QVERIFY(param.value("deliveryInfo").toString().startsWith(QStringLiteral("李晓梅")));
        QCOMPARE(vm->addressModel.name, QStringLiteral("李晓梅"));
        QCOMPARE(vm->addressModel.houseNumber, QStringLiteral("3单元1202"));
        // Compares section 0, whose rows must already be rebuilt from the merged record when the
        // callback runs. The region row joins its level names with blanks.
        QCOMPARE(shipRowContents(*vm).mid(0, 5),
                 (QStringList{"李晓梅", "13912345678", "浙江省 杭州市 西湖区 文新街道", "文三路 478 号华星时代广场",
                              "3单元1202"}));

        // What the server alone sends goes back unchanged in the next save.
        ShipOutcome saved;
        vm->saveDeliveryAddressFinish(shipRecord(saved));
        QTRY_COMPARE(saved.calls, 1);
        const QJsonObject body = m_gateway->lastParam(kShipSaveApi);
        // The test never set these four fields; they came with the recognition reply and were kept
        // in the record.
        QCOMPARE(body.value("countryCode").toString(), QStringLiteral("CN"));
        QCOMPARE(body.value("countryName").toString(), QStringLiteral("中国"));
        QCOMPARE(body.value("source").toString(), QStringLiteral("2"));
        QCOMPARE(body.value("mapType").toString(), QStringLiteral("1"));
        QVERIFY(!body.contains("confidence")); // not a record field
    }

    void partialReplyChangesOnlyItsFields()
    {
        auto vm = viewModel();
        vm->addressModel.name = QStringLiteral("周杰");
        vm->addressModel.phone = QStringLiteral("13600002222");
        vm->addressModel.houseNumber = QStringLiteral("8号楼");
        vm->addressModel.isDefault = QStringLiteral("1");
        // Puts the hand-set fields on the rows first, so that the row taken next is the one in use
        // before the merge.
        vm->reloadData();
        const auto oldRow = vm->sections[0][0];
        m_gateway->setFixture(kShipIdentifyApi, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                                           {"data", QJsonObject{{"provinceName", "北京市"},
                                                                                {"cityName", "北京市"}}}});
        ShipOutcome outcome;
        vm->identifyAddressWithAddressString(QStringLiteral("北京市"), shipRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QCOMPARE(vm->addressModel.name, QStringLiteral("周杰"));
        QCOMPARE(vm->addressModel.phone, QStringLiteral("13600002222"));
        QCOMPARE(vm->addressModel.provinceName, QStringLiteral("北京市"));
        // Province and city have the same name, so the region shows it once.
        QCOMPARE(vm->sections[0][2]->content, QStringLiteral("北京市"));
        // The house number and the default flag were not in the reply, so the rebuilt rows must
        // still show the values set above.
        QCOMPARE(vm->sections[0][4]->content, QStringLiteral("8号楼"));
        QCOMPARE(vm->sections[3][0]->value, QStringLiteral("1"));
        QVERIFY(vm->sections[0][0] != oldRow); // rows are new objects after a rebuild
    }

    void recognitionEdges()
    {
        auto vm = viewModel();
        vm->addressModel.name = QStringLiteral("周杰");
        ShipOutcome empty;
        // Empty text is reported as a success at once, without a request and without touching the
        // record.
        vm->identifyAddressWithAddressString(QString(), shipRecord(empty));
        QCOMPARE(empty.calls, 1);
        QVERIFY(empty.success);
        QCOMPARE(empty.message, QStringLiteral("识别成功！"));
        QCOMPARE(m_gateway->received().size(), 0);

        // The errcode says success, but data is text where an object is expected, so the result is
        // a failure and nothing is merged.
        m_gateway->setFixture(kShipIdentifyApi, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", "无法识别"}});
        ShipOutcome notObject;
        vm->identifyAddressWithAddressString(QStringLiteral("乱码"), shipRecord(notObject));
        QTRY_COMPARE(notObject.calls, 1);
        QVERIFY(!notObject.success);
        QCOMPARE(vm->addressModel.name, QStringLiteral("周杰"));

        SandboxGateway::Behaviour garbage;
        // Makes the gateway answer with a body that can't be parsed. The callback must still come
        // exactly once, and the record must stay as it was.
        garbage.malformedBody = true;
        m_gateway->setBehaviour(kShipIdentifyApi, garbage);
        ShipOutcome malformed;
        vm->identifyAddressWithAddressString(QStringLiteral("乱码"), shipRecord(malformed));
        QTRY_COMPARE(malformed.calls, 1);
        QVERIFY(!malformed.success);
        QCOMPARE(vm->addressModel.name, QStringLiteral("周杰"));
    }

    // The names are joined with single blanks and empty ones are skipped. A province equal to its
    // city appears once: "上海市", "上海市", "徐汇区" gives "上海市 徐汇区". A province with nothing below it
    // gives no text at all, while a city and district without a province are still shown.
    void regionText_data()
    {
        QTest::addColumn<QStringList>("names"); // province, city, district, street
        QTest::addColumn<QString>("text");
        QTest::newRow("municipality") << QStringList{"上海市", "上海市", "徐汇区", ""} << "上海市 徐汇区";
        QTest::newRow("all four") << QStringList{"浙江省", "杭州市", "西湖区", "北山街道"} << "浙江省 杭州市 西湖区 北山街道";
        QTest::newRow("province alone") << QStringList{"浙江省", "", "", ""} << "";
        QTest::newRow("no province") << QStringList{"", "杭州市", "西湖区", ""} << "杭州市 西湖区";
    }

    void regionText()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        QNShippingAddressModel record;
        record.provinceName = names[0];
        record.cityName = names[1];
        record.districtName = names[2];
        // The fourth name, the street, is held in areaName.
        record.areaName = names[3];
        QCOMPARE(QNShippingAddressAddViewModel::regionText(record), text);
    }

    void divisionOfACoordinate()
    {
        auto vm = viewModel();
        vm->addressModel.name = QStringLiteral("陈晨");
        ShipOutcome outcome;
        vm->queryDivisionByLocationLatitude(QStringLiteral("22.540503"), QStringLiteral("113.934528"), shipRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.success);
        // A success here carries no message, unlike recognition, which reports a text.
        QVERIFY(outcome.message.isEmpty());
        const QJsonObject param = m_gateway->lastParam(kShipDivisionApi);
        QCOMPARE(param.value("latitude").toString(), QStringLiteral("22.540503"));
        QCOMPARE(param.value("longitude").toString(), QStringLiteral("113.934528"));
        // The reply only brings location fields, so the name entered before stays.
        QCOMPARE(vm->addressModel.name, QStringLiteral("陈晨"));
        QCOMPARE(vm->addressModel.districtCode, QStringLiteral("440305"));
        QCOMPARE(vm->addressModel.latitude, QStringLiteral("22.540503"));
        QCOMPARE(vm->sections[0][2]->content, QStringLiteral("广东省 深圳市 南山区 粤海街道"));

        ShipOutcome blank;
        // Missing coordinates don't stop the request; it goes out without latitude and longitude
        // members.
        vm->queryDivisionByLocationLatitude(QString(), QString(), shipRecord(blank));
        QTRY_COMPARE(blank.calls, 1);
        QCOMPARE(m_gateway->count(kShipDivisionApi), 2); // still sent
        QCOMPARE(shipBusinessKeys(m_gateway->lastParam(kShipDivisionApi)), QStringList());

        SandboxGateway::Behaviour busy;
        busy.errcode = QStringLiteral("500");
        busy.errmsg = QStringLiteral("定位服务繁忙");
        m_gateway->setBehaviour(kShipDivisionApi, busy);
        // Set by hand to a city other than the one already merged, so a failed query that still
        // changed the record would be noticed.
        vm->addressModel.cityName = QStringLiteral("东莞市");
        ShipOutcome failed;
        vm->queryDivisionByLocationLatitude(QStringLiteral("1"), QStringLiteral("2"), shipRecord(failed));
        QTRY_COMPARE(failed.calls, 1);
        QVERIFY(!failed.success);
        QCOMPARE(failed.message, QStringLiteral("定位服务繁忙"));
        QCOMPARE(vm->addressModel.cityName, QStringLiteral("东莞市"));
    }

    // Walks through three pages of one search: the first has hits, the second is an empty but
    // valid page, and the third has no list and counts as a failure.
    void search()
    {
        auto vm = viewModel();
        QList<QNAddressSearchItemModel> hits;
        int calls = 0;
        bool ok = false;
        // Used for all three searches, so calls rises from 1 to 3 and each wait names the number
        // it expects.
        auto record = [&](bool success, const QList<QNAddressSearchItemModel> &items) {
            ++calls;
            ok = success;
            hits = items;
        };
        vm->searchAddressWithTitle(QStringLiteral("华星"), 1, record);
        QTRY_COMPARE(calls, 1);
        QVERIFY(ok);
        QJsonObject param = m_gateway->lastParam(kShipSearchApi);
        // With no city in the record, the query consists of the keywords alone; once cityName is
        // set, the second search carries it too.
        QCOMPARE(param.value("queryParameter").toObject().keys(), QStringList{"keywordList"});
        // The title is sent as an array with a single element.
        QCOMPARE(param.value("queryParameter").toObject().value("keywordList").toArray(), QJsonArray{"华星"});
        QCOMPARE(param.value("pageSize").toInt(), 10);
        QCOMPARE(hits.size(), 2);
        QCOMPARE(hits[0].name, QStringLiteral("华星时代广场"));
        // Coordinates are kept as text and compared digit for digit, with no rounding.
        QCOMPARE(hits[0].latitude, QStringLiteral("30.27697"));
        QCOMPARE(hits[1].longitude, QStringLiteral("120.12087"));

        vm->addressModel.cityName = QStringLiteral("杭州市");
        vm->searchAddressWithTitle(QStringLiteral("华星"), 2, record);
        QTRY_COMPARE(calls, 2);
        QVERIFY(ok);
        // An empty page is still a success, so a caller can tell the end of the hits from an
        // error.
        QVERIFY(hits.isEmpty());
        param = m_gateway->lastParam(kShipSearchApi);
        QCOMPARE(param.value("pageNum").toInt(), 2);
        QCOMPARE(param.value("queryParameter").toObject().value("cityName").toString(), QStringLiteral("杭州市"));

        vm->searchAddressWithTitle(QStringLiteral("华星"), 3, record); // an answer without pageList
        QTRY_COMPARE(calls, 3);
        QVERIFY(!ok);
    }

    void areaCodesAreKept()
    {
        auto vm = viewModel();
        QList<QNAddressPhoneAreaCodeModel> list;
        // Starts with a text of its own, so the later isEmpty check proves that the callback
        // delivered an empty message.
        QString message = QStringLiteral("unset");
        int calls = 0;
        auto record = [&](const QList<QNAddressPhoneAreaCodeModel> &codes, const QString &text) {
            ++calls;
            list = codes;
            message = text;
        };
        vm->queryPhoneAreaCodeFinish(record);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list[1].displayName, QStringLiteral("+852"));
        QCOMPARE(list[1].zone, QStringLiteral("00852"));
        QVERIFY(message.isEmpty());
        QCOMPARE(shipBusinessKeys(m_gateway->lastParam(kShipAreaCodeApi)), QStringList()); // no parameters at all
        vm->queryPhoneAreaCodeFinish(record);
        // The second answer arrives inside the call, with the same four codes and, as the count
        // below shows, no new request.
        QCOMPARE(calls, 2); // from memory, at once
        QCOMPARE(list.size(), 4);
        QCOMPARE(m_gateway->count(kShipAreaCodeApi), 1);

        // A change of area code shows on the phone row after a rebuild and goes with the save.
        vm->phoneAreaCodeModel = list[1];
        // Assigning phoneAreaCodeModel alone doesn't touch the rows; the phone row picks up the
        // new code when they are rebuilt.
        vm->reloadData();
        QCOMPARE(vm->sections[0][1]->subTitle, QStringLiteral("+852"));
        vm->addressModel.name = QStringLiteral("何敏");
        vm->addressModel.phone = QStringLiteral("61234567");
        ShipOutcome saved;
        vm->saveDeliveryAddressFinish(shipRecord(saved));
        QTRY_COMPARE(saved.calls, 1);
        // The pattern belongs to the chosen area code. The number entered fits it: 6 lies in the
        // range 5 to 9 and seven digits follow.
        QCOMPARE(m_gateway->lastParam(kShipSaveApi).value("regexp").toString(), QStringLiteral("^[5-9]\\d{7}$"));
        QCOMPARE(m_gateway->lastParam(kShipSaveApi).value("zone").toString(), QStringLiteral("00852"));
    }

    // Only a list with entries is kept. After an empty one the next query goes to the gateway
    // again, so two queries make two requests here.
    void emptyAreaCodeListAsksAgain()
    {
        auto vm = viewModel();
        m_gateway->setFixture(kShipAreaCodeApi, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{}}});
        int calls = 0;
        auto record = [&](const QList<QNAddressPhoneAreaCodeModel> &, const QString &) { ++calls; };
        vm->queryPhoneAreaCodeFinish(record);
        QTRY_COMPARE(calls, 1);
        vm->queryPhoneAreaCodeFinish(record);
        QTRY_COMPARE(calls, 2);
        QCOMPARE(m_gateway->count(kShipAreaCodeApi), 2);

        // Nothing has been kept so far, so the third query also reaches the gateway and meets this
        // error.
        SandboxGateway::Behaviour busy;
        busy.errcode = QStringLiteral("500");
        busy.errmsg = QStringLiteral("服务繁忙");
        m_gateway->setBehaviour(kShipAreaCodeApi, busy);
        QString message;
        // Starts with one entry, so finding it empty proves that the failed query delivered an
        // empty list along with the server's message.
        QList<QNAddressPhoneAreaCodeModel> list{QNAddressPhoneAreaCodeModel()};
        vm->queryPhoneAreaCodeFinish([&](const QList<QNAddressPhoneAreaCodeModel> &codes, const QString &text) {
            // Raises the same counter as the lambda above, hence the wait for 3.
            ++calls;
            list = codes;
            message = text;
        });
        QTRY_COMPARE(calls, 3);
        QVERIFY(list.isEmpty());
        QCOMPARE(message, QStringLiteral("服务繁忙"));
    }
};

QN_TEST_GUILESS_MAIN(tst_QNShippingAddress)
#include "tst_QNShippingAddress.moc"
