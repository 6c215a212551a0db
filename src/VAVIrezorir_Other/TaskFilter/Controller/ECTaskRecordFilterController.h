#pragma once
// The task list filter "筛选": one chip per task type the gateway lists (at most one chosen) and
// a creation-time range picked on a calendar sheet, less than six months long. Confirm hands
// back (task type, start, end) in ms; reset hands back (0, default range); cancel and close
// hand back nothing. The centre makes one and keeps it (and its chip choice) for its lifetime,
// writes the criteria in force before each show(), which presents it full screen in a
// navigation stack of its own. GUI thread.

#include "ECTaskRecordFilterModel.h"
#include "ECTaskFilterPageBase.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class ECTaskRecordCalendarController;
class ECTaskRecordFilterBottomView;
class ECTaskRecordFilterCell;
class ECTaskRecordFilterHeaderView;
class ECTaskRecordFilterViewModel;
class QScrollArea;

class ECTaskRecordFilterController : public ECTaskFilterPageBase
{
    Q_OBJECT
public:
    using DidSelectFilterBlock = std::function<void(qint64 taskType, qint64 startTimeStamp, qint64 endTimeStamp)>;

    Q_INVOKABLE explicit ECTaskRecordFilterController(QWidget *parent = nullptr);
    ~ECTaskRecordFilterController() override;

    qint64 taskType() const { return m_taskType; }
    void setTaskType(qint64 taskType) { m_taskType = taskType; }
    qint64 startTimeStamp() const { return m_startTimeStamp; }
    void setStartTimeStamp(qint64 ms) { m_startTimeStamp = ms; }
    qint64 endTimeStamp() const { return m_endTimeStamp; }
    void setEndTimeStamp(qint64 ms) { m_endTimeStamp = ms; }
    void setDidSelectFilterBlock(DidSelectFilterBlock block) { m_didSelectFilterBlock = std::move(block); }

    const QList<ECTaskRecordFilterItemModel> &taskTypesArr() const { return m_taskTypesArr; }
    QString creationTime() const { return m_creationTime; }
    qint64 prevSection() const { return m_prevSection; }
    qint64 prevItemIndex() const { return m_prevItemIndex; }

    ECTaskRecordFilterBottomView *bottomView();
    ECTaskRecordFilterViewModel *viewModel();
    ECTaskRecordCalendarController *calendarController();
    // The views on screen: the two section headers and the chips in list order.
    ECTaskRecordFilterHeaderView *headerView(int section) const;
    QList<ECTaskRecordFilterCell *> chipCells() const;

    // Presents the page over the key window's top page.
    void show();
    void dismiss() override;

    // Steps of the page, public for its owner's and tests' reach.
    void reloadTaskFilterType();
    void collectionItemdModel(const ECTaskRecordFilterItemModel &model);
    void chooseTime();
    // Accepts a range (seconds) when it is shorter than six months.
    static bool checkStartTimeStamp(qint64 startTimeStamp, qint64 endTimeStamp);
    void bottomViewBtnbClick(qint64 index);
    void reloadCollectionView(bool keepSelection);
    void reloadCreationTime();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpSubViews();
    void reloadCollection();
    void layoutCollection();
    void calendarDidSelect(qint64 startSeconds, qint64 endSeconds, qint64 section, qint64 itemIndex);

    qint64 m_taskType = 0;
    qint64 m_startTimeStamp = 0;
    qint64 m_endTimeStamp = 0;
    DidSelectFilterBlock m_didSelectFilterBlock;
    QList<ECTaskRecordFilterItemModel> m_taskTypesArr;
    QString m_creationTime;
    qint64 m_prevSection = 0;
    qint64 m_prevItemIndex = 0;
    std::unique_ptr<ECTaskRecordFilterViewModel> m_viewModel;
    QPointer<ECTaskRecordFilterBottomView> m_bottomView;
    QPointer<ECTaskRecordCalendarController> m_calendarController;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_collection;
    QPointer<ECTaskRecordFilterHeaderView> m_headers[2];
    QList<ECTaskRecordFilterCell *> m_cells;
    QPointer<QWidget> m_footer;
};
