// The goods cell: display values of an order line for the order list, the order detail and the
// price edit (code, SKU and warehouse lines, prices and their colours), the measured and cached
// row heights, the warehouse switch that must leave the line itself alone, and the rendered
// ordinary and virtual-goods layouts with their refund marks and the taps they report.

#include "QNTestMain.h"
#include "ECGoodsCell.h"
#include "ECGoodsCellViewModel.h"
#include "ECGlobalVariable.h"
#include "ECStoreContext.h"
#include "ECCurrencySetting.h"
#include "ECTagView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks the goods cell on two levels. Some tests turn one line of JSON into a model with
// goodsCellLine, fill an ECGoodsCellViewModel and read the display values and the height, without
// a cell; others push a GoodsCellTestPage whose table measures, builds and fills cells. In both,
// the store and the switches go into the view model before the line does, because filling works
// from them. The business line is a stored default shared by the tests, so a test wanting another
// one has to write it before it takes the current store.
constexpr const char *kGoodsCellNewRetail = "ZIZurUruzez";
// Under this sign a line shows neither its warehouse nor a combination, as
// warehouseOnlyInNewRetail checks.
constexpr const char *kGoodsCellECommerce = "VAVIrezorir";

// Call it before ECStoreContext::current(), whose business line follows this stored entry.
void goodsCellBusinessLine(const char *bizSign)
{
    QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), QString::fromLatin1(bizSign)}},
                            QStringLiteral("AMSelAccountModel"));
}

// A line as the server sends it: every field is optional.
ECOrderGoodsModel goodsCellLine(const QJsonObject &json)
{
    // insert replaces a key that is already there, so a test's own "skuAmount" wins over the 12
    // here. The count is text and the amount a number, so the mapping has to accept both kinds;
    // the "x2" expected in prices comes from this "2".
    QJsonObject base{{"id", "L1"}, {"goodsTitle", "纯棉T恤"}, {"skuNum", "2"}, {"skuAmount", 12}};
    for (auto it = json.begin(); it != json.end(); ++it)
        base.insert(it.key(), it.value());
    return QNModelMapper::map<ECOrderGoodsModel>(base);
}

// Whether the widget, as drawn, has pixels of exactly that colour (a text's solid strokes).
bool goodsCellDrawsColour(QWidget *widget, const QColor &colour)
{
    // Looks at the drawn pixels because a palette can hold the right colour while something else
    // decides what is painted. Smoothed edges of letters are blends, so a single exact pixel is
    // enough.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

// One goods message. It adds 45 to a row's height, but only while showGoodsMessage is on.
const QJsonObject kGoodsCellMessages{{"goodsMsgVoList", QJsonArray{QJsonObject{{"name", "刻字"}, {"value", "生日快乐"}}}}};

// A page with one table of goods cells, configured the way a caller does before filling.
class GoodsCellTestPage : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate,
                          public ECGoodsCellDelegate
{
public:
    // One delegate call as it arrived. The model is kept as the shared pointer that was passed, so
    // a test can compare it by identity with the page's own line.
    struct Tap
    {
        QString method;
        ECGoodsCell *cell = nullptr;
        QNBaseModelPtr model;
        std::optional<QNIndexPath> index;
    };

    // Shared with the cells. Measuring stores the height in the line and later calls return that
    // value, so a line to be measured anew needs a fresh object or its cellHeight set back to -1.
    QList<ECOrderGoodsModelPtr> lines;
    // Applied to the cell's view model and to the measuring one alike; if only one of them got it,
    // a row's height would not fit its content. May be empty, which leaves the default switches.
    std::function<void(ECGoodsCellViewModel *)> configure;
    QList<Tap> taps;
    QNTableView *table = nullptr;

    GoodsCellTestPage()
    {
        table = new QNTableView(QNTableView::Style::Plain, this);
        table->setDataSource(this);
        table->setDelegate(this);
    }

    // Null when the row has no cell or one of another class, so tests verify the pointer before
    // using it.
    ECGoodsCell *cellAt(int row) const { return qobject_cast<ECGoodsCell *>(table->cellForRowAtIndexPath({0, row})); }

    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(lines.size()); }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override
    {
        const ECOrderGoodsModelPtr &line = lines.at(indexPath.row);
        // The line's goodsType picks the layout: type 3 gives the virtual-goods cell with a reuse
        // identifier of its own, so the two layouts are not reused for each other.
        ECGoodsCell *cell = ECGoodsCell::cellFromTableView(tableView, line->goodsType);
        cell->viewModel()->store = ECStoreContext::current(); // as the page hands it
        // Runs on every fill, not once per cell: filling can turn switches off, and a reused
        // cell's view model may still carry what an earlier line turned off.
        if (configure)
            configure(cell->viewModel());
        cell->setDelegate(this, this);
        // Comes last, since filling reads the store and the switches set above.
        cell->setGoodsModel(line);
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override
    {
        // Measured off screen with a view model configured the same way.
        ECGoodsCellViewModel measuring;
        measuring.store = ECStoreContext::current(); // as the page hands it
        if (configure)
            configure(&measuring);
        // Passes the line itself and not a copy, because the height is stored in it. The row count
        // decides whether the 2-point gap is added, which the last line does not get.
        return measuring.cellHeight(*lines[indexPath.row], indexPath, lines.size());
    }

    // This callback and the three below differ only in the name they record, which is how a test
    // tells which control reported.
    void orderFooterCell(ECGoodsCell *cell, const QNBaseModelPtr &model, const std::optional<QNIndexPath> &index) override
    {
        taps.append({QStringLiteral("footer"), cell, model, index});
    }
    void orderCombinationCell(ECGoodsCell *cell, const QNBaseModelPtr &model,
                              const std::optional<QNIndexPath> &index) override
    {
        taps.append({QStringLiteral("combination"), cell, model, index});
    }
    void orderCustomMadeCell(ECGoodsCell *cell, const QNBaseModelPtr &model, const std::optional<QNIndexPath> &index) override
    {
        taps.append({QStringLiteral("customMade"), cell, model, index});
    }
    void orderGoodsMessageActionAtCell(ECGoodsCell *cell, const QNBaseModelPtr &model,
                                       const std::optional<QNIndexPath> &index) override
    {
        taps.append({QStringLiteral("goodsMessage"), cell, model, index});
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The base class handles the resize first; the table is then stretched over the page by
        // hand, as no layout does it.
        QNBaseViewController::resizeEvent(event);
        table->setGeometry(rect());
    }
};
} // namespace

