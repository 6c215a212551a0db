#pragma once
// A horizontal menu of titled items with a line under the selected one. Items are painted by
// the bar itself (no child widget per item); a tap on an item first tells the owner through
// didSelectedItemAction (also when the item is already selected) and then selects it. Selecting
// from code never calls the action. GUI thread; owned by its parent.

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <functional>

// How items share the bar: by their titles' widths, or equally over the bar's width.
enum class PZMenuItemEqualSpace { titleWidth = 0, equalWidth = 1 };

class PZMenuBar : public QWidget
{
    Q_OBJECT
public:
    using SelectAction = std::function<void(int index)>;

    explicit PZMenuBar(const QRect &frame = QRect(), PZMenuItemEqualSpace mode = PZMenuItemEqualSpace::titleWidth,
                       QWidget *parent = nullptr);
    // `itemEqualSpace` 1 shares the width equally; any other value sizes items by their titles.
    static PZMenuBar *barWithFrame(const QRect &frame, int itemEqualSpace);

    PZMenuItemEqualSpace itemEqualSpace() const { return m_mode; }

    // Style. Each setter repaints and lays the items out again.
    double itemSpace() const { return m_itemSpace; }
    void setItemSpace(double space);
    QSizeF minItemSize() const { return m_minItemSize; }
    void setMinItemSize(const QSizeF &size);
    double itemTitleSpace() const { return m_itemTitleSpace; }
    void setItemTitleSpace(double space);
    QFont selectedTitleFont() const { return m_selectedFont; }
    void setSelectedTitleFont(const QFont &font);
    QColor selectedTitleColor() const { return m_selectedColor; }
    void setSelectedTitleColor(const QColor &color);
    QFont normalTitleFont() const { return m_normalFont; }
    void setNormalTitleFont(const QFont &font);
    QColor normalTitleColor() const { return m_normalColor; }
    void setNormalTitleColor(const QColor &color);
    QSizeF selectedlineSize() const { return m_lineSize; }
    void setSelectedlineSize(const QSizeF &size);
    double selectedLineCornerRadius() const { return m_lineRadius; }
    void setSelectedLineCornerRadius(double radius);
    // The gap between the bottom of the titles and the top of the selection line.
    double selectedLineSpace() const { return m_lineSpace; }
    void setSelectedLineSpace(double space);
    QColor selectedLineColor() const { return m_lineColor; }
    void setSelectedLineColor(const QColor &color);
    // An invalid colour paints nothing (the parent shows through).
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setNormalBackgroundColor(const QColor &color);
    void setSelectedBackgroundColor(const QColor &color);

    // Replaces the items and selects item 0. An empty list keeps the items and hides the line.
    void updateWithTitleItems(const QStringList &titles);
    // The same with item `selected` selected (0 when out of range).
    void updateWithTitleItems(const QStringList &titles, int selected);
    // Selects an item from code without calling the action; out-of-range indexes do nothing.
    void didSelectItemAtIndex(int index);

    SelectAction didSelectedItemAction() const { return m_action; }
    void setDidSelectedItemAction(SelectAction action) { m_action = std::move(action); }

    int selectedIndex() const { return m_selected; }
    QStringList titleItems() const { return m_titles; }
    // Where item `index` sits in the bar's coordinates (empty rectangle when out of range).
    QRectF itemRect(int index) const;
    // The selection line, or an empty rectangle while it is hidden.
    QRectF selectedLineRect() const;
    bool isSelectedLineHidden() const { return m_lineHidden; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void relayout();
    int itemAt(const QPointF &point) const;
    double titleWidth(const QString &title) const;

    PZMenuItemEqualSpace m_mode;
    double m_itemSpace = 30;
    QSizeF m_minItemSize{75, 44};
    double m_itemTitleSpace = 0;
    QFont m_selectedFont;
    QColor m_selectedColor;
    QFont m_normalFont;
    QColor m_normalColor;
    QSizeF m_lineSize{20, 2};
    double m_lineRadius = 0;
    double m_lineSpace = 4;
    QColor m_lineColor;
    QColor m_backgroundColor;
    QColor m_normalBackgroundColor;
    QColor m_selectedBackgroundColor;

    QStringList m_titles;
    QList<QRectF> m_itemRects;
    int m_selected = 0;
    bool m_lineHidden = true;
    int m_pressed = -1;
    SelectAction m_action;
};
