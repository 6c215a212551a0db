#pragma once

#include "SandboxService.h"

#include <QJsonObject>

#include <mutex>

// The monitoring strategy server (fixtures "monitoring_strategies.json": "allow", maxCount 5,
// and "refuse", canUpload false).
//
// Route (plain path): "/apm/configManage/info" {"param": {"appKey"}} signed with the monitoring
// sign: {"errcode": "0", "data": {"jsonConfig": the strategy's JSON text}}. Refused
// (SandboxMonitoringSign::SignRefusedCode) for a wrong sign, BadRequestCode without an app key.
// Knobs: useStrategy() picks a fixture strategy, setUnparsable() answers a "jsonConfig" that is
// not JSON; failures go through the gateway's behaviours (httpStatus, errcode).
//
// Thread-safe; memory only.
class SandboxMonitoringStrategy : public SandboxService
{
public:
    static constexpr const char *Path = "/apm/configManage/info";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxMonitoringStrategy(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // "allow" or "refuse" (any name of the fixtures); false for an unknown one.
    bool useStrategy(const QString &name);
    void setUnparsable(bool on);
    int answered() const;

private:
    QJsonObject m_strategies;
    QString m_default;
    mutable std::mutex m_lock;
    QString m_current;
    bool m_unparsable = false;
    int m_answered = 0;
};
