/*
 * Turns a list of items into titles, lays out one chip per title in a sideways scrolling strip and
 * tracks which one is selected. setDataList only stores the items; the titles are derived on first
 * use and the chips are made by reloadData, so new data shows after that call. Taps and
 * changeSelectedIndex share one path, which updates the state, restyles the chips and then calls
 * selectedItemBlock. Positions in the items, titles and chips must match, since one index
 * addresses all three.
 */
#include "QNMWBPublicMenuBar.h"

#include "QNMWBPublicMenuBarCVCell.h"
#include "QNLine.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNSidewaysScroll.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

QNMWBPublicMenuBar::QNMWBPublicMenuBar(QWidget *parent)
    : QWidget(parent)
{
}

QNMWBPublicMenuBar::~QNMWBPublicMenuBar() = default;

void QNMWBPublicMenuBar::init()
{
    // The scroll area marks the bar as built, so repeated calls do nothing.
    if (!m_collectionView)
        setUp();
}

void QNMWBPublicMenuBar::setUp()
{
    using namespace QNMergeWorkBenchStyle;
    m_selectedIndex = 0;
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QNMWBPublicMenuBar{background:%1;}").arg(css(kWhite)));
    if (isNeedLine()) {
        // Half a point: one device pixel on a retina screen, which a style sheet cannot draw.
        m_lineView = new QNLineView(hex(kSeparator), this, 0.5);
    }
    m_collectionView = new QScrollArea(this);
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setWidgetResizable(false);
    QNSidewaysScroll::passVerticalWheel(m_collectionView);
    // The strip lies on the bar's white: painted opaque, so the chips' rounded corners show it.
    QPalette palette = m_collectionView->palette();
    palette.setColor(QPalette::Base, hex(kWhite));
    palette.setColor(QPalette::Window, hex(kWhite));
    m_collectionView->setPalette(palette);
    m_collectionView->viewport()->setPalette(palette);
    m_strip = new QWidget;
    m_strip->setObjectName(QStringLiteral("menuBarStrip"));
    m_strip->setAttribute(Qt::WA_StyledBackground, true);
    m_strip->setStyleSheet(QStringLiteral("#menuBarStrip{background:%1;}").arg(css(kWhite)));
    m_collectionView->setWidget(m_strip);
    // Never shown; it only measures titles, and chip widths follow from its font.
    m_calcLabel = new QLabel(this);
    m_calcLabel->setFont(QNMergeWorkBenchStyle::font(12));
    m_calcLabel->hide();
    layoutStrip();
}

void QNMWBPublicMenuBar::makeConstraints()
{
    // Uses the parent's width at the time of the call; without a parent nothing happens.
    if (QWidget *parent = parentWidget())
        setGeometry(0, 0, parent->width(), int(QNMWBPublicMenuBarHeight));
}

void QNMWBPublicMenuBar::setDataList(const QVariantList &list)
{
    m_dataList = list;
    m_useList.clear();
    // The selected index is kept and applied to the new titles when they are next built.
    m_useListBuilt = false;
}

const QList<QNMWBPublicMenuBarModel> &QNMWBPublicMenuBar::useList()
{
    // Built once per setDataList, so titleKey must be set before the first use; changing it later
    // has no effect on titles already built.
    if (!m_useListBuilt) {
        m_useListBuilt = true;
        for (const QVariant &item : std::as_const(m_dataList)) {
            QVariant title = item;
            if (!titleKey.isEmpty()) {
                // A dotted key reads nested records.
                for (const QString &key : titleKey.split(QLatin1Char('.')))
                    title = title.toMap().value(key);
            }
            // Stopping rather than skipping keeps title i on item i. The items "A", 5, "B" give
            // the single title "A". A key missing from a record gives an invalid value and ends
            // the list too.
            if (title.typeId() != QMetaType::QString)
                break; // the titles end at the first item without a text title
            m_useList.append(QNMWBPublicMenuBarModel(title.toString()));
        }
        // An index beyond the new titles leaves no chip selected.
        if (m_selectedIndex >= 0 && m_selectedIndex < m_useList.size())
            m_useList[m_selectedIndex].isSelected = true;
    }
    return m_useList;
}

