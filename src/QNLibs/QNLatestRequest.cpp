#include "QNLatestRequest.h"

#include <QHash>

// Each kind counts its requests from 0; drop() counts one more without a request, dropAll()
// counts one more on every kind at once (`base`, so kinds never asked count too). Counts only
// grow, so a ticket once stale never becomes the newest again.
struct QNLatestRequest::State
{
    quint64 base = 0;
    QHash<int, quint64> counts;
    QHash<QString, quint64> namedCounts;

    quint64 countOf(int kind, const QString &name) const
    {
        return base + (name.isEmpty() ? counts.value(kind) : namedCounts.value(name));
    }
    quint64 step(int kind, const QString &name)
    {
        quint64 &count = name.isEmpty() ? counts[kind] : namedCounts[name];
        ++count;
        return countOf(kind, name);
    }
};

bool QNLatestRequest::Ticket::isLatest() const
{
    const std::shared_ptr<State> state = m_state.lock();
    return state && state->countOf(m_kind, m_name) == m_serial;
}

QNLatestRequest::QNLatestRequest()
    : m_state(std::make_shared<State>())
{
}

QNLatestRequest::~QNLatestRequest() = default;

QNLatestRequest::Ticket QNLatestRequest::next(int kind)
{
    Ticket ticket;
    ticket.m_state = m_state;
    ticket.m_kind = kind;
    ticket.m_serial = m_state->step(kind, QString());
    return ticket;
}

QNLatestRequest::Ticket QNLatestRequest::next(const QString &name)
{
    Ticket ticket;
    ticket.m_state = m_state;
    ticket.m_name = name;
    ticket.m_serial = m_state->step(0, name);
    return ticket;
}

QNLatestRequest::Ticket QNLatestRequest::current(int kind) const
{
    Ticket ticket;
    ticket.m_state = m_state;
    ticket.m_kind = kind;
    ticket.m_serial = m_state->countOf(kind, QString());
    return ticket;
}

void QNLatestRequest::drop(int kind)
{
    m_state->step(kind, QString());
}

void QNLatestRequest::drop(const QString &name)
{
    m_state->step(0, name);
}

void QNLatestRequest::dropAll()
{
    ++m_state->base;
}
