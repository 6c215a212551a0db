#pragma once
// The counter settlement page as billing opens it: the amount of the confirmed order and its
// goods lines, built from `viewModel.responseModel` when the page loads. Opened by class name.
// GUI thread; owned by the navigation stack.

#include "ECOpenBillSettlementViewModel.h"
#include "QNBaseViewController.h"

#include <memory>

class QLabel;
class QVBoxLayout;

class ECOpenBillSettlementViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_CLASSINFO("qn.keyPaths", "viewModel.responseModel")
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    Q_INVOKABLE explicit ECOpenBillSettlementViewController(QWidget *parent = nullptr);
    ~ECOpenBillSettlementViewController() override;

    ECOpenBillSettlementViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }

    QLabel *totalLabel() const { return m_totalLabel; }
    QList<QLabel *> lineLabels() const { return m_lineLabels; }

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECOpenBillSettlementViewModel> m_viewModel;
    QLabel *m_totalLabel = nullptr;
    QList<QLabel *> m_lineLabels;
};
