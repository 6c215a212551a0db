/*
 * Records and logs each non-empty toast message, then hands it to the installed presenter, all
 * through one process-wide state.
 */
#include "PZToastPresenter.h"

#include "QNLog.h"

namespace {
constexpr int kHistoryLimit = 50;

struct State
{
    PZToastPresenter::Presenter presenter;
    QStringList recent;
};

State &state()
{
    static State s;
    return s;
}
} // namespace

void PZToastPresenter::makeToastWithMessage(const QString &message, int seconds)
{
    if (message.isEmpty())
        return;
    auto &s = state();
    s.recent.append(message);
    // Drops the oldest entries: the 51st message pushes out the first.
    while (s.recent.size() > kHistoryLimit)
        s.recent.removeFirst();
    QNLog(QStringLiteral("toast -> %1").arg(message));
    // With no presenter set, the message is still in the history and log, but is not replayed
    // later.
    if (s.presenter)
        s.presenter(message, seconds);
}

void PZToastPresenter::setPresenter(Presenter presenter) { state().presenter = std::move(presenter); }

QStringList PZToastPresenter::recentMessages() { return state().recent; }

void PZToastPresenter::clearRecentMessages() { state().recent.clear(); }
