#pragma once
// The app's one recycling table: only the rows in view exist as widgets, cells are reused by
// identifier, row heights come from the delegate (which caches them in the row models), and
// sections carry optional header and footer views. It also hosts a pull-to-refresh header, a
// load-more footer and an empty state. Its vertical bar keeps the desktop bar's width and input
// but is drawn as a phone's thin scroll indicator. Asks its data source and delegate (not owned; they must
// outlive the table or be unset) for everything; owns cells, section views, table header and
// footer views and refresh controls. GUI thread.

#include "QNIndexPath.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <compare>
#include <optional>
#include <vector>

class QLabel;
class QNTableView;
class QNTableViewCell;
class QNRefreshHeader;
class QNRefreshFooter;

class QNTableViewDataSource
{
public:
    virtual ~QNTableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(QNTableView *) { return 1; }
    virtual int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) = 0;
    virtual QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) = 0;
    // Asked by reloadData() for each visible cell: true when `cell` already shows what the row
    // at `indexPath` holds now, so it stays as it is instead of being handed out and filled again.
    virtual bool tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *, const QNIndexPath &) { return false; }
};

class QNTableViewDelegate
{
public:
    virtual ~QNTableViewDelegate() = default;
    // Negative: the table's rowHeight().
    virtual double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return -1; }
    virtual double tableViewHeightForHeaderInSection(QNTableView *, int) { return 0; }
    virtual double tableViewHeightForFooterInSection(QNTableView *, int) { return 0; }
    // Views handed over are owned by the table. When their section leaves the view they are
    // dropped, or kept for dequeueReusableHeaderFooterViewWithIdentifier() when they carry a
    // reuse identifier (QNTableView::setHeaderFooterReuseIdentifier()).
    virtual QWidget *tableViewViewForHeaderInSection(QNTableView *, int) { return nullptr; }
    virtual QWidget *tableViewViewForFooterInSection(QNTableView *, int) { return nullptr; }
    virtual void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) {}
    virtual void scrollViewWillBeginDragging(QNTableView *) {}
};

class QNEmptyDataSetSource
{
public:
    virtual ~QNEmptyDataSetSource() = default;
    virtual QString descriptionForEmptyDataSet(QNTableView *) { return QString(); }
    // The description is shown as plain text unless this says it is the source's own markup
    // (composed with every outside value escaped); markup is sanitised and loads nothing.
    virtual bool descriptionIsMarkupForEmptyDataSet(QNTableView *) { return false; }
    virtual QPixmap imageForEmptyDataSet(QNTableView *) { return QPixmap(); }
    virtual double verticalOffsetForEmptyDataSet(QNTableView *) { return 0; }
};

class QNEmptyDataSetDelegate
{
public:
    virtual ~QNEmptyDataSetDelegate() = default;
    virtual bool emptyDataSetShouldAllowScroll(QNTableView *) { return false; }
    virtual void emptyDataSetWillAppear(QNTableView *) {}
};

