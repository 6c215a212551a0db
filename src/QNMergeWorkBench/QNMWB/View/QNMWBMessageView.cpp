/*
 * Shows a message text with its time on one line, measuring both labels and placing them again
 * whenever the text or the size changes.
 */
#include "QNMWBMessageView.h"

#include "QNHexColor.h"
#include "QNMergeWorkBenchStyle.h"

#include <QLabel>

namespace {
QLabel *makeLabel(QWidget *parent, const char *color)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(QNMergeWorkBenchStyle::kMessageFontSize);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(QString::fromLatin1(color)));
    // Message text is drawn literally, even when it contains tags.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

QNMWBMessageView::QNMWBMessageView(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(makeLabel(this, QNMergeWorkBenchStyle::kMainText))
    , m_subTitleLabel(makeLabel(this, QNMergeWorkBenchStyle::kTimeText))
{
}

void QNMWBMessageView::setUpTitle(const QString &title, const QString &lastTime)
{
    m_titleLabel->setText(QStringLiteral("· %1").arg(title));
    m_subTitleLabel->setText(lastTime);
    // New text changes the measured widths without a resize event, so the labels are placed here
    // too.
    place();
}

void QNMWBMessageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QNMWBMessageView::place()
{
    // The time follows the text 8 points to its right; the text gives way when space is short.
    const int timeWidth = m_subTitleLabel->sizeHint().width();
    const int gap = int(QNMergeWorkBenchStyle::kMessageTimeGap);
    // In a width of 300 with a time 60 wide, a text of 100 puts the time at 108. A text of 400 is
    // held to 300 - 8 - 60 = 232, and the time ends exactly at the right edge.
    const int titleWidth = std::max(0, std::min(m_titleLabel->sizeHint().width(), width() - gap - timeWidth));
    m_titleLabel->setGeometry(0, 0, titleWidth, height());
    m_subTitleLabel->setGeometry(titleWidth + gap, 0, timeWidth, height());
}

#include "moc_QNMWBMessageView.cpp"
