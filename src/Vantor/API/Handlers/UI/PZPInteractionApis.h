#pragma once
// The feedback a mini program gives over its own page: toasts, the loading indicator, a modal
// dialog, an action sheet and the question before a back step. The toast and the loading
// indicator each keep the one they showed last, apart from each other, so hideToast never hides
// a loading indicator nor hideLoading a toast. showModal and showActionSheet hold themselves
// until the user decides and answer exactly once. Main thread.

#include "PZPAppApi.h"

#include <QPointer>

class PZPToastHud;

class PZShowToastApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowToastApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    // The toast showToast showed last (gone once it hid).
    static PZPToastHud *hud();
};

class PZHideToastApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZHideToastApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZShowLoadingApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowLoadingApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    // The indicator showLoading showed last (gone once it hid).
    static PZPToastHud *hud();
};

class PZHideLoadingApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZHideLoadingApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZShowModalApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowModalApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZShowActionSheetApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowActionSheetApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZEnableAlertBeforeUnloadApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZEnableAlertBeforeUnloadApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZDisableAlertBeforeUnloadApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDisableAlertBeforeUnloadApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
