// The new-retail goods filter page through real input against the sandbox gateway (store 7006's
// conditions: "商品分组" with 13 items, the first two with sub-conditions, the second's list
// empty; three more conditions of two items): the full-screen page and its measures, a condition
// folded behind "更多" and unfolded, chip looks, a sub-condition chosen in the drop-down, chip
// taps within a second ignored, confirm and reset rewriting the manager's list and reporting,
// the close button reporting nothing, and the page kept with its choices between showings.

#include "QNTestMain.h"
#include "ECNRGoodsFiliterBottomView.h"
#include "ECNRGoodsFiliterCollectionViewCell.h"
#include "ECNRGoodsFiliterController.h"
#include "ECNRGoodsFiliterSectionHeaderView.h"
#include "ECNRGoodsFiliterTableViewCell.h"
#include "ECNRGoodsSubFiliter.h"
#include "NRGoodsTestStage.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNSelectTimerPickerView.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
const QString kNRFiliterConditionsRoute = QStringLiteral("/zodud/ec/goods/getFilterConditions");
const QString kNRFiliterSubRoute = QStringLiteral("/zodud/ec/goods/getSubConditions");

QString nrPageEntries(const ECNRGoodsFiliterConditionList &entries)
{
    QStringList parts;
    for (const ECNRGoodsFiliterCondition &entry : entries)
        parts << QStringLiteral("%1:%2:%3").arg(entry.filterType).arg(entry.parentId).arg(entry.filterId);
    return parts.join(QLatin1Char(';'));
}
} // namespace

class tst_ECNRGoodsFiliterController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_host;
    QPointer<ECNRGoodsFiliterController> m_page;
    ECNRGoodsFiliterConditionListPtr m_list;
    QList<bool> m_answers;

    // Made as the manager makes it (once, by class name), handed the shared list, presented.
    ECNRGoodsFiliterController *openFilter(bool waitForConditions = true)
    {
        m_host = m_harness.push(new QNBaseViewController);
        m_page = qobject_cast<ECNRGoodsFiliterController *>(
            QNClassRegistry::instance().create(QStringLiteral("ECNRGoodsFiliterController")));
        if (!m_page)
            return nullptr;
        m_page->setParent(m_host);
        m_page->hide();
        m_list = std::make_shared<ECNRGoodsFiliterConditionList>();
        m_answers.clear();
        m_page->viewModel()->filiterConditionList = m_list;
        m_page->filiterBlock = [this](bool hasCondition) { m_answers << hasCondition; };
        m_page->presentFrom(m_host);
        if (waitForConditions && !QNTestRunner::waitFor([this] { return m_page->conditionCell(3) != nullptr && !m_page->isLoadingShown(); }))
            return nullptr;
        return m_page;
    }

    void showAgain()
    {
        m_page->presentFrom(m_host);
    }

    ECNRGoodsFiliterCollectionViewCell *chip(int section, int index)
    {
        ECNRGoodsFiliterTableViewCell *cell = m_page->conditionCell(section);
        return cell ? cell->chips().value(index) : nullptr;
    }

    QString subTitle(int section)
    {
        ECNRGoodsFiliterSectionHeaderView *header = m_page->headerView(section);
        return header ? header->subTItleLabel()->text() : QStringLiteral("<no header>");
    }

    // The next chip tap comes more than a second after the last.
    static void laterTap() { QNClock::advance(1001); }

