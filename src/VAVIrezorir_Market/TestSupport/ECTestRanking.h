#pragma once
// Scenario set-up for the ranking activity tests: the sandbox gateway signed in as the
// e-commerce account (10006), a case started at a store with nothing left on the gateway or the
// screen, the ranking service's clock fixed, and one load of a list view model awaited.
// GUI thread.

#include "QNTestListLoad.h"

#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class SandboxGateway;

namespace ECTestRanking {
// 2026-12-20 10:00:00 UTC+8, the ranking service's and the app's clock in every case.
inline constexpr qint64 kNowMs = 1797732000000;
inline constexpr int kPatienceMs = 30000;

// The gateway with "lumexor" and "zodud" pointed at it and the session acting as account 10006;
// null when it could not start.
std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir);
// Acts as `storeId` (the merchant scene), clears fixtures, behaviours, received requests,
// toasts and indicators, resets the ranking service to its fixtures at kNowMs and fixes the
// app's clock there too (UTC+8), and signs account 10006 in again as of that clock.
void beginCase(SandboxGateway &gateway, const QString &storeId = QStringLiteral("7001"));
// Fixes the app's clock at `ms` with the session signed in again as of then.
void setAppClock(SandboxGateway &gateway, qint64 ms);

// One page of a list view model loaded and awaited; the case fails when no answer comes.
using QNTestListLoad::ListLoad;
template<class ViewModel>
ListLoad loadList(ViewModel &vm, bool isHeader)
{
    return QNTestListLoad::loadList(vm, isHeader, kPatienceMs);
}
} // namespace ECTestRanking
