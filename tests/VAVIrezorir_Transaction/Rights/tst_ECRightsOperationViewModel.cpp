// The after-sale view models on their own (against the sandbox gateway where they speak HTTP):
// the exchange operations' parameters and questions, the exchange cancel that succeeds only on a
// "success" that says yes, the return-logistics entry's parameters, the detail read's sections,
// step and odd answers, and the body of the return-logistics entry by way, freight insurance,
// buyer fields and pressed operation.

#include "ECRightsAskedQuestion.h"
#include "ECRightsDetailInputLogisticsViewModel.h"
#include "ECRightsDetailViewModel.h"
#include "ECRightsOperationViewModel.h"
#include "ECTestOrders.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTestMain.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Name under which the cancel's answers are replaced and its parameters read back.
const QString kRovCancelApi = QStringLiteral("VAVIrezorir.rights.cancelExchangeDelivery");
const QString kRovDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");

// Text that is not valid JSON, or whose top level is not an object, quietly becomes an empty
// object. A typing error in a literal therefore shows up later as a failed comparison.
QJsonObject rovJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Exchange rows as the exchange view models answer them: list rows by index, one detail row.
class RovExchangeModel : public ECRightsOperationViewModel
{
public:
    // Filled directly by the tests, so the exchange operations run without any list or detail
    // request.
    QList<ECExchangeRightsModel> rows;
    std::optional<ECExchangeRightsModel> detailRow;
    // The detail location ignores the index. For the list an index outside the rows gives no
    // value, which is what a list that shrank in the meantime looks like. The section is not
    // looked at.
    std::optional<ECExchangeRightsModel> exchangeRightsRowAt(qint64 location, const QNIndexPath &at) override
    {
        if (location == DetailLocation)
            return detailRow;
        if (at.row < 0 || at.row >= rows.size())
            return std::nullopt;
        return rows.at(at.row);
    }
};

// The two numbers differ in all rows used here, so a mix-up of exchange number and after-sale
// number shows in the comparisons. Order number and delivery type are the same for every row.
ECExchangeRightsModel rovRow(qint64 exchange, qint64 rightsNo)
{
    ECExchangeRightsModel row;
    row.exchangeRightsId = exchange;
    row.rightsNo = rightsNo;
    row.orderNo = 2026121800000031;
    row.deliveryType = 1;
    return row;
}
} // namespace

