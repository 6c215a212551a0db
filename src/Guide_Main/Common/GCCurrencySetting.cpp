/*
 * Serves the currency sign and name from optionals filled on first read, so a later change in the
 * user defaults goes unnoticed until resetForTesting clears them.
 */
#include "GCCurrencySetting.h"

#include "QNUserDefaults.h"

namespace {
QString gcCurrencyStored(const char *key, const QString &fallback)
{
    const QString stored = QNUserDefaults::strForKey(QLatin1String(key)).value_or(QString());
    return stored.isEmpty() ? fallback : stored;
}
} // namespace

GCCurrencySetting &GCCurrencySetting::sharedmanager()
{
    static GCCurrencySetting instance;
    return instance;
}

QString GCCurrencySetting::currencySign()
{
    // Tests for unset, not empty: a sign given through setCurrencySign, even "", skips the
    // defaults.
    if (!m_sign)
        m_sign = gcCurrencyStored("GCCurrencySignKey", QStringLiteral("￥"));
    return *m_sign;
}

QString GCCurrencySetting::currencyName()
{
    if (!m_name)
        m_name = gcCurrencyStored("GCCurrencyNameKey", QStringLiteral("元"));
    return *m_name;
}

void GCCurrencySetting::resetForTesting()
{
    m_sign.reset();
    m_name.reset();
}
