// The sandbox's guide tasks on their own: the lists by progress and quest status with their
// paging and keyword, task ends that follow the service's clock, the completion reminder that
// names a completed task once, the invitation card data per store, and the refusals (no session,
// a store without the right, a status that is no code, a page that is no page).

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGuideTasks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kGtList = QStringLiteral("VAVIrezorir.guiderTask.getGuiderCyclicQuestList");
const QString kGtRemind = QStringLiteral("VAVIrezorir.guiderTask.getGuideCyclicQuestCompletionRemind");
// The leading slash sets this page route apart from the dotted API names above; gtAsk reads the
// kind of request from it.
const QString kGtInvite = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerInviteInfo");
// Fixed moment in milliseconds to which init() sets the service's clock. Task ends are compared as
// offsets from it, so the tests do not depend on the day they run.
constexpr qint64 kGtNow = 1798000000000;
constexpr qint64 kGtMinute = 60000;

// Builds the request by hand and parses the body of the answer. The result is const on purpose:
// square brackets on a const QJsonObject only read, while on a non-const one they insert a missing
// key.
const QJsonObject gtAsk(SandboxGuideTasks &tasks, const QString &route, QJsonObject param, const QString &storeId = "7002",
                  const QString &session = QStringLiteral("10006"))
{
    // param is a copy, so the row's data stays unchanged. A storeId already in it is replaced by
    // the argument.
    param.insert(QStringLiteral("storeId"), storeId);
    RequestContext request;
    request.routeKey = route;
    request.isApi = !route.startsWith(QLatin1Char('/'));
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = session;
    // The invitation pictures are expected under this address, see invitationCards_data. Change
    // both together.
    request.gatewayAddress = QStringLiteral("http://127.0.0.1:9");
    return QJsonDocument::fromJson(tasks.answer(request).body).object();
}

// The statuses are JSON values, so a test can send 0 or "0". Undefined as the keyword leaves the
// key out, which is different from sending an empty one.
const QJsonObject gtList(SandboxGuideTasks &tasks, const QJsonValue &progress, const QJsonValue &quest, int page = 1,
                   const QJsonValue &keyword = QJsonValue::Undefined)
{
    QJsonObject query{{"progressStatus", progress}, {"questStatus", quest}};
    if (!keyword.isUndefined())
        query.insert(QStringLiteral("keyword"), keyword);
    return gtAsk(tasks, kGtList, {{"pageSize", 10}, {"pageIndex", page}, {"queryParameter", query}});
}

// Brings ids to text, whether they arrive as numbers or strings. An id like 9000000000000095015
// lies above 2^53, where a double can no longer hold every whole number, so text is the form that
// compares exactly.
QStringList gtIds(const QJsonObject &answer)
{
    QStringList ids;
    for (const QJsonValue &row : answer["data"]["pageList"].toArray())
        ids << (row["cyclicQuestId"].isString() ? row["cyclicQuestId"].toString()
                                                 : QString::number(row["cyclicQuestId"].toInteger()));
    return ids;
}
} // namespace

class tst_SandboxGuideTasks : public QObject
{
    Q_OBJECT