class tst_ECRightsOperationViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // Holds the question a view model asked, and is empty while none was asked. The tests look at
    // it and answer through it.
    std::optional<ECRightsAskedQuestion> m_asked;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase()
    {
        // The listener was given m_asked of this object, so it is stopped before the stage is
        // taken down.
        ECRightsAskedQuestion::stop();
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all")));
        // Cancels and entries change the sandbox's cases, so each test starts from the initial
        // records.
        m_gateway->service<SandboxRights>().reset();
        // Registered again before each test function and each data row.
        ECRightsAskedQuestion::listen(m_asked);
    }

    void exchangeInfo_data()
    {
        QTest::addColumn<qint64>("location");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::newRow("list, re-ship") << qint64(0) << qint64(8) << QStringLiteral("确定发货") << QStringLiteral("发货");
        QTest::newRow("list, cancel") << qint64(0) << qint64(9) << QStringLiteral("取消发货后换货将关闭，是否确认取消？")
                                      << QStringLiteral("确认");
        QTest::newRow("detail, cancel") << qint64(1) << qint64(9)
                                        << QStringLiteral("取消发货后换货将关闭，是否确认取消？") << QStringLiteral("确认");
        // A type without a question of its own still gets the full set of row parameters; just the
        // title and the confirm text are empty.
        QTest::newRow("list, another type") << qint64(0) << qint64(3) << QString() << QString();
    }

    void exchangeInfo()
    {
        QFETCH(qint64, location);
        QFETCH(qint64, type);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        RovExchangeModel model;
        model.status = 2;
        model.types = 5;
        // The index below points to the second row. Taking the first by mistake would give 8000
        // and 9000 instead of 8001 and 9001.
        model.rows = {rovRow(9000, 8000), rovRow(9001, 8001)};
        // The detail row has the same numbers as the second list row, so one set of expectations
        // serves both locations.
        model.detailRow = rovRow(9001, 8001);
        const QVariantMap info = model.getExchangeOperationInfoWithLocationType(location, type, {0, 1});
        QCOMPARE(info.value("status").toInt(), 2);
        QCOMPARE(info.value("types").toInt(), 5);
        // "rightsId" is filled from the row's rightsNo, not from its exchange number.
        QCOMPARE(info.value("rightsId").toLongLong(), qint64(8001));
        QCOMPARE(info.value("exchangeRightsId").toLongLong(), qint64(9001));
        QCOMPARE(info.value("orderNo").toLongLong(), qint64(2026121800000031));
        QCOMPARE(info.value("deliveryType").toLongLong(), qint64(1));
        QCOMPARE(info.value("filterType").toInt(), 0);
        QCOMPARE(info.value("indexPath").value<QNIndexPath>(), (QNIndexPath{0, 1}));
        // The row itself travels in the map as well, so the receiver can act on it without looking
        // it up again.
        QCOMPARE(info.value("rightsModel").value<ECExchangeRightsModel>().exchangeRightsId, qint64(9001));
        QCOMPARE(info.value("title").toString(), title);
        QCOMPARE(info.value("confirm").toString(), confirm);
        // The cancel text and the empty message are the same for all types, including the one that
        // asks nothing.
        QCOMPARE(info.value("cancel").toString(), QStringLiteral("取消"));
        QCOMPARE(info.value("message").toString(), QString());
        // A list operation remembers its row.
        if (location == 0)
            QCOMPARE(model.indexPath, (std::optional<QNIndexPath>(QNIndexPath{0, 1})));
        else
            QVERIFY(!model.indexPath);
    }

    // No row at the index (a list refreshed meanwhile): nothing to act on, nothing answered.
    void exchangeWithoutRow()
    {
        RovExchangeModel model;
        model.rows = {rovRow(9000, 8000)};
        // Row 4 of a one-row list: the lookup gives no value, and an empty map comes back instead
        // of parameters with zeros in them.
        QVERIFY(model.getExchangeOperationInfoWithLocationType(0, 8, {0, 4}).isEmpty());
        int answers = 0;
        model.exchangeOperationActionWithLocationType(0, 8, QNIndexPath{0, 4},
                                                      [&](quint64, const QString &, const QVariantMap &) { ++answers; });
        // The callback is not called at all, so a page cannot open for a row that no longer
        // exists.
        QCOMPARE(answers, 0);
    }

    void exchangeActions_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<int>("choice"); // -1: nothing asked
        // How often the callback has to run. With 0 the port and page columns are not looked at.
        QTest::addColumn<int>("answers");
        QTest::addColumn<quint64>("port");
        QTest::addColumn<QString>("page");
        QTest::newRow("re-ship opens the ship page at once") << qint64(8) << -1 << 1 << quint64(1)
                                                             << QStringLiteral("ECOrderSendGoodsSingleController");
        // Confirming answers with port 0 and no page name, so there is no page to open; the
        // parameters still identify the exchange to cancel.
        QTest::newRow("cancel confirmed") << qint64(9) << 1 << 1 << quint64(0) << QString();
        // Dismissing the question is silent: the caller hears nothing.
        QTest::newRow("cancel dismissed") << qint64(9) << 0 << 0 << quint64(0) << QString();
        QTest::newRow("another type") << qint64(4) << -1 << 0 << quint64(0) << QString();
    }

    void exchangeActions()
    {
        QFETCH(qint64, type);
        QFETCH(int, choice);
        QFETCH(int, answers);
        QFETCH(quint64, port);
        QFETCH(QString, page);
        RovExchangeModel model;
        model.rows = {rovRow(9001, 8001)};
        int got = 0;
        // 99 matches neither of the expected ports 0 and 1, so a port that was never set cannot
        // pass for an answer.
        quint64 gotPort = 99;
        QString gotPage;
        QVariantMap gotParams;
        model.exchangeOperationActionWithLocationType(0, type, QNIndexPath{0, 0},
                                                      [&](quint64 p, const QString &name, const QVariantMap &params) {
                                                          ++got;
                                                          gotPort = p;
                                                          gotPage = name;
                                                          gotParams = params;
                                                      });
        // Checked straight after the call: the question is raised within the call itself, and
        // re-shipping or an unknown type raises none.
        if (choice < 0) {
            QVERIFY(!m_asked);
        } else {
            QVERIFY(m_asked);
            QCOMPARE(m_asked->title, QStringLiteral("取消发货后换货将关闭，是否确认取消？"));
            QCOMPARE(m_asked->cancel, QStringLiteral("取消"));
            QCOMPARE(m_asked->buttons, QStringList{QStringLiteral("确认")});
            // 1 confirms and 0 dismisses. The callback runs inside answer(), which is why the
            // count can be compared on the next line without waiting.
            m_asked->answer(choice);
        }
        QCOMPARE(got, answers);
        if (!answers)
            return;
        QCOMPARE(gotPort, port);
        QCOMPARE(gotPage, page);
        QCOMPARE(gotParams.value("exchangeRightsId").toLongLong(), qint64(9001));
        // The ship page gets this mark along with the row's parameters.
        if (type == 8)
            QCOMPARE(gotParams.value("isExchange").toInt(), 1);
    }

    // The cancel closes the exchange only when the answer's "success" says yes.
    void cancelExchange_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("message");
        QTest::newRow("success true") << QByteArray("{\"errcode\":\"0\",\"errmsg\":\"ok\",\"data\":{\"success\":true}}") << true
                                      << QString();
        // errcode "0" alone is not success. The answer's errmsg "ok" is not a reason either, so
        // the fixed failure text is reported.
        QTest::newRow("success false, no reason") << QByteArray("{\"errcode\":\"0\",\"errmsg\":\"ok\",\"data\":{\"success\":false}}")
                                                  << false << QStringLiteral("取消失败");
        QTest::newRow("no data") << QByteArray("{\"errcode\":\"0\",\"errmsg\":\"ok\"}") << false << QStringLiteral("取消失败");
        // A text that is not a yes counts as a no, not as merely present.
        QTest::newRow("success of the wrong kind") << QByteArray("{\"errcode\":\"0\",\"errmsg\":\"ok\",\"data\":{\"success\":\"maybe\"}}")
                                                   << false << QStringLiteral("取消失败");
        // Here the server does give a reason, and its own words reach the user instead of the
        // fixed text.
        QTest::newRow("refused") << QByteArray("{\"errcode\":\"30014\",\"errmsg\":\"换货已关闭\"}") << false
                                 << QStringLiteral("换货已关闭");
    }

    void cancelExchange()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, done);
        QFETCH(QString, message);
        // The fixture replaces the sandbox's answer for this one call, so each row controls
        // exactly what the view model reads.
        m_gateway->setFixture(kRovCancelApi, rovJson(answer.constData()));
        auto model = QNBaseViewModel::viewModelWithVC<ECRightsOperationViewModel>(this);
        int successes = 0;
        QStringList failures;
        // This form takes the row itself instead of an index, and reports through separate success
        // and failure callbacks. Success carries no value.
        model->exchangeOperationActionWithLocationType(
            1, 9, rovRow(9001, 8001), [&](const QVariant &value) { ++successes; QVERIFY(!value.isValid()); },
            [&](const QString &text) { failures << text; });
        // Waits for either callback; the two comparisons after it then require exactly one of them
        // to have run, once.
        QTRY_VERIFY_WITH_TIMEOUT(successes + failures.size() > 0, ECTestOrders::kPatienceMs);
        QCOMPARE(successes, done ? 1 : 0);
        QCOMPARE(failures, done ? QStringList() : QStringList{message});
        const QJsonObject sent = m_gateway->lastParam(kRovCancelApi);
        // The after-sale number 8001 goes under "rightsNo" and the exchange number 9001 under
        // "exchangeNo"; swapping them would address another case.
        QCOMPARE(sent.value("rightsNo").toVariant().toLongLong(), qint64(8001));
        QCOMPARE(sent.value("exchangeNo").toVariant().toLongLong(), qint64(9001));
        QCOMPARE(sent.value("cancelType").toInt(), 4);
        QCOMPARE(sent.value("operationSource").toInt(), 3);
        // Another type sends nothing.
        const int before = m_gateway->count(kRovCancelApi);
        // Type 8 is the re-ship, which opens a page in the index form and has no request in this
        // one.
        model->exchangeOperationActionWithLocationType(1, 8, rovRow(9001, 8001), [&](const QVariant &) { ++successes; },
                                                       [&](const QString &) { failures << QString(); });
        QCOMPARE(m_gateway->count(kRovCancelApi), before);
    }

    void returnLogisticsParameters_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QVariant>("types");
        QTest::addColumn<bool>("freight");
        QTest::addColumn<int>("wantStatus");
        QTest::addColumn<int>("wantTypes");
        QTest::newRow("tab given, freight insurance") << QVariant(3) << QVariant(2) << true << 3 << 2;
        // Invalid variants stand for a page opened outside a list tab. The parameters must still
        // be complete, so zeros take their place.
        QTest::newRow("no tab: zeros, row 0 of section 0") << QVariant() << QVariant() << false << 0 << 0;
    }

    void returnLogisticsParameters()
    {
        QFETCH(QVariant, status);
        QFETCH(QVariant, types);
        QFETCH(bool, freight);
        QFETCH(int, wantStatus);
        QFETCH(int, wantTypes);
        ECRightsOperationViewModel model;
        model.status = status;
        model.types = types;
        // The remembered index is set just for the row that has a tab. In the other it stays
        // unset, and the view model has to fall back on row 0 of section 0.
        if (status.isValid())
            model.indexPath = QNIndexPath{1, 4};
        ECRightsModel row;
        row.rightsId = 9101;
        row.orderNo = 2026121800000031;
        row.showFreightInsuranceInfo = freight;
        QString page;
        QVariantMap params;
        // The callback runs within the call, so page and params can be compared right after it.
        // The return value tells whether the operation was one that opens a page; operation 2,
        // tried at the end, is not.
        QVERIFY(model.rightsOperationAction(row, 10, [&](quint64 port, const QString &name, const QVariantMap &p) {
            QCOMPARE(port, quint64(1));
            page = name;
            params = p;
        }));
        QCOMPARE(page, QStringLiteral("ECRightsDetailInputLogisticsViewController"));
        QCOMPARE(params.value("status").toInt(), wantStatus);
        QCOMPARE(params.value("types").toInt(), wantTypes);
        const QNIndexPath wantRow = status.isValid() ? QNIndexPath{1, 4} : QNIndexPath{0, 0};
        QCOMPARE(params.value("indexPath").value<QNIndexPath>(), wantRow);
        QCOMPARE(params.value("rightsId").toLongLong(), qint64(9101));
        QCOMPARE(params.value("orderNo").toLongLong(), qint64(2026121800000031));
        // The flag is passed on as a number, 1 or 0.
        QCOMPARE(params.value("isShowFreightInsuranceInfo").toInt(), freight ? 1 : 0);
        QCOMPARE(params.value("rightsModel").value<ECRightsModel>().rightsId, qint64(9101));
        QCOMPARE(params.value("title").toString(), QStringLiteral("填写退货物流"));
        // Another operation is not the entry's.
        QVERIFY(!model.rightsOperationAction(row, 2, [](quint64, const QString &, const QVariantMap &) {}));
    }

    // The case read into the page's sections: the record first, then one section per group.
    void detailSections()
    {
        ECRightsDetailViewModel model;
        // A key with a positive "upSpacing" opens a new group; a missing one or 0 continues the
        // current group. So 10 on the third key and 5 on the fifth split the five keys into three
        // groups.
        QVERIFY(model.applyDetailData(rovJson("{\"id\": 5, \"rightsStatusName\": \"待商家处理\", \"operationList\": [{\"operationType\": 1}],\n"
        "            \"deliveryInfo\": {\"newDeliveryMsg\": \"已签收\", \"newDeliveryMsgTime\": \"2026.12.19 10:00:00\"},\n"
        "            \"reasonImageUrlList\": [\"a\", \"b\"],\n"
        "            \"keyValueInfo\": {\"keyValues\": [{\"key\": \"一\"}, {\"key\": \"二\"}, {\"key\": \"三\", \"upSpacing\": 10},\n"
        "                                           {\"key\": \"四\", \"upSpacing\": 0}, {\"key\": \"五\", \"upSpacing\": 5}]}}")));
        // One section for the record plus the three groups.
        QCOMPARE(model.numberOfSections(), 4);
        QStringList groups;
        for (const QNCommonCellSection &section : model.keyValueSections()) {
            // Each group is flattened to its keys joined with commas, so a single list comparison
            // checks both the split and the order.
            QStringList keys;
            for (const QNCommonCellModelPtr &row : section)
                keys << row->key();
            groups << keys.join(QLatin1Char(','));
        }
        QCOMPARE(groups, (QStringList{"一,二", "三,四", "五"}));
        // The step exists because the delivery message came with a time.
        QVERIFY(model.logisticsModel());
        QCOMPARE(model.logisticsModel()->content, QStringLiteral("已签收"));
        QCOMPARE(model.logisticsModel()->time, QStringLiteral("2026.12.19 10:00:00"));
        QCOMPARE(model.reasonImageUrlList().size(), 2);
        QCOMPARE(model.rightsDetailModel().operationList().size(), 1);

        // Without operation buttons the record keeps none; a message without time is no step.
        model.showOpBtns = false;
        // The same view model reads again, so leftovers would show. The answer still has an
        // operation, which must be dropped, and no key values, so the old groups must vanish and
        // one section remain.
        QVERIFY(model.applyDetailData(rovJson("{\"id\": 5, \"rightsStatusName\": \"待商家处理\", \"operationList\": [{\"operationType\": 1}],\n"
        "            \"deliveryInfo\": {\"newDeliveryMsg\": \"已签收\"}}")));
        QVERIFY(model.rightsDetailModel().operationList().isEmpty());
        QVERIFY(!model.logisticsModel());
        QCOMPARE(model.numberOfSections(), 1);
    }

    // An answer that is no case keeps the case shown and fails with a message.
    void detailOddAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("applied");
        QTest::newRow("data is a list") << QByteArray("{\"errcode\":\"0\",\"data\":[1,2]}") << false;
        QTest::newRow("data is text") << QByteArray("{\"errcode\":\"0\",\"data\":\"9101\"}") << false;
        QTest::newRow("no data") << QByteArray("{\"errcode\":\"0\"}") << false;
        QTest::newRow("empty object") << QByteArray("{\"errcode\":\"0\",\"data\":{}}") << false;
        // An id alone does not make a case; with a status name beside it, as in the last row, it
        // does.
        QTest::newRow("only its id") << QByteArray("{\"errcode\":\"0\",\"data\":{\"id\":9101}}") << false;
        // Id and status name are fine here, but a list, a text and an object stand where other
        // kinds belong. The whole answer is refused instead of being applied in part.
        QTest::newRow("parts of the wrong kind")
            << QByteArray("{\"errcode\":\"0\",\"data\":{\"id\":9101,\"rightsStatusName\":\"待买家退货\",\"goods\":[1],\"keyValueInfo\":\"x\",\"operationList\":{\"a\":1}}}")
            << false;
        QTest::newRow("a whole case") << QByteArray("{\"errcode\":\"0\",\"data\":{\"id\":9101,\"rightsStatusName\":\"待买家退货\"}}") << true;
    }

    void detailOddAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, applied);
        auto model = ECRightsDetailViewModel::initWithVC(this, QStringLiteral("9101"));
        int successes = 0;
        QStringList failures;
        // The first read uses the sandbox's own answer, so there is a real case on the view model
        // that an odd answer could damage.
        model->requestDetailSuccessBlock([&](const ECRightsDetailModel &) { ++successes; },
                                         [&](const QString &text) { failures << text; });
        QTRY_VERIFY_WITH_TIMEOUT(successes == 1, ECTestOrders::kPatienceMs);
        QCOMPARE(model->rightsDetailModel().rightsId, qint64(9101));
        // Set after the first read has ended; earlier, it would have answered that one too.
        m_gateway->setFixture(kRovDetailRoute, rovJson(answer.constData()));
        model->requestDetailSuccessBlock([&](const ECRightsDetailModel &) { ++successes; },
                                         [&](const QString &text) { failures << text; });
        // One more callback is due, whichever it is. The next comparison then tells which: 2
        // successes when applied, still 1 when refused.
        QTRY_VERIFY_WITH_TIMEOUT(successes + failures.size() == 2, ECTestOrders::kPatienceMs);
        QCOMPARE(successes, applied ? 2 : 1);
        if (!applied) {
            // All refused shapes give the same message, whatever was wrong with them.
            QCOMPARE(failures, QStringList{QStringLiteral("售后详情数据有误，请稍后重试")});
            // The case read before stays.
            QCOMPARE(model->rightsDetailModel().goods.goodsTitle, QStringLiteral("羊毛围巾"));
        }
    }

    // Only the latest read is applied: an earlier answer arriving later is dropped.
    void staleDetailAnswerDropped()
    {
        auto model = ECRightsDetailViewModel::initWithVC(this, QStringLiteral("9101"));
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // The hold applies to one request, so the first read waits in the gateway while the second
        // is answered normally.
        hold.times = 1;
        m_gateway->setBehaviour(kRovDetailRoute, hold);
        QStringList order;
        model->requestDetailSuccessBlock([&](const ECRightsDetailModel &) { order << "first"; }, {});
        // The first request has to reach the gateway before the second is made, or the second
        // could be the one that is held.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRovDetailRoute), 1, ECTestOrders::kPatienceMs);
        model->rightsId = QStringLiteral("9102");
        model->requestDetailSuccessBlock([&](const ECRightsDetailModel &) { order << "second"; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(order, QStringList{"second"}, ECTestOrders::kPatienceMs);
        // Released after the second answer was applied, which forces the late arrival.
        m_gateway->release(kRovDetailRoute);
        // Waits until the released answer has been delivered; checking earlier would prove nothing
        // about it.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QCOMPARE(order, QStringList{"second"});
        // The record is still the second case, so the late answer neither called its success
        // callback nor overwrote the data.
        QCOMPARE(model->rightsDetailModel().rightsId, qint64(9102));
    }

    // The entry's body by way, freight insurance, buyer fields and the pressed operation.
    void entryBody_data()
    {
        QTest::addColumn<bool>("byLogistics");
        QTest::addColumn<bool>("freight");
        QTest::addColumn<bool>("buyer");
        // The operation type decides "confirmPermission": 13 sends true, 14 sends false, and 2
        // leaves the key out.
        QTest::addColumn<qint64>("pressed");
        QTest::addColumn<QByteArray>("expected");

        // Freight insurance is on for the case but sent as false, and company and parcel number
        // are missing although entryBody() fills them in: goods handed back at the store have no
        // parcel.
        QTest::newRow("returned at the store")
            << false << true << false << qint64(13)
            << QByteArray("{\"id\":9101,\"deliveryInfo\":{\"deliverySource\":1,\"confirmPermission\":true,\n"
        "                              \"isShowFreightInsuranceInfo\":false,\"refundDeliveryType\":3}}");
        // By logistics the company's code and name and the parcel number are added, and
        // "refundDeliveryType" changes from 3 to 1.
        QTest::newRow("by logistics without freight insurance")
            << true << false << false << qint64(14)
            << QByteArray("{\"id\":9101,\"deliveryInfo\":{\"deliverySource\":1,\"confirmPermission\":false,\n"
        "                              \"isShowFreightInsuranceInfo\":false,\"refundDeliveryType\":1,\"deliveryCompanyCode\":\"SF\",\n"
        "                              \"deliveryCompany\":\"顺丰速运\",\"deliveryNo\":\"SF123\"}}");
        // Empty buyer fields are left out instead of being sent as empty texts, while the
        // insurance flag itself stays true.
        QTest::newRow("freight insurance, buyer fields left empty")
            << true << true << false << qint64(2)
            << QByteArray("{\"id\":9101,\"deliveryInfo\":{\"deliverySource\":1,\"isShowFreightInsuranceInfo\":true,\n"
        "                              \"refundDeliveryType\":1,\"deliveryCompanyCode\":\"SF\",\"deliveryCompany\":\"顺丰速运\",\n"
        "                              \"deliveryNo\":\"SF123\"}}");
        // The one combination that sends the buyer's fields: by logistics, with freight insurance,
        // and filled in.
        QTest::newRow("freight insurance with the buyer's identity")
            << true << true << true << qint64(13)
            << QByteArray("{\"id\":9101,\"deliveryInfo\":{\"deliverySource\":1,\"confirmPermission\":true,\n"
        "                              \"isShowFreightInsuranceInfo\":true,\"buyerCertName\":\"张三\",\"buyerCertNo\":\"11010519491231002X\",\n"
        "                              \"buyerAlipayAccountNo\":\"zhang@example.com\",\"refundDeliveryType\":1,\"deliveryCompanyCode\":\"SF\",\n"
        "                              \"deliveryCompany\":\"顺丰速运\",\"deliveryNo\":\"SF123\"}}");
        // The buyer section is gone once the goods come back at the store: nothing of it is sent.
        QTest::newRow("buyer fields filled, then returned at the store")
            << false << true << true << qint64(13)
            << QByteArray("{\"id\":9101,\"deliveryInfo\":{\"deliverySource\":1,\"confirmPermission\":true,\n"
        "                              \"isShowFreightInsuranceInfo\":false,\"refundDeliveryType\":3}}");
        // The fields are filled but the case has no insurance, so the body equals that of a plain
        // logistics return.
        QTest::newRow("no freight insurance: buyer fields never sent")
            << true << false << true << qint64(13)
            << QByteArray("{\"id\":9101,\"deliveryInfo\":{\"deliverySource\":1,\"confirmPermission\":true,\n"
        "                              \"isShowFreightInsuranceInfo\":false,\"refundDeliveryType\":1,\"deliveryCompanyCode\":\"SF\",\n"
        "                              \"deliveryCompany\":\"顺丰速运\",\"deliveryNo\":\"SF123\"}}");
    }

    void entryBody()
    {
        QFETCH(bool, byLogistics);
        QFETCH(bool, freight);
        QFETCH(bool, buyer);
        QFETCH(qint64, pressed);
        QFETCH(QByteArray, expected);
        ECRightsDetailInputLogisticsViewModel model;
        // The operation has no permission code and is therefore kept whatever rights are held.
        model.setOperationList(QNModelMapper::mapList<ECRightsOperationModel>(
            QJsonArray{QJsonObject{{"operationType", pressed}, {"name", "提交"}}}));
        // The pressed operation is known by its position, so the list has to be set before this
        // index means anything.
        model.selectOpIndex = 0;
        model.rightsId = 9101;
        model.isNeedLogistics = byLogistics;
        model.isShowFreightInsuranceInfo = freight;
        ECExpressesModel company;
        // Company and parcel number are filled in for all rows, so the rows returned at the store
        // show that the body drops them and does not merely lack them.
        company.companyCode = QStringLiteral("SF");
        company.companyName = QStringLiteral("顺丰速运");
        model.expressesModel = company;
        model.deliveryNo = QStringLiteral("SF123");
        if (buyer) {
            model.buyerCertName = QStringLiteral("张三");
            model.buyerCertNo = QStringLiteral("11010519491231002X");
            model.buyerAlipayAccountNo = QStringLiteral("zhang@example.com");
        }
        const QJsonObject body = QJsonObject::fromVariantMap(model.updateParams());
        // Both sides pass through QJsonObject, which sorts its keys, and are written compactly.
        // Key order and line breaks in the expected text therefore do not matter, and a mismatch
        // prints both bodies.
        QCOMPARE(QJsonDocument(body).toJson(QJsonDocument::Compact),
                 QJsonDocument(QJsonDocument::fromJson(expected).object()).toJson(QJsonDocument::Compact));
    }

    // The page operations kept by whole permission codes; one button per kept operation.
    void pageOperationsKept()
    {
        ECRightsDetailInputLogisticsViewModel model;
        // The list is wrapped under a key because rovJson() returns objects only. The filter works
        // against the rights granted in init().
        model.setOperationList(QNModelMapper::mapList<ECRightsOperationModel>(rovJson("{\"o\":[\n"
        "            {\"operationType\": 13, \"name\": \"提交\", \"permissionCode\": \"zoDud#work.rights#all\"},\n"
        "            {\"operationType\": 14, \"name\": \"拒绝\", \"permissionCode\": \"zoDud#work.rights#al\"},\n"
        "            {\"operationType\": 7, \"name\": \"线下\", \"permissionCode\": \"\"}]}").value("o").toArray()));
        // "al" is just a part of the held "all", so the second operation is dropped; the one with
        // an empty code needs no right and stays.
        QCOMPARE(model.operationList().size(), 2);
        const QList<QNGeneralButtonsModel> buttons = model.loadOpBtnsModel();
        QCOMPARE(buttons.size(), 2);
        // The kept operations keep their order, so the third one moves up to the second button. A
        // position counted in the unfiltered list would point to the wrong operation.
        QCOMPARE(buttons.at(0).title, QStringLiteral("提交"));
        QCOMPARE(buttons.at(1).title, QStringLiteral("线下"));
        QCOMPARE(buttons.at(0).generalButtonType, qint64(3));
    }
};

QN_TEST_MAIN(tst_ECRightsOperationViewModel)
#include "tst_ECRightsOperationViewModel.moc"
