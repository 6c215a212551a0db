/*
 * Stores layout numbers in groups, each setter also raising the flag that marks its group as
 * present. QNMWBModel fills a fresh record through these setters and reads it back when computing
 * a row's height.
 */
#include "QNMWBCustomModel.h"

void QNMWBCustomModel::setUpBaseContainerViewEdgeInsets(const QMarginsF &insets, double width, double radius)
{
    hasContainerView = true;
    containerViewEdgeInsets = insets;
    containerViewWidth = width;
    cornerRadius = radius;
}

void QNMWBCustomModel::setUpCollectionViewEdgeInsets(const QMarginsF &insets, bool calcWidthUseItemListCount,
                                                     qint64 columns, double height)
{
    // Without this flag the height calculation leaves the grid's top and bottom insets out.
    hasCollectionView = true;
    collectionViewEdgeInsets = insets;
    isCalcWidthUseItemListCount = calcWidthUseItemListCount;
    maxColumn = columns;
    lineHeight = height;
}

void QNMWBCustomModel::setUpFirstLineTopDis(double firstTop, double lastBottom, double spacing, double textHeight)
{
    hasMessageNoticeView = true;
    firstLineTopDis = firstTop;
    lastLineBottomDis = lastBottom;
    lineSpacingDis = spacing;
    textLineHeight = textHeight;
}

#include "moc_QNMWBCustomModel.cpp"
