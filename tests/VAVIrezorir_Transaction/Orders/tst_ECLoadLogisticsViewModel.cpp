// Loading a logistics trace against the sandbox gateway: the body of each interface (new and old
// express, city), the steps kept in the server's order, the delivery rows above a trace, the
// city rows of the tip sheet with their fee text, and that a failed, malformed or overtaken
// answer leaves every list as it was.

#include "ECCurrencySetting.h"
#include "ECLoadLogisticsViewModel.h"
#include "PZAnimationClock.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The new express interface is named by API name, the other two by path. The same strings serve as
// keys for fixtures, request counts, held requests and recorded parameters.
const QString kLLExpressApi = QStringLiteral("VAVIrezorir.order.queryExpressInfo");
const QString kLLOldRoute = QStringLiteral("/zodud/ec/order/queryLogisticsInfo");
const QString kLLCityRoute = QStringLiteral("/zodud/ec/order/queryCityDeliveryDetail");

// Wraps data in a successful answer. Passing Undefined leaves the "data" key out altogether, which
// is how the "no data" failure row is made; a null would still be inserted as a value.
QJsonObject llAnswer(const QJsonValue &data)
{
    QJsonObject answer{{"errcode", "0"}, {"errmsg", "ok"}};
    if (!data.isUndefined())
        answer.insert("data", data);
    return answer;
}

// Text that does not parse, or whose top level is not an object, gives an empty object here, so a
// typo in a fixture shows up as missing fields and not as a parse error.
QJsonObject llJson(const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

// Three steps of three different shapes: content with "time", content with "actionTime", and
// "actionName" without content. The courier's phone in the second step is also what
// phoneMaskedInTheLog searches the log for.
QJsonObject llExpressTrace()
{
    return llJson(R"({"itemList":[
        {"content":"【杭州】快件已签收，签收人：本人","time":"2026-12-18 18:00:00"},
        {"content":"派送中，快递员 13800138000","actionTime":"1766052000"},
        {"actionName":"已揽收","time":"2026-12-17 09:00:00"}]})");
}

// The two delivery fees differ and the two tips are equal, so one answer covers both a range and a
// single amount. It has two actions against the express trace's three steps, which lets a test
// tell by the count whose answer is shown.
QJsonObject llCityDelivery()
{
    return llJson(R"({"deliveryCompanyName":"达达快送","deliveryStaffName":"王骑手","deliveryStaffPhoneNum":"13900139000",
        "minDeliveryFee":5,"maxDeliveryFee":8,"minTipFee":1,"maxTipFee":1,
        "actionList":[{"actionName":"骑手已取货","time":"12:10"},{"actionName":"骑手已接单","time":"12:00"}]})");
}

// What one load reported. Calls are counted instead of flagged, so a block called twice, or both
// blocks called, fails a comparison with 1 or 0.
struct LLOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
    QList<ECLogisticsModel> steps;
    bool done() const { return successes + failures > 0; }
};

// The keys in row order, so one comparison checks which rows exist and how they are sorted.
QStringList llKeys(const QList<QNCommonCellModelPtr> &rows)
{
    QStringList keys;
    for (const QNCommonCellModelPtr &row : rows)
        keys << row->key();
    return keys;
}
} // namespace

