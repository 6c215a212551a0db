/*
 * Turns the signals of a QGeoPositionInfoSource into latitude and longitude pairs, or one of three
 * error words, for the caller's two callbacks. openPositionFeed creates the source and hands it to
 * the feed, which owns it from then on. start() sets the source and a single-shot timer going
 * together, and the next position or error from the source disarms that timer.
 */
#include "QNPositioningPlugin.h"

#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QTimer>

namespace {

class QNPositionFeed : public platform::PositionFeed
{
public:
    QNPositionFeed(QGeoPositionInfoSource *source, std::function<void(double, double)> onPosition,
                   std::function<void(const QString &)> onError)
        : m_source(source), m_onPosition(std::move(onPosition)), m_onError(std::move(onError))
    {
        m_watchdog.setSingleShot(true);
        // The source keeps running after a time-out, so a position that comes late still reaches
        // m_onPosition.
        QObject::connect(&m_watchdog, &QTimer::timeout, m_source, [this] {
            if (m_onError)
                m_onError(QStringLiteral("timeout"));
        });
        QObject::connect(m_source, &QGeoPositionInfoSource::positionUpdated, m_source,
                         [this](const QGeoPositionInfo &info) {
                             // Nothing arms the timer again here: the limit covers the wait for
                             // the first answer after start(), not the gaps between later
                             // positions.
                             m_watchdog.stop();
                             if (m_onPosition && info.coordinate().isValid())
                                 m_onPosition(info.coordinate().latitude(), info.coordinate().longitude());
                         });
        QObject::connect(m_source, &QGeoPositionInfoSource::errorOccurred, m_source,
                         [this](QGeoPositionInfoSource::Error error) {
                             m_watchdog.stop();
                             if (!m_onError)
                                 return;
                             // Only a refused permission is told apart; every other error of the
                             // source becomes "unavailable".
                             m_onError(error == QGeoPositionInfoSource::AccessError ? QStringLiteral("denied")
                                                                                    : QStringLiteral("unavailable"));
                         });
    }

    ~QNPositionFeed() override
    {
        m_watchdog.stop();
        if (m_source)
            m_source->stopUpdates();
        // The source was created without a parent, so the feed has to delete it; its connections,
        // whose lambdas capture this, go with it.
        delete m_source.data();
    }

    void start(int timeoutMs) override
    {
        if (!m_source)
            return;
        m_source->startUpdates();
        // Zero or a negative limit does not mean "wait forever": start(0) arms the timer for 1 ms.
        m_watchdog.start(qMax(1, timeoutMs));
    }

    void stop() override
    {
        m_watchdog.stop();
        if (m_source)
            m_source->stopUpdates();
    }

private:
    QPointer<QGeoPositionInfoSource> m_source;
    std::function<void(double, double)> m_onPosition;
    std::function<void(const QString &)> m_onError;
    QTimer m_watchdog;
};

} // namespace

std::unique_ptr<platform::PositionFeed> QNPositioningPlugin::openPositionFeed(std::function<void(double, double)> onPosition,
                                                                              std::function<void(const QString &)> onError,
                                                                              QString *reason)
{
    QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (!source) {
        // Written only on failure; on success the caller's string stays as it was.
        if (reason)
            *reason = QStringLiteral("no position source");
        return nullptr;
    }
    return std::make_unique<QNPositionFeed>(source, std::move(onPosition), std::move(onError));
}

#include "moc_QNPositioningPlugin.cpp"
