// The price and stock change page as a merchant uses it, against the sandbox gateway: opened by
// class name as the goods list opens it, the tip of distribution and paid-coupon goods, one
// folded section per SKU that a tap unfolds (the bar's fold-all control follows), the input row
// inside with its limits applied while typing, and the confirm button, which takes taps only
// after the first edit. A distribution goods repriced through the keyboard is what the store
// holds afterwards; the page then goes back and hands the row to the list. A refused save keeps
// every edit; a failed read leaves a page with nothing to save. A save whose answer is lost is
// judged by the SKUs read again, and a resend of the same edits is done once.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECCurrencySetting.h"
#include "ECEditGateTextField.h"
#include "ECGoodsListModel.h"
#include "ECGoodsStockUpdateBottomVIew.h"
#include "ECGoodsStockUpdateController.h"
#include "ECGoodsStockUpdateHeaderView.h"
#include "ECGoodsStockUpdateSectionView.h"
#include "ECGoodsStockUpdateSegmentedControl.h"
#include "ECGoodsStockUpdateTableViewCell.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGoods.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kPageQueryRoute = QStringLiteral("/zodud/ec/goods/queryStockAndPrice");
const QString kPageSaveRoute = QStringLiteral("/zodud/ec/goods/saveStockAndPrice");

// The request ids the saves carried, oldest first.
QStringList pageSaveIds(const SandboxGateway &gateway)
{
    return QNTestRequests::requestIds(gateway, kPageSaveRoute);
}

QJsonObject pageStoredSku(SandboxGateway &gateway, qint64 goodsId, qint64 skuId)
{
    for (const QJsonValue &sku : gateway.service<SandboxGoods>().goods(goodsId)->value("skuList").toArray()) {
        if (sku.toObject().value("skuId").toVariant().toLongLong() == skuId)
            return sku.toObject();
    }
    return {};
}
} // namespace

