/*
 * Serves the currency name and sign from memory, filling each from user defaults or a fixed
 * default when it is empty, and replaces them from a server answer. The answer's record must pass
 * a shape check as a whole before any of it is taken. Storage and memory are then written
 * together, so they agree and a later start finds the same value.
 */
#include "ECCurrencySetting.h"

#include "QNModelShape.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNUserDefaults.h"

#include <QJsonObject>

namespace {
QString ecCurrencyRead(QString &held, const char *key, const QString &fallback)
{
    // Empty means not read yet, so setting an empty value leads back to storage as well. The
    // fallback is held too: with nothing stored, the first read keeps "元" and later reads skip
    // storage.
    if (held.isEmpty()) {
        const QString stored = QNUserDefaults::strForKey(QString::fromLatin1(key)).value_or(QString());
        held = stored.isEmpty() ? fallback : stored;
    }
    return held;
}

// Non-empty values of the answer's record are stored and taken; anything else changes nothing.
void ecCurrencyTake(const QJsonValue &record)
{
    // The sign goes on every amount: a setting of other kinds, or a sign in markup, changes
    // nothing.
    if (!QNModelShape::readable<ECCurrencySettingInfo>(
            record, {{}, {}, {QStringLiteral("currencyUnit"), QStringLiteral("currencySign")}}))
        return;
    const auto info = QNModelMapper::map<ECCurrencySettingInfo>(record.toObject());
    auto &setting = ECCurrencySetting::sharedmanager();
    // Name and sign are taken independently: an empty unit with the sign "$" replaces the sign and
    // leaves the name.
    if (!info.currencyUnit.isEmpty()) {
        QNUserDefaults::setStr(info.currencyUnit, QString::fromLatin1(ECCurrencyNameKey));
        setting.setCurrencyName(info.currencyUnit);
    }
    if (!info.currencySign.isEmpty()) {
        QNUserDefaults::setStr(info.currencySign, QString::fromLatin1(ECCurrencySignKey));
        setting.setCurrencySign(info.currencySign);
    }
}
} // namespace

ECCurrencySetting &ECCurrencySetting::sharedmanager()
{
    static ECCurrencySetting instance;
    return instance;
}

QString ECCurrencySetting::currencyName()
{
    return ecCurrencyRead(m_currencyName, ECCurrencyNameKey, QStringLiteral("元"));
}

QString ECCurrencySetting::currencySign()
{
    return ecCurrencyRead(m_currencySign, ECCurrencySignKey, QStringLiteral("￥"));
}

void ECCurrencySetting::resetForTesting()
{
    m_currencyName.clear();
    m_currencySign.clear();
}

void ECCurrencySetting::queryDefaultCurrency(std::function<void()> finished)
{
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryApiName), QString(), QVariantMap(), false,
        [finished](const PZNetworkResponseModel &response) {
            // Runs before `finished`, so the callback already reads the new currency.
            ecCurrencyTake(response.data.toObject().value(QStringLiteral("currencySetting")));
            if (finished)
                finished();
        },
        [finished](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (finished)
                finished();
        });
}

#include "moc_ECCurrencySetting.cpp"
