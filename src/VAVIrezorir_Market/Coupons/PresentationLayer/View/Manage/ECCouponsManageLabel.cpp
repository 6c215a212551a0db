#include "ECCouponsManageLabel.h"

#include <cmath>

ECCouponsManageLabel::ECCouponsManageLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setEdgeInsets(EdgeInsets());
}

void ECCouponsManageLabel::setEdgeInsets(const EdgeInsets &insets)
{
    m_edgeInsets = insets;
    // The label's contents margins are what QLabel both draws inside and adds to its size hint.
    setContentsMargins(int(std::lround(insets.left)), int(std::lround(insets.top)), int(std::lround(insets.right)),
                       int(std::lround(insets.bottom)));
    updateGeometry();
}

QRect ECCouponsManageLabel::textRect() const { return contentsRect(); }

#include "moc_ECCouponsManageLabel.cpp"
