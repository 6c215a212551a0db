// Tree rows kept as a flat visible list: building it from nodes, counting and collapsing shown
// rows, and taps that show or hide a node's children and report the changed rows.

#include "QNTestMain.h"
#include "QNTreeNodeViewModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The flag is set independently of the children, so tests can build states that tapping does not
// lead to, such as an open node without children or an open child under a closed parent.
QNTreeNodeModelPtr treeVmNode(const QString &name, bool expand = false, const QList<QNTreeNodeModelPtr> &children = {})
{
    auto node = QNTreeNodeModel::initWithValueObjc(name, expand);
    node->subDataList = children;
    return node;
}

// The cast is unchecked and relies on the rows being QNTreeNodeModel objects, which holds because
// the tests add no other kind.
QStringList treeVmShown(const QNTreeNodeViewModel &viewModel)
{
    QStringList names;
    for (const QNBaseModelPtr &row : viewModel.dataList())
        names.append(std::static_pointer_cast<QNTreeNodeModel>(row)->valueObjc.toString());
    return names;
}

// Reduces paths to row numbers for short test data without losing a wrong section: a path in
// section 2 becomes -1002, which no expected list contains.
QList<int> treeVmRows(const QList<QNIndexPath> &paths)
{
    QList<int> rows;
    for (const QNIndexPath &path : paths) {
        if (path.section != 0)
            rows.append(-1000 - path.section); // shows up as a mismatch
        else
            rows.append(path.row);
    }
    return rows;
}

// A (children A1, A2 (children A2a, A2b), A3), B (leaf), C (child C1 (child C1a)).
// A and A2 start in the given states; everything else collapsed.
QList<QNTreeNodeModelPtr> treeVmForest(bool aExpanded, bool a2Expanded)
{
    // Fresh nodes on each call, so flags changed by one test or data row cannot leak into the
    // next. Fully opened, A has five rows below it: three children and the two of A2.
    return {
        treeVmNode("A", aExpanded,
                   {treeVmNode("A1"), treeVmNode("A2", a2Expanded, {treeVmNode("A2a"), treeVmNode("A2b")}), treeVmNode("A3")}),
        treeVmNode("B"),
        treeVmNode("C", false, {treeVmNode("C1", false, {treeVmNode("C1a")})}),
    };
}

// One run of the tap callback, copied into plain values so that it can be compared after the taps
// are over.
struct TreeVmCall
{
    QString node;
    bool expand = false;
    QList<int> rows;
};

} // namespace

