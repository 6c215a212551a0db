/*
 * Makes a shared node with its payload and expand state, childless and unmarked.
 */
#include "QNTreeNodeModel.h"

QNTreeNodeModelPtr QNTreeNodeModel::initWithValueObjc(const QVariant &valueObjc, bool expand)
{
    auto node = std::make_shared<QNTreeNodeModel>();
    node->valueObjc = valueObjc;
    node->expand = expand;
    return node;
}

#include "moc_QNTreeNodeModel.cpp"
