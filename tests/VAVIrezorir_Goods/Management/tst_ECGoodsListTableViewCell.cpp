// The goods row and the two bottom bars of the management page, on screen and tapped as a user
// taps them: what a row shows for own and distribution goods, prices, badges, batch layout and
// shelf state; which code each panel button reports (and none for an unknown shelf state); the
// share button gone without the share right; the operation bar's buttons by tab, its selection
// text and select-all mark (never set on an empty list); and the batch button taken once until
// its owner answers.

#include "QNTestMain.h"
#include "ECGoodsListBottomBatchView.h"
#include "ECGoodsListBottomOperationView.h"
#include "ECGoodsListTableViewCell.h"
#include "ECTagTitleLabel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Lets the shared pointer itself be a test-data column. QFETCH then copies the pointer and not the
// row, so a flag set in a test body changes the very row its data function built. It has to stand
// at global scope, ahead of the first addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(ECGoodsListModelPtr)

namespace {
// What the last panel tap reported. The starting values are ones no button sends: codes run from 0
// to 5 and 0 belongs to the more button, so a zero-filled report could pass for a real tap.
struct CellReport
{
    quint64 code = 99;
    qint64 index = -1;
    int count = 0;
};

// Builds the row through fromJson and not field by field, so the price text a test reads is the
// one the model works out. Without arguments it is own goods (source 1) on the shelf (isPutAway 0)
// at one price.
ECGoodsListModelPtr cellRow(std::initializer_list<std::pair<const char *, QJsonValue>> fields)
{
    QJsonObject json{{"goodsId", 81001}, {"title", "纯棉圆领T恤"}, {"minPrice", "12.5"}, {"maxPrice", "12.5"},
                     {"avaliableStockNum", 20}, {"salesNum", 12}, {"isPutAway", 0}, {"source", 1}};
    // insert() replaces a key that is already there, so a caller's field wins over the default:
    // {"isPutAway", 1} turns the stock row into one off the shelf. A null value stays in the
    // object as null and is not the same case as a missing key.
    for (const auto &[key, value] : fields)
        json.insert(QLatin1String(key), value);
    return std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(json, QStringLiteral("￥")));
}
} // namespace

