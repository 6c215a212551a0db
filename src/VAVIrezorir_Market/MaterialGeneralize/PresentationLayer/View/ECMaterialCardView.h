#pragma once
// The white card with curved corners the material rows lie on (the corners clip nothing: the
// card only paints its ground). GUI thread; owned by its cell.

#include "ECMaterialGeneralizeStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

class ECMaterialCardView : public QWidget
{
public:
    explicit ECMaterialCardView(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), ECMaterialGeneralizeStyle::kCardRadius, ECMaterialGeneralizeStyle::kCardRadius);
        painter.fillPath(path, ECMaterialGeneralizeStyle::cardGround());
    }
};
