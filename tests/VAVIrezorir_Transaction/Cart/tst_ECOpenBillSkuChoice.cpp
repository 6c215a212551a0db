// Choosing and adding a goods' SKU: the SKU detail's price, stock and coupon texts and its
// combination-buy limit; the choice attribute by attribute with greyed values; the quantity
// gate's per-goods overselling and its count over every line of a goods and SKU; and, against
// the sandbox gateway, the SKU pop-up opened from the goods tab adding the chosen SKU, a line
// added beyond its stock after the question, and confirm mode refusing an incomplete choice.

#include "ECTestStore.h"
#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECTestCart.h"
#include "PZThemeManager.h"
#include "SandboxCarts.h"
#include "ECAlertController.h"
#include "ECGoodsStepper.h"
#include "ECOBGoodsNavTitleView.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECSelectedGoodsModel.h"
#include "ECOpenBillGoodsSkuPopController.h"
#include "ECOpenBillGoodsSkuPopViewModel.h"
#include "ECOpenBillScanGoodsCodePopController.h"
#include "ECOBScanGoodsListView.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSelectSkuCell.h"
#include "ECVirtualGoodsDiscountItemCell.h"
#include "ECVirtualGoodsHeaderInfoView.h"
#include "ECVirtualGoodsPopController.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNTestLines.h"
#include "QNNavigationViewController.h"
#include "ECSelectSkuInfoCollectionCell.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNBaseViewModel.h"
#include "QNButton.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SoftKeyboard.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QColor>
#include <QTest>

namespace {
// The sandbox gateway counts its calls by this name and keeps the last parameters sent. Cases that
// must not add goods compare the count with 0; cases that do add read the sent line back from
// those parameters.
const QString kSkuChoiceAddApi = QStringLiteral("ZODud.billing.addOfflineCartGoods");

// The text has to be one JSON object. A literal that does not parse gives a null document, and
// object() then returns an empty object, so a typing mistake in a test literal shows up as default
// values in the model and not as a parse error.
QJsonObject skuChoiceJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Two attributes (colour 1: red 11, blue 12, green 13; size 2: S 21, M 22) and three SKUs:
// red S, red M (value ids as numbers), blue S. Green is carried by no SKU; blue M does not exist.
const char *const kSkuChoiceGoods =
    "{\"title\":\"衬衫\",\"defaultImageUrl\":\"http://127.0.0.1/goods.png\",\"minSalePrice\":9.9,"
    "\"maxSalePrice\":19.9,\"isMultiSku\":true,"
    "\"selectedGoodsAttrInfoList\":["
    "{\"attributeId\":1,\"name\":\"颜色\",\"attrValueList\":[{\"key\":11,\"value\":\"红\"},{\"key\":12,\"value\":\"蓝\"},"
    "{\"key\":13,\"value\":\"绿\"}]},"
    "{\"attributeId\":2,\"name\":\"尺码\",\"attrValueList\":[{\"key\":21,\"value\":\"S\"},{\"key\":22,\"value\":\"M\"}]}],"
    "\"skuList\":["
    "{\"skuId\":1,\"salePrice\":9.9,\"availableStockNum\":4,\"inStock\":true,\"imageUrl\":\"http://127.0.0.1/red-s.png\","
    "\"skuInfoMap\":{\"1\":\"11\",\"2\":\"21\"}},"
    "{\"skuId\":2,\"salePrice\":12.5,\"activityPrice\":11,\"availableStockNum\":2000,\"inStock\":true,"
    "\"skuInfoMap\":{\"1\":11,\"2\":22}},"
    "{\"skuId\":3,\"salePrice\":19.9,\"availableStockNum\":6,\"inStock\":false,\"skuInfoMap\":{\"1\":\"12\",\"2\":\"21\"}}]}";

// Builds a new goods from the shared literal. Top-level keys in extra are added to it or replace
// those of the same name; nothing is merged deeper. Each call maps again because the cases change
// the model: the buy limit lowers stock in its SKU list and the choice writes greyed flags into
// its attribute values, and neither may reach the next case.
std::shared_ptr<ECSkuSelectSumModel> skuChoiceGoods(const QJsonObject &extra = {})
{
    QJsonObject json = skuChoiceJson(kSkuChoiceGoods);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return std::make_shared<ECSkuSelectSumModel>(QNModelMapper::map<ECSkuSelectSumModel>(json));
}

// Lists the greyed value texts row by row, and in value order within a row. Expected lists must
// follow that order: with red and M chosen it is blue, then green, wherever the taps fell.
QStringList skuChoiceDisabled(const ECSkuSelectSumModel &goods)
{
    QStringList out;
    for (const ECSkuSelectSkuInfosModel &row : goods.skuInfos) {
        for (const ECSkuSelectAttrValueListModel &value : row.attrValueList) {
            if (value.disable)
                out << value.value;
        }
    }
    return out;
}
} // namespace

// The cases share one window, one gateway and one cart singleton. Some map small JSON objects and
// check the models alone; the others push real pages and tap through them. What a case leaves
// behind in the shared objects is cleared by init() before the next one, so a case should set up
// for itself the customer, the cart and the pages it needs.
class tst_ECOpenBillSkuChoice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first: members go in reverse order, and the
    // harness was started on that directory.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Opens the billing container and returns its goods list once the first load is there. Failure
    // is reported as nullptr because QVERIFY returns without a value and so cannot be used in a
    // function that returns a pointer; callers check the result with QVERIFY.
    ECOpenBillGoodsListViewController *openGoodsTab()
    {
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        if (container->subViewControllerArray().isEmpty())
            return nullptr;
        auto *list = qobject_cast<ECOpenBillGoodsListViewController *>(container->subViewControllerArray().first());
        // Ten rows are what the list shows on opening. Waiting for them keeps a later tap on a
        // group from overlapping with the first load.
        if (!list || !QNTestRunner::waitFor([&] { return list->dataList().size() == 10; }))
            return nullptr;
        return list;
    }

    // The add button of the row showing `goodsId` in the group "上衣", scrolled into view.
    static QNButton *addButtonOf(ECOpenBillGoodsListViewController *list, qint64 goodsId,
                                 const QString &groupTitle = QStringLiteral("上衣"), int rows = 7)
    {
        ECOBGoodsNavTitleCell *group = nullptr;
        // The cells are matched by title and not by position, so the order of the groups in the
        // sandbox data does not matter. A group that is not found stays null and ends in nullptr
        // below.
        for (ECOBGoodsNavTitleCell *cell : list->classifyHeader()->cells()) {
            if (cell->model() && cell->model()->title == groupTitle)
                group = cell;
        }
        // The row count proves that the list has changed groups: the groups used here have 7, 6
        // and 5 rows, while the opening list has 10. A new group whose size is also 10 would
        // satisfy the count before its rows arrive. The loading cover must be gone too, so that
        // the tap on the add button can reach it.
        if (!group || !QNTestInput::tap(group)
            || !QNTestRunner::waitFor([&] { return list->dataList().size() == rows && !list->isLoadingShown(); }))
            return nullptr;
        return ECTestCart::plusButtonOf(list, goodsId);
    }

    // Waits until a SKU pop-up exists in the window, is visible and reports itself presented. It
    // searches by type, so it gives a clear answer when a single SKU pop-up is open; init()
    // removes leftovers for that reason.
    ECOpenBillGoodsSkuPopController *shownPop() const
    {
        ECOpenBillGoodsSkuPopController *pop = nullptr;
        if (!QNTestRunner::waitFor(
                [&] {
                    pop = m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>();
                    return pop && pop->isVisible() && pop->isPresented();
                }))
            return nullptr;
        return pop && pop->isPresented() ? pop : nullptr;
    }

    static ECSelectSkuInfoCollectionCell *item(ECOpenBillGoodsSkuPopController *pop, int row, int index)
    {
        // QList::value() gives a null pointer for an index out of range, so a missing row or item
        // comes back as nullptr and does not trip the bounds assertion of at().
        return pop->rows().value(row) ? pop->rows().at(row)->items().value(index) : nullptr;
    }

