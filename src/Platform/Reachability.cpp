#include "Reachability.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkInformation>

Q_LOGGING_CATEGORY(lcReachability, "qn.platform.reachability", QtInfoMsg)

namespace platform {

namespace {

constexpr int kNoOverride = -2;

bool g_backendHeld = false;
Reachability *g_reachability = nullptr;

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
    if (!g_reachability) {
        g_reachability = new Reachability;
        if (!g_backendHeld)
            g_reachability->start();
    }
    return *g_reachability;
}

void Reachability::holdBackend() { g_backendHeld = true; }

void Reachability::releaseBackend()
{
    g_backendHeld = false;
    if (g_reachability && !g_reachability->m_started)
        g_reachability->start();
}

bool Reachability::backendStarted() { return g_reachability && g_reachability->m_started; }

Reachability::Reachability(QObject *parent)
    : QObject(parent)
{
}

void Reachability::start()
{
    m_started = true;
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
    // Started late (after a hold), callers already follow the status.
    update();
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

#include "moc_Reachability.cpp"
