#pragma once
// The guard of answers that can arrive late or out of order (re-pricing, tab switches, paging,
// periods, pictures): only the answer to the newest request of its kind is taken, and none once
// the guard is gone. A request takes a ticket with next(); its answer asks the ticket
// isLatest(). A later next() of the same kind, drop() or the guard's end makes the earlier
// tickets stale; kinds are independent of each other.
//
// The guard is a member of the object that sends the requests, so it ends with its owner. A ticket
// holds the guard's state weakly: a ticket outliving its guard answers false and touches nothing
// that was freed, which is what makes "none after the owner is gone" hold without the answer
// knowing its owner. Owned by its owner; its owner's thread (tickets may be copied into any
// callback, and asked on the owner's thread).
//
//     const QNLatestRequest::Ticket ticket = m_listRequest.next();
//     post(..., [self, ticket](...) { if (!ticket.isLatest()) return; ... });

#include <QString>
#include <QtGlobal>

#include <memory>
#include <type_traits>

class QNLatestRequest
{
    struct State;

public:
    class Ticket
    {
    public:
        Ticket() = default; // belongs to no request: never the newest
        // Whether this is still the newest request of its kind and its guard still exists.
        bool isLatest() const;

    private:
        friend class QNLatestRequest;
        std::weak_ptr<State> m_state;
        int m_kind = 0;
        QString m_name; // a kind named by text (an order number, a code), when not empty
        quint64 m_serial = 0;
    };

    QNLatestRequest();
    ~QNLatestRequest();
    QNLatestRequest(const QNLatestRequest &) = delete;
    QNLatestRequest &operator=(const QNLatestRequest &) = delete;

    // Starts a request of `kind`: its ticket, which makes every earlier ticket of that kind stale.
    Ticket next(int kind = 0);
    template<class Kind, class = std::enable_if_t<std::is_enum_v<Kind>>>
    Ticket next(Kind kind)
    {
        return next(int(kind));
    }
    // Starts a request of a kind named by text (the order or code it asks about); named kinds
    // are independent of each other and of the numbered ones (an empty name is kind 0).
    Ticket next(const QString &name);
    // The ticket of the newest request of `kind`, for a follow-up step of that same request (a
    // second call it chains, a picture it loads), or of the state before any request or after a
    // drop: it goes stale with the next request or drop of that kind.
    Ticket current(int kind = 0) const;
    template<class Kind, class = std::enable_if_t<std::is_enum_v<Kind>>>
    Ticket current(Kind kind) const
    {
        return current(int(kind));
    }
    // Makes the answers of `kind` still on their way stale (a reset, a page closing a panel).
    void drop(int kind = 0);
    template<class Kind, class = std::enable_if_t<std::is_enum_v<Kind>>>
    void drop(Kind kind)
    {
        drop(int(kind));
    }
    void drop(const QString &name);
    // Makes every answer still on its way stale.
    void dropAll();

private:
    std::shared_ptr<State> m_state;
};
