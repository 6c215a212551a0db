#pragma once
// The failed-send filter page's parts. They look and behave like the task list filter's: the
// section header (title and separator; the right-hand label and arrow stay hidden here), the
// bottom bar (0 reset, 1 confirm, 2 cancel) and a pill per option, chosen or not.
// GUI thread; owned by the filter page.

#include "ECTaskFailedFilterModel.h"
#include "ECTaskRecordFilterViews.h"

#include <functional>

class ECTaskFailedFilterHeaderView : public ECTaskRecordFilterHeaderView
{
    Q_OBJECT
public:
    using ECTaskRecordFilterHeaderView::ECTaskRecordFilterHeaderView;
};

class ECTaskFailedFilterBottomView : public ECTaskRecordFilterBottomView
{
    Q_OBJECT
public:
    using ECTaskRecordFilterBottomView::ECTaskRecordFilterBottomView;
};

class ECTaskFailedFilterCell : public ECTaskRecordFilterCell
{
    Q_OBJECT
public:
    explicit ECTaskFailedFilterCell(QWidget *parent = nullptr);

    const ECTaskFailedFilterValueInfoModel &cellModel() const { return m_option; }
    void setCellModel(const ECTaskFailedFilterValueInfoModel &model);
    std::function<void(const ECTaskFailedFilterValueInfoModel &)> optionTapBlock;

private:
    ECTaskFailedFilterValueInfoModel m_option;
};
