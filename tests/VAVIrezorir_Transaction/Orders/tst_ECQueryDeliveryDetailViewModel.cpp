// The ship-detail and package-info queries against the sandbox gateway: what each sends, what it
// keeps of the answer, which block runs for an error or an answer without data, and that a late
// answer of an earlier request changes nothing. Then what the ship-detail reply offers the ship
// pages (split, send button, lines free of after-sale) and the package edit page's holder.

#include "QNTestMain.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECQueryPackageInfoViewModel.h"
#include "ECSinglePackageEditViewModel.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "ECTestStore.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixtures, request counts, sent parameters and held requests are all looked up under these route
// strings, so a test has to use the same constant to set an answer and to read back what was sent.
const QString kQDDRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kQPIRoute = QStringLiteral("VAVIrezorir.order.queryPackageInfo");

// Counts which block of one load ran. Counters rather than a flag let a test check that one block
// ran and the other did not.
struct QDDOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
    // Either block ends the wait, so a load that fails is noticed as quickly as one that succeeds.
    bool done() const { return successes + failures > 0; }
};

// Wraps data in a successful envelope. QJsonValue::Undefined leaves the data key out altogether,
// while any other value, a JSON null included, goes in as given; the "no data" row depends on that
// difference.
QJsonObject qddAnswer(const QJsonValue &data)
{
    QJsonObject answer{{"errcode", "0"}, {"errmsg", "ok"}};
    if (!data.isUndefined())
        answer.insert("data", data);
    return answer;
}

// Builds a detail whose line i has itemId "Ii" and i + 1 pieces still to ship: lines = 3 gives I0
// with 1, I1 with 2 and I2 with 3. Splitting is allowed and there is one package, P1, whatever the
// arguments.
QJsonObject qddDetail(const QString &orderNo, int lines)
{
    QJsonArray goods;
    for (int i = 0; i < lines; ++i)
        goods.append(QJsonObject{{"itemId", QStringLiteral("I%1").arg(i)}, {"unDeliverySkuNum", i + 1}});
    return QJsonObject{{"orderNo", orderNo}, {"canSplitPackage", true}, {"unDeliveryGoodsList", goods},
                       {"logisticsOrderList", QJsonArray{QJsonObject{{"id", "P1"}, {"packageNum", 1}}}}};
}

// Makes one line per source type, with ids I0, I1 and so on. sourceTypes alone sets the number of
// lines.
QList<ECOrderGoodsModel> qddLines(const QList<qint64> &sourceTypes, const QList<qint64> &rights)
{
    QList<ECOrderGoodsModel> lines;
    for (qsizetype i = 0; i < sourceTypes.size(); ++i) {
        ECOrderGoodsModel line;
        line.itemId = QStringLiteral("I%1").arg(i);
        line.goodsSourceType = sourceTypes.at(i);
        // value() yields 0 past the end of the list, so a caller that doesn't care about
        // after-sale can pass {} for rights.
        line.rightsStatus = rights.value(i);
        lines.append(line);
    }
    return lines;
}

} // namespace

