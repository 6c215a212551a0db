/*
 * Builds one label for a title that fits the frame, or two equal labels laid end to end for a
 * longer one, and moves the pair with a chain of one-shot animations. Each finished step puts the
 * label that slid out behind the other, swaps their order in labelArr and calls paomaAnimate
 * again. The chain ends when isStop is found set at that point, and start() sets it going again.
 */
#include "ECWorkBenchGroupBuyMarqueeView.h"

#include "PZAnimationClock.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QVariantAnimation>

ECWorkBenchGroupBuyMarqueeView::ECWorkBenchGroupBuyMarqueeView(const QRect &frame, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    VAVIrezorir_GroupBuyStyle::paint(this, Qt::white);
    const QString text = QStringLiteral("  %1  ").arg(title);
    // The padding counts towards the length: a 19-unit title becomes 23 units, and 23 / 5 in whole
    // numbers gives 4 seconds.
    timeInterval = displayDurationForString(text);
    QLabel *front = makeLabel(text);
    const int w = front->sizeHint().width();
    rectMark1 = QRect(0, 0, w, frame.height());
    rectMark2 = QRect(w, 0, w, frame.height());
    front->setGeometry(rectMark1);
    labelArr = {front};
    // A text exactly as wide as the frame still fits, so it gets no second label and never moves.
    if (w > frame.width()) {
        QLabel *behind = makeLabel(text);
        behind->setGeometry(rectMark2);
        labelArr.append(behind);
        paomaAnimate();
    }
}

ECWorkBenchGroupBuyMarqueeView::~ECWorkBenchGroupBuyMarqueeView()
{
    // Set before the animation is stopped, so that a finished handler could not begin another step
    // during destruction.
    isStop = true;
    if (m_step)
        m_step->stop();
}

QLabel *ECWorkBenchGroupBuyMarqueeView::makeLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setFont(VAVIrezorir_GroupBuyStyle::font(13, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, VAVIrezorir_GroupBuyStyle::theme("kMain_three"));
    label->setPalette(palette);
    // Clicks pass through the label to the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->show();
    return label;
}

QString ECWorkBenchGroupBuyMarqueeView::shownText() const
{
    // Both copies carry the same text, so the swaps don't affect the result, which includes the
    // padding spaces.
    return labelArr.isEmpty() ? QString() : labelArr.first()->text();
}

double ECWorkBenchGroupBuyMarqueeView::displayDurationForString(const QString &text)
{
    return double(text.size() / 5);
}

void ECWorkBenchGroupBuyMarqueeView::paomaAnimate()
{
    // Instant animations (tests, the screens walk) would make the ticker spin every loop turn:
    // the text then stands at its front position.
    if (isStop || labelArr.size() < 2 || PZAnimationClock::isInstant())
        return;
    QLabel *front = labelArr.at(0);
    QLabel *behind = labelArr.at(1);
    const int w = rectMark1.width();
    const QRect frontFrom = front->geometry();
    const QRect behindFrom = behind->geometry();
    auto *step = new QVariantAnimation(this);
    step->setStartValue(0.0);
    step->setEndValue(1.0);
    // A step of at least one second: a short text must not loop without pause.
    step->setDuration(int(qMax(1.0, timeInterval) * 1000));
    // A ticker moves at an even speed.
    step->setEasingCurve(QEasingCurve::Linear);
    // Positions are worked out from where the step began, so rounding doesn't add up. With w = 200
    // and a value of 0.25, dx is 50: the front label stands at -50 and the one behind at 150.
    connect(step, &QVariantAnimation::valueChanged, front, [front, behind, frontFrom, behindFrom, w](const QVariant &value) {
        const int dx = qRound(value.toDouble() * w);
        front->move(frontFrom.x() - dx, 0);
        behind->move(behindFrom.x() - dx, 0);
    });
    connect(step, &QVariantAnimation::finished, this, [this, front, behind] {
        front->setGeometry(rectMark2);
        behind->setGeometry(rectMark1);
        labelArr.swapItemsAt(0, 1);
        paomaAnimate();
    });
    m_step = step;
    step->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECWorkBenchGroupBuyMarqueeView::start()
{
    if (labelArr.size() < 2)
        return;
    isStop = false;
    // A step still running after stop() carries on by itself once isStop is cleared; a second one
    // would move the same labels twice.
    if (m_step)
        return;
    labelArr.at(0)->setGeometry(rectMark2);
    labelArr.at(1)->setGeometry(rectMark1);
    labelArr.swapItemsAt(0, 1);
    paomaAnimate();
}

void ECWorkBenchGroupBuyMarqueeView::stop()
{
    // The current step still runs to its end, so the text comes to rest with a full copy at the
    // left edge instead of halfway.
    isStop = true;
}

#include "moc_ECWorkBenchGroupBuyMarqueeView.cpp"
