#include "PZTagCollectionView.h"

#include "PZFrame.h"

#include "PZCollectionView.h"

#include <QPalette>

#include <cmath>

namespace {
using PZFrame::placed;

// A cell showing one tag. The collection view deletes its cells on every reload; the tag is
// shared with the owner's list, so the cell hands it back to the tag view instead of taking it
// down with it.
class TagCell : public QWidget
{
public:
    TagCell(PZTagCollectionView *owner, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_owner(owner)
    {
        setObjectName(QString::fromLatin1(PZTagCollectionView::kCellReuseIdentifier));
    }
    ~TagCell() override
    {
        for (PZTagLabel *tag : findChildren<PZTagLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            tag->hide();
            tag->setParent(m_owner ? static_cast<QWidget *>(m_owner.data()) : nullptr);
            if (!m_owner)
                delete tag;
        }
    }

private:
    QPointer<PZTagCollectionView> m_owner;
};
} // namespace

PZTagCollectionView::PZTagCollectionView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setGeometry(placed(frame));
}

PZTagCollectionView::PZTagCollectionView(const QRectF &frame, const QList<PZTagLabel *> &tags, QWidget *parent)
    : PZTagCollectionView(frame, parent)
{
    setTags(tags);
    initUI();
}

PZTagCollectionView::PZTagCollectionView(const QRectF &frame, const QStringList &texts,
                                         const std::optional<QColor> &textColor, const std::optional<QFont> &font,
                                         const std::optional<QColor> &backgroundColor, double borderWidth,
                                         const std::optional<QColor> &borderColor, double cornerRadius,
                                         UIRectCorner corners, QWidget *parent)
    : PZTagCollectionView(frame,
                          PZTagLabel::tagLabels(texts, textColor, font, backgroundColor, borderWidth, borderColor,
                                                cornerRadius, corners),
                          parent)
{
}

PZTagCollectionView::~PZTagCollectionView()
{
    // Cells hand their tags back while this view is still whole; the base class then deletes
    // the tags with its other children.
    delete m_collectionView;
    m_collectionView = nullptr;
}

QList<PZTagLabel *> PZTagCollectionView::tags() const
{
    QList<PZTagLabel *> alive;
    for (const QPointer<PZTagLabel> &tag : m_tags) {
        if (tag)
            alive.append(tag);
    }
    return alive;
}

void PZTagCollectionView::setTags(const QList<PZTagLabel *> &tags)
{
    m_tags.clear();
    for (PZTagLabel *tag : tags) {
        if (!tag)
            continue;
        adopt(tag);
        m_tags.append(tag);
    }
}

void PZTagCollectionView::adopt(PZTagLabel *tag)
{
    if (!tag->parent()) {
        tag->hide();
        tag->setParent(this);
    }
}

PZCollectionView *PZTagCollectionView::collectionView()
{
    if (!m_collectionView) {
        auto layout = std::make_unique<UICollectionViewLeftAlignedFlowLayout>();
        layout->setDeleagte(this);
        auto *made = new PZCollectionView(std::move(layout));
        made->setGeometry(rect());
        // A list taller than the view scrolls by whole pages of its height.
        made->setPagingEnabled(true);
        made->setAutoFillBackground(true);
        QPalette palette = made->palette();
        palette.setColor(QPalette::Window, Qt::white);
        made->setPalette(palette);
        wire(made);
        m_collectionView = made;
    }
    return m_collectionView;
}

void PZTagCollectionView::setCollectionView(PZCollectionView *collectionView)
{
    if (collectionView == m_collectionView)
        return;
    const bool installed = m_collectionView && m_collectionView->parent() == this;
    delete m_collectionView;
    m_collectionView = collectionView;
    if (!collectionView)
        return;
    wire(collectionView);
    if (installed) {
        collectionView->setParent(this);
        collectionView->show();
    }
}

void PZTagCollectionView::wire(PZCollectionView *collectionView)
{
    collectionView->collectionViewLayout()->setDeleagte(this);
    collectionView->numberOfSectionsBlock = [] { return 1; };
    QPointer<PZTagCollectionView> weakSelf(this);
    collectionView->numberOfItemsBlock = [weakSelf](int) { return weakSelf ? weakSelf->numberOfItems() : 0; };
    collectionView->cellForItemBlock = [weakSelf](const PZIndexPath &indexPath) -> QWidget * {
        return weakSelf ? weakSelf->cellForItemAt(indexPath.item) : nullptr;
    };
    collectionView->didSelectItemBlock = [weakSelf](const PZIndexPath &indexPath) {
        if (weakSelf)
            weakSelf->didSelectItemAt(indexPath.item);
    };
}

void PZTagCollectionView::initUI()
{
    PZCollectionView *view = collectionView();
    view->setParent(this);
    view->show();
    view->reloadData();
}

int PZTagCollectionView::numberOfItems() const { return int(m_tags.size()); }

QWidget *PZTagCollectionView::cellForItemAt(int item, QWidget *reusableCell)
{
    if (item < 0 || item >= m_tags.size())
        return nullptr;
    PZTagLabel *tag = m_tags.at(item);
    QWidget *cell = reusableCell ? reusableCell : new TagCell(this);
    // A reused cell may still show the tag of the row it served before: that tag must not
    // linger under the new one.
    for (PZTagLabel *held : cell->findChildren<PZTagLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (held == tag)
            continue;
        held->hide();
        held->setParent(this);
    }
    if (!tag)
        return cell;
    tag->setEnabled(true);
    tag->setParent(cell);
    tag->setGeometry(placed(tag->frame()));
    tag->show();
    return cell;
}

void PZTagCollectionView::didSelectItemAt(int item)
{
    if (!m_tagActionBlock || item < 0 || item >= m_tags.size())
        return;
    PZTagLabel *tag = m_tags.at(item);
    if (!tag)
        return;
    const TagActionBlock block = m_tagActionBlock;
    block(tag, item);
}

QSizeF PZTagCollectionView::categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *,
                                                        const PZIndexPath &indexPath)
{
    if (indexPath.item < 0 || indexPath.item >= m_tags.size() || !m_tags.at(indexPath.item))
        return QSizeF(0, 0);
    return m_tags.at(indexPath.item)->frame().size();
}

double PZTagCollectionView::categoryLayoutColumnMarginAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &)
{
    return kColumnMargin;
}

PZLayoutInsets PZTagCollectionView::categoryLayoutEdgInsetAt(UICollectionViewLeftAlignedFlowLayout *,
                                                             const PZIndexPath &)
{
    return PZLayoutInsets{0, kLeftInset, 0, 0};
}

void PZTagCollectionView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    setGeometry(placed(frame));
}

void PZTagCollectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (placed(m_frame).size() != size())
        m_frame = QRectF(geometry());
    if (m_collectionView)
        m_collectionView->setGeometry(rect());
}

#include "moc_PZTagCollectionView.cpp"
