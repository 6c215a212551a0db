#pragma once
// One filter group on the filter page: a grid of its choices, four to a line, each a pill that
// a tap toggles in the group's picks (selectItems, in the order picked). Holds the group it
// shows; the picks live in the group, so every list holding that group sees them. Owned by the
// page's table; GUI thread.

#include "ECOrderManageTypesModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <QList>
#include <QPointer>

class ECOrderFiltrateTypeCell;
class ECOrderFiltrateTypeItem;

class ECOrderFiltrateTypeCellDelegate
{
public:
    virtual ~ECOrderFiltrateTypeCellDelegate() = default;
    // Told after each tap, once the grid shows the new picks.
    virtual void itemClick(ECOrderFiltrateTypeCell *cell, const ECOrderFiltrateTypeItemModelPtr &selectItemModel,
                           const ECOrderFiltrateTypeModelPtr &typeModel, const QNIndexPath &indexPath)
    {
        Q_UNUSED(cell);
        Q_UNUSED(selectItemModel);
        Q_UNUSED(typeModel);
        Q_UNUSED(indexPath);
    }
};

class ECOrderFiltrateTypeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderFiltrateTypeCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    ECOrderFiltrateTypeModelPtr filtrateTypeModel() const { return m_filtrateTypeModel; }
    QNIndexPath indexPath() const { return m_indexPath; }
    void setIndexPath(const QNIndexPath &indexPath) { m_indexPath = indexPath; }
    bool isLast() const { return m_isLast; }
    // The last group shows no separator under it.
    void setIsLast(bool isLast);
    QWidget *collcetionView() const { return m_collcetionView; }
    QWidget *sepLine() const { return m_sepLine; }
    ECOrderFiltrateTypeCellDelegate *delegate() const { return m_delegate; }
    void setDelegate(ECOrderFiltrateTypeCellDelegate *delegate) { m_delegate = delegate; }

    // The grid's choices, in the group's order.
    QList<ECOrderFiltrateTypeItem *> items() const { return m_items; }
    // Width of one choice for a screen `width` wide, taken in single precision.
    static double itemWidth(double width);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void layoutItems();
    void itemTapped(const ECOrderFiltrateTypeItemModelPtr &item);

    ECOrderFiltrateTypeModelPtr m_filtrateTypeModel;
    QNIndexPath m_indexPath;
    bool m_isLast = false;
    QWidget *m_collcetionView = nullptr;
    QWidget *m_sepLine = nullptr;
    ECOrderFiltrateTypeCellDelegate *m_delegate = nullptr;
    QList<ECOrderFiltrateTypeItem *> m_items;
};
