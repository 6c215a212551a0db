#pragma once
// The task record centre "任务列表": one tab per task status the server reports, each a paged
// task list, with the filter (task type, creation-time range) and the search by operating
// account in the navigation bar. Owns its view model, its tab pages and its filter page; the
// filter values start empty at each opening and are never stored. GUI thread.

#include "ECTaskRecordCenterViewModel.h"
#include "QNBasePageController.h"

#include <QPointer>

#include <memory>

class ECTaskRecordSubController;
class QNBarButtonItem;

class ECTaskRecordCenterController : public QNBasePageController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTaskRecordCenterController(QWidget *parent = nullptr);
    ~ECTaskRecordCenterController() override;

    ECTaskRecordCenterViewModel *viewModel();
    const QStringList &titleArr() const { return m_titleArr; }
    QList<ECTaskRecordSubController *> subVcArr() const;

    void reloadTaskRecordCenterData();
    void reloadChildrenController();
    void reloadChildrenVCData();
    void addBarButtonItems();
    void jumpToSearchVC();
    void openFilter();
    // The filter's answer: stores the values, updates the filter icon and reloads the tabs.
    void didSelectFilter(qint64 taskType, qint64 startTimeStamp, qint64 endTimeStamp);

    // The selected tab's conditions with the filter values in force (status 0 without tabs).
    ECTaskRecordQueryParameterPtr queryParameter();

    // The navigation-bar buttons: search (rightmost) and filter.
    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    QString filterImageName() const { return m_filterImageName; }

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override { return m_titleArr; }
    QList<QWidget *> pageSubControllers() override;

private:
    qint64 selectedStatus() const;

    std::unique_ptr<ECTaskRecordCenterViewModel> m_viewModel;
    QStringList m_titleArr;
    QList<QPointer<ECTaskRecordSubController>> m_subVcArr;
    QPointer<QWidget> m_filterViewController;
    ECTaskRecordQueryParameterPtr m_queryParameter;
    QPointer<QNBarButtonItem> m_barItem;
    QPointer<QNBarButtonItem> m_searchItem;
    QPointer<QNBarButtonItem> m_filterItem;
    QString m_filterImageName;
};
