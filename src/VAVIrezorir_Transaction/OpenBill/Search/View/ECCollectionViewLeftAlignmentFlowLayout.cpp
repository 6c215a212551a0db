#include "ECCollectionViewLeftAlignmentFlowLayout.h"

QList<UICollectionViewLayoutAttributes>
ECCollectionViewLeftAlignmentFlowLayout::layoutAttributesForElementsInRect(const QRectF &rect) const
{
    // The base hands out copies: the base's own frames stay as they are.
    QList<UICollectionViewLayoutAttributes> attributes = UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    QList<qsizetype> line;
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        if (attributes.at(i).representedElementCategory != UICollectionViewLayoutAttributes::Category::cell)
            continue;
        line.append(i);
        // A row ends where the next element (of any kind) sits at another height; the last
        // element always ends its row.
        const bool sameRowAsNext = i + 1 < attributes.size()
            && attributes.at(i).frame.top() == attributes.at(i + 1).frame.top();
        if (!sameRowAsNext) {
            resetItemAttributesFrame(attributes, line);
            line.clear();
        }
    }
    return attributes;
}

void ECCollectionViewLeftAlignmentFlowLayout::resetItemAttributesFrame(QList<UICollectionViewLayoutAttributes> &attributes,
                                                                       const QList<qsizetype> &line) const
{
    double x = sectionInset.left;
    for (qsizetype index : line) {
        QRectF &frame = attributes[index].frame;
        frame.moveLeft(x);
        x += frame.width() + minimumInteritemSpacing;
    }
}
