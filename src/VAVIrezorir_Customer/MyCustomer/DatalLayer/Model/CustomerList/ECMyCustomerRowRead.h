#pragma once
// A hand reader for the customer list's answer (its `data`: the page of rows, the counts and the
// sort options), which the list reads on every page it takes in. Gives exactly the records
// QNModelMapper::map gives (same fields, same leniency:
// numbers as text and text as numbers convert, missing or null fields keep the default, a
// value of the wrong kind leaves the field); only faster, by finding the row's keys in one pass
// and reading the fields directly instead of through the meta-object. The records have no
// setters, so the order of the fields does not matter. Plain functions; any thread.

#include "ECMyCustomerPageListModel.h"

#include <QJsonObject>

namespace ECMyCustomerRowRead {
ECMyCustomerDataModel answer(const QJsonObject &json);
ECMyCustomerSortFildModel sortOption(const QJsonObject &json);
ECMyCustomerPageListModel row(const QJsonObject &json);
ECMyCustomerUserOperationListModel operation(const QJsonObject &json);
ECMyCustomerTagListModel tag(const QJsonObject &json);
} // namespace ECMyCustomerRowRead
