#pragma once
// The guide detail page's header: the guide's photo, name, ranking, performance, the commission
// (masked until the eye opens it) and, where the store sets targets, the completion ("--"
// without a value) and the target. One of four layouts by the store setting. A tap on the detail
// button hands its tag to actionBlock. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class ECLoopMuchProgressView;
class PZImageView;
class QLabel;
class QNButton;
class QNTableView;

class ECStatisticsShoperPerformanceDetailUserCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoperPerformanceDetailUserCell(CellStyle style = CellStyle::Default,
                                                         const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    static ECStatisticsShoperPerformanceDetailUserCell *cellFromTableView(QNTableView *tableView, quint64 shopType,
                                                                         const QString &currencyName);
    static QString getRid(quint64 shopType);
    static int getIndex(quint64 shopType);
    // The bubble's text: "--" for -100, else the rate rounded (halves away from zero) with "%".
    static QString completionText(double rate);
    // The ring's fraction, clamped to 0…1.
    static double persentage(double rate);

    quint64 shopType() const { return m_shopType; }
    std::function<void(qint64 tag)> actionBlock;
    // The detail button's tag, handed to actionBlock.
    static constexpr qint64 kArrowTag = 100;
    // The detail button's action: the debug line "tag:<tag>", then actionBlock with the tag.
    void arrowAction(QNButton *button);

    PZImageView *cellImageView() const { return m_photo; }
    QLabel *cellNamelabel() const { return m_name; }
    QLabel *cellResultsList() const { return m_rank; }
    QLabel *cellSalesPerformance() const { return m_sales; }
    QLabel *cellRewardLabel() const { return m_reward; }
    QLabel *cellTarget() const { return m_target; }
    QLabel *poperLabel() const { return m_poper; }
    QNButton *rewardButton() const { return m_eye; }
    QNButton *arrowButton() const { return m_arrow; }
    ECLoopMuchProgressView *progressView() const { return m_ring; }
    // Moves the bubble onto the end of the ring's arc of fraction p.
    void shoPoperView(double p);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp(quint64 shopType, const QString &currencyName);
    bool hasTarget() const { return m_shopType == 0 || m_shopType == 2; }

    quint64 m_shopType = 3;
    QString m_currencyName;
    QString m_rewardMoney;
    PZImageView *m_photo = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_rank = nullptr;
    QLabel *m_unit = nullptr;
    QLabel *m_sales = nullptr;
    QLabel *m_reward = nullptr;
    QLabel *m_target = nullptr;
    QLabel *m_poper = nullptr;
    QNButton *m_eye = nullptr;
    QNButton *m_arrow = nullptr;
    ECLoopMuchProgressView *m_ring = nullptr;
    double m_fraction = 0;
};