// The view model works on the very nodes it is given, not on copies. Tests that keep the forest in
// a variable can therefore read the flags of nodes that are no longer, or not yet, visible rows.
class tst_QNTreeNodeViewModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newNodeHasNoChildren()
    {
        const auto node = QNTreeNodeModel::initWithValueObjc(QStringLiteral("x"), true);
        QCOMPARE(node->valueObjc.toString(), QStringLiteral("x"));
        QVERIFY(node->expand);
        QVERIFY(node->subDataList.isEmpty());
        QCOMPARE(node->cellHeight, -1.0);
    }

    void addTempData_data()
    {
        QTest::addColumn<bool>("aExpanded");
        QTest::addColumn<bool>("a2Expanded");
        QTest::addColumn<QStringList>("shown");
        // A2 is open here, yet it adds nothing: a closed node hides everything beneath it,
        // whatever the flags further down say.
        QTest::newRow("collapsed parent: the node only") << false << true << QStringList{"A", "B", "C"};
        QTest::newRow("expanded parent: its direct children")
            << true << false << QStringList{"A", "A1", "A2", "A3", "B", "C"};
        // The children of A2 stand directly behind it and before its sibling A3.
        QTest::newRow("expanded parent and child: depth first")
            << true << true << QStringList{"A", "A1", "A2", "A2a", "A2b", "A3", "B", "C"};
    }
    void addTempData()
    {
        QFETCH(bool, aExpanded);
        QFETCH(bool, a2Expanded);
        QFETCH(QStringList, shown);
        QNTreeNodeViewModel viewModel;
        // One call per root; each appends behind the rows already there, so the order of the calls
        // is the order of the roots.
        for (const auto &root : treeVmForest(aExpanded, a2Expanded))
            viewModel.addTempData(root);
        QCOMPARE(treeVmShown(viewModel), shown);
    }

    void addTempDataExpandedWithoutChildren()
    {
        QNTreeNodeViewModel viewModel;
        // The open flag alone must not make a node a parent. Children decide, so this one is
        // treated like any leaf.
        viewModel.addTempData(treeVmNode("lonely", true));
        QCOMPARE(treeVmShown(viewModel), QStringList{"lonely"});
        // and a tap on it is a leaf tap
        int calls = 0;
        // The lambda accepts whatever arguments it is given, because only the number of runs
        // matters.
        viewModel.didSelectRowAtIndexPath({0, 0}, [&](auto &&...) { ++calls; });
        QCOMPARE(calls, 0);
        QCOMPARE(treeVmShown(viewModel), QStringList{"lonely"});
    }

    void createTempDataMarksEachList()
    {
        QNTreeNodeViewModel viewModel;
        auto forest = treeVmForest(true, true);
        // stale marks from an earlier walk are cleared
        forest.at(1)->isFirstIndex = true;
        forest.at(1)->isEndIndex = true;
        viewModel.createTempData(forest);
        QCOMPARE(treeVmShown(viewModel), (QStringList{"A", "A1", "A2", "A2a", "A2b", "A3", "B", "C"}));

        // Marks belong to a list of siblings, not to the visible list. Three such lists are shown:
        // A to C, A1 to A3, and A2a to A2b. A3 is therefore an end although B and C follow it.
        const QStringList first{"A", "A1", "A2a"};
        const QStringList last{"C", "A3", "A2b"};
        for (const QNBaseModelPtr &row : viewModel.dataList()) {
            const auto node = std::static_pointer_cast<QNTreeNodeModel>(row);
            const QString name = node->valueObjc.toString();
            // Checked on each visible row, so a mark that should not be there fails too; B and A2
            // must have neither.
            QCOMPARE(node->isFirstIndex, first.contains(name));
            QCOMPARE(node->isEndIndex, last.contains(name));
        }
    }

    void createTempDataSingleChildIsFirstAndLast()
    {
        QNTreeNodeViewModel viewModel;
        const auto only = treeVmNode("only");
        // With one child the first and the last position are the same node, so one mark must not
        // exclude the other.
        viewModel.createTempData({treeVmNode("P", true, {only})});
        QCOMPARE(treeVmShown(viewModel), (QStringList{"P", "only"}));
        QVERIFY(only->isFirstIndex);
        QVERIFY(only->isEndIndex);
    }

    void getSubLengthCountsAndCollapses_data()
    {
        QTest::addColumn<bool>("aExpanded");
        QTest::addColumn<bool>("a2Expanded");
        QTest::addColumn<int>("length");
        // The roots themselves are counted: A, B and C.
        QTest::newRow("all collapsed") << false << false << 3;
        QTest::newRow("A expanded") << true << false << 6;
        // 3 roots + 3 children of A + 2 children of A2 = 8.
        QTest::newRow("A and A2 expanded") << true << true << 8;
        // A2 is not shown while A is collapsed, so its rows are not counted
        QTest::newRow("only A2 expanded") << false << true << 3;
    }
    void getSubLengthCountsAndCollapses()
    {
        QFETCH(bool, aExpanded);
        QFETCH(bool, a2Expanded);
        QFETCH(int, length);
        const auto forest = treeVmForest(aExpanded, a2Expanded);
        // Counting also closes the open nodes it passes, so it works once per state: a second call
        // on the forest that gave 8 would give 3.
        QCOMPARE(QNTreeNodeViewModel::getSubLength(forest), length);
        QVERIFY(!forest.at(0)->expand);
        // Looked at only if A was open, since the count does not go below a closed node.
        if (aExpanded)
            QVERIFY(!forest.at(0)->subDataList.at(1)->expand);
    }

    void cleanDataStartsANewList()
    {
        QNTreeNodeViewModel viewModel;
        viewModel.createTempData(treeVmForest(true, false));
        // A copy taken before the cleaning. It must still hold its six rows afterwards, so a
        // caller's copy does not depend on the view model's current list.
        const QList<QNBaseModelPtr> kept = viewModel.dataList();
        viewModel.cleanData();
        QVERIFY(viewModel.dataList().isEmpty());
        QCOMPARE(kept.size(), 6);
        viewModel.addTempData(treeVmNode("new"));
        QCOMPARE(treeVmShown(viewModel), QStringList{"new"});
    }

    void taps_data()
    {
        QTest::addColumn<bool>("aExpanded");
        QTest::addColumn<bool>("a2Expanded");
        // Row numbers refer to the visible list at the time of each tap, so later ones include the
        // shift caused by earlier ones.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("lastNode");
        QTest::addColumn<bool>("lastExpand");
        QTest::addColumn<QList<int>>("lastRows");

        QTest::newRow("leaf: nothing") << false << false << QList<int>{1} << QStringList{"A", "B", "C"} << 0
                                       << QString() << false << QList<int>{};
        // The list has rows 0 to 2, so 3 is the first row past the end.
        QTest::newRow("row past the end: nothing") << false << false << QList<int>{3} << QStringList{"A", "B", "C"}
                                                   << 0 << QString() << false << QList<int>{};
        QTest::newRow("negative row: nothing") << false << false << QList<int>{-1} << QStringList{"A", "B", "C"} << 0
                                               << QString() << false << QList<int>{};
        QTest::newRow("collapsed with three children")
            << false << false << QList<int>{0} << QStringList{"A", "A1", "A2", "A3", "B", "C"} << 1 << "A" << true
            << QList<int>{1, 2, 3};
        // The number of rows to remove comes from what is shown below A, 3 + 2 = 5, not from its
        // three direct children.
        QTest::newRow("expanded with an expanded child: five rows go")
            << true << true << QList<int>{0} << QStringList{"A", "B", "C"} << 1 << "A" << false
            << QList<int>{1, 2, 3, 4, 5};
        // Closing A closed A2 as well, so opening A again brings back three rows and not five.
        QTest::newRow("again: only the three direct children")
            << true << true << QList<int>{0, 0} << QStringList{"A", "A1", "A2", "A3", "B", "C"} << 2 << "A" << true
            << QList<int>{1, 2, 3};
        // C is the last row, so its child is inserted at the very end of the list.
        QTest::newRow("last parent") << false << false << QList<int>{2} << QStringList{"A", "B", "C", "C1"} << 1
                                     << "C" << true << QList<int>{3};
        QTest::newRow("nested: grandchildren under the child")
            << false << false << QList<int>{0, 2} << QStringList{"A", "A1", "A2", "A2a", "A2b", "A3", "B", "C"} << 2
            << "A2" << true << QList<int>{3, 4};
        QTest::newRow("nested then collapse the top")
            << false << false << QList<int>{0, 2, 0} << QStringList{"A", "B", "C"} << 3 << "A" << false
            << QList<int>{1, 2, 3, 4, 5};
        // Only rows 3 and 4 go, and A3 moves back from row 5 to row 3.
        QTest::newRow("collapse the child only")
            << false << false << QList<int>{0, 2, 2} << QStringList{"A", "A1", "A2", "A3", "B", "C"} << 3 << "A2"
            << false << QList<int>{3, 4};
        // A2 was built expanded under a collapsed A: shown as a direct child it must be collapsed,
        // so its tap shows its own children instead of removing A3 and B.
        QTest::newRow("child built expanded under a collapsed parent")
            << false << true << QList<int>{0, 2} << QStringList{"A", "A1", "A2", "A2a", "A2b", "A3", "B", "C"} << 2
            << "A2" << true << QList<int>{3, 4};
        // Opening C at row 2 puts C1 at row 3. Opening A then pushes C1 down by three to row 6,
        // where the third tap opens it and C1a comes in at row 7.
        QTest::newRow("two parents open, rows shift")
            << false << false << QList<int>{2, 0, 6} << QStringList{"A", "A1", "A2", "A3", "B", "C", "C1", "C1a"}
            << 3 << "C1" << true << QList<int>{7};
    }
    void taps()
    {
        QFETCH(bool, aExpanded);
        QFETCH(bool, a2Expanded);
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, shown);
        QFETCH(int, calls);
        QFETCH(QString, lastNode);
        QFETCH(bool, lastExpand);
        QFETCH(QList<int>, lastRows);

        QNTreeNodeViewModel viewModel;
        viewModel.createTempData(treeVmForest(aExpanded, a2Expanded));
        QList<TreeVmCall> seen;
        for (int row : taps) {
            viewModel.didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0),
                                              [&](const QNTreeNodeModelPtr &node, bool expand, const QList<QNIndexPath> &paths) {
                                                  // A failing comparison in here leaves only the
                                                  // lambda, not the test function, but it is still
                                                  // recorded as a failure of the test.
                                                  seen.append({node->valueObjc.toString(), expand, treeVmRows(paths)});
                                                  // the node's own state already flipped
                                                  QCOMPARE(node->expand, expand);
                                              });
        }
        QCOMPARE(treeVmShown(viewModel), shown);
        QCOMPARE(seen.size(), calls);
        // With no calls the list is empty and has no last element to compare.
        if (calls > 0) {
            QCOMPARE(seen.last().node, lastNode);
            QCOMPARE(seen.last().expand, lastExpand);
            QCOMPARE(seen.last().rows, lastRows);
        }
    }

    void collapsingLeavesDescendantsCollapsed()
    {
        QNTreeNodeViewModel viewModel;
        // Kept in a variable because A2 is no longer a row after the tap and can be reached only
        // through its parent.
        const auto forest = treeVmForest(true, true);
        viewModel.createTempData(forest);
        viewModel.didSelectRowAtIndexPath({0, 0}, nullptr); // no callback is fine
        QVERIFY(!forest.at(0)->expand);
        QVERIFY(!forest.at(0)->subDataList.at(1)->expand);
        QCOMPARE(treeVmShown(viewModel), (QStringList{"A", "B", "C"}));
    }

    void expandMarksFirstAndLastChild()
    {
        QNTreeNodeViewModel viewModel;
        const auto forest = treeVmForest(false, false);
        viewModel.createTempData(forest);
        // A is closed at first and its children are not yet rows, so this tap is what has to leave
        // them marked.
        viewModel.didSelectRowAtIndexPath({0, 0}, nullptr);
        const auto &children = forest.at(0)->subDataList;
        QVERIFY(children.at(0)->isFirstIndex);
        QVERIFY(children.at(2)->isEndIndex);
        // The opposite checks make sure that a mark is not simply set on all children.
        QVERIFY(!children.at(0)->isEndIndex);
        QVERIFY(!children.at(2)->isFirstIndex);
    }

    void collapseNeverRemovesRowsThatAreNotThere()
    {
        QNTreeNodeViewModel viewModel;
        viewModel.createTempData(treeVmForest(true, true)); // A A1 A2 A2a A2b A3 B C
        // The list is handed out for changing, so the tree and the visible rows can disagree. Here
        // the flags promise five rows below A while only three are left.
        viewModel.dataList().remove(4, 4);                  // a caller trimmed the list to A A1 A2 A2a
        QList<int> rows;
        viewModel.didSelectRowAtIndexPath({0, 0}, [&](const QNTreeNodeModelPtr &, bool expand, const QList<QNIndexPath> &paths) {
            QVERIFY(!expand);
            rows = treeVmRows(paths);
        });
        QCOMPARE(treeVmShown(viewModel), QStringList{"A"});
        // The removal stops at the end of the list, and the report names only the rows that were
        // really removed, 1 to 3 instead of 1 to 5.
        QCOMPARE(rows, (QList<int>{1, 2, 3}));
    }

    void originalListIsKeptAsGiven()
    {
        QNTreeNodeViewModel viewModel;
        const auto forest = treeVmForest(false, false);
        // Setting the original list does not build any visible rows, so the tap on row 0 that
        // follows finds nothing.
        viewModel.setOriginalList(forest);
        viewModel.didSelectRowAtIndexPath({0, 0}, nullptr); // empty visible list: nothing
        QCOMPARE(viewModel.originalList(), forest);
        QVERIFY(viewModel.dataList().isEmpty());
    }
};

QN_TEST_GUILESS_MAIN(tst_QNTreeNodeViewModel)
#include "tst_QNTreeNodeViewModel.moc"
