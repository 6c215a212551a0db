#pragma once
// The slide of a bottom sheet in counter billing's pop-ups: the sheet starts out of sight below
// its place, slides up when the pop-up is about to show and back down when it is about to close.
// The pop-up keeps laying the sheet out itself and asks offset() how far below its place the
// sheet is now. Progress follows PZAnimationClock (instant in tests). Owned by its pop-up; GUI
// thread.

#include <QObject>
#include <QPointer>

#include <functional>
#include "QNLatestRequest.h"

class QWidget;

class ECOpenBillSheetSlide : public QObject
{
    Q_OBJECT
public:
    static constexpr double kSlideSeconds = 0.25;

    // `relayout` places the sheet again; it runs on every step of a slide.
    ECOpenBillSheetSlide(QWidget *popup, std::function<void()> relayout);

    // 0 out of sight, 1 in place.
    double shown() const { return m_shown; }
    // Pixels below its place for a slide over `distance`.
    int offset(int distance) const;
    bool isSliding() const { return m_sliding; }

    void slideIn();
    void slideOut();

private:
    void slideTo(double target);

    QPointer<QWidget> m_popup;
    std::function<void()> m_relayout;
    double m_shown = 0;
    bool m_sliding = false;
    QNLatestRequest m_requests;
};
