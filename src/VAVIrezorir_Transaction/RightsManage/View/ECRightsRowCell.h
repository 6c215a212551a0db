#pragma once
// What an after-sale row and an exchange row share: touches in the row's top points (the gap
// between rows) reach neither the row nor its list, and the operations' button bar, the last
// operation first and the first one dark when there are several. Built in code; owned by its
// table; GUI thread.

#include "ECRightsOperationModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

#include <functional>

class QNGeneralButtonsView;

class ECRightsRowCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using QNBaseTableViewCell::QNBaseTableViewCell;

protected:
    // A height in the row inside the gap at its top.
    static bool inDeadZone(qreal y);
    // The bar of operations inside bar; a tap reports the operation's type, only while the row
    // lives.
    QNGeneralButtonsView *makeOperationsBar(const QList<ECRightsOperationModel> &operations, QWidget *bar,
                                            std::function<void(qint64 operationType)> tapped);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
