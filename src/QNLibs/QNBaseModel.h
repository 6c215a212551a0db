#pragma once
// Base of the app's data models. Models are Q_GADGET structs with Q_PROPERTY(... MEMBER ...)
// that derive from this one (Q_GADGET inheritance), so every model carries the row height a
// list caches in it; QNModelMapper maps inherited properties too.
//
// A gadget used as the type of a MEMBER property (a nested model, or the element of a
// QList<T> property) needs operator==, because moc compares before it writes; declare
//   bool operator==(const ECOrderItemModel &) const = default;
// which works for models deriving from this class.

#include <QObject>

struct QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(double cellHeight MEMBER cellHeight)

public:
    // Height of the row showing this model, once a list has measured it; -1 until then.
    double cellHeight = -1;

    bool operator==(const QNBaseModel &) const = default;
};
