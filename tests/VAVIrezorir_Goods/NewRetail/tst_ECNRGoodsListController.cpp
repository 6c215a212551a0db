// The new-retail goods list page against the sandbox gateway, acting as the user: the body of
// the list request by list type, the rows as rendered, loading more at the end, the operation
// panel (one open at a time; a row tap closes it before it opens anything), single shelf changes
// on the "全部" and "上架中" tabs with their confirmation, a refused change ("result" false) shown
// with the server's text or "操作失败", the stock page and the detail opened with the row's
// keys, the price button past the head store's switch, the share sheet filled from the row, the
// detail's shelf report applied to the row holding that goods (found by its id, whatever place
// the report names), batch mode and the scroll direction told to the manager.

#include "QNTestMain.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsModifyInventoryTableController.h"
#include "ECNRGoodsShareController.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECTestLostAnswer.h"
#include "NRGoodsTestStage.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNClassRegistry.h"
#include "QNRefreshControl.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailPrices.h"
#include "UIImageView_QNExtension.h"
#include "UIResponder_Callback.h"
#include "QNTestHandOff.h"
#include "ECNRGoodsDetailPageController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The pages a row opens (the goods detail, the sellable stock), counted as they first show.
struct NRListOpened
{
    // Class name of the page opened last; count tells how many were opened since init().
    QString name;
    int count = 0;
};
// Written by the event filter and reset before each test, because the filter stays installed for
// the whole run.
static NRListOpened g_nrListOpened;
static const QString kNRListShelfRoute = QStringLiteral("/zodud/ec/goods/updateGoodsShelfStatus");

// Installed on the application object, so it sees the opened pages' events without the pages or
// the list taking part in the test.
class NRListOpenWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt polishes a widget once, before it is first shown, so a page that is covered and comes
        // back is not counted twice. The two casts keep other widgets out of the count.
        if (event->type() == QEvent::Polish
            && (qobject_cast<ECNRGoodsDetailViewController *>(watched)
                || qobject_cast<ECNRGoodsModifyInventoryTableController *>(watched))) {
            g_nrListOpened.name = QString::fromLatin1(watched->metaObject()->className());
            ++g_nrListOpened.count;
        }
        // The watch only looks on; returning true would swallow the event.
        return false;
    }
};

// The shelf change the goods detail reports to the lists that opened it, for its goods and place
// or for other ones.
static void nrListReportShelf(ECNRGoodsDetailViewController *detail, qint64 isPutAway, qint64 otherGoodsId = 0,
                              QVariant otherPath = QVariant())
{
    // The report is addressed by class name, not to one object, so more than one list can hear it.
    // An id of 0 or an invalid path stands for the detail's own value.
    UIResponder_Callback::performOperationWithCallbackControllers(
        detail, {QStringLiteral("ECNRGoodsListController"), QStringLiteral("ECNRGoodsSearchListController")},
        {{QStringLiteral("indexPath"), otherPath.isValid() ? otherPath : detail->indexPath},
         {QStringLiteral("goodsId"), otherGoodsId ? otherGoodsId : detail->goodsId},
         {QStringLiteral("isPutAway"), isPutAway}});
}

// Stand-in for the goods manager: hears the batch end and the scroll direction.
class NRListManagerStandIn : public QWidget
{
    Q_OBJECT
public:
    // Directions in the order they were told, true for up.
    QList<bool> scrolls;
    int finished = 0;
    // Left unset by tests that do not need the answer back; finishBatch() then only counts.
    QPointer<ECNRGoodsListController> list;
    // The page knows nothing of this class, so it can reach this method and the one below only by
    // name through the meta-object. Both names have to stay spelled exactly as they are.
    Q_INVOKABLE void finishBatch()
    {
        ++finished;
        // Answers by ending batch mode on the list, which lets a test see the check marks go after
        // a confirmed batch.
        if (list)
            list->listBatchAction(false);
    }
    Q_INVOKABLE void isScrolloingUp(bool up) { scrolls << up; }
};

class tst_ECNRGoodsListController : public QObject
{
    Q_OBJECT
    NRListOpenWatch m_openWatch;

    // Declared before m_stage, so it is destroyed after it and the folder outlasts the stage that
    // was started with it.
    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // Bodies of the list requests in the order sent, so constLast() is the newest one.
    QList<QJsonObject> listBodies() const
    {
        return QNTestRequests::params(*gateway(), QStringLiteral("/zodud/ec/goods/queryGoodsList"));
    }

    // A list page of `type` on the stage once its first page is shown.
    ECNRGoodsListController *openList(quint64 type, int rows = 10)
    {
        ECNRGoodsListController *page = m_stage.push(ECNRGoodsListController::initWithGoodsType(type));
        // Rows in the model are not enough for a tap: the transfers must be over and the table
        // must have built its first cell. On a time-out the result is null, which the tests check
        // before going on. Ten rows is one page of the list.
        if (!QTest::qWaitFor([&] {
                return page->viewModel()->dataList().size() >= rows && QNTestTransfers::running() == 0
                       && page->tableView()->cellForRowAtIndexPath({0, 0});
            }))
            return nullptr;
        return page;
    }

