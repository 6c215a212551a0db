#include "DeviceUtil.h"

#include "DeviceInfo.h"

#include <QCoreApplication>
#include <QHash>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QUuid>

namespace {

const QHash<QString, QString> &modelTable()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("iPhone1,1"), QStringLiteral("iPhone 2G (A1203)")},
        {QStringLiteral("iPhone1,2"), QStringLiteral("iPhone 3G (A1241/A1324)")},
        {QStringLiteral("iPhone2,1"), QStringLiteral("iPhone 3GS (A1303/A1325)")},
        {QStringLiteral("iPhone3,1"), QStringLiteral("iPhone 4 (A1332)")},
        {QStringLiteral("iPhone3,2"), QStringLiteral("iPhone 4 (A1332)")},
        {QStringLiteral("iPhone3,3"), QStringLiteral("iPhone 4 (A1349)")},
        {QStringLiteral("iPhone4,1"), QStringLiteral("iPhone 4S (A1387/A1431)")},
        {QStringLiteral("iPhone5,1"), QStringLiteral("iPhone 5 (A1428)")},
        {QStringLiteral("iPhone5,2"), QStringLiteral("iPhone 5 (A1429/A1442)")},
        {QStringLiteral("iPhone5,3"), QStringLiteral("iPhone 5c (A1456/A1532)")},
        {QStringLiteral("iPhone5,4"), QStringLiteral("iPhone 5c (A1507/A1516/A1526/A1529)")},
        {QStringLiteral("iPhone6,1"), QStringLiteral("iPhone 5s (A1453/A1533)")},
        {QStringLiteral("iPhone6,2"), QStringLiteral("iPhone 5s (A1457/A1518/A1528/A1530)")},
        {QStringLiteral("iPhone7,1"), QStringLiteral("iPhone 6 Plus (A1522/A1524)")},
        {QStringLiteral("iPhone7,2"), QStringLiteral("iPhone 6 (A1549/A1586)")},
        {QStringLiteral("iPod1,1"), QStringLiteral("iPod Touch 1G (A1213)")},
        {QStringLiteral("iPod2,1"), QStringLiteral("iPod Touch 2G (A1288)")},
        {QStringLiteral("iPod3,1"), QStringLiteral("iPod Touch 3G (A1318)")},
        {QStringLiteral("iPod4,1"), QStringLiteral("iPod Touch 4G (A1367)")},
        {QStringLiteral("iPod5,1"), QStringLiteral("iPod Touch 5G (A1421/A1509)")},
        {QStringLiteral("iPad1,1"), QStringLiteral("iPad 1G (A1219/A1337)")},
        {QStringLiteral("iPad2,1"), QStringLiteral("iPad 2 (A1395)")},
        {QStringLiteral("iPad2,2"), QStringLiteral("iPad 2 (A1396)")},
        {QStringLiteral("iPad2,3"), QStringLiteral("iPad 2 (A1397)")},
        {QStringLiteral("iPad2,4"), QStringLiteral("iPad 2 (A1395+New Chip)")},
        {QStringLiteral("iPad2,5"), QStringLiteral("iPad Mini 1G (A1432)")},
        {QStringLiteral("iPad2,6"), QStringLiteral("iPad Mini 1G (A1454)")},
        {QStringLiteral("iPad2,7"), QStringLiteral("iPad Mini 1G (A1455)")},
        {QStringLiteral("iPad3,1"), QStringLiteral("iPad 3 (A1416)")},
        {QStringLiteral("iPad3,2"), QStringLiteral("iPad 3 (A1403)")},
        {QStringLiteral("iPad3,3"), QStringLiteral("iPad 3 (A1430)")},
        {QStringLiteral("iPad3,4"), QStringLiteral("iPad 4 (A1458)")},
        {QStringLiteral("iPad3,5"), QStringLiteral("iPad 4 (A1459)")},
        {QStringLiteral("iPad3,6"), QStringLiteral("iPad 4 (A1460)")},
        {QStringLiteral("iPad4,1"), QStringLiteral("iPad Air (A1474)")},
        {QStringLiteral("iPad4,2"), QStringLiteral("iPad Air (A1475)")},
        {QStringLiteral("iPad4,3"), QStringLiteral("iPad Air (A1476)")},
        {QStringLiteral("iPad4,4"), QStringLiteral("iPad Mini 2G (A1489)")},
        {QStringLiteral("iPad4,5"), QStringLiteral("iPad Mini 2G (A1490)")},
        {QStringLiteral("iPad4,6"), QStringLiteral("iPad Mini 2G (A1491)")},
        {QStringLiteral("i386"), QStringLiteral("iPhone Simulator")},
        {QStringLiteral("x86_64"), QStringLiteral("iPhone Simulator")},
    };
    return table;
}

QString formatHardwareAddress(const QString &address)
{
    // Qt already gives "AA:BB:..."; normalise to six upper-case pairs.
    const QStringList parts = address.split(QLatin1Char(':'));
    if (parts.size() != 6)
        return {};
    QStringList out;
    for (const QString &p : parts) {
        bool ok = false;
        const uint byte = p.toUInt(&ok, 16);
        if (!ok || byte > 0xff)
            return {};
        out.append(QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper());
    }
    return out.join(QLatin1Char(':'));
}

} // namespace

QString DeviceUtil::appVersion() { return QCoreApplication::applicationVersion(); }

QString DeviceUtil::buildVersion()
{
    if (const QCoreApplication *app = QCoreApplication::instance()) {
        const QString build = app->property("buildVersion").toString();
        if (!build.isEmpty())
            return build;
    }
    return appVersion();
}

QString DeviceUtil::systemVersion() { return platform::DeviceInfo::osVersion(); }

QString DeviceUtil::deviceInfo() { return QSysInfo::productType(); }

QString DeviceUtil::idfvString() { return platform::DeviceInfo::installUuid().toUpper(); }

QString DeviceUtil::commonLanguangeUUID() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QString> DeviceUtil::macString()
{
    const QNetworkInterface en0 = QNetworkInterface::interfaceFromName(QStringLiteral("en0"));
    if (en0.isValid()) {
        const QString text = formatHardwareAddress(en0.hardwareAddress());
        if (!text.isEmpty())
            return text;
    }
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack) || !iface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        const QString text = formatHardwareAddress(iface.hardwareAddress());
        if (!text.isEmpty() && text != QLatin1String("00:00:00:00:00:00"))
            return text;
    }
    return std::nullopt;
}

QString DeviceUtil::modelNameForIdentifier(const QString &identifier)
{
    return modelTable().value(identifier, identifier);
}

QString DeviceUtil::getCurrentDeviceModel(const QString &)
{
    return modelNameForIdentifier(platform::DeviceInfo::machineModel());
}

QString DeviceUtil::appInfo()
{
    return QStringLiteral("%1@%2@%3@%4@%5")
        .arg(appVersion(), QStringLiteral("ios"), systemVersion(), getCurrentDeviceModel(), buildVersion());
}
