#pragma once
// The failed sends of a batch coupon send, one row each (customer, coupon, reason), in the order
// the result gave them. Pushed by class name with {"failureVoList": the result's failed-send
// records}; it only shows what it was given: no request, no action. GUI thread; owned by the
// navigation stack.

#include "ECBatchSendCouponsDataModel.h"
#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QVariantList>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECSendCouponsFailedListController : public QNBaseViewController,
                                          public QNTableViewDataSource,
                                          public QNTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QVariantList failureVoList READ failureVoListValue WRITE setFailureVoListValue)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariantList> failureVoList;
    };
    static ECSendCouponsFailedListController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    using FailureRow = std::shared_ptr<ECBatchSendCouponsFailureAsyncIssueCouponVoModel>;

    Q_INVOKABLE explicit ECSendCouponsFailedListController(QWidget *parent = nullptr);
    ~ECSendCouponsFailedListController() override;

    const QList<FailureRow> &failureVoList() const { return m_failureVoList; }
    void setFailureVoList(const QList<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> &failures);
    // The page parameter: each element a record as JSON (anything else is an empty record).
    QVariantList failureVoListValue() const;
    void setFailureVoListValue(const QVariantList &failures);

    QNTableView *tableView();

    int tableViewNumberOfRowsInSection(QNTableView *, int) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<FailureRow> m_failureVoList;
    QNTableView *m_tableView = nullptr;
};
