/*
 * Provides the location manager behind create(): the one from an installed factory, or a desktop
 * one that opens a position feed on its first start. The feed's callbacks post to a context object
 * owned by the manager, and the delegate is called from there. The in-memory manager counts calls
 * and passes on what a test reports.
 */
#include "LocationManager.h"

#include "HeavyModules.h"
#include "PositioningService.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <atomic>

namespace platform {
namespace {

LocationManager::Factory &locationFactory()
{
    // Built on first use and empty until setFactory(), which is how create() knows to make the
    // desktop manager.
    static LocationManager::Factory factory;
    return factory;
}

// A desktop has no per-app switch: once asked, the app may use the location.
std::atomic<bool> g_locationAsked{false};

void queueOnGui(QObject *context, std::function<void()> work)
{
    // Queued even on the same thread, so the delegate runs after the current call has returned. Qt
    // discards the call if the context is destroyed first.
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

class DesktopLocationManager : public LocationManager
{
public:
    DesktopLocationManager() : m_context(new QObject) {}
    ~DesktopLocationManager() override
    {
        // The feed must go before the context, because its callbacks hold the context pointer.
        // Deleting the context then drops queued reports, which captured this manager.
        m_feed.reset(); // stops the updates
        delete m_context;
    }

    LocationAuthorization authorizationStatus() const override
    {
        // The flag is shared by the whole process, so a new manager also answers WhenInUse once
        // another one has asked.
        return g_locationAsked ? LocationAuthorization::WhenInUse : LocationAuthorization::NotDetermined;
    }

    void requestWhenInUseAuthorization() override { g_locationAsked = true; }

    void startUpdatingLocation() override
    {
        // The feed is kept across stops and reused. A failed opening leaves it null, so the next
        // start tries again.
        if (!m_feed) {
            PositioningService *service = HeavyModules::positioning();
            QString reason;
            if (service) {
                QObject *context = m_context;
                m_feed = service->openPositionFeed(
                    [this, context](double latitude, double longitude) {
                        queueOnGui(context, [this, latitude, longitude] {
                            if (m_delegate.didUpdateLocation)
                                m_delegate.didUpdateLocation({latitude, longitude});
                        });
                    },
                    [this, context](const QString &error) {
                        // Any text other than "denied" or "timeout" counts as Unavailable.
                        const Error kind = error == QLatin1String("denied")    ? Error::Denied
                                           : error == QLatin1String("timeout") ? Error::TimedOut
                                                                               : Error::Unavailable;
                        queueOnGui(context, [this, kind] {
                            if (m_delegate.didFail)
                                m_delegate.didFail(kind);
                        });
                    },
                    &reason);
            }
            if (!m_feed) {
                // No plugin or no source: the failure path, reported like any other.
                queueOnGui(m_context, [this] {
                    if (m_delegate.didFail)
                        m_delegate.didFail(Error::Unavailable);
                });
                return;
            }
        }
        // The time-out is read at each start, so a change applies from the next one.
        m_feed->start(timeoutMs);
    }

    void stopUpdatingLocation() override
    {
        if (m_feed)
            m_feed->stop();
    }

private:
    QObject *m_context; // queued reports die with the manager
    std::unique_ptr<PositionFeed> m_feed;
};

} // namespace

std::unique_ptr<LocationManager> LocationManager::create()
{
    if (locationFactory())
        return locationFactory()();
    return makeDesktopLocationManager();
}

void LocationManager::setFactory(Factory factory) { locationFactory() = std::move(factory); }

std::unique_ptr<LocationManager> makeDesktopLocationManager() { return std::make_unique<DesktopLocationManager>(); }

void MemoryLocationManager::requestWhenInUseAuthorization()
{
    ++authorizationRequests;
    status = answer;
}

void MemoryLocationManager::startUpdatingLocation()
{
    ++starts;
    updating = true;
}

void MemoryLocationManager::stopUpdatingLocation()
{
    ++stops;
    updating = false;
}

void MemoryLocationManager::report(double latitude, double longitude)
{
    // Dropped unless started and not stopped since; the delegate runs inside this call, not
    // queued.
    if (updating && m_delegate.didUpdateLocation)
        m_delegate.didUpdateLocation({latitude, longitude});
}

void MemoryLocationManager::fail(Error error)
{
    if (updating && m_delegate.didFail)
        m_delegate.didFail(error);
}

} // namespace platform
