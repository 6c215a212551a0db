#include "QNTemporailyClosedView.h"

#include "QNLog.h"

namespace {
QNTemporailyClosedView::Presenter &presenter()
{
    static QNTemporailyClosedView::Presenter p;
    return p;
}

QString &last()
{
    static QString message;
    return message;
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
    last() = m_message;
    QNLog(QStringLiteral("temporarily closed -> %1").arg(m_message));
    if (presenter())
        presenter()(m_message);
}

void QNTemporailyClosedView::setPresenter(Presenter p) { presenter() = std::move(p); }

QString QNTemporailyClosedView::lastMessage() { return last(); }
