#pragma once
// The logistics form that the package edit, retry and edit-logistics pages embed as one row of their
// table: its creation, the cell that carries it, and what a retry takes from it. The form belongs
// to the page that made it; height changes reach the page only while it lives. GUI thread.

#include <QString>

#include <functional>

class ECOrderLogisticsController;
class ECOrderLogisticsViewModel;
class ECRetryExpressOrderViewModel;
class QNBaseGeneralTableController;
class QNTableView;
class QNTableViewCell;
class QWidget;

namespace ECEmbeddedLogisticsForm {
// A new form that fills in what it is given, with its own top space or not; `prepare` sets the
// page's own starting state before the form's height changes reload `page`'s table.
ECOrderLogisticsController *create(QNBaseGeneralTableController *page, bool showTopSpace,
                                   const std::function<void(ECOrderLogisticsController *form)> &prepare = {});

// The table's cell `identifier` with `form` filling it, `width` wide and as tall as the form says.
QNTableViewCell *cell(QNTableView *table, const QString &identifier, ECOrderLogisticsController *form, int width);

// Copies the form's company, service, sender, waybill and whether logistics are needed into `retry`.
void fillRetry(ECRetryExpressOrderViewModel *retry, const ECOrderLogisticsViewModel *form);

// Asks whether to send the waybill again; `confirmed` runs on yes, only while `page` lives.
void askRetry(QWidget *page, std::function<void()> confirmed);
} // namespace ECEmbeddedLogisticsForm
