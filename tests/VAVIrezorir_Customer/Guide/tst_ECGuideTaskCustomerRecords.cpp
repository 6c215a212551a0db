// The customers of a revisit guide task against the sandbox: the record's derived fields, the
// pages of a hundred by visit status and by search, the revisit modes and their cache, a call
// recorded and a message revisit in its two steps (the second never after a failed first).

#include "QNTestMain.h"
#include "ECGuideTaskCustomerListViewModel.h"
#include "ECTestGuideTasks.h"
#include "ECTestStage.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTestToast.h"
#include "SandboxGuideTaskCustomers.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The sandbox finds fixtures, refusals and counts by these strings, so they have to equal what the
// view model asks for.
const QString gtrListApi = QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList");
const QString gtrSettingApi = QStringLiteral("ZODud.guideReturnVisit.getVisitSetting");
const QString gtrMessageRoute = QStringLiteral("/zodud/ec/guideCustomer/customerMessage");
const QString gtrSmsApi = QStringLiteral("VAVIrezorir.guiderTask.visitSMS");
} // namespace

// Runs the list's view model without any page, against the harness's gateway. The model answers
// through callbacks; load(), askTitles() and result() turn these into return values by waiting for
// them, so that each case reads as ask, compare, then look at what was sent.
class tst_ECGuideTaskCustomerRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // Each call gives a new model owned by the caller, so rows and kept revisit titles do not pass
    // from one case to the next. The status is 0 for customers to visit, 1 for visited and 999 for
    // a search.
    std::unique_ptr<ECGuideTaskCustomerListViewModel> model(quint64 status, const QString &quest = QStringLiteral("95001"))
    {
        auto vm = QNBaseViewModel::viewModelWithVC<ECGuideTaskCustomerListViewModel>(this);
        vm->status = status;
        vm->cyclicQuestId = quest;
        return vm;
    }
    // Three outcomes: true when more rows are offered, false when the list is complete, and empty
    // when the load failed or did not answer. The failure callback sets only `done`, which leaves
    // `more` empty.
    std::optional<bool> load(ECGuideTaskCustomerListViewModel &vm, bool isHeader)
    {
        std::optional<bool> more;
        bool done = false;
        vm.loadDatas(isHeader, [&](bool has) { more = has; done = true; }, [&] { done = true; });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return std::nullopt;
        return more;
    }
    // Keeps the list's order, so comparing the result checks the order as well as the customers.
    QList<qint64> wids(const ECGuideTaskCustomerListViewModel &vm)
    {
        QList<qint64> all;
        for (qsizetype i = 0; i < vm.dataList().size(); ++i)
            all.append(vm.rowAt(i)->customerWid);
        return all;
    }
    // An empty optional means that the model reported a failure, so a missing answer gets the text
    // "<no answer>" instead and cannot pass for one. `synchronous` takes `done` before any
    // waiting: it is true only if the completion ran inside the call.
    std::optional<QStringList> askTitles(ECGuideTaskCustomerListViewModel &vm, bool *synchronous = nullptr)
    {
        std::optional<QStringList> got;
        bool done = false;
        vm.queryRevisitMethodsWithCompletion([&](const std::optional<QStringList> &t) { got = t; done = true; });
        if (synchronous)
            *synchronous = done;
        if (!QNTestRunner::waitFor([&] { return done; }))
            return QStringList{QStringLiteral("<no answer>")};
        return got;
    }
    // `ask` receives the completion and hands it to the method under test. False means the method
    // answered no; an empty result means that it did not answer in time.
    std::optional<bool> result(const std::function<void(std::function<void(bool)>)> &ask)
    {
        std::optional<bool> got;
        ask([&](bool ok) { got = ok; });
        if (!QNTestRunner::waitFor([&] { return got.has_value(); }))
            return std::nullopt;
        return got;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestStage::start(m_stage, m_dir));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(ECTestGuideTasks::resetCase(m_stage));
    }

    // The heights grow by 23 for each related task shown: 85.5 with none, 108.5 with one, 131.5
    // with two. Five tasks are cut to three, so the first row expects 85.5 + 3 * 23 = 154.5.
    void recordFields_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("lastRevisit");
        QTest::addColumn<int>("related");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("buttonTitle");
        QTest::addColumn<QString>("buttonColor");
        QTest::addColumn<bool>("buttonCanUse");
        const QJsonArray five{"a", "b", "c", "d", "e"};
        QTest::newRow("five tasks, can visit") << QJsonObject{{"relateCyclicQuest", five}, {"canVisit", true},
                                                              {"lastRevisitTime", "12-18 10:30"}}
                                               << "最近回访：12-18 10:30" << 3 << 154.5 << "回访" << "kMain_one" << true;
        QTest::newRow("no tasks, no flag") << QJsonObject{} << "" << 0 << 85.5 << "已回访" << "CACCD1" << false;
        // Whether the key is there decides, not its content: an empty or null time still gives the
        // prefix "最近回访：", while the row above, without the key, gives no text.
        QTest::newRow("empty visit text") << QJsonObject{{"lastRevisitTime", ""}, {"canVisit", false}}
                                          << "最近回访：" << 0 << 85.5 << "已回访" << "CACCD1" << false;
        QTest::newRow("null visit text") << QJsonObject{{"lastRevisitTime", QJsonValue::Null}} << "最近回访："
                                         << 0 << 85.5 << "已回访" << "CACCD1" << false;
        // The flag is sent as the text "true" here and must count as true.
        QTest::newRow("one task") << QJsonObject{{"relateCyclicQuest", QJsonArray{"a"}}, {"canVisit", "true"}} << ""
                                  << 1 << 108.5 << "回访" << "kMain_one" << true;
        QTest::newRow("two tasks") << QJsonObject{{"relateCyclicQuest", QJsonArray{"a", "b"}}} << "" << 2 << 131.5
                                   << "已回访" << "CACCD1" << false;
    }
    void recordFields()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, lastRevisit);
        QFETCH(int, related);
        QFETCH(double, height);
        QFETCH(QString, buttonTitle);
        QFETCH(QString, buttonColor);
        QFETCH(bool, buttonCanUse);
        auto record = ECGuideTaskCustomerListModel::fromJson(json);
        QCOMPARE(record.lastRevisitTime(), lastRevisit);
        QCOMPARE(record.relateCyclicQuest().size(), related);
        QCOMPARE(record.rowHeight(), height);
        QCOMPARE(record.buttonTitle, buttonTitle);
        QCOMPARE(record.buttonColor, buttonColor);
        QCOMPARE(record.buttonCanUse, buttonCanUse);
        // The button's state and the flag have to agree, or a row could offer a revisit that the
        // server does not allow.
        QCOMPARE(record.canVisit(), buttonCanUse);
    }

    // The two lists share no customer and together make the seven of the task.
    void listsByStatus_data()
    {
        QTest::addColumn<quint64>("status");
        QTest::addColumn<QList<qint64>>("wids");
        QTest::newRow("to visit") << quint64(0) << QList<qint64>{2001, 2002, 2004, 2005, 2007};
        QTest::newRow("visited") << quint64(1) << QList<qint64>{2003, 2006};
    }
    void listsByStatus()
    {
        QFETCH(quint64, status);
        QFETCH(QList<qint64>, wids);
        auto vm = model(status);
        // False: the rows fit into the first page of a hundred, so no more are offered.
        QCOMPARE(load(*vm, true), std::optional<bool>(false));
        // `this->` is needed because the fetched column `wids` hides the method of the same name.
        QCOMPARE(this->wids(*vm), wids);
        const QJsonObject sent = gateway()->lastParam(gtrListApi);
        QCOMPARE(sent.value("pageSize"), QJsonValue(100));
        QCOMPARE(sent.value("pageIndex"), QJsonValue(1));
        QCOMPARE(sent.value("cyclicQuestId"), QJsonValue(95001));
        // The cast picks a constructor: QJsonValue has none for an unsigned 64-bit number, and the
        // call would be ambiguous.
        QCOMPARE(sent.value("visitStatus"), QJsonValue(qint64(status)));
        // Outside a search the key is left out altogether and not sent empty; searchSendsTheText()
        // covers the other side.
        QVERIFY(!sent.contains("customerSearch"));
        QCOMPARE(vm->rowAt(0)->buttonCanUse, status == 0);
    }

    // 37 rows and no "isFinished" flag: more are offered, the next page is 2 of a hundred; the
    // refresh empties the list first.
    void nextPageByHundreds()
    {
        // Fewer rows than a page holds, so a model that judged the end by a short page would stop
        // here.
        QJsonArray rows;
        for (int i = 0; i < 37; ++i)
            rows.append(QJsonObject{{"customerWid", 3000 + i}});
        gateway()->setFixture(gtrListApi, ECTestGuideTasks::envelope(QJsonObject{{"pageList", rows}}));
        auto vm = model(0);
        QCOMPARE(load(*vm, true), std::optional<bool>(true));
        QCOMPARE(vm->dataList().size(), 37);
        // The next page is 2 although just 37 of its hundred rows came; a page number taken from
        // 37 / 100 without rounding up would ask for page 1 again.
        QCOMPARE(vm->getPageIndexWithIsHeader(false), 2);
        gateway()->setFixture(gtrListApi, ECTestGuideTasks::envelope(QJsonObject{{"pageList", rows}, {"isFinished", true}}));
        QCOMPARE(load(*vm, false), std::optional<bool>(false));
        QCOMPARE(gateway()->lastParam(gtrListApi).value("pageIndex"), QJsonValue(2));
        QCOMPARE(gateway()->lastParam(gtrListApi).value("pageSize"), QJsonValue(100));
        // 37 + 37: the second page is appended, and rows with ids already in the list are kept,
        // not merged.
        QCOMPARE(vm->dataList().size(), 74);
        QCOMPARE(load(*vm, true), std::optional<bool>(false));
        // Back to 37 and not 111, since a header load replaces what the list held.
        QCOMPARE(vm->dataList().size(), 37);
    }

    // A refresh that fails must not cost the user the rows already on screen: the five from the
    // first load stay, the server's text is shown, and the load ends through the failure callback.
    void failedLoadKeepsRows()
    {
        auto vm = model(0);
        QCOMPARE(load(*vm, true), std::optional<bool>(false));
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("500");
        refuse.errmsg = QStringLiteral("系统繁忙");
        gateway()->setBehaviour(gtrListApi, refuse);
        QCOMPARE(load(*vm, true), std::optional<bool>());
        QVERIFY(QNTestToast::appears(QStringLiteral("系统繁忙")));
        QCOMPARE(vm->dataList().size(), 5);
    }

    void searchSendsTheText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<qint64>>("wids");
        QTest::newRow("name") << "杨" << QList<qint64>{2006};
        // An empty text matches everyone: the five to visit come first, then the two visited.
        QTest::newRow("empty") << "" << QList<qint64>{2001, 2002, 2004, 2005, 2007, 2003, 2006};
    }
    void searchSendsTheText()
    {
        QFETCH(QString, key);
        QFETCH(QList<qint64>, wids);
        auto vm = model(999);
        // The flag, not the text, makes it a search, so the key is sent even when it is empty.
        vm->isSearch = true;
        vm->searchKey = key;
        QCOMPARE(load(*vm, true), std::optional<bool>(false));
        QCOMPARE(this->wids(*vm), wids);
        const QJsonObject sent = gateway()->lastParam(gtrListApi);
        QCOMPARE(sent.value("visitStatus"), QJsonValue(999));
        // Tells a key sent empty from a key left out, which the next line alone could not.
        QVERIFY(sent.contains("customerSearch"));
        QCOMPARE(sent.value("customerSearch").toString(), key);
    }

    // Mode 1 becomes "打电话" and mode 2 "发消息", in the order received, repeats included. The cancel
    // entry is added only when at least one mode was known, so [1, 3] gives two titles while [3]
    // gives none, not a lone cancel.
    void revisitModes_data()
    {
        QTest::addColumn<QJsonArray>("modes");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("both, in the server's order") << QJsonArray{2, 1} << QStringList{"发消息", "打电话", "取消"};
        QTest::newRow("unknown mode adds nothing") << QJsonArray{1, 3} << QStringList{"打电话", "取消"};
        QTest::newRow("repeated") << QJsonArray{1, 1} << QStringList{"打电话", "打电话", "取消"};
        QTest::newRow("only unknown") << QJsonArray{3} << QStringList{};
        QTest::newRow("none") << QJsonArray{} << QStringList{};
    }
    void revisitModes()
    {
        QFETCH(QJsonArray, modes);
        QFETCH(QStringList, titles);
        gateway()->setFixture(gtrSettingApi, ECTestGuideTasks::envelope(QJsonObject{{"visitMode", modes}}));
        auto vm = model(0);
        QCOMPARE(askTitles(*vm), std::optional<QStringList>(titles));
        QCOMPARE(gateway()->count(gtrSettingApi), 1);
        // A kept title answers later asks without a request, after the call returned; an empty
        // list asks again.
        bool synchronous = true;
        // Starts as true, so that the check below also proves askTitles() wrote to it.
        QCOMPARE(askTitles(*vm, &synchronous), std::optional<QStringList>(titles));
        // Even kept titles are delivered after the call has returned, so a caller meets the same
        // order of events with and without a request.
        QVERIFY(!synchronous);
        // With kept titles the count stays at 1. An empty list is not taken as kept, so the second
        // ask makes it 2.
        QCOMPARE(gateway()->count(gtrSettingApi), titles.isEmpty() ? 2 : 1);
    }

    void failedModesKeepTheCache()
    {
        auto vm = model(0);
        QCOMPARE(askTitles(*vm), std::optional<QStringList>(QStringList{"打电话", "发消息", "取消"}));
        // Empties the kept titles, since otherwise the next ask would be answered from them and
        // the refusal below would not be met.
        vm->revisitMethods.clear();
        SandboxGateway::Behaviour refuse;
        refuse.httpStatus = 500;
        gateway()->setBehaviour(gtrSettingApi, refuse);
        // An empty optional, unlike the empty list of revisitModes(): a failed request is not the
        // same as a task without modes.
        QCOMPARE(askTitles(*vm), std::optional<QStringList>());
        QVERIFY(vm->revisitMethods.isEmpty());
    }

    void callRecorded()
    {
        auto vm = model(0);
        QCOMPARE(result([&](auto done) { vm->callActionWithCustomerWid(2002, done); }), std::optional<bool>(true));
        QCOMPARE(gateway()->lastParam(QStringLiteral("ZODud.guideReturnVisit.visitCall")).value("customerWids"),
                 QJsonValue(QJsonArray{2002}));
        // Looks into the sandbox's own record for this task, store and customer, so that a true
        // answer without a stored visit would not pass.
        QVERIFY(gateway()->service<SandboxGuideTaskCustomers>().isVisited(95001, QStringLiteral("7002"), 2002));
        // An answer without a true "isSuccess" is no record.
        gateway()->setFixture(QStringLiteral("ZODud.guideReturnVisit.visitCall"), ECTestGuideTasks::envelope(QJsonObject{{"isSuccess", false}}));
        // Uses customer 2004, as 2002 has been visited by now. The request itself succeeds here;
        // the "isSuccess" inside the answer makes the result false.
        QCOMPARE(result([&](auto done) { vm->callActionWithCustomerWid(2004, done); }), std::optional<bool>(false));
        gateway()->setFixture(QStringLiteral("ZODud.guideReturnVisit.visitCall"), ECTestGuideTasks::envelope(QJsonObject{}));
        QCOMPARE(result([&](auto done) { vm->callActionWithCustomerWid(2004, done); }), std::optional<bool>(false));
    }

    void messageInTwoSteps_data()
    {
        QTest::addColumn<bool>("firstFails");
        QTest::addColumn<bool>("secondFails");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("smsSent");
        // `smsSent` counts requests, not successes: a refused second step still counts 1, while a
        // refused first step keeps it at 0.
        QTest::newRow("both succeed") << false << false << true << 1;
        QTest::newRow("first fails: no second") << true << false << false << 0;
        QTest::newRow("second fails") << false << true << false << 1;
    }
    void messageInTwoSteps()
    {
        QFETCH(bool, firstFails);
        QFETCH(bool, secondFails);
        QFETCH(bool, ok);
        QFETCH(int, smsSent);
        // One refusal serves either step, so the same text is expected on screen whichever of them
        // fails.
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("500");
        refuse.errmsg = QStringLiteral("发送失败");
        if (firstFails)
            gateway()->setBehaviour(gtrMessageRoute, refuse);
        if (secondFails)
            gateway()->setBehaviour(gtrSmsApi, refuse);
        auto vm = model(0);
        QCOMPARE(result([&](auto done) { vm->sendMessageWithCustomerWid(2002, done); }), std::optional<bool>(ok));
        // Once in each row, also when it is refused: the first step is not repeated.
        QCOMPARE(gateway()->count(gtrMessageRoute), 1);
        const QJsonObject first = gateway()->lastParam(gtrMessageRoute);
        QCOMPARE(first.value("customerWid"), QJsonValue(2002));
        QCOMPARE(first.value("terminal"), QJsonValue(2));
        QCOMPARE(gateway()->count(gtrSmsApi), smsSent);
        // With no SMS request sent there are no parameters to look at.
        if (smsSent)
            QCOMPARE(gateway()->lastParam(gtrSmsApi).value("customerWids"), QJsonValue(QJsonArray{2002}));
        if (!ok)
            QVERIFY(QNTestToast::appears(QStringLiteral("发送失败")));
    }
};

QN_TEST_MAIN(tst_ECGuideTaskCustomerRecords)
#include "tst_ECGuideTaskCustomerRecords.moc"
