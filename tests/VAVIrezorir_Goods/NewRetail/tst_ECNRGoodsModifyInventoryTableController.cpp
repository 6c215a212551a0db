// The sellable-stock page as a store manager uses it, against the sandbox gateway: opened by
// class name as the goods list opens it, the title and channel from the two flags, one section
// per SKU with its warehouses (a non-editable warehouse has no "修改", an unknown kind no text),
// single-SKU goods in one section without header, stock raised and lowered in one warehouse
// through the card (the page re-reads and shows what the store holds), a stale stock refused
// with the server's message, folds kept across the re-read, and the answers that leave the page
// with its column heads alone; a change whose answer is lost judged by the detail read again.

#include "ECTestLostAnswer.h"
#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "NRGoodsTestStage.h"
#include "ECEditGateTextField.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECNRGoodsListViewModel.h"
#include "ECNRGoodsModInvenCell.h"
#include "ECNRGoodsModInvenFirstCell.h"
#include "ECNRGoodsModInvenHeaderView.h"
#include "ECNRGoodsModInvenSectionHeader.h"
#include "ECNRGoodsModifyInvenPopController.h"
#include "ECNRGoodsModifyInventoryTableController.h"
#include "ECTestStore.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNBarButtonItem.h"
#include "QNNavigationBar.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailStock.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
const QString kNrStockQuery = QStringLiteral("VAVIrezorir.goods.queryGoodsInventoryDetail");
const QString kNrStockUpdate = QStringLiteral("VAVIrezorir.goods.updateSingleProductStock");

ECNRGoodsModifyInvenPopController *nrStockOpenCard()
{
    ECNRGoodsModifyInvenPopController *card = nullptr;
    const bool found = QNTestRunner::waitFor([&card] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (auto *each : top->findChildren<ECNRGoodsModifyInvenPopController *>()) {
                if (each->isPresented() && each->isVisible())
                    card = each;
            }
        }
        return card != nullptr;
    });
    return found ? card : nullptr;
}

bool nrStockNoCard()
{
    return QNTestRunner::waitFor([] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (auto *each : top->findChildren<ECNRGoodsModifyInvenPopController *>()) {
                if (each->isVisible())
                    return false;
            }
        }
        return true;
    });
}
} // namespace

