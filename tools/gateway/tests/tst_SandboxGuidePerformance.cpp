// The guides' performance and task assessment answers: the store setting per store, the ranking
// cut into pages, which guide an account may see (a manager the guides of the acting store only,
// a guide only themselves, whatever "guideId" says), the calculation kinds, the plan's tables,
// the assessment by task status and order, and the trip through a running gateway.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGuideAssessment.h"
#include "SandboxGuidePerformance.h"
#include "SandboxTestClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The account acting in the direct calls and also in the gateway's session, so both ways are
// judged by the same rights. It is also the guide 10006 of the "themselves" rows.
const QString kSgpWid = QStringLiteral("10006");

// The store is inserted last and replaces any "storeId" in the extra parameters, so the store
// argument decides.
QJsonObject sgpBody(const QString &store, const QJsonObject &extra = {})
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

// The code is text: "0" means success, so it is compared with strings throughout.
QString sgpCode(const QJsonObject &answer)
{
    return answer.value("errcode").toString();
}
} // namespace

// Most tests call answerFor() with a route, a body and the acting account, and so skip the
// network; the last sends signed requests through a running gateway to show that the same rules
// hold there. What an account may see depends on the store in the body, so the tests vary the
// store while the account stays the same. Refusals are told apart by code: 40301 for a missing
// right, 40302 for a guide out of reach, 40002 for an unknown kind or status.
class tst_SandboxGuidePerformance : public QObject
{
    Q_OBJECT

    SandboxGuidePerformance m_service{SandboxGateway::defaultFixturesDir()};
    // Not reset by init(), because the tests only ask it questions and change nothing in it.
    SandboxGuideAssessment m_assessment{SandboxGateway::defaultFixturesDir()};

    // Asks the performance service as the fixed account, leaving route, store and extra parameters
    // to the test.
    QJsonObject ask(const char *route, const QString &store, const QJsonObject &extra = {}) const
    {
        return m_service.answerFor(QString::fromLatin1(route), sgpBody(store, extra), kSgpWid);
    }

private slots:
    // Undoes setShopGuideSetting(), which storeSettingPerStore() calls in every row, before the
    // next row or test reads a setting.
    void init() { m_service.reset(); }

