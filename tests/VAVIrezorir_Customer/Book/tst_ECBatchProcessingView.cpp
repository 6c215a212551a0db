// The customer list's batch bar and batch choice on the main window, through real input: the two
// faces and the layout they give the list above, the action buttons placed right to left with
// their indexes, select-all and the hide switches; then a list of 21 customers in batch mode
// where the 21st is refused and an action without a choice is answered.

#include "QNTestMain.h"
#include "ECBatchProcessingBatchView.h"
#include "ECBatchProcessingCancelView.h"
#include "ECBatchProcessingView.h"
#include "ECChooseCustomerCell.h"
#include "ECCustomerBatchChoice.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A customer list as the list pages use the bar and the choice: rows with check boxes in batch
// mode, a row tap asking the choice, the refusals as toasts.
class ECBatchTestListPage : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    ECMyCustomerRows rows;
    ECCustomerBatchChoice choice;
    QNTableView *table = nullptr;
    ECBatchProcessingView *bar = nullptr;
    QList<quint64> actions;

    explicit ECBatchTestListPage(int count)
    {
        for (int i = 0; i < count; ++i)
            rows.append(ECMyCustomerPageListModel::handOff(1001 + i, QStringLiteral("客户%1").arg(i + 1)));
        for (const ECMyCustomerRow &row : std::as_const(rows))
            row->selectBtnStatus = ECMyCustomerPageListModel::SelectNone;
        table = new QNTableView(QNTableView::Style::Plain, this);
        table->setDataSource(this);
        table->setDelegate(this);
        bar = new ECBatchProcessingView(table, this);
        bar->setHiddenAllSelect(true);
        bar->setCustomBtnTitleArr({QStringLiteral("送优惠券"), QStringLiteral("打标签")});
        bar->setTitle(QStringLiteral("共%1客户，其中会员0人").arg(count));
        bar->setSelectTitle(choice.selectTitle());
        bar->setShowCustomerListBtn(true);
        bar->onClickBatchBtnActionBlock = [this](QNButton *) {
            ECCustomerBatchChoice::offerAll(rows);
            table->reloadData();
        };
        bar->onClickCancelBtnActionBlock = [this](QNButton *) {
            choice.leave(rows);
            refreshChoice();
        };
        bar->onClickCustomBtnActionBlock = [this](quint64 index, QNButton *) {
            QString refusal;
            choice.rowsForAction(&refusal);
            if (!refusal.isEmpty()) {
                QNSVP::showSVPWithType(2, refusal, 2, true, {});
                return;
            }
            actions << index;
        };
    }
    ~ECBatchTestListPage() override
    {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }

    void refreshChoice()
    {
        bar->setSelectTitle(choice.selectTitle());
        bar->setShowCustomerListBtn(choice.isEmpty());
        table->reloadData();
    }

    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(rows.size()); }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override
    {
        auto *cell = qobject_cast<ECChooseCustomerCell *>(
            tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(ECChooseCustomerCell::kReuseIdentifier)));
        if (!cell)
            cell = new ECChooseCustomerCell;
        cell->setCustomerModel(rows.at(indexPath.row));
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 30; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override
    {
        if (choice.toggle(rows.at(indexPath.row)) == ECCustomerBatchChoice::Tap::Refused)
            QNSVP::showSVPWithType(2, ECCustomerBatchChoice::limitMessage(), 2, true, {});
        refreshChoice();
    }
};
} // namespace