private slots:
    void initTestCase() { QVERIFY(NRGoodsTestStage::start(m_harness, m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        QVERIFY(NRGoodsTestStage::resetAsStore(m_harness));
        QNClock::setFixed(1766000000000);
    }

    void cleanup()
    {
        QNClock::reset();
        delete m_page;
        QVERIFY(m_harness.reset());
    }

    // Full screen over the window: the top bar with its title and close button, the table
    // between the bars, the bottom bar; the conditions asked for with selectType 1.
    void pageShowsTheConditions()
    {
        QVERIFY(openFilter());
        QTRY_VERIFY(m_page->isVisible());
        QCOMPARE(m_page->window(), static_cast<QWidget *>(m_harness.window()));
        QCOMPARE(m_page->mapTo(m_page->window(), QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(m_page->size(), QSize(375, 812));
        QCOMPARE(m_page->titleLabel()->text(), QStringLiteral("筛选"));
        QCOMPARE(m_page->statusBarView()->geometry(), QRect(0, 0, 375, 20 + 44));
        QCOMPARE(m_page->closeButton()->geometry(), QRect(8, 20, 44, 44));
        QCOMPARE(m_page->tableView()->geometry(), QRect(0, 64, 375, 812 - 64 - 60));
        QCOMPARE(m_page->bottomView()->geometry(), QRect(0, 812 - 60, 375, 60));
        QCOMPARE(QNTestRequests::lastBody(*m_harness.gateway(), kNRFiliterConditionsRoute).value("param").toObject().value("selectType").toInt(), 1);
        QCOMPARE(m_page->tableView()->numberOfSections(), 4);
        QCOMPARE(m_page->headerView(0)->titleLabel()->text(), QStringLiteral("商品分组"));
        QCOMPARE(m_page->headerView(1)->titleLabel()->text(), QStringLiteral("商品类型"));
        QCOMPARE(m_page->tableView()->headerViewForSection(0)->height(), 30);
        // Chips: (375 − 54) / 4 − 1 wide, 30 high, 10 apart.
        const int chipWidth = int((375 - 54) / 4.0 - 1);
        QCOMPARE(chip(1, 0)->size(), QSize(chipWidth, 30));
        QCOMPARE(chip(0, 1)->x() - chip(0, 0)->x(), chipWidth + 10);
        QCOMPARE(chip(0, 4)->y() - chip(0, 0)->y(), 40);
        // The line under the chips is hidden only in the last section.
        QVERIFY(m_page->conditionCell(0)->lineView()->isVisibleTo(m_page->conditionCell(0)));
        QVERIFY(!m_page->conditionCell(3)->lineView()->isVisibleTo(m_page->conditionCell(3)));
    }

    // 13 items fold to 11 and "更多" (3 lines, 147 high); "更多" shows all 13 (4 lines, 187 high),
    // and they stay open after a reset.
    void foldedConditionOpensWithMore()
    {
        QVERIFY(openFilter());
        QCOMPARE(m_page->conditionCell(0)->chips().size(), 12);
        QCOMPARE(m_page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 147.0);
        QCOMPARE(m_page->tableView()->rectForRowAtIndexPath({1, 0}).height(), 67.0);
        ECNRGoodsFiliterCollectionViewCell *more = chip(0, 11);
        QCOMPARE(more->titleLabel()->text(), QStringLiteral("更多"));
        QCOMPARE(more->backgroundColour(), QColor(Qt::white));
        QCOMPARE(more->borderColour().name(), QStringLiteral("#e1e0e6"));
        QCOMPARE(more->borderWidth(), 0.5);
        QN_TAP(more);
        QTRY_COMPARE(m_page->conditionCell(0)->chips().size(), 13);
        QCOMPARE(m_page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 187.0);
        QCOMPARE(chip(0, 10)->titleLabel()->text(), QStringLiteral("个护"));
        QCOMPARE(chip(0, 11)->titleLabel()->text(), QStringLiteral("清洁"));
        QCOMPARE(chip(0, 12)->titleLabel()->text(), QStringLiteral("母婴"));
        QN_TAP(m_page->bottomView()->resetButton());
        QTRY_VERIFY(!m_page->isVisible());
        showAgain();
        QTRY_VERIFY(m_page->conditionCell(0));
        QCOMPARE(m_page->conditionCell(0)->chips().size(), 13);
        // Loaded once: the conditions are not asked for again.
        QCOMPARE(m_harness.gateway()->count(kNRFiliterConditionsRoute), 1);
    }

    // A drop-down item: its sub-conditions fetched, the second confirmed; the header reads
    // item/sub-condition, the chip turns chosen, confirm hands back the sub-condition's entry.
    void subConditionChosenFromTheDropDown()
    {
        QVERIFY(openFilter());
        ECNRGoodsFiliterCollectionViewCell *drinks = chip(0, 0);
        QCOMPARE(drinks->titleLabel()->text(), QStringLiteral("饮品"));
        QVERIFY(drinks->selectedImageView()->isVisibleTo(drinks));
        QCOMPARE(drinks->titleConstraint(), 20);
        QVERIFY(!chip(1, 0)->selectedImageView()->isVisibleTo(chip(1, 0)));
        QCOMPARE(chip(1, 0)->titleConstraint(), 5);
        QN_TAP(drinks);
        QTRY_VERIFY(m_page->subFiliter());
        ECNRGoodsSubFiliter *drop = m_page->subFiliter();
        QN_SETTLE(drop->confirmButton());
        const QJsonObject asked = QNTestRequests::lastBody(*m_harness.gateway(), kNRFiliterSubRoute).value("param").toObject();
        QCOMPARE(asked.value("type").toInt(), 1);
        QCOMPARE(asked.value("id").toInt(), 101);
        QCOMPARE(drop->dataSource(), (QStringList{QStringLiteral("果汁"), QStringLiteral("乳饮")}));
        QCOMPARE(drop->titleLabel()->text(), QStringLiteral("饮品"));
        QN_SWIPE(drop->picekerView()->scrollViewArray().at(0), QPoint(0, -50));
        QCOMPARE(drop->selctRow(), 1);
        QN_TAP(drop->confirmButton());
        QTRY_VERIFY(!m_page->subFiliter() || !m_page->subFiliter()->isVisible());
        QCOMPARE(subTitle(0), QStringLiteral("饮品/乳饮"));
        QVERIFY(chip(0, 0)->isChipSelected());
        QCOMPARE(chip(0, 0)->backgroundColour(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QVERIFY(m_list->isEmpty()); // nothing handed back before confirm
        QN_TAP(m_page->bottomView()->confirmButton());
        QCOMPARE(m_answers, QList<bool>{true});
        QCOMPARE(nrPageEntries(*m_list), QStringLiteral("1:101:1012"));
        QTRY_VERIFY(!m_page->isVisible());
        QCOMPARE(m_page->parentWidget(), static_cast<QWidget *>(m_host.data()));

        // Shown again: the choice is there; a tap on the chosen item opens the drop-down again
        // (asked anew) instead of unchoosing it, and another sub-condition replaces the first.
        showAgain();
        QTRY_VERIFY(m_page->isVisible() && m_page->conditionCell(0));
        QVERIFY(chip(0, 0)->isChipSelected());
        QCOMPARE(subTitle(0), QStringLiteral("饮品/乳饮"));
        laterTap();
        QN_TAP(chip(0, 0));
        QTRY_COMPARE(m_harness.gateway()->count(kNRFiliterSubRoute), 2);
        QTRY_VERIFY(m_page->subFiliter() && m_page->subFiliter()->isVisible());
        QN_SETTLE(m_page->subFiliter()->confirmButton());
        QN_TAP(m_page->subFiliter()->confirmButton());
        QTRY_COMPARE(subTitle(0), QStringLiteral("饮品/果汁"));
        QVERIFY(chip(0, 0)->isChipSelected());
        QN_TAP(m_page->bottomView()->confirmButton());
        QCOMPARE(nrPageEntries(*m_list), QStringLiteral("1:101:1011"));
    }

    // The second item with sub-conditions has none: "暂无活动", nothing chosen; a failed request
    // toasts the server's message.
    void emptyOrFailedSubConditions_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty list") << false << QStringLiteral("暂无活动");
        QTest::newRow("refused") << true << QStringLiteral("子条件查询失败");
    }
    void emptyOrFailedSubConditions()
    {
        QFETCH(bool, fails);
        QFETCH(QString, toast);
        if (fails)
            m_harness.gateway()->setBehaviour(kNRFiliterSubRoute, SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = toast});
        QVERIFY(openFilter());
        QN_TAP(chip(0, fails ? 0 : 1));
        QVERIFY(QNTestToast::appears(toast));
        QTRY_VERIFY(!m_page->isLoadingShown());
        QVERIFY(!m_page->subFiliter());
        QVERIFY(!chip(0, 1)->isChipSelected());
        QVERIFY(!chip(0, 0)->isChipSelected());
        QCOMPARE(subTitle(0), QString());
    }

    // A second tap within a second is ignored; the same plain chip twice chooses and unchooses;
    // another chip of the condition replaces the first; two conditions hand back in order.
    void chipTapsAndTheChoiceRule()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(1, 0));
        QVERIFY(chip(1, 0)->isChipSelected());
        QCOMPARE(subTitle(1), QStringLiteral("实物商品"));
        QNClock::advance(999);
        QN_TAP(chip(1, 1));
        QVERIFY(!chip(1, 1)->isChipSelected());
        QVERIFY(chip(1, 0)->isChipSelected());
        laterTap();
        QN_TAP(chip(1, 1));
        QVERIFY(chip(1, 1)->isChipSelected());
        QVERIFY(!chip(1, 0)->isChipSelected());
        QCOMPARE(subTitle(1), QStringLiteral("虚拟商品"));
        laterTap();
        QN_TAP(chip(1, 1));
        QVERIFY(!chip(1, 1)->isChipSelected());
        QCOMPARE(subTitle(1), QString());
        laterTap();
        QN_TAP(chip(2, 1));
        laterTap();
        QN_TAP(chip(0, 4));
        QCOMPARE(chip(0, 4)->backgroundColour(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(chip(0, 5)->backgroundColour(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));
        QN_TAP(m_page->bottomView()->confirmButton());
        QCOMPARE(m_answers, QList<bool>{true});
        QCOMPARE(nrPageEntries(*m_list), QStringLiteral("1:0:105;3:0:302"));
    }

    // Confirm with nothing chosen empties the list and reports false; reset clears the choices,
    // empties the list, closes and reports false.
    void confirmEmptyAndReset_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("confirm, nothing chosen") << false;
        QTest::newRow("reset with choices") << true;
    }
    void confirmEmptyAndReset()
    {
        QFETCH(bool, reset);
        QVERIFY(openFilter());
        *m_list << ECNRGoodsFiliterCondition{9, 9, 9};
        if (reset) {
            QN_TAP(chip(1, 0));
            laterTap();
            QN_TAP(chip(3, 1));
        }
        QN_TAP(reset ? m_page->bottomView()->resetButton() : m_page->bottomView()->confirmButton());
        QCOMPARE(m_answers, QList<bool>{false});
        QVERIFY(m_list->isEmpty());
        QTRY_VERIFY(!m_page->isVisible());
        showAgain();
        QTRY_VERIFY(m_page->isVisible() && m_page->conditionCell(3));
        for (int section = 0; section < 4; ++section) {
            for (ECNRGoodsFiliterCollectionViewCell *c : m_page->conditionCell(section)->chips())
                QVERIFY(!c->isChipSelected());
            QCOMPARE(subTitle(section), QString());
        }
    }

    // The close button reports nothing and leaves the shared list; the chips keep the
    // unconfirmed state for the next showing. Before the conditions answer it does nothing.
    void closeKeepsTheChipsAndReportsNothing()
    {
        m_harness.gateway()->setBehaviour(kNRFiliterConditionsRoute, SandboxGateway::Behaviour{.hold = true});
        QVERIFY(openFilter(false));
        QTRY_COMPARE(m_harness.gateway()->heldCount(kNRFiliterConditionsRoute), 1);
        m_page->dismissFromFiliter(); // the loading view covers the button meanwhile
        QVERIFY(m_page->isPresented());
        m_harness.gateway()->release(kNRFiliterConditionsRoute);
        QTRY_VERIFY(m_page->conditionCell(1) && !m_page->isLoadingShown());
        QN_TAP(chip(1, 0));
        QN_TAP(m_page->closeButton());
        QTRY_VERIFY(!m_page->isVisible());
        QVERIFY(m_answers.isEmpty());
        QVERIFY(m_list->isEmpty());
        showAgain();
        QTRY_VERIFY(m_page->isVisible() && m_page->conditionCell(1));
        QVERIFY(chip(1, 0)->isChipSelected());
    }

    // A failed conditions request: the table stays empty, the request is made again at the next
    // showing, and the close button closes.
    void failedConditionsAskedAgain()
    {
        m_harness.gateway()->setBehaviour(kNRFiliterConditionsRoute,
                                          SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("服务繁忙")});
        QVERIFY(openFilter(false));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务繁忙")));
        QTRY_VERIFY(m_page->viewModel()->hasRequested && !m_page->isLoadingShown());
        QCOMPARE(m_page->tableView()->numberOfSections(), 0);
        QN_TAP(m_page->closeButton());
        QTRY_VERIFY(!m_page->isVisible());
        m_harness.gateway()->setBehaviour(kNRFiliterConditionsRoute, SandboxGateway::Behaviour{});
        showAgain();
        QTRY_VERIFY(m_page->conditionCell(3));
        QCOMPARE(m_harness.gateway()->count(kNRFiliterConditionsRoute), 2);
    }
};

QN_TEST_MAIN(tst_ECNRGoodsFiliterController)
#include "tst_ECNRGoodsFiliterController.moc"
