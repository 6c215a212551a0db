#pragma once
// The screening page of the material home: a right-hand side panel offering the media types of
// the latest list answer (any number of them) and a publish-time range chosen on the calendar
// pop-up. "筛选" hands back the ticked types with the dates, "重置" hands back nothing chosen,
// "取消" and a tap on the dimmed strip hand back nothing at all; each closes the panel.
// The page works on its own copies of the offered types, so the home page's records never
// change here. The home page makes a new page per opening and sets its inputs before show();
// from show() on the page belongs to its container and goes when the panel closes. GUI thread.

#include "ECMContentMaterialMediaListItemModel.h"
#include "QNBaseViewController.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class ECCalendarPopViewController;
class ECMFilterBottomView;
class ECMFilterCell;
class ECMFilterHeaderView;
class ECModalPresentationFilterController;
class PZCollectionView;
class QScrollArea;

class ECContentMaterialScreeningVC : public QNBaseViewController
{
    Q_OBJECT
public:
    using MediaList = QList<ECMContentMaterialMediaListItemModelPtr>;
    // The chosen types (empty after a reset) and the range (absent when none).
    using FilterConditionBlock = std::function<void(const MediaList &selectedMediaList,
                                                    const std::optional<QDateTime> &startDate,
                                                    const std::optional<QDateTime> &endDate)>;

    explicit ECContentMaterialScreeningVC(QWidget *parent = nullptr);
    ~ECContentMaterialScreeningVC() override;

    const MediaList &allMediaList() const { return m_allMediaList; }
    // Keeps copies of the records (each written out and read back), so ticking here changes
    // only the copies.
    void setAllMediaList(const MediaList &allMediaList);
    MediaList &selectedMediaList() { return m_selectedMediaList; }
    void setSelectedMediaList(const MediaList &selectedMediaList) { m_selectedMediaList = selectedMediaList; }
    std::optional<QDateTime> startDate() const { return m_startDate; }
    void setStartDate(const std::optional<QDateTime> &date) { m_startDate = date; }
    std::optional<QDateTime> endDate() const { return m_endDate; }
    void setEndDate(const std::optional<QDateTime> &date) { m_endDate = date; }

    FilterConditionBlock didSelectFilterConditionBlock;

    ECMFilterBottomView *bottomView();
    ECCalendarPopViewController *calendarController();
    PZCollectionView *collectionView() const { return m_collectionView; }
    QScrollArea *scrollView() const { return m_scrollView; }
    // The visible cell of a media type and the header of a section, or null.
    ECMFilterCell *cellAt(int item) const;
    ECMFilterHeaderView *headerAt(int section) const;
    // The detail text of the publish-time header for the range in force ("" without one).
    QString publishTimeDetail() const;

    void show();
    void dismiss();
    void onClickBottomViewBtnAction(int value);
    void reloadBottomLeftBtnStatus();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void defaultSettings();
    void reloadCollection();
    void layoutContent();
    void didSelectItem(int section, int item);
    void openCalendar();
    ECModalPresentationFilterController *container() const;

    MediaList m_allMediaList;
    MediaList m_selectedMediaList;
    std::optional<QDateTime> m_startDate;
    std::optional<QDateTime> m_endDate;
    ECMFilterBottomView *m_bottomView = nullptr;
    QPointer<ECCalendarPopViewController> m_calendarController;
    QScrollArea *m_scrollView = nullptr;
    PZCollectionView *m_collectionView = nullptr;
    QList<QPointer<ECMFilterHeaderView>> m_headers;
};
