// The ship goods list on a page, through real taps: rows as drawn (check marks, tags, price,
// warehouse, quantity, the after-sale mask, the distribution explanation), the select-all bar,
// row taps with and without the split permission, the quantity box opening the editor and the
// edited quantity coming back in the row and the choice; the list handed in again, keeping the
// rows whose line came back equal; the explanation cell and the package goods strip.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECEditSendGoodNumView.h"
#include "ECEditSendGoodsNumVC.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderDistributionGoodsDesCell.h"
#include "ECOrderGoodsListHeaderView.h"
#include "ECOrderSendGoodsListCell.h"
#include "ECOrdersGoodsListController.h"
#include "ECOrdersGoodsListFooterView.h"
#include "ECTagTextLabel.h"
#include "ECTagView.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNLine.h"
#include "QNMainWindow.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNUserInput.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
void shipListBusinessLine(const char *bizSign)
{
    QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), QString::fromLatin1(bizSign)}},
                            QStringLiteral("AMSelAccountModel"));
}

// A line as the ship detail sends it.
ECOrderGoodsModel shipListLine(const QString &id, const QJsonObject &json = {})
{
    QJsonObject base{{"id", id},           {"goodsTitle", "纯棉T恤" + id}, {"skuName", "白色 M"},
                     {"skuNum", "4"},      {"price", 12.5},                {"unDeliverySkuNum", 4},
                     {"imageUrl", ""},     {"rightsStatus", 0},            {"goodsSourceType", 1}};
    for (auto it = json.begin(); it != json.end(); ++it)
        base.insert(it.key(), it.value());
    return QNModelMapper::map<ECOrderGoodsModel>(base);
}

const QJsonObject kShipListAfterSale{{"rightsStatus", 1}, {"rightsStatusName", "售后中"}};
const QJsonObject kShipListDistribution{{"goodsSourceType", 2}};

// The ship page as far as the list is concerned: the list embedded at the height it asks for.
class ShipListHostPage : public QNBaseViewController
{
public:
    ECOrdersGoodsListController *list = nullptr;
    ShipListHostPage() { list = new ECOrdersGoodsListController(this); }
    void load(bool canSplit, const QList<ECOrderGoodsModel> &lines)
    {
        list->loadViewIfNeeded();
        list->setCanSplitPackage(canSplit);
        list->setBisSignType(ECStoreContext::current().bisSignType); // as the page hands its store
        list->setItemList(lines);
        list->setGeometry(0, 0, width(), int(list->viewHeight() + 0.5));
        list->show();
    }
};

QString shipListCheckImage(const ECOrderSendGoodsListCell *cell)
{
    return cell->selectBtn()->property("qnCheckImage").toString();
}

QStringList shipListChosenIds(const ECOrdersGoodsListController *list)
{
    QStringList ids;
    for (const ECOrderGoodsModel &line : list->selectGoodsArray())
        ids << line.ID;
    return ids;
}
} // namespace

