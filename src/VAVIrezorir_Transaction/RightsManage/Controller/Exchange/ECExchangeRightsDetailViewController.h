#pragma once
// The page "换货单详情": one exchange after-sale with its header card (the strip opens the
// after-sale case), its key/value rows in groups and a bottom bar of the operations it offers
// (8 re-ships through the ship page in exchange mode, 9 asks and cancels the delivery). After a
// change it reloads and tells the exchange lists of its status ("listRefreshAllItem").
//
// Opened typed from an exchange list row, and by class name (router "exchangeRightDetail", push
// messages) with "exchangeRightsId", "status" and "indexPath" only: no other key reaches the
// page. Without a status it acts for status 0, without an index path for row 0 of section 0.
// Owns its view model; completions are bound to the page. GUI thread.

#include "ECExchangeRightsDetailViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
#include "QNGeneralButtonsView.h"

class ECExchangeRightsDetailViewController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    struct Args
    {
        QString exchangeRightsId;
        QVariant status;
        std::optional<QNIndexPath> indexPath;
        // The store the opener works for; none: the page's default store.
        std::optional<ECStoreContext> store{};
    };
    static ECExchangeRightsDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECExchangeRightsDetailViewController(QWidget *parent = nullptr);
    ~ECExchangeRightsDetailViewController() override;

    QString exchangeRightsId;
    QVariant status = qint64(0);
    QNIndexPath indexPath{0, 0};
    bool showOpBtns = true;
    // Kept for the openers that hand them over; the page reads neither (it loads the record).
    ECExchangeRightsModel exchangeRightsModel;
    bool isEnterOrderDetail = false;

    ECExchangeRightsDetailViewModel *viewModel() override;
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    QWidget *footerView() const { return m_footerView; }
    QLabel *footerLabel() const { return m_footerLabel; }
    // The bar's height while it shows, else 0.
    double bottomBarHeight() const;

    // Runs operation `type` of the exchange shown.
    void buttonHandleActionWithOperationType(qint64 type);
    // Loads the record again without the loading indicator, shows it and tells the lists.
    void requestDataAgain();

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    void tableHeaderBeginRefreshing() override {}

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void requestData();
    // Reads the exchange again and shows it; `afterShown` runs once it is shown.
    void requestDetail(std::function<void()> afterShown);
    void refreshData(const ECExchangeRightsDetailModel &record);
    void rightsDetailDataFillWithModel(const ECExchangeRightsDetailModel &record);
    void refreshFooterViewWithModel(const ECExchangeRightsDetailModel &record);
    void layoutBottomBar();
    void openPage(const QString &pageName, QVariantMap params, const ECExchangeRightsModel &exchange);

    std::unique_ptr<ECExchangeRightsDetailViewModel> m_viewModel;
    QPointer<QWidget> m_bottomBGView;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    QWidget *m_footerView = nullptr;
    QLabel *m_footerLabel = nullptr;
};
