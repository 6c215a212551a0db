/*
 * Swaps in a view model that works from a handed-over definition: setFilterListResponse keeps the
 * definition and passes it to that view model, which is made on first use with the page as its
 * owner.
 */
#include "ECMaterialListFilterController.h"

ECMaterialListFilterController::ECMaterialListFilterController(QWidget *parent) : ECMateFilterViewController(parent) {}

ECMaterialListFilterController::~ECMaterialListFilterController() = default;

ECMaterialLIstFilterViewModel *ECMaterialListFilterController::viewModel()
{
    if (!m_listViewModel)
        m_listViewModel = QNBaseViewModel::viewModelWithVC<ECMaterialLIstFilterViewModel>(this);
    return m_listViewModel.get();
}

void ECMaterialListFilterController::setFilterListResponse(const QVariantMap &response)
{
    m_filterListResponse = response;
    viewModel()->filterListResponse = response;
}

#include "moc_ECMaterialListFilterController.cpp"
