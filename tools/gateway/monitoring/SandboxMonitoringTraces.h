#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QList>

#include <mutex>

// The monitoring trace server.
//
// Route (plain path): "/apm/transaction", a JSON array of records signed with the monitoring
// sign: keeps the batch and answers {"errcode": "0"}. Refused (SandboxMonitoringSign::
// SignRefusedCode) for a wrong sign, BadRequestCode for a body that is not an array of objects;
// a refused batch is not kept. An errcode "1" answer is the gateway's behaviour knob (the
// batch is then not kept either).
//
// Thread-safe; memory only.
class SandboxMonitoringTraces : public SandboxService
{
public:
    static constexpr const char *Path = "/apm/transaction";
    static constexpr const char *BadRequestCode = "40002";

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    QList<QJsonArray> batches() const;
    // Every record of every batch, in arrival order.
    QJsonArray records() const;

private:
    mutable std::mutex m_lock;
    QList<QJsonArray> m_batches;
};
