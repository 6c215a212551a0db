// A ledger-like table over the tree rows: the user taps parent rows and sees their children
// appear below them and disappear again, at every level; the page is told which rows changed.

#include "QNTestMain.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"
#include "QNTreeNodeViewModel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Nodes start closed. Because children are attached directly, nested calls build a whole tree from
// the leaves up, and leaving the argument out makes a leaf.
QNTreeNodeModelPtr treeTableNode(const QString &name, const QList<QNTreeNodeModelPtr> &children = {})
{
    auto node = QNTreeNodeModel::initWithValueObjc(name, false);
    node->subDataList = children;
    return node;
}

// What a ledger page does: rows from the view model, every tap handed to it, the reported rows
// applied to the table.
class TreeTableSource : public QNTableViewDataSource, public QNTableViewDelegate
{
public:
    QNTreeNodeViewModel viewModel;
    struct Report
    {
        QString node;
        bool expand;
        QList<QNIndexPath> paths;
    };
    // Filled in tap order. A tap on a leaf adds nothing, so the size counts only taps that opened
    // or closed a node.
    QList<Report> reports;

    // The count comes from the flat visible list, not from the tree, so it changes with each tap
    // that opens or closes a row. The table has to be reloaded after such a change.
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(viewModel.dataList().size()); }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath) override
    {
        const QString identifier = QStringLiteral("treeRow");
        // A reused cell still carries the text of its former row, so the text below is set on both
        // paths, reused and new.
        QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier);
        if (!cell)
            cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, identifier);
        const auto node = viewModel.nodeAtRow(indexPath.row);
        // A leaf gets no mark whatever its flag says: "total" stays "total", while "2026-11" reads
        // "+2026-11" when closed and "-2026-11" when open.
        QString mark = node->hasChildren() ? (node->expand ? QStringLiteral("-") : QStringLiteral("+")) : QString();
        cell->textLabel()->setText(mark + node->valueObjc.toString());
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 44; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath) override
    {
        // The callback holds local arguments by reference, so it may only run before this method
        // returns.
        viewModel.didSelectRowAtIndexPath(indexPath, [&](const QNTreeNodeModelPtr &node, bool expand,
                                                         const QList<QNIndexPath> &paths) {
            reports.append({node->valueObjc.toString(), expand, paths});
            // The whole table is reloaded instead of inserting or removing the reported paths. The
            // paths are only recorded, so the tests check them separately from the drawn rows.
            table->reloadData();
        });
    }
};

// Reads the text back from the cells themselves, so a reload that never reached the screen is
// noticed. A row without a visible cell gives "<not shown>", which keeps the list as long as the
// table and fails the comparison without touching a null cell. The longest expected list has 8
// rows, 8 * 44 = 352 high, and fits into the 600 of the test table.
QStringList treeTableRendered(const QNTableView &table)
{
    QStringList texts;
    for (int row = 0; row < table.totalRows(); ++row) {
        const QNTableViewCell *cell = table.cellForRowAtIndexPath({0, row});
        texts.append(cell && cell->isVisible() ? const_cast<QNTableViewCell *>(cell)->textLabel()->text()
                                               : QStringLiteral("<not shown>"));
    }
    return texts;
}

// Turns the plain row numbers of the test data into paths in section 0, in the order given. The
// order matters, since whole lists are compared.
QList<QNIndexPath> treeTablePaths(const QList<int> &rows)
{
    QList<QNIndexPath> paths;
    for (int row : rows)
        paths.append(QNIndexPath::indexPathForRow(row, 0));
    return paths;
}

} // namespace

class tst_QNTreeNodeTable : public QObject
{
    Q_OBJECT

    // Ledger: 2026-11 (three days; the 2nd has two entries), 2026-12 (one day with one entry), a
    // closing line without children.
    void fill(TreeTableSource &source)
    {
        // Without this a second fill would append its rows behind those of the first.
        source.viewModel.cleanData();
        source.viewModel.addTempData(treeTableNode("2026-11",
                                                   {treeTableNode("11-01"),
                                                    treeTableNode("11-02", {treeTableNode("#1"), treeTableNode("#2")}),
                                                    treeTableNode("11-03")}));
        source.viewModel.addTempData(treeTableNode("2026-12", {treeTableNode("12-05", {treeTableNode("#3")})}));
        source.viewModel.addTempData(treeTableNode("total"));
    }

