#pragma once
// The points-change page "修改积分": the customer's name, level and points, a whole number on
// the cashier keypad, raise or lower, submit. Opened by class name from the customer detail with
// {"queryWid"} (nothing else is read).
//
// One tap is one change: the submit button (and the keypad's confirm key, which submits too)
// stays disabled from the tap until the change's answer, whatever keys are pressed meanwhile.
// The change's answer decides: when every change went through, the new balance shows, "修改成功"
// is toasted and the page leaves a second later (only if it is still the top page; a page that
// is gone by then is never touched), the account being read again meanwhile; a refusal shows
// the server's message and the page stays, submit enabled again. A lost answer is judged by the
// account read again: a change found made is told "网络异常，已刷新最新状态" and the page leaves as
// after a success; one not found keeps its request id, so submit sends the same change again. Once a change went through,
// leaving the page asks the customer detail below to reload ("reloadData"). GUI thread; owned by
// the navigation stack.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCustomerModifyIntegralContentView;
class ECMyCustomerModifyIntegralViewModel;
struct ECCustomerModifyIntegralAccountInfoDataModel;

class ECCustomerModifyIntegralViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECCustomerModifyIntegralViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCustomerModifyIntegralViewController(QWidget *parent = nullptr);
    ~ECCustomerModifyIntegralViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 queryWid);

    ECMyCustomerModifyIntegralViewModel *viewModel();
    ECCustomerModifyIntegralContentView *contentView();
    bool needRefreshPrePageWhenback() const { return m_needRefreshPrePageWhenback; }
    // Whether a change is on its way.
    bool isChanging() const { return m_changing; }

    // Sends the change of the points in the field (nothing while one is on its way, after one
    // went through, or with an empty field).
    void apiModifyPoint();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadAccountInfo();
    void leaveAfterChange();

    qint64 m_queryWid = 0;
    std::unique_ptr<ECMyCustomerModifyIntegralViewModel> m_viewModel;
    QPointer<ECCustomerModifyIntegralContentView> m_contentView;
    bool m_needRefreshPrePageWhenback = false;
    bool m_changing = false;
    bool m_changed = false;
    ECStoreContext m_store; // handed in the Args
};
