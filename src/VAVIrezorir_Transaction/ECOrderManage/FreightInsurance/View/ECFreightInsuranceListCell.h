#pragma once
// One freight-insurance state on the sheet's timeline: a dot with lines above and below, the
// state's name, its time and description, and a separator. The first entry stands out (theme
// colour, or the warning colour for the states "460" and "230"); later entries are grey with
// black names. GUI thread; owned by its table.

#include "ECFreightInsuranceListModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

class QLabel;

class ECFreightInsuranceListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kLineHex = "E1E0E6";
    static constexpr double kMinimumHeight = 92.5;
    static constexpr double kBaseHeight = 55;

    explicit ECFreightInsuranceListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QWidget *topCircleView() const { return m_topCircleView; }
    QWidget *topFlowLineView() const { return m_topFlowLineView; }
    QWidget *bottomFlowLineView() const { return m_bottomFlowLineView; }
    QWidget *bottomLineView() const { return m_bottomLineView; }
    QNIndexPath indexPath() const { return m_indexPath; }
    bool isHighlightedLook() const { return m_highlighted; }

    // The row height for `entry` on a screen `screenWidth` wide.
    static double heightWithModel(const ECFreightInsuranceListModel &entry, double screenWidth);

    void setIndexPath(const QNIndexPath &indexPath);
    void changeTopHightColor(bool highlighted);
    void fill(const ECFreightInsuranceListModel &entry);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
    static void fillColour(QWidget *view, const QColor &colour);

    QLabel *m_statusLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_topCircleView = nullptr;
    QWidget *m_topFlowLineView = nullptr;
    QWidget *m_bottomFlowLineView = nullptr;
    QWidget *m_bottomLineView = nullptr;
    QNIndexPath m_indexPath;
    bool m_highlighted = true;
};
