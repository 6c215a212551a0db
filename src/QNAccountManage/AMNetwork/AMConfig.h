#pragma once
// Addresses of the account server's agreement pages (service agreement, privacy policy,
// registration agreement) under the current environment's HTML base. The privacy-policy address
// delivered by the server is kept in user defaults ("am_secret_url"). Main thread.

#include <QString>
#include <optional>

inline constexpr const char *AMSecretUrlKey = "am_secret_url";

class AMConfig
{
public:
    static QString service_url();
    // The stored server address when there is one, else the environment's default page.
    static QString secret_url();
    // Stores the given address; nothing (or a null text) stores the default page as it is now.
    static void setSecret_url(const std::optional<QString> &url);
    static QString register_url();
};
