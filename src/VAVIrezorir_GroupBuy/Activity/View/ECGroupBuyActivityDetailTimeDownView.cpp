/*
 * Shows a remaining time as a row of nine labels over a background that paints either a flat
 * colour or a gradient. Each update passes through showDownTimeIsStart, which first settles the
 * look, then sets the texts, then lays the row out again because the label widths follow the
 * texts. The look is rebuilt only when the running flag flips, and the background owns the current
 * gradient. A resize lays the labels out again and stretches the gradient to the new width.
 */
#include "ECGroupBuyActivityDetailTimeDownView.h"

#include "QNString.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
// The least width of a number label, and the height of every label in the row.
constexpr int kTimeDownNumber = 22;
constexpr int kTimeDownGap = 3;
} // namespace

void ECGroupBuyTimeDownBackground::paintEvent(QPaintEvent *)
{
    // A gradient wins over the colour, so the plain colour shows only once the gradient has been
    // cleared.
    QPainter painter(this);
    if (m_gradient)
        painter.fillRect(rect(), *m_gradient);
    else
        painter.fillRect(rect(), m_color);
}

void ECGroupBuyTimeDownBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The gradient spans the view's bounds, from its left edge to its right.
    if (m_gradient) {
        // The gradient's end points are fixed pixel positions. Without this, a strip widened from
        // 300 to 400 would fill its last 100 pixels with the end colour alone.
        m_gradient->setStart(0, 0);
        m_gradient->setFinalStop(width(), 0);
    }
}

