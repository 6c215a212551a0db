#pragma once
// Shared steps of the trade and passenger-flow page tests: a chosen filter option as the hub
// hands it over, the page pushed by its class name as the hub creates it, loaded as the hub
// loads it and waited on until it settles, the parameters of a route's last request, an answer
// held once, and the parts of the page's chart a user sees (its title and x labels). GUI thread.

#include "ECStatisticsFiltrateTypeItemModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class ECBaseStatisticsController;
class QNBaseViewController;
class QNWave;
class SandboxGateway;
class QNNavigationViewController;
class QWidget;

namespace ECTestFlow {
// The gateway's route keys of the pages' requests.
inline const QString kFlowIndexRoute = QStringLiteral("/zodud/ec/data/queryClientFlowIndex");
inline const QString kFlowChartRoute = QStringLiteral("/zodud/ec/data/queryClientFlowChart");
inline const QString kTradeTransformRoute = QStringLiteral("/zodud/ec/data/queryTradeTransform");
inline const QString kTradeIndexRoute = QStringLiteral("/zodud/ec/data/queryTradeAnalyzeIndex");
inline const QString kTradeChartRoute = QStringLiteral("/zodud/ec/data/queryTradeAnalyzeChart");

// A chosen option of the filter sheet: `value` sent under `requestKey`.
ECStatisticsFiltrateTypeItemModelPtr option(const QString &requestKey, const QJsonValue &value);

// Pushes the page of class `className` from `start` by its class name; null unless it is on top
// of the stack, at rest and shown within the patience.
QWidget *push(QWidget *start, QNNavigationViewController &nav, const QString &className);

// Hands `page` the selection and business view as the hub does, then asks it to load.
void load(ECBaseStatisticsController *page, const QList<ECStatisticsFiltrateTypeItemModelPtr> &selection,
          qint64 bizType = 0);

// Waits, within the patience, until `page` shows no loading view and no request is in flight.
bool settled(const QNBaseViewController *page);

// The "param" object of the last request on `route`; empty when none was sent.
QJsonObject lastParam(const SandboxGateway &gateway, const QString &route);

// Holds the next answer on `route` until the test releases it.
void holdOnce(SandboxGateway &gateway, const QString &route);

// The x labels the chart shows now (its visible labels, left to right).
QStringList shownLabels(const QNWave *wave);
} // namespace ECTestFlow
