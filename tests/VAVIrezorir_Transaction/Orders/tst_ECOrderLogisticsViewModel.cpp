// The logistics form's state without its page: the rows and bill type that each company and
// delivery way give, the height they add up to, the check a host runs before sending and its
// messages, the service types and their menu, the waybill number's limit, and against the
// sandbox gateway the default, service and quota queries (bodies, replies, a late reply of a
// company no longer chosen) and the paged company and sender-address lists.

#include "ECExpressTypeViewModel.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECShippAddressViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs the view models without a page: helpers build JSON as the server would send it, the mapper
// or the sandbox gateway hands it to a model, and the tests read back rows, messages and request
// bodies. One harness is started for the class and reset before each test row, and each test that
// sends a request sets its own reply first. Replies come asynchronously, so those tests count
// callbacks and wait before they compare. Setting a company drops the service of the previous one,
// so a company is always set before its service.
const QString kLogVmDefaultApi = QStringLiteral("VAVIrezorir.order.queryDefaultExpress");
const QString kLogVmServiceApi = QStringLiteral("VAVIrezorir.order.queryExpressService");
const QString kLogVmQuantityApi = QStringLiteral("VAVIrezorir.order.queryExpressQuantity");
const QString kLogVmAddressApi = QStringLiteral("VAVIrezorir.order.queryMerchantDeliveryAddress");
const QString kLogVmCompanyRoute = QStringLiteral("/zodud/ec/basicMsg/expressCompany");

// Wraps data in the success envelope, whose errcode is the text "0". The parameter is a
// QJsonValue, not an object, so that defaultExpress can also send null or a bare string as data.
QJsonObject logVmAnswer(const QJsonValue &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}};
}

QJsonObject logVmCompany(qint64 billTypeId, const QString &code = QStringLiteral("SF"),
                         const QString &name = QStringLiteral("顺丰速运"))
{
    // The account and channel are derived from the arguments so that a request body can be traced
    // to its company: bill type 2 with code SF gives accountId 3002 and channelCode CH-SF, the
    // values serviceAndQuotaBodies expects.
    return QJsonObject{{"companyName", name},      {"companyCode", code},
                       {"channelCode", "CH-" + code}, {"billTypeId", billTypeId},
                       {"billTypeValue", "面单"},  {"accountId", 3000 + billTypeId}};
}

// Goes through the mapper instead of setting fields, so the tests depend on the same JSON keys as
// a reply from the gateway.
ECExpressesModel logVmCompanyModel(qint64 billTypeId)
{
    return QNModelMapper::map<ECExpressesModel>(logVmCompany(billTypeId));
}

// The names count from 1 while selectServiceTypeAtIndex counts from 0, so index 1 picks T2. With 0
// types the result is still a service, only with an empty list, which differs from having no
// service at all.
QJsonObject logVmService(int types)
{
    QJsonArray list;
    for (int i = 1; i <= types; ++i)
        list.append(QJsonObject{{"expressServiceName", QStringLiteral("服务%1").arg(i)},
                                {"expressServiceType", QStringLiteral("T%1").arg(i)}});
    return QJsonObject{{"expressCode", "SF"}, {"expressCashBizId", "BIZ-1"}, {"expressServiceTypeList", list}};
}

// Page `page` (from 1) of twenty-three companies in pages of ten.
QJsonObject logVmCompanyPage(int page)
{
    QJsonArray list;
    // Page 3 runs from 20 up to qMin(23, 30), giving the three rows C20 to C22; pages 1 and 2 give
    // ten each. The bill types cycle through 1, 2 and 3.
    for (int i = (page - 1) * 10; i < qMin(23, page * 10); ++i)
        list.append(logVmCompany(1 + i % 3, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("快递%1").arg(i)));
    // The total stays 23 on every page, even where the list holds ten rows or three.
    return logVmAnswer(QJsonObject{{"pageList", list}, {"totalCount", 23}});
}
} // namespace

