#include "ECVerificationOrderListAdaptCellModel.h"

#include <QSet>

#include <mutex>

namespace {

// The separator rows alive now, by address: a row leaves the set when it is destroyed, so an
// address reused by another record is never taken for a separator.
struct EclaAdaptCells
{
    std::mutex mutex;
    QSet<const QNBaseModel *> live;
};

EclaAdaptCells &eclaAdaptCells()
{
    static EclaAdaptCells cells;
    return cells;
}

} // namespace

ECVerificationOrderListAdaptCellModel::ECVerificationOrderListAdaptCellModel()
{
    std::lock_guard lock(eclaAdaptCells().mutex);
    eclaAdaptCells().live.insert(this);
}

ECVerificationOrderListAdaptCellModel::ECVerificationOrderListAdaptCellModel(const ECVerificationOrderListAdaptCellModel &other)
    : QNBaseModel(other), count(other.count)
{
    std::lock_guard lock(eclaAdaptCells().mutex);
    eclaAdaptCells().live.insert(this);
}

ECVerificationOrderListAdaptCellModel::~ECVerificationOrderListAdaptCellModel()
{
    std::lock_guard lock(eclaAdaptCells().mutex);
    eclaAdaptCells().live.remove(this);
}

bool ECVerificationOrderListAdaptCellModel::isAdaptCell(const QNBaseModel *row)
{
    if (!row)
        return false;
    std::lock_guard lock(eclaAdaptCells().mutex);
    return eclaAdaptCells().live.contains(row);
}

#include "moc_ECVerificationOrderListAdaptCellModel.cpp"
