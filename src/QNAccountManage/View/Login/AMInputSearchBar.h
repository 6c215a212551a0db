#pragma once
// The account rows' search bar: the component search bar whose inner field fills the whole
// bar after every layout pass (the rows draw their own background and hide the icon).
// GUI thread; owned by its row.

#include "PZSearchBar.h"

class AMInputSearchBar : public PZSearchBar
{
    Q_OBJECT
public:
    AMInputSearchBar(const QRectF &frame, const QString &placeholder, QWidget *parent = nullptr);
    void updateSubViewFrame(const QRectF &superViewBounds) override;
};
