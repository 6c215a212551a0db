#pragma once
// The reward account card, the table's header: the commission waiting for settlement in large
// type, the withdrawal button in the server's state, and the amounts not yet booked, being
// settled and settled. Amounts are shown as sent after the currency sign. GUI thread.

#include "ECGuideRewardDetailModel.h"

#include <QWidget>

#include <functional>

class ECGuideRewardInfoItemView;
class QLabel;
class QPushButton;

class ECGuideRewardInfoView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideRewardInfoView(QWidget *parent = nullptr);

    // The sign the figures are written with (the store's currency).
    void setCurrencySign(const QString &sign) { m_sign = sign; }
    const ECGuideCommissionAccountDetailInfoModel &detailInfoModel() const { return m_model; }
    // Fills the card; a withdrawal state outside 0 to 3 leaves the button as it was.
    void setDetailInfoModel(const ECGuideCommissionAccountDetailInfoModel &model);
    // A load that failed before any fill: the placeholders would read as a balance of nothing,
    // so the four figures say they are unknown and the button, with no state to act on, goes.
    // Figures once filled stay.
    void showFiguresUnknown();

    std::function<void()> guideRewardActionBlock;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QPushButton *actionButton() const { return m_actionButton; }
    ECGuideRewardInfoItemView *unrecordedItem() const { return m_unrecordedItem; }
    ECGuideRewardInfoItemView *settlingItem() const { return m_settlingItem; }
    ECGuideRewardInfoItemView *settledItem() const { return m_settledItem; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void actionButtonClick();
    void setButtonLook(bool tappable);

    ECGuideCommissionAccountDetailInfoModel m_model;
    bool m_filled = false;
    QString m_sign = QStringLiteral("￥");
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QPushButton *m_actionButton = nullptr;
    QWidget *m_line = nullptr;
    ECGuideRewardInfoItemView *m_unrecordedItem = nullptr;
    ECGuideRewardInfoItemView *m_settlingItem = nullptr;
    ECGuideRewardInfoItemView *m_settledItem = nullptr;
};