    static ECNRGoodsListTableViewCell *cell(ECNRGoodsListController *page, int row)
    {
        return page->cellAt({0, row});
    }

    // The row's panel opened with its "more" control, once it can be tapped.
    bool openPanel(ECNRGoodsListController *page, int row)
    {
        // Fails when the row has no cell, when the control cannot be tapped, or when the panel
        // does not become fully opaque in time. Buttons on the panel are tapped only after this,
        // since a half-open panel may not take the tap.
        ECNRGoodsListTableViewCell *c = cell(page, row);
        if (!c || !QNTestInput::tap(c->moreImageView()))
            return false;
        return QTest::qWaitFor([c] { return c->operationOpacity() == 1.0; });
    }

    // Taps `button` on the confirmation that comes up, after checking its title and its empty
    // message.
    bool answerAlert(const QString &expectedTitle, const QString &button)
    {
        // The wait's own result is dropped because the same condition is tested right after it;
        // the pointer then holds the alert seen last.
        QNAlertController *alert = nullptr;
        (void)QTest::qWaitFor([&alert] {
            alert = QNAlertView::lastPresented();
            return alert && alert->isVisible();
        });
        if (!alert || !alert->isVisible())
            return false;
        // The mismatch is logged, as the caller sees only false and could not tell a wrong title
        // from a missing button.
        if (alert->title() != expectedTitle || !alert->message().isEmpty()) {
            qWarning() << "alert shows" << alert->title() << alert->message();
            return false;
        }
        QAbstractButton *target = alert->buttonWithTitle(button);
        return target && QNTestInput::tap(target);
    }

    // With nothing sent the object is empty, and its isPutAway would read as 0, the same as a
    // put-on. Callers therefore wait for the success toast before they look at it.
    QJsonObject lastShelfParams() const
    {
        const QList<QJsonObject> sent = QNTestRequests::params(*gateway(), kNRListShelfRoute);
        return sent.isEmpty() ? QJsonObject() : sent.constLast();
    }

    // Scrolls as a user does until row `row`'s "more" control can be tapped.
    bool bringIntoReach(ECNRGoodsListController *page, int row)
    {
        // Eight strokes of 120 cover 960 points, more than nine rows of 100, so the loop ends even
        // if the row never turns up.
        for (int i = 0; i < 8; ++i) {
            ECNRGoodsListTableViewCell *c = cell(page, row);
            if (c) {
                const QPoint centre = c->moreImageView()->mapTo(page->tableView()->viewport(),
                                                                c->moreImageView()->rect().center());
                // The lowest 20 pixels do not count as in reach, which keeps the control from
                // being tapped right at the viewport's edge.
                if (page->tableView()->viewport()->rect().adjusted(0, 0, 0, -20).contains(centre))
                    return QNTestInput::settle(c->moreImageView());
            }
            if (!QNTestInput::scroll(page->tableView()->viewport(), QPoint(0, -120)))
                return false;
        }
        return false;
    }

    // Both conditions are needed: the page can be on top while a transition still runs, and the
    // stage can be at rest with another page on top.
    bool settledOn(QWidget *page) const
    {
        return QTest::qWaitFor([&] {
            return NRGoodsTestStage::settled(m_stage) && m_stage.navigation()->topViewController() == page;
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(NRGoodsTestStage::start(m_stage, m_dir));
        // One filter serves all tests; init() sets its count back, so pages from an earlier test
        // do not add up.
        qApp->installEventFilter(&m_openWatch);
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // The stage is reset first and the count cleared after it, so that a page opened during
        // the reset is not counted.
        QVERIFY(NRGoodsTestStage::resetAsStore(m_stage));
        g_nrListOpened = {};
        // A transfer left over from the previous test would upset the waits for zero running
        // transfers and the request counts that follow.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    // A message still on screen could satisfy the next test's wait for a toast.
    void cleanup() { QNSVP::dismissAll(); }

    // ---- loading

    void listBodyByType_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QVariant>("goodsStatus"); // invalid: not sent
        QTest::addColumn<qint64>("firstGoods");
        // The sent status is not the list type: type 1 sends 0, type 2 sends 1 and type 0 sends no
        // status. Goods 560002 is off the shelf, which makes it the first row of "已下架".
        QTest::newRow("全部") << quint64(0) << QVariant() << qint64(560001);
        QTest::newRow("上架中") << quint64(1) << QVariant(0) << qint64(560001);
        QTest::newRow("已下架") << quint64(2) << QVariant(1) << qint64(560002);
    }
    void listBodyByType()
    {
        QFETCH(quint64, type);
        QFETCH(QVariant, goodsStatus);
        QFETCH(qint64, firstGoods);
        ECNRGoodsListController *page = openList(type);
        QVERIFY(page);
        const QJsonObject body = listBodies().constLast();
        QCOMPARE(body.value("pageSize").toInt(), 10);
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        QCOMPARE(body.value("start").toInt(), 0);
        QCOMPARE(body.value("queryDrawGoods").toBool(), true);
        // Without a search or a filter these keys must be left out altogether, not sent empty.
        QVERIFY(!body.contains("search"));
        QVERIFY(!body.contains("searchType"));
        QVERIFY(!body.contains("filterConditionList"));
        QCOMPARE(body.contains("goodsStatus"), goodsStatus.isValid());
        if (goodsStatus.isValid())
            QCOMPARE(body.value("goodsStatus").toInt(), goodsStatus.toInt());
        QCOMPARE(page->viewModel()->goodsAt(0)->goodsId, firstGoods);
        // isPutAway reads the other way round from its name: 0 is on the shelf and 1 is off it.
        // The checks in the rest of the class depend on this.
        for (const ECNRGoodsListModelPtr &row : page->viewModel()->goodsList()) {
            if (type == 1)
                QCOMPARE(row->isPutAway, qint64(0));
            if (type == 2)
                QCOMPARE(row->isPutAway, qint64(1));
        }
    }

    void firstRowsRendered()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        ECNRGoodsListTableViewCell *first = cell(page, 0);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->model()->title, QStringLiteral("鲜榨橙汁 330ml"));
        QCOMPARE(first->goodsPriceText(), QStringLiteral("￥12.50 ~ 15.80"));
        // Only the label is compared; the figure after it is left open.
        QVERIFY(first->goodsStockLabel()->text().startsWith(QStringLiteral("线上可售:")));
        QVERIFY(first->goodsSalesLabel()->text().startsWith(QStringLiteral("线下可售:")));
        QVERIFY(!first->statusView()->isVisible());
        // 560003 is barred from sale and sold on channel 2 only.
        ECNRGoodsListTableViewCell *barred = cell(page, 2);
        QVERIFY(barred);
        QCOMPARE(barred->model()->goodsId, qint64(560003));
        QVERIFY(barred->statusView()->isVisible());
        QCOMPARE(barred->statusLabel()->text(), QStringLiteral("禁售"));
        // The barred goods has no share button at all, rather than a hidden one, so code that taps
        // it has to check for null.
        QVERIFY(!barred->shareBtn());
        // Rows are 100 high under a 5-point section header.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 1}).height(), 100.0);
        QCOMPARE(page->tableViewHeightForHeaderInSection(page->tableView(), 0), 5.0);
    }

