/*
 * Shows two texts on a white strip and turns a left click on it into one call of the stored
 * callback with the current section number. The labels let mouse events through, so press and
 * release both arrive at the widget itself, which pairs them with m_pressed. The state's width
 * decides how much room the time gets, so a new state text runs the layout again, as a resize
 * does.
 */
#include "ECPVerificationListHeader.h"

#include "ECTSPublicStyle.h"

#include <QLabel>
#include <QMouseEvent>

ECPVerificationListHeader::ECPVerificationListHeader(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto makeLabel = [this](const QColor &color, Qt::Alignment align) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(ECTSPublicStyle::systemFont(13));
        label->setAlignment(align | Qt::AlignVCenter);
        ECTSPublicStyle::setTextColor(label, color);
        // The whole header takes the tap.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    m_timeLabel = makeLabel(ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex), Qt::AlignLeft);
    m_stateLabel = makeLabel(ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId), Qt::AlignRight);
    resize(375, kHeight);
}

QString ECPVerificationListHeader::time() const { return m_timeLabel->text(); }
// No new layout is needed here: the time label's width depends on the header's width and the state
// text, not on its own text.
void ECPVerificationListHeader::setTime(const QString &time) { m_timeLabel->setText(time); }
QString ECPVerificationListHeader::stateDes() const { return m_stateLabel->text(); }
void ECPVerificationListHeader::setStateDes(const QString &stateDes)
{
    m_stateLabel->setText(stateDes);
    layoutLabels();
}

void ECPVerificationListHeader::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void ECPVerificationListHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the header and released outside is no tap. The flag is cleared
    // before the callback runs, so each tap needs its own press.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (tapped && m_tapCallback) {
        const TapCallback callback = m_tapCallback; // the callback may replace itself
        callback(m_section);
    }
}

void ECPVerificationListHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void ECPVerificationListHeader::layoutLabels()
{
    // The state is a short word; the left text (a time or a 16-digit order number) takes the rest,
    // so a long number is never clipped by a half-width label.
    const int inner = qMax(0, width() - 30);
    // At a width of 375, inner is 345: the state gets at most 115 and the time at least 345 - 115
    // - 8 = 222, the 8 being the gap between them.
    const int stateWidth = qMin(m_stateLabel->sizeHint().width(), inner / 3);
    m_stateLabel->setGeometry(width() - 15 - stateWidth, 0, stateWidth, height());
    m_timeLabel->setGeometry(15, 0, qMax(0, inner - stateWidth - 8), height());
}

#include "moc_ECPVerificationListHeader.cpp"
