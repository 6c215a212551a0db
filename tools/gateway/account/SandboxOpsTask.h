#pragma once

#include "SandboxService.h"

#include <QList>
#include <QString>

#include <mutex>

// The free-trial creation task: each "/manage/registerV2/getNewOpsStatus" answer takes the next
// status of a scripted list as data.status ("1" done, "2" running, anything else failed), over
// the route's fixture (which carries the new store's record and its errMsg), a run-time fixture
// included. With the list used up, the fixture answers as it is. reset() forgets the script.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxOpsTask : public SandboxService
{
public:
    static constexpr const char *StatusPath = "/manage/registerV2/getNewOpsStatus";

    bool handles(const QString &routeKey) const override { return routeKey == QLatin1String(StatusPath); }
    bool claims(const RequestContext &request) const override { return !request.isApi && handles(request.routeKey); }
    SandboxAnswer answer(const RequestContext &request) override;
    // It sets the status on whatever answer the fixtures give, a run-time one included.
    bool yieldsToRuntimeFixtures() const override { return false; }
    void reset() override { script({}); }

    void script(const QList<QString> &statuses);
    int statusesLeft() const;

private:
    mutable std::mutex m_mutex;
    QList<QString> m_statuses; // next first
};
