#pragma once
// The library's wheel picker: one wheel column per list of titles, each turned by the wheel,
// dragged, or set by a tap on a row, with an optional fixed caption over the selection band of
// the columns given a preset row. sheetPicker shows one in a bottom sheet with "取消" and
// "确定" and, when the sheet closes, reports the rows showing in every column with the closing
// index (-1 sure, -2 cancel and every other way).
//
// PZPickerWheel stands in for the platform's wheel: columns share its width equally, rows are
// asked for as they come into view and kept, and turning it reports through didSelectRow.
// GUI thread; both are owned by their parents.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class PZPickerWheelColumn;

class PZPickerWheel : public QWidget
{
    Q_OBJECT
public:
    explicit PZPickerWheel(QWidget *parent = nullptr);

    // Data source and delegate.
    std::function<int()> numberOfComponents;
    std::function<int(int component)> numberOfRowsInComponent;
    std::function<double(int component)> rowHeightForComponent;
    std::function<QWidget *(int row, int component)> viewForRow;
    std::function<void(int row, int component)> didSelectRow;

    void reloadAllComponents();
    // Out-of-range rows are brought within the column.
    void selectRow(int row, int component, bool animated);
    // -1 for a column without rows or beyond the columns.
    int selectedRowInComponent(int component) const;
    int numberOfColumns() const { return int(m_columns.size()); }
    PZPickerWheelColumn *column(int component) const { return m_columns.value(component); }
    // The view shown for a row, or null while the row has not come into view.
    QWidget *viewForRowIfLoaded(int row, int component) const;
    // The colour of the two lines around the selection band (unset: the house picker grey).
    QColor selectionLineColor() const;
    void setSelectionLineColor(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class PZPickerWheelColumn;
    void layoutColumns();
    QList<PZPickerWheelColumn *> m_columns;
    QColor m_selectionLineColor;
};

class PZPickerWheelColumn : public QWidget
{
    Q_OBJECT
public:
    PZPickerWheelColumn(PZPickerWheel *wheel, int component);

    PZPickerWheel *wheel() const { return m_wheel; }
    int selectedRow() const { return m_selected; }
    int rowCount() const { return m_rowCount; }
    void setSelectedRow(int row, bool notify);
    QWidget *loadedView(int row) const { return m_views.value(row); }
    // The selection band in column coordinates.
    QRect bandRect() const;
    void reload();
    void layoutRows();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    double rowHeight() const;
    PZPickerWheel *m_wheel;
    int m_component;
    int m_rowCount = 0;
    int m_selected = -1;
    QHash<int, QWidget *> m_views;
    QWidget *m_bandLines = nullptr;
    int m_wheelRemainder = 0;
    double m_pressY = 0;
    double m_dragY = 0;
    bool m_pressed = false;
    bool m_dragging = false;
};

class PZPickerView : public QWidget
{
    Q_OBJECT
public:
    using DidSelectBlock = std::function<void(const QList<int> &rows, int index)>;

    explicit PZPickerView(const QRect &frame = QRect(), QWidget *parent = nullptr);
    // Ready picker: preset rows (absent: all at row 0) put each listed column on its row and
    // place that column's caption; a preset row outside its column is brought within it.
    PZPickerView(const QRect &frame, const QList<QStringList> &sections, const std::optional<QList<int>> &selectedRows,
                 const std::optional<QStringList> &selectedRowTitles, QWidget *parent = nullptr);

    static void sheetPicker(const QString &title, const QList<QStringList> &sections,
                            const std::optional<QList<int>> &selectedRows,
                            const std::optional<QStringList> &selectedRowTitles, DidSelectBlock didSelectBlock);

    PZPickerWheel *pickerView() const { return m_pickerView; }
    const QList<QStringList> &sections() const { return m_sections; }
    // The caption over column `component`, or null when it has none.
    QWidget *captionForComponent(int component) const { return m_captions.value(component); }

protected:
    virtual void setSelectedRowContainerView(int row, int component);

private:
    QList<QStringList> m_sections;
    PZPickerWheel *m_pickerView = nullptr;
    std::optional<QStringList> m_selectedRowTitles;
    QHash<int, QWidget *> m_captions;
};
