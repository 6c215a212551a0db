#pragma once
// The merchant's currency name and sign that e-commerce requests carry and pages show: read once
// from user defaults (defaults "元" and "￥"), refreshed from the server by queryDefaultCurrency.
// One instance for the process; main thread.

#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

inline constexpr const char *ECCurrencyNameKey = "ECCurrencyNameKey";
inline constexpr const char *ECCurrencySignKey = "ECCurrencySignKey";

// The "currencySetting" record of the merchant-settings answer.
struct ECCurrencySettingInfo
{
    Q_GADGET
    Q_PROPERTY(QString currencyUnit MEMBER currencyUnit)
    Q_PROPERTY(QString currencySign MEMBER currencySign)

public:
    QString currencyUnit;
    QString currencySign;

    bool operator==(const ECCurrencySettingInfo &) const = default;
};

class ECCurrencySetting
{
public:
    static constexpr const char *QueryApiName = "VAVIrezorir.currencySetting.getSimpleMerchantSettingInfo";

    static ECCurrencySetting &sharedmanager();

    ECCurrencySetting(const ECCurrencySetting &) = delete;
    ECCurrencySetting &operator=(const ECCurrencySetting &) = delete;

    // The value in memory; when empty, the stored one, else the default. Set in memory only.
    QString currencyName();
    QString currencySign();
    void setCurrencyName(const QString &name) { m_currencyName = name; }
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }

    // Asks the server for the merchant's currency; non-empty values are stored and taken. A
    // failed or malformed answer changes nothing and shows nothing. `finished` (optional) runs
    // once the answer was handled.
    static void queryDefaultCurrency(std::function<void()> finished = nullptr);

    // Tests: forget the values in memory, so the next read goes to storage again.
    void resetForTesting();

private:
    ECCurrencySetting() = default;
    QString m_currencyName;
    QString m_currencySign;
};

Q_DECLARE_METATYPE(ECCurrencySettingInfo)
