#pragma once
// The page "收货地址": one customer's shipping addresses a page at a time, the default one or
// the one chosen before marked. A tap reports the tapped address through selectAddressBlock
// and closes the page; "新增收货地址" opens the address editor and reloads the list after a
// save. Reachable by class name, with "customerWid", "productId", "productInstanceId" and
// "productVersionId" in its delivered parameters. GUI thread.

#include "QNBaseGeneralTableController.h"
#include "QNShippingAddressViewModel.h"

#include <functional>
#include <memory>

class QNShippingAddressVC : public QNBaseGeneralTableController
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
    QWidget *bottomView() const { return m_bottomView; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openAddPage();
    void layoutBottomView();

    std::unique_ptr<QNShippingAddressViewModel> m_viewModel;
    SelectAddressBlock m_selectAddressBlock;
    QWidget *m_bottomView = nullptr;
};
