#pragma once
// Hands a committed, unpaid order to the customer: the amount and a QR code of the shop's mini
// program or official account that leads to the payment, with the code or link sent through the
// messaging platform, copied, or saved to the album. Follows no payment: the merchant leaves when
// the order has been sent. Opened by class name with "viewModel.payAmount",
// "viewModel.appletLink", "viewModel.publicAccountLink" and "viewModel.iconUrl".
// GUI thread; owned by the navigation stack.

#include "ECSendCustomerQRCodeViewModel.h"
#include "QNShareQRController.h"

#include <memory>

class PZImageView;
class QLabel;

class ECSendCustomerQRCodeViewController : public QNShareQRController
{
    Q_OBJECT
    Q_CLASSINFO("qn.keyPaths", "viewModel.payAmount,viewModel.appletLink,viewModel.publicAccountLink,viewModel.iconUrl")
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    static constexpr const char *kCopyTemplate = "您心仪的商品已下单，点击立即支付\n%1";

    Q_INVOKABLE explicit ECSendCustomerQRCodeViewController(QWidget *parent = nullptr);
    ~ECSendCustomerQRCodeViewController() override;

    ECSendCustomerQRCodeViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }

    int tabType = 0;
    QWidget *centerView() const { return m_centerView; }
    PZImageView *codeIcon() const { return m_codeIcon; }
    QLabel *amountLabel() const { return m_amountLabel; }

    void changeNavTab(int type) override;
    void backAction() override;
    void handleClickItem(const QNShareItemModel &item);
    QList<QNShareItemModel> buildDataSourceWithTabType(int type) const;
    void fetchChannelQRCodeWithType(qint64 channelType);

protected:
    void viewDidLoad() override;

private:
    void buildCenterView();
    QImage snapshot() const;

    std::unique_ptr<ECSendCustomerQRCodeViewModel> m_viewModel;
    QWidget *m_centerView = nullptr;
    PZImageView *m_codeIcon = nullptr;
    QLabel *m_amountLabel = nullptr;
};
