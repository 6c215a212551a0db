// The stock and prices page on the main window, through real input: a new goods item with one
// SKU and its checks on "完成", the stock of an existing goods item changed through the stock
// change dialog, every SKU given a price and a stock in batch, what "完成" hands back (and that
// leaving by back hands back nothing and changes nothing), new choices of sale attributes (an
// existing goods item back at one SKU keeps the server's stock) and the SKU cap.

#include "QNTestMain.h"
#include "ECBatchPopViewController.h"
#include "ECEditGateTextField.h"
#include "ECGSMultiInfoSetInfoCell.h"
#include "ECGSMultiSetSpecificationCell.h"
#include "ECGSSingleSpecificationCell.h"
#include "ECGSStockPricesCell.h"
#include "ECGSStockPricesController.h"
#include "ECGSStockPricesSpecificationCell.h"
#include "ECGSStockPricesStockCell.h"
#include "ECUpdateInventoryIncrementVC.h"
#include "ECUpdateInventoryIncrementView.h"
#include "ECUpdateInventoryVC.h"
#include "ECUpdateInventoryView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNBarButtonItem.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Records what the page's completion block delivered. The tests read it after tapping done, so it
// has to outlive every call the page can make to the block.
struct StockPricesResult
{
    // Counts deliveries, which lets a test tell a refused tap (0) from one accepted tap (1),
    // something the copied values alone could not show.
    int calls = 0;
    ECGSStockPricesModel summary;
    QVariantList skuList;
    // These three stay unset when the page finishes with one SKU and are all set when it finishes
    // with several. Being optional, they keep "not delivered" apart from "delivered but empty".
    std::optional<QList<ECGSSpecificationsModel>> specifications;
    std::optional<QList<qint64>> ids;
    std::optional<QVariantMap> skuMap;
};

// The text is decoded as UTF-8 so it may hold Chinese, while the key is read as Latin-1 and should
// stay plain ASCII. Both are copied into the model, so the caller's buffers may be temporary.
ECGSSpecificationsValueModel stockPricesValue(const char *key, const char *text)
{
    ECGSSpecificationsValueModel value;
    value.key = QString::fromLatin1(key);
    value.value = QString::fromUtf8(text);
    value.isSelect = true;
    return value;
}

// Colour (id 11) with red (c1) and blue (c2).
ECGSSpecificationsModel stockPricesColour()
{
    ECGSSpecificationsModel colour;
    colour.attributeId = 11;
    colour.name = QStringLiteral("颜色");
    colour.attrValueList = {stockPricesValue("c1", "red"), stockPricesValue("c2", "blue")};
    return colour;
}

// Builds one entry of a SKU map. The pending change starts at 0, so the stock a row shows equals
// `available`: stockPricesStored("10", "8") gives a row with stock 10 and price 8.
QVariantMap stockPricesStored(const char *available, const char *price)
{
    return {{QStringLiteral("availableStockNum"), QString::fromLatin1(available)},
            {QStringLiteral("salePrice"), QString::fromLatin1(price)},
            {QStringLiteral("originalPrice"), QString()},
            {QStringLiteral("editStockNum"), QStringLiteral("0")}};
}
} // namespace