class tst_ECGoodsCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    // Each line is copied into a shared object of its own, so heights measured on the page do not
    // reach the test's values. `configure` must be set before the page is pushed and the table
    // loaded, because both filling and measuring use it.
    GoodsCellTestPage *showLines(const QList<ECOrderGoodsModel> &lines, std::function<void(ECGoodsCellViewModel *)> configure)
    {
        auto *page = new GoodsCellTestPage;
        for (const ECOrderGoodsModel &line : lines)
            page->lines.append(std::make_shared<ECOrderGoodsModel>(line));
        page->configure = std::move(configure);
        m_harness.push(page);
        page->table->reloadData();
        // Lets the event loop run once, so that pending layout and paint events are handled before
        // a test asks for cells.
        QTest::qWait(1);
        return page;
    }

    // Takes the six digits without the leading "#", as in hex("8A8A8F"), and adds it for QColor.
    static QColor hex(const char *text) { return QColor(QString::fromLatin1("#") + QString::fromLatin1(text)); }

private slots:
    void initTestCase()
    {
        // Set before the harness starts, so that paths asked of QStandardPaths lie in Qt's test
        // locations and not among the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Some tests store the other business line and do not put it back. Qt Test calls init before
    // every data row too, so each run starts from new retail whatever ran before.
    void init() { goodsCellBusinessLine(kGoodsCellNewRetail); }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // Code, SKU and warehouse lines in the order detail's configuration (combination and
    // customisation allowed) and the order list's, with the height each gives.
    void detailLines_data()
    {
        QTest::addColumn<QJsonObject>("line");
        // One flag drives both switches, combination and customisation.
        QTest::addColumn<bool>("detail");
        // A null and an empty QString compare equal, so QString() and "" mean the same in the
        // expected texts.
        QTest::addColumn<QString>("specification");
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QString>("skuCode");
        QTest::addColumn<double>("height");
        const QJsonObject code{{"skuCode", "C1001"}};
        QTest::newRow("code 0 is no code") << QJsonObject{{"skuCode", "0"}, {"skuName", "红色"}} << false << "红色" << ""
                                           << QString() << 80.0;
        // With neither an SKU name nor a warehouse the code takes the free SKU line, so its own
        // line is empty.
        QTest::newRow("code alone moves into the SKU line")
            << code << false << "编码:C1001" << "" << "" << 80.0;
        // All three texts are there, so the warehouse needs a line of its own: 80 + 26 = 106.
        QTest::newRow("code, SKU name and warehouse")
            << QJsonObject{{"skuCode", "C1001"}, {"skuName", "红色;XL"}, {"warehouseName", "一号仓"}} << false
            << "红色;XL" << "一号仓" << "编码:C1001" << 106.0;
        QTest::newRow("code and warehouse: warehouse in the SKU line")
            << QJsonObject{{"skuCode", "C1001"}, {"warehouseName", "一号仓"}} << false << "一号仓" << ""
            << "编码:C1001" << 80.0;
        QTest::newRow("plain line with warehouse: warehouse in the SKU line")
            << QJsonObject{{"warehouseName", "一号仓"}} << false << "一号仓" << "" << QString() << 80.0;
        // A combination keeps its warehouse line although the SKU line is empty, hence 106 where
        // the row before has 80. It takes both productType 2 and the switch: the last row has the
        // same line with the switch off and stays at 80.
        QTest::newRow("same line, combination: empty SKU line and the warehouse line")
            << QJsonObject{{"warehouseName", "一号仓"}, {"productType", 2}} << true << "" << "一号仓" << QString()
            << 106.0;
        // The customisation is JSON inside a string. Its value, 大, goes into the SKU line and its
        // name does not, so the warehouse cannot move there.
        QTest::newRow("custom-made line keeps its warehouse line")
            << QJsonObject{{"warehouseName", "一号仓"},
                           {"cloudCustom", "[{\"name\":\"尺寸\",\"value\":\"大\"}]"}}
            << true << "大" << "一号仓" << QString() << 106.0;
        QTest::newRow("combination not offered in the list")
            << QJsonObject{{"warehouseName", "一号仓"}, {"productType", 2}} << false << "一号仓" << "" << QString()
            << 80.0;
    }
    void detailLines()
    {
        QFETCH(QJsonObject, line);
        QFETCH(bool, detail);
        QFETCH(QString, specification);
        QFETCH(QString, warehouse);
        QFETCH(QString, skuCode);
        QFETCH(double, height);
        ECOrderGoodsModel goods = goodsCellLine(line);
        ECGoodsCellViewModel vm;
        vm.store = ECStoreContext::current(); // as the page hands it
        vm.isShowskuCombination = detail;
        vm.isShowsCustomMade = detail;
        // Measuring also fills the view model, so cellModel() is read only after this call. Row 0
        // of 1 is the last line and gets no gap.
        QCOMPARE(vm.cellHeight(goods, {0, 0}, 1), height);
        const ECGoodsCellModel &cell = vm.cellModel();
        QCOMPARE(cell.specification, specification);
        QCOMPARE(cell.warehouseName, warehouse);
        QCOMPARE(cell.skuCode, skuCode);
        QCOMPARE(goods.cellHeight, height);
    }

    // Outside the new-retail line a line's warehouse is never shown.
    void warehouseOnlyInNewRetail()
    {
        goodsCellBusinessLine(kGoodsCellECommerce);
        ECOrderGoodsModel goods = goodsCellLine({{"skuName", "红色"}, {"warehouseName", "一号仓"}, {"productType", 2}});
        ECGoodsCellViewModel vm;
        vm.store = ECStoreContext::current(); // as the page hands it
        vm.isShowskuCombination = true;
        QCOMPARE(vm.cellHeight(goods, {0, 0}, 1), 80.0);
        QCOMPARE(vm.cellModel().warehouseName, QString());
        // Filling turned the switch off although productType is 2: the business line overrules
        // what the caller asked for.
        QVERIFY(!vm.isShowskuCombination);
    }

    // The price edit hides the warehouse: the display loses it, the line keeps it, so a later
    // page (the list, shipping) still shows it.
    void hiddenWarehouseLeavesTheLine()
    {
        ECOrderGoodsModel goods = goodsCellLine({{"skuName", "红色"}, {"warehouseName", "一号仓"}});
        ECGoodsCellViewModel priceEdit;
        priceEdit.store = ECStoreContext::current(); // as the page hands it
        // Together with the two switches below this is the price edit's configuration, the same as
        // in whiteSchemeAndForeignModel.
        priceEdit.cellType = 1;
        priceEdit.showBottomRight = false;
        priceEdit.showWarehouse = false;
        QCOMPARE(priceEdit.cellHeight(goods, {0, 0}, 1), 80.0);
        QCOMPARE(priceEdit.cellModel().warehouseName, QString());
        QCOMPARE(priceEdit.cellModel().cellType, quint64(1));
        QCOMPARE(goods.warehouseName(), QStringLiteral("一号仓"));
        // The model held by the view model keeps the name too; only the display value in
        // cellModel() is emptied.
        QCOMPARE(priceEdit.goodsModel->warehouseName(), QStringLiteral("一号仓"));

        // -1 asks for a new measurement. Without it the 80 stored for the price edit would come
        // back for the list, whose warehouse line needs 106.
        goods.cellHeight = -1;
        ECGoodsCellViewModel list;
        list.store = ECStoreContext::current(); // as the page hands it
        QCOMPARE(list.cellHeight(goods, {0, 0}, 1), 106.0);
        QCOMPARE(list.cellModel().warehouseName, QStringLiteral("一号仓"));
    }

    // Prices with money (detail), in the list (after-sale status instead of money) and with a
    // substitute price.
    void prices_data()
    {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<bool>("showMoney");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QColor>("priceColor");
        QTest::addColumn<QString>("integral");
        QTest::addColumn<QColor>("integralColor");
        QTest::addColumn<QString>("rightsStatusName");
        const QColor grey = hex("8A8A8F");
        const QColor dark = hex("111111");
        // The text of a tag in tagInfo.bizTagList stands in for the price.
        const QJsonObject instead{{"tagInfo", QJsonObject{{"bizTagList", QJsonArray{QJsonObject{{"text", "面议"}}}}}}};
        // Points come first: they take the price slot and the money moves to the integral slot,
        // both in grey.
        QTest::newRow("points and money") << QJsonObject{{"point", 5}, {"skuAmount", 12}} << true << "+5积分" << grey
                                          << "￥12.00" << grey << "";
        // 0.125 is exact in binary and so a true tie, which printf settles towards the even digit:
        // 0.12, not 0.13. With money shown, the after-sale status keeps its own field and does not
        // replace the price.
        QTest::newRow("money only, rounded as printf does")
            << QJsonObject{{"skuAmount", "0.125"}, {"rightsStatusName", "退款中"}} << true << "￥0.12" << grey << ""
            << grey << "退款中";
        QJsonObject insteadLine = instead;
        insteadLine.insert("skuAmount", 99);
        // The 99 must not appear anywhere. The integral slot stays empty with an invalid QColor,
        // meaning that no colour was set.
        QTest::newRow("substitute price whatever the amount")
            << insteadLine << true << "面议" << dark << "" << QColor() << "";
        // Without money the status moves into the price slot and its own field stays empty, so it
        // is not shown twice.
        QTest::newRow("list: after-sale status as the price")
            << QJsonObject{{"rightsStatusName", "退款中"}, {"skuAmount", 12}} << false << "退款中"
            << PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one")) << "" << QColor() << "";
        QJsonObject statusAndInstead = instead;
        statusAndInstead.insert("rightsStatusName", "退款中");
        // With both present the status keeps the price slot and the substitute price moves on to
        // the integral slot.
        QTest::newRow("list: status, then the substitute price")
            << statusAndInstead << false << "退款中" << PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one"))
            << "面议" << dark << "";
        QTest::newRow("list: substitute price") << instead << false << "面议" << dark << "" << QColor() << "";
        QTest::newRow("list: no price") << QJsonObject{{"skuAmount", 12}} << false << "" << QColor() << "" << QColor()
                                        << "";
    }
    void prices()
    {
        QFETCH(QJsonObject, line);
        QFETCH(bool, showMoney);
        QFETCH(QString, price);
        QFETCH(QColor, priceColor);
        QFETCH(QString, integral);
        QFETCH(QColor, integralColor);
        QFETCH(QString, rightsStatusName);
        ECGoodsCellViewModel vm;
        vm.store = ECStoreContext::current(); // as the page hands it
        // Set before the line is handed over, because filling decides by it which text goes into
        // which slot.
        vm.showMoney = showMoney;
        vm.setGoodsModel(goodsCellLine(line));
        const ECGoodsCellModel &cell = vm.cellModel();
        QCOMPARE(cell.price, price);
        QCOMPARE(cell.priceColor, priceColor);
        QCOMPARE(cell.integral, integral);
        QCOMPARE(cell.integralColor, integralColor);
        QCOMPARE(cell.rightsStatusName, rightsStatusName);
        QCOMPARE(cell.goodsCount, QStringLiteral("x2"));
    }

    // The line shows the business line and currency of the store its page was handed, whatever
    // the store picker and the currency query set after the page was opened.
    void handedStoreOutlivesTheHub_data()
    {
        QTest::addColumn<qint64>("bisSignType");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("warehouse");
        QTest::newRow("new-retail store in HK$") << qint64(1) << "HK$" << "HK$12.00" << "一号仓";
        QTest::newRow("e-commerce store in $") << qint64(0) << "$" << "$12.00" << "";
    }
    void handedStoreOutlivesTheHub()
    {
        QFETCH(qint64, bisSignType);
        QFETCH(QString, sign);
        QFETCH(QString, price);
        QFETCH(QString, warehouse);
        // Filled by hand and not taken from current(), so it can differ from the stored business
        // line and currency.
        ECStoreContext store;
        store.bisSignType = bisSignType;
        store.currencySign = sign;
        // The hub moves to the other line and another currency meanwhile.
        goodsCellBusinessLine(bisSignType == 1 ? kGoodsCellECommerce : kGoodsCellNewRetail);
        // A view model that read the shared setting would show "€12.00" here and fail the price
        // check.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("€"));
        ECGoodsCellViewModel vm;
        vm.store = store;
        vm.isShowskuCombination = true;
        vm.setGoodsModel(goodsCellLine({{"skuName", "红色"}, {"warehouseName", "一号仓"}, {"productType", 2}}));
        // Runs after the fill but before the checks: a failing QCOMPARE leaves the function at
        // once and would otherwise leave the "€" to later tests.
        ECCurrencySetting::sharedmanager().resetForTesting();
        QCOMPARE(vm.cellModel().price, price);
        QCOMPARE(vm.cellModel().warehouseName, warehouse);
        // The switch survives only where the handed store is new retail, here type 1; for type 0
        // filling turns it off.
        QCOMPARE(vm.isShowskuCombination, bisSignType == 1);
    }

    // Heights: the footer row, the goods messages, the warehouse line and the 2-point gap
    // between lines of one section; a cached height is returned as it is.
    void heights_data()
    {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<bool>("showBottomRight");
        QTest::addColumn<bool>("showGoodsMessage");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("height");
        const QJsonObject rights{{"rightsStatus", 1}};
        // A line with everything that can add height; the rows below switch the parts on and off.
        QJsonObject all = kGoodsCellMessages;
        all.insert("rightsStatus", 1);
        all.insert("skuName", "红");
        all.insert("warehouseName", "一号仓");
        QJsonObject virtualAll = all;
        virtualAll.insert("goodsType", 3);
        QTest::newRow("only line") << QJsonObject{} << true << false << 0 << 1 << 80.0;
        // The gap belongs to every line but the last of its section, so three equal lines measure
        // 82, 82 and 80.
        QTest::newRow("first of three") << QJsonObject{} << true << false << 0 << 3 << 82.0;
        QTest::newRow("second of three") << QJsonObject{} << true << false << 1 << 3 << 82.0;
        QTest::newRow("last of three") << QJsonObject{} << true << false << 2 << 3 << 80.0;
        // The after-sale status brings the footer row: 80 + 40 = 120.
        QTest::newRow("after-sale footer") << rights << true << false << 0 << 1 << 120.0;
        QTest::newRow("footer switched off") << rights << false << false << 0 << 1 << 80.0;
        QTest::newRow("messages switched off") << kGoodsCellMessages << true << false << 0 << 1 << 80.0;
        // 80 + 45 for the messages + 40 for the footer + 2 for the gap = 167. The warehouse's 26
        // is not added on top when the messages are shown, so the virtual line below, which has no
        // warehouse line, is just as high.
        QTest::newRow("messages, warehouse, footer, gap: highest") << all << true << true << 0 << 2 << 167.0;
        QTest::newRow("virtual goods: no warehouse line") << virtualAll << true << true << 0 << 2 << 167.0;
        QJsonObject virtualWarehouse{{"goodsType", 3}, {"skuName", "红"}, {"warehouseName", "一号仓"}};
        // An ordinary line with these texts would be 106; goods type 3 leaves the 26 out.
        QTest::newRow("virtual goods with warehouse") << virtualWarehouse << true << false << 0 << 1 << 80.0;
        // A stored 0 counts as measured, so the footer does not raise it to 120.
        QTest::newRow("cached 0 returned unchanged") << QJsonObject{{"cellHeight", 0}, {"rightsStatus", 1}} << true
                                                     << false << 0 << 1 << 0.0;
    }
    void heights()
    {
        QFETCH(QJsonObject, line);
        QFETCH(bool, showBottomRight);
        QFETCH(bool, showGoodsMessage);
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(double, height);
        ECOrderGoodsModel goods = goodsCellLine(line);
        ECGoodsCellViewModel vm;
        vm.store = ECStoreContext::current(); // as the page hands it
        vm.showBottomRight = showBottomRight;
        vm.showGoodsMessage = showGoodsMessage;
        // Section 4 is chosen freely: the gap depends on the row and the count, not on the
        // section.
        QCOMPARE(vm.cellHeight(goods, {4, row}, count), height);
        QCOMPARE(goods.cellHeight, height);
        // The index path is recorded even when the height was already stored, as the row with the
        // cached 0 also passes here.
        QCOMPARE(vm.cellModel().indexPath, std::optional<QNIndexPath>(QNIndexPath{4, row}));
        // Measured once: a later change of the switches keeps the stored height.
        vm.showBottomRight = !showBottomRight;
        QCOMPARE(vm.cellHeight(goods, {4, row}, count), height);
    }

    // One view model for several lines keeps the switch the previous line narrowed.
    void narrowedSwitchesStayNarrowed()
    {
        ECGoodsCellViewModel vm;
        vm.store = ECStoreContext::current(); // as the page hands it
        vm.isShowskuCombination = true;
        vm.isShowsCustomMade = true;
        // This line is neither a combination nor custom-made, so filling turns both switches off.
        vm.setGoodsModel(goodsCellLine({{"productType", 1}}));
        QVERIFY(!vm.isShowskuCombination);
        QVERIFY(!vm.isShowsCustomMade);
        // This line would qualify for both, yet the switches stay off: filling only ever narrows
        // them. A caller that reuses a view model has to set them again before each line.
        vm.setGoodsModel(goodsCellLine({{"productType", 2}, {"cloudCustom", "[{\"name\":\"a\",\"value\":\"b\"}]"}}));
        QVERIFY(!vm.isShowskuCombination);
        QVERIFY(!vm.isShowsCustomMade);
        vm.isShowskuCombination = true;
        vm.setGoodsModel(goodsCellLine({{"productType", 2}}));
        QVERIFY(vm.isShowskuCombination);
    }

    // The list's ordinary layout: a code of "0" hides the code line and gives the title two
    // lines; the SKU line shows; no combination badge, no footer; heights fit the rows.
    void ordinaryLayoutInTheList()
    {
        GoodsCellTestPage *page = showLines(
            {goodsCellLine({{"skuCode", "0"}, {"skuName", "红色"}, {"rightsStatusName", "退款中"}, {"rightsStatus", 1},
                        {"productType", 2}}),
             goodsCellLine({{"skuCode", "C9"}, {"skuName", "蓝色"}, {"warehouseName", "二号仓"}})},
            [](ECGoodsCellViewModel *vm) {
                // With these switches off, productType 2 brings no badge and rightsStatus 1 no
                // footer; the after-sale status appears in the price slot instead of money.
                vm->showMoney = false;
                vm->showBottomRight = false;
                vm->isShowskuCombination = false;
            });
        ECGoodsCell *first = page->cellAt(0);
        QVERIFY(first);
        QCOMPARE(first->reuseIdentifier(), QStringLiteral("ECGoodsCell"));
        QVERIFY(!first->goodsSubCodeLabel()->isVisible());
        QCOMPARE(first->goodsTitleView()->numberOfLines(), 2);
        // Two title lines of 18 each; the second cell shows its code and so has room for one title
        // line, 18 high.
        QCOMPARE(first->goodsTitleView()->height(), 36);
        QCOMPARE(first->goodsSKULabel()->text(), QStringLiteral("红色"));
        QVERIFY(first->goodsSKULabel()->isVisible());
        QCOMPARE(first->goodsPriceLabel()->text(), QStringLiteral("退款中"));
        // Drawn in their colours inside the table, not in the table's default text colour.
        QVERIFY(goodsCellDrawsColour(first->goodsPriceLabel(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one"))));
        QVERIFY(goodsCellDrawsColour(first->goodsSKULabel(), hex("8A8A8F")));
        QCOMPARE(first->goodsCountLabel()->text(), QStringLiteral("x2"));
        QVERIFY(!first->skuCombinationBtn()->isVisible());
        QVERIFY(!first->cellFooterView()->isVisible());
        // 80 plus the 2-point gap, as another line follows. The second cell is the last one: 80 +
        // 26 for its warehouse line and no gap.
        QCOMPARE(first->height(), 82);
        QCOMPARE(first->contentView()->palette().color(QPalette::Window),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));

        ECGoodsCell *second = page->cellAt(1);
        QVERIFY(second);
        QVERIFY(second->goodsSubCodeLabel()->isVisible());
        QCOMPARE(second->goodsSubCodeLabel()->text(), QStringLiteral("编码:C9"));
        QCOMPARE(second->goodsTitleView()->numberOfLines(), 1);
        QCOMPARE(second->goodsTitleView()->height(), 18);
        QVERIFY(second->cellWarehouselabel()->isVisible());
        QCOMPARE(second->cellWarehouselabel()->text(), QStringLiteral("二号仓"));
        QCOMPARE(second->cellGoodsSepLineTopCon(), 9.5);
        QCOMPARE(second->height(), 106);
        const QRect warehouse = second->cellWarehouselabel()->geometry();
        // QRect::bottom() is the last row of pixels inside the rectangle, so being below the
        // cell's height means the whole label fits.
        QVERIFY(warehouse.bottom() < second->height());
    }

    // Virtual goods: refund-rule marks by refund service, the second starting 10 points after
    // the first; unknown services show none.
    void virtualGoodsMarks_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("images");
        QTest::newRow("no refund") << 1 << QStringList{"不支持退款"} << QStringList{"EC_gray_exclamation_mark"};
        QTest::newRow("refund any time") << 2 << QStringList{"随时退"} << QStringList{"EC_gray_check"};
        // Service 3 joins two marks, each with the same icon; only this row reaches the check of
        // the second mark's position.
        QTest::newRow("both") << 3 << QStringList{"随时退", "过期自动退"} << QStringList{"EC_gray_check", "EC_gray_check"};
        QTest::newRow("unknown") << 4 << QStringList{} << QStringList{};
    }
    void virtualGoodsMarks()
    {
        QFETCH(int, service);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, images);
        GoodsCellTestPage *page = showLines({goodsCellLine({{"goodsType", 3}, {"rightsServiceType", service}})}, {});
        ECGoodsCell *cell = page->cellAt(0);
        QVERIFY(cell);
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("ECVirtualGoodsCell"));
        QCOMPARE(cell->modelType(), qint64(3));
        QVERIFY(cell->virtualMarkView()->isVisible());
        QVERIFY(!cell->goodsSKULabel()->isVisible());
        // The checks by index count on the marks being listed in the order they were added to the
        // view.
        const auto marks = cell->virtualMarkView()->findChildren<QWidget *>(QStringLiteral("refundMark"));
        QCOMPARE(marks.size(), texts.size());
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(marks.at(i)->findChild<QLabel *>(QStringLiteral("refundMarkLabel"))->text(), texts.at(i));
            QCOMPARE(marks.at(i)->findChild<QLabel *>(QStringLiteral("refundMarkIcon"))->property("imageName").toString(),
                     images.at(i));
            QVERIFY(marks.at(i)->isVisible());
            QCOMPARE(marks.at(i)->height(), 20);
        }
        if (marks.size() == 2) {
            QCOMPARE(marks.at(0)->x(), 0);
            // The first mark ends at 17 plus the width of its text at size 12, and the second
            // starts 10 further on. Text widths can be fractions, so only the final sum is
            // rounded; rounding the parts could miss by one.
            const double firstRight = 17 + ECGoodsCell::widthForLabel(texts.at(0), 12);
            QCOMPARE(marks.at(1)->x(), qRound(firstRight + 10));
        }
        // A refill rebuilds the marks instead of adding to them.
        cell->setGoodsModel(page->lines.at(0));
        // Counted straight after the refill, with no event loop in between: the old marks must
        // already be gone from the view, and marks merely waiting to be deleted would be counted
        // too.
        QCOMPARE(cell->virtualMarkView()->findChildren<QWidget *>(QStringLiteral("refundMark")).size(), texts.size());
    }

    // In the detail's configuration the footer, the combination badge, the customisation arrow
    // and the goods-message button report their taps with the line the cell was filled with
    // and no index path.
    void detailTapsReachTheDelegate()
    {
        // Together with productType 2, the messages and rightsStatus 1 set below, this makes a
        // line that offers all four controls at once.
        const QString custom = QStringLiteral("[{\"name\":\"尺寸\",\"value\":\"大\"}]");
        QJsonObject line = kGoodsCellMessages;
        line.insert("rightsStatus", 1);
        line.insert("rightsStatusName", "退款中");
        line.insert("productType", 2);
        line.insert("cloudCustom", custom);
        GoodsCellTestPage *page = showLines({goodsCellLine(line)}, [](ECGoodsCellViewModel *vm) {
            vm->isShowskuCombination = true;
            vm->isShowsCustomMade = true;
            vm->showGoodsMessage = true;
        });
        ECGoodsCell *cell = page->cellAt(0);
        QVERIFY(cell);
        // The plain 80, 45 for the goods messages and 40 for the footer; a single line has no gap.
        QCOMPARE(cell->height(), 80 + 45 + 40);
        QVERIFY(cell->cellFooterView()->isVisible());
        QCOMPARE(cell->cellFooterView()->height(), 40);
        QCOMPARE(cell->footViewTitleLabel()->text(), QStringLiteral("退款中"));
        QVERIFY(cell->footViewDetailLabel()->isVisible());
        // The text starts at 55 to leave room for the combination badge; without a badge it starts
        // at 10.
        QCOMPARE(cell->goodsSKULabelLeftCon(), 55.0);
        // Two constraints compete for the separator's place. With messages shown, the one towards
        // the messages has the higher priority, 1000 against 200, and wins.
        QCOMPARE(cell->cellGoodsSepLineToGoodsMessageTopConPriority(), 1000);
        QCOMPARE(cell->cellGoodsSepLineTopConPriority(), 200);

        // The order matters: the reports are compared by position with the names in `methods`.
        QN_TAP(cell->cellFooterView());
        QN_TAP(cell->skuCombinationActionBtn());
        QN_TAP(cell->cellSkuMoreDownRowImage());
        QN_TAP(cell->goodsMessageBtn());
        QCOMPARE(page->taps.size(), 4);
        const QStringList methods{"footer", "combination", "customMade", "goodsMessage"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page->taps.at(i).method, methods.at(i));
            QCOMPARE(page->taps.at(i).cell, cell);
            // Compares addresses, so an equal copy of the line would fail. The cast gives both
            // sides the same pointer type.
            QCOMPARE(page->taps.at(i).model.get(), static_cast<QNBaseModel *>(page->lines.at(0).get()));
            QVERIFY(!page->taps.at(i).index.has_value());
        }
    }

    // Without the switches (or outside the new-retail line) the badge, the arrow and the
    // message button are not there, and their actions report nothing.
    void detailWithoutOffersReportsNothing()
    {
        // Has to come before showLines, because the page takes the current store while it fills
        // its cells.
        goodsCellBusinessLine(kGoodsCellECommerce);
        QJsonObject line = kGoodsCellMessages;
        line.insert("productType", 2);
        GoodsCellTestPage *page = showLines({goodsCellLine(line)}, [](ECGoodsCellViewModel *vm) {
            vm->isShowskuCombination = true;
            vm->isShowsCustomMade = true;
            vm->isShowRightsDetail = false;
        });
        ECGoodsCell *cell = page->cellAt(0);
        QVERIFY(cell);
        QVERIFY(!cell->skuCombinationBtn()->isVisible());
        QVERIFY(!cell->skuCombinationActionBtn()->isVisible());
        QVERIFY(!cell->cellSkuMoreDownRowImage()->isVisible());
        QVERIFY(!cell->goodsMessageBtn()->isVisible());
        QCOMPARE(cell->goodsSKULabelLeftCon(), 10.0);
        QVERIFY(!cell->footViewDetailLabel()->isVisibleTo(cell));
        // The hidden controls cannot be tapped, so the actions are called directly. They must
        // check for themselves that the line offers nothing, not rely on the button being hidden.
        cell->combinationBtnAction();
        cell->customMadeAction();
        QVERIFY(page->taps.isEmpty());
        // The goods messages exist, so the action still reports them when run.
        cell->goodsMessageBtnAction();
        QCOMPARE(page->taps.size(), 1);
    }

    // The price edit's white scheme; a cell filled with a model of another class refills
    // nothing.
    void whiteSchemeAndForeignModel()
    {
        GoodsCellTestPage *page = showLines({goodsCellLine({{"skuName", "红色"}})}, [](ECGoodsCellViewModel *vm) {
            vm->cellType = 1;
            vm->showBottomRight = false;
            vm->showWarehouse = false;
        });
        ECGoodsCell *cell = page->cellAt(0);
        QVERIFY(cell);
        QCOMPARE(cell->contentView()->palette().color(QPalette::Window), QColor(Qt::white));
        // Only the content turns white; the space view has the colour that the content has in the
        // ordinary scheme.
        QCOMPARE(cell->spaceView()->palette().color(QPalette::Window),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));
        QCOMPARE(cell->goodsSKULabel()->text(), QStringLiteral("红色"));
        // A plain QNBaseModel has no goods fields. The cell has to notice this before reading any,
        // and keeps the text of its last line.
        cell->setBaseModel(std::make_shared<QNBaseModel>());
        QCOMPARE(cell->goodsSKULabel()->text(), QStringLiteral("红色"));
    }
};

// The test class is declared in this source file, so its moc output is included here at the end,
// where the class is already known.
QN_TEST_MAIN(tst_ECGoodsCell)
#include "tst_ECGoodsCell.moc"
