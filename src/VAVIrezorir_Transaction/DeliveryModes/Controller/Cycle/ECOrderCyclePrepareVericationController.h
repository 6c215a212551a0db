#pragma once
// Stocks up (type 1) or verifies (type 2) one period of a cycle purchase collected at a pickup
// point: the opener's rows (delivery cycle, current period, pickup time, pickup point and
// address), a period picker on "当前期数", the order's notice as table footer and one button in a
// bottom bar. The button confirms, reloads the order's ship detail to find the self-pickup order
// of the chosen period and sends the stock-up or verification for it; the order pages below are
// told which order changed and the page goes back. Without a period, or without that period's
// package in the ship detail, nothing is sent and the page says why.
// Pushed by class name with "orderNo", "filterType", "indexPath", "keyValues",
// "goodsPromotionInfo", "prepareVericationType" and "title" (declared properties only). Owns its
// view models; completions do nothing once it is gone. GUI thread.

#include "ECOrderCyclePrepareVericationViewModel.h"
#include "ECOrderModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"
#include "QNFilterViewController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <optional>
#include <QStringList>
#include <QVariantMap>

class ECOrderCommomOpViewModel;

class QNCommonCell;
class QNCommonCircularAffirmButton;

class ECOrderCyclePrepareVericationController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(QNIndexPath indexPath READ indexPath WRITE setIndexPath)
    Q_PROPERTY(QVariant keyValues READ keyValuesVariant WRITE setKeyValuesVariant)
    Q_PROPERTY(QVariant goodsPromotionInfo READ goodsPromotionInfoVariant WRITE setGoodsPromotionInfoVariant)
    Q_PROPERTY(qint64 prepareVericationType MEMBER prepareVericationType)
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> orderNo;
        std::optional<QVariant> filterType;
        std::optional<QNIndexPath> indexPath;
        std::optional<QVariant> keyValues;
        std::optional<QVariant> goodsPromotionInfo;
        std::optional<qint64> prepareVericationType;
        std::optional<QString> title;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    enum Type : qint64 { StockUp = 1, Verification = 2 };

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderCyclePrepareVericationController(int style = 1, QWidget *parent = nullptr);
    ~ECOrderCyclePrepareVericationController() override;

    QString orderNo;
    QVariant filterType; // the opener's, handed back
    qint64 prepareVericationType = StockUp;
    ECOrderGoodsPromotionInfoModel goodsPromotionInfo;
    QList<QNCommonCellModelPtr> keyValues;

    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath()); }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }
    QVariant keyValuesVariant() const { return QVariant::fromValue(keyValues); }
    // The rows as shared rows, or as the server's row objects.
    void setKeyValuesVariant(const QVariant &value);
    QVariant goodsPromotionInfoVariant() const { return QVariant::fromValue(goodsPromotionInfo); }
    // The record itself, or its JSON form.
    void setGoodsPromotionInfoVariant(const QVariant &value);
    QString title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }

    ECOrderCyclePrepareVericationViewModel *viewModel() override;
    ECOrderCommomOpViewModel *commomOpViewModel();
    QNCommonCircularAffirmButton *sendGoodBtn() const { return m_sendGoodBtn; }
    QWidget *bottomBar() const { return m_bottomBar; }
    QNFilterViewController *cyclePurchaseFilterViewController() const { return m_filter; }

    void sendAction();
    void sendGoods();
    void loadCommonOPOrder();
    void opListVC();
    void refreshOrderList();
    void loadNoticeMessage();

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
    void addSendGoodsButton();
    void layoutPage();
    void showPeriodPicker();
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;
    QNTableViewCell *commonCellIndexPath(const QNIndexPath &indexPath, const QNCommonCellModelPtr &model);

    std::optional<QNIndexPath> m_indexPath;
    std::unique_ptr<ECOrderCyclePrepareVericationViewModel> m_viewModel;
    std::unique_ptr<ECOrderCommomOpViewModel> m_commomOpViewModel;
    QPointer<QNFilterViewController> m_filter;
    QWidget *m_bottomBar = nullptr;
    QNCommonCircularAffirmButton *m_sendGoodBtn = nullptr;
    std::unique_ptr<QNCommonCell> m_measureCell;
};
