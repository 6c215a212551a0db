#pragma once
// One receipt extension on the history sheet's timeline: a dot with a line above and below it,
// the time and the text. The first row is drawn in the theme colour, every other row in light
// grey; the line leaving the first dot stays in the theme colour. GUI thread; owned by its table.

#include "ECExtendTrackingListModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

class QLabel;

class ECExtendedTrackingListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kGreyHex = "E0E0E0";

    explicit ECExtendedTrackingListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QWidget *topCircleView() const { return m_topCircleView; }
    QWidget *topFlowLineView() const { return m_topFlowLineView; }
    QWidget *bottomFlowLineView() const { return m_bottomFlowLineView; }
    QNIndexPath indexPath() const { return m_indexPath; }
    bool isHighlightedLook() const { return m_highlighted; }

    void setIndexPath(const QNIndexPath &indexPath);
    void changeTopHightColor(bool highlighted);
    void fill(const ECExtendTrackingListModel &record);
    // The row's height for `record` at the table's `width`.
    static double heightForRecord(const ECExtendTrackingListModel &record, double width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void layoutViews();
    static void fillColour(QWidget *view, const QColor &colour);

    QLabel *m_timeLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_topCircleView = nullptr;
    QWidget *m_topFlowLineView = nullptr;
    QWidget *m_bottomFlowLineView = nullptr;
    QNIndexPath m_indexPath;
    bool m_highlighted = true;
};
