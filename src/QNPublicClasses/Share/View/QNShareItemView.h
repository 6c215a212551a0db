#pragma once
// One share target in a grid: its icon above its title, with a plain button over the whole cell
// whose tap reports the cell's item. GUI thread; owned by its parent (the grid panel).

#include "QNShareItemModel.h"

#include <QColor>
#include <QRectF>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

class QNShareItemView : public QWidget
{
    Q_OBJECT
public:
    using ItemCallback = std::function<void(const QNShareItemModel &item)>;

    explicit QNShareItemView(QWidget *parent = nullptr);

    // A ready cell. Zero sizes, an invalid colour and a zero top space take the defaults (icon
    // 50, title 12 high in "8A8A8F", 20 above the icon).
    static QNShareItemView *loadView(const QRectF &frame, const QNShareItemModel &itemModel, double imgSize,
                                     double titleHeight, const QColor &titleColor, double topSpace,
                                     QWidget *parent = nullptr);
    // Keeps the item and shows its picture and title.
    void loadItemModel(const QNShareItemModel &itemModel);
    void btnAction();

    QLabel *itemImageView() const { return m_itemImageView; }
    QLabel *itemTitleLabel() const { return m_itemTitleLabel; }
    QPushButton *itemButton() const { return m_button; }
    double itemImgSize() const { return m_itemImgSize; }
    double itemTitleHeight() const { return m_itemTitleHeight; }
    QNShareItemModel itemModel() const { return m_itemModel; }
    ItemCallback itemCallback() const { return m_itemCallback; }
    void setItemCallback(ItemCallback callback) { m_itemCallback = std::move(callback); }

private:
    QLabel *m_itemImageView = nullptr;
    QLabel *m_itemTitleLabel = nullptr;
    QPushButton *m_button = nullptr;
    double m_itemImgSize = 0;
    double m_itemTitleHeight = 0;
    QNShareItemModel m_itemModel;
    ItemCallback m_itemCallback;
};
