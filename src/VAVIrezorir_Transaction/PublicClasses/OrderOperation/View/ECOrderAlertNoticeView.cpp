/*
 * Lays out and paints a footer strip that holds one wrapped label. Its height is not measured from
 * the text: setCellHeight() stores a value, sizeHint() reports it beside the screen width, and the
 * widget resizes itself to match.
 */
#include "ECOrderAlertNoticeView.h"

#include "ECOrderOperationStyle.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

ECOrderAlertNoticeView::ECOrderAlertNoticeView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECOrderOperationStyle;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kNoticeMargin, kNoticeMargin, kNoticeMargin, kNoticeMargin);
    m_noticeLabel = new QLabel(this);
    m_noticeLabel->setWordWrap(true);
    // Plain text keeps Qt from reading markup in the notice, so tags would appear as typed.
    m_noticeLabel->setTextFormat(Qt::PlainText);
    m_noticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_noticeLabel->setMaximumWidth(UIView_Extension::screenWidth() - 2 * kNoticeMargin);
    QFont font = m_noticeLabel->font();
    font.setPixelSize(kNoticeFontPixels);
    m_noticeLabel->setFont(font);
    QPalette palette = m_noticeLabel->palette();
    palette.setColor(QPalette::WindowText, noticeTextColor());
    m_noticeLabel->setPalette(palette);
    layout->addWidget(m_noticeLabel);
    layout->addStretch();
    resize(UIView_Extension::screenWidth(), sizeHint().height());
}

void ECOrderAlertNoticeView::setNotice(const QString &notice)
{
    m_notice = notice;
    m_noticeLabel->setText(notice);
    // Only an empty text changes the height. A text that follows an empty one needs its own
    // setCellHeight() call, because the height stays at 0.01, zero rows, until then.
    if (notice.isEmpty())
        setCellHeight(kEmptyCellHeight);
}

void ECOrderAlertNoticeView::setCellHeight(float height)
{
    m_cellHeight = height;
    resize(width(), sizeHint().height());
    updateGeometry();
}

QSize ECOrderAlertNoticeView::sizeHint() const
{
    // Whole pixels: a height of 0.01 takes no row at all.
    return QSize(UIView_Extension::screenWidth(), int(std::floor(m_cellHeight)));
}

void ECOrderAlertNoticeView::paintEvent(QPaintEvent *)
{
    // The footer spans the screen whatever width the table laid it out at.
    const int screen = UIView_Extension::screenWidth();
    // Skipped once the width matches, so the repaint after a resize does not start another.
    if (width() != screen)
        resize(screen, height());
    QPainter painter(this);
    painter.fillRect(rect(), ECOrderOperationStyle::noticeBackground());
}

#include "moc_ECOrderAlertNoticeView.cpp"
