#pragma once
// One step of a task's progress timeline: a vertical line joining the steps' points, the point
// (a ring in the step's colour for the current step) and the step's text with its start time.
// Set isLastCell and isFirstCell before the model. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;
class QNLineView;

class ECTaskProgressCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTaskProgressCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                QWidget *parent = nullptr);

    bool isFirstCell() const { return m_isFirstCell; }
    void setIsFirstCell(bool first);
    bool isLastCell() const { return m_isLastCell; }
    void setIsLastCell(bool last);

    QNLineView *leftLineView() const { return m_leftLineView; }
    QWidget *pointView() const { return m_pointView; }
    QLabel *contentLabel() const { return m_contentLabel; }
    // The step text's colour and the point's ring colour (invalid without a ring).
    QColor textColor() const { return m_textColor; }
    QColor ringColor() const { return m_ringColor; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutTimeline();

    bool m_isFirstCell = false;
    bool m_isLastCell = false;
    QNLineView *m_leftLineView = nullptr;
    QWidget *m_pointView = nullptr;
    QLabel *m_contentLabel = nullptr;
    QColor m_textColor;
    QColor m_ringColor;
};
