#pragma once
// The verification history ("优惠券核销记录" / "优惠码核销记录" by verificationType): the store's
// verifications, newest first, ten per page under the server's date headers; pull down reloads
// from the first page, pull up loads the next while there are more. A row opens its detail.
// Opened by class name with "verificationType". GUI thread; owned by its navigation stack.

#include "QNBaseGeneralTableController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECVerificationListViewModel;

class ECVerificationListController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 verificationType READ verificationType WRITE setVerificationType)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> verificationType;
    };
    static ECVerificationListController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECVerificationListController(QWidget *parent = nullptr);
    ~ECVerificationListController() override;

    qint64 verificationType() const { return m_verificationType; }
    void setVerificationType(qint64 type) { m_verificationType = type; }
    QNBaseViewModel *viewModel() override;
    ECVerificationListViewModel *listViewModel();

    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_verificationType = 0;
    std::unique_ptr<ECVerificationListViewModel> m_viewModel;
};
