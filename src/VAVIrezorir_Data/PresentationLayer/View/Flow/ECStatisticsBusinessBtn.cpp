/*
 * Lays out and colours one tile and keeps its model, arrow direction and selection. setModel fills
 * the texts, fits the figure and the rate row to them and sets the arrow; resizeEvent repeats both
 * fitting steps because they also depend on the width. Direction and selection meet in loadImage,
 * which picks one of four pictures from the two flags. A left press and release inside the tile
 * leads to tapAction.
 */
#include "ECStatisticsBusinessBtn.h"

#include "ECStatisticsFlowStyle.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace Style = ECStatisticsFlowStyle;

ECStatisticsBusinessBtn::ECStatisticsBusinessBtn(const QRect &frame, QWidget *parent)
    : QWidget(parent), m_myframe(frame)
{
    setGeometry(frame);
    m_bgView = new QWidget(this);
    m_btnTitleLabel = new QLabel(this);
    m_btnCountLabel = new QLabel(this);
    m_btnScalLabel = new QLabel(this);
    m_btnImageView = new QLabel(this);
    // Plain text stops QLabel from detecting markup in the model's strings and rendering it as
    // rich text.
    for (QLabel *label : {m_btnTitleLabel, m_btnCountLabel, m_btnScalLabel, m_btnImageView})
        label->setTextFormat(Qt::PlainText);
    m_btnTitleLabel->setFont(Style::systemFont(Style::kTileTitleFont));
    m_btnCountLabel->setFont(Style::numberFont(Style::kTileCountFont));
    m_btnScalLabel->setFont(Style::systemFont(Style::kTileRateFont));
    m_btnImageView->setScaledContents(true);
    setShowSelect(false);
}

void ECStatisticsBusinessBtn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int inner = width() - 2 * Style::kTilePadding;
    m_bgView->setGeometry(rect());
    m_btnTitleLabel->setGeometry(Style::kTilePadding, Style::kTileTitleY, inner, Style::kTileTitleHeight);
    m_btnCountLabel->setGeometry(Style::kTilePadding, Style::kTileCountY, inner, Style::kTileCountHeight);
    fitCount();
    layoutRateRow();
}

void ECStatisticsBusinessBtn::fitCount()
{
    // The figure in its face at 30; a figure too wide for the tile shrinks until it fits whole
    // (a cut figure would misstate it).
    QFont font = Style::numberFont(Style::kTileCountFont);
    // Each fit starts again from the full size, so a shorter figure grows back. The size then
    // drops a pixel at a time, to 12 at the least. The loop needs a font sized in pixels, as
    // pixelSize() is -1 for one sized in points.
    const int room = m_btnCountLabel->width();
    while (room > 0 && font.pixelSize() > Style::kTileCountMinFont
           && QFontMetrics(font).horizontalAdvance(m_btnCountLabel->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    m_btnCountLabel->setFont(font);
}

void ECStatisticsBusinessBtn::layoutRateRow()
{
    const int inner = width() - 2 * Style::kTilePadding;
    // The text may take what is left after the arrow and a gap of 4. In a tile 160 wide, inner is
    // 136 and the limit 120: a text 60 wide gets 62 and puts the arrow at x 78, while one 150 wide
    // is held to 120 and the arrow ends at 148, on the right padding.
    const int textWidth =
        qMin(inner - Style::kTileArrowSide - 4, QFontMetrics(m_btnScalLabel->font()).horizontalAdvance(m_btnScalLabel->text()) + 2);
    // A tile narrower than 40 makes the limit negative, so the width is held at 0.
    m_btnScalLabel->setGeometry(Style::kTilePadding, Style::kTileRateY, qMax(0, textWidth), Style::kTileRateHeight);
    m_btnImageView->setGeometry(Style::kTilePadding + qMax(0, textWidth) + 4,
                                Style::kTileRateY + (Style::kTileRateHeight - Style::kTileArrowSide) / 2,
                                Style::kTileArrowSide, Style::kTileArrowSide);
}

void ECStatisticsBusinessBtn::setModel(const ECStatisticsPassengerFlowModelPtr &model)
{
    m_model = model;
    m_btnTitleLabel->setText(model ? model->name : QString());
    m_btnCountLabel->setText(model ? model->value : QString());
    fitCount();
    m_btnScalLabel->setText(model ? model->rate : QString());
    layoutRateRow();
    // Only a flag of -1 points the arrow down; other values and a null model point it up.
    setIsUp(!model || model->flag != -1);
}

void ECStatisticsBusinessBtn::setBtnTitle(const QString &title)
{
    m_btnTitleLabel->setText(title);
}

void ECStatisticsBusinessBtn::setIsUp(bool isUp)
{
    m_isUp = isUp;
    loadImage();
}

void ECStatisticsBusinessBtn::setShowSelect(bool showSelect)
{
    m_showSelect = showSelect;
    Style::plate(m_bgView, Style::theme(showSelect ? "kMain_one" : "kAssist_sex"), Style::kTileRadius);
    const QColor text = showSelect ? QColor(Qt::white) : Style::theme("kMain_three");
    for (QLabel *label : {m_btnTitleLabel, m_btnCountLabel, m_btnScalLabel})
        Style::setTextColor(label, text);
    // Runs after m_showSelect is stored, because the picture depends on it.
    loadImage();
}

void ECStatisticsBusinessBtn::loadImage()
{
    if (m_showSelect)
        m_imageName = m_isUp ? QN_PICTURE("ECStatisticsBusiness_Select_Up") : QN_PICTURE("ECStatisticsBusiness_Select_Down");
    else
        m_imageName = m_isUp ? QN_PICTURE("ECStatisticsBusiness_Up") : QN_PICTURE("ECStatisticsBusiness_Down");
    m_btnImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_imageName)));
}

void ECStatisticsBusinessBtn::tapAction()
{
    if (m_showSelect)
        return;
    // The tile is still used after this call, so the delegate must not delete it. Selecting
    // afterwards means that a delegate which deselects all its tiles does not undo this selection.
    if (m_delegate)
        m_delegate->statisticsBusinessBtnView(this);
    setShowSelect(true);
}

void ECStatisticsBusinessBtn::mousePressEvent(QMouseEvent *event)
{
    // A press of another button clears the flag, so it also cancels a left press still being held.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECStatisticsBusinessBtn::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before tapAction, so the delegate is called with the press already finished.
    m_pressed = false;
    event->accept();
    if (tapped)
        tapAction();
}

#include "moc_ECStatisticsBusinessBtn.cpp"
