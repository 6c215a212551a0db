#pragma once
// The positioning service on QtPositioning: one default position source per feed, with a
// watchdog for the time-out (a source that never answers reports nothing by itself).

#include "PositioningService.h"

#include <QObject>

class QNPositioningPlugin : public QObject, public platform::PositioningService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QN_POSITIONING_SERVICE_IID)
    Q_INTERFACES(platform::PositioningService)
public:
    std::unique_ptr<platform::PositionFeed> openPositionFeed(std::function<void(double, double)> onPosition,
                                                             std::function<void(const QString &)> onError,
                                                             QString *reason) override;
};
