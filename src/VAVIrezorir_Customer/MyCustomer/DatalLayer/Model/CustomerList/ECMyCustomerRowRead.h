#pragma once
// A hand reader for the customer list's rows, which the list maps ten at a time on every page
// it takes in. Gives exactly the row QNModelMapper::map gives (same fields, same leniency:
// numbers as text and text as numbers convert, missing or null fields keep the default, a
// value of the wrong kind leaves the field); only faster, by finding the row's keys in one pass
// and reading the fields directly instead of through the meta-object. The row has no setters,
// so the order of the fields does not matter. Plain functions; any thread.

#include "ECMyCustomerPageListModel.h"

#include <QJsonObject>

namespace ECMyCustomerRowRead {
ECMyCustomerPageListModel row(const QJsonObject &json);
ECMyCustomerUserOperationListModel operation(const QJsonObject &json);
ECMyCustomerTagListModel tag(const QJsonObject &json);
} // namespace ECMyCustomerRowRead
