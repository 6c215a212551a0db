#pragma once
// The task detail "任务详情": the information rows the server composes for one task, and its
// progress as a timeline. Rows of type "coupon", "customer" and "taskStatus" open the task's
// coupons, customers and failed sends. Pull to refresh loads both again. GUI thread.

#include "ECTaskRecordTaskDetailViewModel.h"
#include "QNBaseTableViewController.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>

class ECTaskRecordTaskDetailController : public QNBaseTableViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 taskId READ taskId WRITE setTaskId)
public:
    // The task shown.
    struct Args
    {
        qint64 taskId = 0;
    };
    static ECTaskRecordTaskDetailController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("taskId"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECTaskRecordTaskDetailController(QWidget *parent = nullptr);
    ~ECTaskRecordTaskDetailController() override;

    qint64 taskId() const { return m_taskId; }
    void setTaskId(qint64 taskId) { m_taskId = taskId; }

    ECTaskRecordTaskDetailViewModel *viewModel();
    QWidget *sectionHeaderView();

    void reloadTaskDetail();
    void reloadTaskProgress();

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setRefreshHeader();

    qint64 m_taskId = 0;
    std::unique_ptr<ECTaskRecordTaskDetailViewModel> m_viewModel;
    QPointer<QWidget> m_sectionHeaderView;
};
