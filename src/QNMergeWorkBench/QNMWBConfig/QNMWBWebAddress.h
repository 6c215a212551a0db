#pragma once
// Addresses of the route table's web items, and the policy of which hosts see the session
// token: only https pages on a host of the build's token list (QNTokenWebHosts; an entry
// ".example.com" also admits its sub-domains). Stateless but for the test override; any thread.

#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QNMWBWebAddress
{
public:
    // The path with the token (only for a token host) and the listed ids of `useParams`, every
    // value fully encoded. Invalid when the text does not form a URL.
    static QUrl webAddressForItem(const QString &parsedPath, const QVariantMap &useParams, const QString &token);
    static bool isTokenHost(const QUrl &url);
    // Replaces the build's host list (tests); an empty list restores it.
    static void setTokenHostsForTesting(const QStringList &hosts);
};