class tst_ECShipGoodsList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    ShipListHostPage *hostWith(bool canSplit, const QList<ECOrderGoodsModel> &lines)
    {
        auto *page = m_stage.push(new ShipListHostPage);
        page->load(canSplit, lines);
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        shipListBusinessLine("VAVIrezorir");
    }

    // Two ordinary lines (one in after-sale state 2) and a distribution line, as drawn.
    void rowsAsDrawn()
    {
        QJsonObject tagged{{"tagInfo", QJsonObject{{"goodsBizTag", QJsonArray{QJsonObject{{"text", "新品"}}}}}}};
        const QList<ECOrderGoodsModel> lines{
            shipListLine("A", tagged),
            shipListLine("B", {{"rightsStatus", 2}, {"rightsStatusName", "售后完成"}}),
            shipListLine("C", kShipListDistribution)};
        ShipListHostPage *page = hostWith(true, lines);
        QNTableView *table = page->list->tableView();

        ECOrderSendGoodsListCell *a = page->list->cellAt({0, 0});
        QVERIFY(a);
        QCOMPARE(a->deliveryNumLabel()->text(), QStringLiteral("发货数量：4"));
        QCOMPARE(a->priceLabel()->text(), QStringLiteral("单价：12.50"));
        QCOMPARE(a->goodsTotalLabel()->text(), QStringLiteral("x4"));
        QCOMPARE(a->goodsDescribeLabel()->text(), QStringLiteral("白色 M"));
        QCOMPARE(a->warehouseLabel()->text(), QString());
        QVERIFY(a->goodsNameLabel()->label()->text().contains(QStringLiteral("新品")));
        QVERIFY(a->goodsNameLabel()->label()->text().contains(QStringLiteral("纯棉T恤A")));
        QVERIFY(a->selectBtn()->isVisible());
        QCOMPARE(shipListCheckImage(a), QStringLiteral("EX_Publick_Select"));
        QCOMPARE(a->goodsImageView()->geometry(), QRect(50, 10, 60, 60));
        QCOMPARE(a->goodsImageView()->contentMode(), PZImageView::ContentMode::ScaleAspectFill);
        QCOMPARE(a->goodsImageView()->cornerRadius(), 4.0);
        QVERIFY(a->footView()->isVisible()); // not the last row of its section
        QVERIFY(a->deliveryNumBgView()->isVisible());
        QVERIFY(!a->hasMaskView() || a->maskView()->isHidden());
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 155.0);
        // The separator 15 below the picture, 15 in from either side: half a point of "E1E0E6".
        auto *separator = qobject_cast<QNLineView *>(a->lineView());
        QVERIFY(separator);
        QCOMPARE(separator->points(), 0.5);
        QCOMPARE(separator->color(), QColor(QStringLiteral("#E1E0E6")));
        QCOMPARE(separator->geometry().top(), 10 + 60 + 15);
        QCOMPARE(separator->x(), 15);
        QCOMPARE(separator->width(), a->contentView()->width() - 30);

        ECOrderSendGoodsListCell *b = page->list->cellAt({0, 1});
        QVERIFY(b);
        QVERIFY(b->hasMaskView());
        QVERIFY(b->maskView()->isVisible());
        QVERIFY(b->statusLabel()->isVisible());
        QCOMPARE(b->statusLabel()->text(), QStringLiteral("售后完成"));
        QVERIFY(b->deliveryNumBgView()->isHidden());
        QCOMPARE(shipListCheckImage(b), QStringLiteral("EX_Publick_Select")); // still follows the choice
        QVERIFY(!b->footView()->isVisible());
        QCOMPARE(table->rectForRowAtIndexPath({0, 1}).height(), 145.0);

        ECOrderSendGoodsListCell *c = page->list->cellAt({1, 0});
        QVERIFY(c);
        QVERIFY(c->selectBtn()->isVisible());
        QVERIFY(!c->selectBtn()->isEnabled());
        QCOMPARE(shipListCheckImage(c), QStringLiteral("EX_Publick_Disable"));

        auto *explanation = qobject_cast<ECOrdersGoodsListFooterView *>(table->headerViewForSection(1));
        QVERIFY(explanation);
        QCOMPARE(explanation->desLabel()->text(), QStringLiteral("说明：分销市场的商品由供货商进行发货"));
        QCOMPARE(explanation->height(), 30);

        // The bar sits above the table; together they are exactly as high as the list says.
        QVERIFY(page->list->tableHeaderView()->isVisible());
        QCOMPARE(table->y(), 40);
        QVERIFY2(qAbs(table->contentHeight() + 40 - page->list->viewHeight()) < 0.5, // the spacers of hundredths
                 qPrintable(QStringLiteral("%1 %2").arg(table->contentHeight()).arg(page->list->viewHeight())));
        QCOMPARE(page->list->checkHeader()->countLabel()->text(), QStringLiteral("已选 2 个"));
        QCOMPARE(page->list->checkHeader()->selectBtn()->text().trimmed(), QStringLiteral("全选")); // two chosen, one without after-sale
    }

    void warehouseLine_data()
    {
        QTest::addColumn<QByteArray>("businessLine");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new retail with a name") << QByteArray("ZIZurUruzez") << "一号仓" << "仓库：一号仓";
        QTest::newRow("new retail without a name") << QByteArray("ZIZurUruzez") << "" << "";
        QTest::newRow("e-commerce hides it") << QByteArray("VAVIrezorir") << "一号仓" << "";
    }

    void warehouseLine()
    {
        QFETCH(QByteArray, businessLine);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        shipListBusinessLine(businessLine.constData());
        ShipListHostPage *page = hostWith(true, {shipListLine("A", {{"warehouseName", name}})});
        ECOrderSendGoodsListCell *cell = page->list->cellAt({0, 0});
        QVERIFY(cell);
        QCOMPARE(cell->warehouseLabel()->text(), shown);
    }

    // One ordinary line and one distribution line: no bar, no check marks, the line chosen.
    void singleLineNoChoice()
    {
        ShipListHostPage *page =
            hostWith(true, {shipListLine("A", {{"unDeliverySkuNum", 2}}), shipListLine("D", kShipListDistribution)});
        QCOMPARE(page->list->viewHeight(), 330.0);
        QVERIFY(!page->list->isBeatchSend());
        QVERIFY(!page->list->tableHeaderView() || page->list->tableHeaderView()->isHidden());
        QCOMPARE(page->list->tableView()->y(), 0);
        ECOrderSendGoodsListCell *a = page->list->cellAt({0, 0});
        QVERIFY(a);
        QVERIFY(a->selectBtn()->isHidden());
        QCOMPARE(a->goodsImageView()->x(), 15);
        QVERIFY(page->list->cellAt({1, 0})->selectBtn()->isHidden());
        QN_TAP_ROW(page->list->tableView(), {0, 0});
        QCOMPARE(shipListChosenIds(page->list), QStringList{"A"});
        QCOMPARE(page->list->selectGoodsArray().first().editDeliverySkuNum(), qint64(2));
    }

    // Row taps: the after-sale line stays out, a tapped line leaves and comes back at the end,
    // and the bar's count and check follow.
    void rowTaps()
    {
        ShipListHostPage *page = hostWith(true, {shipListLine("A"), shipListLine("B", kShipListAfterSale), shipListLine("C")});
        ECOrderGoodsListHeaderView *header = page->list->checkHeader();
        QCOMPARE(header->countLabel()->text(), QStringLiteral("已选 2 个"));
        QCOMPARE(header->selectBtn()->text().trimmed(), QStringLiteral("取消全选"));
        QVERIFY(header->isEnabled());
        QCOMPARE(shipListCheckImage(page->list->cellAt({0, 1})), QStringLiteral("EX_Publick_UnSelect"));

        QN_TAP_ROW(page->list->tableView(), {0, 1});
        QCOMPARE(shipListChosenIds(page->list), (QStringList{"A", "C"}));

        QN_TAP_ROW(page->list->tableView(), {0, 0});
        QCOMPARE(shipListChosenIds(page->list), QStringList{"C"});
        QCOMPARE(header->countLabel()->text(), QStringLiteral("已选 1 个"));
        QCOMPARE(header->selectBtn()->text().trimmed(), QStringLiteral("全选"));
        QCOMPARE(shipListCheckImage(page->list->cellAt({0, 0})), QStringLiteral("EX_Publick_UnSelect"));

        QN_TAP_ROW(page->list->tableView(), {0, 0});
        QCOMPARE(shipListChosenIds(page->list), (QStringList{"C", "A"}));
        QCOMPARE(header->selectBtn()->text().trimmed(), QStringLiteral("取消全选"));
        QCOMPARE(shipListCheckImage(page->list->cellAt({0, 0})), QStringLiteral("EX_Publick_Select"));
        QVERIFY(page->list->unshippableSelectionMessage().isEmpty());
    }

    // The header off and on again, through its button.
    void selectAllBar()
    {
        ShipListHostPage *page = hostWith(true, {shipListLine("A"), shipListLine("B"), shipListLine("C")});
        ECOrderGoodsListHeaderView *header = page->list->checkHeader();
        QCOMPARE(header->countLabel()->text(), QStringLiteral("已选 3 个"));
        QCOMPARE(header->selectBtn()->text().trimmed(), QStringLiteral("取消全选"));
        QN_TAP(header->selectBtn());
        QVERIFY(page->list->selectGoodsArray().isEmpty());
        QCOMPARE(header->countLabel()->text(), QStringLiteral("已选 0 个"));
        QCOMPARE(header->selectBtn()->text().trimmed(), QStringLiteral("全选"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(shipListCheckImage(page->list->cellAt({0, row})), QStringLiteral("EX_Publick_UnSelect"));
        QN_TAP_ROW(page->list->tableView(), {0, 2});
        QN_TAP(header->selectBtn());
        QCOMPARE(shipListChosenIds(page->list), (QStringList{"A", "B", "C"}));
        QCOMPARE(header->countLabel()->text(), QStringLiteral("已选 3 个"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(shipListCheckImage(page->list->cellAt({0, row})), QStringLiteral("EX_Publick_Select"));
    }

    // Every ordinary line in after-sale: nothing chosen, the header takes no taps.
    void allInAfterSale()
    {
        ShipListHostPage *page = hostWith(true, {shipListLine("A", kShipListAfterSale), shipListLine("B", kShipListAfterSale)});
        QVERIFY(page->list->selectGoodsArray().isEmpty());
        QVERIFY(!page->list->checkHeader()->isEnabled());
        QVERIFY(QNUserInput::whyUnreachable(page->list->checkHeader()->selectBtn()).contains(QStringLiteral("disabled")));
    }

    // The order may not be split: all start chosen with their marks, a row tap only says so,
    // the header and the quantity boxes take no taps, and the full quantities go.
    void noSplit()
    {
        ShipListHostPage *page = hostWith(false, {shipListLine("A"), shipListLine("B"), shipListLine("C")});
        QCOMPARE(shipListChosenIds(page->list), (QStringList{"A", "B", "C"}));
        QVERIFY(!page->list->checkHeader()->isEnabled());
        ECOrderSendGoodsListCell *b = page->list->cellAt({0, 1});
        QVERIFY(b->selectBtn()->isVisible());
        QVERIFY(!b->canEdit());
        QN_TAP_ROW(page->list->tableView(), {0, 1});
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("商品不可以编辑"));
        QCOMPARE(shipListChosenIds(page->list), (QStringList{"A", "B", "C"}));
        QNSVP::dismissAll();
        QWidget *box = b->deliveryNumBgView();
        QN_TAP(b, box->mapTo(b, box->rect().center()));
        QVERIFY(!page->list->sendGoodsNumVC()->isShowing());
        for (const ECOrderGoodsModel &line : page->list->selectGoodsArray())
            QCOMPARE(line.editDeliverySkuNum(), qint64(4));
    }

    // A chosen line's quantity box opens the editor with its units; the saved number comes
    // back in the row and in the choice, which is otherwise unchanged.
    void quantityEdited()
    {
        ShipListHostPage *page = hostWith(true, {shipListLine("A"), shipListLine("B", {{"unDeliverySkuNum", 3}})});
        ECOrderSendGoodsListCell *b = page->list->cellAt({0, 1});
        QVERIFY(b->canEdit());
        QN_TAP(b->deliveryNumBgView());
        ECEditSendGoodsNumVC *editor = page->list->sendGoodsNumVC();
        QVERIFY(editor->isShowing());
        ECEditSendGoodNumView *popup = editor->sendGoodNumView();
        QCOMPARE(popup->goodsNumLabel()->text(), QStringLiteral("可发货数量：3件"));
        QCOMPARE(popup->goodsNumTextField()->text(), QStringLiteral("3"));
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("2"));
        QN_TAP(popup->sureBtn());
        QVERIFY(!editor->isShowing());
        QCOMPARE(page->list->cellAt({0, 1})->deliveryNumLabel()->text(), QStringLiteral("发货数量：2"));
        const QList<ECOrderGoodsModel> chosen = page->list->selectGoodsArray();
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).editDeliverySkuNum(), qint64(4));
        QCOMPARE(chosen.at(1).editDeliverySkuNum(), qint64(2));
        QCOMPARE(page->list->checkHeader()->countLabel()->text(), QStringLiteral("已选 2 个"));

        // Opened again, the editor starts from the stored quantity.
        QN_TAP(page->list->cellAt({0, 1})->deliveryNumBgView());
        QCOMPARE(editor->sendGoodNumView()->goodsNumTextField()->text(), QStringLiteral("2"));
        QN_TAP(editor->sendGoodNumView()->cannalBtn());
        QCOMPARE(page->list->selectGoodsArray().at(1).editDeliverySkuNum(), qint64(2));
    }

    // The page hands the whole list in again on every answer: a row whose line came back equal
    // keeps its cell as drawn, a changed line or permission is drawn anew, and either way the
    // row's quantity box edits the list's current line.
    void listHandedInAgain_data()
    {
        QTest::addColumn<bool>("canSplitAgain");
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("same lines") << true << QJsonObject() << true << QStringLiteral("发货数量：3");
        QTest::newRow("fewer units to ship") << true << QJsonObject{{"unDeliverySkuNum", 2}} << false << QStringLiteral("发货数量：2");
        QTest::newRow("another title") << true << QJsonObject{{"goodsTitle", "亚麻衬衫"}} << false << QStringLiteral("发货数量：3");
        QTest::newRow("now in after-sale") << true << kShipListAfterSale << false << QStringLiteral("发货数量：3");
        QTest::newRow("split no longer allowed") << false << QJsonObject() << false << QStringLiteral("发货数量：3");
    }
    void listHandedInAgain()
    {
        QFETCH(bool, canSplitAgain);
        QFETCH(QJsonObject, change);
        QFETCH(bool, kept);
        QFETCH(QString, quantity);
        ShipListHostPage *page = hostWith(true, {shipListLine("A"), shipListLine("B", {{"unDeliverySkuNum", 3}})});
        ECOrderSendGoodsListCell *before = page->list->cellAt({0, 1});
        QVERIFY(before);
        const int fills = before->dataFillCount();

        QJsonObject changed{{"unDeliverySkuNum", 3}};
        for (auto it = change.begin(); it != change.end(); ++it)
            changed.insert(it.key(), it.value());
        page->load(canSplitAgain, {shipListLine("A"), shipListLine("B", changed)});
        ECOrderSendGoodsListCell *after = page->list->cellAt({0, 1});
        QVERIFY(after);
        QCOMPARE(after == before && after->dataFillCount() == fills, kept);
        QCOMPARE(after->deliveryNumLabel()->text(), quantity);
        QCOMPARE(after->statusLabel()->text(), change.contains("rightsStatusName") ? QStringLiteral("售后中") : QString());
        QCOMPARE(after->canEdit(), canSplitAgain && !change.contains("rightsStatus"));
        if (!after->canEdit())
            return;
        QN_TAP(after->deliveryNumBgView());
        ECEditSendGoodsNumVC *editor = page->list->sendGoodsNumVC();
        QVERIFY(editor->isShowing());
        QN_TYPE(editor->sendGoodNumView()->goodsNumTextField(), QStringLiteral("1"));
        QN_TAP(editor->sendGoodNumView()->sureBtn());
        QCOMPARE(page->list->cellAt({0, 1})->deliveryNumLabel()->text(), QStringLiteral("发货数量：1"));
        QCOMPARE(page->list->selectGoodsArray().size(), 2);
        QCOMPARE(page->list->selectGoodsArray().at(1).editDeliverySkuNum(), qint64(1));
    }

    // An unchosen line's quantity box is no button: the tap is the row's and opens no editor.
    void unchosenQuantityBox()
    {
        ShipListHostPage *page = hostWith(true, {shipListLine("A"), shipListLine("B")});
        QN_TAP_ROW(page->list->tableView(), {0, 0});
        ECOrderSendGoodsListCell *a = page->list->cellAt({0, 0});
        QVERIFY(!a->canEdit());
        QWidget *box = a->deliveryNumBgView();
        QN_TAP(a, box->mapTo(a, box->rect().center()));
        QVERIFY(!page->list->sendGoodsNumVC()->isShowing());
        QCOMPARE(shipListChosenIds(page->list), (QStringList{"B", "A"})); // the row took the tap
    }

    // The single ordinary line under after-sale is chosen, and its ship is refused with a
    // message instead of sending a line that may not go.
    void afterSaleChoiceRefused()
    {
        ShipListHostPage *page = hostWith(true, {shipListLine("A", kShipListAfterSale), shipListLine("D", kShipListDistribution)});
        QCOMPARE(shipListChosenIds(page->list), QStringList{"A"});
        QVERIFY(!page->list->cellAt({0, 0})->canEdit());
        QCOMPARE(page->list->unshippableSelectionMessage(), QStringLiteral("订单中存在售后商品，请前往售后列表处理"));
    }

    void emptyList()
    {
        ShipListHostPage *page = hostWith(true, {});
        QCOMPARE(page->list->viewHeight(), 0.0);
        QVERIFY(page->list->selectGoodsArray().isEmpty());
        QCOMPARE(page->list->tableView()->totalRows(), 0);
    }

    void explanationCell()
    {
        ECOrderDistributionGoodsDesCell cell;
        QCOMPARE(cell.desLabel()->text(), QStringLiteral("说明：分销市场的商品由供货商进行发货"));
        cell.setDesStr(QStringLiteral("说明：分销市场的商品由供货商进行备货"));
        QCOMPARE(cell.desLabel()->text(), QStringLiteral("说明：分销市场的商品由供货商进行备货"));
        QCOMPARE(cell.desLabel()->textFormat(), Qt::PlainText);
        ECOrdersGoodsListFooterView footer;
        footer.setDesStr(QStringLiteral("<b>说明</b>"));
        QCOMPARE(footer.desLabel()->text(), QStringLiteral("<b>说明</b>"));
        QCOMPARE(footer.desLabel()->textFormat(), Qt::PlainText);
    }

    // The package strip: 60-point pictures 15 apart, "N件" only with showCount.
    void goodsStrip()
    {
        auto *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(nullptr);
        std::unique_ptr<ECGoodsBeatchedGoodsHCell> owner(cell);
        cell->resize(375, int(ECGoodsBeatchedGoodsHCell::kRowHeight));
        QList<ECOrderGoodsModel> lines;
        for (int i = 1; i <= 3; ++i)
            lines << shipListLine(QString::number(i), {{"deliverySkuNum", i}});
        cell->setDataList(lines);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(cell->imageViewAt(i)->geometry(), QRect(15 + i * 75, 15, 60, 60));
            QVERIFY(cell->countLabelAt(i)->isHidden());
            QCOMPARE(cell->countLabelAt(i)->text(), QStringLiteral("%1件").arg(i + 1));
        }
        cell->setShowCount(true);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!cell->countLabelAt(i)->isHidden());
        cell->setDataList(lines.mid(0, 1));
        QVERIFY(!cell->imageViewAt(0)->isHidden());
        QVERIFY(cell->imageViewAt(1)->isHidden());
        QCOMPARE(cell->stripView()->widget()->width(), 15 + 60 + 15);
    }
};

QN_TEST_MAIN(tst_ECShipGoodsList)
#include "tst_ECShipGoodsList.moc"
