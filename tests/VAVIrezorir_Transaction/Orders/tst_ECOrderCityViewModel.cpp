// The city-delivery requests against the sandbox gateway: the store's settings lookup (kept,
// kept on a failure, a late answer dropped), the create request's bodies for the whole order, a
// package, the own rider and a re-send, its answers and refusals, and the cycle-purchase period
// menu with its default and its choices.

#include "QNTestMain.h"
#include "ECOrderCityViewModel.h"
#include "ECService.h"
#include "PZAnimationClock.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The gateway's fixtures, held answers, request counts and last parameters are all looked up by
// these strings, so they must equal the paths the model requests.
const QString kCityVMLookupRoute = QStringLiteral("/zodud/ec/basicMsg/deliveryCompany");
const QString kCityVMCreateRoute = QStringLiteral("/zodud/ec/order/createCityDeliveryOrder");

// What one request reported back. The callbacks are counted rather than flagged, so a test can ask
// for exactly one call of the right one and none of the other. done() turns true with the first
// call of either.
struct CityVMOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
    bool done() const { return successes + failures > 0; }
};

// Builds an answer with errcode "0". An undefined value leaves the "data" key out altogether,
// while a JSON null would be put in as null; the "no data" rows depend on that difference.
QJsonObject cityVMAnswer(const QJsonValue &data)
{
    QJsonObject answer{{"errcode", "0"}, {"errmsg", "ok"}};
    if (!data.isUndefined())
        answer.insert("data", data);
    return answer;
}

// The body without the e-commerce keys every request carries (and the user's "wid" the request
// engine adds).
QJsonObject cityVMBusiness(QJsonObject param)
{
    // Extending an empty map yields just the common keys, and these are removed by name, whatever
    // their values. What remains can be compared as a whole object, so a surplus key fails a test
    // just as a missing one does.
    const QVariantMap common = ECService::paramsExtent(QVariantMap());
    for (auto it = common.cbegin(); it != common.cend(); ++it)
        param.remove(it.key());
    param.remove(QStringLiteral("wid"));
    return param;
}

// A period with the three fields the menu tests need. By the tables below, status 1 is the one
// that puts a period into the menu; 0, 2 and 3 keep it out.
ECOrderBeatchLogisticsOrderModel cityVMPeriod(const QString &id, const QString &name, qint64 status)
{
    ECOrderBeatchLogisticsOrderModel period;
    period.ID = id;
    period.packageName = name;
    period.packageStatus = status;
    return period;
}

} // namespace

