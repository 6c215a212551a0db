/*
 * Turns a list of gift activities into a strip height and a table of rows. setItems and
 * showMoreClick each work out a list height and hand it to setUpdateTableViewConstraints, which
 * stores it, resizes the strip, places the toggle and the table, and then reports the total
 * height. The strip is its table's data source and delegate, so the rows are read straight from
 * m_items, which must hold the new list before reloadData runs.
 */
#include "ECOpenBillMiniShoppingCartExtentionView.h"

#include "ECOpenBillCartStyle.h"
#include "ECOpenBillShoppingCartGiftActivitiesCell.h"
#include "ECOpenBillStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include <memory>

// Both children are made first because placeViews uses them without a null check. placeViews is
// also called by hand, since Qt delays the resize event of a widget that is not yet shown.
ECOpenBillMiniShoppingCartExtentionView::ECOpenBillMiniShoppingCartExtentionView(QWidget *parent)
    : QWidget(parent)
{
    openBtn();
    tableView();
    resize(parent ? parent->width() : 375, 0);
    placeViews();
}

QPushButton *ECOpenBillMiniShoppingCartExtentionView::openBtn()
{
    if (!m_openBtn) {
        m_openBtn = new QPushButton(this);
        m_openBtn->setFlat(true);
        m_openBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
        m_openBtn->setIconSize(QSize(24, 24));
        // Has to follow the assignment of m_openBtn, because setShowMoreSelected uses that pointer
        // directly.
        setShowMoreSelected(false);
        connect(m_openBtn, &QPushButton::clicked, this, [this] { showMoreClick(); });
        m_openBtn->hide();
    }
    return m_openBtn;
}

void ECOpenBillMiniShoppingCartExtentionView::setShowMoreSelected(bool selected)
{
    m_showMoreSelected = selected;
    m_openBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(
        selected ? QStringLiteral("EC_openBill_shoppingCart_down") : QStringLiteral("EC_openBill_shoppingCart_up")))));
}

QNTableView *ECOpenBillMiniShoppingCartExtentionView::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Grouped, this);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setSeparatorColor(Qt::transparent);
        ECOpenBillStyle::setBackground(m_tableView->viewport(), ECOpenBillStyle::theme("kAssist_sex"));
        m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->verticalScrollBar()->setEnabled(false);
    }
    return m_tableView;
}

void ECOpenBillMiniShoppingCartExtentionView::placeViews()
{
    // isHidden asks about the button's own state. A test of isVisible would also fail while the
    // strip or its page is off screen, and the toggle would then get no height.
    const int toggle = m_openBtn->isHidden() ? 0 : m_toggleHeight;
    m_openBtn->setGeometry(0, 0, width(), toggle);
    m_tableView->setGeometry(0, toggle, width(), int(m_listHeight));
}

void ECOpenBillMiniShoppingCartExtentionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeViews();
}

// One or two activities show in full without a toggle; from three on the list folds to two rows,
// so five activities take 70 points until unfolded. A strip already unfolded stays so if the new
// list still has more than two. An empty list hides the strip but still reports height 0.
void ECOpenBillMiniShoppingCartExtentionView::setItems(const QList<ECOpenBillShoppingCartGiftActivityGroupModel> &items)
{
    using namespace ECOpenBillCartStyle;
    m_items = items;
    const qsizetype n = m_items.size();
    if (n == 0) {
        resize(width(), 0);
        hide();
        setUpdateTableViewConstraints(0, false);
        return;
    }
    show();
    const bool folds = n > 2;
    m_toggleHeight = folds ? kGiftStripToggleHeight : 0;
    m_openBtn->setVisible(folds);
    double height = kGiftStripRowHeight * double(n);
    if (folds && !m_showMoreSelected)
        height = kGiftStripRowHeight * 2.0;
    setUpdateTableViewConstraints(height, folds);
    m_tableView->reloadData();
}

// Twelve activities need 12 * 35 = 420 points unfolded, so the list is held at 400 and scrolls;
// eleven need 385 and fit. Folding returns to two rows with scrolling off.
void ECOpenBillMiniShoppingCartExtentionView::showMoreClick()
{
    using namespace ECOpenBillCartStyle;
    setShowMoreSelected(!m_showMoreSelected);
    double height = m_showMoreSelected ? kGiftStripRowHeight * double(m_items.size()) : kGiftStripRowHeight * 2.0;
    m_scrollEnabled = false;
    if (height > kGiftStripMaxListHeight) {
        height = kGiftStripMaxListHeight;
        m_scrollEnabled = true;
    }
    m_tableView->verticalScrollBar()->setEnabled(m_scrollEnabled);
    setUpdateTableViewConstraints(height, true);
}

void ECOpenBillMiniShoppingCartExtentionView::setUpdateTableViewConstraints(double tableHeight, bool showMore)
{
    m_listHeight = tableHeight;
    // Losing the toggle also ends the unfolded state: a strip unfolded with five activities and
    // then given two will start folded when four arrive later.
    if (!showMore && m_showMoreSelected)
        setShowMoreSelected(false);
    m_viewHeight = showMore ? tableHeight + ECOpenBillCartStyle::kGiftStripToggleHeight : tableHeight;
    resize(width(), int(m_viewHeight));
    placeViews();
    // Comes last so that a receiver reading viewHeight or the widget's size gets the new values.
    // It runs even when the height is the same as before.
    if (m_frameChangeCallback)
        m_frameChangeCallback(m_viewHeight);
}

int ECOpenBillMiniShoppingCartExtentionView::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_items.size());
}

QNTableViewCell *ECOpenBillMiniShoppingCartExtentionView::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                         const QNIndexPath &indexPath)
{
    const QString identifier = QStringLiteral("ECOpenBillShoppingCartGiftActivitiesCell");
    auto *cell = qobject_cast<ECOpenBillShoppingCartGiftActivitiesCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new ECOpenBillShoppingCartGiftActivitiesCell(QNTableViewCell::CellStyle::Default, identifier);
    // The cell gets its own copy of the activity, so replacing m_items later does not change the
    // model it holds.
    if (indexPath.row >= 0 && indexPath.row < m_items.size())
        cell->setBaseModel(std::make_shared<ECOpenBillShoppingCartGiftActivityGroupModel>(m_items.at(indexPath.row)));
    return cell;
}

double ECOpenBillMiniShoppingCartExtentionView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECOpenBillCartStyle::kGiftStripRowHeight;
}

#include "moc_ECOpenBillMiniShoppingCartExtentionView.cpp"
