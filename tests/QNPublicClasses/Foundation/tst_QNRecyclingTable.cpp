// The recycling table and the paged list page: only visible rows exist, cells are reused,
// rows are measured once; pull-to-refresh, load-more, no-more and empty states against the
// sandbox gateway.

#include "QNTestMain.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkTool.h"
#include "QNBaseGeneralTableController.h"
#include "QNBaseTableViewCell.h"
#include "QNLog.h"
#include "QNNetworkGlobal.h"
#include "QNRefreshControl.h"
#include "QNRequestResponseRefactor.h"
#include "QNTableView.h"
#include "QNTestFrames.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include "QNTestSession.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
const QString kRowsRoute = QStringLiteral("Test.rows");

struct RecyclingRowModel : QNBaseModel
{
    Q_GADGET
public:
    QString name;
};

class RowCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using QNBaseTableViewCell::QNBaseTableViewCell;
    QString shown;
    QLabel *label = nullptr;

protected:
    void dataFill(const QNBaseModelPtr &model) override
    {
        if (!label) {
            auto *layout = new QVBoxLayout(contentView());
            layout->setContentsMargins(0, 10, 0, 10);
            label = new QLabel(contentView());
            label->setFixedHeight(20);
            layout->addWidget(label);
        }
        shown = std::static_pointer_cast<RecyclingRowModel>(model)->name;
        label->setText(shown);
    }
};

// Sections of rows with 30-point header and 10-point footer views, rows 40 high.
class Source : public QNTableViewDataSource, public QNTableViewDelegate
{
public:
    int sections = 1;
    int rows = 1000;
    int created = 0;
    QList<QNIndexPath> selected;
    int numberOfSectionsInTableView(QNTableView *) override { return sections; }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return rows; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &ip) override
    {
        auto *cell = qobject_cast<RowCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("row")));
        if (!cell) {
            cell = new RowCell(QNTableViewCell::CellStyle::Default, QStringLiteral("row"));
            ++created;
        }
        auto model = std::make_shared<RecyclingRowModel>();
        model->name = QStringLiteral("%1-%2").arg(ip.section).arg(ip.row);
        cell->setBaseModel(model);
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 40; }
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return sections > 1 ? 30 : 0; }
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return sections > 1 ? 10 : 0; }
    QWidget *tableViewViewForHeaderInSection(QNTableView *, int section) override
    {
        auto *label = new QLabel(QStringLiteral("header %1").arg(section));
        return label;
    }
    QWidget *tableViewViewForFooterInSection(QNTableView *, int) override { return new QWidget; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &ip) override { selected << ip; }
};

class RecyclingListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using QNBaseViewModel::QNBaseViewModel;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override
    {
        // A page whose "list" is no list is unreadable: noted and failed, as a page's load does.
        auto unreadable = std::make_shared<bool>(false);
        CompleteBlock complete = [this, unreadable, completeBlock, errorBlock](bool more) {
            if (!*unreadable)
                return completeBlock(more);
            noteUnreadableAnswer();
            errorBlock();
        };
        postPage(QStringLiteral("gw"), QStringLiteral("/test/rows"), isHeader, getPageBeanParamIsHeader(isHeader),
                 {{"appApiName", kRowsRoute}},
                 [this, unreadable](const PZNetworkResponseModel &response, bool *more) {
                     const QJsonObject data = response.data.toObject();
                     *unreadable = !data.value("list").isArray();
                     QList<QNBaseModelPtr> rows;
                     for (const auto &item : data.value("list").toArray()) {
                         auto row = std::make_shared<RecyclingRowModel>();
                         row->name = item.toString();
                         rows << row;
                     }
                     *more = dataList().size() + rows.size() < data.value("total").toInt();
                     return rows;
                 },
                 std::move(complete), std::move(errorBlock));
    }
};

class RecyclingListPage : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit RecyclingListPage(bool measured = false)
        : m_measured(measured)
    {
    }
    QNBaseViewModel *viewModel() override
    {
        if (!m_viewModel)
            m_viewModel = QNBaseViewModel::viewModelWithVC<RecyclingListViewModel>(this);
        return m_viewModel.get();
    }
    QNBaseTableViewCell *cell() override
    {
        if (!m_measured)
            return nullptr;
        if (!m_template)
            m_template = std::make_unique<RowCell>();
        return m_template.get();
    }
    RowCell *templateCell() const { return m_template.get(); }

private:
    bool m_measured;
    std::unique_ptr<RecyclingListViewModel> m_viewModel;
    std::unique_ptr<RowCell> m_template;
};

QJsonObject rowsAnswer(int rows, int total, const QString &prefix = QStringLiteral("r"))
{
    QJsonArray list;
    for (int i = 0; i < rows; ++i)
        list.append(prefix + QString::number(i));
    return {{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{{"list", list}, {"total", total}}}};
}

void drag(QNTableView *table, int dy)
{
    QWidget *vp = table->viewport();
    const QPoint start(100, dy > 0 ? 20 : vp->height() - 20);
    QN_REACHABLE(vp);
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(vp, start + QPoint(0, dy * step / 4));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, start + QPoint(0, dy));
}
} // namespace

