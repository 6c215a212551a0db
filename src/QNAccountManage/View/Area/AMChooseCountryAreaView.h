#pragma once
// The region picker: country, province, city, district and street levels as the choose type
// says, one table per level side by side in a horizontally paging area under a menu bar that
// names the levels. Each level's rows come from the account server when needed (the countries,
// or the children of the row chosen one level up); the choice is one record per level, a
// placeholder where the user has not chosen.
//
// Answers are matched to the request that asked for them: a children answer fills the level it
// was asked for, and an answer older than the latest request for its level is dropped.
// GUI thread. The picker keeps its lists and choice for as long as it exists, also after its
// sheet closed; request completions hold it weakly.

#include "QNAreaModel.h"
#include "QNTableView.h"
#include "QNLatestRequest.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class PZMenuBar;
class QVariantAnimation;

// The horizontally paging area: its tables are children placed at page × width − offset.
class AMChooseCountryAreaContentView : public QWidget
{
    Q_OBJECT
public:
    explicit AMChooseCountryAreaContentView(QWidget *parent = nullptr);

    double contentOffsetX() const { return m_offsetX; }
    // Where an animated scroll is heading (the offset itself when none runs).
    double targetContentOffsetX() const { return m_targetX; }
    void setContentOffsetX(double x, bool animated);
    int pageCount() const { return m_pageCount; }
    void setPageCount(int count);
    // A drag of the area ended and it came to rest on a page.
    std::function<void()> didEndDecelerating;
    void layoutPages();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyOffset(double x);
    double m_offsetX = 0;
    double m_targetX = 0;
    int m_pageCount = 0;
    QVariantAnimation *m_animation = nullptr;
    // Horizontal drags over the tables page the area.
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPos;
    double m_pressOffset = 0;
};

class AMChooseCountryAreaView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
    // Read by key by pages of other modules that keep the chooser the mediator handed them.
    Q_PROPERTY(QList<QNAreaModel> selelctedModels READ selelctedModels)
public:
    using FinishBlock = std::function<void(const QList<QNAreaModel> &selected)>;
    static constexpr int kTableTagBase = 100000;
    static constexpr double kMenuHeight = 44;

    // Builds the picker (screen width × h(328)), shows it in the "请选择地区" sheet and returns
    // it. "确定" hands the choice to `finishBlock`; "取消" and other ways of closing do nothing.
    // The picker outlives its sheet (lists and choice kept for the next opening) until the page
    // it was opened from goes away; callers that keep it hold a QPointer, and re-parent it out
    // of any sheet of their own that shows it again.
    static AMChooseCountryAreaView *sheetChooseCountryAreaViewChooseType(uint chooseType, FinishBlock finishBlock);

    AMChooseCountryAreaView(const QRectF &frame, uint chooseType, QWidget *parent = nullptr);
    // A non-empty title list replaces the default level names of types 0 to 3.
    AMChooseCountryAreaView(const QRectF &frame, uint chooseType, const QStringList &chooseTitle,
                            QWidget *parent = nullptr);
    ~AMChooseCountryAreaView() override;

    static QStringList defaultTitles(uint chooseType);
    // Told for a list of regions that cannot be read; the level then lists nothing.
    static QString regionsUnreadableText() { return QStringLiteral("地区数据有误，请稍后重试"); }

    uint chooseType() const { return m_chooseType; }
    QStringList titlesArray() const { return m_titlesArray; }
    PZMenuBar *menuBar() const { return m_menuBar; }
    AMChooseCountryAreaContentView *contentView() const { return m_contentView; }
    QList<QNTableView *> tableViewArray() const { return m_tableViewArray; }
    // Rows of level `level` ("0" to "3" always exist).
    QList<QNAreaModel> dataForLevel(int level) const;
    QList<QNAreaModel> selelctedModels() const { return m_selelctedModels; }
    int currentIndex() const { return m_currentIndex; }
    // The row of `level` whose record is the chosen one; -1 when that record is not in the list.
    int selectedRowForLevel(int level) const { return m_selectedRows.value(level, -1); }

    // Stores `model` (row `row` of its level's list) as the choice of `level` and resets every
    // deeper level to a placeholder.
    void updateSelectedModel(int level, const QNAreaModel &model, int row);
    void contentScrollNextCurrentIndex(int index);
    // The area came to rest after a swipe: the level on screen becomes current.
    void scrollViewDidEndDecelerating();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

Q_SIGNALS:
    // An answer for `level` arrived; `applied` is false when it was older than the latest
    // request for that level and was dropped.
    void levelAnswered(int level, bool applied);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setup(uint chooseType, const QStringList &chooseTitle);
    void initViews();
    void layoutViews();
    void requestCountries();
    void requestChildren(const std::optional<QString> &areaCode, int level);
    void fillLevel(int level, const QList<QNAreaModel> &rows);
    void tellUnreadable(int level);
    QNTableView *tableForLevel(int level) const;
    void reloadLevel(int level);
    void showEmpty(int level);

    uint m_chooseType = 0;
    QStringList m_titlesArray;
    PZMenuBar *m_menuBar = nullptr;
    AMChooseCountryAreaContentView *m_contentView = nullptr;
    QList<QNTableView *> m_tableViewArray;
    QHash<QString, QList<QNAreaModel>> m_dataDictionary;
    QList<QNAreaModel> m_selelctedModels;
    QHash<int, int> m_selectedRows;
    QNLatestRequest m_levelRequests; // one kind per level
    int m_currentIndex = 0;
};
