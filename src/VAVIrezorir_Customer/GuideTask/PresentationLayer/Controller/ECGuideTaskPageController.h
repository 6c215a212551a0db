#pragma once
// The guide's task page "导购任务": the tasks in progress and the ended ones under two top tabs
// (the ended tab split by chips into all, not completed and completed), each tab titled with the
// total of its unfiltered list once that list has loaded, the search and statistics buttons in
// the navigation bar, and the completion reminder card when the server names completed tasks.
// Opened by class name (the customer router's task actions); it reads no parameter and always
// opens on the in-progress tab. Owns its view model, tab pages and reminder card. GUI thread.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECGuideTaskListPopController.h"
#include "ECGuideTaskPageViewModel.h"
#include "QNBasePageController.h"
#include <optional>

#include <QPointer>

#include <memory>

class ECGuideTaskListController;
class ECGuideTaskListPageController;

class QAbstractButton;
class QNBarButtonItem;

class ECGuideTaskPageController : public QNBasePageController
{
    Q_OBJECT
public:
    // Reached by name: the store of the moment, handed on to the pages opened from here.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGuideTaskPageController(QWidget *parent = nullptr);
    ~ECGuideTaskPageController() override;

    ECGuideTaskPageViewModel *viewModel() const { return m_viewModel.get(); }

    void requestTabData();
    void requestPopData();
    void addBarButtons();
    void searchAction();
    void dataAction();
    // The total of the unfiltered list of the tab with `status`; other codes are ignored.
    void refreshList(quint64 status, qint64 totalCount);
    void gotoFinishedPage();
    void showPop();

    QAbstractButton *searchButton() const;
    QAbstractButton *dataButton() const;
    ECGuideTaskListController *inProgressList() const;
    ECGuideTaskListPageController *endedPage() const;
    ECGuideTaskListPopController *popController() const { return m_popController; }

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    std::unique_ptr<ECGuideTaskPageViewModel> m_viewModel;
    QPointer<QNBarButtonItem> m_rightItem;
    QPointer<QNBarButtonItem> m_searchItem;
    QPointer<QNBarButtonItem> m_dataItem;
    QPointer<ECGuideTaskListPopController> m_popController;
    ECStoreContext m_store;
};
