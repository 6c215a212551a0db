#pragma once

#include "SandboxService.h"

#include <QString>

// The gateway's file and page routes, which need no session (SandboxGateway.h names them):
// GET "/download/<name>" and the receipt previews' static host answer fixtures "files/<name>",
// POST "/upload" (and the media centre's development host "/file/upload") echoes a multipart
// form, GET "/web/<name>", "/bi/..." and "[/manageapp]/resources/<name>" answer pages of fixtures
// "web/". Names from the request never leave their fixtures folder.
//
// Stateless apart from the fixture files; thread-safe.
class SandboxFiles : public SandboxService
{
public:
    explicit SandboxFiles(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir)) {}

    // Whether the request is one of these routes: the gateway asks before its session check.
    static bool isFileRequest(const RequestContext &request);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override { return isFileRequest(request); }
    SandboxAnswer answer(const RequestContext &request) override;
    bool yieldsToRuntimeFixtures() const override { return false; }

private:
    SandboxAnswer download(const RequestContext &request, const QString &path) const;
    static SandboxAnswer upload(const RequestContext &request);
    SandboxAnswer webPage(const QString &path) const;

    const QString m_fixturesDir;
};
