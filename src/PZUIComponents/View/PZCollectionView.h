#pragma once
// A plain collection view for short lists (tags, share targets): it asks its data source for
// sections, items and their widgets, lets its layout compute every frame, and places the
// widgets on whole points. Like the layout it serves, it does not lay out again when its width
// changes: the owner calls reloadData(). A press and release on an item selects it. Scrolling
// is the owner's business (put the view in a scroll area; sizeHint() is the content size).
// GUI thread; owns its layout and the widgets it was given.

#include "UICollectionViewLeftAlignedFlowLayout.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class PZCollectionView : public QWidget, public UICollectionViewLayoutCollection
{
    Q_OBJECT
public:
    explicit PZCollectionView(std::unique_ptr<UICollectionViewLeftAlignedFlowLayout> layout,
                              QWidget *parent = nullptr);
    ~PZCollectionView() override;

    std::function<int()> numberOfSectionsBlock; // absent: one section
    std::function<int(int section)> numberOfItemsBlock;
    std::function<QWidget *(const PZIndexPath &indexPath)> cellForItemBlock;
    // Optional header and footer widgets, by element kind.
    std::function<QWidget *(const QString &kind, const PZIndexPath &indexPath)> supplementaryViewBlock;
    std::function<void(const PZIndexPath &indexPath)> didSelectItemBlock;

    UICollectionViewLeftAlignedFlowLayout *collectionViewLayout() const { return m_layout.get(); }
    // Drops the widgets, asks the data source again and lays everything out.
    void reloadData();
    QWidget *cellForItem(const PZIndexPath &indexPath) const;
    QSizeF contentSize() const;

    int numberOfSections() const override;
    int numberOfItemsInSection(int section) const override;
    QRectF frame() const override;

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<UICollectionViewLeftAlignedFlowLayout> m_layout;
    QList<QWidget *> m_widgets;
    QList<QPair<PZIndexPath, QRectF>> m_itemFrames;
    QHash<quint64, QWidget *> m_cells;
    QPoint m_pressPos;
    bool m_pressed = false;
};
