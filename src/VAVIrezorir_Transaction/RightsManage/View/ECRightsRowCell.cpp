/*
 * Swallows mouse presses and releases near a row's top edge and turns a list of operations into a
 * bar of outlined buttons. Subclasses call makeOperationsBar with a parent widget and a handler,
 * and place the returned view themselves. Each button carries its operation type as text, which is
 * parsed back to a number when it is tapped.
 */
#include "ECRightsRowCell.h"

#include "ECRightsStyle.h"
#include "QNGeneralButtonsView.h"

#include <QMouseEvent>
#include <QPointer>

bool ECRightsRowCell::inDeadZone(qreal y)
{
    // The bound is inclusive: 20 is still in the gap and 20.5 is not. A negative height, from a
    // drag that ends above the row, counts as the gap too.
    return y <= ECRightsStyle::kTopDeadZone;
}

QNGeneralButtonsView *ECRightsRowCell::makeOperationsBar(const QList<ECRightsOperationModel> &operations, QWidget *bar,
                                                         std::function<void(qint64)> tapped)
{
    using namespace ECRightsStyle;
    QList<QNGeneralButtonsModel> models;
    // Walks backwards, so operations A, B, C become buttons C, B, A, with A in black and the
    // others in the accent colour. A single operation keeps the accent colour.
    for (qsizetype i = operations.size() - 1; i >= 0; --i) {
        const ECRightsOperationModel &operation = operations.at(i);
        QNGeneralButtonsModel button;
        button.generalButtonType = 4;
        button.title = operation.name;
        button.operationType = QString::number(operation.operationType);
        const char *colour = i == 0 && operations.size() > 1 ? kMainBlackId : kMainOneId;
        button.titleColor = theme(colour);
        button.boderColor = theme(colour);
        button.backgroundColor = theme(kMainWhiteId);
        models.append(button);
    }
    auto *view = new QNGeneralButtonsView(QRect(), 1, models, bar);
    // The handler may use the row itself, as the exchange row's does, so the guard is checked
    // before it runs.
    QPointer<ECRightsRowCell> self(this);
    view->setActionBlock([self, tapped = std::move(tapped)](qint64, const QNGeneralButtonsModel &button) {
        if (self)
            tapped(button.operationType.toLongLong());
    });
    return view;
}

void ECRightsRowCell::mousePressEvent(QMouseEvent *event)
{
    // The gap at a row's top takes the touch so that neither the row nor the list acts on it.
    if (inDeadZone(event->position().y())) {
        event->accept();
        return;
    }
    QNBaseTableViewCell::mousePressEvent(event);
}

void ECRightsRowCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Judged by where the release lands, not by where the press began. Accepting the event stops
    // Qt from passing it on to the parent widget.
    if (inDeadZone(event->position().y())) {
        event->accept();
        return;
    }
    QNBaseTableViewCell::mouseReleaseEvent(event);
}

#include "moc_ECRightsRowCell.cpp"
