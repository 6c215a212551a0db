#include "QNTestMain.h"
#include "CTMediator.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMWBTestAnswers.h"
#include "QNMWBViewModel.h"
#include "QNNetworkGlobal.h"
#include "QNTestSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using QNMWBTestAnswers::kAppsApi;

// Stands in for the message module: keeps the observer and counts the re-queries.
class Target_QNMessageNotice : public QObject
{
    Q_OBJECT
public:
    // Static because the mediator creates the target itself and the tests hold no instance of it.
    static inline CTMediatorBlock observer;
    static inline int queries = 0;
    Q_INVOKABLE Target_QNMessageNotice() = default;
    Q_INVOKABLE QVariant Action_AddObserverForWorkbenchMsgList(const QVariantMap &p)
    {
        // The key is spelt as the view model sends it. If it were missing, value() would give an
        // empty block and the observer check would fail.
        observer = p.value("showReslutCallBack").value<CTMediatorBlock>();
        return {};
    }
    // Only counts; no messages are sent back, so a row changes only when a test calls the observer
    // itself.
    Q_INVOKABLE QVariant Action_PostNotificationForQueryWorkbenchMsgList(const QVariantMap &)
    {
        ++queries;
        return {};
    }
    Q_INVOKABLE QVariant Action_RemoveObserverForWorkbenchMsgList(const QVariantMap &)
    {
        observer = nullptr;
        return {};
    }
};

// Stands in for a module that delivers custom cards: keeps every request.
class Target_TestCards : public QObject
{
    Q_OBJECT
public:
    // Keeps the whole parameter map, including the finishedBlock, so a test can decide when to
    // answer, or not to answer at all.
    static inline QList<QVariantMap> requests;
    Q_INVOKABLE Target_TestCards() = default;
    Q_INVOKABLE QVariant Action_GetComponents(const QVariantMap &p)
    {
        // The return value stays empty because a card is delivered through the block and not as
        // the result of the action.
        requests << p;
        return {};
    }
};

// Builds one module as the server would send it. moduleJson(5, 2, "c") has the entries c0 and c1
// with addresses ending in /c0 and /c1, which match the card routes registered in initTestCase;
// the default prefix "e" matches none of them.
QJsonObject moduleJson(int type, int entries, const QString &prefix = "e")
{
    QJsonArray list;
    for (int i = 0; i < entries; ++i)
        list.append(QJsonObject{{"name", prefix + QString::number(i)},
                                {"url", QString("component://100200/cardkey/%1%2").arg(prefix).arg(i)}});
    return QJsonObject{{"moduleName", QString("m%1").arg(type)}, {"moduleType", type}, {"menuList", list}};
}

using QNMWBTestAnswers::modulesAnswer;

// Reduces the rows to their types, so that order and number can be compared in one step.
QList<uint> types(const QList<QNMWBModelPtr> &rows)
{
    QList<uint> list;
    for (const auto &row : rows)
        list << row->moduleType();
    return list;
}

// The entry names in order, including an entry the view model added itself.
QStringList names(const QNMWBModelPtr &module)
{
    QStringList list;
    for (const auto &entry : module->menuList)
        list << entry.name;
    return list;
}
} // namespace

