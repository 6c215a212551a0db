#pragma once
// The material filter page of the guide task's material list: the material filter whose
// sections come from the list's built-in definition (handed over as filterListResponse) instead
// of the server. GUI thread; owned by the list's drawer.

#include "ECMateFilterViewController.h"
#include "ECMaterialLIstFilterViewModel.h"

#include <QVariantMap>

#include <memory>

class ECMaterialListFilterController : public ECMateFilterViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMaterialListFilterController(QWidget *parent = nullptr);
    ~ECMaterialListFilterController() override;

    ECMaterialLIstFilterViewModel *viewModel() override;
    QVariantMap filterListResponse() const { return m_filterListResponse; }
    // Also the view model's.
    void setFilterListResponse(const QVariantMap &response);

private:
    std::unique_ptr<ECMaterialLIstFilterViewModel> m_listViewModel;
    QVariantMap m_filterListResponse;
};
