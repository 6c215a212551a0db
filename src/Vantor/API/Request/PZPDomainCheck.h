#pragma once
// Which addresses a mini program's own requests, downloads and uploads may reach: those its
// domain list (from the container's server) names. An address is parsed, not searched as text:
// http or https only (https outside loopback), and its host equal to a listed domain's host or
// below it after a dot; a listed domain that names a port or scheme holds the address to them.

#include <QJsonValue>
#include <QString>
#include <QUrl>

namespace PZPDomainCheck {

// The list kinds of the server's answer.
inline constexpr char kRequestDomain[] = "requestDomain";
inline constexpr char kDownloadDomain[] = "downloadDomain";
inline constexpr char kUploadDomain[] = "uploadDomain";

// The address as the page wrote it, its escapes kept ("%20" stays "%20"); invalid when it
// cannot be read as an address.
QUrl parse(const QString &address);
// Whether `url` may be reached under `domains` (an array of texts, or an object holding one
// under `kind`).
bool allows(const QUrl &url, const QJsonValue &domains, const char *kind);
// The same for the current mini program's stored list.
bool allowsForCurrentApp(const QUrl &url, const char *kind);
// The same for the stored list of `appId` (none for an empty id: nothing is allowed).
bool allowsForApp(const QUrl &url, const QString &appId, const char *kind);
// The mini program a calling page shows: its "pzpAppId" (a page controller's own app); the
// current mini program for a page that names none.
QString appIdOfPage(const QObject *page);

// The property a page controller names its mini program by.
inline constexpr char kPageAppIdProperty[] = "pzpAppId";

} // namespace PZPDomainCheck
