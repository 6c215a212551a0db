#pragma once
// One task tile of the guide's my-tasks card: title, completion, the scope tag and a button
// that counts down to the task's end (whole days while a day is left, then a clock) and opens
// the task. Each tile runs its own countdown, which ends with the tile. GUI thread; owned by
// the strip.

#include "ECGuideWorkBenchCyclicListModel.h"

#include <QWidget>
#include <functional>

class PZImageView;
class QLabel;
class QPushButton;
class QNTimeCountDown;

class ECWorkBenchMineTaskItem : public QWidget
{
    Q_OBJECT
public:
    using TaskBlock = std::function<void(const ECGuideWorkBenchCyclicQuestInfoModel &task)>;

    explicit ECWorkBenchMineTaskItem(const QRect &frame, QWidget *parent = nullptr);
    ~ECWorkBenchMineTaskItem() override;

    const ECGuideWorkBenchCyclicQuestInfoModel &infoModel() const { return m_infoModel; }
    // Fills the tile and starts its countdown.
    void setInfoModel(const ECGuideWorkBenchCyclicQuestInfoModel &infoModel);
    void setTodoTheTaskActionBlock(TaskBlock block) { m_todoTheTaskActionBlock = std::move(block); }

    PZImageView *taskBGImgView() const { return m_taskBGImgView; }
    QLabel *taskScopeIcon() const { return m_taskScopeIcon; }
    QLabel *taskScopeLabel() const { return m_taskScopeLabel; }
    QLabel *taskTitle() const { return m_taskTitle; }
    QLabel *taskProgress() const { return m_taskProgress; }
    QPushButton *taskCountdownBtn() const { return m_taskCountdownBtn; }
    QNTimeCountDown *timeCountDown();

    // The button's title for a countdown report.
    static QString countdownTitle(qint64 day, qint64 hour, qint64 minute, qint64 second);

private:
    void todoTheTask();

    ECGuideWorkBenchCyclicQuestInfoModel m_infoModel;
    TaskBlock m_todoTheTaskActionBlock;
    PZImageView *m_taskBGImgView = nullptr;
    QLabel *m_taskScopeIcon = nullptr;
    QLabel *m_taskScopeLabel = nullptr;
    QLabel *m_taskTitle = nullptr;
    QLabel *m_taskProgress = nullptr;
    QPushButton *m_taskCountdownBtn = nullptr;
    QNTimeCountDown *m_timeCountDown = nullptr;
};
