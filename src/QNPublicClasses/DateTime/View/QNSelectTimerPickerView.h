#pragma once
// Side-by-side vertical columns whose rows are views supplied by an owner. A row is picked when
// its column comes to rest with the row in the selection slot (after a drag or a wheel turn the
// column snaps to the nearest row) or when the user taps it; the owner then hears the pick with
// all row views of that column, and restyles them itself. Each column is screen width / columns
// wide; the slot sits margin / 2 rows below the top, margin = height / rowHeight - 1.
// QNSelectTimerPickerView serves the time picker sheet; QNSmoothPicker is the same design with
// optional owner answers, a lighter separator and a preset "a:b" text. GUI thread.

#include "QNLatestRequest.h"
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QNPickerColumnScrollView;

// Shared build, snapping, picking and tapping of the two pickers.
class QNColumnPickerBase : public QWidget
{
    Q_OBJECT
public:
    explicit QNColumnPickerBase(QWidget *parent = nullptr);

    double rowHeight() const { return m_rowHeight; }
    const QList<QNPickerColumnScrollView *> &scrollViewArray() const { return m_scrollViews; }
    const QList<QList<QWidget *>> &itemViewsArray() const { return m_itemViews; }
    // Builds every column on top of whatever the picker already holds.
    void setUpView();
    // Moves the column so the row is in the slot and reports the pick; an unknown column is ignored.
    void selectRow(int row, int section);
    // The row in the slot of a column (from its offset), or -1 for an unknown column.
    int rowInSlot(int section) const;

protected:
    // Owner answers; `hasOwner` false builds nothing.
    virtual bool hasOwner() const = 0;
    virtual int ownerSections() const = 0;
    virtual int ownerRows(int section) const = 0;
    virtual double ownerRowHeight() const = 0;
    virtual QWidget *ownerView(int row, int section) = 0;
    virtual std::optional<QStringList> ownerTitles() = 0;
    virtual void ownerDidSelect(int row, int section, const QList<QWidget *> &items) = 0;
    // Family differences.
    virtual double columnWidth() const = 0;
    virtual bool showsTitle(int section, const QStringList &titles) const = 0;
    virtual QColor titleColor() const = 0;
    virtual QColor separatorColor() const = 0;

    // The separator lines of column c (of `columns`, each `width` wide); five lines by default.
    virtual void addSeparators(int c, int columns, double width);
    // After any movement of a column's rows, and once at the end of every build.
    virtual void columnsMoved() {}

    int margin() const;
    void clearAll();
    void buildRows(int section, QNPickerColumnScrollView *column, int rows);
    // Snaps the column to the nearest row and picks it, as when it comes to rest.
    void columnCameToRest(QNPickerColumnScrollView *column, double offset);
    // Rebuilds one column from the owner's rows, keeping the picked row where it still exists.
    void rebuildColumn(int section, int rows);

private:
    void columnTapped(QNPickerColumnScrollView *column, QPointF contentPoint);

protected:
    double m_rowHeight = 0;
    QList<QNPickerColumnScrollView *> m_scrollViews;
    QList<QList<QWidget *>> m_itemViews;
};

class QNSelectTimerPickerView;

// The owner of a QNSelectTimerPickerView: every answer is required.
class QNSelectTimerPickerViewDelegate
{
public:
    virtual ~QNSelectTimerPickerViewDelegate() = default;
    virtual int numberOfSections() = 0;
    virtual int numberOfRowsInSection(int section) = 0;
    virtual QStringList titlesForPickView(QNSelectTimerPickerView *pickerView) = 0;
    virtual double rowHeight() = 0;
    virtual QWidget *viewForRow(int row, int section) = 0;
    virtual void didselectRow(int row, int section, const QList<QWidget *> &itemArray) = 0;
};

class QNSelectTimerPickerView : public QNColumnPickerBase
{
    Q_OBJECT
public:
    explicit QNSelectTimerPickerView(QWidget *parent = nullptr);

    // Weak: the owner outlives no pick it did not ask for. Owners that are QObjects are tracked.
    void setDelegate(QNSelectTimerPickerViewDelegate *delegate, QObject *delegateObject);
    QNSelectTimerPickerViewDelegate *delegate() const;

