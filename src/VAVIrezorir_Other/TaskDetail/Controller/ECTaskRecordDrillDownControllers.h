#pragma once
// The two lists a task detail row leads to: the task's coupons "优惠券信息" (all at once, each
// with its count) and its customers "客户信息" (ten a page, avatar and nickname). Pull-to-refresh
// lists on the paged-list base; rows only deselect when tapped. GUI thread.

#include "ECTaskDetailCouponsListViewModel.h"
#include "ECTaskDetailCustomerListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>

class ECTaskRecordCouponsListController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 mainTaskId READ mainTaskId WRITE setMainTaskId)
public:
    // The task whose list is shown.
    struct Args
    {
        qint64 mainTaskId = 0;
    };
    static ECTaskRecordCouponsListController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("mainTaskId"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECTaskRecordCouponsListController(QWidget *parent = nullptr);
    ~ECTaskRecordCouponsListController() override;

    qint64 mainTaskId() const { return m_mainTaskId; }
    void setMainTaskId(qint64 id) { m_mainTaskId = id; }
    ECTaskDetailCouponsListViewModel *viewModel() override;

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 m_mainTaskId = 0;
    std::unique_ptr<ECTaskDetailCouponsListViewModel> m_viewModel;
};

class ECTaskRecordCustomerListController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 mainTaskId READ mainTaskId WRITE setMainTaskId)
public:
    // The task whose list is shown.
    struct Args
    {
        qint64 mainTaskId = 0;
    };
    static ECTaskRecordCustomerListController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("mainTaskId"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECTaskRecordCustomerListController(QWidget *parent = nullptr);
    ~ECTaskRecordCustomerListController() override;

    qint64 mainTaskId() const { return m_mainTaskId; }
    void setMainTaskId(qint64 id) { m_mainTaskId = id; }
    ECTaskDetailCustomerListViewModel *viewModel() override;

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 m_mainTaskId = 0;
    std::unique_ptr<ECTaskDetailCustomerListViewModel> m_viewModel;
};
