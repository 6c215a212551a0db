#pragma once
// Hands a committed, unpaid order to the customer: the amount and a QR code of the shop's mini
// program or official account that leads to the payment, with the code or link sent through the
// messaging platform, copied, or saved to the album. Follows no payment: the merchant leaves when
// the order has been sent. Opened by the collection module with
// ECSendCustomerQRCodeViewController::open. GUI thread; owned by the navigation stack.

#include "ECSendCustomerQRCodeViewModel.h"
#include "QNShareQRController.h"

#include <memory>
#include <optional>

class PZImageView;
class QLabel;

class ECSendCustomerQRCodeViewController : public QNShareQRController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    static constexpr const char *kCopyTemplate = "您心仪的商品已下单，点击立即支付\n%1";

    // The amount as shown (currency sign included), the method's links (absent and empty differ:
    // a link given empty still offers its tab) and the channel's icon.
    struct Args
    {
        QString payAmount;
        std::optional<QString> appletLink;
        std::optional<QString> publicAccountLink;
        QString iconUrl;
    };
    static ECSendCustomerQRCodeViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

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
