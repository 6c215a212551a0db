// A distribution goods repriced from the goods management list, as a merchant does it: the
// row's edit opens the price and stock page (distribution goods always go there), the new price
// and amount are typed, the confirm goes back, and the list reads that row again and shows what
// the store now holds. A merchant without the right to add goods gets the same page for own goods.

#include "QNTestMain.h"
#include "GoodsTestStage.h"
#include "CTMediator.h"
#include "ECGoodsListController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsListTableViewCell.h"
#include "ECGoodsStockUpdateBottomVIew.h"
#include "ECGoodsStockUpdateController.h"
#include "ECGoodsStockUpdateSectionView.h"
#include "ECGoodsStockUpdateTableViewCell.h"
#include "ECEditGateTextField.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGoods.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
const QString kFromListInfoRoute = QStringLiteral("/zodud/ec/goods/queryGoodsInfo");
} // namespace

class tst_ECGoodsStockUpdateFromList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    template<class Page>
    Page *topPage() const
    {
        Page *page = nullptr;
        const bool found = QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav()->topViewController());
            return page != nullptr;
        });
        return found ? page : nullptr;
    }

    // The "全部" tab of the management page, reached as the workbench's goods entry reaches it.
    ECGoodsListController *allGoods()
    {
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECGoods_goodsListManager:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()), QVariantMap()});
        auto *manager = topPage<ECGoodsListManagerController>();
        if (!manager)
            return nullptr;
        ECGoodsListController *list = manager->currentViewController();
        const bool loaded = list && QNTestRunner::waitFor([list] {
            return !list->viewModel()->dataList().isEmpty() && !list->isLoadingShown();
        });
        return loaded ? list : nullptr;
    }

    // The visible cell of a goods, the list scrolled to it.
    static ECGoodsListTableViewCell *cellOf(ECGoodsListController *list, qint64 goodsId)
    {
        const std::optional<QNIndexPath> path = list->viewModel()->indexPathOfGoodsId(goodsId);
        if (!path)
            return nullptr;
        list->tableView()->scrollToRowAtIndexPath(*path);
        ECGoodsListTableViewCell *cell = nullptr;
        (void)QNTestRunner::waitFor([&] {
            cell = qobject_cast<ECGoodsListTableViewCell *>(list->tableView()->cellForRowAtIndexPath(*path));
            return cell && cell->isVisible();
        });
        return cell;
    }

    // Opens the row's price and stock page through its operation panel.
    ECGoodsStockUpdateController *editFromRow(ECGoodsListController *list, qint64 goodsId)
    {
        ECGoodsListTableViewCell *cell = cellOf(list, goodsId);
        if (!cell || !QNTestInput::tap(cell->moreImageView()) || !QNTestInput::settle(cell->stockPriceButton())
            || !QNTestInput::tap(cell->stockPriceButton()))
            return nullptr;
        auto *page = topPage<ECGoodsStockUpdateController>();
        if (!page || !QNTestRunner::waitFor([page] { return page->tableView()->numberOfSections() > 0; }))
            return nullptr;
        return page;
    }

    static ECGoodsStockUpdateTableViewCell *inputRow(ECGoodsStockUpdateController *page, int section)
    {
        if (!QNTestInput::tap(page->sectionView(section)))
            return nullptr;
        ECGoodsStockUpdateTableViewCell *cell = nullptr;
        (void)QNTestRunner::waitFor([&] {
            cell = qobject_cast<ECGoodsStockUpdateTableViewCell *>(
                page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section)));
            return cell && cell->isVisible();
        });
        return cell;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(GoodsTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxGoods>().reset();
        QNTestToast::clearAll();
    }

    void distributionGoodsRepricedFromTheList_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::newRow("may add goods") << "zoDud#work.goods#all;zoDud#work.goods#new";
        QTest::newRow("may not add goods") << "zoDud#work.goods#all";
    }
    void distributionGoodsRepricedFromTheList()
    {
        QFETCH(QString, rights);
        ECTestStore::actAsStore(rights);
        ECGoodsListController *list = allGoods();
        QVERIFY(list);
        ECGoodsStockUpdateController *page = editFromRow(list, 81003);
        QVERIFY(page);
        QCOMPARE(page->listModel()->goodsId, 81003);

        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsPriceTextField(), "8.8");
        QN_TYPE(cell->goodsStockTextField(), "7");
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        QVERIFY(topPage<ECGoodsListManagerController>());

        // The list reads that one goods again and shows the store's new prices and stock.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kFromListInfoRoute), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kFromListInfoRoute).value("goodsId").toString(), QStringLiteral("81003"));
        QTRY_COMPARE_WITH_TIMEOUT(list->viewModel()->goodsAt(list->viewModel()->indexPathOfGoodsId(81003)->row)->maxPrice,
                                  QStringLiteral("8.80"), QNTestRunner::kPatienceMs);
        ECGoodsListTableViewCell *row = cellOf(list, 81003);
        QVERIFY(row);
        QVERIFY(row->goodsPriceText().contains(QStringLiteral("8.80")));
        QVERIFY(row->goodsStockText().contains(QStringLiteral("21")));
    }

    // Own goods go to the same page when the merchant may not add goods; the save changes the
    // stock of that goods only.
    void ownGoodsWithoutTheAddRight()
    {
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.goods#all"));
        ECGoodsListController *list = allGoods();
        QVERIFY(list);
        ECGoodsStockUpdateController *page = editFromRow(list, 81002);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 3);
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 1);
        QVERIFY(cell);
        QN_TYPE(cell->goodsStockTextField(), "4");
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(topPage<ECGoodsListManagerController>());
        const QJsonArray skus = m_gateway->service<SandboxGoods>().goods(81002)->value("skuList").toArray();
        QCOMPARE(skus.at(1).toObject().value("availableStockNum").toVariant().toLongLong(), 4);
        QCOMPARE(skus.at(0).toObject().value("availableStockNum").toVariant().toLongLong(), 3);
    }
};

QN_TEST_MAIN(tst_ECGoodsStockUpdateFromList)
#include "tst_ECGoodsStockUpdateFromList.moc"
