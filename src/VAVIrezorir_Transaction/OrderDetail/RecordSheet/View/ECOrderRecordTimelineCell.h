#pragma once
// What the rows of the order's timeline sheets share (receipt extensions, freight insurance): a
// white row with a dot, a line above it (hidden on the first row) and one below it, the time and
// the text; the first row is the highlighted one. The lines are a point wide through the dot's
// centre, which lies between two pixels: each is drawn in the middle of a view a point wider. The subclass sets fonts and colours, lays the
// views out and says what highlighting changes. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

class QLabel;
class QNLineView;

class ECOrderRecordTimelineCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QWidget *topCircleView() const { return m_topCircleView; }
    QWidget *topFlowLineView() const { return m_topFlowLineView; }
    QWidget *bottomFlowLineView() const { return m_bottomFlowLineView; }
    QNIndexPath indexPath() const { return m_indexPath; }
    bool isHighlightedLook() const { return m_highlighted; }

    // The row's place: the first row has no line above its dot and is highlighted.
    virtual void setIndexPath(const QNIndexPath &indexPath);
    virtual void changeTopHightColor(bool highlighted) = 0;

protected:
    ECOrderRecordTimelineCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    virtual void layoutViews() = 0;
    static void fillColour(QWidget *view, const QColor &colour);
    // A flow line's colour; its view spans the line's centre less 1 to plus 1.
    static void setLineColour(QWidget *line, const QColor &colour);

    QLabel *m_timeLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_topCircleView = nullptr;
    QWidget *m_topFlowLineView = nullptr;
    QWidget *m_bottomFlowLineView = nullptr;
    QNIndexPath m_indexPath;
    bool m_highlighted = true;
};
