#pragma once
// One merchant of the pending commission list: its name, the commission waiting for settlement
// (as sent, after the currency sign) and "提现" in the row's state. GUI thread.

#include "ECGuideWaitRewardListModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECGuideRewardListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGuideRewardListCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void setCurrencySign(const QString &sign) { m_sign = sign; }
    void setAccountAssetsInfoModel(const ECGuideWaitRewardAccountAssetsDetailModel &model);

    // The row's store and merchant identifiers.
    std::function<void(const QString &, const QString &)> guideRewardActionBlock;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QPushButton *actionButton() const { return m_actionButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGuideWaitRewardAccountAssetsDetailModel m_model;
    QString m_sign = QStringLiteral("￥");
    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QPushButton *m_actionButton = nullptr;
};
