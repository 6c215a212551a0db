#pragma once
// The order list's filter sheet "筛选": the performance categories ("业绩类型") and order sources
// ("订单来源") as pill tags four to a row, at most one marked per group, over a bar of
// "重置"/"取消" and "确定". The marks are the list's: every change of them (a tap, a reset) is
// handed back at once, so they show again at the next opening whether or not they were
// confirmed; only "确定" hands the options to be applied (the list takes the codes and dismisses
// the sheet). Presented full screen in its own navigation stack; kept by the list between
// showings. GUI thread.

#include "ECPerformanceOrderFilterModel.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>

#include <functional>

class ECPerformanceOrderFilterBottomView;
class ECPerformanceOrderFilterCell;
class ECPerformanceOrderFilterHeaderView;
#include "QNBarButtonItem.h"
class QScrollArea;

class ECPerformanceOrderFilterViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit ECPerformanceOrderFilterViewController(QWidget *parent = nullptr);
    ~ECPerformanceOrderFilterViewController() override;

    // The list's confirm handler; it dismisses the sheet itself.
    std::function<void(const ECPerformanceOrderFilterModel &confirmed)> didSelectFilterConditionBlock;
    // The list's keeper of the marks: called with the options after every change of a mark.
    std::function<void(const ECPerformanceOrderFilterModel &marked)> filterMarksChangedBlock;

    // The options with their marks as the list keeps them; sets the bar's mode from them.
    void setFilterModel(const ECPerformanceOrderFilterModel &model);
    const ECPerformanceOrderFilterModel &filterModel() const { return m_model; }

    void presentFrom(QWidget *opener);
    void dismiss();
    bool isPresented() const { return m_navigation; }

    // 0 reset, 1 confirm, 2 cancel.
    void bottomViewBtnbClick(int index);
    // group 0 categories, 1 order sources.
    void collectionItemdModel(int group, int index);
    void reloadCollectionView(bool keepMarks);
    void reloadBottomView();

    ECPerformanceOrderFilterBottomView *bottomView();
    QList<ECPerformanceOrderFilterCell *> tags(int group) const;
    ECPerformanceOrderFilterHeaderView *groupHeader(int group) const;
    QNBarButtonItem *closeItem() const { return m_closeItem; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Hands the marks to the list.
    void marksChanged();
    QList<ECPerformanceOrderItemModel> &group(int index) { return index == 0 ? m_model.categoryList : m_model.orderSourceList; }
    void rebuildTags();
    void layoutSheet();

    ECPerformanceOrderFilterModel m_model;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_navigation;
    QPointer<QNBarButtonItem> m_closeItem;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_grid = nullptr;
    ECPerformanceOrderFilterHeaderView *m_headers[2] = {nullptr, nullptr};
    QList<ECPerformanceOrderFilterCell *> m_tags[2];
    ECPerformanceOrderFilterBottomView *m_bottomView = nullptr;
};
