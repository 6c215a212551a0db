#pragma once
// One status shortcut of the after-sale search: a button with the status's name and a short
// separator line at its right. A tap on the button tells the delegate. GUI thread; a child of
// its grid.

#include "ECOrderManageTypesModel.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QWidget>

class ECRightsSearchCollectionViewCell;
class QNButton;

class ECRightsSearchCollectionViewCellProtocol
{
public:
    virtual ~ECRightsSearchCollectionViewCellProtocol() = default;
    virtual void itemButtonClist(ECRightsSearchCollectionViewCell *cell, const ECOrderTypesItemModel &data,
                                 const QNIndexPath &indexPath) = 0;
};

class ECRightsSearchCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECRightsSearchCollectionViewCell(QWidget *parent = nullptr);
    ~ECRightsSearchCollectionViewCell() override;

    ECRightsSearchCollectionViewCellProtocol *delegate = nullptr; // not owned
    QNIndexPath indexPath;

    ECOrderTypesItemModel itemModel() const { return m_itemModel; }
    // Shows the item's name; the separator hides at every third item (index % 3 == 2).
    void setItemModel(const ECOrderTypesItemModel &itemModel);
    QNButton *cellTitleButton() const { return m_cellTitleButton; }
    QWidget *cellSepLine() const { return m_cellSepLine; }

    void itemButtonAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECOrderTypesItemModel m_itemModel;
    QNButton *m_cellTitleButton = nullptr;
    QWidget *m_cellSepLine = nullptr;
};
