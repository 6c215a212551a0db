#pragma once
// The performance of the promoters one customer invited, "荐友业绩明细" with the number invited
// as subtitle: one folding section per promoter (header: avatar, name, phone, reward; one row of
// eight figures while unfolded), ten promoters a page with pull-down refresh and pull-up paging.
// Opened by class name with "queryWid" (its only declared parameter). Owns its view model. GUI
// thread.

#include "ECSprovinDetailViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNavTitleView;
class ECSprovinDetailCell;
class ECSprovinDetailHeaderView;

class ECSprovinDetailViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
    };
    static ECSprovinDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECSprovinDetailViewController(QWidget *parent = nullptr);
    ~ECSprovinDetailViewController() override;

    ECSprovinDetailViewModel *viewModel() override;
    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    ECNavTitleView *navTitleView();
    void setNavCount(qint64 count);
    ECSprovinDetailHeaderView *headerAt(int section);
    ECSprovinDetailCell *cellAt(int section);

    QString noDataShowDetailContent() override;
    QPixmap noDataShowImage() override;
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECSprovinDetailViewModel> m_viewModel;
    QPointer<ECNavTitleView> m_navTitleView;
    qint64 m_queryWid = 0;
    bool m_countSet = false;
};
