#pragma once
// Gets one current position of the device for its caller: asks for the location permission
// when the user was never asked, starts updates, hands the first non-zero coordinate to the
// callbacks and stops. A refused permission offers the way to the system settings. Not shared:
// each caller keeps the wrapper it got for as long as it waits; destroying it stops the
// updates. GUI thread.

#include "LocationManager.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNTencentLBSManage : public QObject
{
    Q_OBJECT
public:
    using LocationBlock = std::function<void(const QString &latitude, const QString &longitude)>;
    using LocationInfoBlock = std::function<void(bool success, const std::optional<platform::GeoLocation> &location)>;

    static std::unique_ptr<QNTencentLBSManage> manage();
    ~QNTencentLBSManage() override;

    quint64 requestLevel() const { return m_requestLevel; }
    // Takes effect only before the first start.
    void setRequestLevel(quint64 level) { m_requestLevel = level; }
    // Created on the first start.
    platform::LocationManager *locationManager() const { return m_locationManager.get(); }

    void startLoaction(LocationBlock block);
    void startLoactionInfo(LocationInfoBlock block);

    // "%f" of a coordinate: six digits after the point, whatever the user's locale.
    static QString coordinateText(double value);

private:
    QNTencentLBSManage() = default;
    void start();
    void didUpdateLocation(const platform::GeoLocation &location);
    void didFail(platform::LocationManager::Error error);

    quint64 m_requestLevel = 0;
    std::unique_ptr<platform::LocationManager> m_locationManager;
    LocationBlock m_lblock;
    LocationInfoBlock m_linfoblock;
};