class QNTableView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class Style { Plain = 0, Grouped = 1 };

    explicit QNTableView(Style style = Style::Plain, QWidget *parent = nullptr);
    ~QNTableView() override;

    Style style() const { return m_style; }
    QNTableViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(QNTableViewDataSource *dataSource) { m_dataSource = dataSource; }
    QNTableViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(QNTableViewDelegate *delegate) { m_delegate = delegate; }

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }
    // Above 0, rows size themselves as they come into view: the delegate is asked for a row's
    // height only once its section reaches what is seen, top down, and every row further down
    // counts this height until then (the scroll range grows as the rows are met). Sections above
    // the view are always measured, so what is shown never moves when more rows are measured.
    // 0 (the default): every row is measured at once.
    double estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(double height) { m_estimatedRowHeight = std::max(0.0, height); }
    // The rows' separator colour: every cell the table shows draws its line in it (transparent:
    // no line), unless the cell chose a colour of its own.
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &color);
    bool keyboardDismissOnDrag() const { return m_keyboardDismissOnDrag; }
    void setKeyboardDismissOnDrag(bool on) { m_keyboardDismissOnDrag = on; }

    // Views above the first and below the last section; heights are taken from the views.
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(QWidget *view);
    double tableHeaderViewHeight() const { return m_tableHeaderHeight; }
    void setTableHeaderViewHeight(double height);
    QWidget *tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(QWidget *view);
    double tableFooterViewHeight() const { return m_tableFooterHeight; }
    void setTableFooterViewHeight(double height);

    // Asks again for the counts, all heights and the visible cells (visible cells go back to
    // the reuse pool first, so they are handed out again, unless the data source keeps them as
    // they are), then refreshes the empty state.
    void reloadData();
    // Heights or section views changed: counts, heights, headers and footers are asked again
    // while the visible cells stay as they are (an input in one keeps its focus and caret).
    void beginUpdates() {}
    void endUpdates();
    // Sections [first, first + count) are new in the data source (a page appended): only they
    // are asked for counts and heights, later sections move down, every other section keeps its
    // heights, cells and views. Falls back to reloadData() when the data source's count does
    // not match.
    void insertSections(int first, int count);
    // Rows [first, first + count) of `section` are new in the data source (a page appended to a
    // list): only they are measured, the rows after them and later sections move down, every
    // other row keeps its height and every cell in view keeps its row as it is. Falls back to
    // reloadData() when the data source's counts do not match.
    void insertRows(int section, int first, int count);
    // How reloaded rows come in: at once, or with the short fade of a row animation; how
    // deleted rows go: at once, or sliding out to the left.
    enum class RowAnimation { None, Fade, Left };
    // Only these rows are asked for their cells again (every height is asked again, so rows
    // that grew or shrank push the others); every other cell in view stays as it is.
    void reloadRowsAtIndexPaths(const QList<QNIndexPath> &indexPaths, RowAnimation animation);
    // The same for every row of `section`.
    void reloadSection(int section, RowAnimation animation);
    // The data source has just removed these rows: the table closes up at once, and with
    // `Left` a picture of each removed row in view slides out to the left over it, with `Fade`
    // it fades out in place (easing in and out; gone at once while animations are instant).
    void deleteRowsAtIndexPaths(const QList<QNIndexPath> &indexPaths, RowAnimation animation);
    static constexpr double kRowSlideSeconds = 0.3;
    QNTableViewCell *dequeueReusableCellWithIdentifier(const QString &identifier);
    // The same for the cell of `indexPath`: during a reload, the cell that showed that row (if
    // it is free), so a row refilled with an equal record stays as it was and repaints nothing.
    // Only for cells whose filling sets everything they show.
    QNTableViewCell *dequeueReusableCellWithIdentifier(const QString &identifier, const QNIndexPath &indexPath);
    // Section header and footer views are recycled like cells: a view marked with an identifier
    // goes back to its pool when its section leaves the view, and comes out here (hidden) for
    // the delegate to fill again.
    static void setHeaderFooterReuseIdentifier(QWidget *view, const QString &identifier);
    QWidget *dequeueReusableHeaderFooterViewWithIdentifier(const QString &identifier);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(int section) const;
    int totalRows() const;
    QNTableViewCell *cellForRowAtIndexPath(const QNIndexPath &indexPath) const;
    // Fades the row's cell in (a short row animation after a reload of that row alone); nothing
    // for a row not in view or already fading, or while animations are instant.
    void fadeInRowAtIndexPath(const QNIndexPath &indexPath) const;
    QList<QNIndexPath> indexPathsForVisibleRows() const { return m_visibleCells.keys(); }
    QList<QNTableViewCell *> visibleCells() const { return m_visibleCells.values(); }
    // Every cell the table holds: visible ones and those waiting in the reuse pool.
    int cellCount() const;
    // Section header and footer views the table holds: in view and waiting in their pools.
    int headerFooterViewCount() const;
    // In content coordinates (y from the top of the table header view); the rows down to it are
    // measured first.
    QRectF rectForRowAtIndexPath(const QNIndexPath &indexPath) const;
    QWidget *headerViewForSection(int section) const { return m_headerViews.value(section); }
    QWidget *footerViewForSection(int section) const { return m_footerViews.value(section); }
    // The whole content's height: rows not measured yet are measured first.
    double contentHeight() const;
    int contentOffsetY() const;
    void setContentOffsetY(int y, bool animated = false, int durationMs = 300);
    void scrollToRowAtIndexPath(const QNIndexPath &indexPath);
    void deselectRowAtIndexPath(const QNIndexPath &, bool) {} // rows keep no selection state

    // Refresh controls (owned); null removes.
    QNRefreshHeader *refreshHeader() const { return m_refreshHeader; }
    void setRefreshHeader(QNRefreshHeader *header);
    QNRefreshFooter *refreshFooter() const { return m_refreshFooter; }
    void setRefreshFooter(QNRefreshFooter *footer);

    QNEmptyDataSetSource *emptyDataSetSource() const { return m_emptySource; }
    void setEmptyDataSetSource(QNEmptyDataSetSource *source) { m_emptySource = source; }
    QNEmptyDataSetDelegate *emptyDataSetDelegate() const { return m_emptyDelegate; }
    void setEmptyDataSetDelegate(QNEmptyDataSetDelegate *delegate) { m_emptyDelegate = delegate; }
    void reloadEmptyDataSet();
    bool isEmptyDataSetVisible() const;
    QWidget *emptyDataSetView() const { return m_emptyView; }

