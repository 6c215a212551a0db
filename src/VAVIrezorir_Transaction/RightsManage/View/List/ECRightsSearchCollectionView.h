#pragma once
// The grid of status shortcuts on the after-sale search page: one cell of 100 × 30 points per
// status, rows 20 points apart with 20 points above and below, the row's free width shared
// between its cells. A chosen cell tells the delegate the status and its position. Few items
// (the server's statuses), so each is a widget of its own. GUI thread.

#include "ECOrderManageTypesModel.h"
#include "ECRightsSearchCollectionViewCell.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class ECRightsSearchCollectionView;
class QScrollArea;

class ECRightsSearchCollectionViewProtocol
{
public:
    virtual ~ECRightsSearchCollectionViewProtocol() = default;
    virtual void searchCollectView(ECRightsSearchCollectionView *view, const ECOrderTypesItemModel &data,
                                   qint64 index) = 0;
};

// The grid's flow layout values.
struct ECRightsSearchFlowLayout
{
    int itemWidth = 0;
    int itemHeight = 0;
    int minimumLineSpacing = 0;
    int minimumInteritemSpacing = 0;
    int insetTop = 0;
    int insetBottom = 0;
    int insetSide = 0;
};

class ECRightsSearchCollectionView : public QWidget, public ECRightsSearchCollectionViewCellProtocol
{
    Q_OBJECT
public:
    explicit ECRightsSearchCollectionView(QWidget *parent = nullptr);
    ~ECRightsSearchCollectionView() override;
    static ECRightsSearchCollectionView *xibView();

    ECRightsSearchCollectionViewProtocol *delegate = nullptr; // not owned
    QString selectedDataString;

    QList<ECOrderTypesItemModel> dataList() const { return m_dataList; }
    // Stores the statuses and rebuilds the cells.
    void setDataList(const QList<ECOrderTypesItemModel> &dataList);
    static ECRightsSearchFlowLayout layout();
    QWidget *collectionView() const { return m_collectionView; }
    QList<ECRightsSearchCollectionViewCell *> cells() const;

    void delegateAction(qint64 index);
    void itemButtonClist(ECRightsSearchCollectionViewCell *cell, const ECOrderTypesItemModel &data,
                         const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells();

    QList<ECOrderTypesItemModel> m_dataList;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_collectionView = nullptr;
    QList<QPointer<ECRightsSearchCollectionViewCell>> m_cells;
};
