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

    // Shown when the user's answer to the prompt could not be saved: it holds for this run, and
    // the prompt asks again at the next start.
    static constexpr const char *NotStoredMessage = "您的选择未能保存，下次启动时将再次询问，请检查存储空间或数据目录权限";

    // Missing values read false. The setters answer whether the value reached the file.
    static bool isAgreeSecret();
    static bool privacyPolicyShowing();
    static bool setAgreeSecret(bool agreed);
    static bool setPrivacyPolicyShowing(bool showing);
    // The version the user last agreed to; "-1" when none is stored.
    static QString cachedSecretVersion();
    static bool setCachedSecretVersion(const QString &version);
};
