#pragma once
// The receiving-account row of the withdrawal page: "收款账户", the kind's icon and its account
// text (a card's last four digits, the Alipay or wallet name), an arrow; a tap anywhere on the
// card asks the page to change the account. GUI thread.

#include "ECGuideWithdrawalModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGuidePaymentAccountView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuidePaymentAccountView(QWidget *parent = nullptr);

    void setInfoModel(const ECGuideWithdrawalAccountDetailModel &model);
    // What the row shows for an account: the icon's picture name (empty: no icon) and the text.
    struct Shown
    {
        QString icon;
        QString text;
        bool prompt = false; // the grey "请填写收款账户"
    };
    static Shown shownFor(const ECGuideWithdrawalAccountDetailModel &model);

    std::function<void()> changeCollectionAccountBlock;

    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *icon() const { return m_icon; }
    QPushButton *actionButton() const { return m_actionButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();

    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_arrow = nullptr;
    QPushButton *m_actionButton = nullptr;
};
