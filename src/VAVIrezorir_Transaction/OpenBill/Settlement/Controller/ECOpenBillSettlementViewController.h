#pragma once
// The counter-billing settlement page: seven modules drawn from one confirm-order answer
// (personnel, delivery, goods, deductions, discounts, note, amount to collect). Opened with the
// cart service's answer (counter billing reaches it through ECOpenBillSettlementEntry); every appearance sends
// one update, every module edit re-prices, redraws or re-lays out, and the collect button runs
// the checks and hands the order to the collection module. Waits for an external discount
// with a pop-up until the push instruction for its own ticket arrives. GUI thread; owned by the
// navigation stack.

#include "ECOpenBillSettlementViewModel.h"
#include "ECSettlementBaseViewController.h"
#include "ECSettlementWaittingPopController.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

struct QNNotification;

class ECOpenBillSettlementViewController : public ECSettlementBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    static constexpr const char *ExternalPassNotification = "TransactionExternalPass";
    // The cart service's confirm-order answer and the billing session it belongs to.
    struct Args
    {
        ECOBSettlementTotalModel responseModel;
        // None: the running billing's.
        std::shared_ptr<ECCartSession> cartSession;
    };
    static ECOpenBillSettlementViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);


    Q_INVOKABLE explicit ECOpenBillSettlementViewController(QWidget *parent = nullptr);
    ~ECOpenBillSettlementViewController() override;
    // Installs this page as where counter billing settles a confirmed cart
    // (ECOpenBillSettlementEntry); called when the module registers.
    static void registerSettlementEntry();
    // The billing session a settlement sheet or module over `widget` works on: that of the
    // counter-billing settlement page in its stack (or the visible one), else the running one.
    static std::shared_ptr<ECCartSession> cartSessionFor(QWidget *widget);

    ECOpenBillSettlementViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }

    ECSettlementSubData dataSource() override;
    std::shared_ptr<ECCartSession> billingSession() override { return viewModel()->cartSession(); }

    bool isFirstLoad() const { return m_isFirstLoad; }
    bool isRequesting() const { return m_isRequesting; }
    ECSettlementWaittingPopController *waittingVc() const { return m_waittingVc; }

    // One update at a time; edits and appearances meanwhile lead to one follow-up afterwards.
    void updateOpenBillSettlement();
    // The modules' edit records.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void handleReceiveBackFromOpenMember(const QVariantMap &params);
    void receiveNotification(const QNNotification &notification);
    void popWaittingVc();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void viewWillAppear();
    void viewDidLayoutSubviews();

private:
    void addRemoteNotification();
    void handOverToCollection();
    void finishUpdateCycle(bool succeeded);
    void popSelf();

    std::unique_ptr<ECOpenBillSettlementViewModel> m_viewModel;
    bool m_isFirstLoad = true;
    bool m_isRequesting = false;
    bool m_followUpPending = false;
    QList<QVariantMap> m_heldEdits;
    QPointer<ECSettlementWaittingPopController> m_waittingVc;
};
