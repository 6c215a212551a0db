// The operation pages reached from after-sale management as a merchant does, against the sandbox
// gateway and through real input: a row's "拒绝退款" opens the reason page, the reason typed is
// sent and the list drops the closed case; a suit's "同意退款" opens the confirmation, which
// agrees the current case alone (the list re-reads it and drops it) or the whole suit (the list
// reloads without any of the three); a suit's refusal with a reason closes all three.

#include "CTMediator_VAVIrezorir.h"
#include "ECRightsHandleTableViewCell.h"
#include "ECRightsListViewController.h"
#include "ECRightsManageViewController.h"
#include "ECRightsPageTest.h"
#include "ECRightsRefuseViewController.h"
#include "ECRightsStatusFooterView.h"
#include "ECRightsStatusViewController.h"
#include "QNPersistedKeys.h"
#include "QNPlaceholderTextView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"

#include <QScrollBar>
#include <QTest>

namespace {
// Granted before each test. The operation buttons on the rows depend on the held codes, so a
// smaller set could leave the taps without a button.
const QString kRofRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
const QString kRofRefuseRoute = QStringLiteral("/zodud/ec/rights/refuseRights");
const QString kRofBatchAgreeRoute = QStringLiteral("/zodud/ec/rights/batchAgreeRightsOrder");
const QString kRofBatchRefuseRoute = QStringLiteral("/zodud/ec/rights/batchCancelRightsOrder");
const QString kRofInfoRoute = QStringLiteral("/zodud/ec/rights/rightsInfo");
const QString kRofListRoute = QStringLiteral("/zodud/ec/rights/rightsList");
// The three cases of one suit. An operation on the whole suit has to change all of them, and one
// on the current case must leave the other two as they were.
const QList<qint64> kRofSuit{9207, 9208, 9209};
} // namespace

class tst_ECRightsOperationFlow : public ECRightsPageTest
{
    Q_OBJECT