    SandboxGuideTasks m_tasks{SandboxGateway::defaultFixturesDir()};

private slots:
    // Two tests leave marks on the shared service: endsFollowTheClock moves the clock by 90
    // minutes and remindsOnce uses up the reminder. Both are undone here before every test and
    // data row.
    void init()
    {
        m_tasks.reset();
        m_tasks.setNow(kGtNow);
    }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxGuideTasks>());
        QVERIFY(m_tasks.handles(kGtList));
        QVERIFY(m_tasks.handles(kGtRemind));
        QVERIFY(m_tasks.handles(kGtInvite));
        // The invitation route is also taken without its first path segment.
        QVERIFY(m_tasks.handles(QStringLiteral("/ec/guideCustomer/queryCustomerInviteInfo")));
        // The badge's route looks alike but belongs to the service for a task's customers, so this
        // one must not claim it.
        QVERIFY(!m_tasks.handles(QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo")));
    }

    // Progress 0 is running and 1 is ended; quest status 0 is not completed, 1 is completed and
    // 999 takes both. The totals fit together: one ended task not completed and two completed make
    // the three ended ones.
    void listsByStatus_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("quest");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("firstPage");
        // The total counts all twelve tasks while the page holds ten of them. The other two, 95013
        // and 95014, are checked in pagesAndKeyword.
        QTest::newRow("in progress") << 0 << 999 << 12
                                     << QStringList{"95001", "95002", "95003", "95004", "95007", "95008", "95009",
                                                    "95010", "95011", "95012"};
        QTest::newRow("ended, all") << 1 << 999 << 3 << QStringList{"95005", "95006", "9000000000000095015"};
        QTest::newRow("ended, not completed") << 1 << 0 << 1 << QStringList{"95006"};
        QTest::newRow("ended, completed") << 1 << 1 << 2 << QStringList{"95005", "9000000000000095015"};
        // Nothing matches, and that is a normal answer with errcode 0, a total of 0 and no rows.
        QTest::newRow("in progress, completed") << 0 << 1 << 0 << QStringList{};
    }
    void listsByStatus()
    {
        QFETCH(int, progress);
        QFETCH(int, quest);
        QFETCH(int, total);
        QFETCH(QStringList, firstPage);
        const QJsonObject answer = gtList(m_tasks, progress, quest);
        QCOMPARE(answer["errcode"].toString(), QStringLiteral("0"));
        QCOMPARE(answer["data"]["totalCount"].toInteger(), total);
        QCOMPARE(gtIds(answer), firstPage);
    }

    void pagesAndKeyword()
    {
        QCOMPARE(gtIds(gtList(m_tasks, 0, 999, 2)), (QStringList{"95013", "95014"}));
        // A page past the end is empty and not refused, unlike page 0 in the refusals.
        QCOMPARE(gtIds(gtList(m_tasks, 0, 999, 3)), QStringList{});
        // Every status, by part of the title; an empty keyword lists every task.
        const QJsonObject revisits = gtList(m_tasks, 999, 999, 1, QStringLiteral("回访"));
        // With every status asked for, the ended 95005 comes after the running tasks although its
        // id is lower than 95008.
        QCOMPARE(gtIds(revisits), (QStringList{"95001", "95008", "95012", "95005"}));
        // The statuses go as text here and must work like numbers. Twelve running and three ended
        // tasks make 15.
        QCOMPARE(gtList(m_tasks, "999", "999", 1, QString())["data"]["totalCount"].toInteger(), 15);
        // The row carries what the task list shows.
        const QJsonObject first = gtList(m_tasks, 0, 999)["data"]["pageList"][0].toObject();
        QCOMPARE(first["title"].toString(), QStringLiteral("回访沉睡客户"));
        QCOMPARE(first["questType"].toInt(), 1);
        QCOMPARE(first["customerDataRange"].toInt(), 2);
        QCOMPARE(first["customerDataRangeDesc"].toString(), QStringLiteral("指定客户"));
        QCOMPARE(first["completionQuantityDesc"].toString(), QStringLiteral("2/7人"));
        // Written as 2.0 because 2 / 7 in whole numbers would be 0.
        QCOMPARE(first["completionRate"].toDouble(), 2.0 / 7);
        QCOMPARE(first["endTime"].toInteger(), kGtNow + 90 * kGtMinute);
        QCOMPARE(first["progressStatus"].toInt(), 0);
    }

    // A task whose end passes moves from the in-progress list to the ended one.
    void endsFollowTheClock()
    {
        // Checks the end before the clock moves, so that the same comparison at the bottom shows
        // it stayed put.
        QCOMPARE(m_tasks.endTime(QStringLiteral("95001")), kGtNow + 90 * kGtMinute);
        // Moves the clock exactly onto the end of 95001. A task counts as ended from that very
        // moment, not from the one after it.
        m_tasks.advance(90 * kGtMinute);
        // Twelve running tasks less 95001. The task then turns up among the ended ones not
        // completed, as its figure is still 2 of 7.
        QCOMPARE(gtList(m_tasks, 0, 999)["data"]["totalCount"].toInteger(), 11);
        QCOMPARE(gtIds(gtList(m_tasks, 1, 0)), (QStringList{"95001", "95006"}));
        // The end is a fixed moment. If it were worked out from the current clock each time, it
        // would now lie 90 minutes later and no task would ever end.
        QCOMPARE(m_tasks.endTime(QStringLiteral("95001")), kGtNow + 90 * kGtMinute);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        // Conditions the list accepts, so in the rows that use them the session or the store is
        // the sole reason for the refusal.
        const QJsonObject fine{{"queryParameter", QJsonObject{{"progressStatus", 0}, {"questStatus", 999}}}};
        QTest::newRow("no session") << kGtList << fine << "7002" << "" << "40101";
        QTest::newRow("a store without the right") << kGtList << fine << "7003" << "10006" << "40301";
        // The right of the store is checked for the invitation too, not just for the task list.
        QTest::newRow("invitation of such a store") << kGtInvite << QJsonObject{} << "7005" << "10006" << "40301";
        QTest::newRow("a status that is no code")
            << kGtList << QJsonObject{{"queryParameter", QJsonObject{{"progressStatus", 2}}}} << "7002" << "10006" << "40002";
        QTest::newRow("conditions that are no object")
            << kGtList << QJsonObject{{"queryParameter", "0"}} << "7002" << "10006" << "40002";
        QTest::newRow("page 0") << kGtList << QJsonObject{{"pageIndex", 0}} << "7002" << "10006" << "40002";
        // Text that is no number is refused and not read as 0.
        QTest::newRow("a reminder count that is no number")
            << kGtRemind << QJsonObject{{"remindMsgCount", "three"}} << "7002" << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const QJsonObject answer = gtAsk(m_tasks, route, param, store, session);
        QCOMPARE(answer["errcode"].toString(), code);
        // Every refusal must also carry a message, whatever its code.
        QVERIFY(!answer["errmsg"].toString().isEmpty());
    }

    // Completed tasks are named once; the count is of all of them, the list is cut at the count asked.
    void remindsOnce()
    {
        const QJsonObject first = gtAsk(m_tasks, kGtRemind, {{"remindMsgCount", 1}});
        // The two completed tasks are 95005 and 9000000000000095015. One was asked for, so the
        // total says 2 and the list has one entry.
        QCOMPARE(first["data"]["totalCompletionQuestQty"].toInt(), 2);
        const QJsonArray listed = first["data"]["completionCyclicQuests"].toArray();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0]["cyclicQuestId"].toInteger(), 95005);
        QCOMPARE(listed[0]["questTitle"].toString(), QStringLiteral("国庆回访任务"));
        const QJsonObject saved = m_tasks.state();
        // Asks for up to three and gets none, though only one of the two tasks was listed before.
        // The first answer used up the reminder for both, including the one that was cut off.
        const QJsonObject again = gtAsk(m_tasks, kGtRemind, {{"remindMsgCount", 3}});
        QCOMPARE(again["data"]["totalCompletionQuestQty"].toInt(), 0);
        QVERIFY(again["data"]["completionCyclicQuests"].toArray().isEmpty());
        // What was reminded survives a restart; the other store's tasks are its own.
        SandboxGuideTasks restarted{SandboxGateway::defaultFixturesDir()};
        // This instance starts from the fixtures and never answered a reminder itself, so the 0
        // that follows can only come from the restored state.
        restarted.restoreState(saved);
        QCOMPARE(gtAsk(restarted, kGtRemind, {{"remindMsgCount", 3}})["data"]["totalCompletionQuestQty"].toInt(), 0);
        // Sends no remindMsgCount at all, so the field may be left out.
        QCOMPARE(gtAsk(restarted, kGtRemind, {}, "7001")["data"]["totalCompletionQuestQty"].toInt(), 0);
    }

    // qrCodeFirst is 2 for the store that has both codes and 1 for the store that has just the
    // first. An empty xcx stands for a code the store does not have.
    void invitationCards_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("gzh");
        QTest::addColumn<QString>("xcx");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("storeName");
        QTest::newRow("guide's store, both codes") << "7002" << "10006" << 2
                                                   << "http://127.0.0.1:9/download/invite_gzh_qr.png"
                                                   << "http://127.0.0.1:9/download/invite_xcx_qr.png" << "导购小王"
                                                   << "城西导购门店";
        QTest::newRow("e-commerce store, one code") << "7001" << "10001" << 1
                                                    << "http://127.0.0.1:9/download/invite_gzh_qr.png" << QString()
                                                    << "导购小陈" << "旗舰店";
    }
    void invitationCards()
    {
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(int, first);
        QFETCH(QString, gzh);
        QFETCH(QString, xcx);
        QFETCH(QString, guide);
        QFETCH(QString, storeName);
        const QJsonObject data = gtAsk(m_tasks, kGtInvite, {}, store, session)["data"].toObject();
        QCOMPARE(data["qrCodeFirst"].toInt(), first);
        QCOMPARE(data["gzhQrCodePicUrl"].toString(), gzh);
        QCOMPARE(data["xcxQrCodePicUrl"].toString(), xcx);
        // The missing code must be a JSON null. toString() gives an empty text for null and for an
        // empty string alike, so the line above cannot tell them apart.
        QCOMPARE(data["xcxQrCodePicUrl"].isNull(), xcx.isEmpty());
        QCOMPARE(data["guiderName"].toString(), guide);
        // The guide on the card is the account of the session; the request itself sends no guide.
        QCOMPARE(data["guiderWid"].toInteger(), session.toLongLong());
        QCOMPARE(data["storeInfo"]["storeName"].toString(), storeName);
    }
};

QN_TEST_MAIN(tst_SandboxGuideTasks)
#include "tst_SandboxGuideTasks.moc"
