#pragma once

#include "SandboxService.h"

// What a mini program's own requests reach inside the domain the container server lists for it
// (the gateway's own host and port). No token, no sign: these are the page's plain calls.
//   "/miniDomain/echo" any method: {"method", "path", "headers" (lower-case names), "query",
//       "body" (text)} and the header "Set-Cookie: pzp_echo=1; Path=/".
//   "/miniDomain/status/<code>": that status, body {"status": code}.
//   "/miniDomain/type?type=<content type>[&charset=<name>]&body=<text>": the body under that
//       content type (";charset=<name>" added when named; an empty body when "body" is absent).
//   "/miniDomain/download/<name>[?type=<content type>]": kDownloadSize bytes of a fixed pattern,
//       "application/octet-stream" unless a type is named.
//   "/miniDomain/upload" multipart: {"fields": {name: text}, "files": [{"field", "filename",
//       "contentType", "size", "md5"}]}.
//   "/miniDomain/slow?ms=<n>": answers {"slow": true} after n ms (default 5000).
class SandboxMiniDomainServer : public SandboxService
{
public:
    static constexpr int kDownloadSize = 65536;
    // The bytes "/miniDomain/download/" serves.
    static QByteArray downloadBytes();

    bool handles(const QString &route) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
};
