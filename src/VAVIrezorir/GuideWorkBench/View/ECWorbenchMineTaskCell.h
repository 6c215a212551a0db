#pragma once
// The "我的任务" card, row 1 of the guide workbench: the title and either the strip of task
// tiles or the empty state "暂无待办任务". Decides what a tap on a tile or on "更多" opens. Made
// anew each time the row is shown and filled once. GUI thread; owned by the table.

#include "ECGuideWorkBenchCyclicListModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>
#include <optional>

class ECWorkBenchMineTaskView;
class ECWorkBenchNoDataView;
class QLabel;

class ECWorbenchMineTaskCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECWorbenchMineTaskCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    const QList<ECGuideWorkBenchCyclicQuestInfoModel> &cyclicQuestList() const { return m_cyclicQuestList; }
    void setCyclicQuestList(const QList<ECGuideWorkBenchCyclicQuestInfoModel> &list, bool read = true);
    // Records the tap, then opens the task's page by its type, or the task page for all tasks.
    void toDoTaskWithTaskInfo(const std::optional<ECGuideWorkBenchCyclicQuestInfoModel> &task, bool isAllTask);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECWorkBenchNoDataView *taskFreeView() const { return m_taskFreeView; }
    ECWorkBenchMineTaskView *mineTaskView() const { return m_mineTaskView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCard();

    QList<ECGuideWorkBenchCyclicQuestInfoModel> m_cyclicQuestList;
    QLabel *m_titleLabel = nullptr;
    ECWorkBenchNoDataView *m_taskFreeView = nullptr;
    ECWorkBenchMineTaskView *m_mineTaskView = nullptr;
};
