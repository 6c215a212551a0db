/*
 * Builds a bottom sheet with a table of rows above a cancel button and answers the table's
 * questions by forwarding them to the caller's callbacks. Loading the view creates the table and
 * button, stacks them in one container and hands that to the base sheet. Before each appearance,
 * and on reloadData(), the rows are asked for again and the container's fixed height is recomputed
 * from them. Row taps and the cancel button follow one pattern: ignore unless presented, call the
 * callback, then dismiss.
 */
#include "ECPopListViewController.h"

#include "ECBasePopView.h"
#include "ECPopListCell.h"
#include "ECPopupStyle.h"
#include "PZThemeManager.h"
#include "QNScreen.h"

#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Sets both roles because plain widgets paint with Window by default while list viewports commonly
// paint with Base, so one helper serves the table, its viewport and the container.
void ecPopListFill(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    view->setPalette(palette);
}
} // namespace

ECPopListViewController::ECPopListViewController(QWidget *parent)
    : ECBasePopViewController(parent)
{
}

// Created on first use and cached, so a caller may adjust the table before the view loads. It has
// no parent until createUI() puts it into the container's layout.
QNTableView *ECPopListViewController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setKeyboardDismissOnDrag(true);
        const QColor back = ECPopupStyle::hex(ECPopupStyle::kPopListContainerHex);
        ecPopListFill(m_tableView, back);
        ecPopListFill(m_tableView->viewport(), back);
        m_tableView->setSeparatorColor(PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
        m_tableView->setFrameShape(QFrame::NoFrame);
    }
    return m_tableView;
}

QPushButton *ECPopListViewController::cancelBtn()
{
    if (!m_cancelBtn) {
        m_cancelBtn = new QPushButton(QStringLiteral("取消"));
        // The style sheet below selects the button by this object name; the two must change
        // together.
        m_cancelBtn->setObjectName(QStringLiteral("ECPopListCancel"));
        m_cancelBtn->setFlat(true);
        QFont font = m_cancelBtn->font();
        font.setPixelSize(16);
        m_cancelBtn->setFont(font);
        m_cancelBtn->setStyleSheet(QStringLiteral("#ECPopListCancel { background: %1; color: %2; border: none; }")
                                       .arg(ECPopupStyle::hex(ECPopupStyle::kPopListCellHex).name(),
                                            PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")).name()));
        connect(m_cancelBtn, &QPushButton::clicked, this, [this] { onClickCancelBtnAction(); });
    }
    return m_cancelBtn;
}

void ECPopListViewController::viewDidLoad()
{
    ECBasePopViewController::viewDidLoad();
    createUI();
}

void ECPopListViewController::createUI()
{
    // The whole sheet in the list's dark look.
    const QColor dark = ECPopupStyle::hex(ECPopupStyle::kPopListContainerHex);
    popView()->setBgViewColor(dark);
    popView()->setHeaderViewColor(dark);
    popView()->setContentViewColor(dark);
    popView()->setSliderViewColor(ECPopupStyle::hex(ECPopupStyle::kPopListLineHex));
    m_container = new QWidget;
    ecPopListFill(m_container, ECPopupStyle::hex(ECPopupStyle::kPopListContainerHex));
    auto *layout = new QVBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ECPopupStyle::kPopListGap);
    layout->addWidget(tableView());
    // The getter creates the button if nobody asked for it yet, so the next line can use the
    // member directly.
    cancelBtn()->setFixedHeight(ECPopupStyle::kPopListCancelHeight);
    layout->addWidget(m_cancelBtn);
    addContentSubview(m_container);
    trackContentHeight();
}

void ECPopListViewController::trackContentHeight()
{
    // The list is as high as its rows; the sheet follows through the container's fixed height.
    // A long list stops where the sheet would reach past the screen's top and scrolls instead,
    // so its top rows stay reachable.
    const int room = int(std::lround(QNScreen::mainScreenHeight())) - ECBasePopView::kHeaderHeight
        - ECPopupStyle::kPopListGap - ECPopupStyle::kPopListCancelHeight;
    // On an 800-point screen the room is 800 - 24 - 10 - 65 = 701: rows of 900 points give a list
    // of 701, rows of 300 give 300. The inner max keeps the height from going negative on a very
    // low screen.
    const int listHeight = std::min(int(std::lround(m_tableView->contentHeight())), std::max(0, room));
    m_tableView->setFixedHeight(listHeight);
    // A fixed height makes minimum and maximum equal, which ECBasePopView::preferredHeight() takes
    // as the exact content height.
    m_container->setFixedHeight(listHeight + ECPopupStyle::kPopListGap + ECPopupStyle::kPopListCancelHeight);
}

void ECPopListViewController::reloadData()
{
    // May be called before the first presentation; loading first creates the table and container
    // that the next two steps dereference.
    loadViewIfNeeded();
    m_tableView->reloadData();
    trackContentHeight();
}

void ECPopListViewController::viewWillAppear()
{
    // Runs before the base's step so that the height already fits the current rows when the base
    // prepares the appearance.
    reloadData();
    ECBasePopViewController::viewWillAppear();
}

void ECPopListViewController::onClickCancelBtnAction()
{
    // Clicks while the sheet is idle or fading out are dropped, so the callback is not run for a
    // sheet that is already closing.
    if (!isPresented())
        return;
    if (onClickCancelBlock)
        onClickCancelBlock();
    dismiss();
}

int ECPopListViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // Without a callback the table is empty, and a negative count is read as 0.
    return numberOfRowsInSectionBlock ? std::max(0, numberOfRowsInSectionBlock(section)) : 0;
}

double ECPopListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECPopupStyle::kPopListRowHeight;
}

QNTableViewCell *ECPopListViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                          const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECPopListCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("ECPopListCell")));
    if (!cell)
        cell = new ECPopListCell;
    if (cellForRowAtIndexPathBlock) {
        // A null result or the same pointer keeps the prepared cell. A different cell replaces it
        // and the prepared one is deleted, so a callback that returns its own cell must not hold
        // on to the one it was given.
        if (QNTableViewCell *other = cellForRowAtIndexPathBlock(cell, indexPath); other && other != cell) {
            delete cell;
            return other;
        }
    }
    return cell;
}

void ECPopListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    if (!isPresented())
        return;
    // Runs before dismiss(), so the callback still sees the sheet as presented.
    if (didSelectRowAtIndexPathBlock)
        didSelectRowAtIndexPathBlock(tableView->cellForRowAtIndexPath(indexPath), indexPath);
    dismiss();
}

#include "moc_ECPopListViewController.cpp"
