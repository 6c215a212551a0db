/*
 * Turns a store name into a fresh first-page load of the inherited stock list, and builds the
 * empty-list text from that same key.
 */
#include "ECInventorySearchDetailController.h"

#include "ECGoodsSearchEmptyText.h"

ECInventorySearchDetailController::ECInventorySearchDetailController(QWidget *parent)
    : ECInventoryDetailController(parent)
{
    setObjectName(QStringLiteral("ECInventorySearchDetailController"));
}

void ECInventorySearchDetailController::setSearchKey(const QString &searchKey)
{
    m_searchKey = searchKey;
    // The key has to be in the view model before the refresh starts; setting the same key again
    // still reloads.
    viewModel()->searchKey = searchKey;
    refreshFromFirstPage();
}

QString ECInventorySearchDetailController::descriptionForEmptyDataSet(QNTableView *)
{
    const QString key = viewModel()->searchKey;
    if (key.isEmpty())
        return QString();
    return ECGoodsSearchEmptyText::markup(key, ECGoodsSearchEmptyText::Quotes::Straight);
}

#include "moc_ECInventorySearchDetailController.cpp"
