#pragma once
// The chart's touches and the hosting hub's paging, for the trade and passenger-flow pages: the
// hub's pages must not slide while a finger reads the chart. The hub is reached by name, so a
// host without a paging switch (or no host) is simply not told. GUI thread.

#include <QMetaObject>
#include <QWidget>

namespace ECStatisticsFlowPaging {
inline void setHubPaging(QWidget *hub, bool enabled)
{
    if (hub && hub->metaObject()->indexOfMethod("setScrollEnable(bool)") >= 0)
        QMetaObject::invokeMethod(hub, "setScrollEnable", Q_ARG(bool, enabled));
}
} // namespace ECStatisticsFlowPaging