Q_SIGNALS:
    void contentOffsetChanged(int y);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QLabel *makeEmptyText(bool markup);
    // A section's rows live in the table's one list of row bottoms (m_rowBottoms), so a list
    // of ten thousand sections keeps no allocation per section.
    struct Section
    {
        double y = 0;
        double headerHeight = 0;
        double footerHeight = 0;
        double rowsHeight = 0;
        int firstRow = 0; // index of the section's first row in m_rowBottoms
        int rowCount = 0;
        double height() const { return headerHeight + rowsHeight + footerHeight; }
    };

    double topInset() const;
    double refreshFooterY() const;
    // The content's height as laid out now (rows not measured yet at their estimate).
    double laidOutHeight() const;
    void computeLayout();
    // Counts and heights of section s, its rows appended to `bottoms` (from sec.firstRow); with
    // `estimated` its rows take the estimated height without asking the delegate.
    void measureSection(int s, Section &sec, std::vector<double> &bottoms, bool estimated = false);
    double delegateRowHeight(int section, int row);
    // Where measuring stops while the view is at its current offset: the bottom of the band
    // seen, in section coordinates.
    double measureLimit() const;
    // Measures the estimated sections, top down, through `throughSection` and while they start
    // above `limit`; later sections move by what the measured ones grew. True when any was.
    bool measureAhead(int throughSection, double limit);
    // measureAhead() from a reader of the layout: the scroll range follows.
    void measureForReader(int throughSection) const;
    // Top and height of a row of a section, relative to the section's top after its header.
    double rowTop(const Section &sec, int row) const;
    double rowBottom(const Section &sec, int row) const { return m_rowBottoms[size_t(sec.firstRow + row)]; }
    // First section whose bottom lies below content y (sections are sorted by y).
    int firstSectionBelow(double contentY) const;
    void recycleSectionView(QWidget *view);
    void recycleSectionViews();
    // Lays the table out again with the cells in view that `keeps` names left as they are.
    void refillVisibleCells(const std::function<bool(const QNIndexPath &, QNTableViewCell *)> &keeps);
    void updateScrollRange();
    void layoutVisible();
    // Inside another table only the band of the viewport seen through the ancestors up to that
    // table's viewport is laid out; the ancestors are watched (found once per reparent) so that
    // a move of one, as the outer table scrolls, lays the band out again.
    void watchAncestors();
    void visibleBand(double &top, double &bottom) const;
    void enqueue(QNTableViewCell *cell);
    void placeSectionViews(int section, double screenY, double bandTop, double bandBottom);
    std::optional<QNIndexPath> indexPathAt(const QPoint &viewportPos) const;
    void endDrag();

    Style m_style;
    QNTableViewDataSource *m_dataSource = nullptr;
    QNTableViewDelegate *m_delegate = nullptr;
    double m_rowHeight;
    double m_estimatedRowHeight = 0;
    // Sections [0, m_measuredSections) have measured rows; the rest have estimated ones.
    int m_measuredSections = 0;
    QColor m_separatorColor;
    bool m_keyboardDismissOnDrag = false;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;
    double m_tableHeaderHeight = 0;
    double m_tableFooterHeight = 0;

    std::vector<Section> m_sections;
    // Every row's bottom, relative to its section's top after the header, section by section.
    std::vector<double> m_rowBottoms;
    QMap<QNIndexPath, QNTableViewCell *> m_visibleCells;
    QHash<QString, QList<QNTableViewCell *>> m_reusePool;
    // During a reload, the cell each row in view showed before it (in the pool meanwhile).
    QHash<QNIndexPath, QNTableViewCell *> m_shownBeforeReload;
    // The ancestors watched for moves, resizes and reparents, nearest first, up to the first
    // scroll area's viewport (the enclosing table's when m_clipped) or the window.
    QList<QPointer<QWidget>> m_ancestors;
    bool m_clipped = false;
    bool m_measuring = false;
    QMap<int, QWidget *> m_headerViews;
    QMap<int, QWidget *> m_footerViews;
    QHash<QString, QList<QWidget *>> m_sectionViewPool;
    int m_totalRows = 0;

    QNRefreshHeader *m_refreshHeader = nullptr;
    QNRefreshFooter *m_refreshFooter = nullptr;
    QNEmptyDataSetSource *m_emptySource = nullptr;
    QNEmptyDataSetDelegate *m_emptyDelegate = nullptr;
    QWidget *m_emptyView = nullptr;
    QLabel *m_emptyImage = nullptr;
    QLabel *m_emptyText = nullptr;

    // Touch-like dragging with the mouse: overscroll > 0 pulls down past the top, < 0 up past
    // the end; the refresh controls trigger on release past their height.
    bool m_pressed = false;
    // The row under a press, grey while touched when its selection style is grey.
    QPointer<QNTableViewCell> m_touchedCell;
    void setTouchedCell(QNTableViewCell *cell);
    bool m_dragging = false;
    QPoint m_pressPos;
    int m_pressOffset = 0;
    double m_overscroll = 0;
};
