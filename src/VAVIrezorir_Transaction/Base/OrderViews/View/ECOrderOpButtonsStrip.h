#pragma once
// The strip of a record's operation buttons at the foot of an order or prescription list's
// section: one button per operation in list order, titled with the operation's name, in the main
// theme colour on white with the colours taken from the models, laid out by the shared button
// bar (at most four slots, the fourth "更多" with the rest). A tapped button or "更多" entry
// reports the operation it shows. Built anew for each fill; the strip belongs to its parent.
// GUI thread.

#include "ECOrderOpListModel.h"

#include <QList>

#include <functional>

class QNGeneralButtonsView;
class QWidget;

class ECOrderOpButtonsStrip
{
public:
    using Tapped = std::function<void(const ECOrderOpListModel &operation)>;
    // A strip of `height` across `parent` for `operations`, shown; none for no operations.
    // `tapped` gets a copy of the operation list's entry, so a later refill of the record does
    // not shift the operation a tap names.
    static QNGeneralButtonsView *make(QWidget *parent, int height, const QList<ECOrderOpListModel> &operations,
                                      Tapped tapped);
};
