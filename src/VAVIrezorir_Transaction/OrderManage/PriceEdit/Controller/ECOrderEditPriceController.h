#pragma once
// The price edit of one order: every goods line (gifts left out) with its price rows and an
// amount input, the invoice-tax and freight rows with theirs, and a bottom bar with the new
// total and the confirm button, which sends every change in one request and, once the server
// took it, tells the order list and the order detail to read the order again and goes back.
// Pushed by class name with the caller's order (its shared object, so changes entered and left
// unconfirmed show again the next time; a plain order value is copied), the list position and
// tab. Owns its view model and bar; completions do nothing once it is gone. GUI thread.

#include "ECOrderEditPriceFooterView.h"
#include "ECOrderEditPriceViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"
#include "QNIndexPath.h"

#include <QVariant>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECOrderEditPriceTotalPriceView;
class QNCommonFoldCell;

class ECOrderEditPriceController : public QNBaseGeneralTableController, public ECOrderEditPriceFooterViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QVariant orderModel READ orderModelVariant WRITE setOrderModelVariant)
    Q_PROPERTY(QNIndexPath indexPath READ indexPath WRITE setIndexPath)
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(ECOrderDeliveryDetailModel deliveryDetail MEMBER deliveryDetail)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariant> orderModel;
        std::optional<QNIndexPath> indexPath;
        std::optional<QVariant> filterType;
        std::optional<ECOrderDeliveryDetailModel> deliveryDetail;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr qint64 kNoPriceDeliveryType = 6;
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderEditPriceController(QWidget *parent = nullptr);
    ~ECOrderEditPriceController() override;

    ECOrderEditPriceViewModel *viewModel() override;
    ECOrderModelPtr orderModel;
    ECOrderDeliveryDetailModel deliveryDetail;
    // The caller's tab, held by value so the refresh report still carries it.
    QVariant filterType;

    QVariant orderModelVariant() const { return QVariant::fromValue(orderModel); }
    // Takes a shared order as it is, or a copy of a plain one.
    void setOrderModelVariant(const QVariant &value);
    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath()); }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }

    ECOrderEditPriceTotalPriceView *totalPriceView();
    // The confirm action of the bottom bar.
    void sureAction();
    qint64 deliveryTypeValue() const { return deliveryDetail.deliveryType; }

    // ECOrderEditPriceFooterViewDelegate
    void orderEditPriceFooterView(ECOrderEditPriceFooterView *view) override;

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableHeaderBeginRefreshing() override {}
    QString descriptionForEmptyDataSet(QNTableView *) override { return QString(); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int lineCount() const;
    bool isTaxSection(int section) const { return section == lineCount(); }
    bool isFreightSection(int section) const { return section == lineCount() + 1; }
    QNCommonCellModelPtr foldRowAt(const QNIndexPath &indexPath) const;
    QNCommonFoldCell *foldCell(QNTableView *tableView, const QNCommonCellModelPtr &row);
    void layoutBottomBar();
    void refreshOrderList();

    std::unique_ptr<ECOrderEditPriceViewModel> m_viewModel;
    std::optional<QNIndexPath> m_indexPath;
    QNCommonCellModelPtr m_taxRow;
    QWidget *m_bottomView = nullptr;
    ECOrderEditPriceTotalPriceView *m_totalPriceView = nullptr;
    std::unique_ptr<QNCommonFoldCell> m_measureCell;
};
