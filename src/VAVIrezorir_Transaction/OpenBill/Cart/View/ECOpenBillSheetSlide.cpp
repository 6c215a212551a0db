/*
 * Animates one fraction, m_shown, between 0 and 1 and calls m_relayout after each step, so the
 * pop-up can read offset() and place its sheet. Both directions run through slideTo(), where the
 * newest ticket wins.
 */
#include "ECOpenBillSheetSlide.h"

#include "PZViewAnimation.h"

#include <QWidget>

#include <cmath>

ECOpenBillSheetSlide::ECOpenBillSheetSlide(QWidget *popup, std::function<void()> relayout)
    : QObject(popup)
    , m_popup(popup)
    , m_relayout(std::move(relayout))
{
}

int ECOpenBillSheetSlide::offset(int distance) const
{
    // At m_shown 0.25 a distance of 400 gives 300 pixels.
    return int(std::lround((1.0 - m_shown) * distance));
}

void ECOpenBillSheetSlide::slideIn()
{
    slideTo(1.0);
}

void ECOpenBillSheetSlide::slideOut()
{
    slideTo(0.0);
}

void ECOpenBillSheetSlide::slideTo(double target)
{
    if (!m_popup)
        return;
    // A slide that starts while another runs takes over from where the sheet is.
    const QNLatestRequest::Ticket generation = m_requests.next();
    const double from = m_shown;
    m_sliding = true;
    QPointer<ECOpenBillSheetSlide> self(this);
    PZViewAnimation::animate(
        m_popup, kSlideSeconds,
        [self, generation, from, target](double t) {
            if (!self || !generation.isLatest())
                return;
            self->m_shown = from + (target - from) * t;
            if (self->m_relayout)
                self->m_relayout();
        },
        [self, generation] {
            // A superseded slide must not clear the flag, because the newer one is still moving
            // the sheet.
            if (self && generation.isLatest())
                self->m_sliding = false;
        });
}

#include "moc_ECOpenBillSheetSlide.cpp"
