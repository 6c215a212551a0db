/*
 * Takes the frames the base flow layout computed and, for type 0, moves each row's items to the
 * left inset, one fixed gap apart. Elements are walked in order and gathered into a run until the
 * bottom edge changes, which closes the row. Only x positions change, so the bottoms still to be
 * compared stay valid.
 */
#include "QNTaggingFlowLayout.h"

#include <memory>

QNTaggingFlowLayout::QNTaggingFlowLayout()
{
    scrollDirection = ScrollDirection::vertical;
    minimumLineSpacing = 10;
    minimumInteritemSpacing = 10;
    sectionInset = PZLayoutInsets{0, 10, 0, 10};
    setBetweenOfCell(10);
    cellType = 0;
}

QNTaggingFlowLayout::QNTaggingFlowLayout(qint64 type)
    : QNTaggingFlowLayout()
{
    cellType = type;
}

std::unique_ptr<QNTaggingFlowLayout> QNTaggingFlowLayout::initWthType(qint64 type)
{
    return std::make_unique<QNTaggingFlowLayout>(type);
}

void QNTaggingFlowLayout::setBetweenOfCell(double gap)
{
    m_betweenOfCell = gap;
    // Keeps the base layout's row breaking in step with the gap used when the items are moved.
    minimumInteritemSpacing = gap;
}

QList<UICollectionViewLayoutAttributes> QNTaggingFlowLayout::layoutAttributesForElementsInRect(const QRectF &rect) const
{
    QList<UICollectionViewLayoutAttributes> elements = UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    elements.detach(); // the flow layout's own elements stay untouched; pointers below stay valid
    QList<UICollectionViewLayoutAttributes *> run;
    const auto layOutRun = [&] {
        if (cellType == 0) {
            double x = sectionInset.left;
            // With inset 10, gap 10 and widths 40 and 60, the items land at x 10 and 60.
            for (UICollectionViewLayoutAttributes *element : std::as_const(run)) {
                element->frame.moveLeft(x);
                x += element->frame.width() + m_betweenOfCell;
            }
        }
        run.clear();
    };
    const qsizetype n = elements.size();
    for (qsizetype i = 0; i < n; ++i) {
        UICollectionViewLayoutAttributes &element = elements[i];
        run.append(&element);
        const double bottom = element.frame.bottom();
        const double previousBottom = i > 0 ? elements.at(i - 1).frame.bottom() : 0;
        const double nextBottom = i + 1 < n ? elements.at(i + 1).frame.bottom() : 0;
        // An element alone on its bottom edge is a complete row. For bottoms 30, 30, 64 the first
        // only joins the run, the second closes it in the branch below, and the third is handled
        // here.
        if (bottom != previousBottom && bottom != nextBottom) {
            const bool supplementary = element.representedElementKind == UICollectionElementKindSectionHeader
                                       || element.representedElementKind == UICollectionElementKindSectionFooter;
            if (supplementary)
                run.clear(); // a header or footer stays where the flow layout put it
            else
                layOutRun();
        } else if (bottom != nextBottom) {
            layOutRun(); // the row ends here
        }
    }
    return elements;
}