class tst_QNRecyclingTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    std::unique_ptr<RecyclingListPage> openList(bool measured = false)
    {
        auto page = std::make_unique<RecyclingListPage>(measured);
        page->resize(375, 600);
        page->show();
        return page;
    }

    static QNRefreshFooter *footer(RecyclingListPage &page) { return page.tableView()->refreshFooter(); }
    static QNRefreshHeader *header(RecyclingListPage &page) { return page.tableView()->refreshHeader(); }
    static bool footerShown(RecyclingListPage &page) { return !footer(page)->isRefreshHidden(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
    }

    // --- the table on its own ------------------------------------------------------------

    void onlyVisibleRowsExist()
    {
        Source source;
        QNTableView table;
        table.resize(375, 400);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        QCOMPARE(table.totalRows(), 1000);
        QCOMPARE(table.visibleCells().size(), 10); // 400 / 40
        QCOMPARE(source.created, 10);
        auto *firstCell = qobject_cast<RowCell *>(table.cellForRowAtIndexPath({0, 0}));
        QVERIFY(firstCell);

        table.verticalScrollBar()->setValue(40); // row 0 leaves, row 10 comes in on its widget
        QCOMPARE(table.visibleCells().size(), 10);
        QCOMPARE(table.cellForRowAtIndexPath({0, 10}), firstCell);
        QCOMPARE(firstCell->shown, QStringLiteral("0-10"));
        QCOMPARE(firstCell->geometry(), QRect(0, 360, 375, 40));
        QCOMPARE(source.created, 10);
        table.verticalScrollBar()->setValue(20); // half rows at both edges
        QCOMPARE(table.visibleCells().size(), 11);

        table.verticalScrollBar()->setValue(20000);
        QCOMPARE(table.indexPathsForVisibleRows().first(), (QNIndexPath{0, 500}));
        QCOMPARE(table.cellForRowAtIndexPath({0, 500})->geometry().y(), 0);
        QVERIFY(table.cellCount() <= 11);
        QVERIFY(source.created <= 11);
        QCOMPARE(table.viewport()->findChildren<QNTableViewCell *>().size(), table.cellCount());

        table.reloadData(); // reload hands out the same cells again
        QVERIFY(source.created <= 11);
        QCOMPARE(table.verticalScrollBar()->maximum(), 40 * 1000 - 400);
    }

    // The vertical bar is a phone's thin indicator: its drawn part is narrow, as long as the
    // share of the list in view, and stands where the offset is.
    void scrollIndicatorFollowsTheOffset_data()
    {
        QTest::addColumn<double>("at"); // share of the way from the top
        QTest::newRow("top") << 0.0;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("end") << 1.0;
    }
    void scrollIndicatorFollowsTheOffset()
    {
        QFETCH(double, at);
        Source source;
        source.rows = 25; // 1000 points of rows in a 400-point view
        QNTableView table;
        table.resize(375, 400);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        QScrollBar *bar = table.verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        bar->setValue(int(std::lround(bar->maximum() * at)));
        const QImage drawn = bar->grab().toImage();
        const QColor ground = drawn.pixelColor(0, drawn.height() / 2);
        int top = -1;
        int bottom = -1;
        int left = drawn.width();
        int right = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixelColor(x, y) == ground)
                    continue;
                top = top < 0 ? y : top;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        QVERIFY2(top >= 0, "nothing drawn");
        QVERIFY(right - left + 1 <= drawn.width() / 3);
        // 400 of 1000 points in view: about two fifths of the bar, its middle where the offset says.
        const double length = bottom - top + 1;
        QVERIFY2(std::abs(length / drawn.height() - 0.4) < 0.05, qPrintable(QString::number(length)));
        const double middle = (top + bottom + 1) / 2.0 / drawn.height();
        QVERIFY2(std::abs(middle - (0.2 + 0.6 * at)) < 0.05, qPrintable(QString::number(middle)));
    }

    // What the window shows of the scroll indicator, as rows are added and taken away and the
    // list scrolls, is what a fresh drawing of the table gives: nothing of the indicator's
    // earlier places is left behind on screen.
    void scrollIndicatorOnScreenIsAFreshDrawing_data()
    {
        // Row counts (40 points each in a 400-point view) and offsets (share of the way down),
        // one step after the other.
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<double>>("offsets");
        QTest::newRow("pages added at the top") << QList<int>{25, 35, 45, 55} << QList<double>{0, 0, 0, 0};
        QTest::newRow("pages added down the list") << QList<int>{25, 35, 45} << QList<double>{0.5, 0.5, 1};
        QTest::newRow("down to its shortest and back") << QList<int>{25, 1000, 2000, 30} << QList<double>{0, 0.3, 0.3, 0};
        QTest::newRow("scrolled only") << QList<int>{60, 60, 60, 60} << QList<double>{0, 0.25, 1, 0.1};
        QTest::newRow("nothing left to scroll") << QList<int>{25, 5, 40} << QList<double>{1, 0, 0.5};
    }
    void scrollIndicatorOnScreenIsAFreshDrawing()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<double>, offsets);
        Source source;
        source.rows = 10;
        QNTableView table;
        table.resize(375, 400);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.reloadData();
        QScrollBar *bar = table.verticalScrollBar();
        for (qsizetype step = 0; step < rows.size(); ++step) {
            const int before = source.rows;
            source.rows = rows[step];
            if (source.rows > before)
                table.insertRows(0, before, source.rows - before);
            else
                table.reloadData();
            bar->setValue(int(std::lround(bar->maximum() * offsets[step])));
            // The repaints the changes asked for (and the strip shown or hidden) take place.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::sendPostedEvents();
            const QString difference = QNTestFrames::difference(&table);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(difference)));
            const bool scrolls = source.rows * 40 > 400;
            QCOMPARE(bar->isVisible(), scrolls);
            if (!scrolls)
                continue;
            // A list that scrolls shows its indicator.
            const QImage fresh = QNTestFrames::fresh(&table);
            const QRect strip(bar->mapTo(&table, QPoint(0, 0)), bar->size());
            int indicator = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y) {
                for (int x = strip.left(); x <= strip.right(); ++x)
                    indicator += fresh.pixel(x, y) != fresh.pixel(strip.topLeft()) ? 1 : 0;
            }
            QVERIFY(indicator > 0);
        }
    }

    // A data source asking for a row's own cell gets, in a reload, the cell that showed that
    // row, wherever the list stands: a cell handed to another row would move and repaint whole
    // with every pull to refresh.
    void reloadKeepsEachRowOnItsCell_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("at the top") << 0;
        QTest::newRow("half rows at both edges") << 4020;
        QTest::newRow("at the end") << 40 * 1000 - 400;
    }
    void reloadKeepsEachRowOnItsCell()
    {
        QFETCH(int, offset);
        struct OwnCells : Source
        {
            QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &ip) override
            {
                auto *cell = qobject_cast<RowCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("row"), ip));
                if (!cell) {
                    cell = new RowCell(QNTableViewCell::CellStyle::Default, QStringLiteral("row"));
                    ++created;
                }
                auto model = std::make_shared<RecyclingRowModel>();
                model->name = QStringLiteral("%1-%2").arg(ip.section).arg(ip.row);
                cell->setBaseModel(model);
                return cell;
            }
        } source;
        QNTableView table;
        table.resize(375, 400);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        table.verticalScrollBar()->setValue(offset);
        QMap<QNIndexPath, QNTableViewCell *> before;
        for (const QNIndexPath &ip : table.indexPathsForVisibleRows())
            before.insert(ip, table.cellForRowAtIndexPath(ip));
        QVERIFY(before.size() >= 10);
        const int created = source.created;
        table.reloadData();
        QCOMPARE(table.indexPathsForVisibleRows(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            auto *cell = qobject_cast<RowCell *>(table.cellForRowAtIndexPath(it.key()));
            QCOMPARE(cell, it.value());
            QCOMPARE(cell->shown, QStringLiteral("0-%1").arg(it.key().row));
        }
        QCOMPARE(source.created, created);
    }

    // A table shown at its full height inside another table's header builds only the rows
    // seen through the outer table, and the next ones as the outer table is dragged and wheeled.
    void embeddedTableBuildsTheRowsInView()
    {
        Source outerSource;
        outerSource.rows = 5;
        Source innerSource;
        innerSource.rows = 100;
        QNTableView outer;
        outer.resize(375, 400);
        outer.setDataSource(&outerSource);
        outer.setDelegate(&outerSource);
        auto *holder = new QWidget;
        holder->resize(375, 100 + 4000);
        auto *banner = new QLabel(QStringLiteral("banner"), holder);
        banner->setGeometry(0, 0, 375, 100);
        auto *inner = new QNTableView(QNTableView::Style::Plain, holder);
        inner->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        inner->setDataSource(&innerSource);
        inner->setDelegate(&innerSource);
        inner->setGeometry(0, 100, 375, 4000);
        inner->reloadData();
        outer.setTableHeaderView(holder);
        outer.reloadData();
        outer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outer));

        const auto shownRows = [&] {
            QList<int> rows;
            for (const QNIndexPath &ip : inner->indexPathsForVisibleRows())
                rows << ip.row;
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        const auto rowsFromTo = [](int first, int last) {
            QList<int> rows;
            for (int r = first; r <= last; ++r)
                rows << r;
            return rows;
        };
        // 300 points of the list show under the banner: rows 0 to 7.
        QCOMPARE(shownRows(), rowsFromTo(0, 7));
        QCOMPARE(innerSource.created, 8);

        // Dragged up by the banner: the list's top is 100 points above the outer view's.
        QN_SWIPE(banner, QPoint(0, -200));
        QTRY_COMPARE(outer.contentOffsetY(), 200);
        QCOMPARE(shownRows(), rowsFromTo(2, 12));

        // Wheeled over the list itself, which cannot scroll: the outer table moves on.
        while (outer.contentOffsetY() < 1100) {
            const int before = outer.contentOffsetY();
            // The row at the middle of the outer view.
            QNTableViewCell *middle = inner->cellForRowAtIndexPath({0, (before - 100 + 200) / 40});
            QVERIFY(middle);
            QN_SCROLL(middle, QPoint(0, -120));
            QVERIFY(outer.contentOffsetY() > before);
        }
        const int top = outer.contentOffsetY() - 100; // the list's first point in view
        QCOMPARE(shownRows(), rowsFromTo(top / 40, (top + 399) / 40));
        QNTableViewCell *first = inner->cellForRowAtIndexPath({0, top / 40});
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->geometry().y(), top / 40 * 40);
        QCOMPARE(qobject_cast<RowCell *>(first)->shown, QStringLiteral("0-%1").arg(top / 40));
        // Rows that left were reused, not kept.
        QVERIFY(innerSource.created <= 12);
        QVERIFY(inner->cellCount() <= 12);
    }

    // A label on a list draws the text colour it was given, as it does anywhere else: the list's
    // ground would otherwise have it drawn in the list's own text colour (black).
    void labelsKeepTheirTextColour_data()
    {
        QTest::addColumn<bool>("colouredAfterShown");
        QTest::addColumn<bool>("textRoleToo");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("coloured before it is shown") << false << false << QColor(0xFF, 0x00, 0x00);
        QTest::newRow("coloured once shown") << true << false << QColor(0xFF, 0x00, 0x00);
        QTest::newRow("the text role set too: that one") << false << true << QColor(0x00, 0x00, 0xFF);
    }

    void labelsKeepTheirTextColour()
    {
        QFETCH(bool, colouredAfterShown);
        QFETCH(bool, textRoleToo);
        QFETCH(QColor, drawn);
        QNTableView table;
        table.resize(375, 300);
        auto *label = new QLabel(QStringLiteral("████"), table.viewport());
        QFont big = label->font();
        big.setPixelSize(30);
        label->setFont(big);
        label->setGeometry(10, 10, 200, 40);
        const auto colour = [label, textRoleToo] {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
            if (textRoleToo)
                palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0xFF));
            label->setPalette(palette);
        };
        if (!colouredAfterShown)
            colour();
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        if (colouredAfterShown)
            colour();
        const QImage image = label->grab().toImage();
        int matching = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                matching += image.pixelColor(x, y) == drawn ? 1 : 0;
        QVERIFY2(matching > 50, qPrintable(QStringLiteral("%1 pixels of %2").arg(matching).arg(drawn.name())));
    }

    void sectionsWithHeadersAndFooters()
    {
        Source source;
        source.sections = 4;
        source.rows = 5; // each section: 30 + 200 + 10 = 240
        QNTableView table;
        table.resize(375, 300);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        QCOMPARE(table.rectForRowAtIndexPath({1, 0}).y(), 240.0 + 30);
        QVERIFY(table.headerViewForSection(0));
        QVERIFY(table.headerViewForSection(1)); // starts at 240 < 300
        QVERIFY(!table.headerViewForSection(2));
        QVERIFY(!table.footerViewForSection(1)); // at 470
        QCOMPARE(table.headerViewForSection(1)->geometry(), QRect(0, 240, 375, 30));
        QVERIFY(table.footerViewForSection(0));
        QPointer<QWidget> firstHeader = table.headerViewForSection(0);
        table.verticalScrollBar()->setValue(480);
        QVERIFY(!table.headerViewForSection(0));
        // A header scrolled out is off the screen at once, not only once it is deleted: it would
        // be drawn over the rows now where it stood.
        QVERIFY(!firstHeader || !firstHeader->isVisible());
        QVERIFY(table.headerViewForSection(2));
        QCOMPARE(table.headerViewForSection(2)->y(), 0);
        QCOMPARE(table.indexPathsForVisibleRows().first(), (QNIndexPath{2, 0}));

        QN_TAP(table.viewport(), QPoint(50, 30 + 40 + 5));
        QCOMPARE(source.selected, (QList<QNIndexPath>{{2, 1}}));
    }

    // A page appended as new sections: only they are asked for, the shown sections keep their
    // cells and views, and sections inserted in the middle push the later ones down.
    void insertedSections()
    {
        struct Counting : Source
        {
            QList<int> asked; // sections whose rows were counted
            int tableViewNumberOfRowsInSection(QNTableView *t, int section) override
            {
                asked.append(section);
                return Source::tableViewNumberOfRowsInSection(t, section);
            }
        } source;
        source.sections = 3;
        source.rows = 2; // each section: 30 + 80 + 10 = 120
        QNTableView table;
        table.resize(375, 300);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        QNTableViewCell *firstCell = table.cellForRowAtIndexPath({0, 0});
        QWidget *firstHeader = table.headerViewForSection(0);
        QVERIFY(firstCell && firstHeader);
        QCOMPARE(table.verticalScrollBar()->maximum(), 3 * 120 - 300);

        source.asked.clear();
        source.sections = 5;
        table.insertSections(3, 2);
        QCOMPARE(source.asked, (QList<int>{3, 4}));
        QCOMPARE(table.numberOfSections(), 5);
        QCOMPARE(table.totalRows(), 10);
        QCOMPARE(table.cellForRowAtIndexPath({0, 0}), firstCell);
        QCOMPARE(table.headerViewForSection(0), firstHeader);
        QCOMPARE(table.rectForRowAtIndexPath({4, 1}).y(), 4 * 120.0 + 30 + 40);
        QCOMPARE(table.verticalScrollBar()->maximum(), 5 * 120 - 300);
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
        auto *label = qobject_cast<QLabel *>(table.headerViewForSection(4));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("header 4"));
        QCOMPARE(qobject_cast<RowCell *>(table.cellForRowAtIndexPath({4, 1}))->shown, QStringLiteral("4-1"));

        // In the middle: what was section 1 is now section 2, 120 further down.
        table.verticalScrollBar()->setValue(0);
        firstHeader = table.headerViewForSection(0);
        QWidget *secondHeader = table.headerViewForSection(1);
        QVERIFY(secondHeader);
        source.sections = 6;
        table.insertSections(1, 1);
        QCOMPARE(table.numberOfSections(), 6);
        QCOMPARE(table.headerViewForSection(0), firstHeader);
        QCOMPARE(table.rectForRowAtIndexPath({5, 0}).y(), 5 * 120.0 + 30);
        QVERIFY(table.headerViewForSection(1) != secondHeader);
        QCOMPARE(table.headerViewForSection(1)->geometry(), QRect(0, 120, 375, 30));
        QCOMPARE(qobject_cast<QLabel *>(table.headerViewForSection(1))->text(), QStringLiteral("header 1"));

        // A count that does not match what was inserted reloads everything.
        source.asked.clear();
        source.sections = 8;
        table.insertSections(6, 1);
        QCOMPARE(table.numberOfSections(), 8);
        QCOMPARE(source.asked.size(), 8);
    }

    // Sections of different row counts and heights inserted before others: every row then lies
    // where a table loaded afresh with the same sections puts it, a row that moved down keeps
    // its cell there, and a tap on it selects it.
    void insertedSectionsOfUnequalRows()
    {
        struct Unequal : Source
        {
            QList<int> rowCounts; // rows of each section; row r of a section is 20 + 10 * r high
            int numberOfSectionsInTableView(QNTableView *) override { return int(rowCounts.size()); }
            int tableViewNumberOfRowsInSection(QNTableView *, int section) override { return rowCounts.value(section); }
            double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &ip) override
            {
                return 20 + 10 * ip.row;
            }
        };
        auto tableFor = [](Unequal &source) {
            auto table = std::make_unique<QNTableView>();
            table->resize(375, 300);
            table->setDataSource(&source);
            table->setDelegate(&source);
            table->show();
            table->reloadData();
            return table;
        };
        Unequal paged;
        paged.rowCounts = {1, 3, 2};
        auto table = tableFor(paged);
        QNTableViewCell *moved = table->cellForRowAtIndexPath({1, 2}); // becomes row 2 of section 3
        QVERIFY(moved);
        paged.rowCounts = {1, 4, 1, 3, 2}; // two sections before the last two
        table->insertSections(1, 2);
        paged.rowCounts.append({5, 1});
        table->insertSections(5, 2); // and two at the end

        Unequal fresh;
        fresh.rowCounts = paged.rowCounts;
        auto reference = tableFor(fresh);
        QCOMPARE(table->totalRows(), reference->totalRows());
        QCOMPARE(table->contentHeight(), reference->contentHeight());
        for (int s = 0; s < int(fresh.rowCounts.size()); ++s) {
            QCOMPARE(table->numberOfRowsInSection(s), fresh.rowCounts.at(s));
            for (int r = 0; r < fresh.rowCounts.at(s); ++r)
                QCOMPARE(table->rectForRowAtIndexPath({s, r}), reference->rectForRowAtIndexPath({s, r}));
        }

        // Row 2 of section 3 (40 high, the moved row's cell) 100 below the top of the view,
        // then tapped.
        const QRectF row = table->rectForRowAtIndexPath({3, 2});
        table->verticalScrollBar()->setValue(int(row.y()) - 100);
        QCOMPARE(table->cellForRowAtIndexPath({3, 2}), moved);
        QCOMPARE(moved->geometry(), QRect(0, 100, 375, 40));
        QN_TAP(table->viewport(), QPoint(50, 100 + 35));
        QCOMPARE(paged.selected, (QList<QNIndexPath>{{3, 2}}));
    }

    // Rows inserted into a section (a page appended, or rows put in before others): only the new
    // rows are measured, every row then lies where a table loaded afresh puts it, and the cells
    // in view keep their rows without being filled again (a row below the new ones follows it
    // down). Counts that do not match what was inserted reload everything.
    void insertedRows_data()
    {
        QTest::addColumn<QList<int>>("before"); // rows of each section
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("offset"); // scrolled to before inserting
        QTest::addColumn<bool>("matches"); // the data source holds the inserted rows
        QTest::newRow("a page appended to one section") << QList<int>{10} << 0 << 10 << 10 << 0 << true;
        QTest::newRow("appended while the end is in view") << QList<int>{10} << 0 << 10 << 3 << 150 << true;
        QTest::newRow("put in before rows in view") << QList<int>{12} << 0 << 2 << 4 << 60 << true;
        QTest::newRow("into a middle section") << QList<int>{3, 4, 2} << 1 << 4 << 5 << 40 << true;
        QTest::newRow("at the top of the first section") << QList<int>{2, 2} << 0 << 0 << 1 << 0 << true;
        QTest::newRow("counts that do not match") << QList<int>{10} << 0 << 10 << 10 << 0 << false;
    }
    void insertedRows()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, section);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, offset);
        QFETCH(bool, matches);
        // Each row is a record with an id; its height follows the record: 20 + 5 * (id % 4).
        struct Rows : Source
        {
            QList<QList<int>> ids;
            QList<QNIndexPath> measured;
            int numberOfSectionsInTableView(QNTableView *) override { return int(ids.size()); }
            int tableViewNumberOfRowsInSection(QNTableView *, int s) override { return int(ids.value(s).size()); }
            QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &ip) override
            {
                auto *cell = qobject_cast<RowCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("row")));
                if (!cell)
                    cell = new RowCell(QNTableViewCell::CellStyle::Default, QStringLiteral("row"));
                auto model = std::make_shared<RecyclingRowModel>();
                model->name = QString::number(ids.at(ip.section).at(ip.row));
                cell->setBaseModel(model);
                return cell;
            }
            double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &ip) override
            {
                measured.append(ip);
                return 20 + 5 * (ids.at(ip.section).at(ip.row) % 4);
            }
            double tableViewHeightForHeaderInSection(QNTableView *, int) override { return 0; }
            double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0; }
        };
        auto tableFor = [](Rows &source) {
            auto table = std::make_unique<QNTableView>();
            table->resize(375, 200);
            table->setDataSource(&source);
            table->setDelegate(&source);
            table->show();
            table->reloadData();
            return table;
        };
        Rows paged;
        for (int s = 0; s < before.size(); ++s) {
            paged.ids.append(QList<int>());
            for (int r = 0; r < before.at(s); ++r)
                paged.ids[s].append(100 * s + r);
        }
        auto table = tableFor(paged);
        table->verticalScrollBar()->setValue(offset);
        // Cells in view before the insertion, by the row they will show after it.
        QMap<QNIndexPath, QPair<QNTableViewCell *, int>> kept;
        for (const QNIndexPath &ip : table->indexPathsForVisibleRows()) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath(ip);
            const bool moves = ip.section == section && ip.row >= first;
            kept.insert({ip.section, moves ? ip.row + count : ip.row},
                        {cell, static_cast<RowCell *>(cell)->dataFillCount()});
        }
        QVERIFY(!kept.isEmpty());

        for (int i = 0; i < (matches ? count : count + 1); ++i)
            paged.ids[section].insert(first + i, 1001 + i);
        paged.measured.clear();
        table->insertRows(section, first, count);
        Rows fresh;
        fresh.ids = paged.ids;
        auto reference = tableFor(fresh);
        if (!matches) {
            QCOMPARE(paged.measured.size(), reference->totalRows());
            QCOMPARE(table->totalRows(), reference->totalRows());
            return;
        }
        QList<QNIndexPath> added;
        for (int r = first; r < first + count; ++r)
            added.append({section, r});
        QCOMPARE(paged.measured, added);
        QCOMPARE(table->totalRows(), reference->totalRows());
        QCOMPARE(table->contentHeight(), reference->contentHeight());
        QCOMPARE(table->verticalScrollBar()->maximum(), reference->verticalScrollBar()->maximum());
        for (int s = 0; s < int(fresh.ids.size()); ++s) {
            QCOMPARE(table->numberOfRowsInSection(s), int(fresh.ids.at(s).size()));
            for (int r = 0; r < int(fresh.ids.at(s).size()); ++r)
                QCOMPARE(table->rectForRowAtIndexPath({s, r}), reference->rectForRowAtIndexPath({s, r}));
        }
        // Still in view where the table was scrolled to: the same cell, not filled again, placed
        // where its row now lies.
        reference->verticalScrollBar()->setValue(table->verticalScrollBar()->value());
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            if (!reference->cellForRowAtIndexPath(it.key()))
                continue; // pushed out of view by the new rows
            QNTableViewCell *now = table->cellForRowAtIndexPath(it.key());
            QCOMPARE(now, it.value().first);
            QCOMPARE(static_cast<RowCell *>(now)->dataFillCount(), it.value().second);
            QCOMPARE(now->geometry(), reference->cellForRowAtIndexPath(it.key())->geometry());
        }
        // Every row in view, here and scrolled to the end, has its cell showing its record.
        for (bool end : {false, true}) {
            if (end) {
                table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
                reference->verticalScrollBar()->setValue(reference->verticalScrollBar()->maximum());
            }
            QCOMPARE(table->indexPathsForVisibleRows(), reference->indexPathsForVisibleRows());
            for (const QNIndexPath &ip : table->indexPathsForVisibleRows()) {
                QCOMPARE(static_cast<RowCell *>(table->cellForRowAtIndexPath(ip))->shown,
                         QString::number(fresh.ids.at(ip.section).at(ip.row)));
                QVERIFY(table->cellForRowAtIndexPath(ip)->isVisible());
            }
        }
    }

    // Header and footer views with a reuse identifier come back for later sections instead of
    // being made anew, and show the section they are filled for.
    // Cards that size themselves: with an estimated row height only the rows in view are asked
    // for their heights, the rest are asked as a drag or a jump brings them in; what is shown is
    // placed at the measured heights either way, and the content's height and a far row's rect
    // are the measured ones.
    void selfSizingRowsAreMeasuredAsTheyNearTheView_data()
    {
        QTest::addColumn<double>("estimate");
        QTest::addColumn<int>("askedAtReload");
        QTest::addColumn<int>("askedAfterDrag");
        // One row per section, 100, 150 and 200 high in turn; the view is 400 high. Sections
        // 0-2 start above 400; dragged 300 up the band ends at 700, so 0-4 start above it.
        QTest::newRow("estimated") << 10.0 << 3 << 5;
        QTest::newRow("measured at once") << 0.0 << 100 << 100;
    }
    void selfSizingRowsAreMeasuredAsTheyNearTheView()
    {
        QFETCH(double, estimate);
        QFETCH(int, askedAtReload);
        QFETCH(int, askedAfterDrag);
        struct Cards : Source
        {
            QSet<int> asked;
            int asks = 0;
            double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &ip) override
            {
                asked.insert(ip.section);
                ++asks;
                return 100 + 50 * (ip.section % 3);
            }
            double tableViewHeightForHeaderInSection(QNTableView *, int) override { return 0; }
            double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0; }
        } source;
        source.sections = 100;
        source.rows = 1;
        QNTableView table;
        table.resize(375, 400);
        table.setEstimatedRowHeight(estimate);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.reloadData();
        QCOMPARE(source.asked.size(), askedAtReload);
        QCOMPARE(table.cellForRowAtIndexPath({2, 0})->geometry(), QRect(0, 250, 375, 200));
        QCOMPARE(table.indexPathsForVisibleRows(), (QList<QNIndexPath>{{0, 0}, {1, 0}, {2, 0}}));

        drag(&table, -300);
        QTRY_COMPARE(table.contentOffsetY(), 300);
        QCOMPARE(source.asked.size(), askedAfterDrag);
        QCOMPARE(table.cellForRowAtIndexPath({3, 0})->geometry(), QRect(0, 150, 375, 100));
        QCOMPARE(table.cellForRowAtIndexPath({4, 0})->geometry(), QRect(0, 250, 375, 150));

        // A far row is placed after every row above it is measured; each row is asked once.
        QCOMPARE(table.rectForRowAtIndexPath({60, 0}), QRectF(0, 20 * 450, 375, 100));
        QCOMPARE(source.asked.size(), std::max(61, askedAfterDrag));
        QCOMPARE(table.contentHeight(), 33 * 450 + 100.0);
        QCOMPARE(source.asks, 100);
        QCOMPARE(table.verticalScrollBar()->maximum(), 33 * 450 + 100 - 400);
        table.scrollToRowAtIndexPath({99, 0});
        QCOMPARE(table.cellForRowAtIndexPath({99, 0})->geometry(), QRect(0, 300, 375, 100));
        QCOMPARE(source.asks, 100);
    }

    void sectionViewsRecycled()
    {
        struct Recycling : Source
        {
            int made = 0;
            QWidget *tableViewViewForHeaderInSection(QNTableView *t, int section) override
            {
                auto *label = qobject_cast<QLabel *>(t->dequeueReusableHeaderFooterViewWithIdentifier(QStringLiteral("h")));
                if (!label) {
                    label = new QLabel;
                    QNTableView::setHeaderFooterReuseIdentifier(label, QStringLiteral("h"));
                    ++made;
                }
                label->setText(QStringLiteral("header %1").arg(section));
                return label;
            }
        } source;
        source.sections = 200;
        source.rows = 2; // 120 a section
        QNTableView table;
        table.resize(375, 300);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        for (int y = 0; y <= table.verticalScrollBar()->maximum(); y += 97)
            table.verticalScrollBar()->setValue(y);
        QVERIFY(source.made <= 5);
        // Footers have no identifier: still dropped as their sections leave.
        QVERIFY(table.headerFooterViewCount() <= source.made + 4);
        table.verticalScrollBar()->setValue(150 * 120);
        auto *shown = qobject_cast<QLabel *>(table.headerViewForSection(150));
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->text(), QStringLiteral("header 150"));
        QCOMPARE(shown->geometry(), QRect(0, 0, 375, 30));
        // A reload hands the same views out again.
        const int made = source.made;
        table.reloadData();
        QCOMPARE(source.made, made);
        QCOMPARE(qobject_cast<QLabel *>(table.headerViewForSection(150))->text(), QStringLiteral("header 150"));
    }

    void cellFromTableViewReuses()
    {
        QNTableView table;
        table.resize(375, 100);
        struct ByClass : Source
        {
            int blocks = 0;
            QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *t, const QNIndexPath &) override
            {
                return QNBaseTableViewCell::cellFromTableView<RowCell>(t, [this](const QMetaObject &) { ++blocks; });
            }
        } source;
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        QCOMPARE(source.blocks, 3); // rows at 0, 40, 80
        table.verticalScrollBar()->setValue(4030);
        QCOMPARE(source.blocks, 4); // rows 100-103 in view: three reused, one new
        QCOMPARE(table.cellCount(), 4);
    }

    // --- the paged list page --------------------------------------------------------------

    void firstLoadWithMore()
    {
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 25));
        auto page = openList();
        QTRY_COMPARE(page->tableView()->totalRows(), 10);
        QTRY_COMPARE(header(*page)->state(), QNRefreshHeader::State::Idle);
        QVERIFY(page->haveMoreDatas());
        QVERIFY(footerShown(*page));
        QCOMPARE(footer(*page)->state(), QNRefreshFooter::State::Idle);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        QVERIFY(header(*page)->lastUpdatedTimeLabel()->isHidden());
        // Base rows are 50 high and filled through the base cell.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 3}).height(), 50.0);
    }

    void loadMoreUntilTheEndThenRefresh()
    {
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 15));
        auto page = openList();
        QTRY_COMPARE(page->tableView()->totalRows(), 10);
        QTRY_VERIFY(footerShown(*page));

        m_gateway->setFixture(kRowsRoute, rowsAnswer(5, 15, "more"));
        m_gateway->clearReceived();
        page->tableView()->verticalScrollBar()->setValue(page->tableView()->verticalScrollBar()->maximum());
        drag(page->tableView(), -120); // pull up past the end
        QTRY_COMPARE(page->tableView()->totalRows(), 15);
        QTRY_COMPARE(footer(*page)->state(), QNRefreshFooter::State::NoMoreData);
        QVERIFY(footerShown(*page));
        QVERIFY(m_gateway->received().last().body.contains("\"pageIndex\":2"));

        // No-more stops pulling up from loading again.
        m_gateway->clearReceived();
        drag(page->tableView(), -120);
        QCOMPARE(footer(*page)->state(), QNRefreshFooter::State::NoMoreData);

        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 40, "fresh"));
        page->tableView()->verticalScrollBar()->setValue(0);
        drag(page->tableView(), 150); // pull down
        QTRY_COMPARE(footer(*page)->state(), QNRefreshFooter::State::Idle);
        QCOMPARE(page->tableView()->totalRows(), 10);
        QCOMPARE(std::static_pointer_cast<RecyclingRowModel>(page->dataList().first())->name, QStringLiteral("fresh0"));
        QCOMPARE(header(*page)->state(), QNRefreshHeader::State::Idle);
        QCOMPARE(m_gateway->received().size(), 1);
    }

    // A page pulled up for more takes the new rows in after the ones shown: the cells in view
    // stay as they were filled, the new rows come in below, and a pull down still replaces them.
    void loadMoreAppendsAfterTheRowsShown()
    {
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 20));
        auto page = openList();
        QNTableView *table = page->tableView();
        QTRY_COMPARE(table->totalRows(), 10);
        QTRY_VERIFY(footerShown(*page));
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 20, "more"));
        drag(table, -120); // pull up past the end; the answer comes after the rows settle
        QMap<QNIndexPath, QPair<QNTableViewCell *, int>> shown;
        const QList<QNIndexPath> rows = table->indexPathsForVisibleRows();
        for (const QNIndexPath &ip : rows) {
            auto *cell = qobject_cast<QNBaseTableViewCell *>(table->cellForRowAtIndexPath(ip));
            QVERIFY(cell);
            shown.insert(ip, {cell, cell->dataFillCount()});
        }
        QVERIFY(shown.contains({0, 9}));
        QCOMPARE(table->totalRows(), 10);

        QTRY_COMPARE(table->totalRows(), 20);
        QTRY_COMPARE(footer(*page)->state(), QNRefreshFooter::State::NoMoreData);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            if (QNTableViewCell *cell = table->cellForRowAtIndexPath(it.key())) {
                QCOMPARE(cell, it.value().first);
                QCOMPARE(static_cast<QNBaseTableViewCell *>(cell)->dataFillCount(), it.value().second);
            }
        }
        QCOMPARE(table->rectForRowAtIndexPath({0, 19}).y() - table->rectForRowAtIndexPath({0, 0}).y(), 19 * 50.0);
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        auto *last = qobject_cast<QNBaseTableViewCell *>(table->cellForRowAtIndexPath({0, 19}));
        QVERIFY(last && last->isVisible());
        QCOMPARE(std::static_pointer_cast<RecyclingRowModel>(last->baseModel())->name, QStringLiteral("more9"));

        m_gateway->setFixture(kRowsRoute, rowsAnswer(3, 3, "fresh"));
        table->verticalScrollBar()->setValue(0);
        drag(table, 150); // pull down
        QTRY_COMPARE(table->totalRows(), 3);
        for (int r = 0; r < 3; ++r) {
            auto *cell = qobject_cast<QNBaseTableViewCell *>(table->cellForRowAtIndexPath({0, r}));
            QVERIFY(cell);
            QCOMPARE(std::static_pointer_cast<RecyclingRowModel>(cell->baseModel())->name, QStringLiteral("fresh%1").arg(r));
        }
    }

    void emptyListIsCentredOnTheScreen()
    {
        m_gateway->setFixture(kRowsRoute, rowsAnswer(0, 0));
        // The page sits 100 below the window's top: the empty state centres on the window.
        QWidget window;
        window.resize(375, 700);
        auto *page = new RecyclingListPage;
        page->setParent(&window);
        page->setGeometry(0, 100, 375, 600);
        window.show();
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        auto *text = page->tableView()->emptyDataSetView()->findChild<QLabel *>(QStringLiteral("emptyText"));
        QCOMPARE(text->text(), QStringLiteral("暂无数据"));
        QCOMPARE(text->font().pixelSize(), 15);
        // The picture and the text together are centred on the screen.
        auto *image = page->tableView()->emptyDataSetView()->findChild<QLabel *>(QStringLiteral("emptyImage"));
        QVERIFY(image && !image->pixmap().isNull() && image->isVisible());
        const int top = image->mapTo(&window, QPoint(0, 0)).y();
        const int bottom = text->mapTo(&window, QPoint(0, text->height())).y();
        const int centre = (top + bottom) / 2;
        QVERIFY2(qAbs(centre - 350) <= 2, qPrintable(QString::number(centre)));
        QVERIFY(!footerShown(*page));
    }

    void failedFirstLoadShowsEmptyAndCanRefresh()
    {
        SandboxGateway::Behaviour broken;
        broken.httpStatus = 502;
        broken.times = 1;
        m_gateway->setBehaviour(kRowsRoute, broken);
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 30));
        auto page = openList();
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        QCOMPARE(header(*page)->state(), QNRefreshHeader::State::Idle);
        QVERIFY(!footerShown(*page));

        drag(page->tableView(), 150); // the empty list still pulls to refresh
        QTRY_COMPARE(page->tableView()->totalRows(), 10);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        QTRY_VERIFY(footerShown(*page));
    }

    // An answer the list cannot read is told by its page: no "暂无数据" under that message, and a
    // pull then loads as usual; an honest empty answer then shows the empty state.
    void unreadableFirstLoadShowsNoEmptyState_data()
    {
        QTest::addColumn<bool>("bytes");
        QTest::newRow("a list that is no list") << false;
        QTest::newRow("a body that is no JSON") << true;
    }
    void unreadableFirstLoadShowsNoEmptyState()
    {
        QFETCH(bool, bytes);
        m_gateway->setFixture(kRowsRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                                      {"data", QJsonObject{{"list", "r0"}, {"total", 3}}}});
        if (bytes) {
            SandboxGateway::Behaviour broken;
            broken.malformedBody = true;
            broken.times = 1;
            m_gateway->setBehaviour(kRowsRoute, broken);
        }
        auto page = openList();
        QTRY_COMPARE(m_gateway->received().size(), 1);
        QTRY_COMPARE(header(*page)->state(), QNRefreshHeader::State::Idle);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        QCOMPARE(page->tableView()->totalRows(), 0);

        m_gateway->setFixture(kRowsRoute, rowsAnswer(0, 0));
        drag(page->tableView(), 150);
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
    }

    void failedRefreshKeepsRows()
    {
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 30));
        auto page = openList();
        QTRY_COMPARE(page->tableView()->totalRows(), 10);
        QTRY_VERIFY(footerShown(*page));
        SandboxGateway::Behaviour broken;
        broken.errcode = QStringLiteral("500");
        broken.errmsg = QStringLiteral("busy");
        m_gateway->setBehaviour(kRowsRoute, broken);
        m_gateway->clearReceived();
        drag(page->tableView(), 150);
        QCOMPARE(header(*page)->state(), QNRefreshHeader::State::Refreshing);
        QTRY_COMPARE(header(*page)->state(), QNRefreshHeader::State::Idle);
        QCOMPARE(m_gateway->received().size(), 1);
        QCOMPARE(page->tableView()->totalRows(), 10);
        QVERIFY(footerShown(*page)); // the last good load said more
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());

        // A failed load-more returns the footer to idle so the user can pull again.
        page->tableView()->verticalScrollBar()->setValue(page->tableView()->verticalScrollBar()->maximum());
        drag(page->tableView(), -120);
        QCOMPARE(footer(*page)->state(), QNRefreshFooter::State::Refreshing);
        QTRY_COMPARE(footer(*page)->state(), QNRefreshFooter::State::Idle);
        QCOMPARE(page->tableView()->totalRows(), 10);
    }

    void closingThePageWhileLoading()
    {
        SandboxGateway::Behaviour held; // until the page has gone
        held.hold = true;
        m_gateway->setBehaviour(kRowsRoute, held);
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 30));
        QStringList failures;
        QNLogging::setSink([&failures](const QString &line) {
            if (line.contains(QStringLiteral("网络请求 -> 失败")))
                failures << line;
        });
        auto page = openList();
        QTRY_COMPARE(m_gateway->heldCount(kRowsRoute), 1);
        QCOMPARE(m_gateway->count(kRowsRoute), 1);
        // Closing cancels the request; its completion then runs for a page that is gone.
        page.reset();
        QTRY_COMPARE(failures.size(), 1);
        QVERIFY(failures.first().contains(QStringLiteral("-999")));
        QNLogging::setSink({});
        m_gateway->clearBehaviours();
    }

    void measuredRowsAreMeasuredOnce()
    {
        m_gateway->setFixture(kRowsRoute, rowsAnswer(10, 10));
        auto page = openList(true);
        QTRY_COMPARE(page->tableView()->totalRows(), 10);
        RowCell *templ = page->templateCell();
        QVERIFY(templ);
        QCOMPARE(templ->dataFillCount(), 10);
        for (const auto &model : page->dataList())
            QCOMPARE(model->cellHeight, 41.0); // 10 + 20 + 10 + separator
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 9}).y(), 0.1 + 9 * 41.0);

        page->tableView()->reloadData();
        page->tableView()->verticalScrollBar()->setValue(100);
        QCOMPARE(templ->dataFillCount(), 10); // heights come from the models now

        page->dataList().first()->cellHeight = -1; // a changed model is measured again
        page->tableView()->reloadData();
        QCOMPARE(templ->dataFillCount(), 11);
    }

    void resetMoreDataView()
    {
        m_gateway->setFixture(kRowsRoute, rowsAnswer(3, 3));
        auto page = openList();
        QTRY_COMPARE(page->tableView()->totalRows(), 3);
        QTRY_VERIFY(!footerShown(*page));
        page->resetMoreDataView(true);
        QVERIFY(footerShown(*page));
        QCOMPARE(footer(*page)->state(), QNRefreshFooter::State::Idle);
        QCOMPARE(page->tableView()->totalRows(), 3);
        page->resetMoreDataView(false);
        QVERIFY(!footerShown(*page));

        page->hideRefreshHeader();
        m_gateway->clearReceived();
        drag(page->tableView(), 150);
        QCOMPARE(header(*page)->state(), QNRefreshHeader::State::Idle);
        QCOMPARE(m_gateway->received().size(), 0);
    }
};

QN_TEST_MAIN(tst_QNRecyclingTable)
#include "tst_QNRecyclingTable.moc"
