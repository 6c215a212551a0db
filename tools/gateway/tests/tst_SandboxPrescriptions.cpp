// The sandbox's prescription forms on their own: which requests are theirs, the status tabs,
// every status in the fixtures, pages by status, search by form number, order number and
// reviewer, the time window and the acting store, rights by store and user, the detail, and a
// review that moves the form and empties its operations, refused without the review right, for
// another store's form or once reviewed.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxPrescriptions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {
// Sends list, detail, review and filter requests to SandboxPrescriptions through answerFor, with
// the route, the body and the acting user's id, and compares codes and rows with the fixtures. The
// helpers build the request from the inside out: sptQuery makes the paging part and sptBody adds
// the store and the "param" envelope. sptCode and sptIds then pick the answer apart. Reviews and
// changed rights live in the service object, so each test constructs a new one, and reset() must
// bring back the fixture state within a test. This user may list and review in store 7001, which
// most tests rely on.
const QString kSptWid = QStringLiteral("10006");
const QString kSptList = QStringLiteral("VAVIrezorir.order.queryMedicalFormList");
const QString kSptDetail = QStringLiteral("VAVIrezorir.order.queryMedicalFormDetail");
const QString kSptReview = QStringLiteral("VAVIrezorir.order.verifyInquiryInfo");
const QString kSptFilter = QStringLiteral("VAVIrezorir.order.queryFilterCondition");

// The store goes in after the extra fields are copied, so it replaces a "storeId" that the extra
// object might already hold.
QJsonObject sptBody(const QString &store, const QJsonObject &extra = {})
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

// The page number is sent under both "pageIndex" and "pageNum". The business store "0" names no
// other store and is accepted, whereas a different store's id there is refused with 40301, as a
// row of refusals_data shows.
QJsonObject sptQuery(const QJsonObject &query, int pageIndex = 1, int pageSize = 10)
{
    return QJsonObject{{"pageIndex", pageIndex}, {"pageNum", pageIndex}, {"pageSize", pageSize}, {"ecBizStoreId", "0"},
                       {"queryParameter", query}};
}

// Keeps the order of the answer, so comparing the result checks sorting as well as content. A
// refused answer without rows gives an empty list, just like a page with no match; a caller that
// expects no rows should therefore compare the code first, as pagesAndConditions does.
QStringList sptIds(const QJsonObject &answer)
{
    QStringList ids;
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids.append(row.toObject().value("id").toString());
    return ids;
}

QString sptCode(const QJsonObject &answer)
{
    return answer.value("errcode").toString();
}

// Counts downwards, because the list answers the highest form number first. sptRange(28, 26) gives
// RX70010028, RX70010027, RX70010026: the number is padded to four digits behind the prefix of
// store 7001. With from below to the result is empty.
QStringList sptRange(int from, int to)
{
    QStringList ids;
    for (int n = from; n >= to; --n)
        ids << QStringLiteral("RX7001%1").arg(n, 4, 10, QLatin1Char('0'));
    return ids;
}
} // namespace

