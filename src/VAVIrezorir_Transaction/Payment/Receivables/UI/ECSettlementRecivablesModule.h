#pragma once
// Collects the money for an order a page has already confirmed with the server, on that page:
// the run itself (methods, commit, what takes the money) is ECSettlementRecivablesFlow's; this
// draws it with the app's widgets — loading on the parent page, toasts, the method sheet,
// questions, the balance check, the pages it opens — and calls back to the parent page through
// its operationCallback.
//
// A child of its parent page (it dies with it); the settlement pages keep one for their lifetime
// and the transaction router makes one per run for recharge and membership opening. Requests run
// under the parent page's request name, so they are cancelled with it. GUI thread.

#include "ECSettlementRecivablesFlow.h"

#include <QPointer>
#include <QWidget>

class ECSettlementRecivablesModule : public ECSettlementRecivablesFlow
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementRecivablesModule(QObject *parent = nullptr);

    // A new module owned by `parent`, with parentViewController and parentName set.
    static ECSettlementRecivablesModule *moduleWithParentViewController(QWidget *parent);

    QWidget *parentViewController() const { return m_parentViewController.data(); }

protected:
    void presentLoading(bool on) override;
    void presentToast(int type, const QString &message) override;
    void presentPaymentMethodSheet(const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &rows,
                                   std::function<void(qint64 index)> selected,
                                   std::function<void()> blankTapped) override;
    void presentQuestion(const QString &title, const QString &message, const QString &cancel,
                         const QStringList &others, std::function<void(int index)> answered) override;
    void presentBalanceCheck(const ECOBValidBizInfo &info, std::function<void(qint64 outcome)> outcome) override;
    void presentCommitRefusal(const QString &reason, std::function<void()> closed) override;
    void notifyParent(const QString &type) override;
    void closeParentPage() override;
    void openPaymentResult(const ECSettlementPaymentResultArgs &args) override;
    void openMembershipResult(bool opening, const QVariantMap &params) override;
    void openSendCustomerCode(const SendCustomerCode &code) override;
    void openScanCollect(const ECScanCollectArgs &args) override;

private:
    QPointer<QWidget> m_parentViewController;
};
