#pragma once
// The card's footer: the material's date text, how many guides shared it, and the share
// button that raises the share event. GUI thread; owned by its cell.

#include "ECMContentMaterialListItemModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECMContentMaterialItemShareView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMContentMaterialItemShareView(QWidget *parent = nullptr);

    QLabel *imageView() const { return m_imageView; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QWidget *sepLineView() const { return m_sepLineView; }
    QLabel *shareCountLabel() const { return m_shareCountLabel; }
    QPushButton *shareBtn() const { return m_shareBtn; }
    const ECMContentMaterialListItemModelPtr &itemModel() const { return m_itemModel; }
    std::function<void(const ECMContentMaterialListItemModelPtr &item)> onClickShareBtnBlock;

    void dataFill(const ECMContentMaterialListItemModelPtr &item);
    // Takes `item` (equal to the one shown) without filling anew.
    void keepItem(const ECMContentMaterialListItemModelPtr &item) { m_itemModel = item; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void handleClickShareBtnAction();
    void place();

    QLabel *m_imageView = nullptr;
    QLabel *m_timeLabel = nullptr;
    QWidget *m_sepLineView = nullptr;
    QLabel *m_shareCountLabel = nullptr;
    QPushButton *m_shareBtn = nullptr;
    ECMContentMaterialListItemModelPtr m_itemModel;
};