ECGroupBuyActivityDetailTimeDownView::ECGroupBuyActivityDetailTimeDownView(QWidget *parent)
    : QWidget(parent)
    , m_bgView(new ECGroupBuyTimeDownBackground(this))
    , m_stateLabel(new QLabel(m_bgView))
    , m_dayLabel(new QLabel(m_bgView))
    , m_dayDesLabel(new QLabel(QStringLiteral("天"), m_bgView))
    , m_hourLabel(new QLabel(m_bgView))
    , m_hourDesLabel(new QLabel(QStringLiteral("时"), m_bgView))
    , m_minuteLabel(new QLabel(m_bgView))
    , m_minuteDesLabel(new QLabel(QStringLiteral("分"), m_bgView))
    , m_secondLabel(new QLabel(m_bgView))
    , m_secondDesLabel(new QLabel(QStringLiteral("秒"), m_bgView))
{
    for (QLabel *label : {m_stateLabel, m_dayLabel, m_dayDesLabel, m_hourLabel, m_hourDesLabel, m_minuteLabel,
                          m_minuteDesLabel, m_secondLabel, m_secondDesLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFont(Style::font(13));
    }
    // Must come after the loop above, which gives these labels the smaller font too.
    for (QLabel *label : numberLabels())
        label->setFont(Style::font(15, true));
    for (QLabel *label : {m_stateLabel, m_dayLabel, m_hourLabel, m_minuteLabel, m_secondLabel})
        label->setText(QStringLiteral("-"));
    // The look before the start is also the look a new strip has.
    m_bgView->setBackgroundColor(Style::hex(QLatin1String(Style::kCountDownIdleColor)));
    // The idle look is set by hand here because m_isStart begins as false, so a first
    // setIsStart(false) returns early and would never apply it.
    for (QLabel *label : numberLabels())
        colour(label, Style::hex(QLatin1String(Style::kCountDownNumberColor)));
    for (QLabel *label : unitLabels())
        colour(label, Style::hex(QLatin1String(Style::kCountDownCaptionColor)));
    colour(m_stateLabel, Style::hex(QLatin1String(Style::kCountDownCaptionColor)));
    setMinimumHeight(kHeight);
    place();
}

ECGroupBuyActivityDetailTimeDownView::~ECGroupBuyActivityDetailTimeDownView() = default;

void ECGroupBuyActivityDetailTimeDownView::colour(QLabel *label, const QColor &color)
{
    // Works on a copy of the label's own palette, so its other colour roles stay as they are.
    // QLabel draws its text in WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void ECGroupBuyActivityDetailTimeDownView::showDownTimeIsStartInt(bool isStart, qint64 day, qint64 hour, qint64 minute,
                                                                 qint64 second)
{
    // For example 1, 2, 3 and 45 become "1", "02", "03" and "45".
    showDownTimeIsStart(isStart, QString::number(day), QNString::formatPrefixString(hour),
                        QNString::formatPrefixString(minute), QNString::formatPrefixString(second));
}

void ECGroupBuyActivityDetailTimeDownView::showDownTimeIsStart(bool isStart, const QString &day, const QString &hour,
                                                              const QString &minute, const QString &second)
{
    setIsStart(isStart);
    m_stateLabel->setText(isStart ? QStringLiteral("距结束") : QStringLiteral("距开始"));
    m_dayLabel->setText(day);
    m_hourLabel->setText(hour);
    m_minuteLabel->setText(minute);
    m_secondLabel->setText(second);
    // Needed on every update: a day count going from "100" to "99" can change the width of the
    // whole row.
    place();
}

void ECGroupBuyActivityDetailTimeDownView::setIsStart(bool isStart)
{
    // With an update every second, this check keeps the gradient and nine palettes from being set
    // again each time.
    if (isStart == m_isStart)
        return;
    m_isStart = isStart;
    reLoadUI(isStart);
}

// Applies a look without recording it in m_isStart. Go through setIsStart to change the state, or
// the next call there may return early with the wrong look showing.
void ECGroupBuyActivityDetailTimeDownView::reLoadUI(bool isStart)
{
    if (isStart) {
        setGradualChangingColor(m_bgView, QString::fromLatin1(Style::kCountDownFromColor),
                                QString::fromLatin1(Style::kCountDownToColor));
        for (QLabel *label : numberLabels() + unitLabels() + QList<QLabel *>{m_stateLabel})
            colour(label, Qt::white);
        return;
    }
    // The gradient goes first, as the idle colour stays invisible while one is set.
    m_bgView->setGradient(nullptr);
    m_bgView->setBackgroundColor(Style::hex(QLatin1String(Style::kCountDownIdleColor)));
    for (QLabel *label : numberLabels())
        colour(label, Style::hex(QLatin1String(Style::kCountDownNumberColor)));
    for (QLabel *label : unitLabels() + QList<QLabel *>{m_stateLabel})
        colour(label, Style::hex(QLatin1String(Style::kCountDownCaptionColor)));
}

// The returned pointer belongs to the background and is valid only until the next setGradient on
// it.
const QLinearGradient *ECGroupBuyActivityDetailTimeDownView::setGradualChangingColor(QWidget *view, const QString &fromColor,
                                                                                    const QString &toColor)
{
    auto gradient = std::make_unique<QLinearGradient>(QPointF(0, 0), QPointF(view ? view->width() : 0, 0));
    gradient->setColorAt(0, Style::hex(fromColor));
    gradient->setColorAt(1, Style::hex(toColor));
    // A null view, or one of another type, falls back to the strip's own background. The gradient
    // then keeps the width taken from `view` until that background is next resized.
    auto *background = qobject_cast<ECGroupBuyTimeDownBackground *>(view);
    if (!background)
        background = m_bgView;
    background->setGradient(std::move(gradient));
    // The local pointer is empty after the move, so the gradient is read back from its new owner.
    return background->gradient();
}

void ECGroupBuyActivityDetailTimeDownView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ECGroupBuyActivityDetailTimeDownView::place()
{
    // When this changes the background's size, its resizeEvent also re-spans the gradient.
    m_bgView->setGeometry(rect());
    // The state, then each number with its unit, as one group centred in the strip.
    QList<QLabel *> row{m_stateLabel};
    for (int i = 0; i < 4; ++i)
        row << numberLabels().at(i) << unitLabels().at(i);
    QList<int> widths;
    int total = 0;
    for (QLabel *label : row) {
        // The 4 extra pixels leave a little room around the text.
        const int advance = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
        const bool number = numberLabels().contains(label);
        // Numbers narrower than 22 all get 22, so the row does not shift as such digits change.
        const int w = number ? std::max(kTimeDownNumber, advance) : advance;
        widths << w;
        total += w + kTimeDownGap;
    }
    total -= kTimeDownGap;
    // Never nearer than 15 to the left edge: in a strip 375 wide a total of 260 starts at 57,
    // while 360 would give 7 and starts at 15. A wider row runs on to the right.
    int x = std::max(15, (width() - total) / 2);
    for (int i = 0; i < row.size(); ++i) {
        row.at(i)->setGeometry(x, (height() - kTimeDownNumber) / 2, widths.at(i), kTimeDownNumber);
        x += widths.at(i) + (i == 0 ? 8 : kTimeDownGap);
    }
}

#include "moc_ECGroupBuyActivityDetailTimeDownView.cpp"
