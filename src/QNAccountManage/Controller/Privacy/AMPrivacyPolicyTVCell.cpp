/*
 * Draws one white list row whose corners can be rounded individually, with its text, arrow and
 * divider laid out from the row's size. The title and corner setters are independent, and the
 * corner setter only stores its values and asks for a repaint; the shape itself is worked out at
 * paint time.
 */
#include "AMPrivacyPolicyTVCell.h"

#include "QNLine.h"

#include "PZImageView.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "AMPrivacyStyle.h"

#include <QPainter>
#include <QPainterPath>

AMPrivacyPolicyTVCell::AMPrivacyPolicyTVCell(QWidget *parent)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier(), parent)
{
    setShowsSeparator(false);
    setAttribute(Qt::WA_TranslucentBackground);
    m_titleLabel = PZLabel::label(QString(), UIColor_PZ::shex(AMPrivacyStyle::kRowTitleHex), UIFont_PZ::barndFont(14));
    m_titleLabel->setParent(contentView());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_iconArrow = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_gary")), contentView());
    m_iconArrow->setObjectName(QStringLiteral("iconArrow"));
    // The divider is half a point high at y 0.5: the lower edge of the row's first point.
    auto *line = new QNLineView(UIColor_PZ::shex(AMPrivacyStyle::kRowLineHex), contentView(), 0.5);
    line->setEdge(Qt::BottomEdge);
    m_topLineView = line;
    m_topLineView->setObjectName(QStringLiteral("topLineView"));
    layoutParts();
}

// Sets the divider's visibility both ways on each call, so a cell that served row 0 shows its line
// again when reused further down.
void AMPrivacyPolicyTVCell::updateTitle(const QString &title, const QNIndexPath &indexPath)
{
    m_titleLabel->setText(title);
    m_topLineView->setHidden(indexPath.row == 0);
}

void AMPrivacyPolicyTVCell::setCorners(double radius, UIRectCorner corners)
{
    m_radius = radius;
    m_corners = corners;
    update();
}

// With a scaled inset of 14 and a row 375 wide, the title runs from 14 to 347 and the arrow from
// 347 to 361, which leaves 14 free at the right. The title's width stops at 0 on very narrow rows.
// The divider takes its width from the screen, not from the row.
void AMPrivacyPolicyTVCell::layoutParts()
{
    const double inset = UIScreen_PZ::rateWidth(14);
    const double w = width();
    const double h = height();
    m_titleLabel->setGeometry(QRectF(inset, 0, qMax(0.0, w - 3 * inset), h).toRect());
    m_iconArrow->setGeometry(QRectF(w - inset - inset, (h - inset) / 2, inset, inset).toRect());
    // Half a point rounds to one device pixel.
    m_topLineView->setGeometry(QRectF(inset, 0, UIScreen_PZ::width() - UIScreen_PZ::rateWidth(28), 1).toRect());
}

void AMPrivacyPolicyTVCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutParts();
}

void AMPrivacyPolicyTVCell::paintEvent(QPaintEvent *)
{
    // White row on the list's grey background, with the rounded corners the list chose.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Converted to QRectF so that right() and bottom() are the true outer edges; on a QRect they
    // lie one pixel inside.
    const QRectF r = rect();
    const double rad = m_radius;
    QPainterPath path;
    // A corner that was not chosen, or any corner at radius 0, gets 0, which lets the same path
    // code draw square and round corners.
    auto radius = [&](UIRectCorner c) { return rad > 0 && hasCorner(m_corners, c) ? rad : 0.0; };
    const double tl = radius(UIRectCorner::topLeft), tr = radius(UIRectCorner::topRight);
    const double bl = radius(UIRectCorner::bottomLeft), br = radius(UIRectCorner::bottomRight);
    // The outline runs clockwise from just after the top-left corner. Each round corner is a
    // quadratic curve with the corner point as its control point: at width 375 and radius 8 on
    // top, the upper edge goes from 8 to 367 and then bends to (375, 8).
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        path.quadTo(r.topRight(), QPointF(r.right(), r.top() + tr));
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.quadTo(r.bottomRight(), QPointF(r.right() - br, r.bottom()));
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - bl));
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.quadTo(r.topLeft(), QPointF(r.left() + tl, r.top()));
    painter.fillPath(path, Qt::white);
}

#include "moc_AMPrivacyPolicyTVCell.cpp"