QSize QNMWBPublicMenuBar::calcSizeWithTitle(const QString &title) const
{
    m_calcLabel->setText(title);
    m_calcLabel->adjustSize();
    return m_calcLabel->size();
}

QNMWBPublicMenuBarCVCell *QNMWBPublicMenuBar::getCellForIndexPath(int index)
{
    auto *cell = new QNMWBPublicMenuBarCVCell(m_strip);
    cell->setObjectName(getCellClassName());
    handleWithItemForIndexPath(index, useList().at(index), cell);
    return cell;
}

void QNMWBPublicMenuBar::handleWithItemForIndexPath(int, const QNMWBPublicMenuBarModel &model,
                                                    QNMWBPublicMenuBarCVCell *cell)
{
    cell->setUpTitle(model.title, model.isSelected);
}

void QNMWBPublicMenuBar::reloadData()
{
    // Builds a bar that was never initialised, as the code below needs the strip and the measuring
    // label.
    init();
    // Deletes the chips at once, so a selectedItemBlock running from a tap must not call
    // reloadData directly.
    qDeleteAll(m_cells);
    m_cells.clear();
    const QList<QNMWBPublicMenuBarModel> &models = useList();
    const QMargins itemEdges = getItemEdges();
    const int height = int(getCollectionViewHeight());
    // With the default edges and spacing, titles 24 and 36 wide give chips at 0 (44 wide) and 54
    // (56 wide). x ends at 120, and the strip is 110 wide once the last gap is taken off.
    int x = 0;
    for (int i = 0; i < models.size(); ++i) {
        QNMWBPublicMenuBarCVCell *cell = getCellForIndexPath(i);
        const int width = calcSizeWithTitle(models.at(i).title).width() + itemEdges.left() + itemEdges.right();
        cell->setGeometry(x, 0, width, height);
        cell->setAttribute(Qt::WA_TransparentForMouseEvents, !m_chipsTakeTaps);
        connect(cell, &QNMWBPublicMenuBarCVCell::tapped, this, [this, i] { didSelectItem(i); });
        // A child added to a parent that is already visible stays hidden until shown.
        cell->show();
        m_cells.append(cell);
        x += width + int(m_itemSpacing);
    }
    m_strip->resize(std::max(0, x - int(m_itemSpacing)), height);
}

void QNMWBPublicMenuBar::changeSelectedIndex(int index)
{
    didSelectItem(index);
}

void QNMWBPublicMenuBar::didSelectItem(int index)
{
    // Choosing the current chip again does not call the block. Index 0 is selected from the start,
    // so asking for it first is silent as well.
    if (index == m_selectedIndex)
        return;
    // After setDataList the titles are empty until built, and the range check below would refuse
    // every index.
    useList();
    if (index < 0 || index >= m_useList.size())
        return;
    if (m_selectedIndex >= 0 && m_selectedIndex < m_useList.size())
        m_useList[m_selectedIndex].isSelected = false;
    m_useList[index].isSelected = true;
    m_selectedIndex = index;
    // Restyled in place: rebuilding would delete the chip whose tap is being delivered.
    for (int i = 0; i < m_cells.size() && i < m_useList.size(); ++i)
        handleWithItemForIndexPath(i, m_useList.at(i), m_cells.at(i));
    // Runs last, so the block already sees the new selectedIndex(). It receives the original item,
    // which may be a whole record, not just the title.
    if (selectedItemBlock)
        selectedItemBlock(index, m_dataList.value(index));
}

void QNMWBPublicMenuBar::layoutStrip()
{
    // A resize can arrive before init() has built anything.
    if (!m_collectionView)
        return;
    const QMargins edges = getCollectionViewEdges();
    // The width is clamped at zero for a bar narrower than its edges; at 375 with the default
    // edges it is 347.
    m_collectionView->setGeometry(edges.left(), edges.top(), std::max(0, width() - edges.left() - edges.right()),
                                  int(getCollectionViewHeight()));
    if (m_lineView)
        m_lineView->setGeometry(0, 0, width(), 1);
}

void QNMWBPublicMenuBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutStrip();
}

#include "moc_QNMWBPublicMenuBar.cpp"
