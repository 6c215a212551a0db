#pragma once
// The separator row of a pickup customer's awaiting-verification list: it stands between the
// orders carrying the searched pickup code and the person's other orders, and counts the latter.
//
// Rows of a list are held as QNBaseModelPtr, which carries no run-time type; a separator row
// therefore knows it is one: every live instance is noted, so isAdaptCell() tells a separator
// from an order record of the same list without a cast. Thread-safe.

#include "QNBaseModel.h"

#include <QMetaType>

#include <memory>

struct ECVerificationOrderListAdaptCellModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 count MEMBER count)

public:
    qint64 count = 0; // the orders after this row

    ECVerificationOrderListAdaptCellModel();
    ECVerificationOrderListAdaptCellModel(const ECVerificationOrderListAdaptCellModel &other);
    ECVerificationOrderListAdaptCellModel &operator=(const ECVerificationOrderListAdaptCellModel &other) = default;
    ~ECVerificationOrderListAdaptCellModel();

    // Whether the row is a separator row (null is not).
    static bool isAdaptCell(const QNBaseModel *row);
    static bool isAdaptCell(const std::shared_ptr<QNBaseModel> &row) { return isAdaptCell(row.get()); }

    bool operator==(const ECVerificationOrderListAdaptCellModel &) const = default;
};

using ECVerificationOrderListAdaptCellModelPtr = std::shared_ptr<ECVerificationOrderListAdaptCellModel>;
Q_DECLARE_METATYPE(ECVerificationOrderListAdaptCellModel)