    // False means the test cannot go on, and the caller has to return.
    bool tapRow(QNTableView &table, int row)
    {
        QNTableViewCell *cell = table.cellForRowAtIndexPath({0, row});
        if (!cell) {
            // qFail records the failure but does not leave the function, hence the explicit
            // return.
            QTest::qFail(qPrintable(QStringLiteral("row %1 has no cell on screen").arg(row)), __FILE__, __LINE__);
            return false;
        }
        return QNTestInput::tap(cell);
    }

private Q_SLOTS:
    void tapsExpandAndCollapse_data()
    {
        // Each number in "taps" is a row of the table as it stands at that moment, after the
        // earlier taps have moved rows.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QStringList>("rendered");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QString>("lastNode");
        QTest::addColumn<bool>("lastExpand");
        QTest::addColumn<QList<int>>("lastRows");

        QTest::newRow("nothing tapped") << QList<int>{} << QStringList{"+2026-11", "+2026-12", "total"} << 0
                                        << QString() << false << QList<int>{};
        QTest::newRow("leaf row") << QList<int>{2} << QStringList{"+2026-11", "+2026-12", "total"} << 0 << QString()
                                  << false << QList<int>{};
        QTest::newRow("open a month")
            << QList<int>{0} << QStringList{"-2026-11", "11-01", "+11-02", "11-03", "+2026-12", "total"} << 1
            << "2026-11" << true << QList<int>{1, 2, 3};
        // After the first tap row 2 is "11-02", and its two entries come in at rows 3 and 4.
        QTest::newRow("open a day inside it")
            << QList<int>{0, 2}
            << QStringList{"-2026-11", "11-01", "-11-02", "#1", "#2", "11-03", "+2026-12", "total"} << 2 << "11-02"
            << true << QList<int>{3, 4};
        // Three days and two entries leave together, so five rows are reported, not just the three
        // direct children.
        QTest::newRow("close the month: day and entries go")
            << QList<int>{0, 2, 0} << QStringList{"+2026-11", "+2026-12", "total"} << 3 << "2026-11" << false
            << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("reopen the month: the day stays closed")
            << QList<int>{0, 2, 0, 0} << QStringList{"-2026-11", "11-01", "+11-02", "11-03", "+2026-12", "total"} << 4
            << "2026-11" << true << QList<int>{1, 2, 3};
        QTest::newRow("second month, three levels")
            << QList<int>{1, 2} << QStringList{"+2026-11", "-2026-12", "-12-05", "#3", "total"} << 2 << "12-05" << true
            << QList<int>{3};
        // The third tap hits the leaf "#3" at row 3, so the report count stays 2 and the last
        // report is still that of "12-05".
        QTest::newRow("entry row under an open day")
            << QList<int>{1, 2, 3} << QStringList{"+2026-11", "-2026-12", "-12-05", "#3", "total"} << 2 << "12-05"
            << true << QList<int>{3};
    }
    void tapsExpandAndCollapse()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, rendered);
        QFETCH(int, reports);
        QFETCH(QString, lastNode);
        QFETCH(bool, lastExpand);
        QFETCH(QList<int>, lastRows);

        // Declared before the table so that it is destroyed after it; the table is given plain
        // pointers to it.
        TreeTableSource source;
        fill(source);
        QNTableView table;
        table.resize(375, 600);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        // The visibility check and the taps need cells that are really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        for (int row : taps) {
            if (!tapRow(table, row))
                return;
        }
        QCOMPARE(treeTableRendered(table), rendered);
        QCOMPARE(source.reports.size(), reports);
        // With no report there is no last element to read, and the remaining columns are mere
        // fillers.
        if (reports > 0) {
            QCOMPARE(source.reports.last().node, lastNode);
            QCOMPARE(source.reports.last().expand, lastExpand);
            QCOMPARE(source.reports.last().paths, treeTablePaths(lastRows));
        }
    }

    void newQueryStartsOver()
    {
        TreeTableSource source;
        fill(source);
        QNTableView table;
        table.resize(375, 600);
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
        table.reloadData();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        if (!tapRow(table, 0))
            return;
        // Three roots plus the three days of the opened month.
        QCOMPARE(table.totalRows(), 6);

        fill(source); // a new query: fresh nodes, all closed
        // Filling changes only the view model and runs no tap callback, so the table has to be
        // told.
        table.reloadData();
        QCOMPARE(treeTableRendered(table), (QStringList{"+2026-11", "+2026-12", "total"}));
        // Row 1 is "2026-12" only if the first month is closed again; with the old rows it would
        // be "11-01".
        if (!tapRow(table, 1))
            return;
        QCOMPARE(treeTableRendered(table), (QStringList{"+2026-11", "-2026-12", "+12-05", "total"}));
    }
};

// The .moc include that follows brings in the meta-object code that a Q_OBJECT class defined in a
// .cpp file needs to link.
QN_TEST_MAIN(tst_QNTreeNodeTable)
#include "tst_QNTreeNodeTable.moc"
