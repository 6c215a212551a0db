/*
 * Turns a typed text or a scanned code into a fresh load of the inherited goods list, passing the
 * key and its kind to the view model.
 */
#include "ECNRGoodsSearchListController.h"

#include "ECGoodsSearchEmptyText.h"

ECNRGoodsSearchListController::ECNRGoodsSearchListController(QWidget *parent)
    : ECNRGoodsListController(parent)
{
    viewModel()->listType = ECNRGoodsListViewModel::ListAll;
    setWindowTitle(QStringLiteral("商品搜索"));
}

void ECNRGoodsSearchListController::setSearchKey(const QString &text)
{
    m_searchKey = text;
    // The flag and the key are set before the refresh starts, so the load it triggers sees both.
    viewModel()->isScan = false;
    viewModel()->setSearchKey(text);
    beginHeaderRefresh();
}

void ECNRGoodsSearchListController::setScanKey(const QString &code)
{
    m_scanKey = code;
    viewModel()->isScan = true;
    viewModel()->setScanKey(code);
    beginHeaderRefresh();
}

QString ECNRGoodsSearchListController::descriptionForEmptyDataSet(QNTableView *)
{
    // Without a key there is nothing to quote, so the description stays empty.
    const QString word = viewModel()->highlightKey();
    if (word.isEmpty())
        return QString();
    return ECGoodsSearchEmptyText::markup(word);
}

#include "moc_ECNRGoodsSearchListController.cpp"
