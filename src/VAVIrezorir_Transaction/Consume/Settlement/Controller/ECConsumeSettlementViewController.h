#pragma once
// The consume settlement page: a free amount confirmed with the server (step "1" on load, "2"
// after every edit) in six modules: personnel, consume amount, deductions, discounts, note and
// amount to collect. The collect button hands the order to the collection module without
// further checks. Created by the consume amount entry with the amounts set in its request.
// GUI thread; owned by the navigation stack.

#include "ECConsumeSettlementViewModel.h"
#include "ECSettlementBaseViewController.h"

#include <QVariantMap>

#include <memory>

class ECConsumeSettlementViewController : public ECSettlementBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECConsumeSettlementViewController(QWidget *parent = nullptr);
    ~ECConsumeSettlementViewController() override;

    ECConsumeSettlementViewModel *viewModel();
    // The answer once there is one; the modules get nothing before the first answer.
    ECSettlementSubData dataSource() override;

    void requestInitConsume();
    void updateConsueme();
    // The modules' edit records, and {"type": "checkPointAndBalance"} from collection.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECConsumeSettlementViewModel> m_viewModel;
};
