// The sandbox's revisit guide tasks on their own: the task's customers by visit status and by
// search, a call or message revisit moving a customer to the visited side (and the badge's
// figure with it), the revisit modes, the related tasks, the clues by day and the new-clue
// count; the guide always the session's account, never one the body names.

#include "QNTestMain.h"
#include "SandboxCustomerDetail.h"
#include "SandboxGateway.h"
#include "SandboxGuideTaskCustomers.h"
#include "SandboxGuideTasks.h"
#include "SandboxTestService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Store that the helpers ask at by default, and the one whose visited marks the tests read through
// isVisited. A test passes another store when the store itself is under test.
const QString gtcStore = QStringLiteral("7002");
const char *gtcListApi = "ZODud.guideReturnVisit.queryCyclicQuestCustomerList";

// Asks a service directly and gives back its parsed answer. The parameter is the base service
// type, so the same helper reaches the guide tasks, the customer detail and the task list. The
// session comes after the store, so a test that changes the account has to spell out the store
// too.
QJsonObject gtcAsk(SandboxService &service, const char *route, const QJsonObject &param,
                   const QString &store = gtcStore, const QString &session = SandboxTestService::kSessionWid)
{
    return SandboxTestService::ask(service, QString::fromLatin1(route), param, store, session);
}
// Takes the customer ids in the order of the rows, so comparing two lists checks the order as well
// as the members. A refusal without data gives an empty list and no error, as Qt turns missing
// values into empty ones; check the errcode where that difference matters.
QList<qint64> gtcWids(const QJsonObject &answer)
{
    QList<qint64> wids;
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        wids.append(row.toObject().value("customerWid").toInteger());
    return wids;
}
// Builds the list request from a copy of the extra fields, so the caller's object stays as it was.
// The task and the status overwrite the same keys in extra, while paging given there is kept.
QJsonObject gtcList(SandboxService &service, qint64 quest, int status, QJsonObject extra = {},
                    const QString &session = SandboxTestService::kSessionWid)
{
    extra.insert("cyclicQuestId", quest);
    extra.insert("visitStatus", status);
    // Default paging is set only where the test gave none. A page of 100 holds the seven customers
    // of 95001 at once, so tests that are not about paging see the whole list.
    if (!extra.contains("pageSize"))
        extra.insert("pageSize", 100);
    if (!extra.contains("pageIndex"))
        extra.insert("pageIndex", 1);
    return gtcAsk(service, gtcListApi, extra, gtcStore, session);
}
} // namespace

// One gateway serves the whole class, because the services have to see each other's changes: a
// call taken by the customer detail must show in the guide tasks. The price is shared state, which
// init() clears.
class tst_SandboxGuideTaskCustomers : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    SandboxGuideTaskCustomers &tasks() { return m_gateway.service<SandboxGuideTaskCustomers>(); }

