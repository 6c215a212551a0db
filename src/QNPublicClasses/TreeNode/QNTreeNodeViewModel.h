#pragma once
// Keeps the visible rows of a tree of QNTreeNodeModel: dataList() holds the shown nodes in
// display order (a pre-order walk of the expanded parts). A tap on a parent row shows its direct
// children below it or hides everything shown below it, and reports which rows changed so the
// page can update its table. dataList() holds tree nodes only; change it through the operations
// here. Main thread.

#include "QNBaseViewModel.h"
#include "QNIndexPath.h"
#include "QNTreeNodeModel.h"

#include <QList>

#include <functional>

class QNTreeNodeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The tapped node, its new expand state and the rows inserted (expanded) or removed
    // (collapsed), in section 0.
    using DidSelectRowBlock =
        std::function<void(const QNTreeNodeModelPtr &node, bool expand, const QList<QNIndexPath> &indexPaths)>;

    Q_INVOKABLE explicit QNTreeNodeViewModel(QObject *parent = nullptr);
    ~QNTreeNodeViewModel() override;

    // The node shown at row, or null outside the list.
    QNTreeNodeModelPtr nodeAtRow(int row) const;

    // Appends the node and, when it is expanded, the rows shown under it.
    void addTempData(const QNTreeNodeModelPtr &node);
    // Appends each node and, after every expanded node with children, the rows shown under it,
    // depth first; marks the first and last node of every list it walks.
    void createTempData(const QList<QNTreeNodeModelPtr> &list);
    // Starts an empty visible list (a new query).
    void cleanData();
    // Rows the list shows: its own count plus, for every expanded node with children, the rows
    // shown under them. Collapses each such node as it counts.
    static int getSubLength(const QList<QNTreeNodeModelPtr> &list);

    // Applies a tap on the row of indexPath. A leaf, or a row outside the list, changes nothing
    // and the callback is not called.
    void didSelectRowAtIndexPath(const QNIndexPath &indexPath, const DidSelectRowBlock &didSelectRowback);

    // Held for the caller; read by nothing here.
    QList<QNTreeNodeModelPtr> &originalList() { return m_originalList; }
    void setOriginalList(const QList<QNTreeNodeModelPtr> &list) { m_originalList = list; }

private:
    QList<QNTreeNodeModelPtr> m_originalList;
};