class tst_SandboxPrescriptions : public QObject
{
    Q_OBJECT

private slots:
    void claimsOnlyItsOwnApis_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("isApi");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("filter") << kSptFilter << true << true;
        QTest::newRow("list") << kSptList << true << true;
        QTest::newRow("detail") << kSptDetail << true << true;
        QTest::newRow("review") << kSptReview << true << true;
        // The text of the route is not enough: the same string with isApi false must be left
        // alone.
        QTest::newRow("a path of the same text") << kSptList << false << false;
        QTest::newRow("order list") << QStringLiteral("VAVIrezorir.order.queryOrderList") << true << false;
        // This name begins with the whole of kSptFilter, so a match by prefix would wrongly claim
        // it.
        QTest::newRow("order filter") << QStringLiteral("VAVIrezorir.order.queryFilterConditionList") << true << false;
    }
    void claimsOnlyItsOwnApis()
    {
        QFETCH(QString, route);
        QFETCH(bool, isApi);
        const SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        RequestContext request;
        request.routeKey = route;
        request.isApi = isApi;
        // QTEST compares with the column of that name in the current row, which is why "claimed"
        // is not fetched above.
        QTEST(service.claims(request), "claimed");
    }

    void statusTabsInOrder()
    {
        SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        // Store 7005 is refused the list for this same user in refusals_data, yet it does get the
        // status tabs.
        const QJsonObject answer = service.answerFor(kSptFilter, sptBody("7005", {{"refer", ""}}), kSptWid);
        QCOMPARE(sptCode(answer), QStringLiteral("0"));
        QStringList tabs;
        // Each tab is flattened to "name=value", so one list comparison covers the names, the
        // values and their order.
        for (const QJsonValue &item : answer.value("data").toObject().value("mainFilter").toObject().value("filterValueList").toArray())
            tabs << QStringLiteral("%1=%2").arg(item.toObject().value("name").toString()).arg(item.toObject().value("value").toInt());
        QCOMPARE(tabs, QStringList({"全部=-1", "待开方=1", "待审核=2", "审核通过=3", "审核拒绝=4", "已关闭=5"}));
    }

    // Store 7001 has 36 forms: 25 awaiting review, 3 awaiting their prescription, 4 approved, 2
    // refused and 2 closed. The page size of 50 brings them all into one answer, so the loop sees
    // the complete set.
    void everyStatusPresentWithItsOperations()
    {
        SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(kSptList, sptBody("7001", sptQuery({{"medicalStatus", -1}}, 1, 50)), kSptWid);
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), 36);
        QSet<int> statuses;
        for (const QJsonValue &value : answer.value("data").toObject().value("pageList").toArray()) {
            const QJsonObject form = value.toObject();
            const int status = form.value("medicalStatus").toInt();
            statuses.insert(status);
            const QJsonArray ops = form.value("operationList").toArray();
            // Only a form awaiting review offers the review, and only under the review right.
            QCOMPARE(ops.size(), status == 2 ? 1 : 0);
            if (status == 2) {
                QCOMPARE(ops.at(0).toObject().value("name").toString(), QStringLiteral("审核处方"));
                QCOMPARE(ops.at(0).toObject().value("permissionCode").toString(),
                         QStringLiteral("zoDud#work.prescription#verify"));
            }
            // The store a form belongs to is used for filtering but must not appear in the rows.
            QVERIFY(!form.contains("storeId"));
            QVERIFY(!form.value("medicalGoodsInfos").toArray().isEmpty());
        }
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the commas.
        QCOMPARE(statuses, (QSet<int>{1, 2, 3, 4, 5}));
    }

    // "total" counts the matches over all pages, while "ids" holds only the page asked for. With
    // 25 matches and 10 to a page, page 3 holds 25 - 20 = 5 forms, numbers 5 down to 1. Changing a
    // form's status in the fixtures shifts several of these rows at once.
    void pagesAndConditions_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("awaiting review, page 1") << "7001" << QJsonObject{{"medicalStatus", 2}} << 1 << 25 << sptRange(25, 16);
        QTest::newRow("awaiting review, page 3") << "7001" << QJsonObject{{"medicalStatus", 2}} << 3 << 25 << sptRange(5, 1);
        QTest::newRow("status as text") << "7001" << QJsonObject{{"medicalStatus", "5"}} << 1 << 2 << sptRange(36, 35);
        // Without a status all 36 forms match, so page 4 holds the last 36 - 30 = 6.
        QTest::newRow("no status: every one") << "7001" << QJsonObject{} << 4 << 36 << sptRange(6, 1);
        QTest::newRow("form number, whole only")
            << "7001" << QJsonObject{{"medicalStatus", -1}, {"searchType", 1}, {"keyword", "RX70010007"}} << 1 << 1
            << QStringList{"RX70010007"};
        QTest::newRow("form number, a part finds nothing")
            << "7001" << QJsonObject{{"searchType", 1}, {"keyword", "RX7001000"}} << 1 << 0 << QStringList{};
        // The conditions are combined: RX70010007 exists but awaits review, so the tab of status 3
        // must not find it.
        QTest::newRow("form number within the tab's status")
            << "7001" << QJsonObject{{"medicalStatus", 3}, {"searchType", 1}, {"keyword", "RX70010007"}} << 1 << 0
            << QStringList{};
        QTest::newRow("order number")
            << "7001" << QJsonObject{{"searchType", 2}, {"keyword", "2026121800007071"}} << 1 << 1
            << QStringList{"RX70010010"};
        // Search type 3 matches a part of the name, unlike type 1, where the form number has to be
        // given whole.
        QTest::newRow("reviewer, part of the name")
            << "7001" << QJsonObject{{"searchType", 3}, {"keyword", "王"}} << 1 << 2 << QStringList{"RX70010032", "RX70010029"};
        QTest::newRow("reviewer of the refusals too")
            << "7001" << QJsonObject{{"searchType", 3}, {"keyword", "周明远"}} << 1 << 2
            << QStringList{"RX70010034", "RX70010031"};
        // An empty keyword drops the search but not the status, leaving the three forms of status
        // 1.
        QTest::newRow("empty keyword: no search")
            << "7001" << QJsonObject{{"medicalStatus", 1}, {"searchType", 2}, {"keyword", ""}} << 1 << 3 << sptRange(28, 26);
        // This window ends at the very value where the next row's window starts. The qint64 casts
        // pick one QJsonValue constructor; a plain literal of this size may have the type long,
        // which would be ambiguous.
        QTest::newRow("time window before the forms")
            << "7001"
            << QJsonObject{{"queryTime", QJsonObject{{"type", 1}, {"startTime", 0}, {"endTime", qint64(1627228800000)}}}} << 1
            << 0 << QStringList{};
        QTest::newRow("the client's fixed window")
            << "7001"
            << QJsonObject{{"medicalStatus", 4},
                           {"queryTime", QJsonObject{{"type", 1}, {"startTime", qint64(1627228800000)}, {"endTime", qint64(32503651200000)}}}}
            << 1 << 2 << QStringList{"RX70010034", "RX70010033"};
        QTest::newRow("another store's forms stay there") << "7002" << QJsonObject{{"medicalStatus", 2}} << 1 << 3
                                                          << QStringList{"RX70020039", "RX70020038", "RX70020037"};
    }
    void pagesAndConditions()
    {
        QFETCH(QString, store);
        QFETCH(QJsonObject, query);
        QFETCH(int, pageIndex);
        SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(kSptList, sptBody(store, sptQuery(query, pageIndex)), kSptWid);
        QCOMPARE(sptCode(answer), QStringLiteral("0"));
        QTEST(answer.value("data").toObject().value("totalCount").toInt(), "total");
        QTEST(sptIds(answer), "ids");
    }

    // Each row names the code of its refusal. 40101 means no user, 40002 a malformed request,
    // 40301 a missing right, 38001 a form not found in the acting store and 38002 a form that is
    // not awaiting review. The request is otherwise kept valid, so that the code can be traced to
    // one cause.
    void refusals_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("code");
        const QJsonObject review{{"medicalNo", "RX70010001"}, {"verifyType", "1"}};
        QTest::newRow("no session") << kSptList << "7001" << "" << sptBody("7001", sptQuery({})) << "40101";
        QTest::newRow("param no object") << kSptList << "7001" << kSptWid << QJsonObject{{"param", 3}} << "40002";
        // 80 is over the limit, while the 50 used in everyStatusPresentWithItsOperations is
        // accepted.
        QTest::newRow("bad page size") << kSptList << "7001" << kSptWid << sptBody("7001", sptQuery({}, 1, 80)) << "40002";
        QTest::newRow("store without the right") << kSptList << "7005" << kSptWid << sptBody("7005", sptQuery({})) << "40301";
        QTest::newRow("another store's id as business store")
            << kSptList << "7001" << kSptWid
            << sptBody("7001", QJsonObject{{"pageIndex", 1}, {"pageSize", 10}, {"ecBizStoreId", "7002"}}) << "40301";
        QTest::newRow("review without the review right (user)")
            << kSptReview << "7001" << "10001" << sptBody("7001", review) << "40301";
        // The same user may review in store 7001, and this form does belong to 7002, so it is the
        // right in this store that is missing.
        QTest::newRow("review without the review right (store)")
            << kSptReview << "7002" << kSptWid << sptBody("7002", {{"medicalNo", "RX70020037"}, {"verifyType", "1"}})
            << "40301";
        // Here the user does hold the review right in the acting store. The form answers as not
        // found, with the same code as a number that does not exist, so the answer does not tell
        // that another store has it.
        QTest::newRow("review of another store's form")
            << kSptReview << "7001" << kSptWid << sptBody("7001", {{"medicalNo", "RX70020037"}, {"verifyType", "2"}})
            << "38001";
        QTest::newRow("detail of another store's form")
            << kSptDetail << "7001" << kSptWid << sptBody("7001", {{"medicalNo", "RX70020037"}}) << "38001";
        QTest::newRow("unknown form") << kSptDetail << "7001" << kSptWid << sptBody("7001", {{"medicalNo", "RX0"}}) << "38001";
        QTest::newRow("review of a reviewed form")
            << kSptReview << "7001" << kSptWid << sptBody("7001", {{"medicalNo", "RX70010029"}, {"verifyType", "1"}})
            << "38002";
        QTest::newRow("review of a form awaiting its prescription")
            << kSptReview << "7001" << kSptWid << sptBody("7001", {{"medicalNo", "RX70010026"}, {"verifyType", "2"}})
            << "38002";
        // The form awaits review and the user may review it, which leaves the decision "3" as the
        // only thing wrong.
        QTest::newRow("unknown decision")
            << kSptReview << "7001" << kSptWid << sptBody("7001", {{"medicalNo", "RX70010001"}, {"verifyType", "3"}})
            << "40002";
    }
    void refusals()
    {
        QFETCH(QString, api);
        QFETCH(QString, store);
        QFETCH(QString, wid);
        QFETCH(QJsonObject, body);
        SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = service.answerFor(api, body, wid);
        QTEST(sptCode(answer), "code");
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // Runs for the list and detail rows too, where it holds trivially; for the review rows it
        // shows that the refusal came before anything was counted.
        QCOMPARE(service.reviewed(), 0);
        // Nothing moved: the form still awaits review with its operation.
        QCOMPARE(service.form("RX70010001").value("medicalStatus").toInt(), 2);
        QCOMPARE(service.form("RX70020037").value("operationList").toArray().size(), 1);
    }

    // Rights can come from a table by store and user or, for an account not named there, from the
    // store. The steps share one service and must stay in order: each setUserRights call replaces
    // what the previous one gave user 10006, until reset() restores the start.
    void rightsByUser()
    {
        SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        const QJsonObject body = sptBody("7001", sptQuery({{"medicalStatus", 2}}));
        // The view-only user lists the forms; an account the table does not name takes the
        // store's permission table.
        QCOMPARE(sptCode(service.answerFor(kSptList, body, "10001")), QStringLiteral("0"));
        QCOMPARE(sptCode(service.answerFor(kSptList, body, "10002")), QStringLiteral("0"));
        // The rights are one string of codes separated by semicolons. Neither code here concerns
        // prescriptions, so the list that this user could read before is now refused.
        service.setUserRights("7001", "10006", "App#work;zoDud#work.order#all");
        QCOMPARE(sptCode(service.answerFor(kSptList, body, kSptWid)), QStringLiteral("40301"));
        // A code merely inside a longer one grants nothing.
        service.setUserRights("7001", "10006", "zoDud#work.prescription#all;zoDud#work.prescription#verifyAll");
        // The review code that everyStatusPresentWithItsOperations expects ends in "#verify". The
        // right set above ends in "#verifyAll", so a search for the code as a substring would let
        // this review through.
        QCOMPARE(sptCode(service.answerFor(kSptReview, sptBody("7001", {{"medicalNo", "RX70010001"}, {"verifyType", "1"}}),
                                           kSptWid)),
                 QStringLiteral("40301"));
        // Takes back the rights set by hand as well as any reviews, so the list must work again
        // for the same user.
        service.reset();
        QCOMPARE(sptCode(service.answerFor(kSptList, body, kSptWid)), QStringLiteral("0"));
    }

    void detailRows()
    {
        SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        const QJsonObject data =
            service.answerFor(kSptDetail, sptBody("7001", {{"medicalNo", "RX70010031"}}), kSptWid).value("data").toObject();
        // The answer has "data" twice: the outer one also carries "keyvalueData", the rows for
        // display, and the inner one is the form itself.
        const QJsonObject form = data.value("data").toObject();
        QCOMPARE(form.value("id").toString(), QStringLiteral("RX70010031"));
        QCOMPARE(form.value("medicalStatusName").toString(), QStringLiteral("审核通过"));
        QCOMPARE(form.value("verifyResult").toObject().value("verifyUserName").toString(), QStringLiteral("周明远"));
        QStringList keys;
        QList<int> styles;
        for (const QJsonValue &row : data.value("keyvalueData").toObject().value("keyValues").toArray()) {
            keys << row.toObject().value("key").toString();
            styles << row.toObject().value("style").toInt();
        }
        QCOMPARE(keys.first(), QStringLiteral("处方单号"));
        // Keys are compared with their punctuation: this one ends in a full-width colon, the first
        // key has none.
        QVERIFY(keys.contains("审核人："));
        QVERIFY(styles.contains(-1) && styles.contains(-2) && styles.contains(-3));
        QCOMPARE(data.value("keyvalueData").toObject().value("medicationKeyValue").toArray().size(), 4);
    }

    void reviewMovesTheForm_data()
    {
        QTest::addColumn<QString>("verifyType");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusName");
        QTest::newRow("agree") << "1" << 3 << "审核通过";
        QTest::newRow("refuse") << "2" << 4 << "审核拒绝";
    }
    // Follows one form through its review, with both decisions. The stored form is checked first,
    // then the lists that must now find it elsewhere, then a second review. That second one always
    // says "1", so in the refuse row it also shows that a refusal cannot be turned into an
    // approval.
    void reviewMovesTheForm()
    {
        QFETCH(QString, verifyType);
        QFETCH(int, status);
        SandboxPrescriptions service(SandboxGateway::defaultFixturesDir());
        // The clock has to be set before the review, since the review stamps the form with it; the
        // same value is expected back below, as text.
        service.clock().setNow(1797732000000);
        const QJsonObject answer = service.answerFor(
            kSptReview, sptBody("7001", {{"medicalNo", "RX70010003"}, {"verifyType", verifyType}}), kSptWid);
        QCOMPARE(sptCode(answer), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toObject().value("success").toBool(), true);
        QCOMPARE(service.reviewed(), 1);
        const QJsonObject form = service.form("RX70010003");
        QCOMPARE(form.value("medicalStatus").toInt(), status);
        QTEST(form.value("medicalStatusName").toString(), "statusName");
        QCOMPARE(form.value("verifyTime").toString(), QStringLiteral("1797732000000"));
        // The request carries only the user's id, so the service has to supply the name that goes
        // with it.
        QCOMPARE(form.value("verifyResult").toObject().value("verifyUserName").toString(), QStringLiteral("电商商家"));
        QCOMPARE(form.value("verifyResult").toObject().value("verifyUserId").toString(), kSptWid);
        QVERIFY(form.value("operationList").toArray().isEmpty());
        // It left the awaiting tab and is found under its new status and its reviewer.
        const QJsonObject awaiting = service.answerFor(kSptList, sptBody("7001", sptQuery({{"medicalStatus", 2}})), kSptWid);
        QCOMPARE(awaiting.value("data").toObject().value("totalCount").toInt(), 24);
        // Looks at page 3 because the form stood there before, among numbers 5 to 1. With it gone
        // the 24 left put 5, 4, 2 and 1 on that page.
        QVERIFY(!sptIds(service.answerFor(kSptList, sptBody("7001", sptQuery({{"medicalStatus", 2}}, 3)), kSptWid))
                     .contains("RX70010003"));
        // The target status holds at most 5 forms after the review, so page 1 shows them all.
        QVERIFY(sptIds(service.answerFor(kSptList, sptBody("7001", sptQuery({{"medicalStatus", status}})), kSptWid))
                    .contains("RX70010003"));
        // Part of the new reviewer's name finds this form alone, as no reviewer in the store's
        // fixtures matches it.
        QCOMPARE(sptIds(service.answerFor(kSptList, sptBody("7001", sptQuery({{"searchType", 3}, {"keyword", "电商"}})), kSptWid)),
                 QStringList{"RX70010003"});
        // A second review of the same form is refused; reset() brings the fixture back.
        QCOMPARE(sptCode(service.answerFor(kSptReview, sptBody("7001", {{"medicalNo", "RX70010003"}, {"verifyType", "1"}}),
                                           kSptWid)),
                 QStringLiteral("38002"));
        service.reset();
        // Number 3 must await review again and the counter start from 0, so reset() covers both
        // the forms and the count.
        QCOMPARE(service.form("RX70010003").value("medicalStatus").toInt(), 2);
        QCOMPARE(service.reviewed(), 0);
    }
};

QN_TEST_GUILESS_MAIN(tst_SandboxPrescriptions)
#include "tst_SandboxPrescriptions.moc"
