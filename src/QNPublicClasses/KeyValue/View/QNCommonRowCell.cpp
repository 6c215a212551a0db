/*
 * Builds a row of two labels, an arrow picture and a bottom line, and places them by hand rather
 * than through a Qt layout. The constructor only makes and styles the children; layoutRow() does
 * all the placing, from the cell's size, the labels' size hints and the arrow flag. It runs on
 * every resize and whenever the arrow is switched, so code that only changes a label's text has to
 * call it as well.
 */
#include "QNCommonRowCell.h"

#include "QNImageAsset.h"
#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNLine.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int kLeftPreferredWidth = 100;

// Uses the named picture when it loads and otherwise draws a chevron of the same role, so the
// arrow label gets a pixmap either way.
QPixmap arrowImage()
{
    const QImage image = QNImageAsset::imageNamed(QStringLiteral("TS_Member_Consumption_Next"));
    if (!image.isNull())
        return QPixmap::fromImage(image);
    QPixmap pixmap(QNCommonRowCell::kArrowSize, QNCommonRowCell::kArrowSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QNKeyValueStyle::kArrowColor, 2));
    // The tip sits at y 11, half of the 22-pixel square, so the drawn arrow is vertically centred.
    painter.drawPolyline(QPolygonF({QPointF(8, 5), QPointF(14, 11), QPointF(8, 17)}));
    return pixmap;
}
} // namespace

QNCommonRowCell::QNCommonRowCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    // Placed on the cell itself, in this order.
    m_rowImageView = new QLabel(this);
    m_rowImageView->setPixmap(arrowImage());
    // Half a point high at the row's bottom.
    auto *cellLine = new QNLineView(QNKeyValueCellSupport::color(QStringLiteral("kAssist_seven")), this);
    cellLine->setEdge(Qt::BottomEdge);
    m_cellLine = cellLine;
    m_cellLine->hide();
    m_leftLabel = new QLabel(this);
    m_leftLabel->setTextFormat(Qt::PlainText);
    m_leftLabel->setFont(QNKeyValueStyle::systemFont(15));
    QPalette palette = m_leftLabel->palette();
    palette.setColor(QPalette::WindowText, QNKeyValueCellSupport::color(QStringLiteral("kMain_black")));
    m_leftLabel->setPalette(palette);
    m_rightLabel = new QLabel(this);
    m_rightLabel->setTextFormat(Qt::PlainText);
    m_rightLabel->setFont(QNKeyValueStyle::systemFont(15));
    m_rightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    palette = m_rightLabel->palette();
    palette.setColor(QPalette::WindowText, QNKeyValueCellSupport::color(QStringLiteral("kMain_three")));
    m_rightLabel->setPalette(palette);
}

void QNCommonRowCell::showLine(bool show)
{
    m_cellLine->setVisible(show);
}

// The flag has to be set before layoutRow(), which reads it to give the arrow's space to the right
// label or take it back.
void QNCommonRowCell::showRightRowImage(bool show)
{
    m_showArrow = show;
    m_rowImageView->setVisible(show);
    layoutRow();
}

// Works inwards from both edges. In a cell 375 wide with the arrow shown and a left text 80 wide,
// the arrow starts at 338, the right label starts at 115 and ends at 333, so it is 218 wide. With
// the arrow hidden it ends at 360 and is 245 wide.
void QNCommonRowCell::layoutRow()
{
    const int w = width();
    const int h = height();
    const int arrowWidth = m_showArrow ? kArrowSize : 0;
    const int arrowLeft = w - kInset - arrowWidth;
    m_rowImageView->setGeometry(arrowLeft, (h - kArrowSize) / 2, arrowWidth, kArrowSize);
    // The left label keeps its text (up to its preferred wrapping width); the right one gives way.
    const int leftWidth = qMin(m_leftLabel->sizeHint().width(), qMax(kLeftPreferredWidth, arrowLeft - kInset - kLabelGap));
    const int leftHeight = m_leftLabel->sizeHint().height();
    m_leftLabel->setGeometry(kInset, (h - leftHeight) / 2, leftWidth, leftHeight);
    const int rightLeft = kInset + leftWidth + kLabelGap;
    const int rightRight = arrowLeft - (m_showArrow ? kArrowGap : 0);
    const int rightHeight = m_rightLabel->sizeHint().height();
    // In a narrow cell the left label can use up the row, since its limit never drops below 100;
    // the right label's width then stops at 0 instead of going negative.
    m_rightLabel->setGeometry(rightLeft, (h - rightHeight) / 2, qMax(0, rightRight - rightLeft), rightHeight);
    m_cellLine->setGeometry(kInset, h - 1, qMax(0, w - 2 * kInset), 1);
}

void QNCommonRowCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

#include "moc_QNCommonRowCell.cpp"
