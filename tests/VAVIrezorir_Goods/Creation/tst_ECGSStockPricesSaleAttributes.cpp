// The stock and prices page with the sale-attributes page it opens, against the sandbox
// gateway, through real taps and typing: a new goods item goes from one SKU to one row per
// chosen combination, every SKU gets its price and stock in batch, the choice is opened again
// with what was chosen, a value added later keeps the prices of the combinations still there,
// and "完成" hands everything back.

#include "QNTestMain.h"
#include "ECBatchPopViewController.h"
#include "ECEditGateTextField.h"
#include "ECGSMultiInfoSetInfoCell.h"
#include "ECGSMultiSetSpecificationCell.h"
#include "ECGSSingleSpecificationCell.h"
#include "ECGSSpecificationsCell.h"
#include "ECGSSpecificationsController.h"
#include "ECGSSpecificationsValueView.h"
#include "ECGSStockPricesCell.h"
#include "ECGSStockPricesController.h"
#include "ECGSStockPricesSpecificationCell.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "SandboxGoodsAttributes.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The slots share one sandbox stage and one temporary directory. Each test therefore depends on
// the resets around it, and anything a test changes on the gateway has to be put back there.
class tst_ECGSStockPricesSaleAttributes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with, so it is destroyed first, while the
    // directory still exists.
    QNPageHarness m_stage;

    struct Result
    {
        // Counted rather than flagged, so that a second call of the block would show up as well.
        int calls = 0;
        QVariantList skuList;
        // Optional, as in the block itself: no choice handed back can be told from an empty one.
        std::optional<QList<ECGSSpecificationsModel>> specifications;
        std::optional<QList<qint64>> ids;
        ECGSStockPricesModel summary;
    };

    // The sale-attributes page once it has loaded its attributes.
    ECGSSpecificationsController *specificationsPage()
    {
        QNNavigationViewController *nav = m_stage.navigation();
        ECGSSpecificationsController *page = nullptr;
        // As a user waits for the page to slide in and load.
        if (!QTest::qWaitFor([nav, &page] {
                // The cast gives null while another page is still on top, and the checks in the
                // next line then stop at once.
                page = qobject_cast<ECGSSpecificationsController *>(nav->topViewController());
                // Row 1 is asked for because the tests tap rows 0 and 1; once the second row
                // exists, both can be used.
                return page && !nav->isTransitionRunning() && !page->isLoadingShown() && page->specificationsCellAt(1);
            }))
            return nullptr;
        // Reached only when the whole condition held. On a timeout the result is null, even if a
        // half-loaded page had already been found.
        return page;
    }

    static ECGSSpecificationsValueView *chipOf(ECGSSpecificationsCell *cell, const QString &text)
    {
        // A cell may hold tiles of other kinds. The cast turns those into null and the loop passes
        // over them.
        for (QWidget *tile : cell->tiles()) {
            auto *chip = qobject_cast<ECGSSpecificationsValueView *>(tile);
            if (chip && chip->valueBtn()->text() == text)
                return chip;
        }
        return nullptr;
    }

    bool choose(ECGSSpecificationsController *page, int row, const QString &value)
    {
        // The chip is looked up afresh for each tap, so no chip pointer has to outlive a tap. A
        // text that is not in the row gives false, which fails the caller's QVERIFY at the line
        // that named the value.
        ECGSSpecificationsValueView *chip = chipOf(page->specificationsCellAt(row), value);
        return chip && QNTestInput::tap(chip->valueBtn());
    }

    bool batch(ECGSStockPricesController *page, QPushButton *button, const QString &text)
    {
        if (!QNTestInput::settle(button) || !QNTestInput::tap(button))
            return false;
        // Filled in by the waiting lambda: each round searches the window's children again and
        // keeps what it finds, so after the wait the pointer is set.
        ECBatchPopViewController *pop = nullptr;
        QWidget *window = m_stage.window();
        if (!QTest::qWaitFor([&pop, window] { return (pop = window->findChild<ECBatchPopViewController *>()) != nullptr; }))
            return false;
        if (!QNTestInput::settle(pop->countTF()) || !QNTestInput::type(pop->countTF(), text, false)
            || !QNTestInput::tap(pop->confirmBtn()))
            return false;
        Q_UNUSED(page);
        // Waits until the pop-up is out of the window's tree. Otherwise the next call could find
        // the old pop-up with the same search and type into it.
        return QTest::qWaitFor([window] { return !window->findChild<ECBatchPopViewController *>(); });
    }

    // Back on `page` once the sale-attributes page has slid away (and so handed its choice back).
    bool backOn(QWidget *page)
    {
        QNNavigationViewController *nav = m_stage.navigation();
        // Two pages on the stack are the root and the stock page, so the attributes page must
        // really have been popped and not merely covered.
        return QTest::qWaitFor([nav, page] { return nav->topViewController() == page && !nav->isTransitionRunning()
                                                    && nav->viewControllers().size() == 2; });
    }

    static QWidget *doneOf(QWidget *page)
    {
        // The tap target is the item's custom view. A page without a right item gives null.
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        return item ? item->customView() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the stage starts, so that it already holds for every page the tests open.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        // Needs the started stage, whose gateway it registers the business on.
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // Runs before each test function; if a check here fails, Qt Test does not run that
        // function.
        QVERIFY(m_stage.reset());
        m_stage.gateway()->service<SandboxGoodsAttributes>().reset();
        ECTestStore::actAsStore();
    }
    // Runs after a failed test too, so pages it left open do not reach the next one.
    void cleanup() { QVERIFY(m_stage.reset()); }

    void fromOneSkuToEveryCombination()
    {
        Result result;
        ECGSStockPricesArgs args;
        args.categoryId = QStringLiteral("1001");
        args.stockPricesBlock = [&result](const ECGSStockPricesModel &summary, const QVariantList &skuList,
                                          const std::optional<QList<ECGSSpecificationsModel>> &specifications,
                                          const std::optional<QList<qint64>> &ids, const std::optional<QVariantMap> &) {
            // Writes through a reference to the local result, which is why that is declared before
            // the page is opened.
            ++result.calls;
            result.summary = summary;
            result.skuList = skuList;
            result.specifications = specifications;
            result.ids = ids;
        };
        // The guarded pointer turns null when the page is deleted, which the last check of the
        // test waits for.
        QPointer<ECGSStockPricesController> page =
            ECGSStockPricesController::open(m_stage.navigation()->topViewController(), args, false);
        QN_SETTLE(page->singleSpecificationCell()->specificationBtn());
        QN_TAP(page->singleSpecificationCell()->specificationBtn());

        ECGSSpecificationsController *attributes = specificationsPage();
        QVERIFY(attributes);
        QVERIFY(choose(attributes, 0, QStringLiteral("红色")));
        QVERIFY(choose(attributes, 0, QStringLiteral("黄色")));
        // Two colours and one size make 2 × 1 = 2 SKUs.
        QVERIFY(choose(attributes, 1, QStringLiteral("M")));
        QN_TAP(doneOf(attributes));
        QVERIFY(backOn(page));

        // One row per combination, the first attribute varying slowest.
        QN_SETTLE(page->multiSetSpecificationCell()->batchSalePriceBtn());
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 2);
        QCOMPARE(page->skuCell(0)->cellTitleLabel()->text(), QStringLiteral("红色/M"));
        QCOMPARE(page->skuCell(1)->cellTitleLabel()->text(), QStringLiteral("黄色/M"));
        // Read from the viewport, the widget that is painted behind the rows.
        QCOMPARE(page->tableView()->viewport()->palette().color(QPalette::Window), QColor(Qt::white));
        // The single SKU's rows are gone.
        QVERIFY(!QNUserInput::whyUnreachable(page->priceCell()->cellTextField()).isEmpty());
        QVERIFY(!QNUserInput::whyUnreachable(page->singleSpecificationCell()->specificationBtn()).isEmpty());

        QVERIFY(batch(page, page->multiSetSpecificationCell()->batchSalePriceBtn(), QStringLiteral("20")));
        QVERIFY(batch(page, page->multiSetSpecificationCell()->batchOriginalPriceBtn(), QStringLiteral("25.5")));
        QVERIFY(batch(page, page->multiSetSpecificationCell()->batchStockBtn(), QStringLiteral("8")));
        QCOMPARE(page->multiInfoCell()->salepriceLab()->text(), QStringLiteral("20.00"));
        QCOMPARE(page->multiInfoCell()->marketpriceLab()->text(), QStringLiteral("25.50"));
        // The batch value goes to each SKU and is not shared out: 2 × 8 = 16. Both prices are
        // equal, so the labels above show one number and not a range.
        QCOMPARE(page->multiInfoCell()->stockLab()->text(), QStringLiteral("16"));

        // Opened again it shows what was chosen; adding a size keeps the two SKUs' prices.
        QN_TAP(page->multiSetSpecificationCell()->specificationBtn());
        // The page of the first visit has been popped, so the pointer is fetched again before use.
        attributes = specificationsPage();
        QVERIFY(attributes);
        QVERIFY(chipOf(attributes->specificationsCellAt(0), QStringLiteral("红色"))->selectImageView()->isVisible());
        QVERIFY(choose(attributes, 1, QStringLiteral("L")));
        QN_TAP(doneOf(attributes));
        QVERIFY(backOn(page));
        QN_SETTLE(page->multiSetSpecificationCell()->batchSalePriceBtn());
        // Two colours and two sizes make 2 × 2 = 4 rows: 红色/M, 红色/L, 黄色/M, 黄色/L. The old second
        // row moves to index 2, and rows 1 and 3 are the new ones.
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), 4);
        QCOMPARE(page->skuCell(0)->cellTitleLabel()->text(), QStringLiteral("红色/M"));
        // The row keeps the text as typed, "20", while the summary cell above shows it with two
        // decimals.
        QCOMPARE(page->skuCell(0)->cellPriceTextField()->text(), QStringLiteral("20"));
        QCOMPARE(page->skuCell(1)->cellTitleLabel()->text(), QStringLiteral("红色/L"));
        QCOMPARE(page->skuCell(1)->cellPriceTextField()->text(), QString());
        QCOMPARE(page->skuCell(2)->cellStockTextField()->text(), QStringLiteral("8"));

        // Row 1 is the first SKU without a price, so the save stops there and the page stays open.
        QN_TAP(page->rightBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入 '红色/L' 销售价格")));
        QN_TYPE(page->skuCell(1)->cellPriceTextField(), QStringLiteral("18"));
        QN_TYPE(page->skuCell(1)->cellStockTextField(), QStringLiteral("3"));
        QN_TYPE(page->skuCell(3)->cellPriceTextField(), QStringLiteral("19.9"));
        // A stock of "0" counts as entered; only an empty field would be refused.
        QN_TYPE(page->skuCell(3)->cellStockTextField(), QStringLiteral("0"));
        QN_TAP(page->rightBtn());
        // Exactly one call also proves that the refused save before it handed nothing back.
        QCOMPARE(result.calls, 1);
        QCOMPARE(result.skuList.size(), 4);
        // The last row is 黄色/L, and its ID joins the keys of the two values with a colon.
        QCOMPARE(result.skuList.at(3).toMap().value(QStringLiteral("customID")).toString(), QStringLiteral("c3:s3"));
        QCOMPARE(result.skuList.at(3).toMap().value(QStringLiteral("salePrice")).toString(), QStringLiteral("19.9"));
        // Out of 20, 18, 20 and 19.9. The summary has two decimals, while the SKU list keeps the
        // typed "19.9".
        QCOMPARE(result.summary.minPrice(), QStringLiteral("18.00"));
        QCOMPARE(result.summary.maxPrice(), QStringLiteral("20.00"));
        // 8 + 3 + 8 + 0 = 19.
        QCOMPARE(result.summary.stockNum(), QStringLiteral("19"));
        QVERIFY(result.specifications);
        QCOMPARE(result.specifications->size(), 2);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(*result.ids, (QList<qint64>{11, 12}));
        // The deletion may come after the tap has returned, so the check is retried while events
        // are processed.
        QTRY_VERIFY(!page);
    }
};

QN_TEST_MAIN(tst_ECGSStockPricesSaleAttributes)
#include "tst_ECGSStockPricesSaleAttributes.moc"
