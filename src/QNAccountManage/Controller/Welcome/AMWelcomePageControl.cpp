/*
 * Paints a centred row of dots, one per page, with the current page in its own colour. The setters
 * store their value and schedule a repaint, and paintEvent() derives the layout from the stored
 * values each time. The current page is kept within the page count, or at 0 when there are no
 * pages.
 */
#include "AMWelcomePageControl.h"

#include <QPainter>

#include <algorithm>

AMWelcomePageControl::AMWelcomePageControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AMWelcomePageControl::setNumberOfPages(int pages)
{
    m_numberOfPages = std::max(0, pages);
    // Clamps the current page again for the new count: going from 7 pages to 3 while on page 6
    // leaves page 2.
    setCurrentPage(m_currentPage);
    update();
}

void AMWelcomePageControl::setCurrentPage(int page)
{
    // Zero pages needs its own branch, as std::clamp must not be given an upper bound of -1.
    m_currentPage = m_numberOfPages > 0 ? std::clamp(page, 0, m_numberOfPages - 1) : 0;
    update();
}

void AMWelcomePageControl::setCurrentPageIndicatorTintColor(const QColor &color)
{
    m_currentColor = color;
    update();
}

void AMWelcomePageControl::setPageIndicatorTintColor(const QColor &color)
{
    m_otherColor = color;
    update();
}

void AMWelcomePageControl::paintEvent(QPaintEvent *)
{
    if (m_numberOfPages <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Seven dots take 7 * 7 + 6 * 9 = 103 pixels; in a width of 375 the row starts at 136 and a
    // new dot begins every 16 pixels.
    const int rowWidth = m_numberOfPages * kDotDiameter + (m_numberOfPages - 1) * kDotSpacing;
    const double left = (width() - rowWidth) / 2.0;
    const double top = (height() - kDotDiameter) / 2.0;
    for (int i = 0; i < m_numberOfPages; ++i) {
        painter.setBrush(i == m_currentPage ? m_currentColor : m_otherColor);
        painter.drawEllipse(QRectF(left + i * (kDotDiameter + kDotSpacing), top, kDotDiameter, kDotDiameter));
    }
}
