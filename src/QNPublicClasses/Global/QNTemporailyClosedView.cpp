/*
 * Keeps one state for the whole process, holding the presenter, the last message and the on-screen
 * flag. show() stores and logs the message before it calls the presenter, so lastMessage() is
 * already current inside it; show() neither reads nor sets the flag, which changes only through
 * setShowing().
 */
#include "QNTemporailyClosedView.h"

#include "QNLog.h"
#include "QNUserDefaults.h"

namespace {
struct ClosedViewState
{
    QNTemporailyClosedView::Presenter presenter;
    QString last;
    bool showing = false;
};

ClosedViewState &closedViewState()
{
    // Built on first use, so a call made during another file's static initialisation still finds
    // it ready.
    static ClosedViewState s;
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
    closedViewState().last = m_message;
    QNLog(QStringLiteral("temporarily closed -> %1").arg(m_message));
    if (closedViewState().presenter)
        closedViewState().presenter(m_message);
}

void QNTemporailyClosedView::setPresenter(Presenter p) { closedViewState().presenter = std::move(p); }

QString QNTemporailyClosedView::lastMessage() { return closedViewState().last; }

bool QNTemporailyClosedView::isShowing() { return closedViewState().showing; }

void QNTemporailyClosedView::setShowing(bool showing) { closedViewState().showing = showing; }

bool QNTemporailyClosedView::isLiveVariant()
{
    return QNUserDefaults::boolForKey(QString::fromLatin1(kLiveVariantKey));
}
