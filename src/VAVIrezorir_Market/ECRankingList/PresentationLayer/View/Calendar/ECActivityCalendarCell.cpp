/*
 * Draws one period as a rounded pill and turns a left click on it into `clicked`. setInfoModel()
 * derives the title, text colour, fill and border from the period and asks for a repaint;
 * paintEvent() then draws the stored colours, while the child label paints the text above them.
 * The chosen look comes from the model's isSelected flag, not from the click, so a tapped pill
 * looks chosen only once it is given a new model.
 */
#include "ECActivityCalendarCell.h"

#include "ECActivityDetailStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace S = ECActivityDetailStyle;

namespace {
// A one-line label that cuts a text too long for the pill at its end with "…", as the
// platform's label does: a centred QLabel would clip both ends and lose the period's start.
class ECActivityCalendarTitle : public QLabel
{
public:
    using QLabel::QLabel;
    QString shownText() const
    {
        return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // This replaces QLabel's own drawing, so the label's colour, font and alignment have to be
        // applied by hand.
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.setFont(font());
        painter.drawText(contentsRect(), int(alignment()), shownText());
    }
};
} // namespace

ECActivityCalendarCell::ECActivityCalendarCell(QWidget *parent) : QWidget(parent)
{
    // shownTitle() casts this pointer back to ECActivityCalendarTitle without a check, so the
    // label must stay of that class.
    m_titleLabel = new ECActivityCalendarTitle(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(S::systemFont(12));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pillColor = S::hex(S::kPill);
    m_borderColor = Qt::transparent;
}

// An empty rankTime with day 5 and a running status gives "5日进行中"; a status outside the three
// leaves the date alone.
QString ECActivityCalendarCell::titleFor(const ECActivityRankDayTimeModel &period)
{
    const QString date = period.rankTime.isEmpty() ? QStringLiteral("%1日").arg(period.rankDay) : period.rankTime;
    QString state;
    switch (period.status) {
    case ECActivityPeriodStatus::kNotStarted:
        state = QStringLiteral("未开始");
        break;
    case ECActivityPeriodStatus::kRunning:
        state = QStringLiteral("进行中");
        break;
    case ECActivityPeriodStatus::kEnded:
        state = QStringLiteral("已结束");
        break;
    default:
        break;
    }
    return date + state;
}

void ECActivityCalendarCell::setInfoModel(const ECActivityRankDayTimeModel &infoModel)
{
    m_infoModel = infoModel;
    m_titleLabel->setText(titleFor(infoModel));
    QColor text = S::theme(infoModel.status == ECActivityPeriodStatus::kRunning ? S::kMainOneId : S::kMainThreeId);
    m_pillColor = S::hex(S::kPill);
    m_borderColor = Qt::transparent;
    if (infoModel.isSelected) {
        text = S::theme(S::kMainOneId);
        m_pillColor = S::hex(S::kPillSelected);
        m_borderColor = S::theme(S::kMainOneId);
    }
    S::setTextColor(m_titleLabel, text);
    update();
}

QString ECActivityCalendarCell::shownTitle() const
{
    return static_cast<const ECActivityCalendarTitle *>(m_titleLabel)->shownText();
}

void ECActivityCalendarCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel border inside the widget: a height of 24 gives a box
    // of 23 and a radius of 11.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = box.height() / 2;
    painter.setPen(m_borderColor.alpha() ? QPen(m_borderColor, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_pillColor);
    painter.drawRoundedRect(box, radius, radius);
}

void ECActivityCalendarCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
}

void ECActivityCalendarCell::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECActivityCalendarCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the pill cancels the tap.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tap)
        emit clicked();
}

#include "moc_ECActivityCalendarCell.cpp"
