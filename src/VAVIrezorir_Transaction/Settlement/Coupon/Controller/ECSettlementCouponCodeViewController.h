#pragma once
// Entry of one code typed by the cashier: a promotion code (优惠码, type 0) or the code of a
// coupon the customer shows (优惠券, type 1, which can also be scanned). The page checks
// nothing; it hands the text back to the deduction blocks on its navigation stack, which turn it
// into an edit that the server prices. Opened by the deduction block with its Args, or created
// by the coupon scan page. GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <QStringList>
#include <QVariantMap>

class QLineEdit;
class QAbstractButton;
class QPushButton;

class ECSettlementCouponCodeViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType)
    Q_PROPERTY(QString usedCode READ usedCode WRITE setUsedCode)
public:
    // The page whose deduction blocks receive the code.
    static constexpr const char *kReceiverClassName = "ECSettlementDeductionInfoVC";

    struct Args
    {
        int type = 0;     // 0 promotion code, 1 coupon code
        QString usedCode; // the code in use, shown for editing
    };
    static ECSettlementCouponCodeViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("type", "usedCode"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECSettlementCouponCodeViewController(QWidget *parent = nullptr);
    ~ECSettlementCouponCodeViewController() override;

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    QString usedCode() const { return m_usedCode; }
    void setUsedCode(const QString &code) { m_usedCode = code; }

    QLineEdit *inputView() const { return m_inputView; }
    QPushButton *scanButton() const { return m_scanButton; }
    QPushButton *useButton() const { return m_useButton; }
    QWidget *bottomView() const { return m_bottomView; }
    QAbstractButton *unuseButton() const { return m_unuseButton; }
    // Distance of the bottom bar from the page's bottom edge (the keyboard's height while it shows).
    double bottomViewBottomConstraints() const { return m_bottomViewBottomConstraints; }

    void handleScanButtonClicked();
    void handleUseButtonClicked();
    // Hands `code` (none: no code of this kind) to the deduction blocks, then leaves.
    void backActionWithCode(const std::optional<QString> &code);
    // The keyboard's height as it shows (0 when it hides).
    void keyboardHeightChanged(double height);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateUseButton();
    void placeViews();
    void leaveAfterHandBack();

    int m_type = 0;
    QString m_usedCode;
    QPointer<QLineEdit> m_inputView;
    QPointer<QPushButton> m_scanButton;
    QPointer<QPushButton> m_useButton;
    QPointer<QWidget> m_bottomView;
    QPointer<QAbstractButton> m_unuseButton;
    double m_bottomViewBottomConstraints = 0;
    bool m_focusTaken = false;
    bool m_handedBack = false;
};
