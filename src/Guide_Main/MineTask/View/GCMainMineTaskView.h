#pragma once
// The "我的任务" card the guide module hands to the workbench: the guide's open cyclic tasks as
// tiles with countdowns, or "暂无待办任务". A tap reports the analytics event "tasks" and opens
// the task's page through the route table. Made by class name; GUI thread; owned by the
// workbench once delivered.

#include "GCMainMineTaskModel.h"

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

class GCMainMineTaskCardView;
class GCMainNoDataView;
class GCMainViewModel;
class QLabel;

class GCMainMineTaskView : public QWidget
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit GCMainMineTaskView(QWidget *parent = nullptr);
    ~GCMainMineTaskView() override;

    QList<GCMainMineTaskCyclicQuestInfoModel> cyclicQuestList() const { return m_cyclicQuestList; }
    // Shows the strip for a non-empty list, the empty state otherwise.
    Q_INVOKABLE void setCyclicQuestList(const QList<GCMainMineTaskCyclicQuestInfoModel> &list);

    // Reports the tap and opens the task's page, or the task list for the "更多" tile.
    void toDoTaskWithTaskInfo(const std::optional<GCMainMineTaskCyclicQuestInfoModel> &task, bool isAllTask);

    QLabel *titleLabel();
    QLabel *tipsLabel();
    GCMainNoDataView *taskFreeView();
    GCMainMineTaskCardView *mineTaskView();
    GCMainViewModel *viewModel();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initViews();
    void layoutCard();

    QList<GCMainMineTaskCyclicQuestInfoModel> m_cyclicQuestList;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tipsLabel = nullptr;
    GCMainNoDataView *m_taskFreeView = nullptr;
    GCMainMineTaskCardView *m_mineTaskView = nullptr;
    std::unique_ptr<GCMainViewModel> m_viewModel;
};
