// The order detail's drawn rows: the goods block's measured height and what it draws from an
// order, the taps it forwards; the operations row's buttons, their order, places and colours and
// the entry a tap reports; the ID-card photos, copy, operation-button and package rows; the
// logistics notice strip; and the amount grid's row.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECDimensionViewCell.h"
#include "ECGoodsCell.h"
#include "ECGoodsDetailBeatchGoodsCell.h"
#include "ECGoodsDetailGoodsOpCell.h"
#include "ECGoodsDetailIDCartImagesCell.h"
#include "ECGoodsDetailOneCopyCell.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "QNLine.h"
#include "QNTestLines.h"
#include "QNRoundedBox.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderGoodsDetailGoodsCell.h"
#include "ECOrderListHeaderView.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "SandboxGateway.h"
#include "QNImageLoader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

namespace {
// An order as the detail answer carries it, with one line per object of `lines`.
ECOrderModelPtr detailCellsOrder(const QJsonArray &lines)
{
    // Ids and titles count up together from 1, so the first line is L1 with 商品1 and the second L2
    // with 商品2; a failed comparison then shows which line was meant. An empty array gives an order
    // with no lines, which the header-only height case uses.
    QJsonArray items;
    int n = 0;
    for (const QJsonValue &value : lines) {
        QJsonObject line{{"id", QStringLiteral("L%1").arg(++n)}, {"goodsTitle", QStringLiteral("商品%1").arg(n)},
                         {"skuNum", "1"}, {"skuAmount", 20}};
        // The test's own fields go in last, and inserting an existing key replaces its value, so a
        // test can add a field such as rightsStatus or override a default such as skuAmount 20. An
        // empty object leaves a plain line with the defaults alone.
        const QJsonObject extra = value.toObject();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            line.insert(it.key(), it.value());
        items.append(line);
    }
    // The order is built through the model mapper from JSON, so field names in the tests must be
    // the answer's keys, not member names. The lines end up inside the order's itemList, and later
    // checks compare addresses in that list.
    return std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(
        QJsonObject{{"orderNo", "2026121800000001"}, {"orderStatusName", "待发货"}, {"itemList", items}}));
}

QNCommonCellModelPtr detailCellsEntry(const QString &key, qint64 style, const QString &value = QString())
{
    // The entry is held by a shared pointer so that a test can keep it and later check that a tap
    // reports this very object. Without a value argument the value stays a null string, which the
    // empty copy row relies on.
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->style = style;
    row->value = value;
    return row;
}

// Stands for the detail page's view model: the operations row reads only its opCommonModes.
class DetailCellsOpModes : public QObject
{
public:
    // Changing this list does not by itself rebuild a row that has already been set up: the tests
    // call setViewModelDetail again after filling it.
    QList<QNCommonCellModelPtr> opCommonModes;
};

bool detailCellsDrawsColour(QWidget *widget, const QColor &colour)
{
    // Renders the widget and stops at the first pixel of exactly this colour. Blended edge pixels
    // do not count, and alpha is ignored on both sides because rgb() of an opaque colour is
    // compared. A false result therefore means that no pixel at all has the plain colour.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).rgb() == colour.rgb())
                return true;
    return false;
}

// A page with one table whose rows are the cells under test, each with its height; it is the
// delegate of every cell kind and records what they report.
class DetailCellsPage : public QNBaseViewController,
                        public QNTableViewDataSource,
                        public QNTableViewDelegate,
                        public ECOrderGoodsDetailGoodsCellDelegate,
                        public ECGoodsDetailGoodsOpMultipleCellDelegate,
                        public ECGoodsDetailOneCopyCellDelegate,
                        public ECGoodsDetailGoodsOpCellDelegate
{
public:
    // One record per delegate call, appended in the order of the calls. Fields that a callback
    // does not carry stay null, empty or unset; index is filled only by goodsItemSelect, so its
    // presence also tells a selection from the other goods taps.
    struct Report
    {
        QString method;
        ECOrderGoodsModelPtr line;
        QNCommonCellModelPtr entry;
        QString text;
        std::optional<QNIndexPath> index;
    };

    // Called for every cell the table asks for, including again after each reloadData, so it must
    // be set before the table has any rows. The page is passed in because rows are already made
    // inside showRows, before the test has the returned page to use as a delegate.
    std::function<QNTableViewCell *(DetailCellsPage *, QNTableView *, int)> makeRow;
    // Its size is also the row count, so adding a height adds a row that makeRow must be able to
    // build. While it is empty, as in the constructor, the table has no rows and makeRow is not
    // needed.
    QList<double> heights;
    QList<Report> reports;
    QNTableView *table = nullptr;

    DetailCellsPage()
    {
        table = new QNTableView(QNTableView::Style::Plain, this);
        table->setDataSource(this);
        table->setDelegate(this);
    }
    ~DetailCellsPage() override
    {
        // The table is a child widget and is deleted by the base destructor, after this class's
        // part of the object is gone. Detaching it first keeps the table from calling back into
        // overrides that no longer exist.
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }

    template<class Cell>
    Cell *rowAt(int row) const
    {
        return qobject_cast<Cell *>(table->cellForRowAtIndexPath({0, row}));
    }

    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(heights.size()); }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override
    {
        return makeRow(this, tableView, indexPath.row);
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override
    {
        // value() gives 0 for an index beyond the list instead of asserting, so a stray request
        // yields a row without height.
        return heights.value(indexPath.row);
    }

    void goodsDetailGoodsCellRightAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line) override
    {
        reports.append({QStringLiteral("rights"), line, nullptr, QString(), std::nullopt});
    }
    void goodsCombinationCellRightAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line) override
    {
        reports.append({QStringLiteral("combination"), line, nullptr, QString(), std::nullopt});
    }
    void goodsCustomMadeAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line) override
    {
        reports.append({QStringLiteral("customMade"), line, nullptr, QString(), std::nullopt});
    }
    void goodsItemSelect(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line,
                         const QNIndexPath &index) override
    {
        reports.append({QStringLiteral("select"), line, nullptr, QString(), index});
    }
    void goodsMessageSelect(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line) override
    {
        reports.append({QStringLiteral("message"), line, nullptr, QString(), std::nullopt});
    }
    // Two delegate interfaces both name their callback opCellAction, and only the cell type tells
    // the overloads apart. The labels \"op\" here and \"operation\" below keep the two sources
    // distinct in the reports.
    void opCellAction(ECOrderDetailOpMultipleCell *, const QNCommonCellModelPtr &entry) override
    {
        reports.append({QStringLiteral("op"), nullptr, entry, QString(), std::nullopt});
    }
    void oneCopy(ECGoodsDetailOneCopyCell *, const QString &text) override
    {
        reports.append({QStringLiteral("copy"), nullptr, nullptr, text, std::nullopt});
    }
    void opCellAction(ECGoodsDetailGoodsOpCell *, const std::optional<ECOrderOpListModel> &op) override
    {
        // The operation is optional; when it is absent, a null string is recorded rather than
        // reading an empty optional.
        reports.append({QStringLiteral("operation"), nullptr, nullptr, op ? op->name : QString(), std::nullopt});
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The table always fills the page, so row widths follow the page's width, less whatever
        // the table keeps for its scroll bar.
        QNBaseViewController::resizeEvent(event);
        table->setGeometry(rect());
    }
};
} // namespace

