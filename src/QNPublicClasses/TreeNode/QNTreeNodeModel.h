#pragma once
// One node of a tree shown as flat table rows: its payload, its children and whether they are
// shown. Nodes are shared between their parent's child list and the visible list, so a node's
// state (expand, first/last marks) is the same wherever it is read. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QVariant>

#include <memory>

struct QNTreeNodeModel;
using QNTreeNodeModelPtr = std::shared_ptr<QNTreeNodeModel>;

struct QNTreeNodeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariant valueObjc MEMBER valueObjc)
    Q_PROPERTY(bool expand MEMBER expand)
    Q_PROPERTY(bool isFirstIndex MEMBER isFirstIndex)
    Q_PROPERTY(bool isEndIndex MEMBER isEndIndex)

public:
    // A node without children.
    static QNTreeNodeModelPtr initWithValueObjc(const QVariant &valueObjc, bool expand);

    bool hasChildren() const { return !subDataList.isEmpty(); }

    // The row's payload, chosen by the caller.
    QVariant valueObjc;
    // Children; empty for a leaf.
    QList<QNTreeNodeModelPtr> subDataList;
    bool expand = false;
    // First / last of its siblings, so a row can draw its group's top / bottom edge.
    bool isFirstIndex = false;
    bool isEndIndex = false;

    bool operator==(const QNTreeNodeModel &) const = default;
};
