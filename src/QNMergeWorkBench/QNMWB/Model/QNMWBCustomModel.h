#pragma once
// Layout record of a workbench module: which card class shows it and the numbers its card and
// its row height are computed from, so both always agree. Insets are QMarginsF (left, top,
// right, bottom). Value type, owned by its module.

#include "QNBaseModel.h"

#include <QMarginsF>
#include <QString>

struct QNMWBCustomModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString cellClassName MEMBER cellClassName)
    Q_PROPERTY(bool hasContainerView MEMBER hasContainerView)
    Q_PROPERTY(QMarginsF containerViewEdgeInsets MEMBER containerViewEdgeInsets)
    Q_PROPERTY(double containerViewWidth MEMBER containerViewWidth)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius)
    Q_PROPERTY(bool hasCollectionView MEMBER hasCollectionView)
    Q_PROPERTY(QMarginsF collectionViewEdgeInsets MEMBER collectionViewEdgeInsets)
    Q_PROPERTY(bool isCalcWidthUseItemListCount MEMBER isCalcWidthUseItemListCount)
    Q_PROPERTY(qint64 maxColumn MEMBER maxColumn)
    Q_PROPERTY(double lineHeight MEMBER lineHeight)
    Q_PROPERTY(bool hasMessageNoticeView MEMBER hasMessageNoticeView)
    Q_PROPERTY(double firstLineTopDis MEMBER firstLineTopDis)
    Q_PROPERTY(double lastLineBottomDis MEMBER lastLineBottomDis)
    Q_PROPERTY(double lineSpacingDis MEMBER lineSpacingDis)
    Q_PROPERTY(double textLineHeight MEMBER textLineHeight)
    Q_PROPERTY(bool hasCustomModulesView MEMBER hasCustomModulesView)

public:
    QString cellClassName;
    bool hasContainerView = false;
    QMarginsF containerViewEdgeInsets;
    double containerViewWidth = 0;
    double cornerRadius = 0;
    bool hasCollectionView = false;
    QMarginsF collectionViewEdgeInsets;
    bool isCalcWidthUseItemListCount = false;
    qint64 maxColumn = 0;
    double lineHeight = 0;
    bool hasMessageNoticeView = false;
    double firstLineTopDis = 0;
    double lastLineBottomDis = 0;
    double lineSpacingDis = 0;
    double textLineHeight = 0;
    bool hasCustomModulesView = false;

    // Insets are given in the order top, left, bottom, right.
    static QMarginsF edgeInsets(double top, double left, double bottom, double right)
    {
        return QMarginsF(left, top, right, bottom);
    }

    void setUpCellClassName(const QString &name) { cellClassName = name; }
    void setUpBaseContainerViewEdgeInsets(const QMarginsF &insets, double width, double radius);
    void setUpCollectionViewEdgeInsets(const QMarginsF &insets, bool calcWidthUseItemListCount, qint64 columns,
                                       double height);
    void setUpFirstLineTopDis(double firstTop, double lastBottom, double spacing, double textHeight);
    void setUpCustomModules() { hasCustomModulesView = true; }

    bool operator==(const QNMWBCustomModel &) const = default;
};

Q_DECLARE_METATYPE(QNMWBCustomModel)
