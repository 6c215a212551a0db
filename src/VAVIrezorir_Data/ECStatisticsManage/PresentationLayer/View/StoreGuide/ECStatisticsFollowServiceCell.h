#pragma once
// A service-target row of the follow-and-service card: the target's title, the line under the
// bar (its figures in bold), the completion bar in the row's colour and the percentage: "--%"
// with an empty bar without a target (-100), 0% at or below 0, else the rate cut to a whole
// number with the bar at rate / 100. GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

class ECBarProgressParView;
class QLabel;

class ECStatisticsFollowServiceCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsFollowServiceCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                           QWidget *parent = nullptr);

    QLabel *cellTitleLabel() const { return m_title; }
    QLabel *cellSubTitlelabel() const { return m_subTitle; }
    QLabel *scalLabel() const { return m_scal; }
    ECBarProgressParView *progressView() const { return m_progress; }

    // The percentage text and bar fraction of a completion rate.
    static QString scalText(double rate);
    static double barFraction(double rate);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_subTitle = nullptr;
    QLabel *m_scal = nullptr;
    ECBarProgressParView *m_progress = nullptr;
};
