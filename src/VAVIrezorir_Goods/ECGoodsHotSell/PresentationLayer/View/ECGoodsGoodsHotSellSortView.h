#pragma once
// The hot-selling ranking's sort bar: one item per server sort choice, side by side (at most
// five to a screen width, then it scrolls sideways). A first tap on an item sorts descending,
// each further tap on it flips the direction, a tap on another item resets the previous one;
// every change reports (index, direction: 2 descending, 1 ascending). GUI thread; owned by its
// page.

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;

class ECGoodsGoodsHotSellSortView : public QWidget
{
    Q_OBJECT
public:
    // The most items built; the choices past them are not offered.
    static constexpr int kMaxSorts = 50;

    explicit ECGoodsGoodsHotSellSortView(QWidget *parent = nullptr);
    int itemCount() const { return int(m_items.size()); }

    std::function<void(int index, quint64 sortType)> sortBlock;
    // Lays the items out and makes the first choice (descending) at once; nothing for no titles.
    void addSorts(const QStringList &titles);
    // Item states: 0 not chosen, 1 ascending, 2 descending.
    int stateAt(int index) const;
    QString arrowImageAt(int index) const;
    QPushButton *buttonAt(int index) const;
    QScrollArea *scrollow() const { return m_scrollow; }
    QPushButton *currentButton() const { return m_currentButton; }
    int itemWidth() const { return m_itemWidth; }
    static double getWidth(const QString &title);

    void sortBtnAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Item
    {
        QWidget *container = nullptr;
        QLabel *title = nullptr;
        QLabel *arrow = nullptr;
        QPushButton *button = nullptr;
        QString arrowImage;
    };
    void loadItemView(Item &item, const QString &title, int tag);
    void setState(int index, int state);
    void layoutItems();

    QScrollArea *m_scrollow = nullptr;
    QWidget *m_content = nullptr;
    QList<Item> m_items;
    QPointer<QPushButton> m_currentButton;
    int m_itemWidth = 0;
};
