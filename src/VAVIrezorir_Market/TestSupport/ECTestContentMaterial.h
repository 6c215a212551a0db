#pragma once
// Scenario set-up for the content material tests: the sandbox gateway signed in as the
// e-commerce account (10006), a case started at store 7001 with nothing left on the gateway or
// the screen, the material service back at its fixtures with its clock fixed, and the app's
// clock there too. GUI thread.

#include "QNTestListLoad.h"

#include <QTemporaryDir>

#include <memory>

class SandboxContentMaterial;
class SandboxGateway;

namespace ECTestContentMaterial {
// 2026-12-20 10:00:00 UTC+8, the material service's and the app's clock in every case.
inline constexpr qint64 kNowMs = 1797732000000;
inline constexpr int kPatienceMs = 30000;

// The gateway with "lumexor" and "zodud" pointed at it; null when it could not start.
std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir);
// Clears fixtures, behaviours, received requests, toasts and indicators, resets the material
// service (collections and switches) at kNowMs, fixes the app's clock there (UTC+8) and signs
// account 10006 in again.
void beginCase(SandboxGateway &gateway);
SandboxContentMaterial &service(SandboxGateway &gateway);

using QNTestListLoad::ListLoad;
template<class ViewModel>
ListLoad loadList(ViewModel &vm, bool isHeader)
{
    return QNTestListLoad::loadList(vm, isHeader, kPatienceMs);
}
} // namespace ECTestContentMaterial