    void loadsMoreAtTheEnd()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        QNTableView *table = page->tableView();
        // Four swipes at most, each followed by a wait, so that one request has ended before the
        // next swipe could ask for more. The loop stops as soon as the second page is in.
        for (int i = 0; i < 4 && page->viewModel()->dataList().size() < 20; ++i) {
            QN_SWIPE(table->viewport(), QPoint(0, -900));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
        }
        QTRY_COMPARE(page->viewModel()->dataList().size(), qsizetype(20));
        const QJsonObject body = listBodies().constLast();
        // start is the offset of the first row wanted: page 2 at ten rows a page begins at (2 - 1)
        // * 10 = 10.
        QCOMPARE(body.value("start").toInt(), 10);
        QCOMPARE(body.value("pageIndex").toInt(), 2);
        // Row 10 is the first row of the second page, so the new rows were added behind the old
        // ones and did not replace them.
        QCOMPARE(page->viewModel()->goodsAt(10)->goodsId, qint64(560011));
    }

    // ---- the operation panel

    void onePanelAtATime()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        QVERIFY(openPanel(page, 1));
        QVERIFY(openPanel(page, 4));
        QTRY_COMPARE(cell(page, 1)->operationOpacity(), 0.0);
        // lastSelectedModel is the row whose panel is open. It must move along with the panel,
        // because the next row tap uses it to decide between closing and opening.
        QCOMPARE(page->viewModel()->lastSelectedModel, page->viewModel()->goodsAt(4));
        // A row tap with a panel open only closes it.
        QN_TAP_ROW(page->tableView(), {0, 6});
        QTRY_COMPARE(cell(page, 4)->operationOpacity(), 0.0);
        QVERIFY(!page->viewModel()->lastSelectedModel);
        // Proves that the tap was spent on closing the panel.
        QCOMPARE(g_nrListOpened.count, 0);
        // The next tap opens the detail of the tapped row with its place.
        QN_TAP_ROW(page->tableView(), {0, 6});
        QTRY_COMPARE(g_nrListOpened.count, 1);
        QCOMPARE(g_nrListOpened.name, QStringLiteral("ECNRGoodsDetailViewController"));
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
        auto *detail = qobject_cast<ECNRGoodsDetailViewController *>(m_stage.navigation()->topViewController());
        QVERIFY(detail);
        // The ids on this tab run on from 560001, so row 6 holds 560007.
        QCOMPARE(detail->goodsId, qint64(560007));
        // The detail keeps its place as a QVariant, hence the conversion; the stock page has a
        // plain QNIndexPath.
        QCOMPARE(detail->indexPath.value<QNIndexPath>(), (QNIndexPath{0, 6}));
    }

    // ---- single shelf changes

    void singleShelfChange_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("全部: the row flips") << quint64(0) << "确认" << true;
        QTest::newRow("上架中: the row goes") << quint64(1) << "确认" << true;
        QTest::newRow("取消 sends nothing") << quint64(1) << "取消" << false;
    }
    void singleShelfChange()
    {
        QFETCH(quint64, type);
        QFETCH(QString, answer);
        QFETCH(bool, sent);
        ECNRGoodsListController *page = openList(type);
        QVERIFY(page);
        const ECNRGoodsListModelPtr first = page->viewModel()->goodsAt(0);
        QCOMPARE(first->goodsId, qint64(560001));
        // Taken before the change, to tell a row that flips (same number) from one that goes (one
        // less).
        const qsizetype rows = page->viewModel()->dataList().size();
        QVERIFY(openPanel(page, 0));
        // The button names what a tap will do, not the present state: goods on the shelf show
        // "下架".
        QCOMPARE(cell(page, 0)->saleBtn()->text(), QStringLiteral("下架"));
        QN_TAP(cell(page, 0)->saleBtn());
        QVERIFY(answerAlert(QStringLiteral("确认下架该商品"), answer));
        const QString route = kNRListShelfRoute;
        if (!sent) {
            // The wait gives a request sent by mistake time to be recorded before the next line
            // looks for it.
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            QVERIFY(QNTestRequests::params(*gateway(), route).isEmpty());
            QCOMPARE(page->viewModel()->dataList().size(), rows);
            return;
        }
        // The toast comes after the server's answer, so the request body can be read from here on.
        QVERIFY(QNTestToast::appears(QStringLiteral("已下架该商品")));
        const QJsonObject body = lastShelfParams();
        // The body carries the state wanted, not the present one: 1 takes the goods off the shelf.
        QCOMPARE(body.value("isPutAway").toInt(), 1);
        QCOMPARE(body.value("goodsIdList").toArray(), QJsonArray({560001}));
        // "全部" holds goods in either state, so the row stays and its button changes. On "上架中" the
        // goods no longer belongs, and ten rows become nine.
        if (type == 0) {
            QCOMPARE(page->viewModel()->dataList().size(), rows);
            QTRY_COMPARE(cell(page, 0)->saleBtn()->text(), QStringLiteral("上架"));
            QCOMPARE(cell(page, 0)->operationOpacity(), 0.0);
        } else {
            QTRY_COMPARE(page->viewModel()->dataList().size(), rows - 1);
            // The cell is checked for null first, as the table may still be rebuilding its rows
            // after the deletion.
            QTRY_VERIFY(cell(page, 0) && cell(page, 0)->model()->goodsId != 560001);
        }
        // The next row tap opens that row's detail at once.
        QN_TAP_ROW(page->tableView(), {0, 1});
        // A single tap is enough, which shows that the change also forgot the open panel;
        // otherwise this tap would only have closed it.
        QTRY_COMPARE(g_nrListOpened.count, 1);
    }

    // A take-off with its answer lost (held past the time-out, cut short, the connection reset):
    // the goods is read again, found off the shelf once, the row flips as after an answer and
    // only "网络异常，已刷新最新状态" and "已下架该商品" are told.
    void lostAnswerOfATakeOff_data()
    {
        QTest::addColumn<QString>("kind");
        // The rows come from the helper's own list, so a kind added there is tested here without a
        // change.
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfATakeOff()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        QCOMPARE(page->viewModel()->goodsAt(0)->goodsId, qint64(560001));
        QVERIFY(openPanel(page, 0));
        // Cleared just before the change, because the end of the test goes through the messages
        // told and allows only two.
        QNTestToast::clearAll();
        // Set after the list has loaded and for the shelf route alone, so only the answer to the
        // coming tap is lost.
        gateway()->setBehaviour(kNRListShelfRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(cell(page, 0)->saleBtn());
        QVERIFY(answerAlert(QStringLiteral("确认下架该商品"), QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kNRListShelfRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(cell(page, 0)->saleBtn()->text(), QStringLiteral("上架"));
        // The change must not be sent a second time: the state is found by reading the goods
        // again, not by repeating the request.
        QCOMPARE(gateway()->count(kNRListShelfRoute), 1);
        // Looks into the gateway's own record: the change took hold there although its answer
        // never reached the page.
        QVERIFY(gateway()->service<SandboxNewRetailGoods>().goods(560001)->value("isPutAway").toVariant().toInt() != 0);
        // Messages can come from two presenters, so both are gathered. What remains after removing
        // the two expected texts would be an extra message to the user, and it is printed on
        // failure.
        QStringList told = QNSVP::recentMessages() + PZToastPresenter::recentMessages();
        told.removeAll(QStringLiteral("网络异常，已刷新最新状态"));
        told.removeAll(QStringLiteral("已下架该商品"));
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    }

    // On "已下架" the button, the question and the toast all speak of putting on, and the body
    // carries 0.
    void putOnAsksItsOwnQuestion()
    {
        ECNRGoodsListController *page = openList(2);
        QVERIFY(page);
        QVERIFY(openPanel(page, 0));
        QCOMPARE(cell(page, 0)->saleBtn()->text(), QStringLiteral("上架"));
        QN_TAP(cell(page, 0)->saleBtn());
        QVERIFY(answerAlert(QStringLiteral("确认上架该商品"), QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("已上架该商品")));
        QCOMPARE(lastShelfParams().value("isPutAway").toInt(), 0);
    }

    // A shelf change answered with `result` false: no toast, the row as it was.
    void refusedShelfChange_data()
    {
        QTest::addColumn<QString>("serverText");
        QTest::newRow("the server's words") << QStringLiteral("该商品参与活动中，暂不能下架");
        QTest::newRow("no words") << QString();
    }
    void refusedShelfChange()
    {
        QFETCH(QString, serverText);
        gateway()->service<SandboxNewRetailGoods>().setShelfRefusalMessage(serverText);
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        const int row = 7;
        // Row 7 holds 560001 + 7 = 560008, the goods whose shelf change the gateway refuses.
        QCOMPARE(page->viewModel()->goodsAt(row)->goodsId, qint64(560008));
        // The state is read rather than assumed; it picks the expected question below and is what
        // the row must still show at the end.
        const qint64 before = page->viewModel()->goodsAt(row)->isPutAway;
        // Under a header of 5 and with rows of 100, row 7 starts at 705 and may lie below the
        // visible part, so it is scrolled into view before its control is tapped.
        QVERIFY(bringIntoReach(page, row));
        QVERIFY(openPanel(page, row));
        QNTestToast::clearAll();
        QN_TAP(cell(page, row)->saleBtn());
        QVERIFY(answerAlert(before == 0 ? QStringLiteral("确认下架该商品") : QStringLiteral("确认上架该商品"),
                            QStringLiteral("确认")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The loading sign has to go after a refusal too, or the page would stay covered.
        QTRY_VERIFY(!page->isLoadingShown());
        // Looked at only after the transfers and the loading sign have ended, when a toast would
        // already have been raised.
        QVERIFY(!QNTestToast::shown());
        QCOMPARE(page->viewModel()->goodsAt(row)->isPutAway, before);
    }

    // ---- pages opened from a row

    void stockPageGetsTheRowsKeys()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        QVERIFY(openPanel(page, 0));
        // The button depends on the row, so its presence is checked before the tap uses it.
        QVERIFY(cell(page, 0)->inventoryBtn());
        QN_TAP(cell(page, 0)->inventoryBtn());
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
        auto *stock = qobject_cast<ECNRGoodsModifyInventoryTableController *>(m_stage.navigation()->topViewController());
        QVERIFY(stock);
        // The two stock flags are compared with the row rather than with fixed values, as the page
        // has to take them over whatever they are.
        const ECNRGoodsListModelPtr row = page->viewModel()->goodsAt(0);
        QCOMPARE(stock->goodsId, qint64(560001));
        QCOMPARE(stock->indexPath, (QNIndexPath{0, 0}));
        QCOMPARE(stock->isModifyOnlineStock, row->isModifyOnlineStock);
        QCOMPARE(stock->isModifyOfflineStock, row->isModifyOfflineStock);
    }

    void shareSheetFilledFromTheRow()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        // Row 0 is on the shelf and row 1 (560002) is off it, so both values of isPutAway pass
        // through the sheet.
        for (int row : {0, 1}) {
            QVERIFY(openPanel(page, row));
            QN_TAP(cell(page, row)->shareBtn());
            QTRY_VERIFY(page->shareController());
            // The sheet may be deleted once it is cancelled. The guarded pointer turns null then,
            // and the wait after the tap accepts either a deleted or a hidden sheet.
            QPointer<ECNRGoodsShareController> sheet = qobject_cast<ECNRGoodsShareController *>(page->shareController());
            QVERIFY(sheet);
            const ECNRGoodsListModelPtr model = page->viewModel()->goodsAt(row);
            QCOMPARE(sheet->viewModel()->goodsId, model->goodsId);
            QCOMPARE(sheet->viewModel()->title, model->title);
            QCOMPARE(sheet->viewModel()->goodsImage, model->defaultImageUrl);
            QCOMPARE(qint64(sheet->viewModel()->isPutAway), model->isPutAway);
            QCOMPARE(sheet->viewModel()->isCanSell, model->isCanSell);
            QCOMPARE(sheet->viewModel()->disPlaySalePrice, model->disPlaySalePrice);
            // The sheet loads something of its own after it appears, so the cancel button is
            // tapped only once that has ended.
            QTRY_VERIFY(sheet && sheet->isVisible() && !sheet->isLoadingShown());
            QTRY_VERIFY(sheet && QNTestInput::settle(sheet->cancelButton()));
            QN_TAP(sheet->cancelButton());
            QTRY_VERIFY(!sheet || !sheet->isVisible());
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            // The second round taps the list again, which works only when the list is back on top
            // and at rest.
            QVERIFY(settledOn(page));
        }
    }

    void priceButtonPastTheGate()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        QVERIFY(openPanel(page, 0));
        QVERIFY(cell(page, 0)->priceBtn());
        QN_TAP(cell(page, 0)->priceBtn());
        // Passing the gate takes a request before the detail opens, so the test waits for the page
        // count as well as for a settled stage.
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage) && g_nrListOpened.count == 1);
        auto *detail = qobject_cast<ECNRGoodsDetailViewController *>(m_stage.navigation()->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->goodsId, qint64(560001));
        QCOMPARE(detail->indexPath.value<QNIndexPath>(), (QNIndexPath{0, 0}));
        const int asked = int(QNTestRequests::params(*gateway(), QStringLiteral("VAVIrezorir.goods.getGoodsStoreConfig")).size());
        // The head store's switch is asked for on the first tap, not when the list loads, and the
        // answer is then kept.
        QCOMPARE(asked, 1);
        // Back on the list, a second tap goes on without asking again.
        m_stage.navigation()->popViewControllerAnimated(false);
        QVERIFY(settledOn(page));
        // Another row is used on purpose: the kept answer belongs to the page, not to the row it
        // was first asked for.
        QVERIFY(openPanel(page, 1));
        QN_TAP(cell(page, 1)->priceBtn());
        QTRY_COMPARE(g_nrListOpened.count, 2);
        QCOMPARE(int(QNTestRequests::params(*gateway(), QStringLiteral("VAVIrezorir.goods.getGoodsStoreConfig")).size()),
                 1);
    }

    void priceButtonRefusedByTheHeadStore()
    {
        // Set before the first tap, since the page asks only once and a later change would not
        // reach it.
        gateway()->service<SandboxNewRetailPrices>().setPriceSwitch(QStringLiteral("7006"), false);
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        const QString gate = QStringLiteral("VAVIrezorir.goods.getGoodsStoreConfig");
        // The second round shows that a kept refusal still answers the tap with its toast, instead
        // of doing nothing.
        for (int tap = 1; tap <= 2; ++tap) {
            QVERIFY(openPanel(page, 0));
            QN_TAP(cell(page, 0)->priceBtn());
            QVERIFY(QNTestToast::appears(QStringLiteral("总店未开启改价")));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            // Asked once; the refusal is kept for the page's life.
            QCOMPARE(int(QNTestRequests::params(*gateway(), gate).size()), 1);
            QCOMPARE(m_stage.navigation()->topViewController(), static_cast<QWidget *>(page));
            QCOMPARE(g_nrListOpened.count, 0);
            // Without this the first round's toast could still be up and satisfy the second
            // round's wait.
            QNSVP::dismissAll();
        }
    }

    // ---- the detail's report

    void detailReport_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<int>("reportRow"); // -1: the row the detail was opened from
        QTest::addColumn<qint64>("reportGoods"); // 0: the goods it was opened for
        QTest::addColumn<QString>("expect"); // "flip", "gone", "unchanged"
        QTest::newRow("全部 reloads its row") << quint64(0) << -1 << qint64(0) << "flip";
        QTest::newRow("上架中 deletes its row") << quint64(1) << -1 << qint64(0) << "gone";
        // The report names row 5 but carries the goods of row 2. Going by the place would delete
        // the wrong row, so row 2 has to go.
        QTest::newRow("a stale place: found by its goods") << quint64(1) << 5 << qint64(0) << "gone";
        // Place 40 is far past the ten loaded rows and must not be used as an index; the goods is
        // still found at row 2.
        QTest::newRow("a place past the end: found by its goods") << quint64(0) << 40 << qint64(0) << "flip";
        // The place is right but the goods is unknown, so nothing may change; trusting the place
        // would delete row 2.
        QTest::newRow("a goods the list does not hold") << quint64(1) << -1 << qint64(569999) << "unchanged";
    }
    void detailReport()
    {
        QFETCH(quint64, type);
        QFETCH(int, reportRow);
        QFETCH(qint64, reportGoods);
        QFETCH(QString, expect);
        ECNRGoodsListController *page = openList(type);
        QVERIFY(page);
        const qsizetype rows = page->viewModel()->dataList().size();
        // This shared pointer keeps the record alive after the list drops it, which lets the
        // checks below still look it up and read its state.
        const ECNRGoodsListModelPtr third = page->viewModel()->goodsAt(2);
        QN_TAP_ROW(page->tableView(), {0, 2});
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage) && g_nrListOpened.count == 1);
        auto *detail = qobject_cast<ECNRGoodsDetailViewController *>(m_stage.navigation()->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->goodsId, third->goodsId);
        // The opposite of the row's present state, so the report always asks for a real change.
        const qint64 flipped = third->isPutAway == 0 ? 1 : 0;
        // Sent while the detail is on top and the list lies under it, as in real use; the list
        // must act without being visible.
        nrListReportShelf(detail, flipped, reportGoods,
                            reportRow >= 0 ? QVariant::fromValue(QNIndexPath{0, reportRow}) : QVariant());
        if (expect == "flip") {
            QCOMPARE(page->viewModel()->dataList().size(), rows);
            // Read without a wait: the report is applied before the call returns.
            QCOMPARE(page->viewModel()->goodsAt(2)->isPutAway, flipped);
            QCOMPARE(cell(page, 2)->saleBtn()->text(), flipped == 0 ? QStringLiteral("下架") : QStringLiteral("上架"));
        } else if (expect == "gone") {
            QCOMPARE(page->viewModel()->dataList().size(), rows - 1);
            QVERIFY(!page->viewModel()->indexPathOf(third));
        } else {
            QCOMPARE(page->viewModel()->dataList().size(), rows);
            QCOMPARE(page->viewModel()->goodsAt(2), third);
            // The record must keep its old state, written here as the opposite of the reported
            // one.
            QCOMPARE(third->isPutAway, flipped == 0 ? qint64(1) : qint64(0));
        }
    }

    void everyTabHoldingTheGoodsHearsTheReport()
    {
        // Two tabs side by side on one page, as the manager holds them.
        auto *host = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
        ECNRGoodsListController *all = ECNRGoodsListController::initWithGoodsType(0);
        ECNRGoodsListController *onSale = ECNRGoodsListController::initWithGoodsType(1);
        // Setting a parent hides a widget in Qt, so show() has to come after it. The host then
        // owns both lists.
        all->setParent(host);
        onSale->setParent(host);
        // Each list gets half of the host so that both are visible, load their rows and can be
        // tapped.
        all->setGeometry(0, 0, host->width(), host->height() / 2);
        onSale->setGeometry(0, host->height() / 2, host->width(), host->height() / 2);
        all->show();
        onSale->show();
        QTRY_VERIFY(all->viewModel()->dataList().size() == 10 && onSale->viewModel()->dataList().size() == 10
                    && QNTestTransfers::running() == 0);
        // 560004 sits at row 3 of "全部" and at another row of "上架中" (560002 is off the shelf).
        QCOMPARE(all->viewModel()->goodsAt(3)->goodsId, qint64(560004));
        // 560002 is missing from "上架中", so the rows after it move up. The place reported for one
        // tab is therefore wrong for the other.
        QVERIFY(onSale->viewModel()->goodsAt(3)->goodsId != 560004);
        QTRY_VERIFY(all->cellAt({0, 3}));
        QN_TAP_ROW(all->tableView(), {0, 3});
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage) && g_nrListOpened.count == 1);
        auto *detail = qobject_cast<ECNRGoodsDetailViewController *>(m_stage.navigation()->topViewController());
        QVERIFY(detail);
        // One report with the place from "全部" has to flip row 3 there and delete the row with the
        // same goods on "上架中".
        nrListReportShelf(detail, 1);
        QCOMPARE(all->viewModel()->goodsAt(3)->isPutAway, qint64(1));
        QCOMPARE(all->viewModel()->dataList().size(), qsizetype(10));
        QCOMPARE(onSale->viewModel()->dataList().size(), qsizetype(9));
        for (const ECNRGoodsListModelPtr &row : onSale->viewModel()->goodsList())
            QVERIFY(row->goodsId != 560004);
    }

    // ---- batch mode and the manager

    void batchModeTogglesRows()
    {
        NRListManagerStandIn manager;
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        page->setManagerViewController(&manager);
        // Connects the way back, so that finishBatch() switches this list out of batch mode.
        manager.list = page;
        // Opened first so that entering batch mode has a panel to close; the two checks after the
        // wait look at the remembered row and at the panel.
        QVERIFY(openPanel(page, 3));
        page->listBatchAction(true);
        QTRY_VERIFY(cell(page, 0) && cell(page, 0)->selectedImageView()->isVisible());
        QVERIFY(!page->viewModel()->lastSelectedModel);
        QCOMPARE(cell(page, 3)->operationOpacity(), 0.0);
        QN_TAP_ROW(page->tableView(), {0, 1});
        QTRY_COMPARE(cell(page, 1)->selectedImageName(), QStringLiteral("EC_NRGoods_Select"));
        // The phone's round tick, as the other batch choices: the mark's corners stay clear
        // (a desktop check box fills them).
        for (int row : {0, 1}) {
            const QImage mark = cell(page, row)->selectedImageView()->image();
            QVERIFY(!mark.isNull());
            // For a mark 100 pixels wide this samples (16, 16), about 48 from the centre, which
            // must be clear, while (50, 10), 40 from the centre, must be painted. A round mark
            // passes and a square one does not. Row 0 is unticked and row 1 ticked, so both
            // pictures are tested.
            const QPoint nearCorner(int(mark.width() * 0.16), int(mark.height() * 0.16));
            QVERIFY2(mark.pixelColor(nearCorner).alpha() == 0, qPrintable(QString::number(row)));
            QVERIFY(mark.pixelColor(mark.width() / 2, int(mark.height() * 0.1)).alpha() > 0);
        }
        QCOMPARE(page->viewModel()->selectedGoodsCount(), qint64(1));
        QCOMPARE(g_nrListOpened.count, 0); // a batch tap opens nothing
        // A confirmed batch take-off ends batch mode through the manager.
        page->confirmBatchWithType(2);
        // Type 2 is the take-off, the same code that the bottom bar reports.
        QVERIFY(QNTestToast::appears(QStringLiteral("下架完成")));
        QTRY_COMPARE(manager.finished, 1);
        // Only the ticked row is sent, not the row whose panel had been open.
        QCOMPARE(lastShelfParams().value("goodsIdList").toArray(), QJsonArray({560002}));
        // Batch mode ends by way of the manager: the page calls finishBatch(), which calls
        // listBatchAction(false).
        QTRY_VERIFY(!cell(page, 0)->selectedImageView()->isVisible());
        QCOMPARE(page->viewModel()->goodsAt(1)->isPutAway, qint64(1));
    }

    // Entering and leaving batch mode refills each row in view on the cell that showed it: its
    // picture is not asked for again, and what the window shows (the frame as painted, grabbed
    // from the screen) is what a fresh drawing of the page shows.
    void batchModeKeepsEachRowOnItsCell()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        QNTableView *table = page->tableView();
        const QList<QNIndexPath> shown = table->indexPathsForVisibleRows();
        QVERIFY(shown.size() >= 5);
        // Cells and picture addresses are noted before the switch. The cell pointers are only
        // compared, to show that a row kept its own cell.
        QMap<QNIndexPath, ECNRGoodsListTableViewCell *> before;
        QMap<QNIndexPath, QString> pictures;
        // The picture's left edge outside batch mode, which it has to return to at the end.
        const int leading = cell(page, 0)->goodsImageView()->x();
        for (const QNIndexPath &path : shown) {
            before.insert(path, cell(page, path.row));
            pictures.insert(path, UIImageView_QNExtension::currentURLString(cell(page, path.row)->goodsImageView()));
        }
        QWidget *window = m_stage.window();
        const auto framePainted = [window] {
            // The screen's copy of the window, as last painted, against a drawing made now.
            const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
            // grab() draws the window anew, so an area that changed but was never repainted on
            // screen shows up as a difference.
            const QImage drawn = window->grab().toImage();
            // Both images are brought to one format first, as equal pictures in different formats
            // need not compare as equal.
            return onScreen.convertToFormat(QImage::Format_RGB32) == drawn.convertToFormat(QImage::Format_RGB32);
        };
        // On first and then off, against the same notes, so both refills are held to the state
        // before batch mode.
        for (const bool batch : {true, false}) {
            page->listBatchAction(batch);
            QTRY_COMPARE(cell(page, 0)->selectedImageView()->isVisible(), batch);
            for (const QNIndexPath &path : shown) {
                // Another cell in this place would have to load the picture again, which the user
                // would see as a flicker.
                QCOMPARE(cell(page, path.row), before.value(path));
                QCOMPARE(cell(page, path.row)->model(), page->viewModel()->goodsAt(path.row));
                QCOMPARE(UIImageView_QNExtension::currentURLString(cell(page, path.row)->goodsImageView()),
                         pictures.value(path));
                // The picture makes room for the check mark, and comes back after it.
                const ECNRGoodsListTableViewCell *c = cell(page, path.row);
                if (batch)
                    QVERIFY(c->goodsImageView()->x() > c->selectedImageView()->geometry().right());
                else
                    QCOMPARE(c->goodsImageView()->x(), leading);
            }
            // Painting happens later in the event loop, so the comparison is repeated until the
            // screen has caught up.
            QTRY_VERIFY2(framePainted(), batch ? "in batch mode" : "after batch mode");
        }
    }

    void otherBatchCodesDoNothing()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        page->listBatchAction(true);
        page->confirmBatchWithType(5);
        // -1 is neither put-on (0) nor take-off (1), so the call has to end without a request even
        // though it is given a valid row.
        page->requestOnOffSale(-1, page->viewModel()->goodsAt(0));
        // Gives a request sent by mistake time to be recorded before the check for none.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(QNTestRequests::params(*gateway(), kNRListShelfRoute).isEmpty());
    }

    void scrollDirectionToldToTheManager()
    {
        NRListManagerStandIn manager;
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        page->setManagerViewController(&manager);
        QN_SCROLL(page->tableView()->viewport(), QPoint(0, -240));
        QTRY_VERIFY(!manager.scrolls.isEmpty());
        // One stroke in one direction must not report the other direction in between, or the
        // manager would jump back and forth.
        QVERIFY(!manager.scrolls.contains(false));
        // The count before the second stroke lets the test wait for a new report instead of
        // reading an old one.
        const qsizetype ups = manager.scrolls.size();
        QN_SCROLL(page->tableView()->viewport(), QPoint(0, 120));
        QTRY_VERIFY(manager.scrolls.size() > ups);
        QCOMPARE(manager.scrolls.constLast(), false);
        // Nothing for the bounce above the top.
        page->scrollViewDidScroll(0);
        // Offsets of 0 and below belong to the bounce, not to a scroll by the user, so the last
        // direction told stays as it was.
        page->scrollViewDidScroll(-30);
        QCOMPARE(manager.scrolls.constLast(), false);
    }

    void filterChangeRefreshesOnNextAppearance()
    {
        ECNRGoodsListController *page = openList(0);
        QVERIFY(page);
        // Counted before the page is hidden, so that the one extra request can only come from its
        // return.
        const qsizetype sent = listBodies().size();
        page->hide();
        // Set while the page is hidden, since the flag is acted on when the page appears again and
        // not at the moment it changes.
        page->changeFillter = true;
        page->show();
        QTRY_COMPARE(listBodies().size(), sent + 1);
        // The flag is used up by the refresh; left set, it would reload the list whenever the page
        // appears.
        QVERIFY(!page->changeFillter);
        // A changed filter makes the loaded rows out of date, so the list starts again from the
        // first row.
        QCOMPARE(listBodies().constLast().value("start").toInt(), 0);
    }
};

QN_TEST_MAIN(tst_ECNRGoodsListController)
#include "tst_ECNRGoodsListController.moc"