// The slots share one window, and each opens its own page in it. They depend on init and cleanup
// to bring the window back to its starting state, so no slot may rely on what another one left
// behind.
class tst_ECGSStockPricesController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first; the harness is started on that
    // directory, which must not be removed before it.
    QNPageHarness m_stage;

    // Opens the page on top of the current one with a block that writes into `result`. The args
    // are taken by value because their block is replaced here, so a block set by the caller would
    // never run.
    ECGSStockPricesController *openPage(ECGSStockPricesArgs args, StockPricesResult *result)
    {
        // Captures the raw pointer, not a copy, so that the test sees the values written after
        // this function has returned.
        args.stockPricesBlock = [result](const ECGSStockPricesModel &summary, const QVariantList &skuList,
                                         const std::optional<QList<ECGSSpecificationsModel>> &specifications,
                                         const std::optional<QList<qint64>> &ids,
                                         const std::optional<QVariantMap> &skuMap) {
            ++result->calls;
            result->summary = summary;
            result->skuList = skuList;
            result->specifications = specifications;
            result->ids = ids;
            result->skuMap = skuMap;
        };
        auto *page = ECGSStockPricesController::open(m_stage.navigation()->topViewController(), args, false);
        return page;
    }

    static QColor themeColor(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }

    // Gives null when the bar has no left item, so callers check the result before tapping it.
    QWidget *backButton() const
    {
        QNBarButtonItem *item = m_stage.navigation()->navigationBar()->leftItem();
        return item ? item->customView() : nullptr;
    }

    // The batch pop-up over the page, once it can be typed into.
    ECBatchPopViewController *batchPopUp()
    {
        ECBatchPopViewController *pop = nullptr;
        QWidget *window = m_stage.window();
        // The pop-up may appear some time after the tap, so the window is polled for it. The
        // assignment inside the condition leaves `pop` set to the widget that ended the wait.
        if (!QTest::qWaitFor([&pop, window] { return (pop = window->findChild<ECBatchPopViewController *>()) != nullptr; }))
            return nullptr;
        if (!QNTestInput::settle(pop->countTF()))
            return nullptr;
        return pop;
    }

    // Types `count` into the page's stock change dialog (decreasing when asked) and taps done.
    bool changeStock(ECGSStockPricesController *page, bool increase, const QString &count, qint64 expectedShown)
    {
        // The dialog is taken from the page, so the caller must already have tapped a change
        // button. The same helper serves the one-SKU row and the rows of several SKUs.
        ECUpdateInventoryVC *dialog = page->updateInventoryVC();
        ECUpdateInventoryView *content = dialog->styleView();
        // Steps report failure by returning false because QVERIFY expands to a plain return and
        // cannot be used in a function with a result. The caller wraps the whole call in QVERIFY.
        if (!QNTestInput::settle(content->textTF()))
            return false;
        // The dialog has to start from the stock its row shows, for instance 10 available + 2
        // edited = 12. Both numbers are logged since the caller's QVERIFY would report no more
        // than a false result.
        if (dialog->inventoryCount() != expectedShown) {
            qWarning() << "dialog shows" << dialog->inventoryCount() << "not" << expectedShown;
            return false;
        }
        if (!QNTestInput::type(content->textTF(), count, false))
            return false;
        // The dialog starts out increasing, so an increase needs no extra step. A decrease goes
        // through a second dialog that picks the direction, after the count has been typed.
        if (!increase) {
            if (!QNTestInput::tap(content->increaseReduceBtn()))
                return false;
            // Fetched after the tap that opens it, and checked for null before its button is used.
            ECUpdateInventoryIncrementVC *mode = dialog->incrementVC();
            if (!mode || !QNTestInput::settle(mode->styleView()->reduceBtn())
                || !QNTestInput::tap(mode->styleView()->reduceBtn()))
                return false;
            // The direction dialog has to be gone before the done button beneath it is tapped.
            if (!QTest::qWaitFor([mode] { return !mode->isPresented(); }))
                return false;
        }
        if (!QNTestInput::settle(content->doneBtn()) || !QNTestInput::tap(content->doneBtn()))
            return false;
        // Returning after the dialog has closed means the caller can compare the row and tap the
        // page straight away.
        return QTest::qWaitFor([dialog] { return !dialog->isPresented(); });
    }