    void storeSettingPerStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("package");
        QTest::newRow("manager's store") << "7020" << 0 << 13;
        QTest::newRow("walk's guide store") << "7002" << 1 << 11;
        QTest::newRow("guide with both rights") << "7021" << 2 << 14;
    }
    void storeSettingPerStore()
    {
        QFETCH(QString, store);
        const QJsonObject data = ask(SandboxGuidePerformance::StoreDataPath, store, {{"cycleId", "2026Q4"}}).value("data").toObject();
        QTEST(int(data.value("shopGuideSetting").toInteger()), "setting");
        QTEST(int(data.value("ecPackageId").toInteger()), "package");
        QCOMPARE(data.value("salesPerformanceAmount").toString(), "356800.00");
        // 3 is none of the settings expected above (0, 1 and 2), so finding it in the ranking's
        // answer shows that both routes read the one stored setting of the store.
        m_service.setShopGuideSetting(store, 3);
        QCOMPARE(ask(SandboxGuidePerformance::PerformListPath, store).value("data").toObject().value("shopGuideSetting").toInteger(), 3);
    }

    void figuresByCycle()
    {
        // Only the cycle changes between calls, so differing amounts show that "cycleId" is
        // followed.
        const auto sales = [this](const char *cycle) {
            return ask(SandboxGuidePerformance::StoreDataPath, "7020", {{"cycleId", cycle}}).value("data").toObject().value("salesPerformanceAmount");
        };
        QCOMPARE(sales("2026Q4").toString(), "356800.00");
        QCOMPARE(sales("2026Q3").toString(), "288000.00");
        // Amounts are text and are passed on as they stand: this one is negative and has no
        // decimals.
        QCOMPARE(sales("2026M11").toString(), "-100");
        // Store data needs the store statistics right.
        QCOMPARE(sgpCode(ask(SandboxGuidePerformance::StoreDataPath, "7022")), "40301");
    }

    void rankingPages_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::newRow("first") << 1 << 10 << "20001";
        // The 23 guides fall into pages of 10, 10 and 3, so the second page opens with the 11th.
        QTest::newRow("second") << 2 << 10 << "20011";
        QTest::newRow("last") << 3 << 3 << "20021";
        // A page past the end is no error: it has no rows, and the total is still 23.
        QTest::newRow("past the end") << 4 << 0 << "";
    }
    void rankingPages()
    {
        QFETCH(int, pageIndex);
        const QJsonObject pagination = ask(SandboxGuidePerformance::PerformListPath, "7020", {{"pageIndex", pageIndex}, {"pageSize", 10}})
                                           .value("data").toObject().value("paginationData").toObject();
        QCOMPARE(pagination.value("totalCount").toInteger(), 23);
        const QJsonArray rows = pagination.value("pageList").toArray();
        QTEST(int(rows.size()), "rows");
        // at(0) on an empty array gives an undefined value, which reads as empty text and so
        // matches the "past the end" row.
        QTEST(rows.at(0).toObject().value("wid").toString(), "first");
    }

    void whoSeesWhichGuide_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("code");
        QTest::newRow("a manager, a guide of the store") << "7020" << "20007" << "0";
        // A guide of another store and one who does not exist get the same code, so the answer
        // does not tell the two apart.
        QTest::newRow("a manager, another store's guide") << "7020" << "20201" << "40302";
        QTest::newRow("a manager, an unknown guide") << "7020" << "99999" << "40302";
        QTest::newRow("a guide, themselves") << "7022" << "10006" << "40302"; // not in 7022's list
        // Account and guide are the same as in the row above; only the store differs, and with it
        // the outcome.
        QTest::newRow("a guide of 7021, themselves") << "7021" << "10006" << "0";
        QTest::newRow("guide statistics only, another guide") << "7022" << "20001" << "40302";
    }
    void whoSeesWhichGuide()
    {
        QFETCH(QString, store);
        QFETCH(QString, guide);
        // The guide named by a disagreeing "guideId" is never the one answered.
        const QJsonObject extra{{"guiderWid", guide}, {"guideId", "20001"}, {"cycleId", "2026Q4"}};
        // "guideId" names 20001 in every row while "guiderWid" changes, so a service that followed
        // the wrong one would be noticed.
        const QJsonObject detail = ask(SandboxGuidePerformance::PerformDetailPath, store, extra);
        QTEST(sgpCode(detail), "code");
        // The calculation route must apply the same rule, so it is held to the same code.
        QTEST(sgpCode(ask(SandboxGuidePerformance::CalculatePath, store, {{"guiderWid", guide}, {"commissionType", 1}})), "code");
        // A refusal has no guide to compare. On success the answered guide must be the one in
        // "guiderWid", for example 20007 and not 20001.
        if (sgpCode(detail) == "0")
            QCOMPARE(detail.value("data").toObject().value("wid").toString(), guide);
    }

    void detailOfAGuide()
    {
        const QJsonObject data = ask(SandboxGuidePerformance::PerformDetailPath, "7020", {{"guiderWid", "20002"}, {"cycleId", "2026Q4"}})
                                     .value("data").toObject();
        QCOMPARE(data.value("name").toString(), "李明");
        QCOMPARE(data.value("achievementRanking").toString(), "2");
        // The flag follows the cycle asked for: the same guide gives false for 2026Q4 here and
        // true for 2026M12 below.
        QCOMPARE(data.value("inThisCycle").toBool(), false);
        QCOMPARE(data.value("rePurchasePeopleNumRate").toDouble(), 12.5);
        const QJsonObject running = ask(SandboxGuidePerformance::PerformDetailPath, "7020", {{"guiderWid", "20002"}, {"cycleId", "2026M12"}})
                                        .value("data").toObject();
        QCOMPARE(running.value("inThisCycle").toBool(), true);
    }

    void calculationKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("awardType");
        QTest::newRow("performance") << 1 << "0" << 1;
        QTest::newRow("recharge") << 2 << "0" << 1;
        QTest::newRow("card opening") << 3 << "0" << 1;
        QTest::newRow("fans") << 4 << "0" << 2;
        // An unknown kind is refused and has no calculation; the missing objects then read as 0,
        // which is why the award type is 0 here.
        QTest::newRow("unknown") << 5 << "40002" << 0;
    }
    void calculationKinds()
    {
        QFETCH(int, kind);
        const QJsonObject answer = ask(SandboxGuidePerformance::CalculatePath, "7020", {{"guiderWid", "20001"}, {"commissionType", kind}});
        QTEST(sgpCode(answer), "code");
        QTEST(int(answer.value("data").toObject().value("calculateDetail").toObject().value("awardType").toInteger()), "awardType");
    }

    // Reduces each table to its commission type and the number of cells in each row, so one
    // comparison covers every shape. "2:4,4,2" is type 2 with rows of 4, 4 and 2 cells.
    void planTables()
    {
        const QJsonArray details = ask(SandboxGuidePerformance::RoyaltyPath, "7020").value("data").toObject().value("details").toArray();
        QStringList shapes;
        for (const QJsonValue &kind : details) {
            QStringList rows;
            for (const QJsonValue &row : kind.toObject().value("detailRows").toArray())
                rows << QString::number(row.toArray().size());
            shapes << QStringLiteral("%1:%2").arg(kind.toObject().value("commissionType").toInteger()).arg(rows.join(','));
        }
        QCOMPARE(shapes, (QStringList{"1:2,2,2", "2:4,4,2", "3:5,5,1", "4:2,2"}));
    }

    void assessmentByStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("guides");
        QTest::addColumn<double>("receivable");
        // Status 2 is in progress and 1 is ended, so the numbers do not follow the order of
        // events. Both cover 12 guides and differ in the amount.
        QTest::newRow("in progress") << 2 << "0" << 12 << 1234.4;
        QTest::newRow("ended") << 1 << "0" << 12 << 20480.5;
        // A refused status carries no figures, and absent numbers read as 0.
        QTest::newRow("unknown") << 3 << "40002" << 0 << 0.0;
    }
    void assessmentByStatus()
    {
        QFETCH(int, status);
        const QJsonObject answer = m_assessment.answerFor(SandboxGuideAssessment::AssessStoreApi, sgpBody("7020", {{"status", status}}), kSgpWid);
        QTEST(sgpCode(answer), "code");
        QTEST(int(answer.value("data").toObject().value("guideNum").toInteger()), "guides");
        QTEST(answer.value("data").toObject().value("needPaymentAmount").toDouble(), "receivable");
    }

    void assessmentRanking()
    {
        // Joins the ranks on one page with the total, so order, page cut and count are compared as
        // one text.
        const auto ranks = [this](const char *sort, int page) {
            const QJsonObject answer = m_assessment.answerFor(
                SandboxGuideAssessment::AssessGuideListApi,
                sgpBody("7020", {{"pageIndex", page}, {"pageSize", 10},
                                 {"orderBy", QJsonArray{QJsonObject{{"field", "taskFinishNum"}, {"sort", sort}}}}}),
                kSgpWid);
            QStringList sorts;
            for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
                sorts << row.toObject().value("sort").toString();
            return QStringLiteral("%1 of %2").arg(sorts.join(',')).arg(answer.value("data").toObject().value("totalCount").toInteger());
        };
        // 12 guides at 10 a page leave two for page 2, ranks 11 and 12.
        QCOMPARE(ranks("DESC", 2), "11,12 of 12");
        // Turning the order round does not renumber the guides: each keeps its rank, so the last
        // two rows are 02 and then 01. The ranks are text padded to two digits.
        QCOMPARE(ranks("ASC", 2), "02,01 of 12");
        // Store 7022 is refused with the same code as for its store data in figuresByCycle().
        QCOMPARE(m_assessment.answerFor(SandboxGuideAssessment::AssessStoreApi, sgpBody("7022", {{"status", 2}}), kSgpWid)
                     .value("errcode").toString(), "40301");
    }

    void throughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        // The session is for the same account as the direct calls, so the expected codes can be
        // carried over from them.
        gateway.setSession({kSgpWid, QStringLiteral("tok-gp-1"), QStringLiteral("salt-gp-1"), QStringLiteral("refresh-gp-1"),
                            QStringLiteral("K1234567890ABCDE"), 7200});
        // Only the page index is given, so this also covers a request without a page size.
        const QJsonObject list = SandboxTestClient::signedPost(gateway, "/zodud/ec/guideData/queryGuidePerformList",
                                                               sgpBody("7020", {{"pageIndex", 1}}));
        QCOMPARE(sgpCode(list), "0");
        // A guide of another store forged into the manager's request.
        const QJsonObject forged = SandboxTestClient::signedPost(gateway, "/zodud/ec/guideData/getGuidePerformDetail",
                                                                 sgpBody("7020", {{"guiderWid", "20201"}}));
        // The same code as whoSeesWhichGuide() expects for 20201 in a direct call, so going
        // through the gateway does not widen what the account may see.
        QCOMPARE(sgpCode(forged), "40302");
    }
};

QN_TEST_MAIN(tst_SandboxGuidePerformance)
#include "tst_SandboxGuidePerformance.moc"