// Each test sets the gateway's fixture first, then drives a model of its own through lookUp() or
// send(), and checks the callbacks, the model's fields and what the gateway received. The harness
// is shared by all tests, so init() resets it before each of them and before each data row.
class tst_ECOrderCityViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory handed to start() outlives
    // the harness.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Starts a lookup and blocks until a callback has run. On a timeout the failure is recorded
    // and an outcome with both counters at 0 comes back, so the caller's own comparison fails as
    // well.
    CityVMOutcome lookUp(ECOrderCityViewModel &model)
    {
        CityVMOutcome outcome;
        model.viewDeliveryCompanyOrderdetaiSuccessBlock(
            [&] { ++outcome.successes; },
            [&](const QString &message) { ++outcome.failures; outcome.message = message; });
        // QTRY_VERIFY_WITH_TIMEOUT leaves its function with a plain return on failure, which does
        // not compile in a function that returns a value. The lambda called on the spot takes that
        // return.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // The counterpart of lookUp() for the create request. Here the success callback brings a
    // message too, so outcome.message is filled either way and only the counters tell success from
    // refusal.
    CityVMOutcome send(ECOrderCityViewModel &model)
    {
        CityVMOutcome outcome;
        model.cityDeliverySendSuccess(
            [&](const QString &message) { ++outcome.successes; outcome.message = message; },
            [&](const QString &message) { ++outcome.failures; outcome.message = message; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // The test object itself is passed as the VC. The caller owns the model, which ends with the
    // test, so settings or a period choice held by one model do not reach the next test.
    std::unique_ptr<ECOrderCityViewModel> newModel()
    {
        return QNBaseViewModel::viewModelWithVC<ECOrderCityViewModel>(this);
    }

private slots:
    void initTestCase()
    {
        // Set before the harness starts, so that the start already runs with instant animations.
        // The business is registered last because the gateway is taken from the harness.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // A transfer left over from the previous test could otherwise still arrive and be counted
        // in this one.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- The store's settings

    void lookupKeepsTheSettings()
    {
        // The two companies differ on purpose: the first gives its fee as a number and is marked
        // as default, the second gives the fee as a string and has no "isDefault" at all.
        const QJsonObject settings{
            {"openThirdLogistics", true},
            {"companyList", QJsonArray{QJsonObject{{"deliveryCompanyName", "顺丰同城"},
                                                   {"deliveryCompanyCode", "SFTC"},
                                                   {"isDefault", true},
                                                   {"deliveryAmount", 12.35}},
                                       QJsonObject{{"deliveryCompanyName", "达达"},
                                                   {"deliveryCompanyCode", "DADA"},
                                                   {"deliveryAmount", "8.1"}}}}};
        gateway()->setFixture(kCityVMLookupRoute, cityVMAnswer(settings));
        auto model = newModel();
        QVERIFY(!model->openThirdLogistics());
        const CityVMOutcome outcome = lookUp(*model);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(gateway()->count(kCityVMLookupRoute), 1);
        // Nothing but the common keys is asked with.
        QCOMPARE(cityVMBusiness(gateway()->lastParam(kCityVMLookupRoute)), QJsonObject());
        // Checked before the optional is dereferenced below; QVERIFY leaves the test if it is
        // empty.
        QVERIFY(model->cityThirdLogisticsModel.has_value());
        QVERIFY(model->openThirdLogistics());
        const auto &companies = model->cityThirdLogisticsModel->companyList;
        QCOMPARE(companies.size(), 2);
        QCOMPARE(companies.at(0).deliveryCompanyName, QStringLiteral("顺丰同城"));
        QCOMPARE(companies.at(0).deliveryCompanyCode, QStringLiteral("SFTC"));
        QVERIFY(companies.at(0).isDefault);
        // The fee keeps its cents (a 32-bit float would read 12.3500003...).
        QCOMPARE(companies.at(0).deliveryAmount, 12.35);
        QVERIFY(!companies.at(1).isDefault);
        // The string "8.1" is read as the same number a JSON number would give. QCOMPARE allows
        // doubles a relative difference of about 1e-12, far less than the error of a 32-bit float.
        QCOMPARE(companies.at(1).deliveryAmount, 8.1);
    }

    void lookupFailuresKeepWhatWasHeld_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("error answer") << QJsonObject{{"errcode", "50001"}, {"errmsg", "门店配送设置不存在"}}
                                      << "门店配送设置不存在";
        // For a lookup, errcode "0" without usable data is a failure with the model's own wording.
        // The create request treats the same answer as a success, see createAnswers_data().
        QTest::newRow("no data") << cityVMAnswer(QJsonValue::Undefined) << "同城配送设置加载失败，请稍后重试";
        QTest::newRow("data not an object") << cityVMAnswer(QJsonArray{1}) << "同城配送设置加载失败，请稍后重试";
    }
    // Runs each bad answer twice: against a model that holds nothing, and again after a good
    // lookup, when the held settings must survive.
    void lookupFailuresKeepWhatWasHeld()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        auto model = newModel();
        // A first lookup that fails leaves no settings: the own-rider pages.
        gateway()->setFixture(kCityVMLookupRoute, answer);
        CityVMOutcome outcome = lookUp(*model);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.message, message);
        QVERIFY(!model->cityThirdLogisticsModel.has_value());
        QVERIFY(!model->openThirdLogistics());
        QVERIFY(QNTestToast::appears(message));

        // The good lookup sets the flag to true because a model without settings reads false: only
        // so can kept settings be told from cleared ones at the end.
        gateway()->setFixture(kCityVMLookupRoute, cityVMAnswer(QJsonObject{{"openThirdLogistics", true}}));
        QCOMPARE(lookUp(*model).successes, 1);
        gateway()->setFixture(kCityVMLookupRoute, answer);
        outcome = lookUp(*model);
        QCOMPARE(outcome.failures, 1);
        QVERIFY(model->openThirdLogistics());
    }

    // The answer to an earlier lookup, arriving after a later one, changes nothing.
    void lateLookupAnswerIsDropped()
    {
        gateway()->setFixture(kCityVMLookupRoute, cityVMAnswer(QJsonObject{{"openThirdLogistics", false}}));
        // Only the first request is held; with times at 1 the second one is answered normally and
        // overtakes it.
        SandboxGateway::Behaviour heldOnce;
        heldOnce.hold = true;
        heldOnce.times = 1;
        gateway()->setBehaviour(kCityVMLookupRoute, heldOnce);
        auto model = newModel();
        int firstCalls = 0;
        // Called directly and not through lookUp(), which would wait for an answer that is being
        // held. Both callbacks add to one counter, since neither may run.
        model->viewDeliveryCompanyOrderdetaiSuccessBlock([&] { ++firstCalls; }, [&](const QString &) { ++firstCalls; });
        // The first request must have reached the gateway before the second starts, or the single
        // hold could catch the wrong one.
        QTRY_COMPARE(gateway()->heldCount(kCityVMLookupRoute), 1);
        gateway()->setFixture(kCityVMLookupRoute, cityVMAnswer(QJsonObject{{"openThirdLogistics", true}}));
        QCOMPARE(lookUp(*model).successes, 1);
        QVERIFY(model->openThirdLogistics());
        gateway()->release(kCityVMLookupRoute);
        // The check of firstCalls means something only once the released answer has come through;
        // right after release() it would be 0 in any case.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The overtaken lookup ends silently: neither its success nor its failure callback is
        // called.
        QCOMPARE(firstCalls, 0);
        QVERIFY(model->openThirdLogistics());
    }

    // ---- Creating the city delivery order

    void createBodies_data()
    {
        QTest::addColumn<QString>("deliveryOrderId");
        QTest::addColumn<bool>("isRecreate");
        QTest::addColumn<bool>("selfDelivery");
        QTest::addColumn<QVariant>("remark"); // invalid: none
        QTest::addColumn<QJsonObject>("sent");

        // The same number is assigned to the model in createBodies(); the two must stay equal for
        // the bodies to match.
        const QString order = QStringLiteral("2026121800000042");
        // Without a package id the entry in "orderList" has the order number alone, which stands
        // for the whole order, and without a remark there is no "remark" key.
        QTest::newRow("whole order by the service")
            << QString() << false << false << QVariant()
            << QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", order}}}},
                           {"isRecreate", false},
                           {"selfDelivery", false}};
        QTest::newRow("empty package id is no package")
            << QString("") << false << false << QVariant()
            << QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", order}}}},
                           {"isRecreate", false},
                           {"selfDelivery", false}};
        QTest::newRow("one package by the service")
            << QString("D204300001") << false << false << QVariant()
            << QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", order}, {"deliveryOrderId", "D204300001"}}}},
                           {"isRecreate", false},
                           {"selfDelivery", false}};
        QTest::newRow("own rider with remark")
            << QString("D204300001") << false << true << QVariant(QStringLiteral("放门卫"))
            << QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", order}, {"deliveryOrderId", "D204300001"}}}},
                           {"remark", "放门卫"},
                           {"isRecreate", false},
                           {"selfDelivery", true}};
        // An empty remark is treated differently from an empty package id: it is sent as "",
        // whereas the id's key is left out.
        QTest::newRow("own rider, remark box empty")
            << QString() << false << true << QVariant(QString(""))
            << QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", order}}}},
                           {"remark", ""},
                           {"isRecreate", false},
                           {"selfDelivery", true}};
        QTest::newRow("re-send by the service")
            << QString("D204500001") << true << false << QVariant()
            << QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", order}, {"deliveryOrderId", "D204500001"}}}},
                           {"isRecreate", true},
                           {"selfDelivery", false}};
        QTest::newRow("re-send by the own rider")
            << QString("D204500001") << true << true << QVariant(QStringLiteral("加急"))
            << QJsonObject{{"orderList", QJsonArray{QJsonObject{{"orderNo", order}, {"deliveryOrderId", "D204500001"}}}},
                           {"remark", "加急"},
                           {"isRecreate", true},
                           {"selfDelivery", true}};
    }
    void createBodies()
    {
        QFETCH(QString, deliveryOrderId);
        QFETCH(bool, isRecreate);
        QFETCH(bool, selfDelivery);
        QFETCH(QVariant, remark);
        QFETCH(QJsonObject, sent);
        gateway()->setFixture(kCityVMCreateRoute, cityVMAnswer(QJsonObject{{"success", true}}));
        auto model = newModel();
        model->orderNo = QStringLiteral("2026121800000042");
        model->deliveryOrderId = deliveryOrderId;
        model->isRecreate = isRecreate;
        model->selfDelivery = selfDelivery;
        // An invalid variant leaves the model's remark untouched. A valid one holding "" is still
        // assigned, which is what separates the empty remark box from no remark.
        if (remark.isValid())
            model->remark = remark.toString();
        const CityVMOutcome outcome = send(*model);
        QCOMPARE(outcome.failures, 0);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.message, QStringLiteral("发单成功"));
        QCOMPARE(gateway()->count(kCityVMCreateRoute), 1);
        const QJsonObject param = gateway()->lastParam(kCityVMCreateRoute);
        // The flags travel as JSON booleans, not as numbers.
        QVERIFY(param.value("isRecreate").isBool());
        QVERIFY(param.value("selfDelivery").isBool());
        // Compares the whole body, so a "remark" or "deliveryOrderId" that does not belong there
        // fails the row too.
        QCOMPARE(cityVMBusiness(param), sent);
    }

    void createAnswers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        QTest::newRow("sent") << cityVMAnswer(QJsonObject{{"success", true}}) << true << "发单成功";
        QTest::newRow("no data is no refusal") << cityVMAnswer(QJsonValue::Undefined) << true << "发单成功";
        QTest::newRow("error answer") << QJsonObject{{"errcode", "60012"}, {"errmsg", "包裹不是待配送状态"}} << false
                                      << "包裹不是待配送状态";
        // Here errcode is "0" and the refusal sits in the data: success is false. Without a
        // "failReason" the model falls back on its own "发单失败"; with one, as in the next row, that
        // text is passed on.
        QTest::newRow("refused without a reason") << cityVMAnswer(QJsonObject{{"success", false}}) << false << "发单失败";
        QTest::newRow("refused with a reason")
            << cityVMAnswer(QJsonObject{{"success", false}, {"failReason", "骑手繁忙"}}) << false << "骑手繁忙";
    }
    void createAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);
        gateway()->setFixture(kCityVMCreateRoute, answer);
        auto model = newModel();
        model->orderNo = QStringLiteral("2026121800000042");
        model->deliveryOrderId = QStringLiteral("D204300001");
        const CityVMOutcome outcome = send(*model);
        QCOMPARE(outcome.successes, succeeds ? 1 : 0);
        QCOMPARE(outcome.failures, succeeds ? 0 : 1);
        QCOMPARE(outcome.message, message);
        // A refusal reaches the merchant twice, through the failure callback and as a toast with
        // the same text.
        if (!succeeds)
            QVERIFY(QNTestToast::appears(message));
        // Nothing is retried and the fields stay, so the merchant can send again.
        QCOMPARE(gateway()->count(kCityVMCreateRoute), 1);
        QCOMPARE(model->deliveryOrderId, QStringLiteral("D204300001"));
    }

    void refusedWithoutRequest_data()
    {
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QList<qint64>>("periodStates"); // empty: no period menu
        QTest::addColumn<QString>("message");
        QTest::newRow("no order number") << QString() << QList<qint64>() << "订单号为空，无法发单";
        // Two spaces count as no order number, so a plain test for an empty string would not be
        // enough in the model.
        QTest::newRow("blank order number") << QString("  ") << QList<qint64>() << "订单号为空，无法发单";
        // The order number is valid here, so it is the periods that stop the request: none of 2, 3
        // and 0 is waiting. Sending without a package id would otherwise mean the whole order, as
        // the first row of createBodies_data() shows.
        QTest::newRow("no dispatchable period")
            << QString("2026121800000048") << QList<qint64>{2, 3, 0} << "暂无可配送的期数";
    }
    void refusedWithoutRequest()
    {
        QFETCH(QString, orderNo);
        QFETCH(QList<qint64>, periodStates);
        QFETCH(QString, message);
        // The gateway would accept the order, so a failure can only come from the model's own
        // checks.
        gateway()->setFixture(kCityVMCreateRoute, cityVMAnswer(QJsonObject{{"success", true}}));
        auto model = newModel();
        model->orderNo = orderNo;
        // With an empty list the menu is never set up, which keeps the order-number rows free of
        // the period check.
        if (!periodStates.isEmpty()) {
            for (qsizetype i = 0; i < periodStates.size(); ++i)
                model->logisticsOrderList.append(
                    cityVMPeriod(QStringLiteral("C%1").arg(i), QStringLiteral("第%1期").arg(i + 1), periodStates.at(i)));
            model->setUpSelectedCycleNumArray();
        }
        const CityVMOutcome outcome = send(*model);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, message);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(gateway()->count(kCityVMCreateRoute), 0);
    }

    // ---- The period menu of a cycle purchase

    void periodMenu_data()
    {
        QTest::addColumn<QList<qint64>>("states");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("chosen"); // empty: none

        // The index counts within the menu, not within the full period list, and it reads 0 even
        // when nothing is chosen.
        QTest::newRow("none waiting") << QList<qint64>{2, 3} << QStringList{"取消"} << qint64(0) << QString();
        QTest::newRow("no periods") << QList<qint64>{} << QStringList{"取消"} << qint64(0) << QString();
        // Of the states 2, 1, 0 only the middle one is waiting. Its position in the list is 1,
        // hence the ID "C1" and the title "第2期", but it is the first menu entry, hence index 0.
        QTest::newRow("one waiting") << QList<qint64>{2, 1, 0}
                                     << QStringList{"第2期", "取消"} << qint64(0) << "C1";
        // The last waiting period in list order is the default, not the first.
        QTest::newRow("A then B: B chosen") << QList<qint64>{1, 1} << QStringList{"第1期", "第2期", "取消"}
                                            << qint64(1) << "C1";
        // Positions 0, 2 and 4 are waiting and give the titles 1, 3 and 5. The last of them is
        // menu entry 2 with the ID "C4".
        QTest::newRow("waiting among others") << QList<qint64>{1, 2, 1, 3, 1}
                                              << QStringList{"第1期", "第3期", "第5期", "取消"} << qint64(2) << "C4";
    }
    void periodMenu()
    {
        QFETCH(QList<qint64>, states);
        QFETCH(QStringList, titles);
        QFETCH(qint64, index);
        QFETCH(QString, chosen);
        auto model = newModel();
        // IDs count from 0 and titles from 1: the period at position 2 is "C2" and "第3期".
        for (qsizetype i = 0; i < states.size(); ++i)
            model->logisticsOrderList.append(
                cityVMPeriod(QStringLiteral("C%1").arg(i), QStringLiteral("第%1期").arg(i + 1), states.at(i)));
        // Filling the list is not enough; the menu exists only after the set-up call, and then
        // even if it offers nothing but "取消".
        QVERIFY(!model->hasPeriodMenu());
        model->setUpSelectedCycleNumArray();
        QVERIFY(model->hasPeriodMenu());
        QCOMPARE(model->cyclePurchaseMenuTitles, titles);
        // usePackageInfos holds the waiting periods in menu order, and "取消" is the one title
        // without a period behind it. That is why a menu index can be used directly in
        // usePackageInfos below.
        QCOMPARE(model->usePackageInfos.size() + 1, model->cyclePurchaseMenuTitles.size());
        QCOMPARE(model->cyclePurchaseMenuTitles.last(), QStringLiteral("取消"));
        QCOMPARE(model->cyclePurchaseSelectedIndex(), index);
        // Since index 0 is ambiguous, this is the call that tells a chosen first period from no
        // period at all.
        QCOMPARE(model->hasDispatchablePeriod(), !chosen.isEmpty());
        if (chosen.isEmpty()) {
            QVERIFY(!model->currentLogisticsModel.has_value());
            QVERIFY(model->deliveryOrderId.isEmpty());
        } else {
            QVERIFY(model->currentLogisticsModel.has_value());
            QCOMPARE(model->currentLogisticsModel->ID, chosen);
            QCOMPARE(model->deliveryOrderId, chosen);
            QCOMPARE(model->usePackageInfos.at(index).ID, chosen);
        }
    }

    void choosingAPeriod()
    {
        // The second period is not waiting, so the menu is "第1期", "第3期", "取消". The default is the
        // last waiting one, "C2" at index 1, and index 0 leads to "C0".
        auto model = newModel();
        model->logisticsOrderList = {cityVMPeriod("C0", "第1期", 1), cityVMPeriod("C1", "第2期", 2),
                                     cityVMPeriod("C2", "第3期", 1)};
        model->setUpSelectedCycleNumArray();
        QCOMPARE(model->deliveryOrderId, QStringLiteral("C2"));
        model->setCyclePurchaseSelectedIndex(0);
        QCOMPARE(model->cyclePurchaseSelectedIndex(), qint64(0));
        QCOMPARE(model->currentLogisticsModel->ID, QStringLiteral("C0"));
        QCOMPARE(model->deliveryOrderId, QStringLiteral("C0"));
        // The index of "取消" or beyond, or below 0, is no period: the choice stays.
        for (qint64 outside : {qint64(2), qint64(7), qint64(-1)}) {
            model->setCyclePurchaseSelectedIndex(outside);
            QCOMPARE(model->cyclePurchaseSelectedIndex(), qint64(0));
            QCOMPARE(model->deliveryOrderId, QStringLiteral("C0"));
        }

        // The chosen period is what the create request sends.
        gateway()->setFixture(kCityVMCreateRoute, cityVMAnswer(QJsonObject{{"success", true}}));
        model->orderNo = QStringLiteral("2026121800000047");
        QCOMPARE(send(*model).successes, 1);
        QCOMPARE(cityVMBusiness(gateway()->lastParam(kCityVMCreateRoute)).value("orderList"),
                 QJsonValue(QJsonArray{QJsonObject{{"orderNo", "2026121800000047"}, {"deliveryOrderId", "C0"}}}));
    }

    // A rebuild whose periods are no longer waiting forgets the earlier choice: nothing of it is
    // sent.
    void rebuildClearsTheChoice()
    {
        auto model = newModel();
        model->logisticsOrderList = {cityVMPeriod("C0", "第1期", 1), cityVMPeriod("C1", "第2期", 1)};
        model->setUpSelectedCycleNumArray();
        // Moves the choice off the default "C1", so that a rebuild has a deliberate choice to
        // forget.
        model->setCyclePurchaseSelectedIndex(0);
        QCOMPARE(model->deliveryOrderId, QStringLiteral("C0"));

        model->logisticsOrderList = {cityVMPeriod("C0", "第1期", 2), cityVMPeriod("C1", "第2期", 2)};
        model->setUpSelectedCycleNumArray();
        QCOMPARE(model->cyclePurchaseMenuTitles, QStringList{QStringLiteral("取消")});
        QCOMPARE(model->cyclePurchaseSelectedIndex(), qint64(0));
        QVERIFY(!model->currentLogisticsModel.has_value());
        // The id matters most here: left at "C0", it would go out with the next create request
        // although that period is no longer waiting.
        QVERIFY(model->deliveryOrderId.isEmpty());

        // Now only the second period is waiting. It takes index 0, which was "C0" in the first
        // menu, so the id must follow the new menu and not the old position.
        model->logisticsOrderList = {cityVMPeriod("C0", "第1期", 2), cityVMPeriod("C1", "第2期", 1)};
        model->setUpSelectedCycleNumArray();
        QCOMPARE(model->cyclePurchaseSelectedIndex(), qint64(0));
        QCOMPARE(model->deliveryOrderId, QStringLiteral("C1"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc file has to be included after it, or its meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECOrderCityViewModel)
#include "tst_ECOrderCityViewModel.moc"