class tst_ECGoodsStockUpdateController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // What the page handed back after a save, and how often.
    ECGoodsListModelPtr m_handedBack;
    int m_handBacks = 0;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    ECGoodsListModelPtr rowOf(qint64 goodsId)
    {
        const std::optional<QJsonObject> row = m_gateway->service<SandboxGoods>().row(goodsId);
        return row ? std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(*row, QStringLiteral("￥"))) : nullptr;
    }

    // The page opened by class name, as the list opens it, once its read has ended.
    ECGoodsStockUpdateController *openByName(const ECGoodsListModelPtr &row, bool waitForSections = true)
    {
        const CTMediatorBlock block = [this](const QVariant &value) {
            m_handedBack = value.value<ECGoodsListModelPtr>();
            ++m_handBacks;
        };
        QWidget *pushed = QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECGoodsStockUpdateController"), false,
            {{QStringLiteral("listModel"), QVariant::fromValue(row)},
             {QStringLiteral("updatePriceStockBlock"), QVariant::fromValue(block)}});
        auto *page = qobject_cast<ECGoodsStockUpdateController *>(pushed);
        if (!page)
            return nullptr;
        if (waitForSections && !QNTestRunner::waitFor([page] { return page->tableView()->numberOfSections() > 0; }))
            return nullptr;
        return page;
    }

    static ECGoodsStockUpdateTableViewCell *inputRow(ECGoodsStockUpdateController *page, int section)
    {
        ECGoodsStockUpdateTableViewCell *cell = nullptr;
        const bool found = QNTestRunner::waitFor([&] {
            cell = qobject_cast<ECGoodsStockUpdateTableViewCell *>(
                page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section)));
            return cell && cell->isVisible();
        });
        return found ? cell : nullptr;
    }

    bool pageGone(ECGoodsStockUpdateController *page) const
    {
        return QNTestRunner::waitFor([this, page] {
            return !nav()->isTransitionRunning() && nav()->topViewController() != page;
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_GoodsModule::registerModule();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxGoods>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.goods#all"));
        QNTestToast::clearAll();
        m_handedBack.reset();
        m_handBacks = 0;
    }

    // Distribution goods, repriced and restocked through the keyboard: the price is checked when
    // its field is left, the store holds the new price and the moved stock, the page goes back
    // and hands the list its own row.
    void distributionGoodsRepriced()
    {
        const ECGoodsListModelPtr row = rowOf(81003);
        QVERIFY(row);
        auto *page = openByName(row, false);
        QVERIFY(page);
        // The distribution tip stands before the answer.
        QCOMPARE(page->headerView()->height(), 100);
        QVERIFY(page->headerView()->showTipsContent());
        QCOMPARE(page->headerView()->tipString(),
                 QStringLiteral("分销商品价格需在供货商设定价格范围内，库存不能超过供货商最大可用库存"));
        QVERIFY(QNTestRunner::waitFor([page] { return page->tableView()->numberOfSections() == 2; }));
        QCOMPARE(m_gateway->lastParam(kPageQueryRoute).value("queryDistributorGoodsStock"), QJsonValue(true));

        // A distribution SKU's stock line shows the supplier's bound.
        QCOMPARE(page->sectionView(0)->goodsStyleLabel()->text(), QStringLiteral("原味"));
        QCOMPARE(page->sectionView(0)->goodsStockLabel()->text(), QStringLiteral("库存：50"));
        QCOMPARE(page->sectionView(0)->goodsPriceLabel()->text(), QStringLiteral("价格：￥6.00"));
        ECGoodsStockUpdateBottomVIew *bar = page->bottomView();
        QVERIFY(bar->confirmButton()->isVisible());
        QVERIFY(!bar->confirmButton()->isEnabled());
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QCOMPARE(cell->goodsStockTextField()->placeholderText(), QStringLiteral("最多可增加50"));
        QCOMPARE(cell->goodsPriceTextField()->placeholderText(), QStringLiteral("5~9"));
        QCOMPARE(bar->foldTitleLabel()->text(), QStringLiteral("全部折叠"));

        // The price is taken only when its field is left: typing marks the SKU edited and
        // reports nothing, so the confirm button still takes no tap.
        QN_TYPE(cell->goodsPriceTextField(), "9.5");
        QCOMPARE(cell->itemModel()->editPrice, QString());
        QVERIFY(cell->itemModel()->isEdited);
        QVERIFY(!bar->confirmButton()->isEnabled());
        // Left outside the advised range: refused, the field emptied, still nothing reported.
        QN_TAP(cell->goodsStockTextField());
        QVERIFY(QNTestToast::consume(QStringLiteral("该价格需在5.00~9.00内")));
        QCOMPARE(cell->goodsPriceTextField()->text(), QString());
        QCOMPARE(cell->itemModel()->editPrice, QString());
        QVERIFY(!bar->confirmButton()->isEnabled());
        QCOMPARE(m_gateway->count(kPageSaveRoute), 0);
        QCOMPARE(nav()->topViewController(), page);

        // Left within the range: the price exactly as typed, reported.
        QN_TYPE(cell->goodsPriceTextField(), "8.8");
        QN_TAP(cell->goodsStockTextField());
        QCOMPARE(cell->itemModel()->editPrice, QStringLiteral("8.8"));
        QVERIFY(bar->confirmButton()->isEnabled());
        QN_TYPE(cell->goodsStockTextField(), "7");
        QVERIFY(page->sectionView(0)->pointView()->isVisible());
        QN_TAP(bar->confirmButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        QVERIFY(pageGone(page));
        QCOMPARE(m_handBacks, 1);
        QCOMPARE(m_handedBack.get(), row.get());

        const QJsonObject entry = m_gateway->lastParam(kPageSaveRoute).value("skuList").toArray().first().toObject();
        QCOMPARE(entry.value("salePrice"), QJsonValue("8.8"));
        QCOMPARE(entry.value("editStockNum").toVariant().toLongLong(), 7);
        QCOMPARE(entry.value("availableStockNum").toVariant().toLongLong(), 10);
        const QJsonObject stored = pageStoredSku(*m_gateway, 81003, 810031);
        QCOMPARE(stored.value("salePrice").toString(), QStringLiteral("8.80"));
        QCOMPARE(stored.value("availableStockNum").toVariant().toLongLong(), 17);
        QCOMPARE(pageStoredSku(*m_gateway, 81003, 810032).value("availableStockNum").toVariant().toLongLong(), 4);
    }

    // A distribution amount above its bound becomes the bound; switching the direction changes
    // the placeholder only: the amount is not checked again and counts in the new direction at
    // the save, where the store refuses removing more than it holds.
    void distributionAmountsHeldToTheirBounds()
    {
        auto *page = openByName(rowOf(81003));
        QVERIFY(page);
        QN_TAP(page->sectionView(1));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 1);
        QVERIFY(cell);
        QN_TYPE(cell->goodsStockTextField(), "100");
        QCOMPARE(cell->goodsStockTextField()->text(), QStringLiteral("100"));
        QCOMPARE(cell->itemModel()->editStock, QStringLiteral("5"));
        QN_TAP(cell->moreLessSegmentedControl()->segment(1));
        QCOMPARE(cell->goodsStockTextField()->placeholderText(), QStringLiteral("最多可减少4"));
        QCOMPARE(cell->itemModel()->editStock, QStringLiteral("5"));
        QCOMPARE(cell->goodsStockTextField()->text(), QStringLiteral("100"));
        QCOMPARE(cell->itemModel()->stockChange(), qint64(-5));
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("减少的库存不能超过当前库存")));
        QVERIFY(QNTestRunner::waitFor([page] { return !page->isLoadingShown(); }));
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(pageStoredSku(*m_gateway, 81003, 810032).value("availableStockNum").toVariant().toLongLong(), 4);
        // Typed again in the new direction, the amount is held to that direction's bound.
        QN_TYPE(cell->goodsStockTextField(), "9");
        QCOMPARE(cell->itemModel()->editStock, QStringLiteral("4"));
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(pageGone(page));
        QCOMPARE(pageStoredSku(*m_gateway, 81003, 810032).value("availableStockNum").toVariant().toLongLong(), 0);
        QCOMPARE(pageStoredSku(*m_gateway, 81003, 810032).value("salePrice").toString(), QStringLiteral("8.00"));
    }

    // A distribution price left with a final point is kept exactly as typed; the store reads it
    // as the whole amount.
    void distributionPriceKeptAsTyped()
    {
        auto *page = openByName(rowOf(81003));
        QVERIFY(page);
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsPriceTextField(), "8.");
        QCOMPARE(cell->itemModel()->editPrice, QString());
        QN_TAP(cell->goodsStockTextField());
        QCOMPARE(cell->itemModel()->editPrice, QStringLiteral("8."));
        QVERIFY(page->bottomView()->confirmButton()->isEnabled());
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(pageGone(page));
        const QJsonObject entry = m_gateway->lastParam(kPageSaveRoute).value("skuList").toArray().first().toObject();
        QCOMPARE(entry.value("salePrice"), QJsonValue("8."));
        QCOMPARE(pageStoredSku(*m_gateway, 81003, 810031).value("salePrice").toString(), QStringLiteral("8.00"));
    }

    // Paid-coupon goods: the coupon tip after the answer, and no more typed than the coupon allows
    // (10 coupons / 3 per unit - 2 in stock = 1).
    void paidCouponLimitWhileTyping()
    {
        auto *page = openByName(rowOf(81004));
        QVERIFY(page);
        QCOMPARE(page->headerView()->height(), 100);
        QCOMPARE(page->headerView()->tipString(), QStringLiteral("付费券商品库存需 ≤ ( 优惠券库存 / 单件发放数量 )"));
        QCOMPARE(page->tableViewHeightForHeaderInSection(page->tableView(), 0), 45.0);
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QCOMPARE(cell->goodsStockTextField()->placeholderText(), QStringLiteral("最多可增加1"));
        QN_TYPE(cell->goodsStockTextField(), "2");
        QVERIFY(QNTestToast::consume(QStringLiteral("超出可修改数量")));
        QCOMPARE(cell->goodsStockTextField()->text(), QString());
        QN_TYPE(cell->goodsStockTextField(), "1");
        QCOMPARE(cell->itemModel()->editStock, QStringLiteral("1"));
        // Reducing is not bounded by the coupon.
        QN_TAP(cell->moreLessSegmentedControl()->segment(1));
        QCOMPARE(cell->goodsStockTextField()->placeholderText(), QStringLiteral("请输入库存减少数量"));
        QN_TYPE(cell->goodsStockTextField(), "2");
        QCOMPARE(cell->itemModel()->editStock, QStringLiteral("2"));
        // Back to adding, the amount is not checked again: it stays and counts as an addition,
        // which the store refuses past what the coupon allows.
        QN_TAP(cell->moreLessSegmentedControl()->segment(0));
        QCOMPARE(cell->goodsStockTextField()->placeholderText(), QStringLiteral("最多可增加1"));
        QVERIFY(!QNTestToast::shown(QStringLiteral("超出可修改数量")));
        QCOMPARE(cell->itemModel()->editStock, QStringLiteral("2"));
        QCOMPARE(cell->goodsStockTextField()->text(), QStringLiteral("2"));
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("付费券商品库存需 ≤ ( 优惠券库存 / 单件发放数量 )")));
        QVERIFY(QNTestRunner::waitFor([page] { return !page->isLoadingShown(); }));
        QCOMPARE(nav()->topViewController(), page);
    }

    // Own goods with sale attributes: 75-high headers naming the values, footers 15 between the
    // sections and 0.1 after the last, fold marks and the bar's control following the count.
    void sectionsFoldAndUnfold()
    {
        auto *page = openByName(rowOf(81002));
        QVERIFY(page);
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 3);
        QCOMPARE(page->headerView()->height(), 75);
        QVERIFY(!page->headerView()->showTipsContent());
        QVERIFY(!page->headerView()->tipsLabel()->isVisible());
        for (int section = 0; section < 3; ++section)
            QCOMPARE(table->numberOfRowsInSection(section), 0);
        QCOMPARE(page->tableViewHeightForHeaderInSection(table, 0), 75.0);
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 0), 15.0);
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 1), 15.0);
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 2), 0.1);
        ECGoodsStockUpdateSectionView *first = page->sectionView(0);
        QCOMPARE(first->goodsStyleLabel()->text(), QStringLiteral("S"));
        QCOMPARE(first->goodsPriceLabel()->text(), QStringLiteral("价格：￥8.50"));
        QCOMPARE(first->goodsStockLabel()->text(), QStringLiteral("库存：3"));
        QVERIFY(!first->goodsNoStylePriceLabel()->isVisible());
        QCOMPARE(first->foldPicture(), QStringLiteral("EC_Goods_Update_FlowOn"));
        ECGoodsStockUpdateBottomVIew *bar = page->bottomView();
        QCOMPARE(bar->bottomButtonType(), 0u);

        QN_TAP(page->sectionView(0));
        QCOMPARE(page->viewModel()->unFoldNum(), 1);
        QCOMPARE(bar->foldTitleLabel()->text(), QStringLiteral("全部折叠"));
        QN_TAP(page->sectionView(1));
        QCOMPARE(page->viewModel()->unFoldNum(), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 1);
        QCOMPARE(page->sectionView(1)->foldPicture(), QStringLiteral("EC_Goods_Update_FlowOff"));
        QN_TAP(page->sectionView(0));
        QN_TAP(page->sectionView(1));
        QCOMPARE(page->viewModel()->unFoldNum(), 0);
        QCOMPARE(bar->foldTitleLabel()->text(), QStringLiteral("全部展开"));

        QN_TAP(bar->foldButton());
        for (int section = 0; section < 3; ++section)
            QCOMPARE(table->numberOfRowsInSection(section), 1);
        QCOMPARE(bar->foldTitleLabel()->text(), QStringLiteral("全部折叠"));
        QN_TAP(bar->foldButton());
        for (int section = 0; section < 3; ++section)
            QCOMPARE(table->numberOfRowsInSection(section), 0);
        QCOMPARE(bar->foldTitleLabel()->text(), QStringLiteral("全部展开"));
    }

    // An input survives folding: the record keeps it and the row shows it again.
    void inputSurvivesFolding()
    {
        auto *page = openByName(rowOf(81002));
        QVERIFY(page);
        QN_TAP(page->sectionView(2));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 2);
        QVERIFY(cell);
        QN_TYPE(cell->goodsPriceTextField(), "12.");
        QCOMPARE(cell->itemModel()->editPrice, QStringLiteral("12"));
        QN_TYPE(cell->goodsStockTextField(), "9");
        QN_TAP(page->sectionView(2));
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 0);
        QN_TAP(page->sectionView(2));
        cell = inputRow(page, 2);
        QVERIFY(cell);
        QCOMPARE(cell->goodsPriceTextField()->text(), QStringLiteral("12"));
        QCOMPARE(cell->goodsStockTextField()->text(), QStringLiteral("9"));
        QVERIFY(page->sectionView(2)->pointView()->isVisible());
        QVERIFY(!page->sectionView(0)->pointView()->isVisible());
    }

    // Keystrokes into the price and stock fields of own goods: what the field keeps.
    void keystrokesIntoTheFields_data()
    {
        QTest::addColumn<bool>("price"); // else the stock field
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a point first") << true << "." << "0." << "";
        QTest::newRow("second point") << true << "1.2.3" << "1.23" << "";
        QTest::newRow("third decimal") << true << "12.345" << "12.34" << "";
        QTest::newRow("leading zero") << true << "05" << "0" << "";
        QTest::newRow("letters") << true << "1a2" << "12" << "";
        QTest::newRow("tenth integer digit") << true << "1234567890" << "123456789" << "超出最大长度";
        QTest::newRow("stock digits only") << false << "1.5-" << "15" << "";
        QTest::newRow("stock leading zero") << false << "05" << "0" << "";
        QTest::newRow("seventh stock digit") << false << "1234567" << "123456" << "超出最大长度";
    }
    void keystrokesIntoTheFields()
    {
        QFETCH(bool, price);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        auto *page = openByName(rowOf(81001));
        QVERIFY(page);
        QCOMPARE(page->headerView()->height(), 75);
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QLineEdit *field = price ? static_cast<QLineEdit *>(cell->goodsPriceTextField()) : cell->goodsStockTextField();
        QN_TYPE(field, typed);
        QCOMPARE(field->text(), shown);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        else
            QVERIFY(!QNTestToast::shown(QStringLiteral("超出最大长度")));
    }

    // A digit typed in front of a price is taken where it was typed; once the price has two
    // decimals nothing more is taken, in front of the point neither.
    void editAppliedAtTheCaret()
    {
        auto *page = openByName(rowOf(81001));
        QVERIFY(page);
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsPriceTextField(), "2.3");
        QN_KEY(cell->goodsPriceTextField(), Qt::Key_Home);
        QTest::keyClicks(cell->goodsPriceTextField(), QStringLiteral("1"));
        QCOMPARE(cell->goodsPriceTextField()->text(), QStringLiteral("12.3"));
        QN_KEY(cell->goodsPriceTextField(), Qt::Key_End);
        QTest::keyClicks(cell->goodsPriceTextField(), QStringLiteral("4"));
        QCOMPARE(cell->goodsPriceTextField()->text(), QStringLiteral("12.34"));
        QN_KEY(cell->goodsPriceTextField(), Qt::Key_Home);
        QTest::keyClicks(cell->goodsPriceTextField(), QStringLiteral("5"));
        QCOMPARE(cell->goodsPriceTextField()->text(), QStringLiteral("12.34"));
        QCOMPARE(cell->itemModel()->editPrice, QStringLiteral("12.34"));
    }

    // The confirm button takes taps only after an edit, and stays enabled when the input is
    // emptied again; the emptied SKU is saved with its own price and no change.
    void confirmAfterTheFirstEdit()
    {
        auto *page = openByName(rowOf(81001));
        QVERIFY(page);
        QPushButton *confirm = page->bottomView()->confirmButton();
        QVERIFY(!confirm->isEnabled());
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsStockTextField(), "5");
        QVERIFY(confirm->isEnabled());
        QN_KEY(cell->goodsStockTextField(), Qt::Key_Backspace);
        QCOMPARE(cell->goodsStockTextField()->text(), QString());
        QVERIFY(confirm->isEnabled());
        QN_TAP(confirm);
        QVERIFY(pageGone(page));
        const QJsonObject entry = m_gateway->lastParam(kPageSaveRoute).value("skuList").toArray().first().toObject();
        QCOMPARE(entry.value("salePrice"), QJsonValue("12.50"));
        QCOMPARE(entry.value("editStockNum").toVariant().toLongLong(), 0);
        QCOMPARE(pageStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 20);
    }

    // A refused save shows the store's message and keeps the page and every edit; the next tap
    // saves.
    void refusedSaveKeepsTheEdits()
    {
        auto *page = openByName(rowOf(81001));
        QVERIFY(page);
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TAP(cell->moreLessSegmentedControl()->segment(1));
        QN_TYPE(cell->goodsStockTextField(), "21");
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("减少的库存不能超过当前库存")));
        QVERIFY(QNTestRunner::waitFor([page] { return !page->isLoadingShown(); }));
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(m_handBacks, 0);
        QCOMPARE(cell->goodsStockTextField()->text(), QStringLiteral("21"));
        QN_TYPE(cell->goodsStockTextField(), "20");
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(pageGone(page));
        QCOMPARE(pageStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 0);
    }

    // The answer of a save is lost after the store moved the stock: the SKUs read again show the
    // save made, so the page goes back as after a success and hands the row on, told
    // "网络异常，已刷新最新状态"; the stock moved once and no failure was told.
    void lostAnswerOfASave_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfASave()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        const ECGoodsListModelPtr row = rowOf(81001);
        auto *page = openByName(row);
        QVERIFY(page);
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsStockTextField(), "5");
        QN_TYPE(cell->goodsPriceTextField(), "12.5");
        m_gateway->setBehaviour(kPageSaveRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kPageSaveRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(pageGone(page));
        QCOMPARE(m_handBacks, 1);
        QCOMPARE(m_handedBack.get(), row.get());
        const QJsonObject stored = pageStoredSku(*m_gateway, 81001, 810011);
        QCOMPARE(stored.value("availableStockNum").toVariant().toLongLong(), 25);
        QCOMPARE(stored.value("salePrice").toString(), QStringLiteral("12.50"));
        QCOMPARE(m_gateway->count(kPageSaveRoute), 1);
        QVERIFY(!pageSaveIds(*m_gateway).first().isEmpty());
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改成功")));
    }

    // A lost answer whose re-read fails too: the failure is told and the page keeps every edit;
    // the next confirm resends under the same request id, and the store, which moved the stock
    // the first time, moves nothing again. Other edits are a new action with a new id.
    void resendAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        auto *page = openByName(rowOf(81001));
        QVERIFY(page);
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsStockTextField(), "5");
        m_gateway->setBehaviour(kPageSaveRoute, ECTestLostAnswer::behaviour(QStringLiteral("reset after the change")));
        SandboxGateway::Behaviour readDown;
        readDown.httpStatus = 502;
        readDown.malformedBody = true;
        readDown.times = 1;
        m_gateway->setBehaviour(kPageQueryRoute, readDown);
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("无法连接服务器，请稍后重试")));
        QVERIFY(QNTestRunner::waitFor([page] { return !page->isLoadingShown(); }));
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(m_handBacks, 0);
        QCOMPARE(cell->goodsStockTextField()->text(), QStringLiteral("5"));
        QCOMPARE(pageStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 25);

        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(pageGone(page));
        QCOMPARE(m_handBacks, 1);
        QCOMPARE(pageStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 25);
        const QStringList ids = pageSaveIds(*m_gateway);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());

        // The page opened again shows the stock moved once; another change is a new action.
        page = openByName(rowOf(81001));
        QVERIFY(page);
        QN_TAP(page->sectionView(0));
        cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsStockTextField(), "5");
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(pageGone(page));
        QCOMPARE(pageStoredSku(*m_gateway, 81001, 810011).value("availableStockNum").toVariant().toLongLong(), 30);
        const QJsonObject entry = m_gateway->lastParam(kPageSaveRoute).value("skuList").toArray().first().toObject();
        QCOMPARE(entry.value("availableStockNum").toVariant().toLongLong(), 25);
        const QStringList all = pageSaveIds(*m_gateway);
        QCOMPARE(all.size(), 3);
        QVERIFY(all.last() != ids.first());
    }

    // What a by-name opener may hand over: the row shared, as a value or as a map, and a
    // mediator block; anything else leaves the field empty, and keys nobody asks for are ignored.
    void handOffParameters_data()
    {
        QTest::addColumn<int>("kind"); // 0 shared row, 1 row value, 2 JSON-like map, 3 a number
        QTest::addColumn<bool>("hasRow");
        QTest::newRow("shared row") << 0 << true;
        QTest::newRow("row value") << 1 << true;
        QTest::newRow("map") << 2 << true;
        QTest::newRow("wrong type") << 3 << false;
    }
    void handOffParameters()
    {
        QFETCH(int, kind);
        QFETCH(bool, hasRow);
        const ECGoodsListModelPtr row = rowOf(81003);
        QVariant value;
        switch (kind) {
        case 0: value = QVariant::fromValue(row); break;
        case 1: value = QVariant::fromValue(*row); break;
        case 2: value = QVariantMap{{QStringLiteral("goodsId"), "81003"}, {QStringLiteral("source"), 2},
                                    {QStringLiteral("title"), QStringLiteral("分销挂耳咖啡")}}; break;
        default: value = 42; break;
        }
        int calls = 0;
        const CTMediatorBlock block = [&calls](const QVariant &) { ++calls; };
        QStringList taken;
        const auto args = ECGoodsStockUpdateController::fromVariantMap(
            {{QStringLiteral("listModel"), value},
             {QStringLiteral("updatePriceStockBlock"), QVariant::fromValue(block)},
             {QStringLiteral("viewModel.listModel"), 1}},
            &taken);
        QCOMPARE(bool(args.listModel), hasRow);
        if (hasRow) {
            QCOMPARE(args.listModel->goodsId, 81003);
            QCOMPARE(args.listModel->source, 2);
        }
        if (kind == 0)
            QCOMPARE(args.listModel.get(), row.get());
        QVERIFY(!taken.contains(QStringLiteral("viewModel.listModel")));
        QVERIFY(args.updatePriceStockBlock);
        args.updatePriceStockBlock(row);
        QCOMPARE(calls, 1);
        // A block of another type is not taken.
        const auto noBlock = ECGoodsStockUpdateController::fromVariantMap(
            {{QStringLiteral("updatePriceStockBlock"), QStringLiteral("callback")}});
        QVERIFY(!noBlock.updatePriceStockBlock);
    }

    // Opened typed without a callback, a successful save just closes the page.
    void typedOpenWithoutCallback()
    {
        auto *page = ECGoodsStockUpdateController::open(nav()->topViewController(), {rowOf(81001), {}}, false);
        QVERIFY(page);
        QVERIFY(QNTestRunner::waitFor([page] { return page->tableView()->numberOfSections() == 1; }));
        QN_TAP(page->sectionView(0));
        ECGoodsStockUpdateTableViewCell *cell = inputRow(page, 0);
        QVERIFY(cell);
        QN_TYPE(cell->goodsPriceTextField(), "13");
        QN_TAP(page->bottomView()->confirmButton());
        QVERIFY(pageGone(page));
        QCOMPARE(pageStoredSku(*m_gateway, 81001, 810011).value("salePrice").toString(), QStringLiteral("13.00"));
        QCOMPARE(m_handBacks, 0);
    }

    // A read that fails leaves the page without sections and without the bar.
    void failedReadLeavesNothingToSave()
    {
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("31001");
        refuse.errmsg = QStringLiteral("商品不存在");
        m_gateway->setBehaviour(kPageQueryRoute, refuse);
        auto *page = openByName(rowOf(81001), false);
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("商品不存在")));
        QVERIFY(QNTestRunner::waitFor([page] { return !page->isLoadingShown(); }));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->hasBottomView());
        QVERIFY(!page->bottomView()->isVisible());
        QVERIFY(page->tableView()->tableHeaderView() != page->headerView());
        QVERIFY(!page->headerView()->isVisible());
    }

    // Answers whose every field holds a value of another kind, or that are no JSON at all, end
    // the loading and leave a page that still answers taps; nothing crashes.
    void unreadableAnswersNeverCrash_data()
    {
        QTest::addColumn<bool>("wrongTypes");
        QTest::newRow("wrong types") << true;
        QTest::newRow("not JSON") << false;
    }
    void unreadableAnswersNeverCrash()
    {
        QFETCH(bool, wrongTypes);
        SandboxGateway::Behaviour broken;
        broken.wrongTypes = wrongTypes;
        broken.malformedBody = !wrongTypes;
        m_gateway->setBehaviour(kPageQueryRoute, broken);
        auto *page = openByName(rowOf(81002), false);
        QVERIFY(page);
        QVERIFY(QNTestRunner::waitFor([page] { return !page->isLoadingShown(); }));
        QVERIFY(QNTestToast::appears());
        for (int section = 0; section < page->tableView()->numberOfSections(); ++section)
            QCOMPARE(page->tableView()->numberOfRowsInSection(section), 0);
        if (page->hasBottomView())
            QN_TAP(page->bottomView()->foldButton());
    }

    // While the read is on its way the loading view shows; a page closed before the answer
    // arrives is left alone by it.
    void answerAfterThePageWentChangesNothing()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_gateway->setBehaviour(kPageQueryRoute, hold);
        QPointer<ECGoodsStockUpdateController> page = openByName(rowOf(81001), false);
        QVERIFY(page);
        QVERIFY(QNTestRunner::waitFor([this] { return m_gateway->heldCount(kPageQueryRoute) == 1; }));
        QVERIFY(page->isLoadingShown());
        nav()->popViewControllerAnimated(false);
        QVERIFY(QNTestRunner::waitFor([&page] { return page.isNull(); }));
        m_gateway->release(kPageQueryRoute);
        QVERIFY(QNTestRunner::waitFor([] { return QNTestTransfers::running() == 0; }));
        QCOMPARE(m_handBacks, 0);
    }
};

QN_TEST_MAIN(tst_ECGoodsStockUpdateController)
#include "tst_ECGoodsStockUpdateController.moc"