private slots:
    // Qt Test runs this before each data row, not just once per function. Without it the call row
    // of revisitMovesTheCustomer would leave 2002 visited, and the message row would start from
    // 3/7 instead of 2/7.
    void init()
    {
        tasks().reset();
        // The customer detail is reset too, since it is the one that takes the recorded call.
        m_gateway.service<SandboxCustomerDetail>().reset();
    }

    void customersByStatus_data()
    {
        // The column types are checked at run time against both the streamed values and QFETCH.
        // That is why the ids are written as qint64(95001): a bare literal is an int and would
        // stop the test.
        QTest::addColumn<qint64>("quest");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<qint64>>("wids");
        // 2013 is another guide's customer: never listed to this guide.
        QTest::newRow("95001 to visit") << qint64(95001) << 0 << QList<qint64>{2001, 2002, 2004, 2005, 2007};
        QTest::newRow("95001 visited") << qint64(95001) << 1 << QList<qint64>{2003, 2006};
        // Status 999 puts the two sides one after the other, the five to visit and then the two
        // visited, rather than sorting all by id. rowFields and the paging rows count on this
        // order.
        QTest::newRow("95001 all") << qint64(95001) << 999 << QList<qint64>{2001, 2002, 2004, 2005, 2007, 2003, 2006};
        QTest::newRow("97001 to visit") << qint64(97001) << 0 << QList<qint64>{2008, 2009, 2010};
        // 2004 and 2005 are visited here but still to visit in 95001, so the visit status belongs
        // to the pair of task and customer, not to the customer alone.
        QTest::newRow("97002 visited") << qint64(97002) << 1 << QList<qint64>{2004, 2005};
    }
    void customersByStatus()
    {
        QFETCH(qint64, quest);
        QFETCH(int, status);
        QFETCH(QList<qint64>, wids);
        const QJsonObject answer = gtcList(tasks(), quest, status);
        // The code is compared before the rows, so a refusal shows up as its errcode and not as a
        // puzzling empty list.
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(gtcWids(answer), wids);
        QVERIFY(answer.value("data").toObject().value("isFinished").toBool());
    }

    // Picks rows by position in the status 999 list: 2001, 2002, 2004, 2005 and 2007 at 0 to 4,
    // then the visited 2003 at 5 and 2006 at 6. A customer added to the fixture of 95001 can shift
    // these positions.
    void rowFields()
    {
        const QJsonArray rows = gtcList(tasks(), 95001, 999).value("data").toObject().value("pageList").toArray();
        const QJsonObject toVisit = rows.at(1).toObject(); // 2002
        QCOMPARE(toVisit.value("customerNick").toString(), QStringLiteral("李伟"));
        QCOMPARE(toVisit.value("customerPhone").toString(), QStringLiteral("13900002002"));
        QCOMPARE(toVisit.value("customerGender").toInt(), 2);
        QVERIFY(toVisit.value("canVisit").toBool());
        // The key must be absent for a customer not yet visited; an empty time would fail here.
        QVERIFY(!toVisit.contains("lastRevisitTime"));
        // In 95001 and 97002, plus ten more: twelve titles, more than a row shows.
        QCOMPARE(toVisit.value("relateCyclicQuest").toArray().size(), 12);
        QCOMPARE(toVisit.value("relateCyclicQuest").toArray().at(0).toString(), QStringLiteral("回访沉睡客户"));
        QVERIFY(toVisit.value("moreCyclicQuest").toBool());
        QCOMPARE(rows.at(0).toObject().value("customerPhone").toString(), QString()); // 2001 has none
        const QJsonObject visited = rows.at(5).toObject(); // 2003
        QVERIFY(!visited.value("canVisit").toBool());
        QCOMPARE(visited.value("visitStatus").toInt(), 1);
        QCOMPARE(visited.value("lastRevisitTime").toString(), QStringLiteral("2026-12-18 10:30"));
    }

    // Works on the seven rows of 95001 under status 999. Pages of 3 split them 3, 3 and 1, so the
    // second page is full and still not the last, because 2006 remains.
    void pagingAndSearch_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QList<qint64>>("wids");
        QTest::addColumn<bool>("finished");
        QTest::newRow("first page of two") << QJsonObject{{"pageSize", 3}} << QList<qint64>{2001, 2002, 2004} << false;
        // This page crosses from the customers to visit (2005, 2007) to the visited ones (2003),
        // which shows that paging cuts the joined list and not each side on its own.
        QTest::newRow("second page") << QJsonObject{{"pageSize", 3}, {"pageIndex", 2}} << QList<qint64>{2005, 2007, 2003}
                                     << false;
        QTest::newRow("by name") << QJsonObject{{"customerSearch", "杨"}} << QList<qint64>{2006} << true;
        QTest::newRow("by phone part") << QJsonObject{{"customerSearch", "2005"}} << QList<qint64>{2005} << true;
        // An empty search text is sent as a real key in the body and must act as no filter, with
        // the same seven rows as a request without the key.
        QTest::newRow("empty search: everyone") << QJsonObject{{"customerSearch", ""}}
                                                << QList<qint64>{2001, 2002, 2004, 2005, 2007, 2003, 2006} << true;
        // No match is still a finished page, so a client that loads until isFinished stops here.
        QTest::newRow("nobody") << QJsonObject{{"customerSearch", "无此人"}} << QList<qint64>{} << true;
    }
    void pagingAndSearch()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QList<qint64>, wids);
        QFETCH(bool, finished);
        const QJsonObject answer = gtcList(tasks(), 95001, 999, extra);
        QCOMPARE(gtcWids(answer), wids);
        QCOMPARE(answer.value("data").toObject().value("isFinished").toBool(), finished);
    }

    // The guide is the session's account: a body naming another guide changes nothing, and
    // another account naming the task's guide is refused.
    void guideFromTheSession_data()
    {
        QTest::addColumn<QString>("session");
        // Name of the body field that carries the other guide's id. Several spellings are tried,
        // as each of them must be ignored for the guide's own session.
        QTest::addColumn<QString>("forgedKey");
        QTest::addColumn<QString>("code");
        QTest::newRow("own guide, forged guiderWid") << "10006" << "guiderWid" << "0";
        QTest::newRow("own guide, forged gwid") << "10006" << "gwid" << "0";
        QTest::newRow("other account naming the guide") << "10001" << "guiderWid" << "40303";
        QTest::newRow("other account, guideWid") << "10001" << "guideWid" << "40303";
        // A missing session has its own code, apart from the 40303 given to a signed-in account
        // that names another guide.
        QTest::newRow("no session") << "" << "guiderWid" << "40101";
    }
    void guideFromTheSession()
    {
        QFETCH(QString, session);
        QFETCH(QString, forgedKey);
        QFETCH(QString, code);
        // The forged id always differs from the session: 10006 names 10008, while 10001 and the
        // empty session name 10006, the guide that the task belongs to.
        const QString forged = session == QLatin1String("10006") ? QStringLiteral("10008") : QStringLiteral("10006");
        const QJsonObject answer = gtcList(tasks(), 95001, 0, {{forgedKey, forged}}, session);
        QCOMPARE(answer.value("errcode").toString(), code);
        // An accepted request must give exactly the list 10006 gets without a forged field. The
        // refused rows have no list to compare and end at the code.
        if (code == QLatin1String("0"))
            QCOMPARE(gtcWids(answer), (QList<qint64>{2001, 2002, 2004, 2005, 2007}));
    }

    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("code");
        // The status is valid here, so the unknown task is what decides the code. In the same way
        // the next two rows name a known task and spoil one other field each.
        QTest::newRow("unknown task") << QJsonObject{{"cyclicQuestId", 99999}, {"visitStatus", 0}} << "32101";
        QTest::newRow("unknown status") << QJsonObject{{"cyclicQuestId", 95001}, {"visitStatus", 5}} << "40002";
        QTest::newRow("bad page") << QJsonObject{{"cyclicQuestId", 95001}, {"visitStatus", 0}, {"pageIndex", 0}}
                                  << "40002";
    }
    void refusals()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, code);
        // Sends the row's fields as they stand. gtcList would overwrite the task and status and
        // add paging, so the test asks the route directly.
        const QJsonObject answer = gtcAsk(tasks(), gtcListApi, param);
        QCOMPARE(answer.value("errcode").toString(), code);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
    }

    // A recorded call (answered by the customer detail) or a message revisit moves the customer
    // to visited in every task of the guide at the store, and the badge's figure follows.
    void revisitMovesTheCustomer_data()
    {
        // True sends the revisit as a call to the customer detail, false as a message to the guide
        // tasks. Both rows then go through the same checks, since the outcome must not depend on
        // the way.
        QTest::addColumn<bool>("byCall");
        QTest::newRow("call") << true;
        QTest::newRow("message") << false;
    }
    void revisitMovesTheCustomer()
    {
        QFETCH(bool, byCall);
        // Taken by reference, because the call must reach the very service the gateway holds and
        // not a copy with a state of its own.
        auto &detail = m_gateway.service<SandboxCustomerDetail>();
        // Asks the badge afresh at every use, so the figures before and after the revisit both
        // come from the service. The badge text is bare, as in 2/7; the task list adds a unit to
        // it.
        auto progressOf = [&](qint64 quest) {
            return gtcAsk(tasks(), "VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo", {{"cyclicQuestId", quest}})
                .value("data").toObject().value("completionQuantityDesc").toString();
        };
        // Starting point from the fixture: two visited out of five plus two customers. The later
        // 3/7 proves a change only because this holds first.
        QCOMPARE(progressOf(95001), QStringLiteral("2/7"));
        const QJsonObject answer = byCall
            ? gtcAsk(detail, "ZODud.guideReturnVisit.visitCall", {{"customerWids", QJsonArray{2002}}})
            : gtcAsk(tasks(), "VAVIrezorir.guiderTask.visitSMS", {{"customerWids", QJsonArray{2002}}});
        QVERIFY(answer.value("data").toObject().value("isSuccess").toBool());
        // 2002 leaves the side to visit, five becoming four, and the total of seven stays the
        // same.
        QCOMPARE(gtcWids(gtcList(tasks(), 95001, 0)), (QList<qint64>{2001, 2004, 2005, 2007}));
        // 2002 comes first although it was visited last, so a new revisit is not simply appended
        // to the visited side.
        QCOMPARE(gtcWids(gtcList(tasks(), 95001, 1)), (QList<qint64>{2002, 2003, 2006}));
        // The request named no task, yet 2002 has left the side to visit in 97002 as well. 2004
        // and 2005 were visited there from the start, which leaves 2012.
        QCOMPARE(gtcWids(gtcList(tasks(), 97002, 0)), (QList<qint64>{2012}));
        QCOMPARE(progressOf(95001), QStringLiteral("3/7"));
        QVERIFY(tasks().isVisited(95001, gtcStore, 2002));
        // Kept in the state file.
        const QJsonObject saved = tasks().state();
        // The reset has to wipe the mark, and the next line checks that it did. Otherwise the
        // checks after restoreState would pass without anything being restored.
        tasks().reset();
        QVERIFY(!tasks().isVisited(95001, gtcStore, 2002));
        tasks().restoreState(saved);
        QVERIFY(tasks().isVisited(95001, gtcStore, 2002));
        QCOMPARE(gtcWids(gtcList(tasks(), 95001, 1)), (QList<qint64>{2002, 2003, 2006}));
    }

    // 2013 belongs to another guide, so a revisit by this one is refused with the same code as
    // naming another guide. The second check makes sure that the refusal leaves no visited mark
    // behind.
    void revisitOfAHiddenCustomerIsRefused()
    {
        const QJsonObject answer = gtcAsk(tasks(), "VAVIrezorir.guiderTask.visitSMS", {{"customerWids", QJsonArray{2013}}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("40303"));
        QVERIFY(!tasks().isVisited(95001, gtcStore, 2013));
    }

    void visitModes_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonArray>("modes");
        QTest::newRow("guide store") << "7002" << QJsonArray{1, 2};
        // A store without a revisit setting offers no modes at all; it does not fall back to those
        // of 7002.
        QTest::newRow("unknown store") << "7009" << QJsonArray{};
    }
    void visitModes()
    {
        QFETCH(QString, store);
        QFETCH(QJsonArray, modes);
        const QJsonObject answer = gtcAsk(tasks(), "ZODud.guideReturnVisit.getVisitSetting", {}, store);
        QCOMPARE(answer.value("data").toObject().value("visitMode").toArray(), modes);
    }

    // Twelve tasks in pages of ten give ten rows and then two. The total stays 12 on both pages,
    // as it counts the tasks and not the rows of the page.
    void relatedTasksPaged_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::newRow("twelve, first page") << qint64(2002) << 1 << 10 << 12;
        QTest::newRow("twelve, second page") << qint64(2002) << 2 << 2 << 12;
        QTest::newRow("one task") << qint64(2001) << 1 << 1 << 1;
        // 2012 appears under 97002 and not under 95001, so the related tasks are looked up by
        // customer and not from one fixed task.
        QTest::newRow("another task only") << qint64(2012) << 1 << 1 << 1;
    }
    void relatedTasksPaged()
    {
        QFETCH(qint64, wid);
        QFETCH(int, page);
        QFETCH(int, rows);
        QFETCH(int, total);
        // The customer goes inside queryParameter, while the paging fields stand beside it at the
        // top of the parameters.
        const QJsonObject data = gtcAsk(tasks(), "VAVIrezorir.guiderTask.getCustomerRelateCyclicQuestList",
                                        {{"pageSize", 10}, {"pageIndex", page}, {"queryParameter", QJsonObject{{"customerWid", wid}}}})
                                     .value("data").toObject();
        QCOMPARE(data.value("pageList").toArray().size(), rows);
        QCOMPARE(data.value("totalCount").toInt(), total);
    }

    // The 23 clues are paged one by one and grouped by day afterwards. 20 December has 11: ten
    // fill page 1 and the last opens page 2, followed by the six of the 19th and three of the
    // 18th, again ten. Page 3 holds the three left over. A client has to join groups of the same
    // date across pages.
    void cluesByDay_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("page 1") << 1 << "10006" << QStringList{"12月20日"} << QList<int>{10};
        QTest::newRow("page 2: the day goes on") << 2 << "10006" << QStringList{"12月20日", "12月19日", "12月18日"}
                                                 << QList<int>{1, 6, 3};
        QTest::newRow("page 3") << 3 << "10006" << QStringList{"12月18日"} << QList<int>{3};
        // This account names guide 10006 in the body like the other rows do, and still gets no
        // days and a total of 0.
        QTest::newRow("another account") << 1 << "10001" << QStringList{} << QList<int>{};
    }
    void cluesByDay()
    {
        QFETCH(int, page);
        QFETCH(QString, session);
        QFETCH(QStringList, dates);
        QFETCH(QList<int>, sizes);
        const QJsonObject data = gtcAsk(tasks(), "ZODud.guideCustomer.queryGuideCustomerBehaviorList",
                                        {{"pageSize", 10}, {"pageIndex", page}, {"guideWid", 10006}}, gtcStore, session)
                                     .value("data").toObject();
        // The two lists are filled in step, so the size at one position belongs to the date at the
        // same position.
        QStringList gotDates;
        QList<int> gotSizes;
        for (const QJsonValue &group : data.value("pageList").toArray()) {
            gotDates.append(group.toObject().value("date").toString());
            gotSizes.append(int(group.toObject().value("list").toArray().size()));
        }
        QCOMPARE(gotDates, dates);
        QCOMPARE(gotSizes, sizes);
        QCOMPARE(data.value("totalCount").toInt(), session == QLatin1String("10006") ? 23 : 0);
    }

    // The count is 3 after the reset in init(). The setter changes it for one store, here the
    // store gtcAsk asks at by default, and the second request shows the new value through the
    // route.
    void newClueCount()
    {
        const char *api = "ZODud.guideCustomer.getNewCustomerBehaviorMessageNum";
        QCOMPARE(gtcAsk(tasks(), api, {}).value("data").toObject().value("total").toInt(), 3);
        tasks().setNewClueCount(gtcStore, 0);
        QCOMPARE(gtcAsk(tasks(), api, {}).value("data").toObject().value("total").toInt(), 0);
    }

    // The task list's figure for a revisit task is what its customer list shows: the visited
    // rows over every row the guide sees, before a revisit and after one.
    void taskListProgressIsItsCustomers_data()
    {
        // Customers revisited before the list is read; an empty list checks the figure straight
        // from the fixture.
        QTest::addColumn<QList<qint64>>("revisited");
        QTest::addColumn<QString>("progress");
        QTest::newRow("as the fixtures leave it") << QList<qint64>{} << "2/7人";
        QTest::newRow("after a revisit by message") << QList<qint64>{2002} << "3/7人";
    }
    void taskListProgressIsItsCustomers()
    {
        QFETCH(QList<qint64>, revisited);
        QFETCH(QString, progress);
        SandboxGuideTasks &list = m_gateway.service<SandboxGuideTasks>();
        // init() resets the other two services but not this one, so the test does it here, before
        // the revisit is sent.
        list.reset();
        if (!revisited.isEmpty()) {
            QJsonArray wids;
            for (qint64 wid : revisited)
                wids.append(wid);
            // A refused revisit is caught here by its code, instead of later as a figure that did
            // not move.
            QCOMPARE(gtcAsk(tasks(), "VAVIrezorir.guiderTask.visitSMS", {{"customerWids", wids}}).value("errcode").toString(),
                     QStringLiteral("0"));
        }
        const QJsonObject answer =
            gtcAsk(list, SandboxGuideTasks::ListApi,
                   {{"pageSize", 50}, {"pageIndex", 1}, {"queryParameter", QJsonObject{{"progressStatus", 0}, {"questStatus", 999}}}});
        // Stays empty when 95001 is not in the answer, and then the comparison of the title fails
        // first.
        QJsonObject row;
        for (const QJsonValue &task : answer.value("data").toObject().value("pageList").toArray()) {
            // Found by id, so the test does not depend on the row's place in the list. toInteger()
            // gives 0 for an id sent as text, so such rows are passed over.
            if (task.toObject().value("cyclicQuestId").toInteger() == 95001)
                row = task.toObject();
        }
        QCOMPARE(row.value("title").toString(), QStringLiteral("回访沉睡客户"));
        QCOMPARE(row.value("completionQuantityDesc").toString(), progress);
        // Counts the rows of the customer list itself and builds the expected text from them, for
        // example 3 visited of 7 in all after the message. This ties the task list to the customer
        // list and not just to a fixed string.
        const qsizetype visited = gtcWids(gtcList(tasks(), 95001, 1)).size();
        const qsizetype all = gtcWids(gtcList(tasks(), 95001, 999)).size();
        QCOMPARE(QStringLiteral("%1/%2人").arg(visited).arg(all), progress);
        QCOMPARE(row.value("completionRate").toDouble(), double(visited) / double(all));
        // The badge on the customer list says the same.
        const QJsonObject badge = gtcAsk(tasks(), "VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo", {{"cyclicQuestId", 95001}});
        // The badge leaves out the unit that the task list shows, so it is added before comparing.
        QCOMPARE(badge.value("data").toObject().value("completionQuantityDesc").toString() + QStringLiteral("人"), progress);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it; without that include the test does not link.
QN_TEST_MAIN(tst_SandboxGuideTaskCustomers)
#include "tst_SandboxGuideTaskCustomers.moc"
