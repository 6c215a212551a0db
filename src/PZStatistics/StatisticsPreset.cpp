/*
 * Turns the preset sections into the flat key/value map that goes into an event record. Each
 * section writes its own keys, and StatisticsPreset merges the maps of the sections that are set.
 * Device facts are read in the constructor, while the timestamp is read again each time a map is
 * built.
 */
#include "StatisticsPreset.h"

#include "PZODeviceHelper.h"
#include "QNClock.h"
#include "QNScreen.h"

namespace {
// An unset value leaves its key out altogether, whereas a value set to an empty string is still
// written.
void put(QVariantMap &map, const char *key, const std::optional<QString> &value)
{
    if (value)
        map.insert(QString::fromLatin1(key), *value);
}
} // namespace

QVariantMap StatisticsBusiness::toDictionary() const
{
    QVariantMap map;
    put(map, "stattype", statType);
    put(map, "business", business);
    put(map, "subusiness", subBusiness);
    put(map, "appmarket", appMarket);
    put(map, "pagename", pageName);
    put(map, "elementid", elementId);
    put(map, "eventtype", eventType);
    put(map, "url", url);
    put(map, "pageshowid", pageShowId);
    return map;
}

StatisticsDevice::StatisticsDevice()
{
    PZODeviceHelper *helper = PZODeviceHelper::shared();
    model = helper->deviceModel();
    appVersion = helper->appVersion();
    platformVersion = helper->systemVersion();
    screenWidth = QNScreen::mainScreenWidth();
    screenHeight = QNScreen::mainScreenHeight();
}

qint64 StatisticsDevice::timeStamp() { return QNClock::nowMs(); }

QVariantMap StatisticsDevice::toDictionary() const
{
    // Unlike the optional fields of the other sections, all eight keys are written, even where a
    // string is empty. Two maps from one object can differ in their timestamp.
    return {{QStringLiteral("model"), model},
            {QStringLiteral("platform"), platform},
            {QStringLiteral("screenwidth"), screenWidth},
            {QStringLiteral("screenheight"), screenHeight},
            {QStringLiteral("appversion"), appVersion},
            {QStringLiteral("platformVersion"), platformVersion},
            {QStringLiteral("v"), v},
            {QStringLiteral("timestamp"), timeStamp()}};
}

QVariantMap StatisticsUser::toDictionary() const
{
    QVariantMap map;
    put(map, "bos_id", bosId);
    put(map, "merchant_id", merchantId);
    put(map, "pid", pid);
    put(map, "product_id", productId);
    put(map, "product_instance_id", productInstanceId);
    put(map, "product_version_id", productVersionId);
    put(map, "store_id", storeId);
    put(map, "vid", vid);
    put(map, "vid_type", vidType);
    put(map, "wid", wid);
    return map;
}

StatisticsPreset::StatisticsPreset()
    : device(StatisticsDevice())
{
}

QVariantMap StatisticsPreset::toDictionary() const
{
    // Inserting a map replaces keys already present, so a later section would win. The three
    // sections share no key today; keep it so when adding one.
    QVariantMap map;
    if (business)
        map.insert(business->toDictionary());
    if (device)
        map.insert(device->toDictionary());
    if (user)
        map.insert(user->toDictionary());
    return map;
}
