// A customer's member detail against the sandbox: opened by class name with its wid, it asks
// once, shows the rows in sections where a row asks for space, skips elements that are no rows,
// and shows an empty page for an answer without rows or a refused one. No pull to refresh.

#include "QNTestMain.h"
#include "ECMembersDetailViewController.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNCommonCell.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxCustomerInfo.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kMembersRoute = QStringLiteral("/ec/guideCustomer/queryCustomerMembershipInfo");
} // namespace

class tst_ECMembersDetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    ECMembersDetailViewController *openPage(const QVariant &wid)
    {
        const int before = m_stage.gateway()->count(kMembersRoute) + m_stage.gateway()->count(QStringLiteral("/zodud") + kMembersRoute);
        QWidget *page = QNJumpVCViewModel::viewController(m_stage.navigation()->topViewController(),
                                                          QStringLiteral("ECMembersDetailViewController"), false,
                                                          {{QStringLiteral("queryWid"), wid}});
        auto *members = qobject_cast<ECMembersDetailViewController *>(page);
        if (!members || !QNTestRunner::waitFor([&] {
                return members->isVisible()
                    && m_stage.gateway()->count(kMembersRoute) + m_stage.gateway()->count(QStringLiteral("/zodud") + kMembersRoute) > before;
            }))
            return nullptr;
        (void)QNTestRunner::waitFor([members] { return members->tableView()->numberOfSections() > 0; }, 2000);
        return members;
    }

    QJsonObject lastParam() const
    {
        QJsonObject param = m_stage.gateway()->lastParam(QStringLiteral("/zodud") + kMembersRoute);
        return param.isEmpty() ? m_stage.gateway()->lastParam(kMembersRoute) : param;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_stage.gateway());
        QNTestToast::clearAll();
    }

    // Rows split where upSpacing is above 0; the last row of each section has no separator;
    // the element that is no row is skipped; the wid goes out as a number.
    void rowsInSections()
    {
        ECMembersDetailViewController *page = openPage(QStringLiteral("1001"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("会员详情"));
        QCOMPARE(lastParam().value("queryWid"), QJsonValue(1001));
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        const QStringList keys{"会员卡号", "会员等级", "开卡时间", "积分", "储值余额"};
        const QList<QNIndexPath> paths{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
        for (int i = 0; i < paths.size(); ++i) {
            const QNCommonCellSection rows = page->rowsInSection(paths.at(i).section);
            QCOMPARE(rows.at(paths.at(i).row)->key(), keys.at(i));
            if (paths.at(i).row == rows.size() - 1)
                QVERIFY(!rows.at(paths.at(i).row)->showUnderLine);
        }
        QVERIFY(!table->refreshHeader());
        QCOMPARE(m_stage.gateway()->count(QStringLiteral("/zodud") + kMembersRoute) + m_stage.gateway()->count(kMembersRoute), 1);
    }

    // The rows as the server words them: an element that is no row is passed over, and a row
    // without a label is a row with an empty label, not an answer to refuse.
    void rowsWithoutLabelsAreShown()
    {
        const QJsonObject answer{{"errcode", "0"}, {"errmsg", "success"},
                                 {"data", QJsonObject{{"keyValues", QJsonArray{
                                                          QJsonObject{{"key", "会员卡号"}, {"value", "V1001"}},
                                                          QStringLiteral("不是一行"),
                                                          QJsonObject{{"value", "没有标签的值"}},
                                                      }}}}};
        m_stage.gateway()->setFixture(kMembersRoute, answer);
        m_stage.gateway()->setFixture(QStringLiteral("/zodud") + kMembersRoute, answer);
        ECMembersDetailViewController *page = openPage(QStringLiteral("1001"));
        QVERIFY(page);
        QTRY_COMPARE(page->tableView()->numberOfSections(), 1);
        const QNCommonCellSection rows = page->rowsInSection(0);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->key(), QStringLiteral("会员卡号"));
        QCOMPARE(rows.at(1)->key(), QString());
        QCOMPARE(rows.at(1)->value, QStringLiteral("没有标签的值"));
        QVERIFY(!QNTestToast::shown());
        m_stage.gateway()->clearFixtures();
    }

    // Nothing to show: an answer without rows, and a customer the acting user may not see.
    void emptyPages_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no keyValues") << "7001" << qint64(SandboxCustomerInfo::NoPhoneCustomer) << QString();
        QTest::newRow("another guide's customer") << "7002" << qint64(2013) << QStringLiteral("无权查看该客户");
    }
    void emptyPages()
    {
        QFETCH(QString, store);
        QFETCH(qint64, wid);
        QFETCH(QString, toast);
        ECTestStore::actAsStoreOf(store);
        ECMembersDetailViewController *page = openPage(wid);
        QVERIFY(page);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        QCOMPARE(page->tableView()->numberOfSections(), 0);
    }
};

QN_TEST_MAIN(tst_ECMembersDetail)
#include "tst_ECMembersDetail.moc"
