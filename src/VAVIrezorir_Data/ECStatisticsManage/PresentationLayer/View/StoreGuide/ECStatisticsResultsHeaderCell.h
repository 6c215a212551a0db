#pragma once
// The commission summary that opens the ranking card: the store's commission total, masked
// ("***") until the eye is opened, the number of rewarded purchases and their share, and a trend
// button. Always the card's first row. GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

#include <functional>

class QLabel;
class QNButton;

class ECStatisticsResultsHeaderCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsResultsHeaderCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                           QWidget *parent = nullptr);

    // Captions with the store's currency name.
    void setCurrencyName(const QString &currencyName);

    QString moneyCount() const { return m_moneyCount; }
    QLabel *cellMoneyLabel() const { return m_money; }
    QLabel *cellCountLabel() const { return m_count; }
    QLabel *cellScalLabel() const { return m_scal; }
    QLabel *unitLabel() const { return m_unit; }
    // The caption "奖励单数" before the count.
    QLabel *countCaptionLabel() const { return m_countCaption; }
    QLabel *rewardLabel() const { return m_reward; }
    QNButton *eyeButton() const { return m_eye; }
    QNButton *trendButton() const { return m_trend; }
    std::function<void()> trendCharClick;

    void cellEayAction();
    void trendChartBtnClick();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showMoney();

    QString m_moneyCount;
    QLabel *m_money = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_countCaption = nullptr;
    QLabel *m_scal = nullptr;
    QLabel *m_reward = nullptr;
    QLabel *m_unit = nullptr;
    QNButton *m_eye = nullptr;
    QNButton *m_trend = nullptr;
};
