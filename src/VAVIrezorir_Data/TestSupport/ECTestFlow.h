#pragma once
// Shared steps of the trade and passenger-flow page tests: a chosen filter option as the hub
// hands it over, the page pushed by its class name as the hub creates it, and the parts of the
// page's chart a user sees (its title and x labels). GUI thread.

#include "ECStatisticsFiltrateTypeItemModel.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

class QNWave;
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

// The x labels the chart shows now (its visible labels, left to right).
QStringList shownLabels(const QNWave *wave);
} // namespace ECTestFlow
