#pragma once
// "失败明细" after a batch resend: one read-only card per send that failed again, with the
// customer, the coupon and the reason. Shows the list it was given; sends no request. GUI thread.

#include "ECTaskFailedInfoModel.h"
#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class ECTaskFailedResultListController : public QNBaseViewController,
                                         public QNTableViewDataSource,
                                         public QNTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QList<ECTaskFailureCouponModel> failureVoList READ failureVoList WRITE setFailureVoList)
public:
    // The sends that failed again.
    struct Args
    {
        QList<ECTaskFailureCouponModel> failureVoList;
    };
    static ECTaskFailedResultListController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("failureVoList"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECTaskFailedResultListController(QWidget *parent = nullptr);
    ~ECTaskFailedResultListController() override;

    QList<ECTaskFailureCouponModel> failureVoList() const { return m_failureVoList; }
    void setFailureVoList(const QList<ECTaskFailureCouponModel> &list) { m_failureVoList = list; }
    QNTableView *tableView();

    int tableViewNumberOfRowsInSection(QNTableView *, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<ECTaskFailureCouponModel> m_failureVoList;
    QPointer<QNTableView> m_tableView;
};
