#pragma once
// "选择物流公司": the express companies of a channel, 10 a page with pull-to-refresh and
// load-more, the current company checked. A tap chooses an entry and goes back; an entry whose
// electronic waybill numbers come from a quota is chosen only while its quota has numbers left
// (otherwise "单号剩余量0" and the list stays). The list (its view model) may be shared with the
// page that opens the picker, so a second visit shows what the first one read. GUI thread; owned
// by its navigation stack.

#include "ECExpressTypeViewModel.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrderLogisticsPickerController.h"

#include <functional>
#include <memory>
#include <optional>

class ECExpressTypeController : public ECOrderLogisticsInternal::ECOrderLogisticsPickerController
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECExpressesModel &company)>;

    // The table is always grouped.
    Q_INVOKABLE explicit ECExpressTypeController(QWidget *parent = nullptr);
    ~ECExpressTypeController() override;

    // Made on first use unless the opener handed one over.
    ECExpressTypeViewModel *viewModel() override;
    // Its requests go with this page from now on.
    void setViewModel(const std::shared_ptr<ECExpressTypeViewModel> &model);
    // This page's own form state, used only for the quota check.
    ECOrderLogisticsViewModel *logisticsViewModel();

    // Channel of the listed companies; handed to the list when the page loads.
    quint64 expressChannel = 2;
    // Called once per choice, before the page goes back.
    SelectBlock selectExpresModelBlock;
    // The entry to check (compared by expressesID).
    std::optional<ECExpressesModel> defaultExpresModel;

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void acceptExpress(const ECExpressesModel &company);
    static QString rowTitle(const ECExpressesModel &company);

    std::unique_ptr<ECOrderLogisticsViewModel> m_logisticsViewModel;
    bool m_checkingQuota = false;
};
