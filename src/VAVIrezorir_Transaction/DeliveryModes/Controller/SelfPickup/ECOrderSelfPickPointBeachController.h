#pragma once
// The stock-up page of a self-pickup order ("商品备货"): the undelivered goods (the embedded
// stock-up goods list, where the merchant chooses goods and quantities), the server's delivery
// rows below them (one shows the chosen quantity, one takes a remark) and "备货" in a bottom bar.
// After a confirmation it stocks up the chosen goods, tells the order pages below it which order
// changed and goes back. The package info is loaded once per page.
// Pushed by class name with "orderNo", "filterType" and "indexPath" (declared properties only).
// Owns its view models; completions do nothing once it is gone. GUI thread.

#include "QNBaseGeneralTableController.h"
#include "ECOrderSelfPickPointBeachRemarkCell.h"
#include "QNIndexPath.h"
#include "ECStoreContext.h"

#include <QPointer>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <QStringList>

class ECOrderCommomOpViewModel;
class ECOrderSelfPickPointBeachGoodsListController;

class ECQueryPackageInfoViewModel;
class QNCommonCell;
class QNCommonCircularAffirmButton;
struct QNCommonCellModel;

class ECOrderSelfPickPointBeachController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(QNIndexPath indexPath READ indexPath WRITE setIndexPath)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> orderNo;
        std::optional<QVariant> filterType;
        std::optional<QNIndexPath> indexPath;
        // The store the opener works for; none: the page's default store.
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // Row styles the page draws itself.
    enum RowStyle : qint64 { CountRow = -1, RemarkRow = -2 };

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderSelfPickPointBeachController(int style = 1, QWidget *parent = nullptr);
    ~ECOrderSelfPickPointBeachController() override;

    QString orderNo;
    QVariant filterType; // the opener's, handed back
    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath()); }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }

    ECOrderCommomOpViewModel *commonOpViewModel();
    ECQueryPackageInfoViewModel *packageInfoViewModel();
    ECOrderSelfPickPointBeachGoodsListController *goodsListController();
    ECOrderSelfPickPointBeachRemarkCell *remarkcell();
    QNCommonCircularAffirmButton *sendGoodBtn() const { return m_sendGoodBtn; }
    QWidget *bottomBar() const { return m_bottomBar; }
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    // The rows as the reply gave them.
    const QList<std::shared_ptr<QNCommonCellModel>> &keyValues() const { return m_keyValues; }

    // The goods list's choice changed: the count row follows.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    void loadDeliveryDetail();
    void sendAction();
    void sendGoods();
    void refreshOrderList();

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

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void upDataAndUI();
    void addTableHeaderView();
    void addSendGoodsButton();
    void layoutPage();
    void sendGoodsError();
    std::shared_ptr<QNCommonCellModel> rowAt(const QNIndexPath &indexPath) const;
    void applyCountRow(const std::shared_ptr<QNCommonCellModel> &row) const;

    std::optional<QNIndexPath> m_indexPath;
    std::unique_ptr<ECOrderCommomOpViewModel> m_commonOpViewModel;
    std::unique_ptr<ECQueryPackageInfoViewModel> m_packageInfoViewModel;
    ECOrderSelfPickPointBeachGoodsListController *m_goodsListController = nullptr;
    QPointer<ECOrderSelfPickPointBeachRemarkCell> m_remarkcell;
    QList<std::shared_ptr<QNCommonCellModel>> m_keyValues;
    bool m_canSplitPackage = false;
    ECStoreContext m_store;
    QWidget *m_tableHeaderView = nullptr;
    QWidget *m_bottomBar = nullptr;
    QNCommonCircularAffirmButton *m_sendGoodBtn = nullptr;
    std::unique_ptr<QNCommonCell> m_measureCell;
};
