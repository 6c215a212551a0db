#pragma once

#include <QString>
#include <QStringList>

// The gateway's one list of the routes that change state on the server (ship, verify, agree,
// refuse, pay, add or delete a remark, edit a price or a stock ...): every change route its
// services answer, so a service that adds one adds its line here. The generic layer of the
// gateway reads it for whatever it does to every change alike, so a route is marked once here
// and never in its service:
//   - a change that carries the body's top-level "requestId" is done once per signed-in account
//     and id; a repeated id is answered with the first answer and changes nothing
//     (SandboxGateway::handle).
//
// Route keys are given as the gateway names routes: the gateway API name ("VAVIrezorir.goods
// .updatePrice") or the path without "/manageapp"; a path is matched with or without its
// "/zodud" host prefix and leading "/". Pure functions; any thread.
namespace SandboxChangingRoutes {

// The marked route keys of the stores' data, normalised (paths without "/zodud" and without a
// leading "/"): each is judged by the signed-in account's rights at the store its body names.
const QStringList &all();
// The marked changes of the signed-in account's own record (the account server's, judged by the
// session alone): done once per id as the others.
const QStringList &ofAccount();
// The other routes of the services that keep state: their reads, the session's own (signing
// in and out, codes, keys, tokens), which no request id makes once, and the device's
// channels (the push queue, the monitoring's uploads). With all() and
// ofAccount() it names every route of such a service; scripts/check_change_routes.py holds the
// services' sources to that, so a route that changes state is never left off all().
const QStringList &unchanging();
// Whether the route key (as the gateway computes it for a request) is a marked change, of a
// store or of the account.
bool contains(const QString &routeKey);
// Whether the marked change starts a session (sign-up): its one answer per id belongs to the
// device that asked, not to the session the answer begins.
bool startsSession(const QString &routeKey);
// The route key as all() lists it.
QString normalised(const QString &routeKey);

} // namespace SandboxChangingRoutes
