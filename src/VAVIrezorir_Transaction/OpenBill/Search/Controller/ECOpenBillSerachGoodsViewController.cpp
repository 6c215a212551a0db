/*
 * Covers the result page with a scrolling area of chips built from the view model's sections, and
 * sends a tapped chip down the same path as the search button. reloadData() drops the headers and
 * chips and builds new ones, then layoutChips() places them for the area's current width.
 * m_headers and m_items share one index, the section number, so they are rebuilt together. A
 * search goes through the base class first, then the chip area is shown or hidden and the recent
 * searches are updated.
 */
#include "ECOpenBillSerachGoodsViewController.h"

#include "QNPageOpen.h"

#include "ECOpenBillSearchGoodsTitleHeader.h"
#include "ECOpenBillSearchGoodsTitleItem.h"
#include "ECOpenBillSearchStyle.h"
#include "ECOpenBillSerachGoodsViewModel.h"
#include "ECOpenBillStyle.h"
#include "ECTSPublicStyle.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

ECOpenBillSerachGoodsViewController *ECOpenBillSerachGoodsViewController::open(QWidget *from, const Args &args,
                                                                               bool animated)
{
    return qnOpenPage<ECOpenBillSerachGoodsViewController>(from, args, animated);
}

ECOpenBillSerachGoodsViewController::ECOpenBillSerachGoodsViewController(QWidget *parent)
    : ECOpenBillBaseSearchViewController(parent)
{
}

// Defined here because the unique_ptr needs the complete view model type to delete it, and the
// header only forward-declares that type.
ECOpenBillSerachGoodsViewController::~ECOpenBillSerachGoodsViewController() = default;

ECOpenBillSerachGoodsViewModel *ECOpenBillSerachGoodsViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOpenBillSerachGoodsViewModel>(this);
    return m_viewModel.get();
}

// Adds the picker's type code to the base's text. The const_cast is there because baseViewModel()
// is not a const method.
ECOpenBillSearchQuery ECOpenBillSerachGoodsViewController::currentSearchQuery() const
{
    ECOpenBillSearchQuery query = ECOpenBillBaseSearchViewController::currentSearchQuery();
    auto *self = const_cast<ECOpenBillSerachGoodsViewController *>(this);
    query.type = self->baseViewModel()->selectedSearchModel().type;
    return query;
}

// The base load comes first because addCollectionView() needs contentView(). The chips are drawn
// once from the sections at hand and again when the hot-word request completes; the QPointer
// covers a completion that arrives after the page is gone.
void ECOpenBillSerachGoodsViewController::viewDidLoad()
{
    ECOpenBillBaseSearchViewController::viewDidLoad();
    addCollectionView();
    QPointer<ECOpenBillSerachGoodsViewController> self(this);
    viewModel()->requestQueryHotSearchKeysWithCompletionBlock([self] {
        if (self)
            self->reloadData();
    });
}

void ECOpenBillSerachGoodsViewController::addCollectionView()
{
    QWidget *content = contentView();
    m_collectionView = new QScrollArea(content);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolled by touch like the phone's collection: a bar would narrow the chips' row.
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent since setWidget() takes ownership. The scroll area is not told to
    // resize its widget, so layoutChips() has to set the size itself.
    m_chipContent = new QWidget;
    ECOpenBillStyle::setBackground(m_chipContent, ECTSPublicStyle::hex(ECOpenBillSearchStyle::kWhiteHex));
    m_collectionView->setWidget(m_chipContent);
    m_collectionView->setGeometry(content->rect());
    m_collectionView->show();
    m_collectionView->raise();
    reloadData();
}

void ECOpenBillSerachGoodsViewController::resizeEvent(QResizeEvent *event)
{
    ECOpenBillBaseSearchViewController::resizeEvent(event);
    // A resize can arrive before the page has loaded, when there is no chip area yet. Row breaks
    // depend on the width, so the chips are laid out again.
    if (m_collectionView) {
        m_collectionView->setGeometry(contentView()->rect());
        layoutChips();
    }
}

QList<ECOpenBillSearchGoodsTitleItem *> ECOpenBillSerachGoodsViewController::items(qsizetype section) const
{
    return section >= 0 && section < m_items.size() ? m_items.at(section) : QList<ECOpenBillSearchGoodsTitleItem *>();
}

