/*
 * Stacks the tabs as child widgets and shows one, or two while a slide runs. The index setter
 * picks the tab, and layoutPages places every page from the current index, the index being left
 * (-1 at rest) and a sideways shift. An animation feeds that shift from one full width down to 0.
 * Pages are held weakly, so a tab deleted elsewhere becomes an empty slot and the other indexes do
 * not move.
 */
#include "ECCustomerDetailPageContentView.h"

#include "ECCustomerDetailStyle.h"
#include "PZAnimationClock.h"

#include <QResizeEvent>
#include <QVariantAnimation>

ECCustomerDetailPageContentView::ECCustomerDetailPageContentView(const QRect &frame, const QList<QWidget *> &childVCs,
                                                                 QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setChildVCs(childVCs);
}

QList<QWidget *> ECCustomerDetailPageContentView::childVCs() const
{
    QList<QWidget *> pages;
    for (const auto &page : m_pages) {
        if (page)
            pages.append(page);
    }
    return pages;
}

void ECCustomerDetailPageContentView::setChildVCs(const QList<QWidget *> &childVCs)
{
    // Tabs dropped from the list stay (hidden) where they are: their page keeps them for later.
    for (const auto &old : std::as_const(m_pages)) {
        if (old && !childVCs.contains(old.data()))
            old->hide();
    }
    m_pages.clear();
    for (QWidget *page : childVCs) {
        // Reparenting hides a widget, so a tab that is already a child is left alone; layoutPages
        // shows the current one again.
        if (page->parentWidget() != this)
            page->setParent(this);
        m_pages.append(page);
    }
    // A shorter list can leave the index past its end; it falls back to the first tab, and stays 0
    // for an empty list.
    if (m_currentIndex >= m_pages.size())
        m_currentIndex = 0;
    layoutPages(0);
}

bool ECCustomerDetailPageContentView::isPaging() const { return m_animation != nullptr; }

void ECCustomerDetailPageContentView::setContentViewCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= m_pages.size())
        return;
    // Stopping early does not emit finished, so the abandoned slide sends no end signal. Deleting
    // it also empties the weak pointer.
    if (m_animation) {
        m_animation->stop();
        delete m_animation;
    }
    // A jump without animation, or to the current tab, emits neither paging signal.
    if (index == m_currentIndex || !animated) {
        m_currentIndex = index;
        m_fromIndex = -1;
        layoutPages(0);
        return;
    }
    m_fromIndex = m_currentIndex;
    m_currentIndex = index;
    Q_EMIT contentViewWillBeginPaging(index);
    const int ms = PZAnimationClock::milliseconds(ECCustomerDetailStyle::kPagingSeconds);
    // With no duration the tab changes at once, but both signals still go out in order.
    if (ms <= 0) {
        m_fromIndex = -1;
        layoutPages(0);
        Q_EMIT contentViewDidEndPaging(m_currentIndex);
        return;
    }
    // Going from tab 0 to tab 2 at width 300 starts the new page at +300; going back starts it at
    // -300.
    const double direction = index > m_fromIndex ? 1.0 : -1.0;
    auto *animation = new QVariantAnimation(this);
    m_animation = animation;
    animation->setStartValue(direction * width());
    animation->setEndValue(0.0);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { layoutPages(value.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        m_fromIndex = -1;
        layoutPages(0);
        // Deletion is deferred because this runs inside the animation's own signal; isPaging()
        // therefore still answers true while the end signal is handled.
        if (m_animation)
            m_animation->deleteLater();
        Q_EMIT contentViewDidEndPaging(m_currentIndex);
    });
    // Puts both pages at the start of the slide before the animation runs.
    layoutPages(direction * width());
    animation->start();
}

void ECCustomerDetailPageContentView::layoutPages(double shift)
{
    // The current tab at `shift` from its rest place; the one left slides out on the other side.
    const double direction = shift > 0 ? 1.0 : -1.0;
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget *page = m_pages.at(i);
        if (!page)
            continue;
        if (i == m_currentIndex) {
            page->setGeometry(int(shift), 0, width(), height());
            page->show();
            page->raise();
        } else if (i == m_fromIndex && shift != 0) {
            // The two pages stay exactly one width apart: at width 300 and shift 120 the new page
            // is at 120 and the old one at 120 - 300 = -180.
            page->setGeometry(int(shift - direction * width()), 0, width(), height());
            page->show();
        } else {
            page->hide();
        }
    }
}

void ECCustomerDetailPageContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // During a slide the next animation step picks up the new size, since layoutPages reads it
    // afresh.
    if (!m_animation)
        layoutPages(0);
}

#include "moc_ECCustomerDetailPageContentView.cpp"
