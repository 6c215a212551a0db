/*
 * Paints a pill-shaped chip by hand and turns a left click into a call of the tapped callback.
 * setUpModel takes the name and chosen flag from the record and picks the colours; paintEvent
 * fills and outlines the pill with them, and the child label draws the text on top. A click
 * changes nothing here: the look follows the next setUpModel.
 */
#include "ECGuideTaskListTabItemCell.h"

#include "ECGuideTaskStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

ECGuideTaskListTabItemCell::ECGuideTaskListTabItemCell(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
{
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECGuideTaskStyle::font(13));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bar's background is a style sheet that reaches every widget inside: the title would
    // paint it over the chip's own fill and border. It keeps no background of its own, and draws
    // in its palette's colour through a role of its own.
    m_titleLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    m_titleLabel->setForegroundRole(QPalette::WindowText);
    setCursor(Qt::PointingHandCursor);
}

void ECGuideTaskListTabItemCell::setUpModel(const ECGuideTaskPageTabModel &model)
{
    m_chosen = model.isSelected;
    m_titleLabel->setText(model.statusDesc);
    if (m_chosen) {
        m_border = ECGuideTaskStyle::theme(ECGuideTaskStyle::kMainTheme);
        m_background = ECGuideTaskStyle::hex(ECGuideTaskStyle::kChipSelectedBackground);
        m_text = m_border;
    } else {
        m_border = Qt::white;
        m_background = Qt::white;
        m_text = ECGuideTaskStyle::theme(ECGuideTaskStyle::kThirdTheme);
    }
    ECGuideTaskStyle::textColour(m_titleLabel, m_text);
    update();
}

int ECGuideTaskListTabItemCell::preferredWidth() const
{
    // The 28 leaves 14 on each side of the centred text, so a 39 wide title gives a 67 wide chip.
    // It measures the current text, so setUpModel has to run first.
    return m_titleLabel->fontMetrics().horizontalAdvance(m_titleLabel->text()) + 28;
}

void ECGuideTaskListTabItemCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(m_background);
    // The 1 wide outline is centred on its path; the half-point inset keeps it whole inside the
    // widget, so a 67 by 25 chip draws a 66 by 24 pill.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(pill, ECGuideTaskStyle::kChipRadius, ECGuideTaskStyle::kChipRadius);
}

void ECGuideTaskListTabItemCell::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release goes to the widget that was pressed even if the pointer has left it, so dragging
    // off the chip cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tapped)
        tapped();
}

void ECGuideTaskListTabItemCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
}

#include "moc_ECGuideTaskListTabItemCell.cpp"