// Qt Test runs the private slots in their order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with init() before each run.
class tst_ECOrderLogisticsViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started in, so it is destroyed first and the directory
    // still exists while the harness goes away.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Gives each test a model of its own, so no company, service or number carries over between
    // rows. The top space is switched on here; rowsByCompany overrides it where the height without
    // it matters.
    std::unique_ptr<ECOrderLogisticsViewModel> makeModel()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderLogisticsViewModel>(this);
        model->shoTopSpace = true;
        return model;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        // The company list is requested by a route that begins with /zodud, the prefix registered
        // here; the other queries go by API name.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // A failed check in init() makes Qt Test skip the test function, so no test runs on a
        // harness that was not reset.
        QVERIFY(m_harness.reset());
        ECTestStore::actAsStore();
        QNSVP::dismissAll();
        // Several validation rows expect the same text, such as "请选择快递公司". A message left from an
        // earlier row would satisfy the wait for the last message even if the current row showed
        // nothing.
        QNSVP::clearRecentMessages();
    }

    void rowsByCompany_data()
    {
        QTest::addColumn<int>("billTypeId"); // -1: no company
        QTest::addColumn<int>("signType");
        QTest::addColumn<bool>("topSpace");
        QTest::addColumn<QStringList>("rows");
        // The form numbers its bill types differently from the company: company types 1, 2 and 3
        // become 3, 1 and 2, while an unknown type or no company gives 0. The delivery way does
        // not alter it: "no logistics" with company type 2 still expects 1.
        QTest::addColumn<int>("formBillType");
        QTest::addColumn<double>("height");
        const QString dw = "deliveryWay", cc = "courierCompany", st = "serviceType", sa = "shippingAddress",
                      cn = "courierNumber";
        // The expected heights are 50 for each row plus 15 with the top space or 0.01 without it:
        // two rows give 115, four rows give 215, and four rows without the space give 200.01.
        QTest::newRow("no company") << -1 << 0 << true << QStringList{dw, cc} << 0 << 115.0;
        QTest::newRow("typed number (1)") << 1 << 0 << true << QStringList{dw, cc, cn} << 3 << 165.0;
        QTest::newRow("waybill from a quota (2)") << 2 << 0 << true << QStringList{dw, cc, st, sa} << 1 << 215.0;
        QTest::newRow("electronic waybill (3)") << 3 << 0 << true << QStringList{dw, cc, st, sa} << 2 << 215.0;
        // A company of an unknown bill type is checked for a number: it gets the row to type it.
        QTest::newRow("unknown bill type (9)") << 9 << 0 << true << QStringList{dw, cc, cn} << 0 << 165.0;
        QTest::newRow("unknown bill type (0)") << 0 << 0 << true << QStringList{dw, cc, cn} << 0 << 165.0;
        QTest::newRow("no logistics") << 2 << 1 << true << QStringList{dw} << 1 << 65.0;
        QTest::newRow("no logistics, no top space") << 1 << 1 << false << QStringList{dw} << 3 << 50.01;
        QTest::newRow("no top space") << 3 << 0 << false << QStringList{dw, cc, st, sa} << 2 << 200.01;
    }
    void rowsByCompany()
    {
        QFETCH(int, billTypeId);
        QFETCH(int, signType);
        QFETCH(bool, topSpace);
        QFETCH(QStringList, rows);
        QFETCH(int, formBillType);
        QFETCH(double, height);
        auto model = makeModel();
        model->shoTopSpace = topSpace;
        int rebuilds = 0;
        model->logisticsTypeBlock = [&rebuilds] { ++rebuilds; };
        // Only -1 stands for no company; 0 is a bill type that a company can carry and has its own
        // table row, so the test is for zero or more. Clearing the company must also call the
        // rebuild block.
        if (billTypeId >= 0)
            model->setExpressesModel(logVmCompanyModel(billTypeId));
        else
            model->setExpressesModel(std::nullopt);
        QVERIFY(rebuilds >= 1);
        // Setting a company may rebuild more than once, so only a minimum was checked above.
        // Changing the delivery way must rebuild exactly once, hence the count is taken just
        // before it.
        const int before = rebuilds;
        model->setLogisticsSignType(signType);
        QCOMPARE(rebuilds, before + 1);
        QCOMPARE(model->cellTypes, rows);
        // QCOMPARE needs the same type on both sides, so the int from the table is cast to the
        // model's unsigned type.
        QCOMPARE(model->logisticsbillType(), quint64(formBillType));
        QCOMPARE(model->viewHeitht, height);
    }

    // "无需物流" and back: the rows of the kept company come back with its values.
    void deliveryWayKeepsValues()
    {
        auto model = makeModel();
        model->setExpressesModel(logVmCompanyModel(1));
        // Filled in before both switches, so that clearing it on the way to "无需物流" or on the way
        // back would show in the comparisons at the end.
        model->sacnNo = QStringLiteral("SF100");
        model->setLogisticsSignType(1);
        QCOMPARE(model->cellTypes, QStringList{"deliveryWay"});
        QCOMPARE(model->validationMessage(), QString());
        model->setLogisticsSignType(0);
        QCOMPARE(model->cellTypes, (QStringList{"deliveryWay", "courierCompany", "courierNumber"}));
        QCOMPARE(model->sacnNo, QStringLiteral("SF100"));
        QCOMPARE(model->expressesModel()->companyCode, QStringLiteral("SF"));
    }

    void menuTitles()
    {
        auto model = makeModel();
        QCOMPARE(model->orderMenuTitles(), (QStringList{"需要物流", "无需物流", "取消"}));
        // A distribution order loses the choice "无需物流", and clearing the flag must bring it back.
        // The list is therefore read three times, before, during and after, before titles of the
        // host's own replace it.
        model->setIsDistribution(true);
        QCOMPARE(model->orderMenuTitles(), (QStringList{"需要物流", "取消"}));
        model->setIsDistribution(false);
        QCOMPARE(model->orderMenuTitles(), (QStringList{"需要物流", "无需物流", "取消"}));
        model->setOrderMenuTitles({"物流退货", "到店退货", "取消"});
        QCOMPARE(model->orderMenuTitles(), (QStringList{"物流退货", "到店退货", "取消"}));
        // This test sets neither the channel, the delivery way nor a company, so these are the
        // values the model holds by itself. The channel is 2 here, whereas companyPages asks for
        // channel 0 explicitly.
        QCOMPARE(model->expressChannel, quint64(2));
        QCOMPARE(model->logisticsSignType(), qint64(0));
        QCOMPARE(model->logisticsbillType(), quint64(0));
    }

    void serviceTypes_data()
    {
        QTest::addColumn<int>("types"); // -1: no service
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no service") << -1 << QStringList() << QString();
        QTest::newRow("no types") << 0 << QStringList() << QString();
        QTest::newRow("one type is taken at once") << 1 << QStringList() << QStringLiteral("服务1");
        QTest::newRow("three types, a menu of four") << 3 << QStringList{"服务1", "服务2", "服务3", "取消"} << QString();
    }
    void serviceTypes()
    {
        QFETCH(int, types);
        QFETCH(QStringList, menu);
        QFETCH(QString, chosen);
        auto model = makeModel();
        model->setExpressesModel(logVmCompanyModel(2));
        if (types >= 0)
            model->setServiceModel(QNModelMapper::map<ECExpressServiceModel>(logVmService(types)));
        QCOMPARE(model->servicesTitles, menu);
        // Tells the first two table rows apart: both have an empty menu and no chosen name, but 0
        // types leaves a service in place while -1 leaves none.
        QCOMPARE(model->serviceModel().has_value(), types >= 0);
        if (model->serviceModel())
            QCOMPARE(model->serviceModel()->selServiceType.expressServiceName, chosen);
        if (types >= 2) {
            QVERIFY(model->selectServiceTypeAtIndex(1));
            QCOMPARE(model->serviceModel()->selServiceType.expressServiceType, QStringLiteral("T2"));
            // The menu has one entry more than there are types. With three types, index 3 is a
            // valid menu position but lies past the last type, so the call has to return false.
            QVERIFY(!model->selectServiceTypeAtIndex(types)); // "取消" is no type
        }
        // A new company starts without a service.
        model->setExpressesModel(logVmCompanyModel(3));
        QVERIFY(!model->serviceModel());
        QCOMPARE(model->servicesTitles, QStringList());
    }

    void validation_data()
    {
        QTest::addColumn<int>("signType");
        QTest::addColumn<QJsonObject>("company"); // empty: none
        QTest::addColumn<int>("serviceTypes");     // -1: no service
        QTest::addColumn<int>("chooseType");       // -1: none chosen
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("quota");            // -1: none loaded
        QTest::addColumn<QString>("sacnNo");
        QTest::addColumn<QString>("message");
        // The rows for a quota company fill in everything except one thing, so the message can
        // only come from that gap. "no address", for instance, has a chosen type and 5 numbers
        // left. Together they fix the order of the checks: company, service type, address, then
        // quota.
        const QJsonObject none;
        QJsonObject noCode = logVmCompany(1);
        // The two incomplete companies cover two kinds of absence: here the code is present but
        // empty, below the name is missing altogether. Both must count as no company, even when
        // the remaining fields are filled.
        noCode.insert("companyCode", "");
        QJsonObject noName = logVmCompany(2);
        noName.remove("companyName");
        QTest::newRow("no logistics needs nothing") << 1 << none << -1 << -1 << "" << -1 << "" << "";
        QTest::newRow("no company") << 0 << none << -1 << -1 << "" << -1 << "" << "请选择快递公司";
        QTest::newRow("company without code") << 0 << noCode << -1 << -1 << "" << -1 << "SF1" << "请选择快递公司";
        QTest::newRow("company without name") << 0 << noName << 1 << 0 << "杭州" << 5 << "" << "请选择快递公司";
        QTest::newRow("typed: no number") << 0 << logVmCompany(1) << -1 << -1 << "" << -1 << "" << "请输入快递单号";
        QTest::newRow("typed: number") << 0 << logVmCompany(1) << -1 << -1 << "" << -1 << "SF1" << "";
        QTest::newRow("unknown bill type: no number") << 0 << logVmCompany(9) << -1 << -1 << "" << -1 << "" << "请输入快递单号";
        QTest::newRow("unknown bill type: number") << 0 << logVmCompany(9) << -1 << -1 << "" << -1 << "SF1" << "";
        QTest::newRow("quota: no service") << 0 << logVmCompany(2) << -1 << -1 << "杭州" << 5 << "" << "请选择服务类型";
        QTest::newRow("quota: type not chosen") << 0 << logVmCompany(2) << 2 << -1 << "杭州" << 5 << "" << "请选择服务类型";
        QTest::newRow("quota: no address") << 0 << logVmCompany(2) << 2 << 1 << "" << 5 << "" << "请选择发货地址";
        // No type is chosen by index here, yet the service check passes, because a service with a
        // single type takes that type as soon as it is set.
        QTest::newRow("quota: used up") << 0 << logVmCompany(2) << 1 << -1 << "杭州" << 0 << "" << "单号剩余量0";
        QTest::newRow("quota: never loaded") << 0 << logVmCompany(2) << 1 << -1 << "杭州" << -1 << "" << "单号剩余量0";
        // Uses -3 because -1 already means that no quota was loaded. The message shows 0, not the
        // negative number.
        QTest::newRow("quota: below zero") << 0 << logVmCompany(2) << 1 << -1 << "杭州" << -3 << "" << "单号剩余量0";
        QTest::newRow("quota: left") << 0 << logVmCompany(2) << 1 << -1 << "杭州" << 5 << "" << "";
        QTest::newRow("electronic: no quota needed") << 0 << logVmCompany(3) << 1 << -1 << "杭州" << -1 << "" << "";
        QTest::newRow("electronic: no address") << 0 << logVmCompany(3) << 3 << 2 << "" << -1 << "" << "请选择发货地址";
    }
    void validation()
    {
        QFETCH(int, signType);
        QFETCH(QJsonObject, company);
        QFETCH(int, serviceTypes);
        QFETCH(int, chooseType);
        QFETCH(QString, address);
        QFETCH(int, quota);
        QFETCH(QString, sacnNo);
        QFETCH(QString, message);
        auto model = makeModel();
        // The company comes first because setting one clears the service, and the type can be
        // chosen only once a service is there. Setting them in another order would make the quota
        // rows fail for want of a service.
        if (!company.isEmpty())
            model->setExpressesModel(QNModelMapper::map<ECExpressesModel>(company));
        if (serviceTypes >= 0)
            model->setServiceModel(QNModelMapper::map<ECExpressServiceModel>(logVmService(serviceTypes)));
        if (chooseType >= 0)
            QVERIFY(model->selectServiceTypeAtIndex(chooseType));
        model->shippAddressModel.address = address;
        // Compared with -1 itself rather than tested for zero or more, so that the row with -3
        // really loads a negative quota.
        if (quota != -1) {
            ECExpressQuantityModel left;
            left.quantity = quota;
            model->quantityModel = left;
        }
        model->sacnNo = sacnNo;
        model->setLogisticsSignType(signType);
        QCOMPARE(model->validationMessage(), message);
        // The host's check shows the same text, below the centre, for two seconds.
        QCOMPARE(model->valiuelogisticsSign(), message.isEmpty());
        if (!message.isEmpty()) {
            QTRY_COMPARE(QNSVP::lastMessage(), message);
            QCOMPARE(QNSVP::currentOffsetY() > 0, true);
        }
    }

    void waybillEdits_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("cut");
        const QString a30(30, QLatin1Char('A'));
        // At 32 characters this fills the field to its limit. The room for new text is 32 minus
        // what remains after the selection is removed, so replacing 5 characters by 5 fits without
        // a cut.
        const QString full(32, QLatin1Char('8'));
        const QString forty = QStringLiteral("1234567890123456789012345678901234567890");
        QTest::newRow("typing") << "SF12" << 4 << 0 << "3" << "SF123" << false;
        QTest::newRow("40 pasted into an empty field keeps 32") << "" << 0 << 0 << forty << forty.left(32) << true;
        // Thirty characters leave room for two: XY goes in at position 10, Z is dropped, and the
        // twenty characters behind stay, giving 32. The inserted text is shortened, not the end of
        // the whole number.
        QTest::newRow("pasted into the middle keeps the tail")
            << a30 << 10 << 0 << "XYZ" << QString(10, QLatin1Char('A')) + "XY" + QString(20, QLatin1Char('A')) << true;
        QTest::newRow("a replaced selection makes room") << full << 0 << 5 << "12345" << "12345" + full.mid(5) << false;
        QTest::newRow("a longer replacement is cut") << full << 0 << 2 << "ABCDE" << "AB" + full.mid(2) << true;
        QTest::newRow("a full field refuses more and keeps its text") << full << 32 << 0 << "X" << full << true;
        QTest::newRow("deleting is always allowed") << full << 5 << 1 << "" << full.left(5) + full.mid(6) << false;
        // The edit is applied where the text ends, never by emptying the field.
        QTest::newRow("a range past the end is clamped") << "SF12" << 10 << 3 << "9" << "SF129" << false;
        // The emoji takes two UTF-16 units and only one is free. Cutting after the first would
        // leave a lone surrogate, so nothing is inserted, the text stays at 31 and the edit still
        // counts as cut.
        QTest::newRow("half a character is not inserted")
            << QString(31, QLatin1Char('B')) << 31 << 0 << QString::fromUtf8("\xF0\x9F\x98\x80") << QString(31, QLatin1Char('B'))
            << true;
    }
    void waybillEdits()
    {
        QFETCH(QString, current);
        QFETCH(int, location);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QFETCH(bool, cut);
        // Starts as the opposite of the expected value, so the comparison passes only if the
        // function writes its output in both cases, including when nothing was cut.
        bool wasCut = !cut;
        QCOMPARE(ECOrderLogisticsViewModel::editedSacnNo(current, location, length, replacement, &wasCut), result);
        QCOMPARE(wasCut, cut);
        QVERIFY(result.size() <= 32);
    }

    void defaultExpress_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("company"); // expected expressesID, empty: none
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("rows");
        const QJsonObject address{{"id", "A2"}, {"address", "浙江省杭州市西湖区文三路 90 号"}, {"name", "仓库"},
                                  {"mobile", "13800000002"}};
        // The expected identifier joins the company code and its bill type, SF and 2, as SF_2.
        // Type 2 also explains the service and address rows.
        QTest::newRow("company and address")
            << logVmAnswer(QJsonObject{{"addressInfo", address}, {"companyInfo", logVmCompany(2)}}) << true << ""
            << "SF_2" << "浙江省杭州市西湖区文三路 90 号"
            << QStringList{"deliveryWay", "courierCompany", "serviceType", "shippingAddress"};
        QTest::newRow("no default company")
            << logVmAnswer(QJsonObject{{"addressInfo", address}}) << true << "" << "" << "浙江省杭州市西湖区文三路 90 号"
            << QStringList{"deliveryWay", "courierCompany"};
        // Null data counts as success with nothing chosen, for a store that has no defaults. Data
        // of another kind, in the next row, is a failure with the model's own message, while a
        // refusal passes on the server's errmsg.
        QTest::newRow("nothing set yet") << logVmAnswer(QJsonValue::Null) << true << "" << "" << ""
                                         << QStringList{"deliveryWay", "courierCompany"};
        QTest::newRow("data of the wrong kind") << logVmAnswer(QStringLiteral("oops")) << false << "默认快递信息格式错误"
                                                << "" << "" << QStringList{"deliveryWay", "courierCompany"};
        QTest::newRow("refused") << QJsonObject{{"errcode", "60001"}, {"errmsg", "未开通电子面单"}} << false
                                 << "未开通电子面单" << "" << "" << QStringList{"deliveryWay", "courierCompany"};
    }
    void defaultExpress()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);
        QFETCH(QString, company);
        QFETCH(QString, address);
        QFETCH(QStringList, rows);
        gateway()->setFixture(kLogVmDefaultApi, answer);
        auto model = makeModel();
        // Emptied so that the final comparison proves the query rebuilt the rows itself; otherwise
        // rows from the model's creation could pass for it in the failure cases.
        model->cellTypes.clear();
        int successes = 0;
        QStringList failures;
        model->queryDefaultExpressSuccessBlock([&](const QJsonValue &) { ++successes; },
                                               [&](const QString &text) { failures << text; });
        // Waits for either outcome, so a wrong one ends the wait at once and is reported by the
        // comparisons below instead of as a timeout.
        QTRY_VERIFY(successes + failures.size() > 0);
        QCOMPARE(successes, succeeds ? 1 : 0);
        QCOMPARE(failures, succeeds ? QStringList() : QStringList{message});
        QCOMPARE(gateway()->count(kLogVmDefaultApi), 1);
        QCOMPARE(model->expressesModel() ? model->expressesModel()->expressesID() : QString(), company);
        QCOMPARE(model->shippAddressModel.address, address);
        // Rows follow the state in both cases.
        QCOMPARE(model->cellTypes, rows);
    }

    // The service query names the company, the quota query its channel and account.
    void serviceAndQuotaBodies()
    {
        gateway()->setFixture(kLogVmServiceApi, logVmAnswer(logVmService(2)));
        gateway()->setFixture(kLogVmQuantityApi, logVmAnswer(QJsonObject{{"quantity", 7}}));
        auto model = makeModel();
        QJsonObject noChannel = logVmCompany(2);
        noChannel.remove("channelCode");
        for (const QJsonObject &company : {logVmCompany(2), noChannel}) {
            // Forgets the requests of the previous round. Otherwise lastParam could return the
            // first company's body, and the check for the missing channel would look at the wrong
            // request.
            gateway()->clearReceived();
            model->setExpressesModel(QNModelMapper::map<ECExpressesModel>(company));
            int answers = 0;
            // No failure callback is passed to either query; a failed one would leave the count
            // below 2 and show up as a timeout of the wait.
            model->queryExpressServiceSuccessBlock([&](const QJsonValue &) { ++answers; }, nullptr);
            model->queryExpressQuantitySuccessBlock([&](const QJsonValue &) { ++answers; }, nullptr);
            QTRY_COMPARE(answers, 2);
            const QJsonObject service = gateway()->lastParam(kLogVmServiceApi);
            QCOMPARE(service.value("companyCode").toString(), QStringLiteral("SF"));
            QCOMPARE(service.value("billTypeId").toInteger(), 2);
            QCOMPARE(service.value("accountId").toInteger(), 3002);
            const QJsonObject quota = gateway()->lastParam(kLogVmQuantityApi);
            QCOMPARE(quota.value("accountId").toInteger(), 3002);
            // The quota is asked by account and channel alone, so the company's code and bill type
            // must not appear in this body.
            QVERIFY(!quota.contains("companyCode"));
            QVERIFY(!quota.contains("billTypeId"));
            // An absent channel is left out, not sent empty.
            QCOMPARE(service.contains("channelCode"), company.contains("channelCode"));
            QCOMPARE(quota.contains("channelCode"), company.contains("channelCode"));
            if (company.contains("channelCode"))
                QCOMPARE(quota.value("channelCode").toString(), QStringLiteral("CH-SF"));
            QCOMPARE(model->servicesTitles, (QStringList{"服务1", "服务2", "取消"}));
            QCOMPARE(model->serviceModel()->expressCashBizId, QStringLiteral("BIZ-1"));
            QCOMPARE(model->quantityModel->quantity, qint64(7));
        }
    }

    // A reply for a company no longer chosen changes nothing and calls nothing.
    void lateReplyOfAnEarlierCompany()
    {
        gateway()->setFixture(kLogVmServiceApi, logVmAnswer(logVmService(3)));
        gateway()->setFixture(kLogVmQuantityApi, logVmAnswer(QJsonObject{{"quantity", 9}}));
        SandboxGateway::Behaviour hold;
        // The gateway keeps the replies back until release() is called, which lets the company
        // change while both queries are under way.
        hold.hold = true;
        gateway()->setBehaviour(kLogVmServiceApi, hold);
        gateway()->setBehaviour(kLogVmQuantityApi, hold);
        auto model = makeModel();
        model->setExpressesModel(logVmCompanyModel(2));
        int calls = 0;
        model->queryExpressServiceSuccessBlock([&](const QJsonValue &) { ++calls; }, [&](const QString &) { ++calls; });
        model->queryExpressQuantitySuccessBlock([&](const QJsonValue &) { ++calls; }, [&](const QString &) { ++calls; });
        // Both requests must have reached the gateway before the company changes; only then are
        // the replies released below really late ones.
        QTRY_COMPARE(gateway()->heldCount(kLogVmServiceApi), 1);
        QTRY_COMPARE(gateway()->heldCount(kLogVmQuantityApi), 1);
        model->setExpressesModel(logVmCompanyModel(3));
        gateway()->release(kLogVmServiceApi);
        gateway()->release(kLogVmQuantityApi);
        // Waits until no transfer is running. Checking the count straight after the release would
        // find 0 merely because the replies had not arrived yet.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(calls, 0);
        QVERIFY(!model->serviceModel());
        QVERIFY(!model->quantityModel);
        QCOMPARE(model->servicesTitles, QStringList());
    }

    // Twenty-three companies come as pages of 10, 10 and 3, each asked for its channel.
    void companyPages()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECExpressTypeViewModel>(this);
        model->expressChannel = 0;
        QList<bool> more;
        int page = 0;
        // Sets the reply for the coming page before asking, since the route holds one reply at a
        // time. The test keeps its own page number, and the model's is checked through pageIndex
        // in the request. Returns false if no callback comes in time.
        auto load = [&](bool refresh) {
            page = refresh ? 1 : page + 1;
            gateway()->setFixture(kLogVmCompanyRoute, logVmCompanyPage(page));
            const qsizetype before = more.size();
            // A failure also adds false, which looks like a last page. The check for 23 rows after
            // the third load rules that out.
            model->loadDatas(refresh, [&](bool has) { more << has; }, [&] { more << false; });
            return QTest::qWaitFor([&] { return more.size() > before; }, QNTestRunner::kPatienceMs);
        };
        QVERIFY(load(true));
        QCOMPARE(model->dataList().size(), 10);
        // Counts the rows loaded so far, not the server's total: 10 after the first page although
        // the reply says 23, and 23 only after the third.
        QCOMPARE(model->loadTotalCount, 10);
        QCOMPARE(gateway()->lastParam(kLogVmCompanyRoute).value("pageIndex").toInt(), 1);
        QCOMPARE(gateway()->lastParam(kLogVmCompanyRoute).value("pageSize").toInt(), 10);
        QCOMPARE(gateway()->lastParam(kLogVmCompanyRoute).value("expressChannel").toInt(), 0);
        // toInt() also gives 0 for a missing key, so the comparison above cannot tell a channel of
        // 0 from one left out; this check does.
        QVERIFY(gateway()->lastParam(kLogVmCompanyRoute).contains("expressChannel"));
        QVERIFY(load(false));
        QCOMPARE(gateway()->lastParam(kLogVmCompanyRoute).value("pageIndex").toInt(), 2);
        QVERIFY(load(false));
        QCOMPARE(gateway()->lastParam(kLogVmCompanyRoute).value("pageIndex").toInt(), 3);
        QCOMPARE(more, (QList<bool>{true, true, false}));
        QCOMPARE(model->dataList().size(), 23);
        QCOMPARE(model->loadTotalCount, 23);
        QCOMPARE(model->expressAt(22)->companyCode, QStringLiteral("C22"));
        // Pulling again starts over.
        QVERIFY(load(true));
        // Ten rows, not 33: a refresh replaces the list instead of adding to it, and there are
        // more pages again.
        QCOMPARE(model->dataList().size(), 10);
        QCOMPARE(model->loadTotalCount, 10);
        QCOMPARE(more.last(), true);
    }

    // A list of the wrong kind is an error with its message; the rows already read stay.
    void malformedCompanyPage()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECExpressTypeViewModel>(this);
        gateway()->setFixture(kLogVmCompanyRoute, logVmCompanyPage(1));
        std::optional<bool> outcome;
        model->loadDatas(true, [&](bool) { outcome = true; }, [&] { outcome = false; });
        QTRY_VERIFY(outcome.has_value());
        QCOMPARE(model->dataList().size(), 10);
        gateway()->setFixture(kLogVmCompanyRoute,
                              logVmAnswer(QJsonObject{{"pageList", "not a list"}, {"totalCount", 23}}));
        // Cleared so that the next wait ends on the second load's callback and not on the value
        // left by the first.
        outcome.reset();
        // This load is a refresh, which would normally replace the rows. They must survive a bad
        // reply, so the old list may be given up only after the new one has been read.
        model->loadDatas(true, [&](bool) { outcome = true; }, [&] { outcome = false; });
        QTRY_VERIFY(outcome.has_value());
        QCOMPARE(*outcome, false);
        QCOMPARE(model->dataList().size(), 10);
        // The failure callback carries no text, so the model shows the message itself.
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("物流公司数据格式错误"));
    }

    void addressPage()
    {
        QJsonArray list;
        for (int i = 1; i <= 3; ++i)
            list.append(QJsonObject{{"id", QStringLiteral("A%1").arg(i)}, {"address", QStringLiteral("发货地址%1").arg(i)}});
        gateway()->setFixture(kLogVmAddressApi,
                              logVmAnswer(QJsonObject{{"merchantDeliveryAddressList", list}, {"totalCount", 3}}));
        auto model = QNBaseViewModel::viewModelWithVC<ECShippAddressViewModel>(this);
        std::optional<bool> more;
        // A failure sets true, the opposite of what is expected, so it cannot pass for a last
        // page. Three rows out of a total of 3 must report that nothing more follows.
        model->loadDatas(true, [&](bool has) { more = has; }, [&] { more = true; });
        QTRY_VERIFY(more.has_value());
        QCOMPARE(*more, false);
        QCOMPARE(model->dataList().size(), 3);
        QCOMPARE(model->addressAt(1)->ID, QStringLiteral("A2"));
        const QJsonObject body = gateway()->lastParam(kLogVmAddressApi);
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        QCOMPARE(body.value("pageSize").toInt(), 10);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code is
// included after it, at the very end.
QN_TEST_MAIN(tst_ECOrderLogisticsViewModel)
#include "tst_ECOrderLogisticsViewModel.moc"
