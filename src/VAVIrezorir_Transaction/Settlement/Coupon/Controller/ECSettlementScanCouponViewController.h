#pragma once
// The camera page that reads the code of a coupon the customer shows. The code (or none, for
// "不使用") goes to scanResultBlock and the page leaves; "手动查找" goes to the typed entry. Like
// every scan page it leaves the navigation stack once it is off screen. GUI thread; owned by its
// navigation stack.

#include "QNBaseScanController.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;

class ECSettlementScanCouponViewController : public QNBaseScanController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementScanCouponViewController(QWidget *parent = nullptr);

    // Receives the scanned code, or none when the cashier declines.
    std::function<void(const std::optional<QString> &code)> scanResultBlock;

    QPushButton *manualButton() const { return m_manualButton; }
    QWidget *bottomBar() const { return m_bottomBar; }

    void rightNavcBarButtonDidClickedEvent() override;
    void handleManualButtonClicked();

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void deliver(const std::optional<QString> &code);
    void leaveIfOnTop();
    void placeBottomBar();

    QPointer<QWidget> m_bottomBar;
    QPointer<QPushButton> m_manualButton;
    bool m_delivered = false;
};
