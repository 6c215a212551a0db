#pragma once
// "送券": the coupon-sending page. One coupon list per tab of the server's coupon tabs, the coupon
// search behind the bar's search button and, for a guide task, the task's progress band above the
// bottom area. Entering a tab empties that list's choice and reloads it.
// Opened by class name (router "SendCoupons" / "GuideTaskSendCoupons", guide and marketing task
// rows, the customer detail, the customer list in batch mode) with "selectedCustomerArr" (rows of
// ECMyCustomerPageListModel), "from" (0 no customers chosen, 1 the store's customers, 2 a guide's),
// "isAppointCustomer", "title" and "viewModel.cyclicQuestId" (a number or its decimal text); no
// other key reaches the page. GUI thread; owns its tabs' lists.

#include "ECStoreContext.h"
#include "ECSendCouponsPageViewModel.h"
#include "ECSendCouponsViewController.h"
#include "QNBasePageController.h"
#include "QNPageOpen.h"

#include <QPointer>

#include <memory>
#include <optional>

#include "ECTaskProgressView.h"

class ECSendCouponsPageController : public QNBasePageController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<ECMyCustomerRows> selectedCustomerArr;
        std::optional<quint64> from;
        std::optional<bool> isAppointCustomer;
        std::optional<QString> title;
        std::optional<qint64> cyclicQuestId;
        std::optional<ECStoreContext> store; // the store the coupons are sent for
    };

    Q_INVOKABLE explicit ECSendCouponsPageController(QWidget *parent = nullptr);
    ~ECSendCouponsPageController() override;

    static ECSendCouponsPageController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    ECSendCouponsPageViewModel *viewModel();
    const ECSendCouponsCustomerList &selectedCustomerArr();
    quint64 from() const { return m_from; }
    bool isAppointCustomer() const { return m_isAppointCustomer; }
    ECTaskProgressView *taskProgressView() const { return m_taskProgressView; }
    // The list of the tab on screen, or null.
    ECSendCouponsViewController *currentList();

    void openSearch();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tabWillEnter();
    void tabDidEnter();
    void placeTaskProgressView();

    std::unique_ptr<ECSendCouponsPageViewModel> m_viewModel;
    ECSendCouponsCustomerList m_selectedCustomerArr;
    quint64 m_from = 0;
    ECStoreContext m_store; // handed in the Args, on to the tab lists and the search
    bool m_isAppointCustomer = false;
    QString m_title;
    QPointer<ECTaskProgressView> m_taskProgressView;
    QPointer<QWidget> m_enteredList;
};
