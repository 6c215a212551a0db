#pragma once
// The top-five period's line under the kind buttons: a clock and "活动时间  <period>". Given the
// kind, it reports the kind's first period at once. GUI thread; owned by the date switch.

#include "ECActivityLeaderBoardModel.h"

#include <QWidget>

#include <functional>

class PZImageView;
class QLabel;

class ECGroupActivityTop5SwitchView : public QWidget
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECActivityLeaderBoardModelPtr &period)>;

    explicit ECGroupActivityTop5SwitchView(QWidget *parent = nullptr);

    ECActivityLeaderBoardModelPtr itemModel() const { return m_itemModel; }
    void setItemModel(const ECActivityLeaderBoardModelPtr &kind);
    SelectBlock selectItemCallBackBlock;

    PZImageView *timeIcon() const { return m_timeIcon; }
    QLabel *activityTimeLabel() const { return m_activityTimeLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createeUI();

    ECActivityLeaderBoardModelPtr m_itemModel;
    PZImageView *m_timeIcon = nullptr;
    QLabel *m_activityTimeLabel = nullptr;
};
