#pragma once
// The ways a change's answer is lost on its way back from the sandbox gateway, for tests of every
// module's pages that send changes (the e-commerce ones name it ECTestLostAnswer): the route's
// handler runs (the change is made), then the answer is held past the engine's time-out, cut in
// half, dropped after its headers or replaced by a proxy's 502 page. The engine's time-out is
// shortened while a case runs, so a held answer times out without a long wait.
// Test-only; GUI thread.

#include "SandboxGateway.h"

#include <QString>
#include <QStringList>

namespace QNTestLostAnswer {

// "held past the time-out", "truncated body", "reset after the change", "502 after the change".
QStringList kinds();
// The behaviour that loses the next answer of a route in that way (once).
SandboxGateway::Behaviour behaviour(const QString &kind);
// Once the route's answer is held (the change is made and waits unanswered), the client gives up
// on it as its time-out does: every JSON request still on its way ends timed out. The case then
// needs no shortened time-out racing a loaded machine, and whatever the page reads next has the
// engine's own patience. False when the answer is not held (within the tests' patience).
bool timeOutHeldAnswer(SandboxGateway &gateway, const QString &routeKey);
// The same for a request a `hold` behaviour parks before the route's handler runs: the change is
// never made, and the client gives up on the request as its time-out does.
bool timeOutHeldRequest(SandboxGateway &gateway, const QString &routeKey);
// The behaviour's kind taken as it comes: the held answer timed out by timeOutHeldAnswer, the
// others arriving broken by themselves. False when the held answer never came to be held.
bool loseAnswer(SandboxGateway &gateway, const QString &routeKey, const QString &kind);
// Shortens the engine's time-outs for one case (0 keeps them); the destructor puts them back
// and lets every held answer go (the case is over: the client has given up on them).
class Scope
{
public:
    explicit Scope(SandboxGateway &gateway, int timeoutMs = 2000);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    SandboxGateway &m_gateway;
    int m_timeoutMs;
    int m_deadlineMs;
};

} // namespace QNTestLostAnswer