// Each test makes its own view model, but the gateway's fixtures and the currency setting are
// shared by the whole run. init() puts both back to a known state, so a test only sets what it
// varies.
class tst_ECLoadLogisticsViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started on outlives
    // it.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // The test object stands in for the page's controller. The caller owns the view model, which
    // goes away when the test function returns.
    std::unique_ptr<ECLoadLogisticsViewModel> newModel()
    {
        return QNBaseViewModel::viewModelWithVC<ECLoadLogisticsViewModel>(this);
    }

    // Makes a load synchronous: starts the city or the express load, then runs the event loop
    // until one of the two blocks has been called or the patience runs out.
    static LLOutcome load(ECLoadLogisticsViewModel &model, bool city)
    {
        LLOutcome outcome;
        auto success = [&](const QList<ECLogisticsModel> &steps) {
            ++outcome.successes;
            outcome.steps = steps;
        };
        auto failure = [&](const QString &message) {
            ++outcome.failures;
            outcome.message = message;
        };
        if (city)
            model.cityLogisticsDetailSuccessBlock(success, failure);
        else
            model.logisticsDetailSuccessBlock(success, failure);
        // On a timeout the QTRY macro executes a bare return, which would not compile in a
        // function that returns a value; the lambda takes it. The failure is recorded, and the
        // caller gets an outcome with both counts 0.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), QNTestRunner::kPatienceMs); }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        // The old express route and the city route both begin with the prefix registered here.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Qt Test runs this before every test function and every data row; failuresKeepEverything also
    // calls it by hand.
    void init()
    {
        QVERIFY(m_harness.reset());
        // Requests left from the previous row must end before the toasts are cleared, or a late
        // failure could put up a new one that the next row would take for its own.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        // The currency setting is one shared object and feeText changes its sign, so the sign is
        // set anew for each row.
        ECCurrencySetting::sharedmanager().resetForTesting();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        // All three interfaces start out with a good answer. Tests of failures or odd answers
        // replace just the one they need.
        gateway()->setFixture(kLLExpressApi, llAnswer(llExpressTrace()));
        gateway()->setFixture(kLLOldRoute, llAnswer(llExpressTrace()));
        gateway()->setFixture(kLLCityRoute, llAnswer(llCityDelivery()));
    }
    void cleanup() { ECCurrencySetting::sharedmanager().resetForTesting(); }

    // Which interface an express load asks, and which keys it sends: a field that holds nothing
    // is left out, and each interface gets only its own spelling of the "latest" flag.
    void expressBody_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QStringList>("fields"); // the fields set, each to "<field>-value"
        // Keys that must be sent with exactly these values. Other keys in the body do not fail the
        // row unless "absent" names them.
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QStringList>("absent");
        const QStringList all{"deliveryNo", "deliveryCompanyCode", "orderNo", "phoneNo", "channelCode"};
        // The flag is the number 0 for the new interface and the boolean false for the old one,
        // besides being spelled differently.
        QTest::newRow("new interface, every field")
            << true << all
            << QJsonObject{{"deliveryNo", "deliveryNo-value"}, {"deliveryCompanyCode", "deliveryCompanyCode-value"},
                           {"isQueryLatest", 0}, {"orderNo", "orderNo-value"}, {"phoneNo", "phoneNo-value"},
                           {"channelCode", "channelCode-value"}}
            << QStringList{"isQueryLastest"};
        QTest::newRow("new interface, absent values left out")
            << true << QStringList{"deliveryNo"}
            << QJsonObject{{"deliveryNo", "deliveryNo-value"}, {"isQueryLatest", 0}}
            << QStringList{"deliveryCompanyCode", "orderNo", "phoneNo", "channelCode", "isQueryLastest"};
        // All five fields are set although two go out, which shows that the other three are held
        // back by the choice of interface and not because they are empty.
        QTest::newRow("old interface sends no order, phone or channel")
            << false << all
            << QJsonObject{{"deliveryNo", "deliveryNo-value"}, {"deliveryCompanyCode", "deliveryCompanyCode-value"},
                           {"isQueryLastest", false}}
            << QStringList{"orderNo", "phoneNo", "channelCode", "isQueryLatest"};
        // Even with nothing set, the old interface still gets its flag.
        QTest::newRow("old interface, nothing set")
            << false << QStringList{} << QJsonObject{{"isQueryLastest", false}}
            << QStringList{"deliveryNo", "deliveryCompanyCode", "isQueryLatest"};
    }
    void expressBody()
    {
        QFETCH(bool, isNew);
        QFETCH(QStringList, fields);
        QFETCH(QJsonObject, sent);
        QFETCH(QStringList, absent);
        auto model = newModel();
        model->isNewInterface = isNew;
        // Each value carries its field's name, as in "orderNo-value", so two fields swapped on the
        // way to the body would be noticed. A name without a branch here sets nothing.
        for (const QString &field : fields) {
            const QString value = field + QStringLiteral("-value");
            if (field == QLatin1String("deliveryNo"))
                model->deliveryNo = value;
            else if (field == QLatin1String("deliveryCompanyCode"))
                model->deliveryCompanyCode = value;
            else if (field == QLatin1String("orderNo"))
                model->orderNo = value;
            else if (field == QLatin1String("phoneNo"))
                model->phoneNo = value;
            else if (field == QLatin1String("channelCode"))
                model->channelCode = value;
        }
        QCOMPARE(load(*model, false).successes, 1);
        const QString route = isNew ? kLLExpressApi : kLLOldRoute;
        QCOMPARE(gateway()->count(route), 1);
        // The other express interface must not have been asked at all, neither instead of the
        // right one nor in addition to it.
        QCOMPARE(gateway()->count(isNew ? kLLOldRoute : kLLExpressApi), 0);
        const QJsonObject param = gateway()->lastParam(route);
        // Values of QJsonValue are equal only if their types match too, so a false sent where 0 is
        // expected fails. The message prints the whole body.
        for (auto it = sent.begin(); it != sent.end(); ++it)
            QVERIFY2(param.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ")
                                + QString::fromUtf8(QJsonDocument(param).toJson(QJsonDocument::Compact))));
        for (const QString &key : absent)
            QVERIFY2(!param.contains(key), qPrintable(key));
    }

    // The city load sends the city delivery's number as "deliveryOrderNo", and only that.
    void cityBody()
    {
        // Company and order are filled in as well, so their absence from the body means the city
        // load leaves them out.
        auto model = newModel();
        model->deliveryNo = QStringLiteral("CD2026121800000044");
        model->deliveryCompanyCode = QStringLiteral("SF");
        model->orderNo = QStringLiteral("2026121800000044");
        QCOMPARE(load(*model, true).successes, 1);
        const QJsonObject param = gateway()->lastParam(kLLCityRoute);
        QCOMPARE(param.value("deliveryOrderNo").toString(), QStringLiteral("CD2026121800000044"));
        for (const char *key : {"deliveryNo", "deliveryCompanyCode", "orderNo", "isQueryLatest", "isQueryLastest"})
            QVERIFY2(!param.contains(QLatin1String(key)), key);
    }

    // The steps in the order the server sent them; a step named by "actionName" reads it as its
    // text; the success block gets the same steps.
    void stepsInServerOrder()
    {
        auto model = newModel();
        const LLOutcome outcome = load(*model, false);
        QCOMPARE(outcome.successes, 1);
        const QList<ECLogisticsModel> steps = model->steps();
        QCOMPARE(steps.size(), 3);
        QCOMPARE(steps.at(0).content, QStringLiteral("【杭州】快件已签收，签收人：本人"));
        // The time stays the text the server sent; the view model does not turn it into a date
        // here.
        QCOMPARE(steps.at(1).actionTime, QStringLiteral("1766052000"));
        QCOMPARE(steps.at(2).content, QStringLiteral("已揽收"));
        QCOMPARE(outcome.steps, steps);
        QCOMPARE(model->dataList().size(), 3);

        // A data object without "itemList" is a success with no steps, and it empties the three
        // loaded before. That differs from an answer without a data object, which is a failure and
        // keeps them. isNewInterface was left alone, so the load asks the old route.
        gateway()->setFixture(kLLOldRoute, llAnswer(QJsonObject{{"other", 1}}));
        QCOMPARE(load(*model, false).successes, 1);
        QVERIFY(model->steps().isEmpty());
    }

    // The express delivery rows: company and number, each only when it holds something, the
    // last one without its separator; without showDelivery none are built.
    void expressRows_data()
    {
        QTest::addColumn<bool>("showDelivery");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("number");
        // "keys" and "values" run in parallel: the value at an index belongs to the key at the
        // same index.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("company and number") << true << QStringLiteral("顺丰速运") << QStringLiteral("SF1000000041")
                                            << QStringList{"物流公司", "物流单号"}
                                            << QStringList{"顺丰速运", "SF1000000041"};
        QTest::newRow("only a number") << true << QString() << QStringLiteral("SF1000000041")
                                       << QStringList{"物流单号"} << QStringList{"SF1000000041"};
        QTest::newRow("neither") << true << QString() << QString() << QStringList{} << QStringList{};
        // The text "(null)" counts as an empty company name, so only the number's row is built.
        QTest::newRow("a \"null\" text is nothing") << true << QStringLiteral("(null)") << QStringLiteral("SF1")
                                                  << QStringList{"物流单号"} << QStringList{"SF1"};
        QTest::newRow("without showDelivery") << false << QStringLiteral("顺丰速运") << QStringLiteral("SF1000000041")
                                              << QStringList{} << QStringList{};
    }
    void expressRows()
    {
        QFETCH(bool, showDelivery);
        QFETCH(QString, company);
        QFETCH(QString, number);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        auto model = newModel();
        model->showDelivery = showDelivery;
        model->deliveryCompanyName = company;
        model->deliveryNo = number;
        QCOMPARE(load(*model, false).successes, 1);
        // This comparison has to come before the loop: it ends the test when the row count is
        // wrong, which keeps values.at(i) in range.
        QCOMPARE(llKeys(model->keyValues), keys);
        for (int i = 0; i < model->keyValues.size(); ++i) {
            const QNCommonCellModelPtr &row = model->keyValues.at(i);
            QCOMPARE(row->value, values.at(i));
            QCOMPARE(row->type(), QStringLiteral("show"));
            // With two rows, row 0 gives 1 < 2 and has a separator, row 1 gives 2 < 2 and has
            // none. A single row is also the last one, so it has none either.
            QCOMPARE(row->showUnderLine, i + 1 < model->keyValues.size());
        }
        // The steps load either way.
        QCOMPARE(model->steps().size(), 3);
    }

    // A view model that stops showing delivery rows keeps the ones it built.
    void rowsKeptWithoutShowDelivery()
    {
        auto model = newModel();
        model->showDelivery = true;
        model->deliveryCompanyName = QStringLiteral("顺丰速运");
        model->deliveryNo = QStringLiteral("SF1");
        QCOMPARE(load(*model, false).successes, 1);
        QCOMPARE(model->keyValues.size(), 2);
        model->showDelivery = false;
        // The new number makes a rebuild visible: rows built again by the second load would read
        // SF2, while the kept ones still read SF1.
        model->deliveryNo = QStringLiteral("SF2");
        QCOMPARE(load(*model, false).successes, 1);
        QCOMPARE(model->keyValues.size(), 2);
        QCOMPARE(model->keyValues.at(1)->value, QStringLiteral("SF1"));
    }

    // The city delivery rows: company, number, rider's name and the rider's phone as a "tel" row;
    // a rider not yet assigned, or without a phone, leaves those rows out.
    void cityRows_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("rider with phone")
            << QByteArray(R"({"deliveryCompanyName":"达达快送","deliveryStaffName":"王骑手","deliveryStaffPhoneNum":"13900139000"})")
            << QStringList{"物流公司", "物流单号", "骑手姓名", "骑手电话"} << QStringList{"show", "show", "show", "tel"};
        QTest::newRow("no rider yet") << QByteArray(R"({"deliveryCompanyName":"达达快送"})")
                                      << QStringList{"物流公司", "物流单号"} << QStringList{"show", "show"};
        // An empty phone text is treated like a phone that was not sent: no "tel" row.
        QTest::newRow("rider without a phone")
            << QByteArray(R"({"deliveryCompanyName":"达达快送","deliveryStaffName":"王骑手","deliveryStaffPhoneNum":""})")
            << QStringList{"物流公司", "物流单号", "骑手姓名"} << QStringList{"show", "show", "show"};
    }
    void cityRows()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, types);
        gateway()->setFixture(kLLCityRoute, llAnswer(llJson(answer.constData())));
        auto model = newModel();
        model->showDelivery = true;
        model->deliveryNo = QStringLiteral("CD44");
        // A decoy. The company row must come from the server's answer, while the number row below
        // comes from the view model's own deliveryNo.
        model->deliveryCompanyName = QStringLiteral("not the city company");
        QCOMPARE(load(*model, true).successes, 1);
        QCOMPARE(llKeys(model->keyValues), keys);
        QStringList shownTypes;
        for (const QNCommonCellModelPtr &row : model->keyValues)
            shownTypes << row->type();
        QCOMPARE(shownTypes, types);
        QCOMPARE(model->keyValues.at(0)->value, QStringLiteral("达达快送"));
        QCOMPARE(model->keyValues.at(1)->value, QStringLiteral("CD44"));
        // The last row depends on the answer: the phone, the rider's name, or the number when no
        // rider is assigned. Whichever it is goes without a separator.
        QVERIFY(!model->keyValues.last()->showUnderLine);
    }

    // The tip sheet's rows after a city load: delivery time (only when known), company, the fee
    // text and the tip entry (style -1, its value the input's placeholder); every row keeps its
    // separator. The steps are the delivery's action list.
    void cityKeyValues_data()
    {
        QTest::addColumn<QString>("expect");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("with a delivery time") << QStringLiteral("今天 12:00-13:00")
                                              << QStringList{"配送时间", "配送公司", "当前预计物流送费", "加小费"};
        // Without a delivery time the first row disappears and the others move up by one.
        QTest::newRow("no delivery time") << QString() << QStringList{"配送公司", "当前预计物流送费", "加小费"};
    }
    void cityKeyValues()
    {
        QFETCH(QString, expect);
        QFETCH(QStringList, keys);
        auto model = newModel();
        model->deliveryNo = QStringLiteral("CD44");
        model->expectDeliveryTime = expect;
        QCOMPARE(load(*model, true).successes, 1);
        QCOMPARE(llKeys(model->cityKeyValues), keys);
        // Looked up by key because its position shifts: index 2 with a delivery time, index 1
        // without.
        const QNCommonCellModelPtr fee = model->cityKeyValues.at(keys.indexOf(QStringLiteral("当前预计物流送费")));
        // The fees 5 and 8 differ and make a range; the tips 1 and 1 are equal and are written
        // once.
        QCOMPARE(fee->value, QStringLiteral("基础运费 ￥5~￥8，小费 ￥1"));
        const QNCommonCellModelPtr tip = model->cityKeyValues.last();
        QCOMPARE(tip->style, qint64(-1));
        QCOMPARE(tip->value, QStringLiteral("请输入小费金额，加快商家接单率"));
        // Unlike the delivery rows, the last row here keeps its separator too.
        for (const QNCommonCellModelPtr &row : model->cityKeyValues) {
            QVERIFY(row->showUnderLine);
            QCOMPARE(row->type(), QStringLiteral("show"));
        }
        QCOMPARE(model->cityLogisticsModel.deliveryStaffName, QStringLiteral("王骑手"));
        QCOMPARE(model->steps().size(), 2);
        // The city actions carry "actionName" and no content, so the name becomes the step's text,
        // as it does for express steps.
        QCOMPARE(model->steps().at(0).content, QStringLiteral("骑手已取货"));
        // No delivery rows were asked for.
        QVERIFY(model->keyValues.isEmpty());
    }

    // The fee text: the sign followed by the fee (or a hyphen for a fee not sent), and a range
    // whenever its two ends differ, compared in cents.
    void feeText_data()
    {
        QTest::addColumn<QByteArray>("fees");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("text");
        QTest::newRow("delivery range, one tip") << QByteArray(R"({"minDeliveryFee":5,"maxDeliveryFee":8,"minTipFee":1,"maxTipFee":1})")
                                                 << QStringLiteral("￥") << QStringLiteral("基础运费 ￥5~￥8，小费 ￥1");
        QTest::newRow("no fees") << QByteArray("{}") << QStringLiteral("￥") << QStringLiteral("基础运费 ￥-，小费 ￥-");
        // Both ends have the whole part 5, so comparing whole units would merge them; in cents,
        // 550 and 590 differ.
        QTest::newRow("ends differing by cents are a range")
            << QByteArray(R"({"minDeliveryFee":5.5,"maxDeliveryFee":5.9})") << QStringLiteral("￥")
            << QStringLiteral("基础运费 ￥5.5~￥5.9，小费 ￥-");
        // Fees sent as text are read as numbers: 225 and 226 cents are a range.
        QTest::newRow("one cent apart") << QByteArray(R"({"minTipFee":"2.25","maxTipFee":"2.26"})") << QStringLiteral("￥")
                                        << QStringLiteral("基础运费 ￥-，小费 ￥2.25~￥2.26");
        // 5.5 and the text "5.50" are both 550 cents, so one amount is shown, without the trailing
        // zero. A tip sent as 0 reads "￥0", not a hyphen.
        QTest::newRow("equal ends") << QByteArray(R"({"minDeliveryFee":5.5,"maxDeliveryFee":"5.50","minTipFee":0,"maxTipFee":0})")
                                    << QStringLiteral("￥") << QStringLiteral("基础运费 ￥5.5，小费 ￥0");
        // The missing minimum compares as 0 against 300 cents, hence a range, but is written as a
        // hyphen. For the tip, 0 and the missing maximum compare equal, so the one amount sent is
        // shown.
        QTest::newRow("an absent end counts as 0") << QByteArray(R"({"maxDeliveryFee":3,"minTipFee":0})") << QStringLiteral("￥")
                                                   << QStringLiteral("基础运费 ￥-~￥3，小费 ￥0");
        // Both ends come to 30 cents, so there is no range, and the noise does not reach the text.
        QTest::newRow("a sum's rounding noise") << QByteArray(R"({"minDeliveryFee":0.30000000000000004,"maxDeliveryFee":0.3})")
                                                << QStringLiteral("￥") << QStringLiteral("基础运费 ￥0.3，小费 ￥-");
        // "abc" behaves like a missing fee: 0 against 400 cents gives a range, with a hyphen for
        // the unreadable end.
        QTest::newRow("a fee that is no number is absent") << QByteArray(R"({"minDeliveryFee":"abc","maxDeliveryFee":4})")
                                                           << QStringLiteral("￥") << QStringLiteral("基础运费 ￥-~￥4，小费 ￥-");
        QTest::newRow("the store's own sign") << QByteArray(R"({"minDeliveryFee":5,"maxDeliveryFee":8,"minTipFee":1,"maxTipFee":1})")
                                              << QStringLiteral("HK$") << QStringLiteral("基础运费 HK$5~HK$8，小费 HK$1");
    }
    void feeText()
    {
        QFETCH(QByteArray, fees);
        QFETCH(QString, sign);
        QFETCH(QString, text);
        // Replaces the sign set by init(); cleanup() resets it after the row, even if a check
        // fails.
        ECCurrencySetting::sharedmanager().setCurrencySign(sign);
        auto model = newModel();
        // No request is made: the answer is mapped and assigned directly, so the text depends on
        // these fees and the sign alone.
        model->cityLogisticsModel = QNModelMapper::map<ECCityLogisticsModel>(llJson(fees.constData()));
        QCOMPARE(model->getTipsString(), text);
    }

    // A refused load, or one that answers with no data object, calls the error block (the latter
    // with a message the page shows) and keeps every list and the city answer.
    void failuresKeepEverything_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("toast");
        // The server's own errmsg reaches both the error block and the toast unchanged.
        QTest::newRow("refused") << QJsonObject{{"errcode", "70001"}, {"errmsg", "运单不存在"}} << QStringLiteral("运单不存在")
                                 << QStringLiteral("运单不存在");
        // In this row and the next errcode is "0", so it is the shape of the data that makes the
        // load fail, and the view model supplies the message itself.
        QTest::newRow("no data") << llAnswer(QJsonValue::Undefined) << QStringLiteral("物流信息加载失败，请稍后重试")
                                 << QStringLiteral("物流信息加载失败，请稍后重试");
        QTest::newRow("data of the wrong kind") << llAnswer(QJsonArray{1, 2}) << QStringLiteral("物流信息加载失败，请稍后重试")
                                                << QStringLiteral("物流信息加载失败，请稍后重试");
    }
    void failuresKeepEverything()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        QFETCH(QString, toast);
        for (const bool city : {false, true}) {
            // Qt Test calls init() once per data row, but the loop runs two scenarios in it.
            // Without this call the express pass's toast could still be up and satisfy the city
            // pass's check.
            init();
            auto model = newModel();
            model->showDelivery = true;
            model->deliveryNo = QStringLiteral("N1");
            model->deliveryCompanyName = QStringLiteral("顺丰速运");
            // A good load first, so that there is something to keep; on a new view model,
            // unchanged steps would merely be empty ones.
            QCOMPARE(load(*model, city).successes, 1);
            const QList<ECLogisticsModel> steps = model->steps();
            const QStringList keys = llKeys(model->keyValues);
            const QStringList cityKeys = llKeys(model->cityKeyValues);
            const ECCityLogisticsModel cityAnswer = model->cityLogisticsModel;
            // The failing answer goes in only after the good load, and on the route this pass
            // asks.
            gateway()->setFixture(city ? kLLCityRoute : kLLOldRoute, answer);
            const LLOutcome outcome = load(*model, city);
            QCOMPARE(outcome.successes, 0);
            QCOMPARE(outcome.failures, 1);
            QCOMPARE(outcome.message, message);
            QVERIFY(QNTestToast::appears(toast));
            QCOMPARE(model->steps(), steps);
            QCOMPARE(llKeys(model->keyValues), keys);
            QCOMPARE(llKeys(model->cityKeyValues), cityKeys);
            QCOMPARE(model->cityLogisticsModel, cityAnswer);
        }
    }

    // Two loads in flight: the answer of the earlier one, arriving last, is dropped and calls
    // nothing; the latest load's answer is what the lists show.
    void lateAnswerIsDropped()
    {
        // Holds back one request, the first to the old express route. It must be in place before
        // that load starts.
        SandboxGateway::Behaviour heldOnce;
        heldOnce.hold = true;
        heldOnce.times = 1;
        gateway()->setBehaviour(kLLOldRoute, heldOnce);
        auto model = newModel();
        model->showDelivery = true;
        model->deliveryNo = QStringLiteral("FIRST");
        int firstCalls = 0;
        // load() cannot be used here, as it would wait for the answer being held. Both blocks
        // raise the same counter because neither may be called.
        model->logisticsDetailSuccessBlock([&](const QList<ECLogisticsModel> &) { ++firstCalls; },
                                           [&](const QString &) { ++firstCalls; });
        // The first request must have reached the gateway before the second load starts, otherwise
        // the order of the two would not be certain.
        QTRY_COMPARE(gateway()->heldCount(kLLOldRoute), 1);
        gateway()->setFixture(kLLCityRoute, llAnswer(llCityDelivery()));
        model->deliveryNo = QStringLiteral("SECOND");
        // The later load uses the other interface, so a city load also overtakes an express load,
        // not just one of its own kind.
        QCOMPARE(load(*model, true).successes, 1);
        gateway()->release(kLLOldRoute);
        // Waits until the released answer has come in. Checked any earlier, a count of 0 would
        // prove nothing.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(firstCalls, 0);
        // Two steps are the city delivery's; had the late express answer been applied, there would
        // be three.
        QCOMPARE(model->steps().size(), 2);
        QCOMPARE(model->keyValues.at(1)->value, QStringLiteral("SECOND"));
    }

    // The receiver's phone goes to the platform whole but never into the log.
    void phoneMaskedInTheLog()
    {
        QStringList lines;
        // The sink writes into a local list, so it has to be taken off before this function
        // returns.
        QNLogging::setSink([&lines](const QString &line) { lines.append(line); });
        auto model = newModel();
        // Only the new interface sends the phone; the old one leaves it out of the body.
        model->isNewInterface = true;
        model->phoneNo = QStringLiteral("13700137000");
        model->deliveryNo = QStringLiteral("SF1000000041");
        const LLOutcome outcome = load(*model, false);
        // Removed before the first check, because a failing QCOMPARE returns at once and would
        // leave the sink pointing at a list that is gone.
        QNLogging::setSink({});
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(gateway()->lastParam(kLLExpressApi).value("phoneNo").toString(), QStringLiteral("13700137000"));
        const QString log = lines.join(QLatin1Char('\n'));
        // Shows that the request was logged at all; with an empty log the two checks below would
        // pass without meaning anything.
        QVERIFY(log.contains(kLLExpressApi));
        QVERIFY(!log.contains(QStringLiteral("13700137000")));
        // This number is the courier's, from the text of a step in the answer, so what the server
        // sends back must stay out of the log as well.
        QVERIFY(!log.contains(QStringLiteral("13800138000")));
    }
};

QN_TEST_MAIN(tst_ECLoadLogisticsViewModel)
#include "tst_ECLoadLogisticsViewModel.moc"
