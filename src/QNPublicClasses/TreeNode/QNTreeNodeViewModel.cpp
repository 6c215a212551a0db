/*
 * Flattens a tree into the visible row list and keeps that list in step with each node's expand
 * flag. Filling walks the tree depth first; a tap then inserts or removes one block of rows
 * directly below the tapped one. The nodes are shared with the tree, so expand flags and edge
 * marks changed here show there too.
 */
#include "QNTreeNodeViewModel.h"

QNTreeNodeViewModel::QNTreeNodeViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QNTreeNodeViewModel::~QNTreeNodeViewModel() = default;

QNTreeNodeModelPtr QNTreeNodeViewModel::nodeAtRow(int row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast is not checked at run time, so a model of another type in the list would be
    // undefined behaviour.
    return std::static_pointer_cast<QNTreeNodeModel>(dataList().at(row));
}

void QNTreeNodeViewModel::addTempData(const QNTreeNodeModelPtr &node)
{
    if (!node)
        return;
    // The node's own edge marks stay as they are; only the nodes below it are marked.
    dataList().append(node);
    if (node->expand && node->hasChildren())
        createTempData(node->subDataList);
}

void QNTreeNodeViewModel::createTempData(const QList<QNTreeNodeModelPtr> &list)
{
    const qsizetype last = list.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QNTreeNodeModelPtr &node = list.at(i);
        if (!node)
            continue;
        node->isFirstIndex = i == 0;
        node->isEndIndex = i == last;
        dataList().append(node);
        // Recursing before the next sibling gives display order: an expanded A with A1 and A2,
        // followed by B, yields A, A1, A2, B.
        if (node->expand && node->hasChildren())
            createTempData(node->subDataList);
    }
}

void QNTreeNodeViewModel::cleanData()
{
    setDataList({});
}

// For X, expanded with three leaves, and a leaf Y the result is 2 + 3 = 5. X is then collapsed, so
// a second call would give 2: take the count once per collapse.
int QNTreeNodeViewModel::getSubLength(const QList<QNTreeNodeModelPtr> &list)
{
    int length = int(list.size());
    for (const QNTreeNodeModelPtr &node : list) {
        if (node && node->expand && node->hasChildren()) {
            length += getSubLength(node->subDataList);
            node->expand = false;
        }
    }
    return length;
}

void QNTreeNodeViewModel::didSelectRowAtIndexPath(const QNIndexPath &indexPath, const DidSelectRowBlock &didSelectRowback)
{
    const int row = indexPath.row;
    const QNTreeNodeModelPtr node = nodeAtRow(row);
    if (!node || !node->hasChildren())
        return;

    auto &rows = dataList();
    int changed = 0;
    if (node->expand) {
        // A list changed behind our back must not make us remove rows that are not there.
        const int shown = getSubLength(node->subDataList);
        // With 8 rows, a tap on row 4 and 5 rows counted, only 8 - 5 = 3 are removed.
        changed = qMin(shown, int(rows.size()) - (row + 1));
        rows.remove(row + 1, changed);
    } else {
        // Only the direct children are shown, so they are shown collapsed: a child still marked
        // expanded would, on its own tap, remove rows that are not its descendants.
        QList<QNTreeNodeModelPtr> children;
        for (const QNTreeNodeModelPtr &child : node->subDataList) {
            if (child) {
                child->expand = false;
                children.append(child);
            }
        }
        // The marks go to the ends of the list without nulls; a single child gets both.
        if (!children.isEmpty()) {
            children.first()->isFirstIndex = true;
            children.last()->isEndIndex = true;
        }
        for (qsizetype i = 0; i < children.size(); ++i)
            rows.insert(row + 1 + i, children.at(i));
        changed = int(children.size());
    }

    // The changed rows are one block in either case: row 2 with three changes reports 3, 4 and 5.
    // For a collapse these are the positions before the removal.
    QList<QNIndexPath> indexPaths;
    indexPaths.reserve(changed);
    for (int i = 1; i <= changed; ++i)
        indexPaths.append(QNIndexPath::indexPathForRow(row + i, 0));

    // The flag flips after the rows have changed and before the callback, which therefore sees
    // list and node in agreement.
    node->expand = !node->expand;
    if (didSelectRowback)
        didSelectRowback(node, node->expand, indexPaths);
}

#include "moc_QNTreeNodeViewModel.cpp"