    // Removes everything and builds again.
    void reloadDataView();
    // Rebuilds one column from the owner's data, keeping the picked row where it still exists.
    void updateColumn(int section);
    // A shallow copy of the per-column row views.
    QList<QList<QWidget *>> itemViewsArr() const { return m_itemViews; }

protected:
    bool hasOwner() const override { return delegate() != nullptr; }
    int ownerSections() const override { return delegate()->numberOfSections(); }
    int ownerRows(int section) const override { return delegate()->numberOfRowsInSection(section); }
    double ownerRowHeight() const override { return delegate()->rowHeight(); }
    QWidget *ownerView(int row, int section) override { return delegate()->viewForRow(row, section); }
    std::optional<QStringList> ownerTitles() override { return delegate()->titlesForPickView(this); }
    void ownerDidSelect(int row, int section, const QList<QWidget *> &items) override;
    double columnWidth() const override;
    bool showsTitle(int section, const QStringList &titles) const override { return section < titles.size(); }
    QColor titleColor() const override;
    QColor separatorColor() const override;

private:
    QNSelectTimerPickerViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    // A tracked owner that is gone is no owner.
    bool m_delegateTracked = false;
};

class QNSmoothPicker;

// The owner of a QNSmoothPicker: rows, row height and row views are required; the others are
// optional (std::nullopt / the default: not answered).
class QNSmoothPickerDelegate
{
public:
    virtual ~QNSmoothPickerDelegate() = default;
    virtual int numberOfRowsInSection(int section) = 0;
    virtual double rowHeight() = 0;
    virtual QWidget *viewForRow(int row, int section) = 0;
    virtual std::optional<int> numberOfSections() { return std::nullopt; }
    virtual std::optional<QStringList> titlesForPickView(QNSmoothPicker *) { return std::nullopt; }
    // Whether the owner hears picks; didselectRow is called only when true.
    virtual bool answersDidselectRow() const { return false; }
    virtual void didselectRow(int, int, const QList<QWidget *> &) {}
};

class QNSmoothPicker : public QNColumnPickerBase
{
    Q_OBJECT
public:
    explicit QNSmoothPicker(QWidget *parent = nullptr);
    // Creates it with the frame and the owner, then builds.
    static QNSmoothPicker *pickerViewWithFrame(const QRect &frame, QNSmoothPickerDelegate *delegate,
                                               QObject *delegateObject, QWidget *parent);

    void setDelegate(QNSmoothPickerDelegate *delegate, QObject *delegateObject);
    QNSmoothPickerDelegate *delegate() const;
    // Forgets both lists, removes everything and builds again.
    void reloadData();
    // "a:b": column i picks half its rows plus part i (0 is the middle row); other texts do nothing.
    void setSelectedTime(const QString &time);

protected:
    bool hasOwner() const override { return delegate() != nullptr; }
    int ownerSections() const override { return delegate()->numberOfSections().value_or(1); }
    int ownerRows(int section) const override { return delegate()->numberOfRowsInSection(section); }
    double ownerRowHeight() const override { return delegate()->rowHeight(); }
    QWidget *ownerView(int row, int section) override { return delegate()->viewForRow(row, section); }
    std::optional<QStringList> ownerTitles() override { return delegate()->titlesForPickView(this); }
    void ownerDidSelect(int row, int section, const QList<QWidget *> &items) override;
    double columnWidth() const override;
    bool showsTitle(int section, const QStringList &titles) const override;
    QColor titleColor() const override;
    QColor separatorColor() const override;

private:
    QNSmoothPickerDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    // A tracked owner that is gone is no owner.
    bool m_delegateTracked = false;
};

// One column: a clipped viewport whose content moves by the vertical offset. Drags and wheel
// turns move it; when they end it reports where it came to rest; a press and release without
// movement is a tap at a content point.
class QNPickerColumnScrollView : public QWidget
{
    Q_OBJECT
public:
    explicit QNPickerColumnScrollView(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_content; }
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double height);
    double contentOffsetY() const { return m_offset; }
    // Clamped to the content, as a scroll view bounces back into it. Stops a scroll on its way.
    void setContentOffsetY(double offset);
    // Scrolls to `offset` (clamped) as an animated content offset does: from where the column
    // is, easing in and out; a newer scroll, a set offset or a press takes over.
    void scrollToOffsetY(double offset);
    bool isScrolling() const { return m_scrolling; }
    // Where the column comes to rest: the end of the scroll on its way, else the offset.
    double restingOffsetY() const { return m_scrolling ? m_scrollTarget : m_offset; }

signals:
    void cameToRest(double offset);
    void offsetChanged(double offset);
    void tapped(QPointF contentPoint);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeContent();
    double boundedOffset(double offset) const;
    void moveTo(double offset);

    QWidget *m_content = nullptr;
    double m_contentHeight = 0;
    double m_offset = 0;
    // A scroll on its way: its end, and the guard that drops a superseded scroll's steps.
    bool m_scrolling = false;
    double m_scrollTarget = 0;
    QNLatestRequest m_scrollMotion;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPos;
    double m_pressOffset = 0;
};
