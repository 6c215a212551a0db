// The rows of the stock and prices page on the main window, through real input: every input
// keeps its format at the caret and over the selection (with the limit toasts), the price row's
// editable and read-only looks, what each row reports when editing ends, the SKU row's stock
// text and the buttons' kinds.

#include "QNTestMain.h"
#include "ECEditGateTextField.h"
#include "ECGSMultiInfoSetInfoCell.h"
#include "ECGSMultiSetSpecificationCell.h"
#include "ECGSSingleSpecificationCell.h"
#include "ECGSStockPricesCell.h"
#include "ECGSStockPricesSpecificationCell.h"
#include "ECGSStockPricesStockCell.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNUserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Builds a page that holds the rows as real widgets, drives them with taps and keys, and reads the
// outcome from the fields, the SKU model or the blocks the rows call. A test starts with
// showRows(), which makes new rows, fills them and pushes their page onto m_stage. The stage is
// started once for the whole run and reset before and after each test function, and each data row,
// so no test relies on the page of another. Editing is ended by moving the focus, mostly by
// tapping the elsewhere field, since that is when the rows report.
class tst_ECGSStockPricesRows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with is
    // still there until then.
    QNPageHarness m_stage;

    // Plain pointers that own nothing: the fields and rows are children of page and are gone when
    // it is. Take a new Host from showRows() in each test and keep none beyond it.
    struct Host
    {
        QNBaseViewController *page = nullptr;
        QLineEdit *elsewhere = nullptr; // a field outside the rows, to end their editing
        ECGSStockPricesCell *price = nullptr;
        ECGSStockPricesStockCell *stock = nullptr;
        ECGSStockPricesSpecificationCell *sku = nullptr;
        ECGSMultiSetSpecificationCell *multiSet = nullptr;
        ECGSSingleSpecificationCell *singleSet = nullptr;
        ECGSMultiInfoSetInfoCell *summary = nullptr;
    };

    // The default argument is evaluated at each call, so two calls without a SKU do not share a
    // model. The rows are stacked without overlapping, for instance price from 50 to 100 and stock
    // from 100 to 150, because a covered field could not be tapped. Keep that in mind when
    // changing a height.
    Host showRows(const ECGSSpecificationsSKUModelPtr &sku = std::make_shared<ECGSSpecificationsSKUModel>(),
                  bool isEditGoods = false)
    {
        Host host;
        host.page = new QNBaseViewController;
        host.elsewhere = new QLineEdit(host.page);
        host.elsewhere->setGeometry(15, 10, 200, 30);
        host.price = ECGSStockPricesCell::cellFromLayout();
        host.price->setParent(host.page);
        host.price->setGeometry(0, 50, 375, 50);
        host.price->setPlaceholder(QStringLiteral("请输入"));
        host.price->setCellTitle(QStringLiteral("销售价"));
        host.stock = ECGSStockPricesStockCell::cellFromLayout();
        host.stock->setParent(host.page);
        host.stock->setGeometry(0, 100, 375, 50);
        host.stock->setPlaceholder(QStringLiteral("请输入"));
        host.sku = new ECGSStockPricesSpecificationCell(QNTableViewCell::CellStyle::Default,
                                                        QStringLiteral("ECGSStockPricesSpecificationCell"), host.page);
        host.sku->setGeometry(0, 150, 375, 148);
        // skuRowWritesItsEdits expects this same path, row 4 of section 2, back in the blocks of
        // the SKU row.
        host.sku->indexPath = QNIndexPath::indexPathForRow(4, 2);
        // The flag goes in before the model, so it is already set when the row receives its
        // record; an empty stock reads "0" for edited goods and stays empty for new ones.
        host.sku->setIsEditGoods(isEditGoods);
        host.sku->setSkuModel(sku);
        host.multiSet = ECGSMultiSetSpecificationCell::cellFromLayout();
        host.multiSet->setParent(host.page);
        host.multiSet->setGeometry(0, 300, 375, 96);
        host.singleSet = ECGSSingleSpecificationCell::cellFromLayout();
        host.singleSet->setParent(host.page);
        host.singleSet->setGeometry(0, 400, 375, 50);
        host.summary = ECGSMultiInfoSetInfoCell::cellFromLayout();
        host.summary->setParent(host.page);
        host.summary->setGeometry(0, 450, 375, 76);
        // Pushed last, when the rows have their parent: Qt shows the existing children along with
        // a widget, but a child added to a visible one stays hidden until it is shown itself.
        m_stage.push(host.page);
        return host;
    }

    // Asks the theme at the moment of the check, so the expected colours follow the theme and are
    // not fixed in the tests.
    static QColor themeColor(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }

