#pragma once
// The user's consent to the privacy rules and whether the consent prompt is on screen, as kept
// in user defaults. The prompt pages write these values; the sign-in analytics and the one-tap
// page read them. Main thread.

#include <QString>

class AMPrivacyConsent
{
public:
    static constexpr const char *AgreeSecretKey = "app_agreement_secret_key";
    static constexpr const char *PolicyAlertShowingKey = "app_privacy_policyAlert_showing";
    static constexpr const char *CacheSecretVersionKey = "app_cache_secretVersion";

    // Missing values read false.
    static bool isAgreeSecret();
    static bool privacyPolicyShowing();
    static void setAgreeSecret(bool agreed);
    static void setPrivacyPolicyShowing(bool showing);
    // The version the user last agreed to; "-1" when none is stored.
    static QString cachedSecretVersion();
    static void setCachedSecretVersion(const QString &version);
};
