#pragma once
// The my-tasks card's strip: a horizontal scroll view of task tiles ending in the "更多" tile,
// and under it a short slider that shows how far the strip is scrolled. Reports a tile's button
// (task, NO) or the "更多" tile (no task, YES). GUI thread; owned by the card.

#include "ECGuideWorkBenchCyclicListModel.h"

#include <QList>
#include <QWidget>

class QPropertyAnimation;
#include <functional>
#include <optional>

class ECWorkBenchMoreView;
class ECWorkBenchMineTaskItem;
class QScrollArea;

class ECWorkBenchMineTaskView : public QWidget
{
    Q_OBJECT
public:
    using TodoTaskBlock = std::function<void(const std::optional<ECGuideWorkBenchCyclicQuestInfoModel> &task, bool isAllTask)>;

    explicit ECWorkBenchMineTaskView(QWidget *parent = nullptr);

    const QList<ECGuideWorkBenchCyclicQuestInfoModel> &cyclicQuestList() const { return m_cyclicQuestList; }
    // Rebuilds the strip only for a non-empty list.
    void setCyclicQuestList(const QList<ECGuideWorkBenchCyclicQuestInfoModel> &list);
    void setTodoTaskActionBlock(TodoTaskBlock block) { m_todoTaskActionBlock = std::move(block); }

    QScrollArea *contentScrollView() const { return m_contentScrollView; }
    QWidget *contentView() const { return m_content; }
    QWidget *slideBackView() const { return m_slideBackView; }
    QWidget *sliderView() const { return m_sliderView; }
    ECWorkBenchMoreView *moreDataView() const { return m_moreDataView; }
    QList<ECWorkBenchMineTaskItem *> items() const;

    void reloadScrollView();
    // Places the slider for the strip's horizontal offset.
    void scrollViewDidScroll();
    void moreDataAction();
    void todoTaskClick(const ECGuideWorkBenchCyclicQuestInfoModel &task);

    // The slider's left offset in the 45-wide track: 0 at the start, track − slider at the end
    // of the scroll range, 0 without tasks or without a range to scroll.
    static double sliderOffset(double offsetX, int taskCount, double contentWidth, double viewWidth);
    static double sliderWidth(int taskCount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<ECGuideWorkBenchCyclicQuestInfoModel> m_cyclicQuestList;
    TodoTaskBlock m_todoTaskActionBlock;
    QScrollArea *m_contentScrollView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_slideBackView = nullptr;
    QWidget *m_sliderView = nullptr;
    QPropertyAnimation *m_sliderAnimation = nullptr;
    ECWorkBenchMoreView *m_moreDataView = nullptr;
};
