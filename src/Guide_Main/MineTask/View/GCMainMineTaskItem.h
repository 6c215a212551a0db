#pragma once
// One task tile of the my-tasks card: title, completion, the customer-range badge and a pill
// button that counts down the time left and opens the task. GUI thread; owned by the strip.

#include "GCMainMineTaskModel.h"

#include <QWidget>
#include <functional>

class PZImageView;
class QLabel;
class QPushButton;
class QNTimeCountDown;

class GCMainMineTaskItem : public QWidget
{
    Q_OBJECT
public:
    using TaskBlock = std::function<void(const GCMainMineTaskCyclicQuestInfoModel &task)>;

    explicit GCMainMineTaskItem(const QRect &frame, QWidget *parent = nullptr);
    ~GCMainMineTaskItem() override;

    GCMainMineTaskCyclicQuestInfoModel infoModel() const { return m_infoModel; }
    // Starts the tile's countdown and fills its texts.
    void setInfoModel(const GCMainMineTaskCyclicQuestInfoModel &infoModel);
    void setTodoTheTaskActionBlock(TaskBlock block) { m_todoTheTaskActionBlock = std::move(block); }

    PZImageView *taskBGImgView();
    QLabel *taskScopeIcon();
    QLabel *taskScopeLabel();
    QLabel *taskTitle();
    QLabel *taskProgress();
    QPushButton *taskCountdownBtn();
    QNTimeCountDown *timeCountDown();

private:
    void todoTheTask();
    void layoutTile();

    GCMainMineTaskCyclicQuestInfoModel m_infoModel;
    TaskBlock m_todoTheTaskActionBlock;
    PZImageView *m_taskBGImgView = nullptr;
    QLabel *m_taskScopeIcon = nullptr;
    QLabel *m_taskScopeLabel = nullptr;
    QLabel *m_taskTitle = nullptr;
    QLabel *m_taskProgress = nullptr;
    QPushButton *m_taskCountdownBtn = nullptr;
    QNTimeCountDown *m_timeCountDown = nullptr;
};