// QTest runs the private slots as tests in declaration order; a slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending.
class tst_ECQueryDeliveryDetailViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the directory handed to start()
    // outlives the harness.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Starts a load and waits until one of its blocks has run. It is a template because both query
    // view models offer loadDeliveryDetailSuccess with the same two blocks, though they share no
    // type named here.
    template<class Model>
    QDDOutcome load(Model &model)
    {
        QDDOutcome outcome;
        model.loadDeliveryDetailSuccess([&] { ++outcome.successes; },
                                        [&](const QString &message) { ++outcome.failures; outcome.message = message; });
        // On a timeout the macro leaves the enclosing function with a bare return, which would not
        // compile in a function that returns a value. The lambda takes that return instead; load
        // then hands back an outcome with both counts at 0, and the failure is already recorded.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), QNTestRunner::kPatienceMs); }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        // The last argument is the prefix that kQDDRoute starts with.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Runs before each test and again before each data row. Exact request counts, such as the 1
    // expected in every row of sendsOrderAndState, rely on starting afresh here.
    void init()
    {
        QVERIFY(m_harness.reset());
        PZToastPresenter::clearRecentMessages();
    }

    // ---- Ship detail

    void sendsOrderAndState_data()
    {
        QTest::addColumn<qint64>("packageStatus");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("no state asked") << qint64(-1) << QJsonObject{{"orderNo", "2026121800000001"}};
        QTest::newRow("shipped packages") << qint64(2) << QJsonObject{{"orderNo", "2026121800000001"}, {"packageStatus", 2}};
        QTest::newRow("state 0 is a state") << qint64(0) << QJsonObject{{"orderNo", "2026121800000001"}, {"packageStatus", 0}};
    }
    void sendsOrderAndState()
    {
        QFETCH(qint64, packageStatus);
        QFETCH(QJsonObject, sent);
        gateway()->setFixture(kQDDRoute, qddAnswer(qddDetail(QStringLiteral("2026121800000001"), 3)));
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        // The default is checked before the row's value overwrites it, because the first row
        // assigns -1 itself and would hide a different default.
        QCOMPARE(model->packageStatus, qint64(-1));
        QVERIFY(!model->hasDeliveryDetail());
        model->orderNo = QStringLiteral("2026121800000001");
        model->packageStatus = packageStatus;
        const QDDOutcome outcome = load(*model);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.failures, 0);
        QCOMPARE(gateway()->count(kQDDRoute), 1);
        QJsonObject param = gateway()->lastParam(kQDDRoute);
        // keys() returns a list of its own, so removing entries from param does not disturb the
        // loop.
        for (const QString &key : param.keys()) {
            if (key != QLatin1String("orderNo") && key != QLatin1String("packageStatus"))
                param.remove(key); // the e-commerce common parameters
        }
        // Comparing the whole object also proves absence: in the first row a packageStatus of -1
        // sent along would make it fail.
        QCOMPARE(param, sent);
        QVERIFY(model->hasDeliveryDetail());
        QCOMPARE(model->deliveryDetailModel.orderNo, QStringLiteral("2026121800000001"));
        QCOMPARE(model->deliveryDetailModel.unDeliveryGoodsList.size(), 3);
        // The third line carries 3 pieces because qddDetail gives line i a count of i + 1.
        QCOMPARE(model->deliveryDetailModel.unDeliveryGoodsList.at(2).unDeliverySkuNum, qint64(3));
        // The answer's "id" key arrives in the model's ID field.
        QCOMPARE(model->deliveryDetailModel.logisticsOrderList.at(0).ID, QStringLiteral("P1"));
        QVERIFY(model->canSplitPackage());
    }

    // An error code brings the server's own errmsg to the failure block. An errcode of 0 without a
    // usable data object counts as a failure too, but then the view model supplies its own text,
    // since "ok" would tell the user nothing.
    void failuresKeepTheDetail_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("error answer") << QJsonObject{{"errcode", "60001"}, {"errmsg", "订单不存在"}} << "订单不存在";
        QTest::newRow("no data") << qddAnswer(QJsonValue::Undefined) << "发货信息加载失败，请稍后重试";
        QTest::newRow("data not an object") << qddAnswer(QStringLiteral("none")) << "发货信息加载失败，请稍后重试";
    }
    void failuresKeepTheDetail()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000001");
        gateway()->setFixture(kQDDRoute, qddAnswer(qddDetail(QStringLiteral("2026121800000001"), 2)));
        // A good load comes first, so that there is a detail the failing load could wrongly clear
        // or replace.
        QCOMPARE(load(*model).successes, 1);
        gateway()->setFixture(kQDDRoute, answer);
        const QDDOutcome outcome = load(*model);
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.message, message);
        // What the page shows stays as it was.
        QVERIFY(model->hasDeliveryDetail());
        QCOMPARE(model->deliveryDetailModel.unDeliveryGoodsList.size(), 2);
    }

    // A malformed detail maps to defaults; the reads still answer.
    void wrongKindsAnswer()
    {
        SandboxGateway::Behaviour wrong;
        wrong.wrongTypes = true;
        gateway()->setFixture(kQDDRoute, qddAnswer(qddDetail(QStringLiteral("2026121800000001"), 2)));
        gateway()->setBehaviour(kQDDRoute, wrong);
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000001");
        const QDDOutcome outcome = load(*model);
        // Either block may run for such an answer, but exactly one of them must.
        QCOMPARE(outcome.successes + outcome.failures, 1);
        QVERIFY(model->deliveryDetailModel.orderNo.isEmpty());
        QVERIFY(!model->canSplitPackage());
        // No line may be filtered out here, which holds for an empty list as well as for lines
        // whose rightsStatus fell back to 0.
        QCOMPARE(model->delActivistGoods().size(), model->deliveryDetailModel.unDeliveryGoodsList.size());
    }

    // The answer of an earlier request, arriving after the latest one, is dropped.
    void lateAnswerIsDropped()
    {
        // The answers differ in line count, 4 for B and 1 for A, so the final list size shows
        // which one was kept.
        gateway()->setFixture(kQDDRoute, qddAnswer(qddDetail("B", 4)));
        SandboxGateway::Behaviour heldOnce;
        heldOnce.hold = true;
        // Only the first request is held; the second one, for B, passes straight through and so
        // finishes earlier.
        heldOnce.times = 1;
        gateway()->setBehaviour(kQDDRoute, heldOnce);
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        // Both blocks of the first request raise this one counter, since neither may run once a
        // newer request has been made.
        int firstCalls = 0;
        model->orderNo = QStringLiteral("A");
        // Called directly rather than through load(), which would wait for an answer that is being
        // held back.
        model->loadDeliveryDetailSuccess([&] { ++firstCalls; }, [&](const QString &) { ++firstCalls; });
        // The request for A has to be the one that uses up the single hold, so the test waits for
        // it to arrive before asking for B.
        QTRY_COMPARE(gateway()->heldCount(kQDDRoute), 1);
        model->orderNo = QStringLiteral("B");
        QCOMPARE(load(*model).successes, 1);
        QCOMPARE(model->deliveryDetailModel.orderNo, QStringLiteral("B"));
        // The held request is answered now, with what the server says about A.
        gateway()->setFixture(kQDDRoute, qddAnswer(qddDetail("A", 1)));
        gateway()->release(kQDDRoute);
        QTRY_COMPARE(gateway()->heldCount(kQDDRoute), 0);
        // A heldCount of 0 says only that the answer was let go. Waiting for the transfers to end
        // and then running pending events gives it the chance to reach the view model; without
        // that, firstCalls could be 0 merely because nothing had arrived yet.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        // Two requests reached the gateway, so A's answer was dropped and not simply never asked
        // for.
        QCOMPARE(gateway()->count(kQDDRoute), 2);
        QCOMPARE(firstCalls, 0);
        QCOMPARE(model->deliveryDetailModel.orderNo, QStringLiteral("B"));
        QCOMPARE(model->deliveryDetailModel.unDeliveryGoodsList.size(), 4);
    }

    // Source type 2 marks a distribution line. One line of another type is enough to enable
    // sending, and both 0 and 1 count as such; an empty list leaves the button off.
    void canEnableSendGoods_data()
    {
        QTest::addColumn<QList<qint64>>("sourceTypes");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no lines") << QList<qint64>{} << false;
        QTest::newRow("distribution only") << QList<qint64>{2, 2} << false;
        QTest::newRow("one own line among distribution") << QList<qint64>{2, 0} << true;
        QTest::newRow("own lines") << QList<qint64>{1} << true;
    }
    void canEnableSendGoods()
    {
        QFETCH(QList<qint64>, sourceTypes);
        QFETCH(bool, enabled);
        // No request is made: the answer depends on the lines placed in deliveryDetailModel.
        ECQueryDeliveryDetailViewModel model;
        model.deliveryDetailModel.unDeliveryGoodsList = qddLines(sourceTypes, {});
        QCOMPARE(model.canEnableSendGoods(), enabled);
    }

    // Only lines with rightsStatus 0 are kept, in their original order. Rights {0, 1, 0} leave I0
    // and I2, and status 2 is dropped just like status 1.
    void delActivistGoods_data()
    {
        QTest::addColumn<QList<qint64>>("rights");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("none under after-sale") << QList<qint64>{0, 0} << QStringList{"I0", "I1"};
        QTest::newRow("one in progress") << QList<qint64>{0, 1, 0} << QStringList{"I0", "I2"};
        QTest::newRow("other states are not free either") << QList<qint64>{2, 0} << QStringList{"I1"};
        QTest::newRow("all under after-sale") << QList<qint64>{1, 1} << QStringList{};
    }
    void delActivistGoods()
    {
        QFETCH(QList<qint64>, rights);
        QFETCH(QStringList, kept);
        ECQueryDeliveryDetailViewModel model;
        // The parentheses pick the constructor taking a count and a value, giving as many zero
        // source types as there are rights.
        model.deliveryDetailModel.unDeliveryGoodsList = qddLines(QList<qint64>(rights.size(), 0), rights);
        QStringList ids;
        for (const ECOrderGoodsModel &line : model.delActivistGoods())
            ids << line.itemId;
        QCOMPARE(ids, kept);
    }

    // ---- Against the sandbox's orders

    void sandboxShipDetails_data()
    {
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<bool>("split");
        QTest::addColumn<qint64>("orderSource");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("freeLines");
        QTest::addColumn<int>("packages");
        QTest::newRow("three ordinary lines") << "2026121800000001" << true << qint64(1) << 3 << 3 << 0;
        // Two ordinary lines, a distribution line, one under after-sale, one package sent.
        QTest::newRow("mixed lines") << "2026121800000031" << true << qint64(-1) << 4 << 3 << 1;
        QTest::newRow("distribution channel, no split") << "2026121800000032" << false << qint64(201) << -1 << -1 << 0;
    }
    void sandboxShipDetails()
    {
        QFETCH(QString, orderNo);
        QFETCH(bool, split);
        QFETCH(qint64, orderSource);
        QFETCH(int, lines);
        QFETCH(int, freeLines);
        QFETCH(int, packages);
        // Restores the sandbox's orders so that the expected numbers don't depend on what ran
        // before.
        gateway()->service<SandboxOrders>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        model->orderNo = orderNo;
        QCOMPARE(load(*model).successes, 1);
        const ECOrderBeatchSendModel &detail = model->deliveryDetailModel;
        QCOMPARE(detail.orderNo, orderNo);
        QCOMPARE(model->canSplitPackage(), split);
        // Expected in every row, so an order that may not be split can still be sent.
        QVERIFY(model->canEnableSendGoods());
        if (orderSource >= 0)
            QCOMPARE(detail.orderSource, orderSource);
        if (lines >= 0) {
            QCOMPARE(detail.unDeliveryGoodsList.size(), lines);
            QCOMPARE(model->delActivistGoods().size(), freeLines);
        }
        QCOMPARE(detail.logisticsOrderList.size(), packages);
        for (const ECOrderGoodsModel &line : detail.unDeliveryGoodsList) {
            QVERIFY(line.unDeliverySkuNum > 0);
            if (line.rightsStatus == 1)
                QCOMPARE(line.rightsStatusName, QStringLiteral("售后中"));
        }
    }

    // A store-7002 session asking for 7001's order is refused by the server.
    void sandboxRefusesAnotherStore()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), QStringLiteral("zoDud#work.order#all"));
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000001");
        const QDDOutcome outcome = load(*model);
        QCOMPARE(outcome.failures, 1);
        // The wording belongs to the server, so only the presence of a message is checked.
        QVERIFY(!outcome.message.isEmpty());
        QVERIFY(!model->hasDeliveryDetail());
        // Switches the session back, because packageInfo runs next and chooses no store itself.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
    }

    // ---- Package info

    void packageInfo()
    {
        // Package info is nested one level deeper than ship detail: the envelope's data holds a
        // second "data", which becomes beatchModel, and "keyvalueData", which becomes
        // KeyValueModel. Both parts have a logisticsOrderList of their own.
        gateway()->setFixture(kQPIRoute, qddAnswer(QJsonObject{
            {"data", qddDetail(QStringLiteral("O9"), 2)},
            {"keyvalueData", QJsonObject{{"keyValues", QJsonArray{QJsonObject{{"key", "收货人"}, {"value", "R"}}}},
                                         {"logisticsOrderList", QJsonArray{QJsonObject{{"keyValues", QJsonArray{QJsonObject{{"key", "运单号"}}}}}}}}}}));
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryPackageInfoViewModel>(this);
        QCOMPARE(model->packageStatus, qint64(-1));
        model->orderNo = QStringLiteral("O9");
        QCOMPARE(load(*model).successes, 1);
        QJsonObject param = gateway()->lastParam(kQPIRoute);
        QCOMPARE(param.value("orderNo").toString(), QStringLiteral("O9"));
        QVERIFY(!param.contains("packageStatus"));
        QVERIFY(model->hasPackageInfo());
        QCOMPARE(model->packageInfoModel.beatchModel.orderNo, QStringLiteral("O9"));
        // The fixture sends a JSON true, while this model's field is a number, so the mapper has
        // to turn it into 1.
        QCOMPARE(model->packageInfoModel.beatchModel.canSplitPackage, qint64(1));
        QCOMPARE(model->packageInfoModel.beatchModel.unDeliveryGoodsList.size(), 2);
        QCOMPARE(model->packageInfoModel.KeyValueModel.keyValues.size(), 1);
        QCOMPARE(model->packageInfoModel.KeyValueModel.logisticsOrderList.size(), 1);

        // Set only now, so the same view model shows both cases: the key absent at -1 above, and
        // sent as 2 below even though that request fails.
        model->packageStatus = 2;
        gateway()->setFixture(kQPIRoute, QJsonObject{{"errcode", "60001"}, {"errmsg", "包裹不存在"}});
        const QDDOutcome failed = load(*model);
        QCOMPARE(failed.failures, 1);
        QCOMPARE(failed.message, QStringLiteral("包裹不存在"));
        QCOMPARE(gateway()->lastParam(kQPIRoute).value("packageStatus").toInt(), 2);
        QCOMPARE(model->packageInfoModel.beatchModel.orderNo, QStringLiteral("O9"));
        // Data that is no object is no package information.
        gateway()->setFixture(kQPIRoute, qddAnswer(QStringLiteral("none")));
        const QDDOutcome empty = load(*model);
        QCOMPARE(empty.failures, 1);
        QCOMPARE(empty.message, QStringLiteral("包裹信息加载失败，请稍后重试"));
        // Two failed loads in a row, one by error code and one by unusable data, still leave the
        // first answer in place.
        QCOMPARE(model->packageInfoModel.beatchModel.orderNo, QStringLiteral("O9"));
    }

    // The sandbox's package info: the flag is a number there, and rows come beside the packages.
    void sandboxPackageInfo()
    {
        gateway()->service<SandboxOrders>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
        auto model = QNBaseViewModel::viewModelWithVC<ECQueryPackageInfoViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000031");
        QCOMPARE(load(*model).successes, 1);
        const ECOrderBeatchModel &packages = model->packageInfoModel.beatchModel;
        QCOMPARE(packages.orderNo, QStringLiteral("2026121800000031"));
        QCOMPARE(packages.canSplitPackage, qint64(1));
        QCOMPARE(packages.logisticsOrderList.size(), 1);
        QVERIFY(!packages.unDeliveryGoodsList.isEmpty());
        QVERIFY(!model->packageInfoModel.KeyValueModel.keyValues.isEmpty());
    }

    // ---- Package edit holder

    void packInfoKeepsRetryEntries()
    {
        // With nothing stored under this key, the entry that carries a permissionCode is expected
        // to be left out.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        // Two conditions are exercised at once. Types 12 and 21 must go because of their type, and
        // the last entry has the wanted type 22 but needs a permission. That leaves the two type
        // 22 entries without a code, in the order given.
        const QJsonArray operations{
            QJsonObject{{"operationType", 12}, {"name", "查看物流"}}, QJsonObject{{"operationType", 22}, {"name", "重新发货"}},
            QJsonObject{{"operationType", 21}, {"name", "取消物流"}}, QJsonObject{{"operationType", 22}, {"name", "重新发单"}},
            QJsonObject{{"operationType", 22}, {"name", "无权"}, {"permissionCode", "zoDud#work.order#retry"}}};
        const auto package = QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(
            QJsonObject{{"id", "P7"}, {"logisticsStatus", 2}, {"operationList", operations}});
        ECSinglePackageEditViewModel model;
        model.setPackInfo(package);
        QCOMPARE(model.packInfo().ID, QStringLiteral("P7"));
        QStringList names;
        for (const ECOrderOpListModel &operation : model.operationList())
            names << operation.name;
        // The outer parentheses are needed: the preprocessor does not group by braces, so the
        // comma in the list would otherwise split the macro's arguments.
        QCOMPARE(names, (QStringList{"重新发货", "重新发单"}));
        // Setting an empty package must also empty the operations, so none remain from P7.
        model.setPackInfo(ECOrderBeatchLogisticsOrderModel());
        QVERIFY(model.operationList().isEmpty());
    }

    // Every row except the last is underlined, so a single row has no line and three rows give
    // true, true, false.
    void keyValuesUnderlines_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<bool>>("underlines");
        QTest::newRow("none") << 0 << QList<bool>{};
        QTest::newRow("one") << 1 << QList<bool>{false};
        QTest::newRow("three") << 3 << QList<bool>{true, true, false};
    }
    void keyValuesUnderlines()
    {
        QFETCH(int, rows);
        QFETCH(QList<bool>, underlines);
        QList<QNCommonCellModelPtr> given;
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<QNCommonCellModel>();
            // The rows start out alternating, false, true, false for three, so the first one must
            // actually be switched on; flags passed through unchanged would fail.
            row->showUnderLine = i % 2 == 1;
            given.append(row);
        }
        ECSinglePackageEditViewModel model;
        model.setKeyValues(given);
        QList<bool> shown;
        for (const QNCommonCellModelPtr &row : model.keyValues())
            shown << row->showUnderLine;
        QCOMPARE(shown, underlines);
    }
};

// Supplies the program's entry point for the class. The .moc include below has to follow the class
// definition, because the Q_OBJECT class lives in this source file and its generated code needs
// the full type.
QN_TEST_MAIN(tst_ECQueryDeliveryDetailViewModel)
#include "tst_ECQueryDeliveryDetailViewModel.moc"