void ECOpenBillSerachGoodsViewController::reloadData()
{
    if (!m_chipContent)
        return;
    qDeleteAll(m_headers);
    m_headers.clear();
    for (const auto &section : m_items)
        qDeleteAll(section);
    m_items.clear();
    const QList<QStringList> &sections = viewModel()->sections;
    QPointer<ECOpenBillSerachGoodsViewController> self(this);
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const bool hot = viewModel()->isHotWordSection(s);
        auto *header = new ECOpenBillSearchGoodsTitleHeader(m_chipContent);
        header->configureHeaderWithType(hot ? 1 : 0, int(s));
        if (!hot) {
            header->handleClearBlock = [self] {
                if (!self)
                    return;
                self->viewModel()->clearRecentSearchKeys();
                self->reloadData();
            };
        }
        header->show();
        m_headers.append(header);
        QList<ECOpenBillSearchGoodsTitleItem *> chips;
        for (const QString &title : sections.at(s)) {
            auto *chip = new ECOpenBillSearchGoodsTitleItem(m_chipContent);
            chip->configureItemWithTitle(title, hot);
            // Captures the full title by value, so the search gets the whole text even where the
            // chip shows it shortened.
            connect(chip, &QAbstractButton::clicked, this, [this, title] { didSelectItem(title); });
            chip->show();
            chips.append(chip);
        }
        m_items.append(chips);
    }
    layoutChips();
}

// Left-packed rows under each section's header, as the chip layout asks.
void ECOpenBillSerachGoodsViewController::layoutChips()
{
    using namespace ECOpenBillSearchChipStyle;
    if (!m_chipContent)
        return;
    const int width = m_collectionView->viewport()->width();
    // 30 is the left and right insets together, so the widest chip exactly fills a row: at width
    // 375 it is 345 wide and ends at 360.
    const int maxChipWidth = qMax(0, width - 30);
    int y = 0;
    for (qsizetype s = 0; s < m_headers.size(); ++s) {
        m_headers.at(s)->setGeometry(0, y, width, kHeaderHeight);
        y += kHeaderHeight + kInsetTop;
        int x = kInsetLeft;
        int rowTop = y;
        const QList<ECOpenBillSearchGoodsTitleItem *> &chips = m_items.at(s);
        for (ECOpenBillSearchGoodsTitleItem *chip : chips) {
            const int chipWidth = ECOpenBillSearchGoodsTitleItem::itemWidthForTitle(chip->text(), maxChipWidth);
            // The first chip of a row never wraps, which avoids an empty row. At width 375, chips
            // 62 wide start at 15, 87, 159 and 231; a fifth at 303 would end at 365, past 360, so
            // it moves down 40 to the next row.
            if (x > kInsetLeft && x + chipWidth > width - kInsetRight) {
                x = kInsetLeft;
                rowTop += kChipHeight + kChipSpacing;
            }
            chip->setGeometry(x, rowTop, chipWidth, kChipHeight);
            // Shortens the label again for the width just set; text() still holds the full title,
            // so repeated layouts lose nothing.
            chip->configureItemWithTitle(chip->text(), chip->isHighlighted());
            x += chipWidth + kChipSpacing;
        }
        y = (chips.isEmpty() ? y : rowTop + kChipHeight) + kInsetBottom;
    }
    // Taller than the area so it always scrolls a little, as a bouncing collection does.
    m_chipContent->resize(width, qMax(y, m_collectionView->viewport()->height() + 1));
}

void ECOpenBillSerachGoodsViewController::handleClickSearchButtonAction()
{
    ECOpenBillBaseSearchViewController::handleClickSearchButtonAction();
    const QString text = inputView() ? inputView()->text() : QString();
    if (m_collectionView) {
        // Input of spaces alone counts as blank here and brings the chips back over the results.
        const bool hasText = !text.trimmed().isEmpty();
        m_collectionView->setVisible(!hasText);
        if (!hasText)
            m_collectionView->raise();
    }
    viewModel()->updateRecentSearchKeys(text);
    reloadData();
}

// The input is filled first because the search reads its text from there.
void ECOpenBillSerachGoodsViewController::didSelectItem(const QString &title)
{
    if (inputView())
        inputView()->setText(title);
    handleClickSearchButtonAction();
}

#include "moc_ECOpenBillSerachGoodsViewController.cpp"