class tst_ECBatchProcessingView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    ECBatchTestListPage *pushList(int count) { return m_stage.push(new ECBatchTestListPage(count)); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }
    void cleanup()
    {
        QNScreen::setBottomSafeAreaInset(0);
        QVERIFY(m_stage.reset());
    }

    void facesSwitchAndLayTheListOut_data()
    {
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<int>("height");
        QTest::newRow("no bottom safe area") << 0.0 << 50;
        QTest::newRow("bottom safe area") << 34.0 << 84;
    }
    void facesSwitchAndLayTheListOut()
    {
        QFETCH(double, safeArea);
        QFETCH(int, height);
        QNScreen::setBottomSafeAreaInset(safeArea);
        ECBatchTestListPage *page = pushList(3);
        ECBatchProcessingView *bar = page->bar;
        QTRY_COMPARE(bar->height(), height);
        QCOMPARE(bar->geometry().bottom(), page->height() - 1);
        QCOMPARE(page->table->geometry().bottom() + 1, bar->y());
        QVERIFY(bar->batchView()->isVisible());
        QVERIFY(!bar->cancelView()->isVisible());
        QCOMPARE(bar->batchView()->titleLabel()->text(), QStringLiteral("共3客户，其中会员0人"));

        QList<QString> order;
        bar->onClickBatchBtnActionBlock = [&order, bar](QNButton *) {
            // Reported after the switch.
            order << (bar->cancelView()->isVisible() ? QStringLiteral("batch after switch") : QStringLiteral("too early"));
        };
        bar->onClickCancelBtnActionBlock = [&order, bar](QNButton *) {
            order << (bar->batchView()->isVisible() ? QStringLiteral("cancel after switch") : QStringLiteral("too early"));
        };
        QN_TAP(bar->batchView()->batchBtn());
        QVERIFY(bar->cancelView()->isVisible());
        QVERIFY(!bar->batchView()->isVisible());
        QCOMPARE(bar->cancelView()->height(), height);
        QCOMPARE(page->table->geometry().bottom() + 1, bar->y());
        QN_TAP(bar->cancelView()->cancelBtn());
        QVERIFY(bar->batchView()->isVisible());
        QVERIFY(!bar->cancelView()->isVisible());
        QCOMPARE(order, (QList<QString>{"batch after switch", "cancel after switch"}));
    }

    void actionButtonsStandRightToLeft_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("one") << QStringList{"送优惠券"};
        QTest::newRow("three") << QStringList{"送优惠券", "打标签", "发消息"};
    }
    void actionButtonsStandRightToLeft()
    {
        QFETCH(QStringList, titles);
        ECBatchTestListPage *page = pushList(2);
        ECBatchProcessingView *bar = page->bar;
        bar->setCustomBtnTitleArr(titles);
        QList<quint64> reported;
        bar->onClickCustomBtnActionBlock = [&reported](quint64 index, QNButton *) { reported << index; };
        QN_TAP(bar->batchView()->batchBtn());
        const QList<QNButton *> buttons = bar->cancelView()->customButtons();
        QCOMPARE(buttons.size(), titles.size());
        QWidget *container = bar->cancelView()->customBtnBgView();
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons.at(i)->currentTitle(), titles.at(i));
            QCOMPARE(buttons.at(i)->height(), 50);
            if (i == 0)
                QCOMPARE(buttons.at(i)->geometry().right() + 1, container->width());
            else
                QCOMPARE(buttons.at(i)->geometry().right() + 1, buttons.at(i - 1)->x() - 30);
        }
        // Each reports its own index; the left-most the last.
        for (int i = int(buttons.size()) - 1; i >= 0; --i)
            QN_TAP(buttons.at(i));
        QList<quint64> expected;
        for (int i = int(titles.size()) - 1; i >= 0; --i)
            expected << quint64(i);
        QCOMPARE(reported, expected);
    }

    void titlesSetWhileInBatchRebuildAtOnce()
    {
        ECBatchTestListPage *page = pushList(2);
        ECBatchProcessingView *bar = page->bar;
        QN_TAP(bar->batchView()->batchBtn());
        bar->setCustomBtnTitleArr({QStringLiteral("打标签")});
        QCOMPARE(bar->cancelView()->customButtons().size(), 1);
        QVERIFY(bar->cancelView()->customButtons().first()->isVisible());
        QN_TAP(bar->cancelView()->cancelBtn());
        QN_TAP(bar->batchView()->batchBtn());
        QCOMPARE(bar->cancelView()->customButtons().size(), 1);
        QCOMPARE(bar->cancelView()->customButtons().first()->currentTitle(), QStringLiteral("打标签"));
    }

    void selectAllInvertsEvenWithoutABlock()
    {
        ECBatchTestListPage *page = pushList(2);
        ECBatchProcessingView *bar = page->bar;
        bar->setHiddenAllSelect(false);
        QN_TAP(bar->batchView()->batchBtn());
        QNButton *all = bar->cancelView()->selectAllBtn();
        QN_TAP(all);
        QVERIFY(all->isSelected());
        QList<bool> states;
        bar->onClickSelectAllBtnActionBlock = [&states](bool selected, QNButton *) { states << selected; };
        QN_TAP(all);
        QN_TAP(all);
        QCOMPARE(states, (QList<bool>{false, true}));
        bar->setSelectAllBtnSelectStatus(false);
        QVERIFY(!all->isSelected());
        bar->setHiddenAllSelect(true);
        QVERIFY(!all->isVisible());
    }

    // YES hides, NO shows.
    void hideSwitchesReadYesAsHide()
    {
        ECBatchTestListPage *page = pushList(2);
        ECBatchProcessingView *bar = page->bar;
        QN_TAP(bar->batchView()->batchBtn());
        bar->setShowCustomerListBtn(true);
        QVERIFY(!bar->cancelView()->showSelectedListBtn()->isVisible());
        bar->setShowCustomerListBtn(false);
        QVERIFY(bar->cancelView()->showSelectedListBtn()->isVisible());
        bar->setSelectTitleSelectStatus(true);
        QVERIFY(!bar->cancelView()->titleLabel()->isVisible());
        bar->setSelectTitleSelectStatus(false);
        QVERIFY(bar->cancelView()->titleLabel()->isVisible());
        int shown = 0;
        bar->onClickShowSelectedListBtnActionBlock = [&shown] { ++shown; };
        QN_TAP(bar->cancelView()->showSelectedListBtn());
        QCOMPARE(shown, 1);
    }

    void twentyFirstCustomerIsRefused()
    {
        ECBatchTestListPage *page = pushList(21);
        QN_TAP(page->bar->batchView()->batchBtn());
        for (int i = 0; i < 20; ++i)
            QN_TAP_ROW(page->table, {0, i});
        QCOMPARE(page->choice.count(), 20);
        QCOMPARE(page->bar->cancelView()->titleLabel()->text(), QStringLiteral("已选20个客户"));
        QVERIFY(page->bar->cancelView()->showSelectedListBtn()->isVisible());

        QN_TAP_ROW(page->table, {0, 20});
        QVERIFY(QNTestToast::consume(QStringLiteral("最多只能选择 20 位客户")));
        QCOMPARE(page->rows.at(20)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        QCOMPARE(page->choice.count(), 20);
        auto *refusedCell = qobject_cast<ECChooseCustomerCell *>(page->table->cellForRowAtIndexPath({0, 20}));
        QVERIFY(refusedCell);
        QCOMPARE(refusedCell->shownState(), ECMyCustomerPageListModel::SelectOffered);

        // One unticked makes room for the 21st.
        QN_TAP_ROW(page->table, {0, 3});
        QN_TAP_ROW(page->table, {0, 20});
        QCOMPARE(page->choice.count(), 20);
        QCOMPARE(page->rows.at(20)->selectBtnStatus, ECMyCustomerPageListModel::SelectChosen);
        QCOMPARE(page->rows.at(3)->selectBtnStatus, ECMyCustomerPageListModel::SelectOffered);
        QCOMPARE(page->choice.chosen().last(), page->rows.at(20));
        QVERIFY(!QNTestToast::shown(QStringLiteral("最多只能选择 20 位客户")));
    }

    void actionWithoutAChoiceIsAnswered()
    {
        ECBatchTestListPage *page = pushList(3);
        QN_TAP(page->bar->batchView()->batchBtn());
        QN_TAP(page->bar->cancelView()->customButtons().first());
        QVERIFY(QNTestToast::consume(QStringLiteral("请选择客户")));
        QVERIFY(page->actions.isEmpty());
        QN_TAP_ROW(page->table, {0, 1});
        QN_TAP(page->bar->cancelView()->customButtons().first());
        QCOMPARE(page->actions, QList<quint64>{0});
        // Leaving batch mode takes every check box away and empties the choice.
        QN_TAP(page->bar->cancelView()->cancelBtn());
        QVERIFY(page->choice.isEmpty());
        for (const ECMyCustomerRow &row : std::as_const(page->rows))
            QCOMPARE(row->selectBtnStatus, ECMyCustomerPageListModel::SelectNone);
    }
};

QN_TEST_MAIN(tst_ECBatchProcessingView)
#include "tst_ECBatchProcessingView.moc"
