/*
 * Paints one filter chip: a filled pill under a centred label, with an outline when chosen.
 * setCellModel copies the model's isChoosed into m_showsChosen, and paintEvent uses that copy, so
 * a later change to the model shows only after setCellModel runs again. Press and release inside
 * the chip call tapBlock, which is left to change the choice.
 */
#include "ECMateFilterViewItemCell.h"

#include "ECMaterialGeneralizeStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
namespace S = ECMaterialGeneralizeStyle;
} // namespace

ECMateFilterViewItemCell::ECMateFilterViewItemCell(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(S::regularFont(S::kChipFontSize));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    S::setTextColor(m_titleLabel, S::mainThree());
}

void ECMateFilterViewItemCell::setCellModel(const ECMateFilterItemValueInfoModelPtr &cellModel)
{
    m_cellModel = cellModel;
    // A null model counts as not chosen and leaves the label empty.
    m_showsChosen = cellModel && cellModel->isChoosed;
    m_titleLabel->setText(cellModel ? cellModel->name : QString());
    S::setTextColor(m_titleLabel, m_showsChosen ? S::mainOne() : S::mainThree());
    // The label repaints itself, but the pill is drawn by paintEvent and needs this request.
    update();
}

void ECMateFilterViewItemCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is 1 wide and centred on the path; without the half-point inset its outer half
    // would be cut off at the widget's edge.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height makes the ends full half circles. For a chip 30 high this is 15, and Qt
    // limits it to half of the inset pill, 14.5.
    const double radius = height() / 2.0;
    QPainterPath path;
    path.addRoundedRect(pill, radius, radius);
    painter.fillPath(path, m_showsChosen ? S::chipChosenGround() : S::assistSex());
    if (m_showsChosen) {
        painter.setPen(QPen(S::mainOne(), 1));
        painter.drawPath(path);
    }
}

void ECMateFilterViewItemCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
}

void ECMateFilterViewItemCell::mousePressEvent(QMouseEvent *event)
{
    // A press with another button clears the flag, so its release cannot count as a tap.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECMateFilterViewItemCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must also fall inside the chip's rectangle, which includes the corners outside
    // the rounded ends.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // The press state is cleared before this call, so the block may set a new model on the chip at
    // once.
    if (tapped && tapBlock)
        tapBlock();
}

#include "moc_ECMateFilterViewItemCell.cpp"
