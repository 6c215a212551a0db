#pragma once
// The task search's result list: every task of the guide, whatever its status, with the same
// rows, countdowns and row buttons as the task lists; a search stores the keyword and reloads
// from page 1 with it. Reports no count. Owns its view model. GUI thread.

#include "ECGuideTaskListController.h"

class ECGuideTaskListSearchController : public ECGuideTaskListController
{
    Q_OBJECT
public:
    explicit ECGuideTaskListSearchController(QWidget *parent = nullptr);

    void searchWithKey(const QString &key);

protected:
    std::unique_ptr<ECGuideTaskListViewModel> makeViewModel() override;
};
