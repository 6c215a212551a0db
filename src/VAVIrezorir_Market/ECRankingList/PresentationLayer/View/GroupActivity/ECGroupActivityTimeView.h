#pragma once
// One time window of the sprint kind: its time over its state, full white when chosen; a tap
// anywhere on it reports the view. GUI thread; owned by the sprint switch.

#include "ECActivityLeaderBoardModel.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECGroupActivityTimeView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupActivityTimeView(QWidget *parent = nullptr);

    ECActivityLeaderBoardModelPtr itemModel() const { return m_itemModel; }
    void setItemModel(const ECActivityLeaderBoardModelPtr &window);
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    std::function<void(ECGroupActivityTimeView *view)> activityTimeCallBackBlock;

    void avtivityTimeAction();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECActivityLeaderBoardModelPtr m_itemModel;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    int m_tag = 0;
};