class tst_ECNRGoodsModifyInventoryTableController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxNewRetailStock &stock() const { return m_gateway->service<SandboxNewRetailStock>(); }

    // The page pushed by class name with the list's keys, once its first answer is applied
    // (or, with `waitForHeader` false, once it is on screen).
    ECNRGoodsModifyInventoryTableController *openByName(qint64 goodsId, bool online, bool offline,
                                                        bool waitForHeader = true)
    {
        QWidget *pushed = QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECNRGoodsModifyInventoryTableController"), false,
            {{QStringLiteral("goodsId"), goodsId},
             {QStringLiteral("indexPath"), QVariant::fromValue(QNIndexPath::indexPathForRow(3, 0))},
             {QStringLiteral("isModifyOnlineStock"), int(online)},
             {QStringLiteral("isModifyOfflineStock"), int(offline)}});
        auto *page = qobject_cast<ECNRGoodsModifyInventoryTableController *>(pushed);
        if (!page)
            return nullptr;
        if (!QNTestRunner::waitFor([this] { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }))
            return nullptr;
        if (waitForHeader && !QNTestRunner::waitFor([page] { return page->hasHeaderView() && QNTestTransfers::running() == 0; }))
            return nullptr;
        return page;
    }

    static ECNRGoodsModInvenCell *warehouseRow(ECNRGoodsModifyInventoryTableController *page, int section, int row)
    {
        ECNRGoodsModInvenCell *cell = nullptr;
        const bool found = QNTestRunner::waitFor([&] {
            cell = qobject_cast<ECNRGoodsModInvenCell *>(
                page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section)));
            return cell && cell->isVisible();
        });
        return found ? cell : nullptr;
    }

    // The stock a warehouse row shows now (empty while it is not on the page). Looked up afresh:
    // the table reloads its rows when the detail read again arrives, so a row looked up before
    // may by then show another warehouse.
    static QString stockShown(ECNRGoodsModifyInventoryTableController *page, int section, int row)
    {
        auto *cell = qobject_cast<ECNRGoodsModInvenCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section)));
        return cell && cell->isVisible() ? cell->stockLabel()->text() : QString();
    }

    // Taps "修改" of the row, types the amount, chooses the direction and confirms; true once
    // the card has closed.
    bool changeThroughCard(ECNRGoodsModInvenCell *cell, const QString &amount, bool decrease)
    {
        if (!QNTestInput::tap(cell->modifyButton()))
            return false;
        ECNRGoodsModifyInvenPopController *card = nrStockOpenCard();
        if (!card)
            return false;
        if (decrease && !QNTestInput::tap(card->subBtn()))
            return false;
        if (!QNTestInput::type(card->inputField(), amount))
            return false;
        if (!QNTestInput::tap(card->confirmBtn()))
            return false;
        return nrStockNoCard();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(NRGoodsTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        PZAnimationClock::setManual(false);
        QVERIFY(NRGoodsTestStage::resetAsStore(m_stage));
        stock().reset();
        QNTestToast::clearAll();
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
    }

    // The two flags give the title and the channel both requests carry; the rows show that
    // channel's stock.
    void titleAndChannel_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("firstStock");
        QTest::newRow("both") << true << true << "修改可售库存" << 1 << "120";
        QTest::newRow("online only") << true << false << "修改线上可售库存" << 1 << "120";
        QTest::newRow("offline only") << false << true << "修改线下可售库存" << 2 << "80";
    }
    void titleAndChannel()
    {
        QFETCH(bool, online);
        QFETCH(bool, offline);
        QFETCH(QString, title);
        QFETCH(int, channel);
        QFETCH(QString, firstStock);
        auto *page = openByName(560001, online, offline);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), title);
        QCOMPARE(page->channelType(), qint64(channel));
        QCOMPARE(m_gateway->lastParam(kNrStockQuery).value("channelType").toInteger(), qint64(channel));
        QCOMPARE(m_gateway->lastParam(kNrStockQuery).value("goodsId").toInteger(), qint64(560001));
        QCOMPARE(page->indexPath, QNIndexPath::indexPathForRow(3, 0));
        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        QCOMPARE(row->stockLabel()->text(), firstStock);

        // The update carries the same channel.
        QVERIFY(changeThroughCard(row, QStringLiteral("1"), false));
        QTRY_COMPARE(m_gateway->count(kNrStockUpdate), 1);
        QCOMPARE(m_gateway->lastParam(kNrStockUpdate).value("channelType").toInteger(), qint64(channel));
    }

    // From the goods list as the store manager goes: the row's panel, "修改库存", the page with
    // the row's goods and flags, a change through the card, back to the list.
    void fromTheListRow()
    {
        ECNRGoodsListController *list = m_stage.push(ECNRGoodsListController::initWithGoodsType(0));
        QTRY_VERIFY(list->cellAt({0, 0}) && list->cellAt({0, 0})->isVisible() && QNTestTransfers::running() == 0);
        const ECNRGoodsListModelPtr record = list->viewModel()->goodsAt(0);
        QVERIFY(record);
        QCOMPARE(record->goodsId, qint64(560001));
        ECNRGoodsListTableViewCell *row = list->cellAt({0, 0});
        QN_TAP(row->moreImageView());
        QTRY_COMPARE(row->operationOpacity(), 1.0);
        QN_TAP(row->inventoryBtn());
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage));
        auto *page = qobject_cast<ECNRGoodsModifyInventoryTableController *>(nav()->topViewController());
        QVERIFY(page);
        QTRY_VERIFY(page->hasHeaderView() && QNTestTransfers::running() == 0);
        QCOMPARE(page->goodsId, qint64(560001));
        QCOMPARE(page->isModifyOnlineStock, bool(record->isModifyOnlineStock));
        QCOMPARE(page->isModifyOfflineStock, bool(record->isModifyOfflineStock));
        QCOMPARE(page->indexPath, (QNIndexPath{0, 0}));
        QCOMPARE(m_gateway->lastParam(kNrStockQuery).value("goodsId").toInteger(), qint64(560001));
        ECNRGoodsModInvenCell *warehouse = warehouseRow(page, 0, 1);
        QVERIFY(warehouse);
        const QString before = warehouse->stockLabel()->text();
        QVERIFY(changeThroughCard(warehouse, QStringLiteral("2"), false));
        QTRY_COMPARE(warehouseRow(page, 0, 1)->stockLabel()->text(), QString::number(before.toLongLong() + 2));
        QNBarButtonItem *back = nav()->navigationBar()->leftItem();
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY(NRGoodsTestStage::settled(m_stage) && nav()->topViewController() == list);
    }

    // Goods with three SKUs: a section each under its SKU's header; the warehouses of the
    // first with their kinds, stock and "修改" only where the stock may be changed; a SKU
    // without warehouses shows its column heads alone.
    void skusAndWarehouses()
    {
        auto *page = openByName(560001, true, false);
        QVERIFY(page);
        QCOMPARE(page->headerView()->titleLabel()->text(), QStringLiteral("鲜榨橙汁 330ml"));
        QVERIFY(page->headerView()->isVisible());
        QCOMPARE(page->tableView()->numberOfSections(), 3);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 4);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 3);
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 1);
        ECNRGoodsModInvenSectionHeader *header = page->sectionHeader(0);
        QVERIFY(header);
        // The SKU's property text is the catalogue's name of it.
        const QJsonObject catalogued = *m_gateway->service<SandboxNewRetailGoods>().goods(560001);
        QCOMPARE(header->titleLabel()->text(),
                 catalogued.value("skuList").toArray().at(0).toObject().value("skuName").toString());
        QVERIFY(!header->titleLabel()->text().isEmpty());
        QVERIFY(!header->isFoldButtonSelected());

        struct Expected { const char *kind; const char *stock; bool editable; };
        const Expected expected[] = {{"商家仓", "120", true}, {"独立仓", "40", false}, {"", "5", true}}; // a kind of its own shows no text
        for (int r = 0; r < 3; ++r) {
            ECNRGoodsModInvenCell *cell = warehouseRow(page, 0, r + 1);
            QVERIFY(cell);
            QCOMPARE(cell->kindLabel()->text(), QString::fromUtf8(expected[r].kind));
            QCOMPARE(cell->stockLabel()->text(), QString::fromLatin1(expected[r].stock));
            QCOMPARE(cell->modifyButton()->isVisible(), expected[r].editable);
        }
        ECNRGoodsModInvenCell *second = warehouseRow(page, 1, 2);
        QVERIFY(second);
        QCOMPARE(second->kindLabel()->text(), QStringLiteral("外部仓"));
        // The SKU stocked nowhere shows its header and the column-head row alone.
        auto *none = qobject_cast<ECNRGoodsModInvenFirstCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 2)));
        QVERIFY(none);
        QVERIFY(none->kindHeadLabel()->isVisible() && none->stockHeadLabel()->isVisible());
        QCOMPARE(none->kindHeadLabel()->text(), QStringLiteral("仓库类型"));
        QCOMPARE(none->stockHeadLabel()->text(), QStringLiteral("库存数"));
        auto *heads = qobject_cast<ECNRGoodsModInvenFirstCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(heads && heads->kindHeadLabel()->isVisible());
    }

    // Raising and then lowering one warehouse's stock through the card: each change goes out
    // with the stock the row showed, the page reads the detail again and shows what the store
    // holds; the other channel and warehouses stay.
    void raiseAndLower()
    {
        auto *page = openByName(560001, true, false);
        QVERIFY(page);
        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        const int queries = m_gateway->count(kNrStockQuery);
        QVERIFY(changeThroughCard(row, QStringLiteral("30"), false));
        QTRY_COMPARE(m_gateway->count(kNrStockQuery), queries + 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        const QJsonObject sent = m_gateway->lastParam(kNrStockUpdate);
        QCOMPARE(sent.value("editStockNum").toInteger(), qint64(30));
        QCOMPARE(sent.value("realStockNum").toInteger(), qint64(120));
        QCOMPARE(sent.value("skuId").toInteger(), qint64(5600011));
        QCOMPARE(sent.value("warehouseId").toInteger(), qint64(8001));
        QCOMPARE(sent.value("singleProductId").toInteger(), qint64(560001101));
        row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        QTRY_COMPARE(stockShown(page, 0, 1), QStringLiteral("150"));
        QCOMPARE(stock().stock(5600011, 8001, 1), std::optional<qint64>(150));

        QVERIFY(changeThroughCard(row, QStringLiteral("150"), true));
        QTRY_COMPARE(m_gateway->count(kNrStockQuery), queries + 2);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->lastParam(kNrStockUpdate).value("editStockNum").toInteger(), qint64(-150));
        QCOMPARE(m_gateway->lastParam(kNrStockUpdate).value("realStockNum").toInteger(), qint64(150));
        row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        QTRY_COMPARE(stockShown(page, 0, 1), QStringLiteral("0"));
        QCOMPARE(stock().stock(5600011, 8001, 1), std::optional<qint64>(0));
        QCOMPARE(stock().stock(5600011, 8001, 2), std::optional<qint64>(80));
        QCOMPARE(stock().stock(5600011, 8009, 1), std::optional<qint64>(5));
    }

    // The answer of a change is lost after the server moved the stock: the detail read again
    // shows it, told "网络异常，已刷新最新状态"; the stock moved once.
    void lostAnswerOfAChange_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfAChange()
    {
        QFETCH(QString, kind);
        // The engine keeps its own time-outs: the held answer is timed out once the change is
        // made, so the detail read again never races a shortened limit.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        auto *page = openByName(560001, true, false);
        QVERIFY(page);
        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        m_gateway->setBehaviour(kNrStockUpdate, ECTestLostAnswer::behaviour(kind));
        QVERIFY(changeThroughCard(row, QStringLiteral("30"), false));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kNrStockUpdate, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(stockShown(page, 0, 1), QStringLiteral("150"));
        QCOMPARE(stock().stock(5600011, 8001, 1), std::optional<qint64>(150));
        QCOMPARE(m_gateway->count(kNrStockUpdate), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // Single-SKU goods: one section without header; the update carries that SKU.
    void singleSku()
    {
        auto *page = openByName(560100, true, true);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 1);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 3);
        QVERIFY(!page->sectionHeader(0));
        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 2);
        QVERIFY(row);
        QCOMPARE(row->kindLabel()->text(), QStringLiteral("独立仓"));
        QVERIFY(changeThroughCard(row, QStringLiteral("5"), false));
        QTRY_COMPARE(m_gateway->count(kNrStockUpdate), 1);
        QCOMPARE(m_gateway->lastParam(kNrStockUpdate).value("skuId").toInteger(), qint64(5601001));
        QTRY_COMPARE(stockShown(page, 0, 2), QStringLiteral("25"));
    }

    // Someone else changed the stock since the page read it: the server refuses, its message
    // shows, the page keeps what it showed and the store keeps the other change.
    void staleStockRefused()
    {
        auto *page = openByName(560001, true, false);
        QVERIFY(page);
        QVERIFY(stock().setStock(5600011, 8001, 1, 90));
        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        const int queries = m_gateway->count(kNrStockQuery);
        QVERIFY(changeThroughCard(row, QStringLiteral("5"), false));
        QVERIFY(QNTestToast::appears(QStringLiteral("库存已变化，请刷新后重试")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->count(kNrStockQuery), queries);
        QCOMPARE(row->stockLabel()->text(), QStringLiteral("120"));
        QCOMPARE(stock().stock(5600011, 8001, 1), std::optional<qint64>(90));
    }

    // The card refuses a decrease beyond the row's stock itself: nothing goes out.
    void decreaseBeyondStockStaysOnCard()
    {
        auto *page = openByName(560001, true, false);
        QVERIFY(page);
        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 3);
        QVERIFY(row);
        QN_TAP(row->modifyButton());
        ECNRGoodsModifyInvenPopController *card = nrStockOpenCard();
        QVERIFY(card);
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("当前库存：5"));
        QN_TAP(card->subBtn());
        QN_TYPE(card->inputField(), QStringLiteral("6"));
        QN_TAP(card->confirmBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("当前没有更多库存")));
        QVERIFY(card->isPresented());
        QCOMPARE(m_gateway->count(kNrStockUpdate), 0);
        QN_TAP(card->cancelBtn());
        QVERIFY(nrStockNoCard());
        QCOMPARE(m_gateway->count(kNrStockUpdate), 0);
    }

    // A folded section stays folded when the page reads the detail again after a change.
    void foldsSurviveReload()
    {
        auto *page = openByName(560001, true, false);
        QVERIFY(page);
        ECNRGoodsModInvenSectionHeader *header = page->sectionHeader(1);
        QVERIFY(header);
        // Folding one SKU fills only its own section again: the other section keeps its cells.
        QList<QPointer<QNTableViewCell>> first;
        for (int r = 0; r < page->tableView()->numberOfRowsInSection(0); ++r)
            first << page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(r, 0));
        QN_TAP(header->foldButton());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(1), 0);
        for (int r = 0; r < first.size(); ++r) {
            QVERIFY(first.at(r));
            QCOMPARE(page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(r, 0)), first.at(r).data());
        }
        QVERIFY(page->unfoldSet().contains(5600012));
        QTRY_VERIFY(page->sectionHeader(1) && page->sectionHeader(1)->isFoldButtonSelected());
        QCOMPARE(page->sectionHeader(1)->foldPicture(), QStringLiteral("EC_Public_UpArrows"));

        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        const int queries = m_gateway->count(kNrStockQuery);
        QVERIFY(changeThroughCard(row, QStringLiteral("1"), false));
        QTRY_COMPARE(m_gateway->count(kNrStockQuery), queries + 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(warehouseRow(page, 0, 1)->stockLabel()->text(), QStringLiteral("121"));
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 4);

        // Unfolded again by a second tap: its rows fade in (0.25 s, easing in and out), the other
        // section's do not.
        QN_SETTLE(page->sectionHeader(1)->foldButton());
        PZAnimationClock::setManual(true);
        QN_TAP(page->sectionHeader(1)->foldButton());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(1), 3);
        QVERIFY(!page->unfoldSet().contains(5600012));
        QNTableViewCell *shown = page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1));
        QVERIFY(shown);
        PZAnimationClock::advance(0.0625);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(shown) - 0.129) < 0.01, qPrintable(QString::number(PZViewAnimation::opacityOf(shown))));
        QCOMPARE(PZViewAnimation::opacityOf(page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0))), 1.0);
        PZAnimationClock::advance(0.1875);
        QTRY_VERIFY(!shown->graphicsEffect());
        PZAnimationClock::setManual(false);
    }

    // What "result" holds does not matter: present (false too) reads again, absent does not.
    void resultDecidesReread_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("rereads");
        QTest::newRow("result false") << QJsonObject{{"result", false}} << 1;
        QTest::newRow("result true") << QJsonObject{{"result", true}} << 1;
        QTest::newRow("no result") << QJsonObject{} << 0;
    }
    void resultDecidesReread()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, rereads);
        auto *page = openByName(560001, true, false);
        QVERIFY(page);
        m_gateway->setFixture(kNrStockUpdate, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECNRGoodsModInvenCell *row = warehouseRow(page, 0, 1);
        QVERIFY(row);
        const int queries = m_gateway->count(kNrStockQuery);
        QVERIFY(changeThroughCard(row, QString(), false));
        QTRY_COMPARE(m_gateway->count(kNrStockUpdate), 1);
        // An empty entry is sent as a change of 0.
        QCOMPARE(m_gateway->lastParam(kNrStockUpdate).value("editStockNum").toInteger(), qint64(0));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(m_gateway->count(kNrStockQuery), queries + rereads);
    }

    // The rights on the page only gate the interface: a store without them, its client
    // forged to offer the page, is refused by the server for the read and for a change.
    void forgedStoreRefused()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), QStringLiteral("zoDud#work.newretailgoods"));
        auto *page = openByName(560001, true, false, false);
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("无权查看其他门店的商品")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!page->hasHeaderView());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);

        QNTestToast::clearAll();
        std::optional<QJsonValue> result;
        bool failed = false;
        page->modifyViewModel()->updateSingleProductStockeditStockNum(
            5, 560001101, 120, 1, 8001, 5600011, [&result](const std::optional<QJsonValue> &r) { result = r; },
            [&failed](const QString &) { failed = true; });
        QTRY_VERIFY(failed);
        QVERIFY(!result);
        QVERIFY(QNTestToast::appears(QStringLiteral("当前账号在该门店没有修改库存的权限")));
        QCOMPARE(stock().stock(5600011, 8001, 1), std::optional<qint64>(120));
    }

    // An answer that arrives after the page has gone changes nothing (and does not crash).
    void answerAfterPageGone()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kNrStockQuery, hold);
        QPointer<ECNRGoodsModifyInventoryTableController> page = openByName(560001, true, false, false);
        QVERIFY(page);
        QTRY_COMPARE(m_gateway->heldCount(kNrStockQuery), 1);
        QNBarButtonItem *back = nav()->navigationBar()->leftItem();
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY(!page);
        m_gateway->release(kNrStockQuery);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!QNTestToast::shown());
    }

    // A failed read toasts the server's message, a read without a detail shows an empty
    // header; either way the page shows one section with its column heads alone.
    void emptyOrFailedRead_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("header");
        QTest::newRow("refused") << QJsonObject{{"errcode", "50000"}, {"errmsg", "库存服务繁忙"}} << "库存服务繁忙" << false;
        QTest::newRow("no detail") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}}
                                   << QString() << true;
        // A detail of another kind is told, not shown as an empty one.
        QTest::newRow("detail of the wrong kind")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"detailVo", "x"}}}}
            << QStringLiteral("库存数据有误，请稍后重试") << false;
    }
    void emptyOrFailedRead()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(bool, header);
        m_gateway->setFixture(kNrStockQuery, answer);
        auto *page = openByName(560001, true, false, false);
        QVERIFY(page);
        QTRY_COMPARE(m_gateway->count(kNrStockQuery), 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        QTRY_COMPARE(page->hasHeaderView(), header);
        if (header)
            QCOMPARE(page->headerView()->titleLabel()->text(), QString());
        QCOMPARE(page->tableView()->numberOfSections(), 1);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
        QVERIFY(!page->sectionHeader(0));
    }
};

QN_TEST_MAIN(tst_ECNRGoodsModifyInventoryTableController)
#include "tst_ECNRGoodsModifyInventoryTableController.moc"
