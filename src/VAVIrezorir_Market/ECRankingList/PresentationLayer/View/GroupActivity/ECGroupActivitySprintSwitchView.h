#pragma once
// The sprint kind's row of time windows after its prefix label. Given the kind, it rebuilds the
// windows and at once chooses the default one (the first when the kind has not begun, the last
// when it has ended, else the last running window, or the first); a tap chooses a window. Each
// choice marks the windows and reports the chosen one. GUI thread; owned by the date switch.

#include "ECActivityLeaderBoardModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class ECGroupActivityTimeView;
class PZImageView;
class QLabel;

class ECGroupActivitySprintSwitchView : public QWidget
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECActivityLeaderBoardModelPtr &window)>;

    explicit ECGroupActivitySprintSwitchView(QWidget *parent = nullptr);

    ECActivityLeaderBoardModelPtr leaderBoardModel() const { return m_leaderBoardModel; }
    void setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &kind);
    const QList<ECActivityLeaderBoardModelPtr> &dataSource() const { return m_dataSource; }
    const QList<ECGroupActivityTimeView *> &activityTimeArr() const { return m_activityTimeArr; }
    PZImageView *timeIcon() const { return m_timeIcon; }
    QLabel *timeLabel() const { return m_timeLabel; }
    SelectBlock selectItemCallBackBlock;

    void timeItemAction(ECGroupActivityTimeView *view);

    static int defaultPosition(const ECActivityLeaderBoardModel &kind);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutWindows();

    ECActivityLeaderBoardModelPtr m_leaderBoardModel;
    QList<ECActivityLeaderBoardModelPtr> m_dataSource;
    QList<ECGroupActivityTimeView *> m_activityTimeArr;
    PZImageView *m_timeIcon = nullptr;
    QLabel *m_timeLabel = nullptr;
};
