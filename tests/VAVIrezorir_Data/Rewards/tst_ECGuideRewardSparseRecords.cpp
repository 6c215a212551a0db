// The income records page against good answers that leave out what a record maps with a
// default: a trade with no after-sale entry comes without "rightsList" (or with it null) and is
// a row of its own height, the records with after-sales keep theirs; a record without either
// number is an empty card, one without its time a card without it; one without its amount is
// still told.

#include "QNTestMain.h"
#include "ECGuideRewardRecordListViewController.h"
#include "ECGuideRewardRecordPageController.h"
#include "ECGuideRewardRecordViewModel.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNIndexPath.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGrsIncome = QStringLiteral("VAVIrezorir.guideData.queryProfitSharingList");

QJsonObject grsRecord(const char *tradeId)
{
    return QJsonObject{{"tradeId", tradeId}, {"tradeTime", 1767225600000LL}, {"amount", "12.50"}};
}
} // namespace

class tst_ECGuideRewardSparseRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    ECGuideRewardRecordListViewController *openIncome()
    {
        ECGuideRewardRecordPageController::open(m_stage.navigation()->topViewController(), {});
        ECGuideRewardRecordPageController *page = nullptr;
        QTest::qWaitFor(
            [&] {
                page = QNTestNavigation::atRest(*m_stage.navigation())
                           ? qobject_cast<ECGuideRewardRecordPageController *>(m_stage.navigation()->topViewController())
                           : nullptr;
                return page && page->isVisible();
            },
            ECTestData::kPatienceMs);
        return page ? page->incomeListVc() : nullptr;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    void sparseIncomeRecords_data()
    {
        QTest::addColumn<QJsonArray>("records");
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<QString>("message");
        QJsonObject withRights = grsRecord("T2");
        withRights.insert("rightsList", QJsonArray{QJsonObject{{"rightsAmount", "-2.00"}}});
        QJsonObject nullRights = grsRecord("T3");
        nullRights.insert("rightsList", QJsonValue::Null);
        // A record is 84 high, and 73.5 more for each after-sale.
        QTest::newRow("a trade without after-sales") << QJsonArray{grsRecord("T1"), withRights} << QList<double>{84, 157.5}
                                                     << QString();
        QTest::newRow("after-sales null") << QJsonArray{nullRights} << QList<double>{84} << QString();
        // Neither an order nor a settlement number: an empty card, of the base height.
        QTest::newRow("a record without either number") << QJsonArray{QJsonObject{{"tradeTime", 1767225600000LL}, {"amount", "1"}}}
                                                        << QList<double>{84} << QString();
        QTest::newRow("a record without its time") << QJsonArray{QJsonObject{{"tradeId", "T4"}, {"amount", "1"}}}
                                                   << QList<double>{84} << QString();
        // An amount is what the row states: a record without it is no record to show.
        QTest::newRow("a record without its amount") << QJsonArray{QJsonObject{{"tradeId", "T5"}, {"tradeTime", 1767225600000LL}}}
                                                     << QList<double>{} << ECGuideRewardRecordViewModel::malformedAnswerText();
    }
    void sparseIncomeRecords()
    {
        QFETCH(QJsonArray, records);
        QFETCH(QList<double>, heights);
        QFETCH(QString, message);
        // As bytes: the sandbox's records service answers this route before any fixture.
        SandboxGateway::Behaviour answer;
        answer.rawBody = QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                   {"data", QJsonObject{{"pageList", records}, {"totalCount", records.size()}}}})
                             .toJson();
        gateway().setBehaviour(kGrsIncome, answer);
        ECGuideRewardRecordListViewController *income = openIncome();
        QVERIFY(income);
        QTRY_VERIFY_WITH_TIMEOUT(gateway().count(kGrsIncome) >= 1 && QNTestTransfers::running() == 0, ECTestData::kPatienceMs);
        if (!message.isEmpty()) {
            QVERIFY(QNTestToast::consume(message));
            QCOMPARE(income->tableView()->numberOfRowsInSection(0), 0);
            return;
        }
        QTRY_COMPARE(income->tableView()->numberOfRowsInSection(0), int(heights.size()));
        for (int row = 0; row < heights.size(); ++row)
            QCOMPARE(income->tableViewHeightForRowAtIndexPath(income->tableView(), QNIndexPath::indexPathForRow(row, 0)),
                     heights.at(row));
        QVERIFY(!QNTestToast::shown());
    }
};

QN_TEST_MAIN(tst_ECGuideRewardSparseRecords)
#include "tst_ECGuideRewardSparseRecords.moc"
