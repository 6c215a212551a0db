#pragma once

#include "SandboxService.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>

// The mini-app publishing server (fixtures "miniapp/packages.json" and the zip files beside it):
// per app key the published version, its zip file and the zip's MD5.
//
// Routes (paths, JSON bodies, answers {"errcode", "message", "data"}):
//   "/miniapp/sdkPublish/publishNewestVersion" {"env", "appKey", "appVersion", "packageVersion"?}:
//       {"isUpdate": false} for an app key with no package, or whose published version equals
//       "packageVersion"; else {"isUpdate": true, "packageUrl", "packageMd5", "updateVersion",
//       "appKey"}. A body without "appKey" text is refused (BadRequestCode).
//   "/miniapp/sdkPublish/publishNewestVersionBatch" {"sdkRequestList": [{"appkey", "env",
//       "appVersion", "packageVersion"?}]}: {"sdkResponseList": one entry as above per item, in
//       order, each with "appKey"}; a list that is no array is refused (BadRequestCode).
//   GET "/miniapp/package/<appKey>.zip": the package's bytes as "application/zip" with its file
//       name suggested; 404 for an unknown app key.
// A package may publish its MD5 in upper case ("md5UpperCase" in the fixture).
//
// Thread-safe: the packages sit behind a lock.
class SandboxMiniAppPublish : public SandboxService
{
public:
    static constexpr const char *SinglePath = "/miniapp/sdkPublish/publishNewestVersion";
    static constexpr const char *BatchPath = "/miniapp/sdkPublish/publishNewestVersionBatch";
    static constexpr const char *PackagePrefix = "/miniapp/package/";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxMiniAppPublish(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // Tests: publish `zip` as `version` of `appKey` (its MD5 computed), or take it off.
    void publish(const QString &appKey, const QJsonValue &version, const QByteArray &zip);
    void unpublish(const QString &appKey);
    // The MD5 the server names for `appKey` (a test may name a wrong one).
    void setPublishedMd5(const QString &appKey, const QString &md5);
    QString publishedMd5(const QString &appKey) const;
    QByteArray zipOf(const QString &appKey) const;

private:
    struct Package
    {
        QJsonValue version;
        QByteArray zip;
        QString md5;
    };
    QJsonObject entryFor(const QString &appKey, const QJsonValue &packageVersion, const QString &base) const;

    const QString m_dir;
    mutable std::mutex m_mutex;
    QHash<QString, Package> m_packages;
};
