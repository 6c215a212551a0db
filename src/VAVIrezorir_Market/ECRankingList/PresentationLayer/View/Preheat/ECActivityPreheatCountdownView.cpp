#include "ECActivityPreheatCountdownView.h"

#include "ECRankingViewStyle.h"
#include "QNClock.h"
#include "QNString.h"
#include "QNTimeCountDown.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

namespace {
QLabel *ecPreheatLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &color,
                       Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    ECRankingViewStyle::setTextColor(label, color);
    return label;
}

QLabel *ecPreheatBox(QWidget *parent)
{
    QLabel *box = ecPreheatLabel(parent, QString(), ECRankingViewStyle::numberFont(13), Qt::white, Qt::AlignCenter);
    ECRankingViewStyle::plate(box, ECRankingViewStyle::hex(ECRankingViewStyle::kCountdownRed), 3);
    return box;
}

QString ecPreheatTwoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
} // namespace

ECActivityPreheatCountdownView::ECActivityPreheatCountdownView(QWidget *parent) : QWidget(parent)
{
    using namespace ECRankingViewStyle;
    const QColor red = hex(kCountdownRed);
    m_countdownTitle = ecPreheatLabel(this, QStringLiteral("距离活动开始"), systemFont(13), theme(kBlackTheme),
                                      Qt::AlignRight | Qt::AlignVCenter);
    m_dayLabel = ecPreheatLabel(this, QStringLiteral("2天"), systemFont(13), red, Qt::AlignCenter);
    m_hLabel = ecPreheatBox(this);
    m_mLabel = ecPreheatBox(this);
    m_sLabel = ecPreheatBox(this);
    m_leftSpace = ecPreheatLabel(this, QStringLiteral(":"), systemFont(13), red, Qt::AlignCenter);
    m_rightSpace = ecPreheatLabel(this, QStringLiteral(":"), systemFont(13), red, Qt::AlignCenter);
    layoutRow();
}

ECActivityPreheatCountdownView::~ECActivityPreheatCountdownView() = default;

QNTimeCountDown *ECActivityPreheatCountdownView::timeCountDown()
{
    if (!m_timeCountDown)
        m_timeCountDown = new QNTimeCountDown(this);
    return m_timeCountDown;
}

void ECActivityPreheatCountdownView::setActivityStartTime(qint64 activityStartTime)
{
    m_activityStartTime = activityStartTime;
    const QString nowText = QNString::dateWithTimeInterval(QNClock::nowMs() / 1000, QString());
    const QString startText = QNString::dateWithTimeIntervalString(QString::number(activityStartTime), QString());
    QPointer<ECActivityPreheatCountdownView> self(this);
    // A running countdown keeps its deadline; only the report goes to this block.
    timeCountDown()->startTime(nowText, startText, [self](qint64 day, qint64 hour, qint64 minute, qint64 second, bool) {
        if (self)
            self->showLeft(day, hour, minute, second);
    });
}

void ECActivityPreheatCountdownView::showLeft(qint64 day, qint64 hour, qint64 minute, qint64 second)
{
    if (day > 0) {
        m_dayLabel->setText(QStringLiteral("%1天").arg(ecPreheatTwoDigits(day)));
    } else {
        // Once the last day has begun the days never come back.
        m_dayLabel->setText(QString());
        m_dayLabel->hide();
    }
    m_hLabel->setText(ecPreheatTwoDigits(hour));
    m_mLabel->setText(ecPreheatTwoDigits(minute));
    m_sLabel->setText(ecPreheatTwoDigits(second));
    layoutRow();
}

void ECActivityPreheatCountdownView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

void ECActivityPreheatCountdownView::layoutRow()
{
    const int centre = width() / 2;
    const int middle = height() / 2;
    m_countdownTitle->setGeometry(centre - 2 - 100, middle - 8, 100, 16);
    const int dayWidth = m_dayLabel->isHidden() ? 0 : QFontMetrics(m_dayLabel->font()).horizontalAdvance(m_dayLabel->text());
    m_dayLabel->setGeometry(centre + 2, middle - 8, dayWidth, 16);
    int x = centre + 2 + dayWidth + 5;
    m_hLabel->setGeometry(x, middle - 10, 20, 20);
    x += 20 + 3;
    m_leftSpace->setGeometry(x, middle - 9, 5, 18);
    x += 5 + 3;
    m_mLabel->setGeometry(x, middle - 10, 20, 20);
    x += 20 + 3;
    m_rightSpace->setGeometry(x, middle - 9, 5, 18);
    x += 5 + 3;
    m_sLabel->setGeometry(x, middle - 10, 20, 20);
}

#include "moc_ECActivityPreheatCountdownView.cpp"