private slots:
    // The order matters: gateway() comes from the harness and can be used after start(). The
    // instant animation clock holds for the whole run, so cases need not wait for slides;
    // sheetsSlideInAndOut() turns it off for its own duration.
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // A pop-up left by a failed case would cover the next one.
        if (m_harness.window()) {
            // findChildren() returns a separate list, so deleting the widgets while walking
            // through it does not disturb the loop.
            for (auto *pop : m_harness.window()->findChildren<ECOpenBillGoodsSkuPopController *>())
                delete pop;
            for (auto *pop : m_harness.window()->findChildren<ECVirtualGoodsPopController *>())
                delete pop;
        }
        QVERIFY(m_harness.reset());
        // The server side and the client side of the cart are both emptied. The singleton would
        // otherwise carry over the bound customer, the cart key, the virtual-goods flag and the
        // confirmed overselling, and the sandbox would still hold the old cart lines.
        gateway()->service<SandboxCarts>().reset();
        ECTestStore::actAsStore();
        ECOpenBillGoodsSingleton::clearInstance();
        // Two cases buy a virtual goods and reach settlement. Clearing the debounce keeps the
        // purchase in one case from holding back the next one.
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        // Runs the event loop briefly so that events still queued from the previous case are
        // handled before the messages are dismissed.
        QTest::qWait(10);
        QNSVP::dismissAll();
    }

    void goodsPriceText_data()
    {
        QTest::addColumn<QJsonObject>("goods");
        QTest::addColumn<QString>("text");
        // The two ends may arrive as a number and as text. 10 and "10.00" are the same amount, so
        // a single price is shown instead of a range.
        QTest::newRow("one price") << QJsonObject{{"minSalePrice", 10}, {"maxSalePrice", "10.00"}} << "￥10";
        QTest::newRow("range") << QJsonObject{{"minSalePrice", 9.9}, {"maxSalePrice", 19.9}} << "￥9.9~19.9";
        // Each end picks its own price: activity before front before sale. The low end takes
        // activity 8 over front 20 and sale 5; the high end has no activity price, so it takes
        // front 30 over sale 50.
        QTest::newRow("activity low, front high")
            << QJsonObject{{"minSalePrice", 5}, {"maxSalePrice", 50}, {"minActivityPrice", 8}, {"maxFrontPrice", 30},
                           {"minFrontPrice", 20}}
            << "￥8~30";
        // The ends are compared as they are shown. 10.001 and 10.004 both come out as 10, so the
        // text is one price and not "10~10".
        QTest::newRow("alike when shown") << QJsonObject{{"minSalePrice", 10.001}, {"maxSalePrice", 10.004}} << "￥10";
        QTest::newRow("no price at all") << QJsonObject{} << "￥0";
        // Front prices alone are enough for a range, and trailing zeros are dropped: "12.50" shows
        // as 12.5.
        QTest::newRow("text amounts") << QJsonObject{{"minFrontPrice", "0.05"}, {"maxFrontPrice", "12.50"}}
                                      << "￥0.05~12.5";
    }
    void goodsPriceText()
    {
        QFETCH(QJsonObject, goods);
        QFETCH(QString, text);
        QCOMPARE(QNModelMapper::map<ECSkuSelectSumModel>(goods).appShowPrice(QStringLiteral("￥")), text);
    }

    void skuPriceAndStockTexts_data()
    {
        QTest::addColumn<QJsonObject>("sku");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        // 999 is the last stock shown as it stands. The next row has 1000, which becomes 999+, so
        // the two rows hold both sides of the limit.
        QTest::newRow("sale price") << QJsonObject{{"salePrice", 12.5}, {"availableStockNum", 999}} << "￥12.5"
                                    << " | 库存999";
        QTest::newRow("front price") << QJsonObject{{"salePrice", 12.5}, {"frontPrice", 100}, {"availableStockNum", 1000}}
                                     << "￥100" << " | 库存999+";
        // All three prices are present and activity wins, even though it came as text; "0.10" is
        // shown as 0.1. The stock is left out of the JSON and reads as 0.
        QTest::newRow("activity price first")
            << QJsonObject{{"salePrice", 12.5}, {"frontPrice", 10}, {"activityPrice", "0.10"}} << "￥0.1" << " | 库存0";
    }
    void skuPriceAndStockTexts()
    {
        QFETCH(QJsonObject, sku);
        QFETCH(QString, price);
        QFETCH(QString, stock);
        const auto model = QNModelMapper::map<ECSkuSelectSkuValueVosModel>(sku);
        QCOMPARE(model.adaptSalePrice(QStringLiteral("￥")), price);
        QCOMPARE(model.stockDesc(), stock);
    }

    // The limit list decides which SKUs may be chosen, in its order, and lowers their stock in
    // the SKU list itself; an absent list leaves every SKU.
    void combinationBuyLimit_data()
    {
        QTest::addColumn<QJsonValue>("limits");
        QTest::addColumn<QList<qint64>>("choosable");
        QTest::addColumn<QList<qint64>>("stocks"); // of SKUs 1, 2, 3 afterwards
        QTest::addColumn<QString>("total");
        // Without a limit list the stocks are added up over the three SKUs: 4 + 2000 + 6 = 2010,
        // which is above 999 and shows as 999+.
        QTest::newRow("no limit") << QJsonValue() << QList<qint64>{1, 2, 3} << QList<qint64>{4, 2000, 6}
                                  << " | 库存999+";
        // SKU 2 is lowered from 2000 to its remaining 3. SKU 1 is listed without a remaining count
        // and keeps its 4. SKU 3 is not listed: its stock of 6 stays in the SKU list but is left
        // out of the total, so the text shows 3 + 4 = 7.
        QTest::newRow("two of three, limit order")
            << QJsonValue(QJsonArray{QJsonObject{{"skuId", 2}, {"remainingCount", 3}}, QJsonObject{{"skuId", 1}}})
            << QList<qint64>{2, 1} << QList<qint64>{4, 3, 6} << " | 库存7";
        // A remaining count of 0 is a real limit, unlike an absent one: SKU 3 goes from 6 to 0 and
        // still belongs to the choosable ones. Id 99 matches no SKU of the goods and adds nothing.
        QTest::newRow("nothing left keeps the SKU")
            << QJsonValue(QJsonArray{QJsonObject{{"skuId", 3}, {"remainingCount", 0}}, QJsonObject{{"skuId", 99}}})
            << QList<qint64>{3} << QList<qint64>{4, 2000, 0} << " | 库存0";
        // An empty list is not the same as an absent one. It names no SKU, so none can be chosen
        // and the total is 0, while the stocks in the SKU list stay as they were.
        QTest::newRow("present but empty") << QJsonValue(QJsonArray{}) << QList<qint64>{} << QList<qint64>{4, 2000, 6}
                                           << " | 库存0";
    }
    void combinationBuyLimit()
    {
        QFETCH(QJsonValue, limits);
        QFETCH(QList<qint64>, choosable);
        QFETCH(QList<qint64>, stocks);
        QFETCH(QString, total);
        QJsonObject extra;
        // A default QJsonValue is null and here means that the whole limit object is left out of
        // the JSON. An empty array is not null, so it still goes in.
        if (!limits.isNull())
            extra.insert("goodsCombinationBuyInfo", QJsonObject{{"skuLimitInfoList", limits}});
        auto goods = skuChoiceGoods(extra);
        QCOMPARE(goods->allSkuStockDesc(), total);
        QList<qint64> ids;
        for (const ECSkuSelectSkuValueVosModel &sku : goods->canBuySkuList())
            ids << sku.hostId;
        QCOMPARE(ids, choosable);
        // The stocks are read last, after both the total and the choosable list have been asked
        // for, so they show what the SKU list holds once the limits have been applied.
        QList<qint64> after;
        for (const ECSkuSelectSkuValueVosModel &sku : goods->skuValueVos)
            after << sku.maxCanBuyNum;
        QCOMPARE(after, stocks);
    }

    // Follows the coupon texts through shrinking input: two coupons, where the first one supplies
    // both texts; an empty coupon list; and a SKU list of the wrong JSON type. The last two must
    // give empty texts and not fail on a missing first element.
    void couponTextsAndDefaults()
    {
        const auto coupon = QNModelMapper::map<ECSkuSelectSumModel>(skuChoiceJson(
            "{\"skuList\":[{\"skuId\":5,\"bizSkuVo\":{\"virtualSkuVo\":{\"couponVoList\":[{\"receiveDesc\":\"到店使用\","
            "\"discountDetail\":\"满100减50\"},{\"receiveDesc\":\"x\"}]}}}]}"));
        QCOMPARE(coupon.receiveDesc(), QStringLiteral("到店使用"));
        QCOMPARE(coupon.discountDetail(), QStringLiteral("满100减50"));
        const auto empty = QNModelMapper::map<ECSkuSelectSumModel>(
            skuChoiceJson("{\"skuList\":[{\"bizSkuVo\":{\"virtualSkuVo\":{\"couponVoList\":[]}}}]}"));
        QCOMPARE(empty.receiveDesc(), QString());
        QCOMPARE(empty.discountDetail(), QString());
        // A string where an array is expected leaves the SKU list unusable, and the ids that are
        // absent from the JSON read as -1, not 0.
        const auto none = QNModelMapper::map<ECSkuSelectSumModel>(QJsonObject{{"skuList", "broken"}});
        QCOMPARE(none.receiveDesc(), QString());
        QCOMPARE(none.bizId, -1);
        QCOMPARE(none.bizType, -1);
        // The same default holds one level down, for the attribute, its value and the SKU. With a
        // sale price alone, showPrice() falls back to it.
        const auto attrs = QNModelMapper::map<ECSkuSelectSumModel>(skuChoiceJson(
            "{\"selectedGoodsAttrInfoList\":[{\"attrValueList\":[{\"value\":\"红\"}]}],\"skuList\":[{\"salePrice\":3}]}"));
        QCOMPARE(attrs.skuInfos.first().attributeId, -1);
        QCOMPARE(attrs.skuInfos.first().attrValueList.first().key, -1);
        QCOMPARE(attrs.skuValueVos.first().hostId, -1);
        QCOMPARE(attrs.skuValueVos.first().showPrice(), 3.0);
    }

    void oversoldSetting_data()
    {
        QTest::addColumn<QJsonValue>("setting");
        QTest::addColumn<bool>("allowed");
        // A value of 2 forbids overselling, whether sent as a number or as text. The other cases
        // here, an absent setting among them, allow it, so a goods without the setting can be sold
        // beyond its stock.
        QTest::newRow("0") << QJsonValue(0) << true;
        QTest::newRow("1") << QJsonValue(1) << true;
        QTest::newRow("absent") << QJsonValue() << true;
        QTest::newRow("2") << QJsonValue(2) << false;
        QTest::newRow("2 as text") << QJsonValue("2") << false;
    }
    void oversoldSetting()
    {
        QFETCH(QJsonValue, setting);
        QFETCH(bool, allowed);
        QJsonObject json;
        if (!setting.isNull())
            json.insert("isAllowOversold", setting);
        QCOMPARE(QNModelMapper::map<ECSkuSelectSumModel>(json).allowsOversold(), allowed);
    }

    // Taps in order (row, value; -1 -1 is the opening evaluation) and what the choice reads then.
    void choiceByAttributes_data()
    {
        QTest::addColumn<QList<QPoint>>("taps");
        QTest::addColumn<qint64>("sku"); // -1: none
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("disabled");
        // Green is greyed before the first tap because no SKU carries it. It therefore appears in
        // the expected list of every row below.
        QTest::newRow("opening") << QList<QPoint>{{-1, -1}} << qint64(-1) << QStringList{} << QStringList{"绿"};
        // Blue exists in S alone, so M is greyed. Red stays choosable although blue is chosen: a
        // value is judged against the choices in the other rows, not in its own, or the colour
        // could not be switched with one tap.
        QTest::newRow("blue greys M") << QList<QPoint>{{0, 1}} << qint64(-1) << QStringList{"蓝"}
                                      << QStringList{"绿", "M"};
        // SKU 2 holds its value ids as numbers, the other two as text, and both forms must match.
        // Red with M picks SKU 2; blue is greyed since blue M does not exist, and S stays open
        // because red S does.
        QTest::newRow("red M, ids as numbers") << QList<QPoint>{{0, 0}, {1, 1}} << qint64(2) << QStringList{"红", "M"}
                                               << QStringList{"蓝", "绿"};
        QTest::newRow("M greys blue") << QList<QPoint>{{1, 1}} << qint64(-1) << QStringList{"M"}
                                      << QStringList{"蓝", "绿"};
        QTest::newRow("second tap un-chooses") << QList<QPoint>{{0, 1}, {0, 1}} << qint64(-1) << QStringList{}
                                               << QStringList{"绿"};
        // Blue and S first give SKU 3, then red takes the place of blue and gives SKU 1. The texts
        // come in row order: red was tapped last and still stands before S. M is open again
        // because red M exists.
        QTest::newRow("switch value") << QList<QPoint>{{0, 1}, {1, 0}, {0, 0}} << qint64(1) << QStringList{"红", "S"}
                                      << QStringList{"绿"};
    }
    void choiceByAttributes()
    {
        QFETCH(QList<QPoint>, taps);
        QFETCH(qint64, sku);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, disabled);
        ECOpenBillGoodsSkuPopViewModel choice;
        choice.skuModel = skuChoiceGoods();
        // The x of a point is the attribute row and the y the value's index in it. The view model
        // keeps its choice between calls, so the taps build on one another. Most rows leave out
        // the opening evaluation, which shows that a single tap works out the greying of the whole
        // goods again.
        for (const QPoint &tap : taps)
            choice.checkDisableWithSkuInfoModel(tap.x(), tap.y());
        QCOMPARE(choice.selectedSkuModel() ? choice.selectedSkuModel()->hostId : -1, sku);
        QCOMPARE(choice.selectedItemVals, texts);
        // The greyed flags are read from the goods itself: the view model writes them into the
        // attribute values of its skuModel, and the value items are filled from such values.
        QCOMPARE(skuChoiceDisabled(*choice.skuModel), disabled);
    }

    // A value item's look by its state: the greyed look wins over the chosen one.
    void valueItemLooks_data()
    {
        QTest::addColumn<bool>("disable");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("border");
        // The theme colours are looked up here and not written out, so the rows follow the current
        // theme. This works in a data function because Qt Test runs initTestCase() before it.
        const QColor mainOne = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        const QColor mainFour = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QTest::newRow("choosable") << false << false << QColor(0xFF, 0xFF, 0xFF) << QColor(0x19, 0x19, 0x19)
                                   << QColor(0xE1, 0xE0, 0xE6);
        QTest::newRow("chosen") << false << true << QColor(0xE9, 0xF3, 0xFF) << mainOne << mainOne;
        QTest::newRow("greyed") << true << false << QColor(0xE5, 0xE4, 0xE9) << mainFour << QColor(0xE5, 0xE4, 0xE9);
        QTest::newRow("greyed and chosen") << true << true << QColor(0xE5, 0xE4, 0xE9) << mainFour
                                           << QColor(0xE5, 0xE4, 0xE9);
    }
    void valueItemLooks()
    {
        QFETCH(bool, disable);
        QFETCH(bool, chosen);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QFETCH(QColor, border);
        // Two invalid colours compare equal, so a theme colour that is missing on both sides could
        // pass unnoticed. Checking validity first rules that out.
        QVERIFY(fill.isValid() && text.isValid() && border.isValid());
        ECSkuSelectAttrValueListModel value;
        value.value = QStringLiteral("红");
        value.disable = disable;
        ECSelectSkuInfoCollectionCell item;
        item.fill(value, chosen);
        QCOMPARE(item.fillColor(), fill);
        QCOMPARE(item.textColor(), text);
        QCOMPARE(item.borderColor(), border);
    }

    // With no attribute rows there is nothing to tap, so the opening evaluation has to pick the
    // SKU itself. It takes the first of the choosable ones, not the first of the SKU list: the
    // limit list names 8 alone, so 7 is passed over.
    void goodsWithoutAttributesIsChosenAtOnce()
    {
        ECOpenBillGoodsSkuPopViewModel choice;
        choice.skuModel = std::make_shared<ECSkuSelectSumModel>(QNModelMapper::map<ECSkuSelectSumModel>(
            skuChoiceJson("{\"skuList\":[{\"skuId\":7},{\"skuId\":8}],"
                          "\"goodsCombinationBuyInfo\":{\"skuLimitInfoList\":[{\"skuId\":8}]}}")));
        choice.checkDisableWithSkuInfoModel(-1, -1);
        QVERIFY(choice.selectedSkuModel());
        QCOMPARE(choice.selectedSkuModel()->hostId, 8);
    }

    // Overselling follows each goods' own answer; the gate counts every line of a goods and SKU
    // and refuses a negative quantity.
    void gatePerGoodsAndOverAllLines()
    {
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        auto *page = m_harness.push(new QNBaseViewController);
        bool done = false;
        // Both callbacks set done, so the wait ends whichever way the query goes. The order of the
        // two queries is the point of the case: isAllowOversold reflects the latest answer, so
        // 80001, which allows overselling, has to come after 80014, which does not.
        cart->queryGoodsSkuWithGoodsId(80014, 0, 0, {}, QStringLiteral("t"), [&](auto, auto) { done = true; },
                                       [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
        done = false;
        cart->queryGoodsSkuWithGoodsId(80001, 0, 0, {}, QStringLiteral("t"), [&](auto, auto) { done = true; },
                                       [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
        QVERIFY(cart->isAllowOversold); // the last answer allows it ...
        // The cart is filled from a hand-made answer, without the server. The same goods and SKU
        // stand in two activity groups with 2 and 1 pieces; a count that stopped at the first line
        // would see 2 and let a third piece through.
        PZNetworkResponseModel answer;
        answer.data = skuChoiceJson(
            "{\"activityGroupList\":[{\"goodsList\":[{\"goodsId\":80014,\"skuId\":800141,\"buyNum\":2,\"stockNum\":3}]},"
            "{\"goodsList\":[{\"goodsId\":80014,\"skuId\":800141,\"buyNum\":1,\"stockNum\":3}]}],\"totalGoodsNum\":3}");
        cart->handleShoppingCartResponse(answer);
        std::optional<qint64> passed;
        int failures = 0;
        // ... but 80014's does not: three pieces over two lines already use its stock of 3.
        cart->checkGoodsAvailableNumWithGoodsId(80014, 800141, 1, 100, true, page, [&](qint64 n) { passed = n; },
                                                [&] { ++failures; });
        QCOMPARE(failures, 1);
        QVERIFY(!passed);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("超出库存，不能购买"));
        QVERIFY(!QNAlertView::lastPresented());
        // 80001 allows overselling, so this refusal comes from the negative quantity alone. The
        // failure callback has to run here too, because a caller waiting for either answer would
        // otherwise be left hanging.
        cart->checkGoodsAvailableNumWithGoodsId(80001, 800011, -2, 100, false, page, [&](qint64 n) { passed = n; },
                                                [&] { ++failures; });
        QCOMPARE(failures, 2);
        QVERIFY(!passed);
    }

    // Goods tab: several SKUs open the pop-up; the choice is added with its quantity and the
    // pop-up closes; the head follows the choice.
    void popUpFromTheGoodsTabAddsTheChoice()
    {
        ECOpenBillGoodsListViewController *list = openGoodsTab();
        QVERIFY(list);
        QNButton *plus = addButtonOf(list, 80013);
        QVERIFY(plus);
        QN_TAP(plus);
        ECOpenBillGoodsSkuPopController *pop = shownPop();
        QVERIFY(pop);
        QVERIFY(!pop->isOnlySelected());
        QCOMPARE(pop->goodsName()->text(), QStringLiteral("纯棉卫衣"));
        // Before a choice the head speaks for the whole goods: the price range and the stock of
        // its SKUs together. After the tap below it shows the chosen SKU's own price 219 and stock
        // 30.
        QCOMPARE(pop->goodsPrice()->text(), QStringLiteral("￥199~229"));
        QCOMPARE(pop->stockNumLabel()->text(), QStringLiteral(" | 库存90"));
        QCOMPARE(pop->rows().size(), 1);
        QCOMPARE(pop->rows().at(0)->skuTitleLabel()->text(), QStringLiteral("颜色"));
        QTRY_VERIFY(!list->isLoadingShown());

        QN_TAP(pop->bottomBtn()); // nothing chosen yet
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择规格"));
        // Counted after the message has appeared, when the refusal has already been decided, so
        // that a count of 0 means something.
        QCOMPARE(gateway()->count(kSkuChoiceAddApi), 0);

        QN_SETTLE(item(pop, 0, 1));
        QN_TAP(item(pop, 0, 1));
        QCOMPARE(pop->goodsPrice()->text(), QStringLiteral("￥219"));
        QCOMPARE(pop->stockNumLabel()->text(), QStringLiteral(" | 库存30"));
        // The stepper starts at 1, so two taps make 3. The same 3 must turn up in the request and
        // in the cart's count.
        QN_TAP(pop->stepperView()->plusButton());
        QN_TAP(pop->stepperView()->plusButton());
        QCOMPARE(pop->stepperView()->value(), 3);
        QN_TAP(pop->bottomBtn());
        // The cart's count changes when the server's answer has been taken in, so waiting for it
        // also makes sure that the request read below has been sent.
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 3, QNTestRunner::kPatienceMs);
        const QJsonObject line =
            gateway()->lastParam(kSkuChoiceAddApi).value(QStringLiteral("goodsList")).toArray().first().toObject();
        QCOMPARE(line.value(QStringLiteral("skuId")).toInteger(), 800132);
        QCOMPARE(line.value(QStringLiteral("buyNum")).toInt(), 3);
        // A closed pop-up is deleted and not just hidden; the search by type finds it until then.
        QTRY_VERIFY(!m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>());
    }

    // A tap beside the sheet closes it and the road ends without an add.
    void dimmedAreaClosesThePopUp()
    {
        ECOpenBillGoodsListViewController *list = openGoodsTab();
        QVERIFY(list);
        QNButton *plus = addButtonOf(list, 80013);
        QVERIFY(plus);
        QN_TAP(plus);
        ECOpenBillGoodsSkuPopController *pop = shownPop();
        QVERIFY(pop);
        QN_SETTLE(item(pop, 0, 0));
        // A complete choice is made first. The missing add is then due to the closing and not to
        // an incomplete choice.
        QN_TAP(item(pop, 0, 0));
        // The point is in the middle, 20 below the top edge, and so above the sheet, which sits at
        // the bottom.
        QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 20));
        QTRY_VERIFY(!m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>());
        QCOMPARE(gateway()->count(kSkuChoiceAddApi), 0);
        // The goods tab has to drop its loading cover when the pop-up is dismissed as well, or the
        // list would stay blocked after a cancelled choice.
        QTRY_VERIFY(!list->isLoadingShown());
    }

    // Adding beyond the SKU's stock asks once; after "确定" the line holds more than the stock.
    void lineBeyondItsStock()
    {
        ECOpenBillGoodsListViewController *list = openGoodsTab();
        QVERIFY(list);
        QNButton *plus = addButtonOf(list, 80013);
        QVERIFY(plus);
        QN_TAP(plus);
        ECOpenBillGoodsSkuPopController *pop = shownPop();
        QVERIFY(pop);
        QN_SETTLE(item(pop, 0, 0));
        QN_TAP(item(pop, 0, 0));
        QLineEdit *field = pop->stepperView()->textField();
        // The quantity is typed because 32 taps on plus would be slow. Return commits the text,
        // and the stepper's value is awaited before the bottom button is tapped, so that the add
        // uses 32 and not the old value.
        QN_TYPE(field, QStringLiteral("32"));
        QN_KEY(field, Qt::Key_Return);
        QTRY_COMPARE(pop->stepperView()->value(), 32);
        QN_TAP(pop->bottomBtn());
        QNAlertController *alert = nullptr;
        // The assignment inside the condition is meant: the macro repeats the expression until an
        // alert is there and leaves it in the variable for the next steps.
        QTRY_VERIFY((alert = QNAlertView::lastPresented()));
        QCOMPARE(alert->title(), QStringLiteral("该商品已超出可售数量，是否继续添加？"));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 32, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>());
        // The agreement is remembered per goods and SKU under a key of the form goodsId+skuId, so
        // a yes for one SKU does not stand for another. It lives in the singleton, which init()
        // clears, so it does not reach other cases.
        QVERIFY(ECOpenBillGoodsSingleton::shareInstance()->recordConfirmOversoldGoods.contains(
            QStringLiteral("80013+800131")));
    }

    void couponDetailRows_data()
    {
        QTest::addColumn<QJsonObject>("goods");
        QTest::addColumn<QStringList>("titles");
        const QJsonObject coupon{{"skuList", QJsonArray{QJsonObject{
                                     {"bizSkuVo", QJsonObject{{"virtualSkuVo",
                                                               QJsonObject{{"couponVoList", QJsonArray{QJsonObject{
                                                                                {"receiveDesc", "到店出示"}}}}}}}}}}},
                                 {"selectStoreTypeName", "全部门店"},
                                 {"selectGoodsTypeName", "全部商品"},
                                 {"singleCouponNumber", "1"},
                                 {"validTime", "30天"}};
        // The JSON has no discount text and no after-sale text, and both rows are left out instead
        // of being shown blank. The purchase note is present because it comes from the first
        // coupon of the first SKU.
        QTest::newRow("discount and after-sale empty")
            << coupon << QStringList{"适用门店", "适用商品", "单张件数", "购买说明", "有效时间"};
        QTest::newRow("nothing at all") << QJsonObject{} << QStringList{};
    }
    void couponDetailRows()
    {
        QFETCH(QJsonObject, goods);
        QFETCH(QStringList, titles);
        QStringList shown;
        // detailItems() is static and works on the goods alone, so the rows can be checked without
        // opening the pop-up.
        for (const auto &item : ECVirtualGoodsPopController::detailItems(QNModelMapper::map<ECSkuSelectSumModel>(goods)))
            shown << item.first;
        QCOMPARE(shown, titles);
    }

    // A virtual goods with a customer opens its pop-up; quantity stays 1; buying opens the
    // settlement page above the first two pages.
    void virtualGoodsBoughtFromItsPopUp()
    {
        // The customer has to be bound before the goods is tapped, since the case is about a
        // purchase that goes straight to the pop-up.
        ECSettlementSelectCustomerModel customer;
        customer.wid = 42;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
        ECOpenBillGoodsListViewController *list = openGoodsTab();
        QVERIFY(list);
        QNButton *plus = addButtonOf(list, 80018, QStringLiteral("零食"), 6);
        QVERIFY(plus);
        QN_TAP(plus);
        ECVirtualGoodsPopController *pop = nullptr;
        QTRY_VERIFY((pop = m_harness.window()->findChild<ECVirtualGoodsPopController *>()) && pop->isVisible());
        QCOMPARE(pop->goodsTitleLabel()->text(), QStringLiteral("50元代金券"));
        QCOMPARE(pop->goodsPriceLabel()->text(), QStringLiteral("￥45"));
        QVERIFY(!pop->stockLabel()->isVisible());
        QVERIFY(!pop->stepperView()->plusButton()->isEnabled());
        QCOMPARE(pop->stepperView()->value(), 1);
        // Opening the pop-up must not put anything into the cart; a virtual goods is bought
        // directly and does not pass through the add request.
        QCOMPARE(gateway()->count(kSkuChoiceAddApi), 0);
        const int before = m_harness.navigation()->viewControllers().size();
        QN_SETTLE(pop->buyButton());
        QN_TAP(pop->buyButton());
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECOpenBillSettlementViewController *>(m_harness.navigation()->topViewController()), QNTestRunner::kPatienceMs);
        const QList<QWidget *> stack = m_harness.navigation()->viewControllers();
        // Settlement keeps at most the two lowest pages and puts itself on top. With 2 pages
        // before, the stack has 3 afterwards; with 4 it also has 3, as settlingTrimsTheStack()
        // checks.
        QCOMPARE(stack.size(), qMin(before, 2) + 1);
        QTRY_VERIFY(!m_harness.window()->findChild<ECVirtualGoodsPopController *>());
        QVERIFY(ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods);
    }

    // A goods added after a virtual-goods purchase opens a new server cart: the purchase's cart
    // key, trade track and confirmation key go first, so the add carries none of them.
    void addAfterAVirtualPurchaseOpensANewCart()
    {
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        // Sets by hand the state that a virtual purchase leaves behind, so the case does not
        // depend on running one first.
        cart->isVirtualGoods = true;
        cart->cartKey = QStringLiteral("CART-VIRTUAL");
        cart->tradeTrackId = QStringLiteral("TRACK-VIRTUAL");
        cart->confirmOrderKey = QStringLiteral("CONFIRM-VIRTUAL");
        auto goods = std::make_shared<ECSelectedGoodsModel>();
        goods->goodsId = 80002;
        auto *page = m_harness.push(new QNBaseViewController);
        // An optional keeps "no answer yet" apart from an answer of false, so the wait ends on
        // either and the result is checked on its own.
        std::optional<bool> added;
        cart->queryGoodsSkuThenAddToShoppingCartWithGoodsModel(goods, page, [&added](bool ok) { added = ok; });
        // Checked straight after the call and before any wait: the flag and the confirmation key
        // must be gone before the request is built, not when its answer arrives.
        QVERIFY(!cart->isVirtualGoods);
        QVERIFY(cart->confirmOrderKey.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(added.has_value(), QNTestRunner::kPatienceMs);
        QVERIFY(*added);
        QCOMPARE(gateway()->count(kSkuChoiceAddApi), 1);
        const QJsonObject sent = gateway()->lastParam(kSkuChoiceAddApi);
        // The keys must be missing from the request altogether. After the answer the cart has a
        // key again, and comparing it with the old one shows that it is the server's new key and
        // not the purchase's.
        QVERIFY(!sent.contains(QStringLiteral("cartKey")));
        QVERIFY(!sent.contains(QStringLiteral("tradeTrackId")));
        QVERIFY(!cart->cartKey.isEmpty());
        QVERIFY(cart->cartKey != QStringLiteral("CART-VIRTUAL"));
    }

    // Bought with two billing pages above the second page: back from settlement goes to it.
    void settlingTrimsTheStack()
    {
        ECSettlementSelectCustomerModel customer;
        customer.wid = 42;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
        QNNavigationViewController *nav = m_harness.navigation();
        QWidget *root = nav->viewControllers().first();
        // The stack is now the root, this page and two more. After buying, the upper two must be
        // gone and settlement must stand third, so that going back from it lands here.
        auto *second = m_harness.push(new QNBaseViewController);
        m_harness.push(new QNBaseViewController);
        auto *fourth = m_harness.push(new QNBaseViewController);
        QCOMPARE(nav->viewControllers().size(), 4);
        bool failed = false;
        ECOpenBillGoodsSingleton::shareInstance()->queryGoodsSkuWithGoodsId(
            80018, 0, 0, {}, QNBaseViewModel::requestVCNameForPage(fourth), [](auto, auto) {}, [&] { failed = true; });
        ECVirtualGoodsPopController *pop = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pop = m_harness.window()->findChild<ECVirtualGoodsPopController *>()) && pop->isVisible(), QNTestRunner::kPatienceMs);
        // The pop-up is open and yet the query has reported failure. A virtual goods is not handed
        // on to the caller, which would otherwise go on to add it to the cart.
        QVERIFY(failed); // nothing enters the cart
        QN_SETTLE(pop->buyButton());
        QN_TAP(pop->buyButton());
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController()), QNTestRunner::kPatienceMs);
        // Awaited and not compared at once, because settlement may already be on top while the
        // pages under it are still being removed.
        QTRY_COMPARE(nav->viewControllers().size(), 3);
        QCOMPARE(nav->viewControllers().at(0), root);
        QCOMPARE(nav->viewControllers().at(1), static_cast<QWidget *>(second));
    }

    // Confirm mode: no quantity, "确定", an incomplete choice refused; a greyed value does nothing.
    void confirmModeRefusesAnIncompleteChoice()
    {
        auto *page = m_harness.push(new QNBaseViewController);
        Q_UNUSED(page);
        int handed = 0;
        qint64 chosen = -1;
        QStringList texts;
        // In this mode the choice goes to the callback and not into the cart. The callback writes
        // to locals of this case, so they have to outlive the pop-up; the wait for its removal at
        // the end sees to that.
        auto *pop = ECOpenBillGoodsSkuPopController::loadSkuPopControllerWithSkuModel(
            *skuChoiceGoods(), [&](const ECSkuSelectSkuValueVosModel &sku, const QStringList &values) {
                ++handed;
                chosen = sku.hostId;
                texts = values;
            });
        pop->show();
        QVERIFY(shownPop() == pop);
        QCOMPARE(pop->bottomBtn()->text(), QStringLiteral("确定"));
        QVERIFY(!pop->stepperView()->isVisible());
        QCOMPARE(pop->goodsPrice()->text(), QStringLiteral("￥9.9~19.9"));
        QCOMPARE(pop->stockNumLabel()->text(), QStringLiteral(" | 库存999+"));
        QN_SETTLE(item(pop, 0, 0));
        QN_TAP(item(pop, 0, 0));
        // Red alone leaves the size open. The button must refuse it with the message and without
        // calling the callback.
        QN_TAP(pop->bottomBtn());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择规格"));
        QCOMPARE(handed, 0);
        QN_TAP(item(pop, 0, 2)); // green: greyed, nothing changes
        QCOMPARE(pop->viewModel()->selectedItemVals, QStringList{QStringLiteral("红")});
        // Red S is SKU 1. It has a picture of its own, which replaces the goods' picture in the
        // head.
        QN_TAP(item(pop, 1, 0));
        QCOMPARE(pop->goodsPrice()->text(), QStringLiteral("￥9.9"));
        QCOMPARE(pop->headImageUrl(), QStringLiteral("http://127.0.0.1/red-s.png"));
        // M takes the place of S and leads to SKU 2. Its activity price 11 is shown and not the
        // sale price 12.5, its stock of 2000 reads 999+, and as it has no picture the head returns
        // to the goods' own instead of keeping that of red S.
        QN_TAP(item(pop, 1, 1));
        QCOMPARE(pop->goodsPrice()->text(), QStringLiteral("￥11"));
        QCOMPARE(pop->stockNumLabel()->text(), QStringLiteral(" | 库存999+"));
        QCOMPARE(pop->headImageUrl(), QStringLiteral("http://127.0.0.1/goods.png"));
        QN_TAP(pop->bottomBtn());
        QCOMPARE(handed, 1);
        QCOMPARE(chosen, 2);
        QCOMPARE(texts, (QStringList{QStringLiteral("红"), QStringLiteral("M")}));
        QTRY_VERIFY(!m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>());
    }

    // The sheets of the SKU choice, the virtual goods and the scanned code's list slide up from
    // below the window when they open and back down when the dimmed area closes them.
    void sheetsSlideInAndOut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("SKU choice") << 0;
        QTest::newRow("virtual goods") << 1;
        QTest::newRow("scanned code's list") << 2;
    }
    void sheetsSlideInAndOut()
    {
        QFETCH(int, kind);
        auto *page = m_harness.push(new QNBaseViewController);
        // Restores the instant clock in the destructor, because a failed QVERIFY returns from the
        // middle of the function. Without it one failure here would leave the later cases running
        // with real animations.
        struct RealClock
        {
            RealClock() { PZAnimationClock::setInstant(false); }
            ~RealClock() { PZAnimationClock::setInstant(true); }
        } realClock;
        ECPresentationOverlay *pop = nullptr;
        QWidget *sheet = nullptr;
        if (kind == 0) {
            auto *sku = ECOpenBillGoodsSkuPopController::loadSkuPopControllerWithSkuModel(
                *skuChoiceGoods(), [](const ECSkuSelectSkuValueVosModel &, const QStringList &) {});
            sku->show();
            pop = sku;
            sheet = sku->skuView();
        } else if (kind == 1) {
            auto *virtualGoods = new ECVirtualGoodsPopController(*skuChoiceGoods());
            virtualGoods->show();
            pop = virtualGoods;
            sheet = virtualGoods->containerView();
        } else {
            auto *list = ECOpenBillScanGoodsCodePopController::popControllerWithGoodsList(
                QList<ECSelectedGoodsModel>(3));
            list->showFromParentVc(page);
            pop = list;
            sheet = list->goodslistView();
        }
        QVERIFY(pop && sheet);
        // Closing may delete the sheet together with its pop-up. The guard becomes null in that
        // case, so the steps after the closing can tell whether the sheet may still be touched.
        QPointer<QWidget> guard(sheet);
        // Where the sheet is while it shows: out of sight at first, then flush with the bottom.
        QList<int> tops;
        // Notes the top edge at each move of the sheet. Returning false lets the event go on to
        // the sheet, so watching does not change the slide.
        struct MoveWatch : QObject
        {
            QList<int> *tops = nullptr;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Move)
                    tops->append(static_cast<QMoveEvent *>(event)->pos().y());
                return false;
            }
        } watch;
        watch.tops = &tops;
        sheet->installEventFilter(&watch);
        QTRY_VERIFY(sheet->isVisible());
        // The resting place: the top edge at which the sheet ends flush with the bottom of the
        // pop-up. A larger y is further down, so a value above this one means the sheet is still
        // partly out of view.
        const int settled = pop->height() - sheet->height();
        QVERIFY2(sheet->y() > settled, "the sheet starts below its place");
        QTRY_COMPARE_WITH_TIMEOUT(sheet->y(), settled, QNTestRunner::kPatienceMs);
        QVERIFY(tops.size() >= 2); // several steps, not a jump
        // At least one recorded position lies strictly between the resting place and the bottom
        // edge. A sheet that jumped from one to the other would not give such a position.
        QVERIFY(std::any_of(tops.begin(), tops.end(), [&](int top) { return top > settled && top < pop->height(); }));

        // The positions of the opening are dropped, or they would satisfy the check on the closing
        // slide below.
        tops.clear();
        // The bottom pop-ups without a blank-area button take the press outside the panel themselves.
        QWidget *blank = pop->blankAreaButton() ? static_cast<QWidget *>(pop->blankAreaButton()) : pop;
        QN_TAP(blank, QPoint(pop->width() / 2, 20));
        QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), QNTestRunner::kPatienceMs);
        if (guard)
            sheet->removeEventFilter(&watch);
        QVERIFY(!tops.isEmpty());
        // The largest top edge must lie below the resting place, so the sheet moved down before it
        // went. The check uses the recorded list and a stored number alone, since the pop-up may
        // already be deleted.
        QVERIFY(*std::max_element(tops.begin(), tops.end()) > settled);
    }

    // The virtual goods pop-up draws its head, the locked quantity row and one row per coupon
    // detail under their header; a text that looks like markup shows as typed; × closes it.
    void virtualGoodsPopUpRows()
    {
        m_harness.push(new QNBaseViewController);
        // The note, the discount and the goods type are left out on purpose, so the table must
        // have four rows and not seven. The long after-sale text is there to wrap, and the
        // validity text holds tags to test the escaping.
        QJsonObject goods{{"title", "50元代金券"},
                          {"selectStoreTypeName", "全部门店"},
                          {"singleCouponNumber", "1"},
                          {"validTime", "<b>30天</b>"},
                          {"goodsRightConfigName", "过期自动退款，未使用的券可在有效期内随时申请退款，已使用的券不退"}};
        auto *pop = new ECVirtualGoodsPopController(QNModelMapper::map<ECSkuSelectSumModel>(goods));
        pop->show();
        QTRY_VERIFY(pop->isVisible() && pop->containerView()->y() == pop->height() - pop->containerView()->height());
        QCOMPARE(pop->headerView()->height(), 105);
        QCOMPARE(pop->goodsTitleLabel()->text(), QStringLiteral("50元代金券"));
        QVERIFY(!pop->headerView()->isShowStock());
        QVERIFY(!pop->stockLabel()->isVisible());
        // A goods without a picture shows the shared placeholder in its header.
        QVERIFY(pop->headerView()->goodsImageView()->isVisible());
        QCOMPARE(pop->headerView()->goodsImageView()->image(),
                 QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
        // The header is a plain white view: no row line along its bottom.
        {
            const QImage header = QNTestLines::drawn(pop->headerView(), 2);
            // The sample lies half a point above the bottom edge, at 104.5 of a height of 105 and
            // in the middle of the width, where a row line would run if there were one.
            QCOMPARE(QNTestLines::at(header, {pop->headerView()->width() / 2.0, pop->headerView()->height() - 0.5}),
                     QColor(Qt::white));
        }

        QNTableView *table = pop->tableView();
        // The first section holds the quantity row and the second the coupon details.
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 60.0);
        QVERIFY(pop->stepperView() && pop->stepperView()->isVisible());
        QCOMPARE(pop->stepperView()->value(), 1);
        QVERIFY(!pop->stepperView()->plusButton()->isEnabled());
        QVERIFY(!pop->stepperView()->minusButton()->isEnabled());
        // Measures the space between the quantity row and the first detail row, which is where the
        // header of the details stands.
        QCOMPARE(table->rectForRowAtIndexPath({1, 0}).top() - table->rectForRowAtIndexPath({0, 0}).bottom(), 43.0);
        QStringList titles;
        QStringList texts;
        for (ECVirtualGoodsDiscountItemCell *cell : pop->detailCells()) {
            titles << cell->leftTitleLabel()->text();
            texts << cell->contentText();
        }
        QCOMPARE(titles, (QStringList{"适用门店", "单张件数", "有效时间", "售后说明"}));
        QCOMPARE(texts, (QStringList{"全部门店", "1", "<b>30天</b>", "过期自动退款，未使用的券可在有效期内随时申请退款，已使用的券不退"}));
        // A row is as high as its text: the long one takes more lines than the short ones.
        QVERIFY(table->rectForRowAtIndexPath({1, 3}).height() > table->rectForRowAtIndexPath({1, 1}).height() + 10);
        // Single lines alike (Chinese and Latin glyphs may differ by a point).
        QVERIFY(qAbs(table->rectForRowAtIndexPath({1, 0}).height() - table->rectForRowAtIndexPath({1, 1}).height()) <= 2);
        // The label takes rich text, so the tags reach it escaped, while contentText() above still
        // returns them as typed. Without the escaping the label would show the words in bold and
        // lose the tags.
        QVERIFY(pop->detailCells().at(2)->rightContentLabel()->text().contains(QStringLiteral("&lt;b&gt;")));

        QPointer<ECVirtualGoodsPopController> guard(pop);
        QN_SETTLE(pop->closeButton());
        QN_TAP(pop->closeButton());
        QTRY_VERIFY(!guard);
    }

    // Limited goods from the goods tab once a customer is bound: the store's own customer gets
    // it into the cart; a customer of another store is refused by the server, and nothing is added.
    void limitedGoodsForTheBoundCustomer_data()
    {
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("toast");
        QTest::newRow("the store's customer") << qint64(42) << true << QString();
        QTest::newRow("another store's customer") << qint64(880101) << false << QStringLiteral("该客户不是本门店的客户");
    }
    void limitedGoodsForTheBoundCustomer()
    {
        QFETCH(qint64, customer);
        QFETCH(bool, added);
        QFETCH(QString, toast);
        ECSettlementSelectCustomerModel buyer;
        buyer.wid = customer;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = buyer;
        // Earlier messages would still be in the recent list, and the refusal of one case could
        // then be found by the next.
        PZToastPresenter::clearRecentMessages();
        ECOpenBillGoodsListViewController *list = openGoodsTab();
        QVERIFY(list);
        QNButton *plus = addButtonOf(list, 80015, QStringLiteral("饮品"), 5);
        QVERIFY(plus);
        QN_TAP(plus);
        // One request is expected in both rows. The client does not judge whose customer it is; it
        // sends the add with the customer's id, and the server decides.
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kSkuChoiceAddApi), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!list->isLoadingShown());
        QCOMPARE(gateway()->lastParam(kSkuChoiceAddApi).value(QStringLiteral("ecBizWid")).toInteger(), customer);
        QVERIFY(!ECAlertController::lastPresented()); // a bound customer is not asked for again
        if (added) {
            QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
            QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 1);
        } else {
            // The server's refusal reaches the cashier as the network layer's error toast.
            QTRY_VERIFY(PZToastPresenter::recentMessages().contains(toast));
            // A refused add must leave both sides empty: the count in the singleton and the carts
            // in the sandbox.
            QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 0);
            QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 0);
        }
    }

    // The keyboard of the quantity field lifts the SKU sheet so that only its lowest 100 points
    // (and the home-indicator area) stay behind it; when the keyboard goes, the sheet goes back.
    void keyboardLiftsTheSkuSheet_data()
    {
        QTest::addColumn<double>("keyboard");
        QTest::newRow("tall keyboard") << 336.0;
        QTest::newRow("keyboard lower than the hidden part") << 60.0;
    }
    void keyboardLiftsTheSkuSheet()
    {
        QFETCH(double, keyboard);
        auto scripted = std::make_unique<platform::ScriptedSoftKeyboard>();
        // The plain pointer is taken before the move, because setShared() takes over the
        // ownership. It stays usable until another keyboard is set, which happens when restore is
        // destroyed at the end of the case.
        platform::ScriptedSoftKeyboard *keys = scripted.get();
        platform::SoftKeyboard::setShared(std::move(scripted));
        struct DesktopKeyboardAgain
        {
            ~DesktopKeyboardAgain() { platform::SoftKeyboard::setShared(nullptr); }
        } restore;
        m_harness.push(new QNBaseViewController);
        auto *pop = ECOpenBillGoodsSkuPopController::loadSkuPopControllerWithSkuModel(
            *skuChoiceGoods(), [](const ECSkuSelectSkuValueVosModel &, const QStringList &) {});
        pop->show();
        QVERIFY(shownPop() == pop);
        QWidget *sheet = pop->skuView();
        const int settled = pop->height() - sheet->height();
        QTRY_COMPARE(sheet->y(), settled);
        // The part of the sheet that may stay behind the keyboard is 60 + 40 = 100 points, and 34
        // more where there is a home-indicator area.
        const double hidden = (PZIphoneAdaptation::isIPhoneX() ? 34 : 0) + 60 + 40;
        keys->show(keyboard, 0.25);
        // The sheet rises by what the keyboard takes beyond the hidden part. A keyboard of 336
        // lifts it by 236, or by 202 with the home-indicator area. One of 60 is lower than the
        // hidden part, so the difference is negative, is held at 0, and the sheet stays in place.
        QTRY_COMPARE(sheet->y(), settled - int(qMax(0.0, keyboard - hidden)));
        keys->hide(0.25);
        QTRY_COMPARE(sheet->y(), settled);
        QPointer<ECOpenBillGoodsSkuPopController> guard(pop);
        QN_TAP(pop->blankAreaButton(), QPoint(pop->width() / 2, 20));
        // The pop-up is gone before the case returns, so no sheet is left listening when the
        // scripted keyboard is taken away.
        QTRY_VERIFY(!guard);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after the definition, as the last line does; without it the test does not link.
QN_TEST_MAIN(tst_ECOpenBillSkuChoice)
#include "tst_ECOpenBillSkuChoice.moc"
