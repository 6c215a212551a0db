// The ship goods list fed from the sandbox's ship details, as the ship page feeds it: the mixed
// order (ordinary, distribution and after-sale lines), the order whose lines may not be split,
// and the three-line order with a quantity edited through the editor.

#include "QNTestMain.h"
#include "ECEditSendGoodNumView.h"
#include "ECEditSendGoodsNumVC.h"
#include "ECOrderGoodsListHeaderView.h"
#include "ECOrderSendGoodsListCell.h"
#include "ECOrdersGoodsListController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "SandboxOrders.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The ship page as far as the goods list goes: the detail loaded, then the split flag, then
// the lines, the list placed at the height it asks for.
class ShipDetailHostPage : public QNBaseViewController
{
public:
    ECOrdersGoodsListController *list = nullptr;
    std::unique_ptr<ECQueryDeliveryDetailViewModel> detail;
    bool loaded = false;
    QString error;

    ShipDetailHostPage() { list = new ECOrdersGoodsListController(this); }

    void load(const QString &orderNo)
    {
        detail = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        detail->orderNo = orderNo;
        detail->loadDeliveryDetailSuccess(
            [this] {
                list->loadViewIfNeeded();
                list->setCanSplitPackage(detail->canSplitPackage());
                list->setItemList(detail->deliveryDetailModel.unDeliveryGoodsList);
                list->setGeometry(0, 0, width(), int(list->viewHeight() + 0.5));
                list->show();
                loaded = true;
            },
            [this](const QString &message) { error = message.isEmpty() ? QStringLiteral("?") : message; });
    }
};
} // namespace

class tst_ECShipGoodsFromDetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    ShipDetailHostPage *pageFor(const QString &orderNo)
    {
        auto *page = m_stage.push(new ShipDetailHostPage);
        page->load(orderNo);
        if (!QTest::qWaitFor([page] { return page->loaded || !page->error.isEmpty(); }, QNTestRunner::kPatienceMs))
            return nullptr;
        return page->loaded ? page : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_stage.gateway()->service<SandboxOrders>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
    }

    // Two ordinary lines, one under after-sale, one distribution line: the after-sale line is
    // masked and never chosen, the distribution line sits apart with its explanation.
    void mixedOrder()
    {
        ShipDetailHostPage *page = pageFor(QStringLiteral("2026121800000031"));
        QVERIFY(page);
        ECOrdersGoodsListController *list = page->list;
        QNTableView *table = list->tableView();
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QCOMPARE(table->numberOfRowsInSection(1), 1);
        QCOMPARE(list->viewHeight(), 4 * 145.0 + 30 + 10 + 20 + 40);
        QVERIFY(list->isBeatchSend());
        QCOMPARE(list->selectGoodsArray().size(), 2);
        int afterSaleRow = -1;
        for (int row = 0; row < 3; ++row) {
            if (list->choice().lineAt(0, row)->rightsStatus == 1)
                afterSaleRow = row;
        }
        QVERIFY(afterSaleRow >= 0);
        ECOrderSendGoodsListCell *masked = list->cellAt({0, afterSaleRow});
        QVERIFY(masked->hasMaskView() && masked->maskView()->isVisible());
        QCOMPARE(masked->statusLabel()->text(), QStringLiteral("售后中"));
        QN_TAP_ROW(table, {0, afterSaleRow});
        QCOMPARE(list->selectGoodsArray().size(), 2);
        for (const ECOrderGoodsModel &line : list->selectGoodsArray()) {
            QCOMPARE(line.rightsStatus, qint64(0));
            QVERIFY(line.goodsSourceType != 2);
            QCOMPARE(line.editDeliverySkuNum(), line.unDeliverySkuNum);
        }
        QVERIFY(list->unshippableSelectionMessage().isEmpty());
        QVERIFY(!list->cellAt({1, 0})->selectBtn()->isEnabled());
        // The reply itself is left as it came: the list chose on its own copies.
        for (const ECOrderGoodsModel &line : page->detail->deliveryDetailModel.unDeliveryGoodsList)
            QVERIFY(!line.isSelect);
    }

    // The distribution-channel order may not be split: a row tap only says so.
    void orderNotSplit()
    {
        ShipDetailHostPage *page = pageFor(QStringLiteral("2026121800000032"));
        QVERIFY(page);
        ECOrdersGoodsListController *list = page->list;
        QVERIFY(!list->canSplitPackage());
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 2);
        QCOMPARE(list->selectGoodsArray().size(), 2);
        QVERIFY(!list->checkHeader()->isEnabled());
        QN_TAP_ROW(list->tableView(), {0, 0});
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("商品不可以编辑"));
        QVERIFY(!list->cellAt({0, 0})->canEdit());
        QCOMPARE(list->selectGoodsArray().size(), 2);
    }

    // Three lines of 2, 1 and 3 units: all chosen; the third sent with 2 after an edit.
    void quantityEditedForSplit()
    {
        ShipDetailHostPage *page = pageFor(QStringLiteral("2026121800000001"));
        QVERIFY(page);
        ECOrdersGoodsListController *list = page->list;
        QCOMPARE(list->viewHeight(), 505.0);
        QList<qint64> units;
        for (const ECOrderGoodsModel &line : list->selectGoodsArray())
            units << line.editDeliverySkuNum();
        QCOMPARE(units, (QList<qint64>{2, 1, 3}));
        ECOrderSendGoodsListCell *third = list->cellAt({0, 2});
        QCOMPARE(third->deliveryNumLabel()->text(), QStringLiteral("发货数量：3"));
        QN_TAP(third->deliveryNumBgView());
        ECEditSendGoodNumView *popup = list->sendGoodsNumVC()->sendGoodNumView();
        QVERIFY(popup);
        QCOMPARE(popup->goodsNumLabel()->text(), QStringLiteral("可发货数量：3件"));
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("4"));
        QVERIFY(!popup->sureBtn()->isEnabled());
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("2"));
        QN_TAP(popup->sureBtn());
        QCOMPARE(list->cellAt({0, 2})->deliveryNumLabel()->text(), QStringLiteral("发货数量：2"));
        units.clear();
        for (const ECOrderGoodsModel &line : list->selectGoodsArray())
            units << line.editDeliverySkuNum();
        QCOMPARE(units, (QList<qint64>{2, 1, 2}));
    }
};

QN_TEST_MAIN(tst_ECShipGoodsFromDetail)
#include "tst_ECShipGoodsFromDetail.moc"