class tst_QNMWBViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // Asks for the modules and waits for the completion.
    bool load(QNMWBViewModel &model, bool *success = nullptr)
    {
        // Two separate results: the return value says whether the completion was called in time,
        // *success what it reported. A refused request therefore returns true with *success set to
        // false.
        bool done = false;
        bool ok = false;
        model.requestWorkBenchModulesWithCompleteBlock([&](bool s) {
            done = true;
            ok = s;
        });
        // The block above writes to locals by reference, so the function waits here before it
        // returns.
        const bool answered = QNTestRunner::waitFor([&] { return done; });
        if (success)
            *success = ok;
        return answered;
    }

    // A component route whose real address starts with the module that makes the card.
    void addCardRoute(const QString &virtualUrl, const QString &realUrl)
    {
        // Puts the route straight into the shared router's map, keyed by its virtual address, so
        // no route table has to be pulled.
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = virtualUrl;
        item->realUrl = realUrl;
        PZAppConfigRouter::sharedInstance().routerModel().routerMap.insert(virtualUrl, item);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", "mer-1");
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<Target_QNMessageNotice>();
        registry.registerClass<Target_TestCards>();
        CTMediator::sharedInstance()->registerOutsideAction("TestCards", "GetComponents");
        auto &router = PZAppConfigRouter::sharedInstance();
        // Set by hand because the routes are written directly into the map and never arrive from a
        // server.
        router.hasConfigInfo = true;
        addCardRoute("component://{bosId}/{key}/c0", "TestCards/card/c0");
        addCardRoute("component://{bosId}/{key}/c1", "TestCards/card/c1");
        addCardRoute("component://{bosId}/{key}/n0", QString()); // names no card module
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        // Recent toasts are shared by all tests; an old one could satisfy the check for the
        // malformed answer message.
        PZToastPresenter::clearRecentMessages();
        Target_QNMessageNotice::observer = nullptr;
        Target_QNMessageNotice::queries = 0;
        Target_TestCards::requests.clear();
        CTMediator::sharedInstance()->clearTargetCache();
    }

    void buildsRowsFromTheServersModules()
    {
        // The server's own layout answers an account of the organisation at one of its nodes.
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        QNNetworkGlobal::sharedInstance().setVid("7002", "华东总部", "1", "7000,7002", "集团", "mer-1");
        // The guard runs on every way out, including the early return of a failing QVERIFY. init()
        // does not restore the identity, so without it later tests would run as the other account.
        const auto restore = qScopeGuard([this] {
            QNTestSession::signInAs(*m_gateway, QStringLiteral("9"));
            QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", "mer-1");
        });
        QNMWBViewModel model;
        // Three states: no value before the first answer, false for a hidden workbench, true for
        // one with rows.
        QVERIFY(!model.hasData().has_value());
        bool ok = false;
        QVERIFY(load(model, &ok));
        QVERIFY(ok);
        // The identity's path has to reach the server inside "param", since the layout is chosen
        // for the node the user is at.
        const SandboxGateway::Received request = m_gateway->received().last();
        QCOMPARE(QJsonDocument::fromJson(request.body).object().value("param").toObject().value("vidPath").toString(),
                 QString("7000,7002"));
        QCOMPARE(model.hasData(), std::optional<bool>(true));
        QVERIFY(model.showPlaceholder());
        const QList<QNMWBModelPtr> rows = model.rows();
        // The custom module with three entries becomes three rows; the unknown type stays a row.
        QCOMPARE(types(rows), (QList<uint>{1, 2, 3, 4, 5, 5, 5, 9}));
        // The names come from the gateway's built-in layout, because no fixture is set in this
        // test.
        QCOMPARE(names(rows.at(0)), (QStringList{"开单", "核销", "扫码", "收款", "商品"}));
        // Hidden on the server: the card shows its entries and "全部".
        QCOMPARE(names(rows.at(2)), (QStringList{"任务记录", "客户", "订单", "消费", "全部"}));
        QCOMPARE(names(rows.at(4)), QStringList{"我的任务"});
        QCOMPARE(names(rows.at(5)), QStringList{"热销商品"});
        QCOMPARE(names(rows.at(6)), QStringList{"我的客户"});
        // The index of the row with type 4. The rows begin 1, 2, 3, 4, so it is 3, counted from
        // zero.
        QCOMPARE(model.messageNoticeSection(), 3);
        QList<double> heights;
        for (const auto &row : rows)
            heights << row->cellHeight();
        // One line of 93; two lines of 71 with 16 + 15 of insets; one line of 80 with 16 + 2;
        // no messages yet; no cards yet; an unknown module.
        QCOMPARE(heights, (QList<double>{93, 173, 98, 0, 0, 0, 0, 0}));
        QCOMPARE(model.requestType(), int(QNMWBViewModel::RequestDone));
    }

    void hiddenWorkbenchHasNoRows()
    {
        QNMWBViewModel model;
        // The final argument marks the workbench as hidden. The answer still contains a module
        // with three entries, and none of it may become a row.
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 3)}, true));
        QVERIFY(load(model));
        QCOMPARE(model.hasData(), std::optional<bool>(false));
        QVERIFY(model.rows().isEmpty());
        // -1 stands for "no message row".
        QCOMPARE(model.messageNoticeSection(), -1);
        QCOMPARE(model.criticalStatePos(), 0.0);
    }

    void unusableAnswerKeepsTheRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << "errcode";
        QTest::newRow("http error") << "http";
        QTest::newRow("not json") << "malformed";
        QTest::newRow("data not an object") << "data";
    }

    // Loads a good list first and then a bad answer of the given kind: the completion must report
    // failure while the rows of the good list stay.
    void unusableAnswerKeepsTheRows()
    {
        QFETCH(QString, kind);
        QNMWBViewModel model;
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 2), moduleJson(4, 0)}));
        QVERIFY(load(model));
        // Kept to show that even a failed request replaces the sign.
        const QString firstSign = model.requestSign();
        SandboxGateway::Behaviour behaviour;
        if (kind == "errcode") {
            behaviour.errcode = "500";
            behaviour.errmsg = "系统繁忙";
        } else if (kind == "http") {
            behaviour.httpStatus = 502;
        } else if (kind == "malformed") {
            behaviour.malformedBody = true;
        } else {
            // The answer reports code 0 and is valid JSON, but "data" is text and not an object,
            // so only a check of its type can reject it.
            behaviour.rawBody = QJsonDocument(QJsonObject{{"code", 0}, {"data", "oops"}}).toJson();
        }
        // The fixture is still set; the behaviour takes precedence over it for this route.
        m_gateway->setBehaviour(kAppsApi, behaviour);
        // Starts as true, so the completion has to turn it to false itself.
        bool ok = true;
        QVERIFY(load(model, &ok));
        QVERIFY(!ok);
        QCOMPARE(model.hasData(), std::optional<bool>(true));
        QCOMPARE(types(model.rows()), (QList<uint>{1, 4}));
        // Cards resolved for the kept list must not land once the request has answered again.
        QVERIFY(model.requestSign() != firstSign);
        // The message is expected for this kind only; the other kinds make no claim here about
        // toasts.
        if (kind == "data")
            QVERIFY(PZToastPresenter::recentMessages().contains(QString::fromUtf8(QNMWBViewModel::kMalformedAnswerMessage)));
    }

    void onlyTheLatestRequestReplacesTheRows()
    {
        QNMWBViewModel model;
        // The first request answers late with a hidden workbench; the second answers at once.
        SandboxGateway::Behaviour late;
        // The gateway keeps this answer back until release(). With times set to 1 only the first
        // request is caught, and the second gets the fixture.
        late.hold = true;
        late.rawBody = QJsonDocument(modulesAnswer({}, true)).toJson();
        late.times = 1;
        m_gateway->setBehaviour(kAppsApi, late);
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 2)}));
        int answered = 0;
        bool firstOk = true;
        model.requestWorkBenchModulesWithCompleteBlock([&](bool ok) {
            firstOk = ok;
            ++answered;
        });
        // The second request is sent only once the first is being held; otherwise it might be the
        // one caught.
        QTRY_COMPARE(m_gateway->heldCount(kAppsApi), 1);
        model.requestWorkBenchModulesWithCompleteBlock([&](bool) { ++answered; });
        QTRY_COMPARE(m_gateway->count(kAppsApi), 2);
        m_gateway->release(kAppsApi);
        // The overtaken request still calls its completion, but reports failure, so no caller is
        // left waiting.
        QTRY_COMPARE(answered, 2);
        QVERIFY(!firstOk);
        QCOMPARE(model.hasData(), std::optional<bool>(true));
        // Type 1 comes from the second answer. Had the late one been applied, the workbench would
        // be hidden and the list empty.
        QCOMPARE(types(model.rows()), QList<uint>{1});
    }

    void shapesModules_data()
    {
        QTest::addColumn<QJsonArray>("modules");
        // One number for each row, in row order, counted after trimming, splitting and adding
        // "全部".
        QTest::addColumn<QList<uint>>("rowTypes");
        QTest::addColumn<QList<int>>("entryCounts");
        QTest::addColumn<int>("messageRow");
        QTest::newRow("quick operations keep 5 of 7") << QJsonArray{moduleJson(1, 7)} << QList<uint>{1} << QList<int>{5} << -1;
        QTest::newRow("figures keep 6 of 8") << QJsonArray{moduleJson(2, 8)} << QList<uint>{2} << QList<int>{6} << -1;
        // Nine of the twelve entries are kept and "全部" is added, which makes 10; with only four
        // entries nothing is cut and the result is 5.
        QTest::newRow("common functions keep 9 of 12 plus all")
            << QJsonArray{moduleJson(3, 12)} << QList<uint>{3} << QList<int>{10} << -1;
        QTest::newRow("common functions with 4 get all") << QJsonArray{moduleJson(3, 4)} << QList<uint>{3} << QList<int>{5} << -1;
        // The message row's number is counted after the split: module 5 becomes rows 0, 1 and 2,
        // which moves the message module from position 1 to row 3.
        QTest::newRow("custom module split before the messages")
            << QJsonArray{moduleJson(5, 3), moduleJson(4, 0)} << QList<uint>{5, 5, 5, 4} << QList<int>{1, 1, 1, 0} << 3;
        // Each custom module is split where it stands, so the rows of "a" stay before module 1 and
        // those of "b" after it.
        QTest::newRow("two custom modules split in place")
            << QJsonArray{moduleJson(5, 2, "a"), moduleJson(1, 1), moduleJson(5, 2, "b")} << QList<uint>{5, 5, 1, 5, 5}
            << QList<int>{1, 1, 1, 1, 1} << -1;
        // Both message modules stay as rows, but the reported number is that of the first one.
        QTest::newRow("first of two message modules")
            << QJsonArray{moduleJson(1, 1), moduleJson(4, 0), moduleJson(4, 0)} << QList<uint>{1, 4, 4} << QList<int>{1, 0, 0} << 1;
    }

    void shapesModules()
    {
        QFETCH(QJsonArray, modules);
        QFETCH(QList<uint>, rowTypes);
        QFETCH(QList<int>, entryCounts);
        QFETCH(int, messageRow);
        QNMWBViewModel model;
        // Calls the shaping step directly with parsed modules, so no request is made and the
        // gateway plays no part.
        const QList<QNMWBModelPtr> rows = model.handleDataList(QNMWBModel::listFromJson(modules));
        QCOMPARE(types(rows), rowTypes);
        QList<int> counts;
        for (const auto &row : rows)
            counts << int(row->menuList.size());
        QCOMPARE(counts, entryCounts);
        QCOMPARE(model.messageNoticeSection(), messageRow);
        QVERIFY(model.showPlaceholder());
        // Checks that the added entry comes last; the count alone would not show its place.
        if (rowTypes.first() == 3)
            QCOMPARE(rows.first()->menuList.last().name, QString("全部"));
    }

    void customModuleEntriesKeepTheirOrder()
    {
        QNMWBViewModel model;
        // Splitting must not reverse the entries: c0, c1 and c2 become rows 0, 1 and 2.
        const QList<QNMWBModelPtr> rows = model.handleDataList(QNMWBModel::listFromJson({moduleJson(5, 3, "c")}));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(names(rows.at(0)), QStringList{"c0"});
        QCOMPARE(names(rows.at(1)), QStringList{"c1"});
        QCOMPARE(names(rows.at(2)), QStringList{"c2"});
    }

    void criticalPosition_data()
    {
        QTest::addColumn<QList<uint>>("styles");
        QTest::addColumn<double>("position");
        QTest::newRow("none") << QList<uint>{} << 0.0;
        // A full row counts 93, so 132 leaves 39 for the half row. Two full rows would already
        // make 186, which shows that the full row after the half one is not counted.
        QTest::newRow("full, none, half, full") << QList<uint>{2, 0, 1, 2} << 132.0;
        QTest::newRow("quick operations without entries") << QList<uint>{3, 1} << 59.0;
        // The unknown style 7 ends the sum: the first row gives 93 and the full row behind it adds
        // nothing.
        QTest::newRow("unknown style ends") << QList<uint>{2, 7, 2} << 93.0;
    }

    void criticalPosition()
    {
        QFETCH(QList<uint>, styles);
        QFETCH(double, position);
        QNMWBViewModel model;
        QJsonArray modules;
        // All modules are alike, so only the style set below can make the results differ.
        for (int i = 0; i < styles.size(); ++i)
            modules.append(moduleJson(2, 1));
        m_gateway->setFixture(kAppsApi, modulesAnswer(modules));
        QVERIFY(load(model));
        const QList<QNMWBModelPtr> rows = model.rows();
        // The rows are shared pointers, so this changes the view model's own rows. It has to
        // happen before the first criticalStatePos(), because the value is kept from then on.
        for (int i = 0; i < styles.size(); ++i)
            rows.at(i)->placeholderStyle = styles.at(i);
        QCOMPARE(model.criticalStatePos(), position);
        // Kept until the next answer.
        if (!rows.isEmpty())
            rows.first()->placeholderStyle = 0;
        // The first row's style has just been changed, yet the earlier result must come back.
        QCOMPARE(model.criticalStatePos(), position);
    }

    void messagesFillTheMessageRow_data()
    {
        // A QVariant so that a row can send the status as text: the number 1 marks unread
        // messages, the text "1" does not.
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("unread");
        QTest::newRow("five, unread") << QVariant(1) << 5 << 2 << true;
        QTest::newRow("one, read") << QVariant(0) << 1 << 1 << false;
        QTest::newRow("status as text") << QVariant(QString("1")) << 2 << 2 << false;
        // Status 1 without messages neither marks the row as unread nor refreshes it.
        QTest::newRow("no messages") << QVariant(1) << 0 << 0 << false;
    }

    void messagesFillTheMessageRow()
    {
        QFETCH(QVariant, status);
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(bool, unread);
        QNMWBViewModel model;
        QList<int> refreshed;
        model.pullMessageNoticeFinishedBlock = [&](int section) { refreshed << section; };
        // The custom module with two entries becomes rows 1 and 2, so the message row is number 3
        // although its module is the third in the answer.
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 1), moduleJson(5, 2), moduleJson(4, 0)}));
        QVERIFY(load(model));
        QVERIFY(Target_QNMessageNotice::observer); // registered on the first list
        QVariantList messages;
        for (int i = 0; i < count; ++i)
            messages << QVariantMap{{"document", QString("消息%1").arg(i)}, {"lastTime", "1700000000000"}};
        // Plays the message module's part by calling the registered block with its answer.
        Target_QNMessageNotice::observer(QVariantMap{{"status", status}, {"workbenchMsgList", messages}});
        const QNMWBModelPtr row = model.moduleAt(3);
        QCOMPARE(row->moduleType(), 4u);
        QCOMPARE(int(row->messageNoticeList.size()), shown);
        QCOMPARE(row->hasUnRead, unread);
        // One refresh for the message row when something is shown, and none when the list is
        // empty.
        QCOMPARE(refreshed, shown ? QList<int>{3} : QList<int>{});
        if (shown) {
            QCOMPARE(row->messageNoticeList.first().document, QString("消息0"));
            // Two messages make the row 86 high and a single one 60.
            QCOMPARE(row->cellHeight(), shown == 2 ? 86.0 : 60.0);
        }
        // A later list asks the message module again instead of registering twice.
        QVERIFY(load(model));
        // The first load registered the observer without a query; the second finds it registered
        // and sends one query.
        QCOMPARE(Target_QNMessageNotice::queries, 1);
    }

    void messagesWithoutMessageRowAreIgnored()
    {
        QNMWBViewModel model;
        int refreshed = 0;
        model.pullMessageNoticeFinishedBlock = [&](int) { ++refreshed; };
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 1)}));
        QVERIFY(load(model));
        // Hands the messages to the view model directly. The list has no row of type 4, so there
        // is nothing to fill and no refresh may follow.
        model.pullMessageNoticeFinishedWithList(
            {{"status", 1}, {"workbenchMsgList", QVariantList{QVariantMap{{"document", "x"}}}}});
        QCOMPARE(refreshed, 0);
    }

    void cardsAreRequestedOnceListAndRoutesAreThere_data()
    {
        QTest::addColumn<bool>("deployedFirst");
        QTest::newRow("routes before list") << true;
        QTest::newRow("list before routes") << false;
    }

    // Cards need both the list and the deployed routes, and either may arrive first. Whichever
    // comes second has to start the requests.
    void cardsAreRequestedOnceListAndRoutesAreThere()
    {
        QFETCH(bool, deployedFirst);
        QNMWBViewModel model;
        QObject navigation;
        // The page says how to reach its navigation stack; without this block no card is requested
        // at all.
        model.getNavBlock = [&]() -> QObject * { return &navigation; };
        QList<int> refreshed;
        model.pullCustomModulesFinishedBlock = [&](int section) { refreshed << section; };
        // Row 0: quick operations; rows 1, 2: one custom module of two cards; row 3: a route
        // that names no card module.
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 1), moduleJson(5, 2, "c"), moduleJson(5, 1, "n")}));
        if (deployedFirst)
            model.setIsRouterDeployFinished(true);
        QVERIFY(load(model));
        if (!deployedFirst) {
            // Lets queued work run, so that an empty request list shows that the view model is
            // waiting for the routes.
            QTest::qWait(0);
            QCoreApplication::processEvents();
            QVERIFY(Target_TestCards::requests.isEmpty());
            model.setIsRouterDeployFinished(true);
        }
        // Two requests from three custom rows: row 3 has a route with an empty real address, so no
        // module can be asked.
        QTRY_COMPARE(Target_TestCards::requests.size(), 2);
        const QVariantMap first = Target_TestCards::requests.at(0);
        QCOMPARE(first.value("section").toInt(), 1);
        // The request carries the current sign, which the provider sends back so that the answer
        // can be matched to this list.
        QCOMPARE(first.value("sign").toString(), model.requestSign());
        QCOMPARE(first.value("navigationController").value<QObject *>(), &navigation);
        QCOMPARE(first.value("routerUrl").toString(), QString("TestCards/card/c0"));
        QCOMPARE(Target_TestCards::requests.at(1).value("section").toInt(), 2);

        // The provider answers; the row takes the card and its height.
        QObject card;
        const CTMediatorBlock finished = first.value("finishedBlock").value<CTMediatorBlock>();
        QVERIFY(finished);
        // Section and sign are returned with the card; both have to fit the current list before
        // the row accepts it.
        finished(QVariantMap{{"view", QVariant::fromValue<QObject *>(&card)}, {"viewHeight", 120.0},
                             {"section", 1}, {"sign", first.value("sign")}});
        QCOMPARE(refreshed, QList<int>{1});
        QCOMPARE(model.moduleAt(1)->customView.data(), &card);
        QCOMPARE(model.moduleAt(1)->cellHeight(), 120.0);
    }

    // A view model whose page never said how to reach its stack asks no module for a card
    // (a card could only push nowhere), and the rows stay without cards.
    void noCardsWithoutNavigation()
    {
        QNMWBViewModel model;
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 1), moduleJson(5, 2, "c")}));
        model.setIsRouterDeployFinished(true);
        QVERIFY(load(model));
        // A request could go out a little later, so the test waits before it concludes that there
        // was none.
        QTest::qWait(200);
        QVERIFY(Target_TestCards::requests.isEmpty());
        QVERIFY(!model.moduleAt(1)->customView);
        QCOMPARE(model.moduleAt(1)->cellHeight(), 0.0);
        // The same list with the navigation known asks for both cards.
        QObject navigation;
        model.getNavBlock = [&]() -> QObject * { return &navigation; };
        // Asking again needs no new list: the rows already there are enough once the navigation is
        // known.
        model.pullCustomModules();
        QTRY_COMPARE(Target_TestCards::requests.size(), 2);
    }

    void staleCardAnswersAreDropped_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("oldSign");
        // Each row breaks one condition: number 1 is a custom row but the sign is old, number 9
        // lies outside the two rows, and number 0 has type 1.
        QTest::newRow("sign of an earlier list") << 1 << true;
        QTest::newRow("row outside the list") << 9 << false;
        QTest::newRow("row not a custom module") << 0 << false;
    }

    void staleCardAnswersAreDropped()
    {
        QFETCH(int, section);
        QFETCH(bool, oldSign);
        QNMWBViewModel model;
        int refreshed = 0;
        model.pullCustomModulesFinishedBlock = [&](int) { ++refreshed; };
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 1), moduleJson(5, 1, "x")}));
        QVERIFY(load(model));
        const QString earlier = model.requestSign();
        QVERIFY(load(model)); // the same rows again, a new sign
        // A QPointer turns null when its object is deleted, which is how the test sees what became
        // of the card.
        QPointer<QObject> card = new QObject;
        // The sign is read after the second load, so in the last two rows it is current and only
        // the row number can cause the card to be dropped.
        model.getComponentFinished(card, 80, section, oldSign ? earlier : model.requestSign());
        QCOMPARE(refreshed, 0);
        QVERIFY(!model.moduleAt(1)->customView);
        // Nobody else owns a card handed in: a dropped one is deleted, not left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!card);
    }

    void keptCardsLiveUntilReplaced()
    {
        // Held by pointer so that the view model can be destroyed in the middle of the test.
        auto model = std::make_unique<QNMWBViewModel>();
        m_gateway->setFixture(kAppsApi, modulesAnswer({moduleJson(1, 1), moduleJson(5, 1, "x")}));
        QVERIFY(load(*model));
        QPointer<QObject> first = new QObject;
        model->getComponentFinished(first, 80, 1, model->requestSign());
        // deleteLater() only posts an event. Sending the deferred deletions here makes them happen
        // now, so a card that is still there afterwards was really kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);
        QCOMPARE(model->moduleAt(1)->customView.data(), first.data());
        // The same module answered again: the older card goes.
        QPointer<QObject> second = new QObject;
        // Same row and same sign: the new card takes the place, and the view model has to delete
        // the one before it.
        model->getComponentFinished(second, 90, 1, model->requestSign());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(second);
        // A new list asks again; the old list's card goes with it.
        QVERIFY(load(*model));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        QPointer<QObject> third = new QObject;
        model->getComponentFinished(third, 80, 1, model->requestSign());
        // Destroying the view model must also release the card it still holds.
        model.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!third);
    }

    void currencyIsStored()
    {
        QNMWBViewModel model;
        // Emptied first, so a currency found afterwards can only come from this request.
        QNGlobalVariable::sharedQNGlobalVariable().currencyVar.reset();
        bool done = false;
        bool ok = false;
        model.requestCurrencyWithParams({}, [&](bool s) {
            done = true;
            ok = s;
        });
        // The flags are captured by reference, so they are read only after the completion has been
        // called.
        QTRY_VERIFY(done);
        QVERIFY(ok);
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().currencyVar->currencySign, QString("¥"));
    }

    void popListEntries()
    {
        QNMWBViewModel model;
        const QList<QNMWBHeaderPopModel> first = model.popList();
        QCOMPARE(first.size(), 2);
        // The whole entry is compared, so a change to its title, its icon name, its flag or its
        // kind shows up here.
        QCOMPARE(first.at(0), QNMWBHeaderPopModel::model("自定义工作台", "QNMWB_Edit", true, QNMWBHeaderPopEdit));
        QCOMPARE(first.at(1), QNMWBHeaderPopModel::model("消息通知", "QNMWB_Message", false, QNMWBHeaderPopMessage));
        // A second call has to give an equal list, without entries added twice.
        QCOMPARE(model.popList(), first);
    }
};

QN_TEST_MAIN(tst_QNMWBViewModel)
#include "tst_QNMWBViewModel.moc"
