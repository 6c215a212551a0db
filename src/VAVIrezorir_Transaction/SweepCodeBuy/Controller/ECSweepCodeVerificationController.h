#pragma once
// A scan-code-buy order before it is verified ("核销订单"): its goods block with the quantity and
// amount summary, then the order's information rows (fold rows open in place; amounts carry the
// currency sign in front). An order waiting to leave the store (status 2) has the bottom button
// "核销", which asks once more and then verifies it: success toasts "核销成功" and goes back one
// page, a failure shows "扫码购核销失败" in the one-button alert and the page stays. Any other
// order is only shown. Opened by the scan and manual pages with the order they looked up
// ("checkModel"). GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "ECOrderGoodsDetailGoodsCell.h"
#include "ECOrderModel.h"
#include "QNBaseTableViewController.h"
#include "QNCommonCellModel.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECSweepCodeBuyViewModel;
class QNGeneralButtonsView;

class ECSweepCodeVerificationController : public QNBaseTableViewController, public ECOrderGoodsDetailGoodsCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(ECOrderModelPtr checkModel READ checkModel WRITE setCheckModel)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<ECOrderModelPtr> checkModel;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECSweepCodeVerificationController(QWidget *parent = nullptr);
    ~ECSweepCodeVerificationController() override;

    // Pushes the page for `order` on `from`'s stack; the pushed page or nullptr.
    static ECSweepCodeVerificationController *open(QWidget *from, const ECOrderModelPtr &order,
                                                   const ECStoreContext &store);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    ECOrderModelPtr checkModel() const { return m_checkModel; }
    // Also rebuilds datasource from the order's information rows.
    void setCheckModel(const ECOrderModelPtr &order);
    const QList<QNCommonCellModelPtr> &datasource() const { return m_datasource; }
    ECSweepCodeBuyViewModel *detailViewModel();
    ECOrderGoodsDetailGoodsCell *orderGoodsDetailGoodsCell();
    // The bottom bar, present only for an order waiting to be verified.
    QNGeneralButtonsView *footerButtons() const { return m_footer; }

    void verificationAction();
    void verification();

    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

    // An information row's value as shown: for style 2 the currency sign moved to the front, for
    // style 1 the sign and its space. Gives the same text when applied again.
    static QString normalisedValue(qint64 style, const QString &value, const QString &sign);

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addFooterBtn();
    void placeViews();

    ECOrderModelPtr m_checkModel;
    QList<QNCommonCellModelPtr> m_datasource;
    std::unique_ptr<ECSweepCodeBuyViewModel> m_detailViewModel;
    std::unique_ptr<ECOrderGoodsDetailGoodsCell> m_orderGoodsDetailGoodsCell;
    QNGeneralButtonsView *m_footer = nullptr;
    bool m_verifying = false;
};