private slots:
    // The animation clock is made instant before the stage starts, so that it applies from the
    // first page on. If a check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Qt Test calls init() and cleanup() around each data row, not just around each function. A
    // failing init() skips the row it was called for.
    void init() { QVERIFY(m_stage.reset()); }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // The columns give a text to start from, the selection or, with selLength 0, the caret, then
    // the keys to type and the text left at the end. Keys are judged one at a time, so a refused
    // key does not stop the next: "-1.5" in the stock field loses its minus and its point and
    // leaves "15", and "007" as a price leaves "0".
    void inputsKeepTheirFormats_data()
    {
        QTest::addColumn<QString>("field"); // price, stock, skuSale, skuMarket, skuStock
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        const QString none;
        QTest::newRow("price: 0 then 5 refused") << "price" << "" << 0 << 0 << "05" << "0" << none;
        QTest::newRow("price: 12 and a point") << "price" << "" << 0 << 0 << "12." << "12." << none;
        QTest::newRow("price: a third decimal") << "price" << "12.34" << 5 << 0 << "5" << "12.34" << none;
        QTest::newRow("price: 9999999999.9") << "price" << "9999999999." << 11 << 0 << "9" << "9999999999." << "最大9999999999";
        QTest::newRow("price: 9999999999.00") << "price" << "" << 0 << 0 << "9999999999.00" << "9999999999.00" << none;
        QTest::newRow("price: over the selection") << "price" << "12.34" << 0 << 2 << "7" << "7.34" << none;
        QTest::newRow("price: a digit at the caret") << "price" << "15" << 1 << 0 << "2" << "125" << none;
        QTest::newRow("stock: 0") << "stock" << "" << 0 << 0 << "0" << "0" << none;
        QTest::newRow("stock: 05 refused") << "stock" << "" << 0 << 0 << "05" << "0" << none;
        QTest::newRow("stock: 1000000") << "stock" << "100000" << 6 << 0 << "0" << "100000" << "最大999999";
        QTest::newRow("stock: 999999") << "stock" << "" << 0 << 0 << "999999" << "999999" << none;
        QTest::newRow("stock: minus and point") << "stock" << "" << 0 << 0 << "-1.5" << "15" << none;
        QTest::newRow("SKU sale price: leading zero") << "skuSale" << "" << 0 << 0 << "007" << "0" << none;
        QTest::newRow("SKU sale price: over the maximum") << "skuSale" << "1000000000" << 10 << 0 << "0" << "1000000000" << "最大9999999999";
        QTest::newRow("SKU market price: two decimals") << "skuMarket" << "" << 0 << 0 << "8.999" << "8.99" << none;
        QTest::newRow("SKU stock: 1000000") << "skuStock" << "999999" << 6 << 0 << "9" << "999999" << "最大999999";
        QTest::newRow("SKU stock: selection replaced") << "skuStock" << "120" << 1 << 2 << "5" << "15" << none;
    }
    void inputsKeepTheirFormats()
    {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        Host host = showRows();
        // A name that is none of the first four falls through to the SKU stock field, so a
        // misspelt one would test that field without any error.
        ECEditGateTextField *input = field == QLatin1String("price")       ? host.price->cellTextField()
                                     : field == QLatin1String("stock")     ? host.stock->cellTextField()
                                     : field == QLatin1String("skuSale")   ? host.sku->cellPriceTextField()
                                     : field == QLatin1String("skuMarket") ? host.sku->marketCellPriceTextField()
                                                                           : host.sku->cellStockTextField();
        // The tap gives the field the focus before the text is prepared. The selection or caret
        // has to be set after setText(), which clears the selection and moves the caret to the
        // end.
        QN_TAP(input);
        input->setText(start);
        if (selLength > 0)
            input->setSelection(selStart, selLength);
        else
            input->setCursorPosition(selStart);
        // With false the typing keeps the start text and goes in at the caret or over the
        // selection: "15" with the caret at 1 and the key 2 gives "125".
        QN_TYPE(input, keys, false);
        QCOMPARE(input->text(), shown);
        // A key refused for its format has to stay silent, so the absence of a toast is checked as
        // well as its text.
        if (toast.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
        } else {
            QVERIFY(QNTestToast::appears(toast));
            QCOMPARE(QNSVP::currentOffsetY(), 0);
        }
        // Deleting is always possible, back to an empty field.
        input->end(false);
        while (!input->text().isEmpty())
            QN_KEY(input, Qt::Key_Backspace);
    }

    // A paste is one edit and is judged as a whole: the field stays empty, where typing the same
    // characters one by one would have lost just the comma.
    void pasteWithAGroupCommaIsRefusedWhole()
    {
        Host host = showRows();
        for (ECEditGateTextField *input : {host.price->cellTextField(), host.stock->cellTextField(),
                                           host.sku->cellPriceTextField(), host.sku->cellStockTextField()}) {
            QApplication::clipboard()->setText(QStringLiteral("1,000"));
            QN_TAP(input);
            QN_KEY(input, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(input->text(), QString());
        }
    }

    // The value is set before editing is switched off, and the last check finds it unchanged after
    // both switches.
    void priceRowLooks()
    {
        Host host = showRows();
        host.price->setValue(QStringLiteral("12"));
        host.price->setCanEdit(false);
        ECEditGateTextField *field = host.price->cellTextField();
        QVERIFY(!field->isEnabled());
        QCOMPARE(field->placeholderText(), QString());
        // A disabled widget is drawn from the palette's Disabled group, so that group is the one
        // to read here.
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Text), themeColor("kMain_three"));
        QCOMPARE(host.price->cellSymbolLabel()->palette().color(QPalette::WindowText), themeColor("kMain_three"));
        // It takes no input: a user cannot reach it.
        QVERIFY(!QNUserInput::whyUnreachable(field).isEmpty());
        host.price->setCanEdit(true);
        QVERIFY(field->isEnabled());
        // Switching editing off emptied the field's placeholder, so the row has to remember the
        // text given to setPlaceholder() in showRows() and put it back.
        QCOMPARE(field->placeholderText(), QStringLiteral("请输入"));
        QCOMPARE(field->palette().color(QPalette::Text), themeColor("kMain_two"));
        QCOMPARE(host.price->cellSymbolLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(field->palette().color(QPalette::PlaceholderText), QColor(0xCC, 0xCC, 0xCC));
        QCOMPARE(host.price->cellTitleLabel()->text(), QStringLiteral("销售价"));
        QCOMPARE(host.price->inputValue(), QStringLiteral("12"));
    }

    // Tapping elsewhere takes the focus away and so ends the editing. The price row reports its
    // text even when nothing was typed, so a second visit adds another "10"; the SKU row's sale
    // price differs, as skuRowWritesItsEdits shows.
    void rowsReportEveryEndOfEditing()
    {
        Host host = showRows();
        QStringList prices;
        QStringList stocks;
        host.price->priceChangedBlock = [&prices](const QString &text) { prices << text; };
        host.stock->stockChangedBlock = [&stocks](const QString &text) { stocks << text; };
        QN_TYPE(host.price->cellTextField(), QStringLiteral("10"));
        QN_TAP(host.elsewhere);
        QCOMPARE(prices, QStringList{QStringLiteral("10")});
        // Changed or not, each end is told.
        QN_TAP(host.price->cellTextField());
        QN_TAP(host.elsewhere);
        QCOMPARE(prices, (QStringList{QStringLiteral("10"), QStringLiteral("10")}));
        QN_TYPE(host.stock->cellTextField(), QStringLiteral("7"));
        QN_TAP(host.elsewhere);
        QCOMPARE(stocks, QStringList{QStringLiteral("7")});
    }

    // Both blocks write to one list, which makes their order visible. The typed "3" must be
    // reported before the change action runs, so that whoever handles the action already has the
    // current stock.
    void stockRowChangeButton()
    {
        Host host = showRows();
        // isHidden() tells whether the button itself is hidden, whatever the state of the page
        // around it.
        QVERIFY(host.stock->changeStock()->isHidden());
        host.stock->setShowChangeStock(true);
        QStringList events;
        host.stock->stockChangedBlock = [&events](const QString &text) { events << QStringLiteral("ended ") + text; };
        host.stock->changeStockAction = [&events] { events << QStringLiteral("change"); };
        QN_TYPE(host.stock->cellTextField(), QStringLiteral("3"));
        QN_TAP(host.stock->changeStock());
        // The editing ends first.
        QCOMPARE(events, (QStringList{QStringLiteral("ended 3"), QStringLiteral("change")}));
        host.stock->setCanEdit(false);
        QVERIFY(!host.stock->cellTextField()->isEnabled());
        QCOMPARE(host.stock->cellTextField()->placeholderText(), QString());
    }

    // The field shows available + edit, added in 64 bits: 3000000000 + 1 would not fit in 32. When
    // both are empty, new goods show nothing, so the placeholder can be seen, and edited goods
    // show "0". An edit of "0" is not the same as an empty one and is shown.
    void skuStockText_data()
    {
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("isEditGoods");
        QTest::addColumn<QString>("shown");
        QTest::newRow("10 and -10 of an edited goods") << "10" << "-10" << true << "0";
        QTest::newRow("new SKU of a new goods") << "" << "" << false << "";
        QTest::newRow("new SKU of an edited goods") << "" << "" << true << "0";
        QTest::newRow("0 typed on a new goods") << "" << "0" << false << "0";
        QTest::newRow("5 and 3") << "5" << "3" << false << "8";
        QTest::newRow("past 32 bits") << "3000000000" << "1" << true << "3000000001";
    }
    void skuStockText()
    {
        QFETCH(QString, available);
        QFETCH(QString, edit);
        QFETCH(bool, isEditGoods);
        QFETCH(QString, shown);
        auto sku = std::make_shared<ECGSSpecificationsSKUModel>();
        sku->setAvailableStockNum(available);
        sku->setEditStockNum(edit);
        sku->setSalePrice(QStringLiteral("12.5"));
        sku->setOriginalPrice(QStringLiteral("20"));
        sku->setDisPlayName(QStringLiteral("red/S"));
        // The model is filled before it is handed over, so the row finds the values when it takes
        // the model in.
        Host host = showRows(sku, isEditGoods);
        QCOMPARE(host.sku->cellStockTextField()->text(), shown);
        QCOMPARE(host.sku->cellPriceTextField()->text(), QStringLiteral("12.5"));
        QCOMPARE(host.sku->marketCellPriceTextField()->text(), QStringLiteral("20"));
        QCOMPARE(host.sku->cellTitleLabel()->text(), QStringLiteral("red/S"));
        // An edited goods item's stock changes only through the change button.
        QCOMPARE(host.sku->cellChangeStockBtn()->isVisible(), isEditGoods);
        QCOMPARE(host.sku->cellStockTextField()->isEnabled(), !isEditGoods);
        QCOMPARE(host.sku->cellStockTextField()->placeholderText(), isEditGoods ? QString() : QStringLiteral("请输入"));
    }

    // The test and the row share one model, so what the row writes can be read from sku directly.
    // The steps build on each other: the list of calls grows through the whole function, and
    // moving a tap changes what the later checks expect.
    void skuRowWritesItsEdits()
    {
        auto sku = std::make_shared<ECGSSpecificationsSKUModel>();
        sku->setSalePrice(QStringLiteral("10"));
        Host host = showRows(sku);
        QStringList calls;
        // Makes a block that checks the cell, record and path it is given, then notes its name. A
        // failing QCOMPARE returns from the inner lambda alone, so the test goes on with that call
        // missing from the list; the lambda must return nothing for that to compile.
        const auto note = [&calls, &host, sku](const char *what) {
            return [&calls, &host, sku, what](ECGSStockPricesSpecificationCell *cell, const ECGSSpecificationsSKUModelPtr &record,
                                              const QNIndexPath &path) {
                QCOMPARE(cell, host.sku);
                QCOMPARE(record, sku);
                QCOMPARE(path, QNIndexPath::indexPathForRow(4, 2));
                calls << QString::fromLatin1(what);
            };
        };
        host.sku->priceChangedBlock = note("price");
        host.sku->marketPriceChangedBlock = note("market");
        host.sku->stockChangedBlock = note("stock");
        host.sku->changeStockBlock = note("change");
        // An unchanged sale price tells nothing.
        QN_TAP(host.sku->cellPriceTextField());
        QN_TAP(host.elsewhere);
        QVERIFY(calls.isEmpty());
        QN_TYPE(host.sku->cellPriceTextField(), QStringLiteral("12"));
        // Moving to the market price ends the editing of the sale price, so the model already
        // holds "12" at the next check, without a tap elsewhere.
        QN_TYPE(host.sku->marketCellPriceTextField(), QStringLiteral("15"));
        QCOMPARE(sku->salePrice(), QStringLiteral("12"));
        // This ends the market price and enters the stock, and the tap after it ends the stock
        // with nothing typed. That gives the second and the third call.
        QN_TAP(host.sku->cellStockTextField());
        QN_TAP(host.elsewhere);
        // The stock is written and told on every end, changed or not.
        QCOMPARE(calls, (QStringList{QStringLiteral("price"), QStringLiteral("market"), QStringLiteral("stock")}));
        QCOMPARE(sku->originalPrice(), QStringLiteral("15"));
        // The untouched field was empty, and it is written back as empty, not as "0".
        QCOMPARE(sku->editStockNum(), QString());
        QN_TYPE(host.sku->cellStockTextField(), QStringLiteral("6"));
        QN_TAP(host.elsewhere);
        // The SKU has no available stock, so the edit is the whole typed number.
        QCOMPARE(sku->editStockNum(), QStringLiteral("6"));
        QCOMPARE(calls.size(), 4);
        // The change button belongs to edited goods, so the flag is switched on the row already
        // shown before the button can be tapped.
        host.sku->setIsEditGoods(true);
        QN_TAP(host.sku->cellChangeStockBtn());
        QCOMPARE(calls.last(), QStringLiteral("change"));
    }

    // The names are the object names in the row's layout. Kinds 1 to 3 are the types that
    // confirmationMessage() takes, so a number changed on one side has to change on the other.
    void buttonsTellTheirKinds_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::newRow("sale attributes") << "specificationBtn" << 0;
        QTest::newRow("batch sale price") << "batchSalePriceBtn" << 1;
        QTest::newRow("batch market price") << "batchOriginalPriceBtn" << 2;
        QTest::newRow("batch stock") << "batchStockBtn" << 3;
    }
    void buttonsTellTheirKinds()
    {
        QFETCH(QString, button);
        QFETCH(int, kind);
        Host host = showRows();
        QList<int> kinds;
        host.multiSet->actionblock = [&kinds](int k) { kinds << k; };
        auto *target = host.multiSet->findChild<QPushButton *>(button);
        // findChild() gives null when no button has that name; the check ends the test before the
        // tap would use it.
        QVERIFY(target);
        QN_TAP(target);
        // Compared as a list, so a tap that reports twice fails as well.
        QCOMPARE(kinds, QList<int>{kind});
    }

    void singleRowAndSummary()
    {
        Host host = showRows();
        int taps = 0;
        host.singleSet->actionblock = [&taps] { ++taps; };
        QN_TAP(host.singleSet->specificationBtn());
        QCOMPARE(taps, 1);
        // The arguments are sale price, market price and stock, in that order. They are shown as
        // given, which is how a range such as "8.00 - 25.50" fits in one label.
        host.summary->updateSaleprice(QStringLiteral("8.00 - 25.50"), QStringLiteral("0.00"), QStringLiteral("10"));
        QCOMPARE(host.summary->salepriceLab()->text(), QStringLiteral("8.00 - 25.50"));
        QCOMPARE(host.summary->marketpriceLab()->text(), QStringLiteral("0.00"));
        QCOMPARE(host.summary->stockLab()->text(), QStringLiteral("10"));
        // The stock label can also be replaced alone, without passing the prices again.
        host.summary->setStockValue(QStringLiteral("12"));
        QCOMPARE(host.summary->stockLab()->text(), QStringLiteral("12"));
    }
};

// The moc file included below defines members of the class, so it has to stay after the class
// body.
QN_TEST_MAIN(tst_ECGSStockPricesRows)
#include "tst_ECGSStockPricesRows.moc"
