#pragma once
// The device's position as the app sees it. QtPositioning loads its back ends (GeoClue over
// D-Bus, serial NMEA) when a source is first made, so it lives in a plugin
// (qn_positioning_plugin) that HeavyModules loads on the first such call; nothing else in the
// app links it. GUI thread.

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace platform {

// A running position source. Reports come on the GUI thread; after stop() none come.
class PositionFeed
{
public:
    virtual ~PositionFeed() = default;
    // Starts (or keeps) updates; when no position arrives within the time-out, onError gets
    // "timeout" and the updates go on.
    virtual void start(int timeoutMs) = 0;
    virtual void stop() = 0;
};

class PositioningService
{
public:
    virtual ~PositioningService() = default;
    // Null, with the reason, when the machine has no position source.
    virtual std::unique_ptr<PositionFeed> openPositionFeed(std::function<void(double latitude, double longitude)> onPosition,
                                                           std::function<void(const QString &error)> onError,
                                                           QString *reason) = 0;
};

} // namespace platform

#define QN_POSITIONING_SERVICE_IID "qn.platform.PositioningService/1.0"
Q_DECLARE_INTERFACE(platform::PositioningService, QN_POSITIONING_SERVICE_IID)