private slots:
    void initTestCase()
    {
        // Set before the window starts, so that the waits in the tests do not depend on how long
        // animations run.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Runs before every test function and every data row. If it fails, Qt Test skips that
    // function, so no test starts on a window that could not be reset.
    void init() { QVERIFY(m_stage.reset()); }
    // Runs even when a test stopped early at a failed check, which clears away the page, dialog or
    // alert that it left open.
    void cleanup() { QVERIFY(m_stage.reset()); }

    // Walks through the checks behind done in the order the page makes them: sale price, then
    // market price against sale price, then stock. Each refused tap shows one message and keeps
    // the page open.
    void newGoodsWithOneSku()
    {
        StockPricesResult result;
        // QPointer turns null when the page is destroyed, which is how the tests see that the page
        // has left without touching a deleted object.
        QPointer<ECGSStockPricesController> page = openPage({}, &result);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("价格库存"));
        // Three empty, editable rows; the keyboard comes up on the sale price once.
        QTRY_VERIFY(page->priceCell()->cellTextField()->hasFocus());
        for (ECEditGateTextField *field : {page->priceCell()->cellTextField(), page->marketPriceCell()->cellTextField(),
                                           page->stockCell()->cellTextField()}) {
            QN_REACHABLE(field);
            QCOMPARE(field->text(), QString());
            QCOMPARE(field->placeholderText(), QStringLiteral("请输入"));
        }
        QCOMPARE(page->priceCell()->cellTitleLabel()->text(), QStringLiteral("销售价"));
        QCOMPARE(page->marketPriceCell()->cellTitleLabel()->text(), QStringLiteral("市场价"));
        // There is no goods id and so no stock on the server to change; the stock is typed into
        // the field instead of going through the dialog.
        QVERIFY(page->stockCell()->changeStock()->isHidden());
        QN_REACHABLE(page->singleSpecificationCell()->specificationBtn());
        // Section 2 holds the SKU rows: none with one SKU, one per combination with several. The
        // other tests use this count to tell the two modes apart.
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 0);
        // The background differs by mode as well: this theme colour with one SKU, plain white with
        // several.
        QCOMPARE(page->tableView()->viewport()->palette().color(QPalette::Window), themeColor("kAssist_sex"));

        QN_TAP(page->rightBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入销售价格")));
        QN_TYPE(page->priceCell()->cellTextField(), QStringLiteral("10"));
        // 9 is below the sale price of 10, so the next tap is refused for the market price
        // although the stock is empty too.
        QN_TYPE(page->marketPriceCell()->cellTextField(), QStringLiteral("9"));
        QN_TAP(page->rightBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("市场价不可小于销售价")));
        // An equal market price passes; the stock is still missing.
        QN_TYPE(page->marketPriceCell()->cellTextField(), QStringLiteral("10"));
        QN_TAP(page->rightBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入库存数")));
        // Three refused taps so far, and none of them may have reached the block.
        QCOMPARE(result.calls, 0);
        QN_TYPE(page->stockCell()->cellTextField(), QStringLiteral("5"));
        QN_TAP(page->rightBtn());
        QCOMPARE(result.calls, 1);
        // With one SKU both ends of the price range are that SKU's price, handed back as typed.
        // With several SKUs the summary has two decimals, such as "8.00".
        QCOMPARE(result.summary.minPrice(), QStringLiteral("10"));
        QCOMPARE(result.summary.maxPrice(), QStringLiteral("10"));
        QCOMPARE(result.summary.originalMinPrice(), QStringLiteral("10"));
        QCOMPARE(result.summary.editStockNum(), QStringLiteral("5"));
        // The total is available + edited stock, here 0 + 5. A new item's typed stock counts
        // wholly as an edit, so availableStockNum stays "0" below.
        QCOMPARE(result.summary.stockNum(), QStringLiteral("5"));
        QCOMPARE(result.skuList.size(), 1);
        const QVariantMap sku = result.skuList.first().toMap();
        QCOMPARE(sku.value(QStringLiteral("salePrice")).toString(), QStringLiteral("10"));
        QCOMPARE(sku.value(QStringLiteral("originalPrice")).toString(), QStringLiteral("10"));
        QCOMPARE(sku.value(QStringLiteral("editStockNum")).toString(), QStringLiteral("5"));
        QCOMPARE(sku.value(QStringLiteral("availableStockNum")).toString(), QStringLiteral("0"));
        QVERIFY(!result.specifications && !result.ids && !result.skuMap);
        // The page is destroyed some time after handing back its values, so this is polled.
        QTRY_VERIFY(!page);
    }

    // The focus request is tied to the page appearing, and the page appears a second time when the
    // one above it is popped. The second appearance must not pull the focus back to the sale
    // price.
    void theKeyboardComesUpOnlyOnce()
    {
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage({}, &result);
        QTRY_VERIFY(page->priceCell()->cellTextField()->hasFocus());
        QN_TAP(page->marketPriceCell()->cellTextField());
        // Another page over it and back: the focus stays where the merchant put it.
        auto *over = new QNBaseViewController;
        m_stage.push(over);
        // The cast gives both sides the type QWidget *, which the compare macro needs in order to
        // match its template.
        QTRY_COMPARE(m_stage.navigation()->topViewController(), static_cast<QWidget *>(over));
        m_stage.navigation()->popViewControllerAnimated(false);
        QTRY_COMPARE(m_stage.navigation()->topViewController(), static_cast<QWidget *>(page.data()));
        QN_SETTLE(page->priceCell()->cellTextField());
        QCoreApplication::processEvents(); // the page's appearance, queued when it was shown
        // A check that something did not happen proves nothing if it runs too early, so the row is
        // settled and the queued events are run first.
        QVERIFY(!page->priceCell()->cellTextField()->hasFocus());
    }

    // The first three columns are what was saved, the last three what the fields must show when
    // the page opens again.
    void reopenedWithWhatWasSaved_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("shownPrice");
        QTest::addColumn<QString>("shownMarket");
        QTest::addColumn<QString>("shownStock");
        QTest::newRow("prices and stock") << "12.5" << "20" << "7" << "12.5" << "20" << "7";
        // A saved "0" price comes back as an empty field, not as "0", so the placeholder shows;
        // the market price was empty and stays empty.
        QTest::newRow("a zero price shows the placeholder") << "0" << "" << "3" << "" << "" << "3";
        QTest::newRow("a zero stock shows the placeholder") << "9" << "9" << "0" << "9" << "9" << "";
    }
    void reopenedWithWhatWasSaved()
    {
        QFETCH(QString, price);
        QFETCH(QString, market);
        QFETCH(QString, stock);
        QFETCH(QString, shownPrice);
        QFETCH(QString, shownMarket);
        QFETCH(QString, shownStock);
        ECGSStockPricesArgs args;
        ECGSStockPricesModel saved;
        // Minimum and maximum get the same value since one SKU has one price.
        saved.setMinPrice(price);
        saved.setMaxPrice(price);
        saved.setOriginalMinPrice(market);
        saved.setOriginalMaxPrice(market);
        // No goods id is set, so the saved stock is the merchant's own entry and is shown in the
        // editable field.
        saved.setEditStockNum(stock);
        args.stockPricesModel = saved;
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage(args, &result);
        QN_SETTLE(page->priceCell()->cellTextField());
        QCOMPARE(page->priceCell()->inputValue(), shownPrice);
        QCOMPARE(page->marketPriceCell()->inputValue(), shownMarket);
        QCOMPARE(page->stockCell()->inputValue(), shownStock);
        // For a new item a saved stock of 0 counts as not entered. In that row the prices 9 and 9
        // pass their checks, so done stops at the stock and nothing is handed back.
        if (shownStock.isEmpty()) {
            QN_TAP(page->rightBtn());
            QVERIFY(QNTestToast::consume(QStringLiteral("请输入库存数")));
            QCOMPARE(result.calls, 0);
        }
    }

    // `available` is the server's number and `edit` the change already pending on it. `newEdit`
    // and `shown` are expected after the dialog, with shown = available + newEdit in every row.
    void existingGoodsStockThroughTheDialog_data()
    {
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("newEdit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        // 20 + 0 + 5 = 25 is within the limit, so the whole count goes into the edit.
        QTest::newRow("20 up by 5") << "20" << "0" << true << "5" << "5" << "25" << "";
        // 999990 + 20 = 1000010 is over the limit, so the stock stops at 999999 and the edit is
        // what still fitted: 999999 - 999990 = 9.
        QTest::newRow("999990 up by 20") << "999990" << "0" << true << "20" << "9" << "999999" << "总量最大999999";
        // 12 - 30 would be negative, so the stock stops at 0. The edit is measured from the
        // server's 10, not from the 12 shown, which makes it -10.
        QTest::newRow("12 down by 30") << "10" << "2" << false << "30" << "-10" << "0" << "";
        // The exact boundary: 12 - 12 = 0 without any clamping, and it must give the same edit of
        // -10.
        QTest::newRow("12 down by 12") << "10" << "2" << false << "12" << "-10" << "0" << "";
    }
    void existingGoodsStockThroughTheDialog()
    {
        QFETCH(QString, available);
        QFETCH(QString, edit);
        QFETCH(bool, increase);
        QFETCH(QString, count);
        QFETCH(QString, newEdit);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        ECGSStockPricesArgs args;
        // A goods id makes this an existing item, which disables the stock field and brings up the
        // change button.
        args.goodsid = QStringLiteral("9001");
        ECGSStockPricesModel stored;
        stored.setMinPrice(QStringLiteral("15"));
        stored.setMaxPrice(QStringLiteral("15"));
        stored.setAvailableStockNum(available);
        stored.setEditStockNum(edit);
        args.stockPricesModel = stored;
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage(args, &result);
        ECGSStockPricesStockCell *stockRow = page->stockCell();
        QN_SETTLE(stockRow->changeStock());
        // The stock is the server's and is not typed; nothing takes the focus.
        const qint64 current = available.toLongLong() + edit.toLongLong();
        QCOMPARE(stockRow->inputValue(), QString::number(current));
        QVERIFY(!stockRow->cellTextField()->isEnabled());
        QVERIFY(!page->priceCell()->cellTextField()->hasFocus());
        QN_TAP(stockRow->changeStock());
        QVERIFY(changeStock(page, increase, count, current));
        // An empty toast column means that no message is looked for in that row.
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::consume(toast));
        QCOMPARE(stockRow->inputValue(), shown);
        // No market price was stored, and done still goes through, so that price is optional.
        // Unlike for a new item, a stock of 0 is accepted here too, as the last two rows show.
        QN_TAP(page->rightBtn());
        QCOMPARE(result.calls, 1);
        QCOMPARE(result.summary.editStockNum(), newEdit);
        // The server's number goes back untouched and the change travels beside it as a signed
        // difference, so 12 down by 30 returns 10 and -10.
        QCOMPARE(result.summary.availableStockNum(), available);
        QCOMPARE(result.summary.stockNum(), shown);
        // value(0) yields an empty variant when the list is empty, so a lost SKU fails the
        // comparison below instead of stopping the program.
        const QVariantMap sku = result.skuList.value(0).toMap();
        QCOMPARE(sku.value(QStringLiteral("availableStockNum")).toString(), available);
        QCOMPARE(sku.value(QStringLiteral("editStockNum")).toString(), newEdit);
    }

    // Goes from empty rows to a full set of values, with done tapped between the steps to show
    // that prices are checked before stocks.
    void everySkuInBatch()
    {
        ECGSStockPricesArgs args;
        args.isMultiSku = true;
        args.curSpecifications = {stockPricesColour()};
        // Holds the attributeId of each chosen attribute, here the 11 of the colour.
        args.selectedSaleAttrIdList = {11};
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage(args, &result);
        QN_SETTLE(page->multiSetSpecificationCell()->batchSalePriceBtn());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 2);
        QCOMPARE(page->tableView()->viewport()->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(page->skuCell(0)->cellTitleLabel()->text(), QStringLiteral("red"));
        QCOMPARE(page->skuCell(1)->cellTitleLabel()->text(), QStringLiteral("blue"));
        QVERIFY(page->skuCell(0)->cellChangeStockBtn()->isHidden());

        // Both SKUs lack a price, and the message names the first one in row order.
        QN_TAP(page->rightBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入 'red' 销售价格")));

        QN_TAP(page->multiSetSpecificationCell()->batchSalePriceBtn());
        ECBatchPopViewController *pop = batchPopUp();
        QVERIFY(pop);
        QCOMPARE(pop->titleLabel()->text(), QStringLiteral("批量设置销售价"));
        QN_TYPE(pop->countTF(), QStringLiteral("12.5"), false);
        QN_TAP(pop->confirmBtn());
        // Waits until the pop-up is destroyed, not just hidden. Otherwise the next batchPopUp()
        // could find this old one in the window.
        QTRY_VERIFY(!m_stage.window()->findChild<ECBatchPopViewController *>());
        QCOMPARE(page->skuCell(0)->cellPriceTextField()->text(), QStringLiteral("12.5"));
        QCOMPARE(page->skuCell(1)->cellPriceTextField()->text(), QStringLiteral("12.5"));
        // The rows keep the text as typed, "12.5", while the summary shows two decimals; equal
        // prices give one number and no range.
        QCOMPARE(page->multiInfoCell()->salepriceLab()->text(), QStringLiteral("12.50"));

        // One SKU repriced by hand makes a range.
        QN_TYPE(page->skuCell(1)->cellPriceTextField(), QStringLiteral("8"));
        // Moving to another field ends the edit of the blue price before the summary is read.
        QN_TAP(page->skuCell(0)->marketCellPriceTextField());
        // The range runs from lowest to highest whatever the row order: red comes first with 12.5,
        // yet 8.00 leads.
        QCOMPARE(page->multiInfoCell()->salepriceLab()->text(), QStringLiteral("8.00 - 12.50"));

        QN_TAP(page->rightBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入 'red' 库存")));

        QN_TAP(page->multiSetSpecificationCell()->batchStockBtn());
        // The earlier pointer refers to a destroyed pop-up, so it has to be fetched again.
        pop = batchPopUp();
        QVERIFY(pop);
        QN_TYPE(pop->countTF(), QStringLiteral("50"), false);
        QN_TAP(pop->confirmBtn());
        QTRY_VERIFY(!m_stage.window()->findChild<ECBatchPopViewController *>());
        QCOMPARE(page->skuCell(0)->cellStockTextField()->text(), QStringLiteral("50"));
        QCOMPARE(page->skuCell(1)->cellStockTextField()->text(), QStringLiteral("50"));
        // The sum over the SKUs, 50 + 50.
        QCOMPARE(page->multiInfoCell()->stockLab()->text(), QStringLiteral("100"));

        QN_TAP(page->rightBtn());
        QCOMPARE(result.calls, 1);
        QCOMPARE(result.skuList.size(), 2);
        const QVariantMap red = result.skuList.at(0).toMap();
        const QVariantMap blue = result.skuList.at(1).toMap();
        // With a single attribute the SKU's id is the key of its value, so red is "c1".
        QCOMPARE(red.value(QStringLiteral("customID")).toString(), QStringLiteral("c1"));
        QCOMPARE(red.value(QStringLiteral("salePrice")).toString(), QStringLiteral("12.5"));
        QCOMPARE(blue.value(QStringLiteral("salePrice")).toString(), QStringLiteral("8"));
        QCOMPARE(red.value(QStringLiteral("availableStockNum")).toString(), QStringLiteral("0"));
        QCOMPARE(blue.value(QStringLiteral("editStockNum")).toString(), QStringLiteral("50"));
        QCOMPARE(result.summary.minPrice(), QStringLiteral("8.00"));
        QCOMPARE(result.summary.maxPrice(), QStringLiteral("12.50"));
        QCOMPARE(result.summary.stockNum(), QStringLiteral("100"));
        QVERIFY(result.specifications && result.ids && result.skuMap);
        QCOMPARE(result.specifications->size(), 1);
        QCOMPARE(result.specifications->first().attrValueList.size(), 2);
        // The same id list that was passed in comes back, since the choice of attributes did not
        // change on the page.
        QCOMPARE(*result.ids, QList<qint64>{11});
        // The map is keyed by the same SKU ids as curSkuMap, so blue is found under "c2" with its
        // hand-typed price.
        QCOMPARE(result.skuMap->value(QStringLiteral("c2")).toMap().value(QStringLiteral("salePrice")).toString(),
                 QStringLiteral("8"));
        QTRY_VERIFY(!page);
    }

    // A batch stock is a target, not an amount to add: every SKU ends at 50, and its edit becomes
    // whatever leads there from the server's number.
    void existingGoodsEverySkuToOneStock()
    {
        ECGSStockPricesArgs args;
        args.goodsid = QStringLiteral("9002");
        args.isMultiSku = true;
        args.curSpecifications = {stockPricesColour()};
        args.selectedSaleAttrIdList = {11};
        args.curSkuMap = {{QStringLiteral("c1"), stockPricesStored("10", "8")},
                          {QStringLiteral("c2"), stockPricesStored("70", "9")}};
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage(args, &result);
        QN_SETTLE(page->multiSetSpecificationCell()->batchStockBtn());
        // The summary's stock is what the SKUs hold.
        QCOMPARE(page->multiInfoCell()->stockLab()->text(), QStringLiteral("80"));
        QCOMPARE(page->skuCell(0)->cellStockTextField()->text(), QStringLiteral("10"));
        // As with one SKU, the stock of an existing item cannot be typed and changes through the
        // button or the batch pop-up.
        QVERIFY(!page->skuCell(0)->cellStockTextField()->isEnabled());
        QN_REACHABLE(page->skuCell(0)->cellChangeStockBtn());

        QN_TAP(page->multiSetSpecificationCell()->batchStockBtn());
        ECBatchPopViewController *pop = batchPopUp();
        QVERIFY(pop);
        QN_TYPE(pop->countTF(), QStringLiteral("50"), false);
        QN_TAP(pop->confirmBtn());
        QTRY_VERIFY(!m_stage.window()->findChild<ECBatchPopViewController *>());
        QCOMPARE(page->skuCell(0)->cellStockTextField()->text(), QStringLiteral("50"));
        QCOMPARE(page->skuCell(1)->cellStockTextField()->text(), QStringLiteral("50"));
        // 50 - 10 = 40 for red and 50 - 70 = -20 for blue, so a batch can raise one SKU and lower
        // another.
        QCOMPARE(page->skuCell(0)->skuModel()->editStockNum(), QStringLiteral("40"));
        QCOMPARE(page->skuCell(1)->skuModel()->editStockNum(), QStringLiteral("-20"));
        QCOMPARE(page->multiInfoCell()->stockLab()->text(), QStringLiteral("100"));

        // One SKU's own change.
        QN_TAP(page->skuCell(1)->cellChangeStockBtn());
        // The dialog starts from the 50 the row shows, 70 - 20. Adding 5 moves blue's edit from
        // -20 to -15 and the total to 50 + 55 = 105.
        QVERIFY(changeStock(page, true, QStringLiteral("5"), 50));
        QCOMPARE(page->skuCell(1)->cellStockTextField()->text(), QStringLiteral("55"));
        QCOMPARE(page->skuCell(1)->skuModel()->editStockNum(), QStringLiteral("-15"));
        QCOMPARE(page->multiInfoCell()->stockLab()->text(), QStringLiteral("105"));

        QN_TAP(page->rightBtn());
        QCOMPARE(result.calls, 1);
        QCOMPARE(result.skuList.at(1).toMap().value(QStringLiteral("editStockNum")).toString(), QStringLiteral("-15"));
        QCOMPARE(result.skuList.at(1).toMap().value(QStringLiteral("availableStockNum")).toString(), QStringLiteral("70"));
    }

    // Leaves by back twice with an unsaved price: cancelling must keep the page and the typed
    // value, confirming must destroy the page without calling the block.
    void backAsksAndHandsBackNothing()
    {
        ECGSStockPricesArgs args;
        ECGSStockPricesModel saved;
        saved.setMinPrice(QStringLiteral("5"));
        saved.setMaxPrice(QStringLiteral("5"));
        saved.setEditStockNum(QStringLiteral("2"));
        args.stockPricesModel = saved;
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage(args, &result);
        QN_SETTLE(page->priceCell()->cellTextField());
        QN_TYPE(page->priceCell()->cellTextField(), QStringLiteral("7"));
        QWidget *back = backButton();
        QVERIFY(back);
        QN_TAP(back);
        QNAlertController *alert = nullptr;
        // The assignment in the condition keeps the alert that ended the wait, for the checks
        // after it.
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) != nullptr);
        QCOMPARE(alert->message(), QStringLiteral("规格信息未保存，确认返回?"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        // The first alert must be gone before back is tapped again, or the second wait could pick
        // it up instead of the new one.
        QTRY_VERIFY(!QNAlertView::lastPresented());
        QCOMPARE(m_stage.navigation()->topViewController(), static_cast<QWidget *>(page.data()));
        QCOMPARE(page->priceCell()->inputValue(), QStringLiteral("7"));
        QN_TAP(back);
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) != nullptr);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QTRY_VERIFY(!page);
        // Checked once the page is destroyed, when it can no longer make a late call.
        QCOMPARE(result.calls, 0);
    }

    // Moves the page from one SKU to two and back by handing it the choices directly. Prices are
    // dropped on the way, but the stock of the server must survive.
    void newChoicesOfSaleAttributes()
    {
        ECGSStockPricesArgs args;
        args.goodsid = QStringLiteral("9003");
        ECGSStockPricesModel stored;
        stored.setMinPrice(QStringLiteral("15"));
        stored.setMaxPrice(QStringLiteral("15"));
        stored.setAvailableStockNum(QStringLiteral("20"));
        stored.setEditStockNum(QStringLiteral("0"));
        args.stockPricesModel = stored;
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage(args, &result);
        QN_SETTLE(page->stockCell()->changeStock());
        // Nothing chosen while with one SKU: nothing changes.
        page->specificationsChosen({});
        // Choosing nothing while there is one SKU must not clear the fields; the stored 15 and 20
        // stay.
        QCOMPARE(page->priceCell()->inputValue(), QStringLiteral("15"));
        QCOMPARE(page->stockCell()->inputValue(), QStringLiteral("20"));

        page->specificationsChosen({stockPricesColour()});
        QN_SETTLE(page->multiSetSpecificationCell()->batchSalePriceBtn());
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 2);
        QCOMPARE(page->tableView()->viewport()->palette().color(QPalette::Window), QColor(Qt::white));
        // The new SKUs take over neither the price of 15 nor the stock of 20, so the summary
        // starts from zero.
        QCOMPARE(page->multiInfoCell()->salepriceLab()->text(), QStringLiteral("0.00"));
        QCOMPARE(page->multiInfoCell()->stockLab()->text(), QStringLiteral("0"));
        QCOMPARE(page->skuCell(0)->cellStockTextField()->text(), QStringLiteral("0"));

        // Back to one SKU: empty prices, and the stock the server holds.
        page->specificationsChosen({});
        QN_SETTLE(page->priceCell()->cellTextField());
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 0);
        // The old price of 15 is not restored, so a new one has to be typed before done is
        // accepted.
        QCOMPARE(page->priceCell()->inputValue(), QString());
        QCOMPARE(page->stockCell()->inputValue(), QStringLiteral("20"));
        QN_REACHABLE(page->stockCell()->changeStock());
        QN_TYPE(page->priceCell()->cellTextField(), QStringLiteral("16"));
        QN_TAP(page->rightBtn());
        QCOMPARE(result.calls, 1);
        // Back at one SKU the page hands back no attributes, although some had been chosen in
        // between.
        QVERIFY(!result.specifications);
        const QVariantMap sku = result.skuList.value(0).toMap();
        QCOMPARE(sku.value(QStringLiteral("availableStockNum")).toString(), QStringLiteral("20"));
        QCOMPARE(sku.value(QStringLiteral("editStockNum")).toString(), QStringLiteral("0"));
        QCOMPARE(sku.value(QStringLiteral("salePrice")).toString(), QStringLiteral("16"));
    }

    // A choice that is too large is refused as a whole: the page stays with one SKU and its fields
    // stay usable, instead of showing the first 1000 combinations.
    void choiceAboveTheSkuCapIsRefused()
    {
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage({}, &result);
        QN_SETTLE(page->priceCell()->cellTextField());
        // 11 × 11 × 11 = 1331 combinations.
        QList<ECGSSpecificationsModel> many;
        for (int a = 0; a < 3; ++a) {
            ECGSSpecificationsModel attribute;
            attribute.attributeId = 20 + a;
            for (int v = 0; v < 11; ++v) {
                // Attribute and value number together make every key unique, from "k0_0" to
                // "k2_10", so no two combinations can share an id.
                const QByteArray key = QByteArray("k") + QByteArray::number(a) + "_" + QByteArray::number(v);
                attribute.attrValueList.append(stockPricesValue(key.constData(), key.constData()));
            }
            many.append(attribute);
        }
        page->specificationsChosen(many);
        QVERIFY(QNTestToast::consume(QStringLiteral("规格组合最多1000个")));
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 0);
        QN_REACHABLE(page->priceCell()->cellTextField());
    }

    void aThousandSkusKeepOnlyTheVisibleRows()
    {
        ECGSStockPricesArgs args;
        args.isMultiSku = true;
        // 10 × 10 × 10 = 1000 combinations, exactly the cap, which must still be accepted.
        for (int a = 0; a < 3; ++a) {
            ECGSSpecificationsModel attribute;
            attribute.attributeId = 30 + a;
            for (int v = 0; v < 10; ++v) {
                const QByteArray key = QByteArray("a") + QByteArray::number(a) + "v" + QByteArray::number(v);
                attribute.attrValueList.append(stockPricesValue(key.constData(), key.constData()));
            }
            args.curSpecifications.append(attribute);
            args.selectedSaleAttrIdList.append(30 + a);
        }
        StockPricesResult result;
        QPointer<ECGSStockPricesController> page = openPage(args, &result);
        QN_SETTLE(page->multiSetSpecificationCell()->batchSalePriceBtn());
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 1000);
        // Rows are made for what the screen shows, not for every SKU.
        QVERIFY(page->tableView()->cellCount() < 20);
        // A title joins the value texts with slashes in the order of the attributes; the first row
        // takes the first value of each.
        QCOMPARE(page->skuCell(0)->cellTitleLabel()->text(), QStringLiteral("a0v0/a1v0/a2v0"));
        QN_TAP(page->multiSetSpecificationCell()->batchStockBtn());
        ECBatchPopViewController *pop = batchPopUp();
        QVERIFY(pop);
        // 999999 is the largest stock one SKU may have. That limit does not apply to the total,
        // which is 1000 × 999999 = 999999000.
        QN_TYPE(pop->countTF(), QStringLiteral("999999"), false);
        QN_TAP(pop->confirmBtn());
        // The total of every SKU.
        QTRY_COMPARE(page->multiInfoCell()->stockLab()->text(), QStringLiteral("999999000"));
    }

    // Feeds the page from a loosely typed map, first through the conversion alone and then through
    // a page created without arguments.
    void openedByClassName()
    {
        StockPricesResult result;
        // Declared with the alias type, since a variant gives a value back only under the type it
        // was stored with; a bare lambda would be stored under its own type.
        ECGSStockPricesBlock block = [&result](const ECGSStockPricesModel &, const QVariantList &,
                                               const std::optional<QList<ECGSSpecificationsModel>> &,
                                               const std::optional<QList<qint64>> &,
                                               const std::optional<QVariantMap> &) { ++result.calls; };
        ECGSSpecificationsModel colour = stockPricesColour();
        // Some values deliberately have another type than their target: the goods id is a number
        // and the attribute id a string. The SKU map covers c1 and leaves out c2.
        const QVariantMap params{
            {QStringLiteral("categoryId"), QStringLiteral("301")},
            {QStringLiteral("goodsid"), 42},
            {QStringLiteral("isMultiSku"), true},
            {QStringLiteral("selectedSaleAttrIdList"), QVariantList{QStringLiteral("11")}},
            {QStringLiteral("curSpecifications"), QVariantList{colour.toJson().toVariantMap()}},
            {QStringLiteral("curSkuMap"), QVariantMap{{QStringLiteral("c1"), stockPricesStored("4", "3")}}},
            {QStringLiteral("stockPricesModel"), QVariantMap{{QStringLiteral("minPrice"), QStringLiteral("3")}}},
            {QStringLiteral("stockPricesBlock"), QVariant::fromValue(block)},
            {QStringLiteral("unknown"), 1},
        };
        // Receives the names of the parameters that were recognised, so "unknown" must not be in
        // it.
        QStringList taken;
        const ECGSStockPricesArgs args = ECGSStockPricesArgs::fromVariantMap(params, &taken);
        QCOMPARE(args.categoryId, QStringLiteral("301"));
        // The integer 42 becomes the string "42", and below the string "11" becomes the number 11.
        QCOMPARE(args.goodsid, QStringLiteral("42"));
        QVERIFY(args.isMultiSku);
        QCOMPARE(args.selectedSaleAttrIdList, QList<qint64>{11});
        QCOMPARE(args.curSpecifications.size(), 1);
        // Both colour values survive the trip through JSON and back.
        QCOMPARE(args.curSpecifications.first().attrValueList.size(), 2);
        QVERIFY(args.stockPricesModel);
        QCOMPARE(args.stockPricesModel->minPrice(), QStringLiteral("3"));
        QVERIFY(bool(args.stockPricesBlock));
        QVERIFY(!taken.contains(QStringLiteral("unknown")));
        // Values of the wrong kind leave the defaults.
        const ECGSStockPricesArgs wrong = ECGSStockPricesArgs::fromVariantMap(
            {{QStringLiteral("curSpecifications"), QStringLiteral("x")},
             {QStringLiteral("stockPricesBlock"), QStringLiteral("code")},
             {QStringLiteral("selectedSaleAttrIdList"), QVariantList{QStringLiteral("a")}}});
        QVERIFY(wrong.curSpecifications.isEmpty());
        QVERIFY(!wrong.stockPricesBlock);
        // "a" is not a number, so the entry is dropped and does not become an id of 0.
        QVERIFY(wrong.selectedSaleAttrIdList.isEmpty());

        auto *page = new ECGSStockPricesController;
        // The parameters are handed over before the push, so the page has them when it is first
        // shown.
        page->handOffParameters(params);
        m_stage.push(page);
        QN_SETTLE(page->skuCell(0)->cellChangeStockBtn());
        // 4 available + 0 edited. The goods id is also what gives this row its change button.
        QCOMPARE(page->skuCell(0)->cellStockTextField()->text(), QStringLiteral("4"));
        QCOMPARE(page->skuCell(0)->cellPriceTextField()->text(), QStringLiteral("3"));
        // c2 has no entry in the SKU map; its row is still made from the attribute, with an empty
        // price.
        QCOMPARE(page->skuCell(1)->cellPriceTextField()->text(), QString());
    }
};

QN_TEST_MAIN(tst_ECGSStockPricesController)
#include "tst_ECGSStockPricesController.moc"
