#pragma once
// The order list's filter sheet "筛选": the performance categories ("业绩类型") and order sources
// ("订单来源") as pill tags four to a row, at most one marked per group, over a bar of
// "重置"/"取消" and "确定". It edits its own copy of the list's options: "确定" hands the copy
// back (the list applies it and dismisses the sheet); the close icon and "取消" leave the list's
// marks as they were confirmed last. Presented full screen in its own navigation stack; kept by
// the list between showings. GUI thread.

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

    // Takes a copy of the options with their marks, and sets the bar's mode from them.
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
