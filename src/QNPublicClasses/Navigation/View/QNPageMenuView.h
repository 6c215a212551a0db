#pragma once
// The row of titles of a tabbed page: equal-width items, the selected one in its own colour with
// a short underline; scrolls sideways when the items are wider than the row. Painted again only
// when what it shows changes; its drawing is kept by what it shows (QNKeptDrawing). GUI thread.

#include <QColor>
#include <QStringList>
#include <QWidget>

class QNPageMenuView : public QWidget
{
    Q_OBJECT
public:
    explicit QNPageMenuView(QWidget *parent = nullptr);

    struct Look
    {
        double itemWidth = 0;
        double titleSizeNormal = 16;
        double titleSizeSelected = 16;
        QColor normalColor;
        QColor selectedColor;
        bool underline = true;
        double progressHeight = 3;
        double progressWidth = 20;
        // Clear space before the first item and after the last.
        double contentMargin = 0;
    };

    void reload(const QStringList &titles, const Look &look);
    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }
    QStringList titles() const { return m_titles; }
    Look look() const { return m_look; }
    // Content wider than the row: the row scrolls.
    bool isScrollable() const;
    int scrollOffset() const { return m_offset; }
    QRectF itemRect(int index) const;
    QRectF underlineRect() const;

signals:
    void itemClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The index of the item under `x`, or -1.
    int indexAt(double x) const;
    double contentWidth() const { return 2 * m_look.contentMargin + m_look.itemWidth * m_titles.size(); }
    void paintTitles(QPaintEvent *event);
    void scrollTo(int offset);
    void ensureVisible(int index);
    QStringList m_titles;
    Look m_look;
    int m_selected = -1;
    int m_offset = 0;
    int m_pressedIndex = -1;
};
