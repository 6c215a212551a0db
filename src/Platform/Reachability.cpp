#include "Reachability.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkInformation>

Q_LOGGING_CATEGORY(lcReachability, "qn.platform.reachability", QtInfoMsg)

namespace platform {

namespace {

constexpr int kNoOverride = -2;

// "Online" only says a route exists; Local and Site are not "Disconnected", so they count as
// unknown (reachable for callers). The transport tells mobile data from Wi-Fi/LAN.
int statusOf(const QNetworkInformation *info)
{
    if (!info)
        return -1;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return 0;
    case QNetworkInformation::Reachability::Online:
        return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? 1 : 2;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        break;
    }
    return -1;
}

} // namespace

QString Reachability::typeWord(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("none");
    case 1:
        return QString();
    case 2:
        return QStringLiteral("wifi");
    default:
        return QStringLiteral("unknow");
    }
}

Reachability &Reachability::instance()
{
    // Created on first use (after the QCoreApplication, on the main thread) and kept for the
    // life of the process.
    static Reachability *reachability = [] {
        auto *r = new Reachability;
        r->start();
        return r;
    }();
    return *reachability;
}

Reachability::Reachability(QObject *parent)
    : QObject(parent)
{
}

void Reachability::start()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        qCDebug(lcReachability) << "no reachability backend; status stays unknown";
        return;
    }
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return;
    auto update = [this, info] {
        const int previous = status();
        m_status = statusOf(info);
        if (status() != previous)
            Q_EMIT statusChanged(status());
    };
    connect(info, &QNetworkInformation::reachabilityChanged, this, update);
    connect(info, &QNetworkInformation::transportMediumChanged, this, update);
    m_status = statusOf(info);
}

int Reachability::status() const
{
    return m_override != kNoOverride ? m_override : m_status;
}

void Reachability::setOverride(int status)
{
    const int previous = this->status();
    m_override = status;
    if (status != previous)
        Q_EMIT statusChanged(status);
}

void Reachability::clearOverride()
{
    const int previous = status();
    m_override = kNoOverride;
    if (status() != previous)
        Q_EMIT statusChanged(status());
}

} // namespace platform