class tst_ECOrderDetailCells : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir on purpose of order: members are destroyed in reverse, so the harness
    // goes before the temporary directory it was started with is removed.
    QNPageHarness m_harness;

    DetailCellsPage *showRows(const QList<double> &heights,
                              std::function<QNTableViewCell *(DetailCellsPage *, QNTableView *, int)> make)
    {
        // Heights and makeRow are filled in before the push, because showing the page can already
        // make the table ask for rows. The reload then builds them with everything in place, and
        // the short wait lets the event loop deliver pending layout and paint events before the
        // test reads geometry or taps.
        auto *page = new DetailCellsPage;
        page->heights = heights;
        page->makeRow = std::move(make);
        m_harness.push(page);
        page->table->reloadData();
        QTest::qWait(1);
        return page;
    }

    static QColor hex(const char *text) { return QColor(QString::fromLatin1("#") + QString::fromLatin1(text)); }

private slots:
    void initTestCase()
    {
        // Test mode redirects the standard paths to separate test locations, so it has to be on
        // before the harness starts and anything looks up such a path.
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        // The theme must be loaded before operationsRow looks up kMain_one by name. If this or the
        // harness start fails, Qt Test runs none of the test functions, so later failures never
        // come from a missing setup.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Qt Test runs this after every data row, not just after every function, so each row of a
    // table starts from a reset harness.
    void cleanup() { QVERIFY(m_harness.reset()); }

    // The block is the 40-point header plus every line's own height (goods cell: 80, +2 between
    // lines, +40 for an after-sale footer, +45 for goods messages when shown); each line keeps
    // its height, on the order's own line.
    void goodsBlockHeight_data()
    {
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<bool>("showMessages");
        QTest::addColumn<QList<double>>("lineHeights");
        QTest::addColumn<double>("total");
        const QJsonObject message{{"goodsMsgVoList", QJsonArray{QJsonObject{{"name", "刻字"}, {"value", "平安"}}}}};
        QTest::newRow("no lines: the header alone") << QJsonArray() << true << QList<double>() << 40.0;
        QTest::newRow("one plain line") << QJsonArray{QJsonObject()} << true << QList<double>{80} << 120.0;
        // The first line is 80 + 2 = 82 because another line follows; the second is 80 + 40 = 120
        // with its footer and no gap, being the last. With the header: 40 + 82 + 120 = 242.
        QTest::newRow("two lines, the second under after-sale")
            << QJsonArray{QJsonObject(), QJsonObject{{"rightsStatus", 1}, {"rightsStatusName", "退款中"}}} << true
            << QList<double>{82, 120} << 242.0;
        // The same line is measured with the switch on and off: 80 + 45 = 125 and 40 + 125 = 165,
        // against 80 and 120. Having messages is not enough to make a line taller; the block must
        // also show them.
        QTest::newRow("goods messages shown") << QJsonArray{message} << true << QList<double>{125} << 165.0;
        QTest::newRow("goods messages not shown") << QJsonArray{message} << false << QList<double>{80} << 120.0;
        // goodsType 3 changes nothing in the measure: 80 + 2 for the first line, 80 for the last,
        // and 40 + 82 + 80 = 202.
        QTest::newRow("virtual goods") << QJsonArray{QJsonObject{{"goodsType", 3}}, QJsonObject{{"goodsType", 3}}}
                                       << true << QList<double>{82, 80} << 202.0;
    }
    void goodsBlockHeight()
    {
        QFETCH(QJsonArray, lines);
        QFETCH(bool, showMessages);
        QFETCH(QList<double>, lineHeights);
        QFETCH(double, total);
        const ECOrderModelPtr order = detailCellsOrder(lines);
        // The block has no parent and is never shown here, so the heights must come out of
        // measuring alone, without a table laying it out. The unique_ptr owns it for the same
        // reason.
        std::unique_ptr<ECOrderGoodsDetailGoodsCell> block(ECOrderGoodsDetailGoodsCell::xibView());
        // Before any lines are set the height is -1, which means not measured and differs from the
        // 40 of a block with no lines. The literal is a float because QCOMPARE wants both sides of
        // one type; the later totals are converted to double instead.
        QCOMPARE(block->cellHeight(), -1.0f);
        block->setIsShowGoodsMessage(showMessages);
        block->setOrderModel(order);
        block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
        QCOMPARE(double(block->cellHeight()), total);
        QCOMPARE(block->tableView()->numberOfRowsInSection(0), int(lineHeights.size()));
        // The heights are read back from the order, not from the block, so this fails if
        // itemsOfOrder hands out copies of the lines and the measure is stored on those.
        for (int i = 0; i < lineHeights.size(); ++i)
            QCOMPARE(order->itemList.at(i).cellHeight, lineHeights.at(i));
    }

    // Measuring the same lines again adds up what they keep: a stored height is never measured
    // over, and a page that resets a line gets it measured anew.
    void goodsBlockKeepsMeasuredHeights()
    {
        const ECOrderModelPtr order = detailCellsOrder({QJsonObject(), QJsonObject()});
        std::unique_ptr<ECOrderGoodsDetailGoodsCell> block(ECOrderGoodsDetailGoodsCell::xibView());
        block->setOrderModel(order);
        block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
        QCOMPARE(double(block->cellHeight()), 40.0 + 82 + 80);
        // No line here could measure 300, so finding it in the total (40 + 82 + 300 = 422) proves
        // that the stored value was used and not replaced by 80.
        order->itemList[1].cellHeight = 300;
        block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
        QCOMPARE(double(block->cellHeight()), 40.0 + 82 + 300);
        // -1 marks the line as unmeasured again. Only this line is measured anew; the total
        // returns to 40 + 82 + 80 = 202.
        order->itemList[1].cellHeight = -1;
        block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
        QCOMPARE(double(block->cellHeight()), 40.0 + 82 + 80);
    }

    // On screen, the same lines handed again show what they hold now: a line changed in place
    // (its height reset) and a switch of the block both reach the rows.
    void goodsBlockShowsChangedLines()
    {
        const ECOrderModelPtr order = detailCellsOrder(
            {QJsonObject{{"goodsMsgVoList", QJsonArray{QJsonObject{{"name", "刻字"}, {"value", "平安"}}}}},
             QJsonObject{{"rightsStatus", 1}, {"rightsStatusName", "退款中"}}});
        // Captured by reference below, so a later change takes effect the next time the table asks
        // for the row, that is after the next reloadData.
        bool showMessages = true;
        ECOrderGoodsDetailGoodsCell *block = nullptr;
        // 400 is more than the block needs: 40 for the header, 80 + 2 + 45 = 127 for the line with
        // messages and 80 + 40 = 120 for the one under after-sale make 287. Both goods rows
        // therefore lie inside the block and can be looked up.
        DetailCellsPage *page = showRows({400}, [&](DetailCellsPage *host, QNTableView *table, int) {
            block = ECOrderGoodsDetailGoodsCell::cellFromTableView(table);
            block->setDelegate(host, host);
            block->setIsShowGoodsMessage(showMessages);
            block->setOrderModel(order);
            block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
            return block;
        });
        QVERIFY(block);
        // Looks the row up afresh on every call, through the current block. A reload may hand over
        // another block or other rows, so a pointer kept from before it could be stale. It gives
        // null when the row is not a goods cell.
        const auto goodsRow = [&](int row) { return qobject_cast<ECGoodsCell *>(block->tableView()->cellForRowAtIndexPath({0, row})); };
        QVERIFY(goodsRow(1));
        QCOMPARE(goodsRow(1)->footViewTitleLabel()->text(), QStringLiteral("退款中"));
        // isVisibleTo asks only about the hidden state between the button and its row, so the
        // answer does not depend on whether the page itself is on screen.
        QVERIFY(goodsRow(0)->findChild<QPushButton *>(QStringLiteral("goodsMessageBtn"))->isVisibleTo(goodsRow(0)));
        // The same lines again, unchanged: the rows still show them.
        page->table->reloadData();
        QCOMPARE(goodsRow(1)->footViewTitleLabel()->text(), QStringLiteral("退款中"));
        // The after-sale ends: the page resets the line's height and hands the lines again.
        order->itemList[1].rightsStatusName = QStringLiteral("退款成功");
        // The new status name needs the same 120 points as the old one, so the height could not
        // reveal the change. Resetting it is the signal that the line's content has to be taken up
        // again.
        order->itemList[1].cellHeight = -1;
        page->table->reloadData();
        // The rows may refresh only once events have run, so this keeps processing them until the
        // text changes or the time limit passes, instead of comparing straight after the reload.
        QTRY_COMPARE(goodsRow(1)->footViewTitleLabel()->text(), QStringLiteral("退款成功"));
        // Goods messages switched off for the same lines: the button goes.
        showMessages = false;
        // No line's height is reset this time: the switch on the block alone must be enough to
        // refresh the rows.
        page->table->reloadData();
        QTRY_VERIFY(!goodsRow(0)->findChild<QPushButton *>(QStringLiteral("goodsMessageBtn"))->isVisibleTo(goodsRow(0)));
    }

    // On screen: the order's number and status head the block, every line shows at full height
    // without scrolling, and each tap reaches the page with the line it was made on.
    void goodsBlockTaps_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("method");
        // The control is either the word row, for a tap on the goods row itself, or the object
        // name of a button inside it. The row number has to point at the line whose data brings
        // that control out: 0 has messages, 1 an after-sale, 2 is custom-made.
        QTest::newRow("row selected") << "row" << 1 << "select";
        QTest::newRow("after-sale footer") << "cellFooterView" << 1 << "rights";
        QTest::newRow("goods messages") << "goodsMessageBtn" << 0 << "message";
        QTest::newRow("custom-made arrow") << "cellSkuMoreDownRowImage" << 2 << "customMade";
    }
    void goodsBlockTaps()
    {
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(QString, method);
        // Each line carries just one feature, so a tap reported with the wrong line is noticed.
        // The cloudCustom value is JSON text inside a string, not a nested array, hence the
        // escaped quotes.
        const ECOrderModelPtr order = detailCellsOrder(
            {QJsonObject{{"goodsMsgVoList", QJsonArray{QJsonObject{{"name", "刻字"}, {"value", "平安"}}}}},
             QJsonObject{{"rightsStatus", 1}, {"rightsStatusName", "退款中"}},
             QJsonObject{{"customMade", true}, {"cloudCustom", "[{\"name\":\"尺寸\",\"value\":\"大\"}]"}}});
        // The page's row is as tall as its off-screen measurer says.
        std::unique_ptr<ECOrderGoodsDetailGoodsCell> measurer(ECOrderGoodsDetailGoodsCell::xibView());
        // The measurer gets the message switch and the lines but no order model: the height
        // depends on neither the number nor the status in the header. The switch must match the
        // displayed block's, or the page's row would be 45 points too short.
        measurer->setIsShowGoodsMessage(true);
        measurer->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
        ECOrderGoodsDetailGoodsCell *block = nullptr;
        DetailCellsPage *page = showRows({double(measurer->cellHeight())}, [&](DetailCellsPage *host, QNTableView *table, int) {
            block = ECOrderGoodsDetailGoodsCell::cellFromTableView(table);
            block->setDelegate(host, host);
            block->setIsShowGoodsMessage(true);
            block->setOrderModel(order);
            block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
            return block;
        });
        QVERIFY(block);
        QCOMPARE(double(block->cellHeight()), 40.0 + 82 + 45 + 82 + 40 + 80);
        QCOMPARE(block->height(), int(block->cellHeight()));
        QNTableView *inner = block->tableView();
        // All three rows are visible at once, so the inner table has nothing to scroll and each
        // control can be tapped where it is.
        QCOMPARE(inner->indexPathsForVisibleRows().size(), 3);
        auto *header = qobject_cast<ECOrderListHeaderView *>(inner->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->cellTitleLabel()->text(), QStringLiteral("订单编号:2026121800000001"));
        QCOMPARE(header->cellDetaillabel()->text(), QStringLiteral("待发货"));

        auto *goods = qobject_cast<ECGoodsCell *>(inner->cellForRowAtIndexPath({0, row}));
        QVERIFY(goods);
        if (control == QLatin1String("row")) {
            // The picture takes no touches: the tap lands on the row around it.
            QN_TAP(goods->contentView(), goods->goodsImageView()->geometry().center());
        } else {
            QPushButton *target = goods->findChild<QPushButton *>(control);
            QVERIFY(target);
            QN_TAP(target);
        }
        // Exactly one report: a tap on the footer, the message button or the arrow must not also
        // select the row beneath it.
        QCOMPARE(page->reports.size(), 1);
        QCOMPARE(page->reports.first().method, method);
        // Compares addresses, not contents, so a copy of the line would fail. A page may change
        // the reported line in place and find the change in its order.
        QCOMPARE(page->reports.first().line.get(), &order->itemList[row]);
        // Only a selection carries an index. It is the position in the block's inner table,
        // section 0 and the line's number, not the position of the block in the page's table.
        if (method == QLatin1String("select"))
            QCOMPARE(page->reports.first().index, std::optional<QNIndexPath>(QNIndexPath{0, row}));
    }

    // A drag or a wheel turn on the block scrolls the page's table, and selects no goods row.
    void goodsBlockScrollsThePage()
    {
        const ECOrderModelPtr order = detailCellsOrder({QJsonObject(), QJsonObject()});
        ECOrderGoodsDetailGoodsCell *block = nullptr;
        // 202 is exactly what the block needs, 40 + 82 + 80, so it has no scrolling of its own to
        // do. The three rows of 400 below bring the content to 1402 points to give the page's
        // table room to move. The lambda names its return type because its branches return
        // different cell classes.
        DetailCellsPage *page = showRows({202, 400, 400, 400}, [&](DetailCellsPage *host, QNTableView *table,
                                                                  int index) -> QNTableViewCell * {
            if (index > 0)
                return new QNBaseTableViewCell;
            block = ECOrderGoodsDetailGoodsCell::cellFromTableView(table);
            block->setDelegate(host, host);
            block->setOrderModel(order);
            block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
            return block;
        });
        auto *goods = qobject_cast<ECGoodsCell *>(block->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(goods);
        QCOMPARE(page->table->contentOffsetY(), 0);
        // The swipe starts on a goods row inside the inner table, the place where that table could
        // take the drag for itself. Of the 60 points at least 50 must arrive, which leaves a
        // margin for the part of the drag that passes before scrolling begins.
        QN_SWIPE(goods->contentView(), QPoint(0, -60));
        QTRY_VERIFY(page->table->contentOffsetY() >= 50);
        QCOMPARE(block->tableView()->contentOffsetY(), 0);
        QVERIFY(page->reports.isEmpty());
        // Back to the top before the wheel turn; otherwise the offset left by the swipe would
        // already satisfy the check that follows it.
        page->table->setContentOffsetY(0);
        QTest::qWait(1);
        QN_SCROLL(goods->contentView(), QPoint(0, -120));
        QTRY_VERIFY(page->table->contentOffsetY() > 0);
        QCOMPARE(block->tableView()->contentOffsetY(), 0);
        // A tap still selects.
        page->table->setContentOffsetY(0);
        // The offset is back at 0 and events have run, so the goods row is again in place under
        // the tap.
        QTest::qWait(1);
        QN_TAP(goods->contentView(), goods->goodsImageView()->geometry().center());
        // A count of one also shows that neither the swipe nor the wheel turn left a selection
        // behind that arrives late.
        QCOMPARE(page->reports.size(), 1);
        QCOMPARE(page->reports.first().method, QStringLiteral("select"));
    }

    // Without a delegate (the pickup-point verification detail) taps reach nobody.
    void goodsBlockWithoutDelegate()
    {
        const ECOrderModelPtr order = detailCellsOrder({QJsonObject{{"rightsStatus", 1}}});
        ECOrderGoodsDetailGoodsCell *block = nullptr;
        DetailCellsPage *page = showRows({202}, [&](DetailCellsPage *, QNTableView *table, int) {
            // setDelegate is left out on purpose, unlike in the other block tests. The page can
            // still record reports, so an empty list at the end means that the block sent none,
            // and the taps must pass without a delegate to call.
            block = ECOrderGoodsDetailGoodsCell::cellFromTableView(table);
            block->setOrderModel(order);
            block->setIsShowRightsDetail(false);
            block->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
            return block;
        });
        auto *goods = qobject_cast<ECGoodsCell *>(block->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(goods);
        // setIsShowRightsDetail(false) hides the footer's detail label but not the footer, which
        // is still there to be tapped below.
        QVERIFY(!goods->footViewDetailLabel()->isVisible());
        QN_TAP(goods->contentView(), goods->goodsImageView()->geometry().center());
        QN_TAP(goods->cellFooterView());
        QVERIFY(page->reports.isEmpty());
    }

    // Buttons from right to left in entry order, each (screen width − 60) / 4 wide with gaps of
    // 10; the copy entry in the accent colour; a tap reports the first entry of the button's style.
    void operationsRow_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<qint64>>("styles");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QString>("reported");
        QTest::newRow("one entry") << QStringList{"取消订单"} << QList<qint64>{-2} << 0 << "取消订单";
        QTest::newRow("three and 更多 fill the row")
            << QStringList{"复制订单", "打印小票", "延长收货", "更多"} << QList<qint64>{-13, -17, -21, -799} << 3
            << "更多";
        // The second button is tapped, yet the first entry is expected: a tap is resolved through
        // the style, and both entries have -14. The position of the button plays no part in it.
        QTest::newRow("same style twice: the first entry")
            << QStringList{"券码", "券码二"} << QList<qint64>{-14, -14} << 1 << "券码";
    }
    void operationsRow()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<qint64>, styles);
        QFETCH(int, tapped);
        QFETCH(QString, reported);
        DetailCellsOpModes modes;
        for (int i = 0; i < keys.size(); ++i)
            modes.opCommonModes.append(detailCellsEntry(keys.at(i), styles.at(i)));
        ECOrderDetailOpMultipleCell *row = nullptr;
        DetailCellsPage *page = nullptr;
        page = showRows({50}, [&](DetailCellsPage *host, QNTableView *, int) {
            row = new ECOrderDetailOpMultipleCell(QNTableViewCell::CellStyle::Default,
                                                  QStringLiteral("ECOrderDetailOpMultipleCell"));
            row->setViewModelDetail(&modes);
            row->setDelegate(host, host);
            row->setShowSep(true);
            return row;
        });
        QVERIFY(row);
        const QList<QPushButton *> buttons = row->buttons();
        QCOMPARE(buttons.size(), keys.size());
        // The 60 is two margins of 15 and three gaps of 10. A row 360 wide gives buttons of 75
        // with right edges at 345, 260, 175 and 90, so the fourth starts at 90 - 75 = 15. The
        // width is the same however few buttons there are.
        const double width = (row->width() - 60) / 4.0;
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons.at(i)->text(), keys.at(i));
            QVERIFY(buttons.at(i)->isVisible());
            // Widgets have whole-number geometry while the computed width may have a fraction, so
            // this and the position checks allow one point of difference.
            QVERIFY(qAbs(buttons.at(i)->width() - width) <= 1);
            QCOMPARE(buttons.at(i)->height(), 30);
            // 25 is the middle of the 50-point row.
            QVERIFY(qAbs(buttons.at(i)->geometry().center().y() - 25) <= 1);
            // The index counts from the right edge: each further button moves left by one width
            // and one gap. QRect's right() is the last column inside the rectangle, hence the + 1
            // in the comparison.
            const double right = row->width() - 15 - i * (width + 10);
            QVERIFY2(qAbs(buttons.at(i)->geometry().right() + 1 - right) <= 1, qPrintable(keys.at(i)));
            const bool copy = styles.at(i) == -13;
            const QColor accent = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
            // Works in both directions: the copy button must contain the accent colour and every
            // other button must not contain a single pixel of it.
            QCOMPARE(detailCellsDrawsColour(buttons.at(i), accent), copy);
            // A border of half a point, "#8a8a8f" (the accent for copy), round by 15.
            const QNRoundedBox *box = QNRoundedBox::of(buttons.at(i));
            QVERIFY(box);
            QCOMPARE(box->look().borderWidth, 0.5);
            QCOMPARE(box->look().radius, 15.0);
            QCOMPARE(box->look().borderColor, copy ? accent : QColor(QStringLiteral("#8a8a8f")));
        }
        if (keys.size() == 4) // four buttons reach from 15 to the width − 15
            QVERIFY(qAbs(buttons.last()->x() - 15) <= 1);
        QVERIFY(row->topLine()->isVisible());
        QCOMPARE(row->topLine()->width(), row->width() - 30);
        QCOMPARE(row->topLine()->points(), 0.5);
        QCOMPARE(row->topLine()->color(), QColor(QStringLiteral("#E1E0E6")));
        // Drawn at a device pixel ratio of 2, the line and the plain buttons' borders are one
        // device pixel (half a point), not two.
        const QImage drawn = QNTestLines::drawn(row, 2);
        QCOMPARE(QNTestLines::thickness(drawn, QColor(QStringLiteral("#E1E0E6"))), 1);
        // The grey border can only be measured when the row has a plain button; a row with the
        // copy entry alone would have accent borders and no such colour.
        if (styles.contains(-2) || styles.contains(-14) || styles.contains(-17))
            QCOMPARE(QNTestLines::thickness(drawn, QColor(QStringLiteral("#8a8a8f")), 10), 1);
        // Pictures are written only when the environment variable is set, so a normal run leaves
        // no files. The data tag goes into the file name with its spaces turned into underscores.
        if (qEnvironmentVariableIsSet("QN_SAVE_PICTURES"))
            drawn.save(QStringLiteral("/tmp/o07-oprow-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

        QN_TAP(buttons.at(tapped));
        QCOMPARE(page->reports.size(), 1);
        QCOMPARE(page->reports.first().method, QStringLiteral("op"));
        QCOMPARE(page->reports.first().entry->key(), reported);
        // indexOf finds the first entry with the reported title, and the pointers are compared.
        // The page must get the view model's own entry, not an equal one.
        QCOMPARE(page->reports.first().entry.get(), modes.opCommonModes.at(keys.indexOf(reported)).get());
    }

    // From the detail's own view model: the order's action rows in row order, at most three
    // buttons and "更多" (leftmost) for the rest; "更多" reports its own entry.
    void operationsRowFromDetail_data()
    {
        QTest::addColumn<int>("actions");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("three: no 更多") << 3 << QStringList{"复制", "券码", "打印小票"};
        QTest::newRow("four: 更多 after three") << 4 << QStringList{"复制", "券码", "打印小票", "更多"};
        QTest::newRow("five: 更多 after three") << 5 << QStringList{"复制", "券码", "打印小票", "更多"};
    }
    void operationsRowFromDetail()
    {
        QFETCH(int, actions);
        QFETCH(QStringList, titles);
        // The fifth row repeats the style of the first. It is used only when five actions are
        // asked for, and then it falls behind 更多, so it must not show up as a second copy button.
        const QList<QPair<QString, qint64>> rows{{"复制", -13}, {"券码", -14}, {"打印小票", -17},
                                                 {"延长收货", -21}, {"复制单号", -13}};
        ECOrderDetailViewModel detail;
        detail.orderDetail = std::make_shared<ECOrderModel>();
        // An ordinary information row with style 0 comes first and must not turn into a button:
        // the expected titles begin with the row after it.
        detail.orderDetail->editDetail().keyValues.append(detailCellsEntry(QStringLiteral("订单编号"), 0, QStringLiteral("1")));
        for (int i = 0; i < actions; ++i)
            detail.orderDetail->editDetail().keyValues.append(detailCellsEntry(rows.at(i).first, rows.at(i).second));
        // opData derives the button entries from the rows, so it has to run after they are all
        // appended and before the cell reads the view model.
        detail.opData();
        ECOrderDetailOpMultipleCell *row = nullptr;
        // A long page: its table's scroll bar narrows the row, whose buttons keep their margins.
        DetailCellsPage *page = showRows({50, 900, 900}, [&](DetailCellsPage *host, QNTableView *,
                                                             int index) -> QNTableViewCell * {
            if (index > 0)
                return new QNBaseTableViewCell;
            row = new ECOrderDetailOpMultipleCell;
            row->setViewModelDetail(&detail);
            row->setDelegate(host, host);
            return row;
        });
        // Checks the precondition of the test: the rows add up to 1850 points, so the scroll bar
        // must really have taken some width. The margins below are then measured against the row's
        // width, not the table's.
        QVERIFY(row->width() < page->table->width());
        QVERIFY(qAbs(row->buttons().first()->geometry().right() + 1 - (row->width() - 15)) <= 1);
        if (row->buttons().size() == 4)
            QVERIFY(qAbs(row->buttons().last()->x() - 15) <= 1);
        QStringList shown;
        for (QPushButton *button : row->buttons())
            shown.append(button->text());
        QCOMPARE(shown, titles);
        QPushButton *leftmost = row->buttons().last();
        // The last button in the list must also be the leftmost on screen, which is what makes the
        // tap below land on 更多 when there is one.
        for (QPushButton *button : row->buttons())
            QVERIFY(leftmost->x() <= button->x());
        QN_TAP(leftmost);
        QCOMPARE(page->reports.size(), 1);
        QCOMPARE(page->reports.first().entry->key(), titles.last());
        // With three actions the leftmost button is the third action, 打印小票 with -17. With four or
        // five it is the added 更多 entry with -799.
        QCOMPARE(page->reports.first().entry->style, actions > 3 ? qint64(-799) : qint64(-17));
    }

    // No entries: only the top line, which the page may hide; every setting starts from an
    // empty row.
    void operationsRowEmptyAndRebuilt()
    {
        DetailCellsOpModes modes;
        ECOrderDetailOpMultipleCell *row = nullptr;
        showRows({50}, [&](DetailCellsPage *, QNTableView *, int) {
            row = new ECOrderDetailOpMultipleCell;
            row->setViewModelDetail(&modes);
            return row;
        });
        QVERIFY(row->buttons().isEmpty());
        QVERIFY(row->topLine()->isVisible());
        row->setShowSep(false);
        QVERIFY(!row->topLine()->isVisible());
        modes.opCommonModes = {detailCellsEntry(QStringLiteral("取消订单"), -2)};
        // Set twice in a row with one entry. If the second call added to the first instead of
        // starting over, there would be two buttons.
        row->setViewModelDetail(&modes);
        row->setViewModelDetail(&modes);
        QCOMPARE(row->buttons().size(), 1);
        // buttons() is only the row's own list. Counting the child widgets also catches an old
        // button that was dropped from the list but is still attached to the row; no events run in
        // between that could delete it later.
        QCOMPARE(row->findChildren<QPushButton *>().size(), 1);
    }

    // The photos load as thumbnails of the sides' addresses (the back side first), kept out of
    // the shared image caches; a missing address keeps the placeholder; the bottom line follows
    // the row's underline.
    void idCardPhotos_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<bool>("showSep");
        QTest::newRow("both sides") << "/download/img_sample.jpg" << "/download/img_sample.png" << true;
        QTest::newRow("no back side") << "/download/img_sample.jpg" << "" << false;
        QTest::newRow("no photos at all") << "" << "" << true;
    }
    void idCardPhotos()
    {
        QFETCH(QString, front);
        QFETCH(QString, behind);
        QFETCH(bool, showSep);
        const QString base = m_harness.gateway()->baseUrl();
        ECOrderLogisticsIDCardExtraInfoModel info;
        // An absent side must stay an empty string. With the base address put in front it would
        // look like a real address, and the cell would try to load it.
        info.frontImg = front.isEmpty() ? QString() : base + front;
        info.behindImg = behind.isEmpty() ? QString() : base + behind;
        ECGoodsDetailIDCartImagesCell *cell = nullptr;
        showRows({140}, [&](DetailCellsPage *, QNTableView *table, int) {
            cell = ECGoodsDetailIDCartImagesCell::cellFromTableView(table);
            cell->setIdCardExtraInfo(info);
            cell->setShowSep(showSep);
            return cell;
        });
        QVERIFY(cell);
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_header_placehoder"));
        // Without a real placeholder image the comparisons below would mean little: an empty view
        // would equal it, and any loaded picture would differ.
        QVERIFY(!placeholder.isNull());
        // A failed check inside the lambda returns only from the lambda; the failure is still
        // recorded, but the test goes on with the other side.
        const auto check = [&](PZImageView *view, const QString &address) {
            QVERIFY(view->isVisible());
            if (address.isEmpty()) {
                QCOMPARE(view->image(), placeholder);
                return;
            }
            // The cell keeps the address it actually requested in this property. It only has to
            // begin with the side's address, since the thumbnail form may add something after it,
            // and the cache must be asked with the full form.
            const QString thumbnail = view->property("idCartPhotoAddress").toString();
            QVERIFY(thumbnail.startsWith(address));
            // Loading is asynchronous, so wait for the placeholder to be replaced. Only after that
            // does an empty cache say anything, because before it the photo might merely not have
            // arrived.
            QTRY_VERIFY(view->image() != placeholder);
            // Personal data: the photo never reaches the shared loader's caches.
            QVERIFY(QNImageLoader::shared()->cachedImageInMemoryOrDisk(QUrl(thumbnail)).isNull());
        };
        // The Z view belongs to the back side and the F view to the front. With one address
        // missing, swapping them would show up as a placeholder in the wrong view.
        check(cell->IDCartZImageView(), info.behindImg);
        check(cell->IDCartFImageView(), info.frontImg);
        QCOMPARE(cell->cellBottomLine()->isVisible(), showSep);
    }

    // The copy row is titled with the row's key and hands its value (even an empty one) to the
    // page; the operation-button row with the operation's name and hands the operation over;
    // the package row runs its callback, and nothing without one.
    void smallRows()
    {
        ECOrderOpListModel operation;
        operation.name = QStringLiteral("确认提货");
        operation.operationType = 15;
        bool packageTapped = false;
        ECGoodsDetailOneCopyCell *copyFull = nullptr;
        ECGoodsDetailOneCopyCell *copyEmpty = nullptr;
        ECGoodsDetailGoodsOpCell *opCell = nullptr;
        ECGoodsDetailBeatchGoodsCell *package = nullptr;
        ECGoodsDetailBeatchGoodsCell *bare = nullptr;
        DetailCellsPage *page = nullptr;
        // Each index builds another kind of cell, and the pointers are kept for the checks after
        // the page is shown. The number of heights must match the cases: five rows, with the last
        // handled by default.
        page = showRows({60, 60, 60, 50, 50}, [&](DetailCellsPage *host, QNTableView *, int index) -> QNTableViewCell * {
            switch (index) {
            case 0: {
                copyFull = new ECGoodsDetailOneCopyCell;
                copyFull->setDelegate(host, host);
                auto row = detailCellsEntry(QStringLiteral("复制收货信息"), -13, QStringLiteral("张三 13800000000"));
                // The row's own flag decides about the bottom line. The second copy row leaves it
                // at its default, so its line is expected to be hidden.
                row->showUnderLine = true;
                copyFull->setRow(row);
                return copyFull;
            }
            case 1:
                copyEmpty = new ECGoodsDetailOneCopyCell;
                copyEmpty->setDelegate(host, host);
                copyEmpty->setRow(detailCellsEntry(QStringLiteral("复制"), -13));
                return copyEmpty;
            case 2:
                opCell = new ECGoodsDetailGoodsOpCell;
                opCell->setDelegate(host, host);
                opCell->setOrderOpModel(operation);
                opCell->setShowSep(false);
                return opCell;
            case 3:
                package = new ECGoodsDetailBeatchGoodsCell;
                package->setTitleForCyclePurchase();
                package->beatchGoodsCelAction = [&] { packageTapped = true; };
                return package;
            default:
                bare = new ECGoodsDetailBeatchGoodsCell;
                return bare;
            }
        });
        QCOMPARE(copyFull->cellCopyBtn()->text(), QStringLiteral("复制收货信息"));
        QVERIFY(copyFull->cellBottomLine()->isVisible());
        QVERIFY(!copyEmpty->cellBottomLine()->isVisible());
        // The order of the taps fixes the order of the reports: 0 is the full copy row, 1 the
        // empty one, 2 the operation. The second proves that an empty value is still handed over
        // rather than swallowed.
        QN_TAP(copyFull->cellCopyBtn());
        QN_TAP(copyEmpty->cellCopyBtn());
        QCOMPARE(opCell->cellOpButton()->text(), QStringLiteral("确认提货"));
        QVERIFY(!opCell->sepLine()->isVisible());
        QN_TAP(opCell->cellOpButton());
        QCOMPARE(page->reports.size(), 3);
        QCOMPARE(page->reports.at(0).text, QStringLiteral("张三 13800000000"));
        QCOMPARE(page->reports.at(1).method, QStringLiteral("copy"));
        QCOMPARE(page->reports.at(1).text, QString());
        QCOMPARE(page->reports.at(2).method, QStringLiteral("operation"));
        QCOMPARE(page->reports.at(2).text, QStringLiteral("确认提货"));

        QCOMPARE(package->titleLabel()->text(), QStringLiteral("该订单已分成多期进行发货"));
        // The package row reports through its callback and not through the page, so the flag is
        // checked and the report count above is unaffected.
        QN_TAP(package->cellControl());
        QVERIFY(packageTapped);
        QN_TAP(bare->cellControl()); // no callback: nothing happens
    }

    // The strip shows the panel of its type (none for 3 or more) with the text in every panel,
    // runs its callback on a tap and is rounded only at the top.
    void noticeStrip_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QString>("visible");
        QTest::newRow("0 default") << quint64(0) << "defaultNoticeView";
        QTest::newRow("1 error") << quint64(1) << "errorNoticeView";
        QTest::newRow("2 errors") << quint64(2) << "errorsNoticeView";
        QTest::newRow("3 none") << quint64(3) << "";
        QTest::newRow("large none") << quint64(99) << "";
    }
    void noticeStrip()
    {
        QFETCH(quint64, type);
        QFETCH(QString, visible);
        auto *page = new QNBaseViewController;
        ECOrderDetailNoticeView *strip = ECOrderDetailNoticeView::xibView();
        // setParent hides a widget, so the strip needs the explicit show() further down once it
        // has its place.
        strip->setParent(page);
        int taps = 0;
        strip->setActionBlock([&taps] { ++taps; });
        // Start from another type first. For type 0, 1 or 3 the panel of type 2 then has to be
        // hidden again, which a strip that only ever shows panels would fail.
        strip->setType(2);
        strip->setType(type);
        strip->setNoticeStr(QStringLiteral("包裹已拆分发货"));
        m_harness.push(page);
        // Placed after the push, when the page has its real width. The rounding mask checked below
        // depends on the strip's size.
        strip->setGeometry(0, 300, page->width(), 40);
        strip->show();
        QTest::qWait(1);
        const QList<QWidget *> panels{strip->defaultNoticeView(), strip->errorNoticeView(), strip->errorsNoticeView()};
        // Compares each panel's object name with the expected one. The empty string used for 3 and
        // 99 matches no panel, so all of them must be hidden.
        for (QWidget *panel : panels)
            QCOMPARE(panel->isVisible(), panel->objectName() == visible);
        for (QLabel *label : {strip->defaultNoticeLabel(), strip->errorNoticeLabel(), strip->errorsNoticelabel()})
            QCOMPARE(label->text(), QStringLiteral("包裹已拆分发货"));
        QN_TAP(strip->noticeControl());
        QCOMPARE(taps, 1);
        // Three points describe the shape: the top left corner pixel is cut away, while the bottom
        // left corner and the middle of the top edge remain. The mask must not be empty first,
        // since an empty region contains no point and the corner check would then pass by itself.
        const QRegion mask = strip->mask();
        QVERIFY(!mask.isEmpty());
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(mask.contains(QPoint(0, strip->height() - 1)));
        QVERIFY(mask.contains(QPoint(strip->width() / 2, 0)));
        // Clearing must reach the labels in hidden panels too, so that no old text appears when
        // the type changes.
        strip->setNoticeStr(QString());
        for (QLabel *label : {strip->defaultNoticeLabel(), strip->errorNoticeLabel(), strip->errorsNoticelabel()})
            QVERIFY(label->text().isEmpty());
    }

    // The amount row: a line's SKU amount or an order's delivery fee behind the currency sign;
    // anything else leaves the amount; the arrow and the amount's distance follow isShowAccess.
    void dimensionRow_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("handed"); // the list's sign; empty: none handed
        QTest::addColumn<QString>("text");
        QTest::newRow("line 12.5") << "line" << 12.5 << "" << "￥12.50";
        QTest::newRow("order delivery 0") << "order" << 0.0 << "" << "￥0.00";
        // 0.125 is exactly representable in binary, so it is a true tie between 0.12 and 0.13. It
        // goes to the even digit and gives 0.12, where rounding halves up would give 0.13.
        QTest::newRow("line rounds as printf") << "line" << 0.125 << "" << "￥0.12";
        QTest::newRow("order delivery 1234.5") << "order" << 1234.5 << "" << "￥1234.50";
        // The app's currency switched after the list was opened: the row keeps the list's.
        QTest::newRow("line in the list's currency") << "line" << 12.5 << "HK$" << "HK$12.50";
        QTest::newRow("delivery in the list's currency") << "order" << 8.0 << "HK$" << "HK$8.00";
    }
    void dimensionRow()
    {
        QFETCH(QString, source);
        QFETCH(double, amount);
        QFETCH(QString, handed);
        QFETCH(QString, text);
        // The currency setting is one shared object, so it is reset before use. The expected ￥ is
        // its sign after a reset. In the HK$ cases the shared sign becomes $, so a row that
        // ignored the handed sign would show $12.50 instead of HK$12.50.
        ECCurrencySetting::sharedmanager().resetForTesting();
        if (!handed.isEmpty())
            ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("$"));
        // A failed check returns from the function at once. The guard still resets the shared
        // setting then, so the sign does not leak into the next data row.
        const auto restore = qScopeGuard([] { ECCurrencySetting::sharedmanager().resetForTesting(); });
        ECDimensionViewCell *cell = nullptr;
        auto line = std::make_shared<ECOrderGoodsModel>();
        line->skuAmount = amount;
        auto order = std::make_shared<ECOrderModel>();
        order->setDeliveryAmount(amount);
        showRows({44}, [&](DetailCellsPage *, QNTableView *table, int) {
            cell = ECDimensionViewCell::cellFromTableView(table);
            cell->setCellTitle(QStringLiteral("商品金额"));
            if (!handed.isEmpty())
                cell->setCurrencySign(handed);
            if (source == QLatin1String("line"))
                cell->setGoodsModel(line);
            else
                cell->setOrderModel(order);
            return cell;
        });
        QCOMPARE(cell->cellDetailLabel()->text(), text);
        QCOMPARE(cell->cellTitleLabel()->text(), QStringLiteral("商品金额"));
        // As loaded: arrow shown 45 points in, both separators.
        QVERIFY(cell->cellAccessImageView()->isVisible());
        // The constraint's value and the laid-out distance are checked separately. right() is the
        // last column inside the label, so width − right − 1 is the free space beside it, here 45.
        QCOMPARE(cell->cellDetailLabelRightCon(), 45.0);
        QCOMPARE(cell->width() - cell->cellDetailLabel()->geometry().right() - 1, 45);
        QVERIFY(cell->sepLineView()->isVisible() && cell->sepLineTopView()->isVisible());

        // A model that is neither a goods line nor an order must leave the text as it was, not
        // clear it or turn it into a zero amount.
        cell->setBaseModel(std::make_shared<QNBaseModel>());
        QCOMPARE(cell->cellDetailLabel()->text(), text);

        // Hiding the arrow moves the amount from 45 to 10 points from the edge, and showing it
        // must bring back exactly 45, so the switch can be used repeatedly.
        cell->setIsShowAccess(false);
        QVERIFY(!cell->cellAccessImageView()->isVisible());
        QCOMPARE(cell->width() - cell->cellDetailLabel()->geometry().right() - 1, 10);
        cell->setIsShowAccess(true);
        QVERIFY(cell->cellAccessImageView()->isVisible());
        QCOMPARE(cell->width() - cell->cellDetailLabel()->geometry().right() - 1, 45);

        // isShowing only picks the arrow's direction, up when open and down when closed. It is
        // separate from isShowAccess, which decides whether the arrow is there, and neither
        // touches the amount.
        cell->setIsShowing(true);
        QCOMPARE(cell->accessImageName(), QStringLiteral("EC_Public_UpArrows"));
        cell->setIsShowing(false);
        QCOMPARE(cell->accessImageName(), QStringLiteral("EC_Public_DownArrows"));
        QCOMPARE(cell->cellDetailLabel()->text(), text);
        // The name alone would match even if no such image existed; a pixmap that is not null
        // shows that it was found.
        QVERIFY(!cell->cellAccessImageView()->pixmap().isNull());

        cell->setIsTopShowSepLine(false);
        cell->setIsBotomShowSepLine(false);
        QVERIFY(!cell->sepLineView()->isVisible() && !cell->sepLineTopView()->isVisible());
    }
};

QN_TEST_MAIN(tst_ECOrderDetailCells)
#include "tst_ECOrderDetailCells.moc"
