#pragma once
// The cart page ("购物车"): the billing session's server cart as a grouped list (customer,
// activity groups with their headers and lines, invalid lines, the clear row), the show-only
// mini cart at the bottom with the strip of gift activities above it, and "选择客户" to bind a
// customer. It holds no cart data: every edit goes through the cart service, and on success all
// rows are rebuilt from the cart the service then holds. The cart is re-read each time the page
// appears, except while a customer change is running. Rows and the strip report their taps to
// operationCallback(). Owned by its navigation stack; GUI thread.

#include "ECOpenBillMiniShoppingCartExtentionView.h"
#include "ECOpenBillShoppingCartViewModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBarButtonItem.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QPushButton>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECGoodsStepper;
class ECOpenBillMiniShoppingCart;

class ECOpenBillShoppingCartViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartViewController(QWidget *parent = nullptr);
    ~ECOpenBillShoppingCartViewController() override;

    ECOpenBillShoppingCartViewModel *viewModel() override;
    ECOpenBillMiniShoppingCart *cartView() const { return m_cartView; }
    ECOpenBillMiniShoppingCartExtentionView *giftToolView();
    bool isFetchLatestData() const { return m_isFetchLatestData; }
    // The "选择客户" button of the navigation bar.
    QWidget *selectCustomerButton() const;

    // Edits through the cart service; each shows the loading indicator and rebuilds on success.
    void updateCustomer(const std::optional<ECSettlementSelectCustomerModel> &customer);
    void deleteGoods(const ECOpenBillShoppingCartSingleGoodsModel &goods);
    void modifySuitGoodsWithSkuKey(const QString &skuKey, qint64 buyNum);
    void clearInvaildGoods();
    void switchMemberPriceWithGoodsModel(const ECOpenBillShoppingCartSingleGoodsModel &goods, qsizetype index);
    void handleSelectedGif(const ECOpenBillShoppingCartGiftActivityGroupModel &activity, bool giving);
    void clearShoppingCart();
    void gatherTogetherSingle(const ECOpenBillShoppingCartActivityRuleModel &activityRule);
    void syncReloadShoppingCartList();
    // A swipe's delete on a line: at once outside a suit, after a question for a suit line
    // (which removes the whole suit).
    void commitDeleteOfRow(const ECOpenBillShoppingCartAdaptCellModel &row);

    // The "删除" button a left swipe revealed on a line, while it shows.
    QPushButton *swipeDeleteButton() const { return m_swipeDeleteButton; }

    // Everything the rows, the strip and other pages report.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    QString noDataShowDetailContent() override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    // The page starts its own refresh when it appears.
    void tableHeaderBeginRefreshing() override;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void addSubTableview() override;
    void setRefreshFooter() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECOpenBillShoppingCartViewModel::Row rowAt(const QNIndexPath &indexPath) const;
    void placeTable();
    void selectCustomer();
    void quantityWillChange(ECGoodsStepper *stepper, const ECOpenBillShoppingCartSingleGoodsModel &line, qint64 value);
    void handleRow(const ECOpenBillShoppingCartAdaptCellModel &row);
    void handleGiftActivity(const ECOpenBillShoppingCartGiftActivityGroupModel &activity);
    void revealDeleteOnRowAt(const QPoint &viewportPos);
    void closeSwipeDelete();

    std::unique_ptr<ECOpenBillShoppingCartViewModel> m_viewModel;
    ECOpenBillMiniShoppingCart *m_cartView = nullptr;
    QPointer<ECOpenBillMiniShoppingCartExtentionView> m_giftToolView;
    QPointer<QNBarButtonItem> m_selectCustomerItem;
    bool m_isFetchLatestData = false;
    QPointer<QPushButton> m_swipeDeleteButton;
    std::optional<QPoint> m_swipeStart;
};
