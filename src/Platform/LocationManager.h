#pragma once
// The device's location service as the app's location wrapper uses it: the app's location
// authorisation, a permission request, and updates that end in a location or an error. The
// desktop form asks QtPositioning (through the positioning plugin, loaded on the first start,
// never at launch) with a time-out; a machine without a position source fails at once. A
// desktop has no per-app location switch, so the authorisation turns "when in use" once the
// app has asked. MemoryLocationManager is the double tests install through setFactory().
// GUI thread; reports are always queued, never inside the call that started them.

#include <QString>

#include <functional>
#include <memory>

namespace platform {

enum class LocationAuthorization : int { NotDetermined = 0, Restricted = 1, Denied = 2, Always = 3, WhenInUse = 4 };

struct GeoLocation
{
    double latitude = 0;
    double longitude = 0;
};

class LocationManager
{
public:
    // What ended an attempt: no source on this machine, no answer in time, or refused access.
    enum class Error { Unavailable, TimedOut, Denied };

    struct Delegate
    {
        std::function<void(const GeoLocation &location)> didUpdateLocation;
        std::function<void(Error error)> didFail;
    };

    static constexpr int kDefaultTimeoutMs = 15000;

    virtual ~LocationManager() = default;

    virtual LocationAuthorization authorizationStatus() const = 0;
    virtual void requestWhenInUseAuthorization() = 0;
    virtual void startUpdatingLocation() = 0;
    virtual void stopUpdatingLocation() = 0;

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    qint64 requestLevel = 0;
    QString apiKey; // the location service's key; kept in memory only
    bool pausesLocationUpdatesAutomatically = true;
    int timeoutMs = kDefaultTimeoutMs;

    // A new manager: the installed factory's, else the desktop one.
    static std::unique_ptr<LocationManager> create();
    using Factory = std::function<std::unique_ptr<LocationManager>()>;
    static void setFactory(Factory factory);

protected:
    Delegate m_delegate;
};

// Test double: the test sets the authorisation, sees requests, starts and stops, and reports
// locations and errors as the service would.
class MemoryLocationManager : public LocationManager
{
public:
    LocationAuthorization status = LocationAuthorization::NotDetermined;
    // The status a permission request leaves behind.
    LocationAuthorization answer = LocationAuthorization::WhenInUse;
    int authorizationRequests = 0;
    int starts = 0;
    int stops = 0;
    bool updating = false;

    LocationAuthorization authorizationStatus() const override { return status; }
    void requestWhenInUseAuthorization() override;
    void startUpdatingLocation() override;
    void stopUpdatingLocation() override;

    // As the service reports: only while updating.
    void report(double latitude, double longitude);
    void fail(Error error);
};

std::unique_ptr<LocationManager> makeDesktopLocationManager();

} // namespace platform
