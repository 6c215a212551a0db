#pragma once
// The page "收货地址": one customer's shipping addresses a page at a time, the default one or
// the one chosen before marked. A tap reports the tapped address through selectAddressBlock
// and closes the page; "新增收货地址" opens the address editor and reloads the list after a
// save. Reachable by class name, with "customerWid", "productId", "productInstanceId" and
// "productVersionId" in its delivered parameters. GUI thread.

#include "QNConsigneeListController.h"
#include "QNShippingAddressViewModel.h"

#include <functional>
#include <memory>

class QNShippingAddressVC : public QNConsigneeListController
{
    Q_OBJECT
public:
    using SelectAddressBlock = std::function<void(const QNShippingAddressModel &address)>;

    Q_INVOKABLE explicit QNShippingAddressVC(QWidget *parent = nullptr);
    explicit QNShippingAddressVC(const QString &customerWid, QWidget *parent = nullptr);
    QNShippingAddressVC(const QString &customerWid, const QString &productId, const QString &productInstanceId,
                        const QString &productVersionId, QWidget *parent = nullptr);
    QNShippingAddressVC(const QString &customerWid, const QString &productId, const QString &productInstanceId,
                        const QString &productVersionId, const QString &addressId, QWidget *parent = nullptr);
    ~QNShippingAddressVC() override;

    QNShippingAddressViewModel *viewModel() override;
    void setSelectAddressBlock(SelectAddressBlock block) { m_selectAddressBlock = std::move(block); }

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    QList<std::pair<const char *, QString *>> deliveredFields() override;
    void openAddPage() override;
    void showEmptyState(QNTableView *table) override;

private:

    std::unique_ptr<QNShippingAddressViewModel> m_viewModel;
    SelectAddressBlock m_selectAddressBlock;
};