    // Management on the tab "待商家处理", its list loaded.
    ECRightsManageViewController *openWaitingTab()
    {
        // The value 1 makes management open on the waiting tab instead of another one.
        CTMediator_VAVIrezorir::goToTransaction_right(top(), {{QStringLiteral("value"), 1}});
        ECRightsManageViewController *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            // Cast again on every poll, because the top page changes while management is being
            // pushed. The child count is tested before listOf() asks for the selected child.
            page = qobject_cast<ECRightsManageViewController *>(top());
            return page && stackSettled() && page->numbersOfChildControllers() > 0 && !page->isLoadingShown();
        });
        // Null stands for "never got ready", which is why the tests check the pointer before they
        // use it.
        if (!shown || !listSettled(listOf(page)))
            return nullptr;
        return page;
    }

    static ECRightsListViewController *listOf(ECRightsManageViewController *page)
    {
        // A null page and a child of another type both end as null, which listSettled() turns into
        // false.
        return page ? qobject_cast<ECRightsListViewController *>(page->childControllerAtIndex(page->selectedIndex()))
                    : nullptr;
    }

    bool listSettled(ECRightsListViewController *list)
    {
        // An empty list never counts as settled. This tells a loaded list from one that has not
        // been filled yet, but it also means the helper suits only tabs that keep some row after
        // the operation.
        return list && QNTestRunner::waitFor([&] {
                   return QNTestTransfers::running() == 0 && stackSettled() && !list->isLoadingShown()
                          && !list->tableView()->refreshHeader()->isRefreshing()
                          && !list->listViewModel()->dataList().isEmpty();
               });
    }

    // The ids come in row order, so tapOperation() can use a position in this list as the table
    // row.
    static QList<qint64> idsOf(ECRightsListViewController *list)
    {
        QList<qint64> ids;
        for (qsizetype i = 0; i < list->listViewModel()->dataList().size(); ++i)
            ids << list->listViewModel()->rowAt(i)->rightsId;
        return ids;
    }

    // The row's operation button `title` tapped.
    bool tapOperation(ECRightsListViewController *list, qint64 id, const QString &title)
    {
        const int row = int(idsOf(list).indexOf(id));
        if (row < 0)
            return false;
        // The row is brought into view and pending events are handled before the cell is
        // requested, since a row outside the visible part may have no cell to tap.
        list->tableView()->scrollToRowAtIndexPath({0, row});
        QCoreApplication::processEvents();
        auto *cell = qobject_cast<ECRightsHandleTableViewCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
        QAbstractButton *button = cell ? barButtonTitled(cell->buttonsView(), title) : nullptr;
        // The chain stops at the first step that fails, so a missing cell or button yields false
        // without any input being sent.
        return button && QNTestInput::settle(button) && QNTestInput::tap(button);
    }

    template<class Page>
    Page *settledTop()
    {
        // Waits for a page of the wanted type on top with its transfers finished. While the old
        // page is still there the cast gives null and polling goes on; a different page in the end
        // gives null to the caller.
        Page *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            page = qobject_cast<Page *>(top());
            return page && stackSettled() && QNTestTransfers::running() == 0 && !page->isLoadingShown();
        });
        return shown ? page : nullptr;
    }

    bool tapBar(QNGeneralButtonsView *bar, const QString &title)
    {
        QAbstractButton *button = barButtonTitled(bar, title);
        return button && QNTestInput::settle(button) && QNTestInput::tap(button);
    }

    qint64 statusOf(qint64 id) const
    {
        // Reads the sandbox's own record, because a case dropped from the list can no longer be
        // asked there. The variant step accepts the status as number or text. The id must exist,
        // as the record is dereferenced unchecked.
        return m_gateway->service<SandboxRights>().listRecord(id)->value("rightsStatus").toVariant().toLongLong();
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }
    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // Requests left from the previous test have to finish before the reset, or they could
        // still change the fresh sandbox data.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QVERIFY(ECTestOrders::resetStage(m_stage, kRofRights));
        m_gateway->service<SandboxRights>().reset();
        QNUserDefaults::setDict(QVariantMap{{"wid", "7700001"}}, QString::fromLatin1(AMUserInfoModelKey));
        // Messages on screen outlive a page, so those of an earlier test are removed here.
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // "拒绝退款" on a row: the reason page, the reason sent, the closed case leaves the tab.
    void refuseWithReason()
    {
        ECRightsManageViewController *manage = openWaitingTab();
        QVERIFY(manage);
        ECRightsListViewController *list = listOf(manage);
        // The case has to be there at the start; otherwise its absence at the end would prove
        // nothing.
        QVERIFY(idsOf(list).contains(9213));
        QVERIFY(tapOperation(list, 9213, QStringLiteral("拒绝退款")));
        ECRightsRefuseViewController *page = settledTop<ECRightsRefuseViewController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("拒绝仅退款"));
        QVERIFY(QNTestInput::settle(page->textView()));
        QVERIFY(QNTestInput::type(page->textView(), QStringLiteral("商品已使用，不支持退款")));
        QVERIFY(QNTestInput::tap(page->confirmButton()));
        // The pointer comparison asks for the very same management page, so a newly opened one
        // would not pass.
        QTRY_VERIFY_WITH_TIMEOUT(top() == manage && stackSettled(), ECTestOrders::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kRofRefuseRoute).value("refusedReason").toString(),
                 QStringLiteral("商品已使用，不支持退款"));
        // The list re-read the case and dropped it: it is closed now.
        QTRY_VERIFY_WITH_TIMEOUT(!idsOf(list).contains(9213), ECTestOrders::kPatienceMs);
        QCOMPARE(statusOf(9213), 8);
        // The last single-case read names this case, which shows that the row left through its own
        // re-read and not through a reload of the list.
        QCOMPARE(m_gateway->lastParam(kRofInfoRoute).value("id").toVariant().toLongLong(), qint64(9213));
    }

    // A suit's "同意退款": the confirmation with the refund sentence; the current case alone or all.
    void agreeSuit_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<qint64>>("gone");
        // `gone` lists the cases expected to leave the tab; the rest of the suit must still be
        // listed afterwards.
        QTest::newRow("the current case") << QStringLiteral("仅处理当前商品") << QList<qint64>{9207};
        QTest::newRow("the whole suit") << QStringLiteral("全部处理") << kRofSuit;
    }

    void agreeSuit()
    {
        QFETCH(QString, button);
        QFETCH(QList<qint64>, gone);
        ECRightsManageViewController *manage = openWaitingTab();
        QVERIFY(manage);
        ECRightsListViewController *list = listOf(manage);
        QVERIFY(tapOperation(list, 9207, QStringLiteral("同意退款")));
        ECRightsStatusViewController *page = settledTop<ECRightsStatusViewController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("同意退款"));
        // The sentence is checked before a button is pressed, so the same 199.00 applies to both
        // rows.
        QCOMPARE(page->agreeTitle.startsWith(QStringLiteral("确认退款后, 199.00")), true);
        // Taken before the tap, so that a later increase can only come from the operation and not
        // from opening the tab.
        const int lists = m_gateway->count(kRofListRoute);
        QVERIFY(tapBar(page->buttonsView(), button));
        QTRY_VERIFY_WITH_TIMEOUT(top() == manage && stackSettled(), ECTestOrders::kPatienceMs);
        // Returning to the page is not enough: the re-read or reload may still be running, and the
        // rows would then be the old ones.
        QVERIFY(listSettled(list));
        for (const qint64 id : kRofSuit) {
            // For the single case, 9207 is gone with status 7 while 9208 and 9209 are listed with
            // status 1. For the whole suit all three are gone with status 7.
            QCOMPARE(idsOf(list).contains(id), !gone.contains(id));
            QCOMPARE(statusOf(id), gone.contains(id) ? 7 : 1);
        }
        // The whole suit reloads the list; one case is read again alone.
        if (gone.size() > 1) {
            QVERIFY(m_gateway->count(kRofListRoute) > lists);
            // One batch request covers the three cases instead of three single ones.
            QCOMPARE(m_gateway->count(kRofBatchAgreeRoute), 1);
        }
    }

    // A suit's "拒绝退款" with a reason for all three.
    void refuseSuit()
    {
        ECRightsManageViewController *manage = openWaitingTab();
        QVERIFY(manage);
        ECRightsListViewController *list = listOf(manage);
        // Started from the middle case, so the order of the sent list reveals whether the current
        // case is moved to the front.
        QVERIFY(tapOperation(list, 9208, QStringLiteral("拒绝退款")));
        ECRightsStatusViewController *page = settledTop<ECRightsStatusViewController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("拒绝退款"));
        QNPlaceholderTextView *reason = page->footerView()->textView();
        // The reason field sits in the table's footer, so the table is scrolled to its end before
        // real input can reach the field.
        page->tableView()->verticalScrollBar()->setValue(page->tableView()->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(QNTestInput::settle(reason));
        QVERIFY(QNTestInput::type(reason, QStringLiteral("套装需整套退回")));
        QVERIFY(tapBar(page->buttonsView(), QStringLiteral("全部处理")));
        QTRY_VERIFY_WITH_TIMEOUT(top() == manage && stackSettled(), ECTestOrders::kPatienceMs);
        QVERIFY(listSettled(list));
        const QJsonArray sent = m_gateway->lastParam(kRofBatchRefuseRoute).value("cancelRightsOrderInputVoList").toArray();
        QCOMPARE(sent.size(), 3);
        // The current case (9208) first, then the rest of its suit.
        QCOMPARE(sent.at(0).toObject().value("id").toVariant().toLongLong(), qint64(9208));
        for (const qint64 id : kRofSuit) {
            QVERIFY(!idsOf(list).contains(id));
            // A refused case ends with status 8, where an agreed one ends with 7.
            QCOMPARE(statusOf(id), 8);
        }
    }
};

QN_TEST_MAIN(tst_ECRightsOperationFlow)
#include "tst_ECRightsOperationFlow.moc"
