// The detail page's tab "导购信息" against the sandbox: the guide's rows in their grouped
// sections, each drawn by the cell its kind names, the last row of a section without its line,
// a fold row that folds open; the sections cut where a row asks for space above it; no section
// for an empty, missing or malformed list and no empty-state text; one request with the
// customer's wid and no paging keys, once per page; a customer the acting user may not see
// answered with the server's refusal.

#include "QNTestMain.h"
#include "ECMyCustomerDetailOpensViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCommonFoldCell.h"
#include "QNCommonFoldSingleCell.h"
#include "QNNewCommonCell.h"
#include "QNNormalMinCell.h"
#include "QNPageHarness.h"
#include "QNRichTextLabel.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString kGuideInfoTabRoute = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGuideInfo");

QJsonObject guideInfoTabRow(const QString &key, double upSpacing = 0, int style = 0)
{
    return QJsonObject{{"key", key}, {"value", key + QStringLiteral("的值")}, {"type", "show"}, {"style", style},
                       {"upSpacing", upSpacing}, {"showUnderLine", true}};
}
} // namespace

class tst_ECCustomerDetailGuideInfoTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    // The tab shown with the customer's rows, once its one request has been answered.
    ECMyCustomerDetailOpensViewController *openTab(qint64 wid)
    {
        auto *tab = new ECMyCustomerDetailOpensViewController;
        tab->setQueryWid(wid);
        ECTestCustomerDetail::pushTab(m_stage, tab);
        if (!QNTestRunner::waitFor([&] {
                return tab->isVisible() && m_gateway->count(kGuideInfoTabRoute) == 1 && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return tab;
    }

    static bool emptyTextShown(QWidget *tab)
    {
        for (QLabel *label : tab->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text() == QStringLiteral("暂无数据"))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        QNTestToast::clearAll();
    }

    // The guide's rows as the sandbox sends them for the guide's own customer.
    void guideRowsInTheirCells()
    {
        ECMyCustomerDetailOpensViewController *tab = openTab(1001);
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        QCOMPARE(tab->style(), 1); // grouped
        QCOMPARE(m_gateway->lastParam(kGuideInfoTabRoute).value("queryWid"), QJsonValue(1001));
        QVERIFY(!m_gateway->lastParam(kGuideInfoTabRoute).contains("pageSize"));
        QVERIFY(!m_gateway->lastParam(kGuideInfoTabRoute).contains("pageIndex"));
        QTRY_COMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QCOMPARE(table->numberOfRowsInSection(1), 2);

        auto *name = qobject_cast<QNNewCommonCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(name);
        QCOMPARE(name->titleLabel()->text(), QStringLiteral("专属导购"));
        QCOMPARE(name->contentLabel()->visibleText(), QStringLiteral("导购小王"));
        QVERIFY(qobject_cast<QNNormalMinCell *>(table->cellForRowAtIndexPath({0, 1})));
        QVERIFY(qobject_cast<QNNewCommonCell *>(table->cellForRowAtIndexPath({0, 2})));
        QVERIFY(qobject_cast<QNCommonFoldCell *>(table->cellForRowAtIndexPath({1, 0})));
        QVERIFY(qobject_cast<QNCommonFoldSingleCell *>(table->cellForRowAtIndexPath({1, 1})));

        const auto rows = tab->viewModel()->rowsInSection(0);
        QVERIFY(!rows.last()->showUnderLine);
        QVERIFY(!tab->viewModel()->rowsInSection(1).last()->showUnderLine);
        QCOMPARE(tab->viewModel()->queryWid, qint64(1001));
        // The blank footer of the tabs.
        QVERIFY(table->tableFooterView());
        QVERIFY(table->tableFooterView()->height() >= 105);
        QVERIFY(!emptyTextShown(tab));
    }

    // A tap on the fold row opens its sub-rows and the row grows; a second tap folds it again.
    void foldRowOpensWithATap()
    {
        ECMyCustomerDetailOpensViewController *tab = openTab(1001);
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        QTRY_COMPARE(table->numberOfSections(), 2);
        const QNCommonCellModelPtr binds = tab->viewModel()->rowsInSection(1).first();
        QCOMPARE(binds->key(), QStringLiteral("绑定记录"));
        QCOMPARE(binds->content.size(), 2);
        const bool foldedFirst = binds->isFold;
        table->scrollToRowAtIndexPath({1, 0});
        auto *cell = qobject_cast<QNCommonFoldCell *>(table->cellForRowAtIndexPath({1, 0}));
        QVERIFY(cell);
        const int before = cell->height();
        QN_TAP(cell);
        QCOMPARE(binds->isFold, !foldedFirst);
        QTRY_VERIFY(table->cellForRowAtIndexPath({1, 0}) && table->cellForRowAtIndexPath({1, 0})->height() != before);
        cell = qobject_cast<QNCommonFoldCell *>(table->cellForRowAtIndexPath({1, 0}));
        QN_TAP(cell);
        QCOMPARE(binds->isFold, foldedFirst);
        QTRY_COMPARE(table->cellForRowAtIndexPath({1, 0})->height(), before);
    }

    // Sections start at the first row and at every later row with space above it; the row
    // before such a row loses its line; no list (or no object) is no section.
    void sectionsOfAnAnswer_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QList<int>>("rowsPerSection");
        QTest::newRow("empty list") << QJsonValue(QJsonObject{{"keyValues", QJsonArray{}}}) << QList<int>{};
        QTest::newRow("no list") << QJsonValue(QJsonObject{{"rows", QJsonArray{guideInfoTabRow("甲")}}}) << QList<int>{};
        QTest::newRow("data no object") << QJsonValue(QJsonArray{guideInfoTabRow("甲")}) << QList<int>{};
        QTest::newRow("a list that is a text") << QJsonValue(QJsonObject{{"keyValues", "甲"}}) << QList<int>{};
        QTest::newRow("only the first asks for space")
            << QJsonValue(QJsonObject{{"keyValues", QJsonArray{guideInfoTabRow("甲", 10), guideInfoTabRow("乙"), guideInfoTabRow("丙")}}})
            << QList<int>{3};
        QTest::newRow("the third asks too")
            << QJsonValue(QJsonObject{{"keyValues", QJsonArray{guideInfoTabRow("甲", 10), guideInfoTabRow("乙"), guideInfoTabRow("丙", 8),
                                                               guideInfoTabRow("丁")}}})
            << QList<int>{2, 2};
        QTest::newRow("no row asks: one section")
            << QJsonValue(QJsonObject{{"keyValues", QJsonArray{guideInfoTabRow("甲"), guideInfoTabRow("乙")}}}) << QList<int>{2};
        QTest::newRow("rows without their value or key are shown")
            << QJsonValue(QJsonObject{{"keyValues", QJsonArray{QJsonObject{{"key", "甲"}, {"showUnderLine", true}},
                                                                QJsonObject{{"value", "乙的值"}, {"showUnderLine", true}}}}})
            << QList<int>{2};
        QTest::newRow("entries that are no object are skipped")
            << QJsonValue(QJsonObject{{"keyValues", QJsonArray{guideInfoTabRow("甲"), "乙", 3, guideInfoTabRow("丙", 5)}}})
            << QList<int>{1, 1};
    }
    void sectionsOfAnAnswer()
    {
        QFETCH(QJsonValue, data);
        QFETCH(QList<int>, rowsPerSection);
        m_gateway->setFixture(kGuideInfoTabRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECMyCustomerDetailOpensViewController *tab = openTab(1001);
        QVERIFY(tab);
        QNTableView *table = tab->tableView();
        QTRY_COMPARE(table->numberOfSections(), int(rowsPerSection.size()));
        for (int section = 0; section < rowsPerSection.size(); ++section) {
            QCOMPARE(table->numberOfRowsInSection(section), rowsPerSection.at(section));
            const auto rows = tab->viewModel()->rowsInSection(section);
            for (int row = 0; row < rows.size(); ++row)
                QCOMPARE(rows.at(row)->showUnderLine, row < rows.size() - 1);
        }
        // An answer the rows can be read from is shown without a word.
        const bool unreadable = !data.isObject() || data.toObject().value(QStringLiteral("keyValues")).isString();
        if (!unreadable)
            QVERIFY(!QNTestToast::shown());
        // An empty tab is a blank grouped table with its footer: no empty-state text.
        QVERIFY(!emptyTextShown(tab));
        QVERIFY(table->tableFooterView());
    }

    // The tab asks once; showing it again (the user turning back to it) asks nothing more.
    void loadsOncePerPage()
    {
        ECMyCustomerDetailOpensViewController *tab = openTab(1001);
        QVERIFY(tab);
        QTRY_COMPARE(tab->tableView()->numberOfSections(), 2);
        tab->hide();
        tab->show();
        QVERIFY(QNTestRunner::waitFor([&] { return tab->isVisible() && QNTestTransfers::running() == 0; }));
        QCOMPARE(m_gateway->count(kGuideInfoTabRoute), 1);
    }

    // Another store's customer is refused by the sandbox: the server's message is toasted and
    // the tab shows nothing.
    void refusedCustomer()
    {
        ECMyCustomerDetailOpensViewController *tab = openTab(2001);
        QVERIFY(tab);
        QVERIFY(QNTestToast::appears(QStringLiteral("无权查看该客户")));
        QCOMPARE(tab->tableView()->numberOfSections(), 0);
        QVERIFY(tab->viewModel()->dataList().isEmpty());
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailGuideInfoTab)
#include "tst_ECCustomerDetailGuideInfoTab.moc"
