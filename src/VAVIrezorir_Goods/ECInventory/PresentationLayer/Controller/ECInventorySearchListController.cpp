#include "ECInventorySearchListController.h"

#include "ECGoodsSearchEmptyText.h"

ECInventorySearchListController::ECInventorySearchListController(QWidget *parent) : ECInventoryController(parent)
{
    setObjectName(QStringLiteral("ECInventorySearchListController"));
}

QString ECInventorySearchListController::descriptionForEmptyDataSet(QNTableView *)
{
    // Before any search (a pull-down of the whole list) there is no key to name: the image alone.
    const QString key = viewModel()->searchKey;
    if (key.isEmpty())
        return QString();
    return ECGoodsSearchEmptyText::markup(key, ECGoodsSearchEmptyText::Quotes::Straight);
}

#include "moc_ECInventorySearchListController.cpp"
