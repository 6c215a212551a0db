#pragma once
// The overview's trade-conversion funnel: visitors, order placers and payers as three stages,
// and the three conversion rates beside them. Each setter only shows its text, as the server
// formats it. The page loads a new one each time the table asks for the row. GUI thread; owned
// by the table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECStatisticsDataOverviewTradeTransformationCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverviewTradeTransformationCell(CellStyle style = CellStyle::Default,
                                                             const QString &reuseIdentifier = QString(),
                                                             QWidget *parent = nullptr);
    static ECStatisticsDataOverviewTradeTransformationCell *xibView()
    {
        return new ECStatisticsDataOverviewTradeTransformationCell;
    }

    QLabel *userViewNumLabel() const { return m_userViewNumLabel; }
    QLabel *placeOrderPeopleNumLabel() const { return m_placeOrderPeopleNumLabel; }
    QLabel *paymentOrderPeopleNumLabel() const { return m_paymentOrderPeopleNumLabel; }
    QLabel *viewPlaceRatioLabel() const { return m_viewPlaceRatioLabel; }
    QLabel *placePaymentRatioLabel() const { return m_placePaymentRatioLabel; }
    QLabel *viewPaymentRatioLabel() const { return m_viewPaymentRatioLabel; }

    void setUserViewNum(const QString &text);
    void setPlaceOrderPeopleNum(const QString &text);
    void setPaymentOrderPeopleNum(const QString &text);
    void setViewPlaceRatio(const QString &text);
    void setPlacePaymentRatio(const QString &text);
    void setViewPaymentRatio(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QWidget *m_funnel = nullptr;
    QLabel *m_stageNames[3] = {};
    QLabel *m_rateNames[3] = {};
    QLabel *m_userViewNumLabel = nullptr;
    QLabel *m_placeOrderPeopleNumLabel = nullptr;
    QLabel *m_paymentOrderPeopleNumLabel = nullptr;
    QLabel *m_viewPlaceRatioLabel = nullptr;
    QLabel *m_placePaymentRatioLabel = nullptr;
    QLabel *m_viewPaymentRatioLabel = nullptr;
};
