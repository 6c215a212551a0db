#pragma once
// The currency sign and name of the guide's price texts, one instance for the process. Read
// once from the user defaults ("GCCurrencySignKey", "GCCurrencyNameKey"), "￥" and "元" when
// nothing is stored, and kept. Main thread.

#include <QString>
#include <optional>

class GCCurrencySetting
{
public:
    static GCCurrencySetting &sharedmanager();
    GCCurrencySetting(const GCCurrencySetting &) = delete;
    GCCurrencySetting &operator=(const GCCurrencySetting &) = delete;

    QString currencySign();
    QString currencyName();
    void setCurrencySign(const QString &sign) { m_sign = sign; }
    void setCurrencyName(const QString &name) { m_name = name; }
    static void queryDefaultCurrency() {}

    // Tests: forget the kept values so the next read looks at the defaults again.
    void resetForTesting();

private:
    GCCurrencySetting() = default;
    std::optional<QString> m_sign;
    std::optional<QString> m_name;
};
