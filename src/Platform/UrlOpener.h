#pragma once
// Hands an address to the system's opener: a web page, the app store's page of the app, a
// phone call. Only http(s), "tel:" and the store scheme are ever opened, whatever a server sent.
// Tests install a handler that records instead of opening. GUI thread.

#include <QUrl>

#include <functional>

namespace platform {
class UrlOpener
{
public:
    using Handler = std::function<bool(const QUrl &url)>;

    // Whether the address is of a kind the app opens (it may still fail to open).
    static bool canOpen(const QUrl &url);
    // false for an address canOpen refuses, or when the system could not open it.
    static bool open(const QUrl &url);
    // Replaces the system's opener (tests); an empty handler restores it.
    static void setHandler(Handler handler);
};
} // namespace platform
