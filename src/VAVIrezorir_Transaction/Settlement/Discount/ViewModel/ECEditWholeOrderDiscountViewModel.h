#pragma once
// The whole-order discount editor's state: the discount in use, the permission whose limits are
// in force (which also carries the chosen values back), the store manager's permission offered
// through authorisation, the typed rate and amount of both modes, and the range check. Bounds
// and values compare as exact decimals. Set by key path when the editor is opened. Owned by its
// page; main thread.

#include "ECOBPaymentInfoModel.h"
#include "ECWholeOrderDiscountRoleInfo.h"
#include "QNBaseViewModel.h"

#include <QVariant>

#include <optional>

class ECEditWholeOrderDiscountViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant entireOrderDiscountInfo READ entireOrderDiscountInfoValue WRITE setEntireOrderDiscountInfoValue)
    Q_PROPERTY(QVariant availableDiscountInfo READ availableDiscountInfoValue WRITE setAvailableDiscountInfoValue)
    Q_PROPERTY(QVariant maximumDiscountInfo READ maximumDiscountInfoValue WRITE setMaximumDiscountInfoValue)
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(qint64 authorizedType MEMBER authorizedType)

public:
    static constexpr const char *LightestRate = "9.9";
    static constexpr const char *SmallestAmount = "0.01";

    Q_INVOKABLE explicit ECEditWholeOrderDiscountViewModel(QObject *parent = nullptr);

    QString confirmOrderKey;
    QString tradeTrackId;
    qint64 authorizedType = 0; // 0 none offered, 1 offered, 2 authorised
    double maximumDiscount = 0;
    double maximumReducePrice = 0;
    QString discountValue;
    QString reduceValue;
    qint64 discountType = 0; // 0 rate, 1 amount

    const ECOBEntireOrderDiscountInfo &entireOrderDiscountInfo() const { return m_entireOrderDiscountInfo; }
    // Also seeds the mode and both typed values from the discount in use.
    void setEntireOrderDiscountInfo(const ECOBEntireOrderDiscountInfo &info);
    const ECWholeOrderDiscountRoleInfo &availableDiscountInfo() const { return m_availableDiscountInfo; }
    // Also sets the limits in force.
    void setAvailableDiscountInfo(const ECWholeOrderDiscountRoleInfo &info);
    const std::optional<ECWholeOrderDiscountRoleInfo> &maximumDiscountInfo() const { return m_maximumDiscountInfo; }
    void setMaximumDiscountInfo(const std::optional<ECWholeOrderDiscountRoleInfo> &info) { m_maximumDiscountInfo = info; }

    // The bounds of the current mode as texts: "%0.1f" of the deepest rate to "9.9", or "0.01" to
    // the largest amount with two decimals.
    QString lowerBound() const;
    QString upperBound() const;
    // The limit as the label shows it: one decimal in rate mode, two in amount mode.
    QString limitText() const;
    // Whether the current mode's value is within its bounds; otherwise `message` gets the text
    // to show ("请输入 8.0 ~ 9.9 范围内的折扣").
    bool checkInputValue(QString *message = nullptr) const;
    // The other mode's value becomes "0"; the chosen values go into availableDiscountInfo.
    void getResultData();
    // The manager's permission is in force from now on.
    void authorizedSuccess();

    // Fixed-point text with `decimals` places, in the C locale.
    static QString fixedText(double value, int decimals);

    QVariant entireOrderDiscountInfoValue() const { return QVariant::fromValue(m_entireOrderDiscountInfo); }
    void setEntireOrderDiscountInfoValue(const QVariant &value);
    QVariant availableDiscountInfoValue() const { return QVariant::fromValue(m_availableDiscountInfo); }
    void setAvailableDiscountInfoValue(const QVariant &value);
    QVariant maximumDiscountInfoValue() const;
    void setMaximumDiscountInfoValue(const QVariant &value);

private:
    ECOBEntireOrderDiscountInfo m_entireOrderDiscountInfo;
    ECWholeOrderDiscountRoleInfo m_availableDiscountInfo;
    std::optional<ECWholeOrderDiscountRoleInfo> m_maximumDiscountInfo;
};
