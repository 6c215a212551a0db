#pragma once
// Fetches the signed-in user's permission string from the platform and keeps it encrypted in
// user defaults (AMJurisdictionKeys). Main thread; completions arrive on the main thread.

#include "QNBaseViewModel.h"

#include <functional>
#include <optional>

class QNUserAuthViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kBusiness = "manageapp";
    static constexpr const char *kPath = "/manage/user/getWorkbenchAuthKey";
    static constexpr const char *kPluginPaymentCode = "zoDud#work.pluginPayment#all";
    static constexpr const char *kPluginPaymentAppKey = "PluginPaymentManagement";

    using QNBaseViewModel::QNBaseViewModel;

    // Sends `params` plus requestType 2. On success stores a non-empty permission string
    // (leaving the stored one when the answer has none) and answers true; otherwise false. A
    // success answer that cannot be read (fields of another kind) is a failure: it toasts
    // "数据加载失败，请稍后重试", keeps the stored string and answers false.
    void requestUserAuthWithParams(const std::optional<QVariantMap> &params, std::function<void(bool)> completeBlock);

    // The decrypted permission string; empty when none is stored.
    static QString jurisdictionKeys();
};
