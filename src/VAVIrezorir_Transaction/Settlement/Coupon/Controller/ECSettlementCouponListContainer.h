#pragma once
// The coupon choice page: usable and unusable coupons in two tabs with the server's live
// preview of every tap, the info line of the chosen coupons and "确认使用", which hands the
// selection to the deduction blocks below and closes. "不使用" hands back no coupon. Opened by the
// deduction block with the settlement request, the source and the coupons in use. GUI thread; owned by its navigation stack.

#include "ECSettlementCouponListArgs.h"
#include "QNBasePageController.h"

#include <QVariantList>
#include <QVariantMap>

#include <memory>

class ECSettlementCouponListContainerViewModel;
class QAbstractButton;
class QLabel;
class QPushButton;

class ECSettlementCouponListContainer : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    static constexpr const char *kReceiverClassName = "ECSettlementDeductionInfoVC";

    using Args = ECSettlementCouponListArgs;
    static ECSettlementCouponListContainer *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECSettlementCouponListContainer(QWidget *parent = nullptr);
    ~ECSettlementCouponListContainer() override;

    ECSettlementCouponListContainerViewModel *viewModel();
    QObject *viewModelObject();

    QLabel *totalDiscountInfoLabel() const { return m_totalDiscountInfoLabel; }
    QWidget *bottomView() const { return m_bottomView; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QAbstractButton *unuseButton() const { return m_unuseButton; }
    bool isRequesting() const { return m_requesting; }

    void updateData();
    void handleClickConfirmButtonAction();
    void handleClickUnuseAction();
    // A tab's tap on a usable coupon ({"model": the coupon}).
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBottomParts();
    void refreshInfoLine();

    std::unique_ptr<ECSettlementCouponListContainerViewModel> m_viewModel;
    QObject *m_viewModelObject = nullptr;
    QLabel *m_totalDiscountInfoLabel = nullptr;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QAbstractButton *m_unuseButton = nullptr;
    bool m_requesting = false;
    bool m_confirmed = false;
};
