#pragma once
// The store's sales performance card: performance, sales and delivery performance, the rank
// and, in the layout with a target, the ring of the two performance shares under the target
// with a pop-over of the completion at the end of the drawn segments. GUI thread; owned by its
// table.

#include "ECGuideRoundCornersCell.h"

#include <QPointF>
#include <QStringList>

class ECPDSingleChartPoper;
class QLabel;
class QNPDSingleChart;
class QNTableView;

class ECStatisticsShoppGuideSalesRevenueCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoppGuideSalesRevenueCell(CellStyle style = CellStyle::Default,
                                                    const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    static ECStatisticsShoppGuideSalesRevenueCell *cellFromTableView(QNTableView *tableView, bool hasSalesTarget,
                                                                     const QString &currencyName);

    // The ring's two segments written "%.2f" from the percentages.
    static QStringList segmentsOf(double saleRate, double deliveryRate);
    // Where the pop-over's pointer goes on a ring of radius `radius` around `centre`: at the
    // end of the segments as written (their sum, at most one turn), clockwise from 12 o'clock.
    static QPointF poperPoint(const QStringList &segments, const QPointF &centre, double radius);
    // The pop-over's title: the completion cut to a whole percentage.
    static QString completionText(double rate);

    bool hasSalesTarget() const { return m_hasTarget; }
    QNPDSingleChart *singleChart() const { return m_chart; }
    ECPDSingleChartPoper *poperView() const { return m_poper; }
    QLabel *performanceCountLabel() const { return m_performance; }
    QLabel *salesPerformanceLabel() const { return m_sales; }
    QLabel *sendGood() const { return m_send; }
    QLabel *rank() const { return m_rank; }
    QLabel *unitLabel() const { return m_unit; }
    // The bare currency name after the performance figure.
    QLabel *singleUnitlabel() const { return m_singleUnit; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp(bool hasSalesTarget, const QString &currencyName);
    void placePoper();
    void layoutParts();

    bool m_hasTarget = false;
    QWidget *m_panBG = nullptr;
    QNPDSingleChart *m_chart = nullptr;
    ECPDSingleChartPoper *m_poper = nullptr;
    QLabel *m_unit = nullptr;
    QLabel *m_performance = nullptr;
    QLabel *m_singleUnit = nullptr;
    QLabel *m_saleUnit = nullptr;
    QLabel *m_sales = nullptr;
    QLabel *m_sendUnit = nullptr;
    QLabel *m_send = nullptr;
    QLabel *m_rank = nullptr;
    QStringList m_segments;
};
