#pragma once
// The content of a top tab with chips (the ended tab): one task list per chip (all, not
// completed, completed) with the chip bar laid over the menu in place of its titles. A chip tap
// chooses the chip and then its list; a change of list by other means moves the chip with it.
// The lists' totals go up unchanged through the refresh block. Owns its view model, chip bar and
// lists. GUI thread.

#include "ECStoreContext.h"
#include "ECGuideTaskListController.h"
#include "ECGuideTaskListPageViewModel.h"
#include "QNBasePageController.h"

#include <memory>

class ECGuideTaskListTabView;

class ECGuideTaskListPageController : public QNBasePageController
{
    Q_OBJECT
public:
    using RefreshListBlock = ECGuideTaskListController::RefreshListBlock;

    ECGuideTaskListPageController(quint64 status, const QList<ECGuideTaskPageTabModel> &subStatusList,
                                  RefreshListBlock refreshListBlock, QWidget *parent = nullptr);
    ~ECGuideTaskListPageController() override;

    ECGuideTaskListPageViewModel *viewModel() const { return m_viewModel.get(); }
    ECGuideTaskListTabView *tabView() const { return m_tabView; }
    ECGuideTaskListController *listAt(int index) const;
    // The store of the task page, handed on to the lists (made now or later).
    void setStore(const ECStoreContext &store);

    void refreshList(quint64 status, qint64 totalCount);
    void clickTabAction(const ECGuideTaskPageTabModel &chip, int index);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void setUpUI() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECStoreContext m_store;
    std::unique_ptr<ECGuideTaskListPageViewModel> m_viewModel;
    RefreshListBlock m_refreshListBlock;
    ECGuideTaskListTabView *m_tabView = nullptr;
};
