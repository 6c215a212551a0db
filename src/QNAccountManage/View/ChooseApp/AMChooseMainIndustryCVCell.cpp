/*
 * Draws one cell of a three-column chip grid and turns a left click into a tapBlock call.
 * updateTitle sets the text, the colours and the tick, then picks side insets from the cell's
 * column. Those insets are kept in members, so layoutChip can place the chip again after any later
 * resize.
 */
#include "AMChooseMainIndustryCVCell.h"

#include "AMChooseAppStyle.h"
#include "PZLabel.h"
#include "UIView_PZ.h"
#include "QNImageAsset.h"

#include <QMouseEvent>

namespace {
// The colours are written as rgba() with alpha from 0 to 255, since QColor::name() would drop the
// transparency by default.
void styleChip(PZLabel *chip, const QColor &background, const QColor &text)
{
    const auto rgba = [](const QColor &c) {
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    };
    chip->setStyleSheet(QStringLiteral("color: %1; background-color: %2; border-radius: 8px;")
                            .arg(rgba(text), rgba(background)));
}
} // namespace

AMChooseMainIndustryCVCell::AMChooseMainIndustryCVCell(QWidget *parent) : QWidget(parent)
{
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    m_titleLabel = new PZLabel(QRectF(), this);
    m_titleLabel->setFont(AMChooseAppStyle::brandFont(12, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    styleChip(m_titleLabel, Qt::white, UIColor_PZ::shex(AMChooseAppStyle::kTitleHex));
    m_iconImage = new QLabel(this);
    m_iconImage->setObjectName(QStringLiteral("am_icon_Industry_selected"));
    m_iconImage->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_Industry_selected"))));
    m_iconImage->setScaledContents(true);
    m_iconImage->hide();
}

void AMChooseMainIndustryCVCell::updateTitle(const QString &title, bool isSelected, const QNIndexPath &indexPath)
{
    // A filler resets the chosen look, so a reused cell shows no tick; the insets stay as they
    // were, which does not show on white.
    if (title.isEmpty()) {
        m_titleLabel->setText(QString());
        m_iconImage->hide();
        m_chosen = false;
        styleChip(m_titleLabel, Qt::white, UIColor_PZ::shex(AMChooseAppStyle::kTitleHex));
        return;
    }
    m_titleLabel->setText(title);
    m_chosen = isSelected;
    m_iconImage->setVisible(isSelected);
    if (isSelected)
        styleChip(m_titleLabel, UIColor_PZ::brandColor(0.1), UIColor_PZ::brandColor(1));
    else
        styleChip(m_titleLabel, UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex), UIColor_PZ::shex(AMChooseAppStyle::kTitleHex));
    // Outer edges get 18 and inner sides 6, so neighbouring chips stand 6 + 6 = 12 apart. Row 5
    // gives 5 % 3 = 2, the last column: leading 6, trailing 18.
    const int column = indexPath.row % 3;
    m_leading = column == 0 ? 18 : 6;
    m_trailing = column == 2 ? 18 : 6;
    // The insets may change while the cell keeps its size, in which case no resize event would
    // apply them.
    layoutChip();
}

// The release must fall inside the cell, so dragging off cancels the tap. The base handler runs
// after tapBlock, so the block must not delete this cell directly.
void AMChooseMainIndustryCVCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tapBlock)
        tapBlock();
    QWidget::mouseReleaseEvent(event);
}

void AMChooseMainIndustryCVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChip();
}

void AMChooseMainIndustryCVCell::layoutChip()
{
    // The 12 taken from the height is the gap to the next line of chips; the clamps keep a tiny
    // cell from giving a negative size.
    const QRect chip(m_leading, 0, std::max(0, width() - m_leading - m_trailing), std::max(0, height() - 12));
    m_titleLabel->setGeometry(chip);
    const int tickW = qRound(AMChooseAppStyle::rateWidth(this, 14));
    const int tickH = qRound(AMChooseAppStyle::rateHeight(this, 12));
    // Lines the tick's right edge up with the chip's, at the top corner.
    m_iconImage->setGeometry(chip.right() + 1 - tickW, 0, tickW, tickH);
    m_iconImage->raise();
}

#include "moc_AMChooseMainIndustryCVCell.cpp"
