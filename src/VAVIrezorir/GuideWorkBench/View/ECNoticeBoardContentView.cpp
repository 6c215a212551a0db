/*
 * Places a dot, a title and a short time side by side without a layout object. Both setters and
 * each resize run the same placement step, because the time starts where the title's width ends.
 * The raw stamp is kept as given, and only its converted form reaches the label. That conversion
 * compares calendar days in the system time zone, so a row's text is fixed when the time is set
 * and does not change by itself at midnight.
 */
#include "ECNoticeBoardContentView.h"

#include "ECGuideWorkBenchStyle.h"
#include "QNClock.h"
#include "QNScreen.h"

#include <QDateTime>
#include <QLabel>
#include <QTimeZone>

namespace {
constexpr int kNoticeRowLineHeight = 20;
constexpr int kNoticePointSide = 4;
} // namespace

ECNoticeBoardContentView::ECNoticeBoardContentView(QWidget *parent) : QWidget(parent)
{
    m_pointView = new QWidget(this);
    m_pointView->setAttribute(Qt::WA_StyledBackground);
    m_pointView->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                                   .arg(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::theme("kMain_three"))));
    m_contentLabel = new QLabel(this);
    m_contentLabel->setFont(ECGuideWorkBenchStyle::regular(13));
    m_contentLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::kNoticeText)));
    // Plain text keeps a title with tags in it from being rendered as rich text.
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_timeLabel = new QLabel(this);
    m_timeLabel->setFont(ECGuideWorkBenchStyle::regular(13));
    m_timeLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::kNoticeTime)));
    m_timeLabel->setTextFormat(Qt::PlainText);
    layoutRow();
}

void ECNoticeBoardContentView::setContentStr(const QString &contentStr)
{
    m_contentStr = contentStr;
    m_contentLabel->setText(contentStr);
    layoutRow();
}

void ECNoticeBoardContentView::setTime(const QString &time)
{
    m_time = time;
    m_timeLabel->setText(timeText(time));
    layoutRow();
}

// Yields one of three forms. With today as 2 May, a stamp at 13:05 that day gives "下午 01:05", one
// on 1 May gives "昨天", and earlier or future days give a date such as "2024-04-30". Text that does
// not parse becomes stamp 0 and so shows the date of the 1970 epoch in the local zone.
QString ECNoticeBoardContentView::timeText(const QString &time)
{
    bool ok = false;
    qint64 ms = time.trimmed().toLongLong(&ok);
    if (!ok)
        ms = 0;
    // Whole seconds first: the milliseconds never move an instant into another day.
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(ms / 1000, QTimeZone::systemTimeZone());
    // Both dates are taken in the same zone, and dates are compared rather than elapsed hours:
    // 23:59 seen two minutes later already counts as yesterday.
    const QDate today = QNClock::now().toTimeZone(QTimeZone::systemTimeZone()).date();
    if (instant.date() == today) {
        const QTime clock = instant.time();
        const QString half = clock.hour() < 12 ? QStringLiteral("上午") : QStringLiteral("下午");
        // Hours 0 and 12 both show as 12, so 00:05 reads "上午 12:05" and 12:05 reads "下午 12:05".
        const int hour12 = clock.hour() % 12 == 0 ? 12 : clock.hour() % 12;
        return QStringLiteral("%1 %2:%3")
            .arg(half)
            .arg(hour12, 2, 10, QLatin1Char('0'))
            .arg(clock.minute(), 2, 10, QLatin1Char('0'));
    }
    if (instant.addDays(1).date() == today)
        return QStringLiteral("昨天");
    return instant.date().toString(QStringLiteral("yyyy-MM-dd"));
}

void ECNoticeBoardContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

// Centres the row on the widget's mid-height and must run after any change of text, since the
// label widths come from their size hints.
void ECNoticeBoardContentView::layoutRow()
{
    const int midY = height() / 2;
    m_pointView->setGeometry(0, midY - kNoticePointSide / 2, kNoticePointSide, kNoticePointSide);
    // Holding back 160 of the screen width leaves room for the time after a long title: a screen
    // of 375 caps the title at 215.
    const int maxContent = int(QNScreen::mainScreenWidth() - 160);
    const int contentWidth = qMin(m_contentLabel->sizeHint().width(), qMax(0, maxContent));
    const int contentX = kNoticePointSide + 5;
    // An empty title is given no width, which moves the time to x = 4 + 5 + 0 + 5 = 14.
    m_contentLabel->setGeometry(contentX, midY - kNoticeRowLineHeight / 2,
                                m_contentStr.isEmpty() ? 0 : contentWidth, kNoticeRowLineHeight);
    const int timeX = contentX + m_contentLabel->width() + 5;
    m_timeLabel->setGeometry(timeX, midY - kNoticeRowLineHeight / 2, m_timeLabel->sizeHint().width(),
                             kNoticeRowLineHeight);
}

#include "moc_ECNoticeBoardContentView.cpp"
