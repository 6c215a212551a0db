#pragma once
// The bar above a mini program's page and the keyboard: the title and its colours, the bar shown
// or hidden, the spinner beside the title, the keyboard put away and its height followed. The
// container has no tab bar: its APIs are taken and change nothing. Main thread.

#include "PZPAppApi.h"

#include <QMetaObject>

class PZSetNavigationBarTitleApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSetNavigationBarTitleApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZSetNavigationBarColorApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSetNavigationBarColorApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZShowNavigationBarApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowNavigationBarApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZHideNavigationBarApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZHideNavigationBarApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZShowNavigationBarLoadingApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowNavigationBarLoadingApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZHideNavigationBarLoadingApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZHideNavigationBarLoadingApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZHideKeyboardApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZHideKeyboardApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetSelectedTextRangeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetSelectedTextRangeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZOffKeyboardHeightChangeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOffKeyboardHeightChangeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZShowTabBarApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowTabBarApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZHideTabBarApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZHideTabBarApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZSetTabBarBadgeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSetTabBarBadgeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZRemoveTabBarBadgeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZRemoveTabBarBadgeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZSetTabBarStyleApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSetTabBarStyleApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZSetTabBarItemApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSetTabBarItemApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZShowTabBarRedDotApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZShowTabBarRedDotApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZHideTabBarRedDotApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZHideTabBarRedDotApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};


// Each keyboard change reaches the page through this call's callback, until the next such call
// or offKeyboardHeightChange; at most one is listening.
class PZOnKeyboardHeightChangeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOnKeyboardHeightChangeApi() = default;
    ~PZOnKeyboardHeightChangeApi() override;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    // Ends the listening call's registrations, if any.
    static void stopListening();

private:
    void sendEvent(double duration, double height);
    QMetaObject::Connection m_show;
    QMetaObject::Connection m_hide;
};
