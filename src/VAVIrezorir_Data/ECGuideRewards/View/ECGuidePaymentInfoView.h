#pragma once
// The amount block of the withdrawal page: the currency sign before the amount input (two
// decimals, at least 0.01, at most what is available), the amount available and "全部提现". Every
// change of the input, and every new model (which may lower the maximum), reports the input's
// text to the page, which judges it in cents. GUI thread.

#include "ECGuideRewardStyle.h"
#include "ECGuideWithdrawalModel.h"

#include <QWidget>

#include <functional>

class ECDiscountInputView;
class QLabel;
class QPushButton;

class ECGuidePaymentInfoView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuidePaymentInfoView(QWidget *parent = nullptr);

    void setCurrencySign(const QString &sign);
    void setInfoModel(const ECGuideWithdrawalAccountDetailModel &model);
    const ECGuideWithdrawalAccountDetailModel &infoModel() const { return m_model; }

    std::function<void(const QString &)> editAmountBlock;

    ECDiscountInputView *consumeInputView() const { return m_input; }
    QLabel *totalAmountContent() const { return m_totalAmountContent; }
    QPushButton *extractButton() const { return m_extractButton; }
    ECGuideRewardStyle::HalfLine *line() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void extractButtonClick();
    void updateConfirmButtonStatus();

    ECGuideWithdrawalAccountDetailModel m_model;
    bool m_hasModel = false;
    QString m_sign = QStringLiteral("￥");
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_unit = nullptr;
    ECDiscountInputView *m_input = nullptr;
    ECGuideRewardStyle::HalfLine *m_line = nullptr;
    QLabel *m_totalAmount = nullptr;
    QLabel *m_totalAmountContent = nullptr;
    QPushButton *m_extractButton = nullptr;
};
