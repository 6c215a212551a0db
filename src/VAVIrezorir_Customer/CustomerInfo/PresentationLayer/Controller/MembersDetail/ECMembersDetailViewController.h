#pragma once
// The page "会员详情" of one customer: the server's membership rows in sections, drawn by the
// shared key/value table. Loads once when it is first shown; no pull to refresh, no paging.
// Opened by class name with "queryWid" (its only declared parameter). Owns its view model;
// GUI thread.

#include "ECMembersDetailViewModel.h"
#include "QNBaseReinforceTableViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECMembersDetailViewController : public QNBaseReinforceTableViewController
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
    static ECMembersDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMembersDetailViewController(int style = 1, QWidget *parent = nullptr);
    ~ECMembersDetailViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    ECMembersDetailViewModel *viewModel() override;

    // The base's refresh on load does nothing here: the page loads once, by itself.
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;

private:
    using QNBaseGeneralTableController::loadData;
    void initParams() {}
    void createUI();
    void loadData();

    qint64 m_queryWid = 0;
    std::unique_ptr<ECMembersDetailViewModel> m_viewModel;
};
