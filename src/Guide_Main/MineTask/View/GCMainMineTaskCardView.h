#pragma once
// The my-tasks card's horizontal strip: one tile per task and a "更多" tile after the last.
// Reports a tile's button (task, false) or the "更多" tile (no task, true). GUI thread.

#include "GCMainMineTaskModel.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class GCMainMoreView;
class QScrollArea;

class GCMainMineTaskCardView : public QWidget
{
    Q_OBJECT
public:
    using TodoTaskBlock = std::function<void(const std::optional<GCMainMineTaskCyclicQuestInfoModel> &task, bool isAllTask)>;

    explicit GCMainMineTaskCardView(QWidget *parent = nullptr);

    QList<GCMainMineTaskCyclicQuestInfoModel> cyclicQuestList() const { return m_cyclicQuestList; }
    // Stores the list and, when it has entries, lays the tiles out again.
    void setCyclicQuestList(const QList<GCMainMineTaskCyclicQuestInfoModel> &list);
    void setTodoTaskActionBlock(TodoTaskBlock block) { m_todoTaskActionBlock = std::move(block); }

    QScrollArea *contentScrollView();
    GCMainMoreView *moreDataView();
    // The strip's scrolled content (tiles and the "更多" tile).
    QWidget *contentView() const { return m_content; }

private:
    void reloadScrollView();
    void moreDataAction();
    void todoTaskClick(const GCMainMineTaskCyclicQuestInfoModel &task);

    QList<GCMainMineTaskCyclicQuestInfoModel> m_cyclicQuestList;
    TodoTaskBlock m_todoTaskActionBlock;
    QScrollArea *m_contentScrollView = nullptr;
    QWidget *m_content = nullptr;
    GCMainMoreView *m_moreDataView = nullptr;
};