class tst_ECGoodsListTableViewCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with is
    // still there at that point.
    QNPageHarness m_stage;
    QPointer<QNBaseViewController> m_page;

    // A page on the stage holding the views under test.
    QNBaseViewController *page()
    {
        // The QPointer turns null once the page is destroyed, so the next call pushes a new page
        // instead of returning a dangling one. Within one test the calls share one page.
        if (!m_page) {
            m_page = m_stage.push(new QNBaseViewController);
        }
        return m_page;
    }

    // Puts a cell for the row on the page, which owns it as its parent. Flags such as isBatch or
    // isShowOperationView have to be on the row before this call, because setBaseModel is what
    // hands them to the cell. The report is kept as a bare pointer and must live as long as the
    // cell can be tapped.
    ECGoodsListTableViewCell *shownCell(const ECGoodsListModelPtr &row, CellReport *report = nullptr)
    {
        auto *cell = new ECGoodsListTableViewCell(QNTableViewCell::CellStyle::Default, QString(), page());
        cell->setGeometry(0, 100, page()->width(), 130);
        cell->show();
        cell->setBaseModel(row);
        // An arbitrary number that differs from CellReport's -1; the panel test expects to get it
        // back with each reported code.
        cell->index = 7;
        if (report) {
            cell->operationType = [report](quint64 code, const ECGoodsListModelPtr &, qint64 index) {
                report->code = code;
                report->index = index;
                ++report->count;
            };
        }
        // Delivers the posted events, layout requests among them, so that positions and visibility
        // read by the tests are the settled ones.
        QCoreApplication::processEvents();
        return cell;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Set again for each test because some tests switch the list. With this entry alone, own
        // goods are expected to carry the 编辑 caption and the share button to be there.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.goods#new"));
    }

    // ---- what a row shows

    void rowShows_data()
    {
        QTest::addColumn<ECGoodsListModelPtr>("row");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("distribution");
        QTest::addColumn<QString>("profit");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("badge"); // empty: no badge
        QTest::addColumn<QString>("shelf");
        QTest::newRow("own goods, one price") << cellRow({}) << "￥12.50" << false << "" << "编辑" << "" << "下架";
        // One price is given as a number and one as text; both end with two decimals, and the
        // currency sign stands once, before the lower price.
        QTest::newRow("a price range") << cellRow({{"minPrice", 8.5}, {"maxPrice", "12"}}) << "￥8.50~12.00" << false << ""
                                       << "编辑" << "" << "下架";
        QTest::newRow("no prices") << cellRow({{"minPrice", QJsonValue::Null}, {"maxPrice", QJsonValue::Null}}) << "￥0.00"
                                   << false << "" << "编辑" << "" << "下架";
        // Source 2 alone switches the row: the tag and the profit line appear and the edit button
        // reads 库存/价格, although the same permissions give own goods 编辑.
        QTest::newRow("distribution goods")
            << cellRow({{"source", 2}, {"minProfit", "1.5"}, {"maxProfit", "3"}}) << "￥12.50" << true << "￥1.50~3.00"
            << "库存/价格" << "" << "下架";
        // The shelf button names the change it would make and not the present state, so isPutAway
        // 1 reads 上架. The badge comes from statusTag; the other rows have none and show no badge.
        QTest::newRow("off the shelf with a badge") << cellRow({{"isPutAway", 1}, {"statusTag", "已下架"}}) << "￥12.50" << false
                                                    << "" << "编辑" << "已下架" << "上架";
    }
    void rowShows()
    {
        QFETCH(ECGoodsListModelPtr, row);
        QFETCH(QString, price);
        QFETCH(bool, distribution);
        QFETCH(QString, profit);
        QFETCH(QString, edit);
        QFETCH(QString, badge);
        QFETCH(QString, shelf);
        ECGoodsListTableViewCell *cell = shownCell(row);
        QCOMPARE(cell->goodsPriceText(), price);
        QCOMPARE(cell->goodsStockText(), QStringLiteral("库存 20"));
        QCOMPARE(cell->goodsSalesText(), QStringLiteral("销量 12"));
        // isVisible() is true only when the widget and its parents are all shown, so these checks
        // also depend on the page being on the stage.
        QCOMPARE(cell->tagImageView()->isVisible(), distribution);
        QCOMPARE(cell->profitsLabel()->isVisible(), distribution);
        if (distribution)
            QCOMPARE(cell->profitsText(), profit);
        QCOMPARE(cell->stockPriceButton()->text(), edit);
        QCOMPARE(cell->statusView()->isVisible(), !badge.isEmpty());
        if (!badge.isEmpty()) {
            QCOMPARE(cell->statusLabel()->text(), badge);
            // Square top corners, rounded bottom ones, the whole height in between.
            const QRegion shape = cell->statusView()->mask();
            QVERIFY(shape.contains(QPoint(0, 0)));
            QVERIFY(shape.contains(QPoint(99, 0)));
            QVERIFY(shape.contains(QPoint(50, 2)));
            QVERIFY(shape.contains(QPoint(50, 18)));
            QVERIFY(!shape.contains(QPoint(0, 19)));
            QVERIFY(!shape.contains(QPoint(99, 19)));
        }
        QCOMPARE(cell->onOffSaleButton()->text(), shelf);
        QCOMPARE(cell->imageViewConstraint(), 15);
        QVERIFY(cell->moreImageView()->isVisible());
        QVERIFY(!cell->selectedImageView()->isVisible());
        // QCOMPARE on doubles allows a difference relative to the values, so against 0.0 nothing
        // but an exact zero passes; a nearly transparent panel would fail here.
        QCOMPARE(cell->operationOpacity(), 0.0);
    }

    void ownGoodsWithoutTheAddRightOfferStockAndPrice()
    {
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.goods#all"));
        ECGoodsListTableViewCell *cell = shownCell(cellRow({}));
        QCOMPARE(cell->stockPriceButton()->text(), QStringLiteral("库存/价格"));
        QVERIFY(cell->shareItemView());
    }

    void batchLayout_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("mark");
        QTest::newRow("unselected") << false << "EC_Goods_unSelected";
        QTest::newRow("selected") << true << "EC_Goods_Selected";
    }
    void batchLayout()
    {
        QFETCH(bool, selected);
        QFETCH(QString, mark);
        ECGoodsListModelPtr row = cellRow({});
        row->isBatch = true;
        row->isSelected = selected;
        ECGoodsListTableViewCell *cell = shownCell(row);
        // The picture moves from 15 to 42, which leaves 27 more pixels on its left for the
        // selection mark. The next line reads the real x, so a constraint that was stored but
        // never applied is caught.
        QCOMPARE(cell->imageViewConstraint(), 42);
        QCOMPARE(cell->goodsImageView()->x(), 42);
        QVERIFY(!cell->moreImageView()->isVisible());
        QVERIFY(cell->selectedImageView()->isVisible());
        QCOMPARE(cell->selectedImageName(), mark);
    }

    // ---- taps

    void panelButtonsReportTheirCodes_data()
    {
        QTest::addColumn<qint64>("isPutAway");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code"); // -1: nothing reported
        QTest::newRow("share") << qint64(0) << "share" << 1;
        QTest::newRow("edit") << qint64(0) << "edit" << 2;
        QTest::newRow("take off an item on the shelf") << qint64(0) << "shelf" << 4;
        QTest::newRow("put on an item off the shelf") << qint64(1) << "shelf" << 3;
        // State 5 is neither on (0) nor off the shelf (1). The tap must then stay silent, since
        // either shelf code would ask for a change based on a state nobody knows.
        QTest::newRow("an unknown shelf state") << qint64(5) << "shelf" << -1;
        QTest::newRow("delete") << qint64(0) << "delete" << 5;
        QTest::newRow("more") << qint64(0) << "more" << 0;
    }
    void panelButtonsReportTheirCodes()
    {
        QFETCH(qint64, isPutAway);
        QFETCH(QString, button);
        QFETCH(int, code);
        ECGoodsListModelPtr row = cellRow({{"isPutAway", isPutAway}});
        // The panel starts hidden otherwise, and its buttons could not be tapped.
        row->isShowOperationView = true;
        CellReport report;
        ECGoodsListTableViewCell *cell = shownCell(row, &report);
        QCOMPARE(cell->operationOpacity(), 1.0);
        // The casts on the first and last branch give the conditional chain one common type. A
        // button name that matches none of the four falls through to the more image, so a misspelt
        // data row would be tested as "more".
        QWidget *target = button == "share" ? static_cast<QWidget *>(cell->shareItemView())
                          : button == "edit" ? cell->stockPriceButton()
                          : button == "shelf" ? cell->onOffSaleButton()
                          : button == "delete" ? cell->deleteButton()
                                               : static_cast<QWidget *>(cell->moreImageView());
        QN_TAP(target);
        if (code < 0) {
            QCOMPARE(report.count, 0);
            return;
        }
        // Exactly one report: a tap that also reached the row below the button, or a handler
        // connected twice, would show up as a higher count.
        QCOMPARE(report.count, 1);
        QCOMPARE(report.code, quint64(code));
        QCOMPARE(report.index, qint64(7));
    }

    void panelFadesInAndOut()
    {
        CellReport report;
        ECGoodsListTableViewCell *cell = shownCell(cellRow({}), &report);
        QVERIFY(!cell->operationView()->isVisible()); // a transparent panel takes no taps
        cell->showOperationView(true);
        QTRY_COMPARE(cell->operationOpacity(), 1.0);
        QN_REACHABLE(cell->deleteButton());
        cell->showOperationView(false);
        // Waits for the panel to be hidden and not just for opacity 0, since a fully transparent
        // widget that is still visible would go on catching clicks.
        QTRY_VERIFY(!cell->operationView()->isVisible());
    }

    // The panel's captions are shown whole on a phone-wide row, "库存/价格" too, side by side.
    void panelCaptionsAreWhole_data()
    {
        QTest::addColumn<ECGoodsListModelPtr>("row");
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QString>("edit");
        QTest::newRow("distribution goods") << cellRow({{"source", 2}}) << "zoDud#work.goods#new" << "库存/价格";
        QTest::newRow("own goods without the add right") << cellRow({}) << "zoDud#work.goods#share" << "库存/价格";
        QTest::newRow("own goods") << cellRow({}) << "zoDud#work.goods#new;zoDud#work.goods#share" << "编辑";
    }
    void panelCaptionsAreWhole()
    {
        QFETCH(ECGoodsListModelPtr, row);
        QFETCH(QString, permissions);
        QFETCH(QString, edit);
        ECTestStore::actAsStore(permissions);
        row->isShowOperationView = true;
        ECGoodsListTableViewCell *cell = shownCell(row);
        // The caption widths below mean something only at this width. The cell takes it from the
        // page, so a stage of another size fails here and not in a misleading caption check.
        QCOMPARE(cell->width(), 375);
        QCOMPARE(cell->stockPriceButton()->text(), edit);
        QList<QToolButton *> buttons = cell->operationView()->findChildren<QToolButton *>();
        // findChildren returns the buttons in the order of the object tree, which need not be
        // their order on screen. Sorting by x makes neighbours in the list neighbours in the
        // panel.
        std::sort(buttons.begin(), buttons.end(), [](QToolButton *a, QToolButton *b) { return a->x() < b->x(); });
        QVERIFY(buttons.size() >= 3);
        for (int i = 0; i < buttons.size(); ++i) {
            QToolButton *button = buttons.at(i);
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                     qPrintable(button->text()));
            // geometry() is relative to a button's direct parent, so this comparison holds while
            // the buttons sit directly in the panel. findChildren searches deeper, and a button
            // moved into an inner container would be measured in the wrong coordinates.
            QVERIFY2(cell->operationView()->rect().contains(button->geometry()), qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7").arg(button->text()).arg(button->x()).arg(button->y()).arg(button->width()).arg(button->height()).arg(cell->operationView()->width()).arg(cell->operationView()->height())));
            // right() is x + width - 1, so buttons may touch but not overlap: one at x 0 with
            // width 60 ends at 59, and the next may start at 60.
            if (i > 0)
                QVERIFY(buttons.at(i - 1)->geometry().right() < button->x());
        }
    }

    void noShareButtonWithoutTheShareRight()
    {
        // With the share entry in this list no share view is expected at all, a null pointer and
        // not a hidden widget, so callers have to test it before use.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.goods#new;zoDud#work.goods#share"));
        ECGoodsListModelPtr row = cellRow({});
        row->isShowOperationView = true;
        ECGoodsListTableViewCell *cell = shownCell(row);
        QVERIFY(!cell->shareItemView());
        QN_REACHABLE(cell->deleteButton());
    }

    // ---- the operation bar

    void operationBarByTab_data()
    {
        QTest::addColumn<quint64>("tab");
        QTest::addColumn<bool>("onSale");
        QTest::addColumn<bool>("offSale");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QString>("word");
        QTest::newRow("全部") << quint64(0) << true << true << 122 << "";
        // A tab hides the change its goods already have: on-sale goods can only be taken off, and
        // off-sale goods (next row) only put on. With the off-sale button gone, the spacing beside
        // cancel drops from 122 to 30.
        QTest::newRow("上架中") << quint64(1) << false << true << 122 << "上架中";
        QTest::newRow("下架中") << quint64(2) << true << false << 30 << "下架中";
        QTest::newRow("售罄") << quint64(3) << true << true << 122 << "已售罄";
    }
    void operationBarByTab()
    {
        QFETCH(quint64, tab);
        QFETCH(bool, onSale);
        QFETCH(bool, offSale);
        QFETCH(int, spacing);
        QFETCH(QString, word);
        auto *bar = ECGoodsListBottomOperationView::xibView();
        // setParent comes first because the bar is placed against its parent's height. It also
        // hides the widget, hence the show() that follows, and it hands ownership to the page.
        bar->setParent(page());
        bar->setViewConstraintsWithDis(0);
        bar->show();
        bar->refreshUI(tab);
        QCOMPARE(bar->onSaleLabel()->isVisible(), onSale);
        QCOMPARE(bar->offSaleLabel()->isVisible(), offSale);
        QCOMPARE(bar->betweenCancelConstraint(), spacing);
        bar->refreshType(tab, QStringLiteral("3"), 10);
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("已选3件%1商品").arg(word));
        // Another code leaves the buttons as they were.
        bar->refreshUI(9);
        QCOMPARE(bar->onSaleLabel()->isVisible(), onSale);
        QCOMPARE(bar->betweenCancelConstraint(), spacing);
    }

    void selectAllMark_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<bool>("all");
        QTest::newRow("every row") << "5" << qint64(5) << true;
        QTest::newRow("some rows") << "4" << qint64(5) << false;
        // The count and the number of rows are equal here, so a plain comparison would mark an
        // empty list as fully selected.
        QTest::newRow("an empty list at 0") << "0" << qint64(0) << false;
        QTest::newRow("no number") << "x" << qint64(5) << false;
    }
    void selectAllMark()
    {
        QFETCH(QString, count);
        QFETCH(qint64, rows);
        QFETCH(bool, all);
        auto *bar = ECGoodsListBottomOperationView::xibView();
        bar->setParent(page());
        bar->refreshType(0, count, rows);
        QCOMPARE(bar->isSelectedAll(), all);
        QCOMPARE(bar->selectedImageName(), all ? QStringLiteral("EC_Goods_Selected") : QStringLiteral("EC_Goods_unSelected"));
        // Only the "every row" case really proves the reset, since the mark is already off in the
        // others.
        bar->resetSelectedAllButtonStatus();
        QCOMPARE(bar->isSelectedAll(), false);
    }

    void operationBarReports()
    {
        auto *bar = ECGoodsListBottomOperationView::xibView();
        bar->setParent(page());
        bar->setViewConstraintsWithDis(0);
        bar->show();
        bar->refreshUI(0);
        bar->refreshType(0, QStringLiteral("2"), 5);
        QList<std::pair<quint64, QString>> reports;
        bar->operationButtonBlock = [&reports](quint64 code, const QString &count) { reports.append({code, count}); };
        QN_SETTLE(bar->cancelButton());
        QN_TAP(bar->selectedImageView());
        QN_TAP(bar->selectedImageView());
        QN_TAP(bar->offSaleLabel());
        QN_TAP(bar->onSaleLabel());
        QN_TAP(bar->cancelButton());
        // The mark starts unselected (2 of 5 rows), so its first tap reports 0 for select all and
        // its second reports 1 for the way back. The count goes along only with the two shelf
        // codes; select, deselect and cancel report an empty string.
        const QList<std::pair<quint64, QString>> expected{{0, QString()}, {1, QString()}, {2, "2"}, {3, "2"}, {4, QString()}};
        QCOMPARE(reports, expected);
    }

    void operationBarSlidesBelowThePage()
    {
        auto *bar = ECGoodsListBottomOperationView::xibView();
        bar->setParent(page());
        // The argument is how far the bar is pushed down. On a page 600 high, 80 puts the top of
        // the bar at 600, just out of sight, and 0 puts it at 520 with its last pixel row at 599;
        // hence the + 1 on bottom().
        bar->setViewConstraintsWithDis(bar->barHeight());
        bar->show();
        QCOMPARE(bar->barHeight(), 80);
        QCOMPARE(bar->y(), page()->height());
        bar->updateViewConstraintsWithDis(0);
        QCOMPARE(bar->geometry().bottom() + 1, page()->height());
    }

    // ---- the batch bar

    void batchButtonTakenOnceUntilAnswered()
    {
        auto *bar = ECGoodsListBottomBatchView::xibView();
        bar->setParent(page());
        bar->setViewConstraints();
        bar->show();
        QCOMPARE(bar->height(), 50);
        QCOMPARE(bar->geometry().bottom() + 1, page()->height());
        bar->refreshTitle(QStringLiteral("25"));
        QCOMPARE(bar->titleLabel()->text(), QStringLiteral("商品共25件"));
        int calls = 0;
        bar->batchBlock = [&calls] { ++calls; };
        QN_TAP(bar->batchLabel());
        QCOMPARE(calls, 1);
        QVERIFY(!bar->batchLabel()->isEnabled());
        // A second tap lands on a disabled button.
        QTest::mouseClick(bar->batchLabel(), Qt::LeftButton);
        QCOMPARE(calls, 1);
        // This call from the owner gives the button back. An owner has to make it on a failed
        // answer too, or the button stays disabled.
        bar->finishedBatchSafeHandle();
        QN_TAP(bar->batchLabel());
        QCOMPARE(calls, 2);
    }
};

// The Q_OBJECT class is defined in this .cpp and not in a header, so its moc file has to be
// included below the class; without it the meta-object code is missing at link time.
QN_TEST_MAIN(tst_ECGoodsListTableViewCell)
#include "tst_ECGoodsListTableViewCell.moc"
