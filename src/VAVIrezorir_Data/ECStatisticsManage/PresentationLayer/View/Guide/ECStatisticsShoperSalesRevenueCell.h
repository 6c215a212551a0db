#pragma once
// A title-and-value row of the guide detail page's cards (commission, income, customer
// quality), with an arrow when the row opens something. GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

class QLabel;

class ECStatisticsShoperSalesRevenueCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoperSalesRevenueCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                                QWidget *parent = nullptr);

    QLabel *cellTitleLabel() const { return m_title; }
    QLabel *cellDetailLabel() const { return m_detail; }
    QLabel *arrowImageView() const { return m_arrow; }
    bool showArrow() const { return m_showArrow; }
    void setShowArrow(bool show);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
    QLabel *m_arrow = nullptr;
    bool m_showArrow = false;
};
