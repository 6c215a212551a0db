#pragma once
// One action offered behind a swiped table row: a title on a coloured button. The icon is
// carried for owners that want it; the panel does not draw it. Value-like; GUI thread.

#include <QColor>
#include <QImage>
#include <QString>

class PZTVCellSliderActionItem
{
public:
    PZTVCellSliderActionItem();

    static PZTVCellSliderActionItem item(const QString &title, const QImage &iconImage, const QColor &backgroundColor);

    QString title; // null: no title
    QImage iconImage;
    QColor backgroundColor;
};
