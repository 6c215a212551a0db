#include "QNTemporailyClosedView.h"

#include "QNLog.h"
#include "QNUserDefaults.h"

namespace {
struct State
{
    QNTemporailyClosedView::Presenter presenter;
    QString last;
    bool showing = false;
};

State &state()
{
    static State s;
    return s;
}
} // namespace

QNTemporailyClosedView QNTemporailyClosedView::temporarilyClosedViewWithMessage(const QString &message)
{
    QNTemporailyClosedView view;
    view.m_message = message;
    return view;
}

void QNTemporailyClosedView::show() const
{
    state().last = m_message;
    QNLog(QStringLiteral("temporarily closed -> %1").arg(m_message));
    if (state().presenter)
        state().presenter(m_message);
}

void QNTemporailyClosedView::setPresenter(Presenter p) { state().presenter = std::move(p); }

QString QNTemporailyClosedView::lastMessage() { return state().last; }

bool QNTemporailyClosedView::isShowing() { return state().showing; }

void QNTemporailyClosedView::setShowing(bool showing) { state().showing = showing; }

bool QNTemporailyClosedView::isLiveVariant()
{
    return QNUserDefaults::boolForKey(QString::fromLatin1(kLiveVariantKey));
}
