/*
 * Fills the row white before the base cell paints over it, and turns each resize into a
 * layoutViews call that subclasses answer with their own geometry.
 */
#include "AMCardTVCell.h"

#include "AMAccountCentreStyle.h"
#include "UIView_PZ.h"

#include <QPainter>

AMCardTVCell::AMCardTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
}

void AMCardTVCell::setRoundedCorners(unsigned corners)
{
    m_corners = corners;
    // Zero bits give radius 0, which squares corners left from a reused row's earlier place.
    UIView_PZ::setCornerRadius(this, corners ? AMAccountCentreStyle::kCardCornerRadius : 0,
                               corners ? UIRectCorner(corners) : UIRectCorner::allCorners);
    update();
}

void AMCardTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // After the base's resize, because subclasses measure contentView().
    layoutViews();
}

void AMCardTVCell::paintEvent(QPaintEvent *event)
{
    {
        // A white card on the page's grey, whatever palette the table hands down.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
    QNBaseTableViewCell::paintEvent(event);
}

#include "moc_AMCardTVCell.cpp"
