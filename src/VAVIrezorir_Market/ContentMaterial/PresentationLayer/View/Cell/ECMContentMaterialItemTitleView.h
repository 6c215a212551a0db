#pragma once
// The card's title bar: the material's title and the collect button carrying the collect count.
// A tap on the button flips its look at once and raises the collect event; taps closer than
// half a second to the last accepted one, on any title bar of the process, are ignored. GUI
// thread; owned by its cell.

#include "ECMContentMaterialListItemModel.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

class ECMContentMaterialItemTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMContentMaterialItemTitleView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QToolButton *collectionBtn() const { return m_collectionBtn; }
    const ECMContentMaterialListItemModelPtr &itemModel() const { return m_itemModel; }
    std::function<void(const ECMContentMaterialListItemModelPtr &item)> onClickCollectionBtnBlock;

    void dataFill(const ECMContentMaterialListItemModelPtr &item);
    // Takes `item` (equal to the one shown) without filling anew.
    void keepItem(const ECMContentMaterialListItemModelPtr &item) { m_itemModel = item; }
    // The collect button's look: the record's state, or the flipped one of a tap awaiting its
    // answer.
    bool showsCollected() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onClickCollectionBtnAction();
    void showTitle();

    QLabel *m_titleLabel = nullptr;
    QToolButton *m_collectionBtn = nullptr;
    ECMContentMaterialListItemModelPtr m_itemModel;
    QString m_title;
};
