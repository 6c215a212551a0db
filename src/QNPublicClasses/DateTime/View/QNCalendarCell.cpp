/*
 * Shows one day of a month grid and turns a left click on it into a call of tapBlock.
 * setUpDayModel() rewrites texts and colours from the model on each call, so one cell can serve
 * different days in turn. The colours are also kept in members for the getters.
 */
#include "QNCalendarCell.h"

#include "PZThemeManager.h"
#include "QNCalendarStyle.h"

#include <QLabel>
#include <QMouseEvent>

QNCalendarCell::QNCalendarCell(QWidget *parent)
    : QWidget(parent)
    , m_dayLabel(new QLabel(this))
    , m_titleLabel(new QLabel(this))
{
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    for (QLabel *label : {m_dayLabel, m_titleLabel}) {
        label->setAlignment(Qt::AlignCenter);
        // Taps belong to the cell, not to its texts.
        label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    m_dayLabel->setFont(QNCalendarStyle::font(false, 15));
    m_titleLabel->setFont(QNCalendarStyle::font(false, 10));
}

// A null model just blanks both texts and leaves the colours as they were. A day of 0 gets no
// number.
void QNCalendarCell::setUpDayModel(const QNCalendarDayModelPtr &model)
{
    m_dayLabel->clear();
    m_titleLabel->clear();
    if (!model)
        return;
    if (model->day != 0)
        m_dayLabel->setText(QString::number(model->day));
    // The three marks share one label and the later one wins: a start that is also today reads
    // "起始", and a day that is both start and end reads "结束".
    if (model->isToday)
        m_titleLabel->setText(QStringLiteral("今天"));
    if (model->isStart)
        m_titleLabel->setText(QStringLiteral("起始"));
    if (model->isEnd)
        m_titleLabel->setText(QStringLiteral("结束"));

    QColor background(Qt::white);
    QColor text(Qt::black);
    const QColor brand = PZThemeManager::tm_colorWithID(QString::fromLatin1(QNCalendarStyle::kSelectedColorId));
    // Selection goes before today: the today background shows only on a day with neither selected
    // type.
    switch (model->selectedType()) {
    case 1:
        background = brand;
        text = Qt::white;
        break;
    case 2:
        background = brand;
        background.setAlphaF(float(QNCalendarStyle::kBetweenAlpha));
        break;
    default:
        if (model->isToday)
            background = QNCalendarStyle::hex(QNCalendarStyle::kTodayBackground);
        break;
    }
    // Style sheets, as the month view's own sheet would override a palette.
    const auto css = [](const QColor &c) {
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    };
    setStyleSheet(QStringLiteral("QNCalendarCell { background: %1; } QLabel { color: %2; background: transparent; }")
                      .arg(css(background), css(text)));
    m_textColor = text;
    m_backgroundColor = background;
}

void QNCalendarCell::mousePressEvent(QMouseEvent *event)
{
    // Other buttons clear the flag, so their release is no tap.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void QNCalendarCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must still lie inside the cell; sliding off before letting go cancels the tap.
    const bool tapped = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tapped && tapBlock)
        tapBlock();
}

void QNCalendarCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    // The label boxes follow the height alone: at 48 the number takes 8 to 32 and the mark 30 to
    // 46, overlapping by two pixels.
    m_dayLabel->setGeometry(0, h / 6, width(), h / 2);
    m_titleLabel->setGeometry(0, h * 2 / 3 - 2, width(), h / 3);
}

#include "moc_QNCalendarCell.cpp"
