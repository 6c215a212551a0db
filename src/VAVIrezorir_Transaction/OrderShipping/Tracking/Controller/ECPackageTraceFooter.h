#pragma once
// The logistics trace that a package tab or the single-package logistics page shows under its rows:
// the trace made for one package and the footer that holds it. The footer belongs to the table it
// is set on and the trace to the footer. GUI thread.

#include <QString>

struct ECOrderBeatchLogisticsOrderModel;
class ECOrderLogisticsflowController;
class QNTableView;
class QWidget;

namespace ECPackageTraceFooter {
// A trace of `package` on the new express interface, for `orderNo` and the receiver's `phoneNo`;
// not loaded yet.
ECOrderLogisticsflowController *newTrace(const QString &orderNo, const QString &phoneNo,
                                         const ECOrderBeatchLogisticsOrderModel &package);

// A footer `width` wide that clips `trace`, pinned to its four edges, until the trace knows its
// height; set as `table`'s footer and returned.
QWidget *pinInFooter(QNTableView *table, ECOrderLogisticsflowController *trace, int width,
                     const QString &objectName = QString());
} // namespace ECPackageTraceFooter
