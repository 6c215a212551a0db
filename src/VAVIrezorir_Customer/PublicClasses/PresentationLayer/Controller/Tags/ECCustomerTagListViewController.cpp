/*
 * Lets the user choose among a tag's values and hands the chosen ids to the select block. Taps
 * write isSelected straight into the tag's shared records, so closing has to either keep or wipe
 * them: m_isClear decides that in dismissWithCompletion. m_answered shuts out further input once
 * an answer is given. A confirmed choice is answered first and closed after, while cancel closes
 * first and then answers an empty list.
 */
#include "ECCustomerTagListViewController.h"

#include "ECCustomerPickerStyle.h"
#include "ECCustomerTagCell.h"
#include "QNGeneralButtonsView.h"
#include "QNSVP.h"
#include "QNScreen.h"

#include <QPointer>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCustomerTagListViewController::ECCustomerTagListViewController(QWidget *parent)
    : ECCustomerChoiceSheetViewController(parent)
{
    setObjectName(QStringLiteral("ECCustomerTagListViewController"));
    // Loading during construction makes the buttons and the table exist before the caller
    // configures the sheet. Virtual calls made from here stop at this class, so an override in a
    // subclass would not run.
    loadViewIfNeeded();
}

void ECCustomerTagListViewController::viewDidLoad()
{
    ECCustomerChoiceSheetViewController::viewDidLoad();
    // Holds from the start, so closing without an answer also wipes choices the values already had
    // when the sheet opened.
    m_isClear = true;

    m_cancelBtn = new QNGeneralButtonsViewButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("tagSheetCancel"));
    m_cancelBtn->setTitleFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_cancelBtn->setTitleColor(ecPickerStyle::theme(ecPickerStyle::kMainFourId));
    m_cancelBtn->setLayerBackgroundColor(ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    connect(m_cancelBtn, &QAbstractButton::clicked, this, [this] { onClickCancelBtnAction(); });
    m_cancelBtn->show();

    m_confirmBtn = createConfirmButton(this, QStringLiteral("tagSheetConfirm"));
    connect(m_confirmBtn, &QAbstractButton::clicked, this, [this] { onClickConfirmBtnAction(); });
    m_confirmBtn->show();

    // The table comes after both buttons because subViewsLayout takes its existence as proof that
    // they exist too.
    createTableView(QStringLiteral("tagSheetTable"));
    subViewsLayout();
}

void ECCustomerTagListViewController::setTableDataSource(const ECCTagsAttrValueModelList &values)
{
    m_datasource = values;
    subViewsLayout();
}

void ECCustomerTagListViewController::subViewsLayout()
{
    // The mode or the values may be set before the views are there; viewDidLoad runs the layout
    // again at its end.
    if (!tableView())
        return;
    m_cancelBtn->setTitle(isRadio() ? QStringLiteral("不使用标签") : QStringLiteral("重置"));
    m_confirmBtn->setVisible(!isRadio());
    // Seven values already take the full height.
    m_tableHeight = tableHeightFor(m_datasource.size(), ecPickerStyle::kSheetScrollFrom);
    // Reads m_tableHeight, so the height must be worked out before this call. Later resizes reuse
    // that height, since it depends on the row count alone.
    placeSubViews();
    setConfirmColour();
    tableView()->reloadData();
}

void ECCustomerTagListViewController::placeSubViews()
{
    const QSize size = sheetSize();
    const int w = size.width();
    const int h = size.height();
    const int screen = int(QNScreen::mainScreenWidth());
    const int buttonHeight = ecPickerStyle::kSheetButtonHeight + ecPickerStyle::bottomInset();
    const int top = h - buttonHeight;
    if (isRadio()) {
        m_cancelBtn->setGeometry(0, top, screen, buttonHeight);
    } else {
        m_cancelBtn->setGeometry(0, top, screen / 2, buttonHeight);
        // Takes what the halving leaves over, so an odd width has no gap: 375 splits into 187 and
        // 188.
        m_confirmBtn->setGeometry(screen / 2, top, screen - screen / 2, buttonHeight);
    }
    // The table stands directly on the buttons: with a top of 700 and a table height of 200 it
    // covers 500 to 700, and fewer rows lower its upper edge.
    tableView()->setGeometry(0, top - m_tableHeight, w, m_tableHeight);
}

void ECCustomerTagListViewController::setConfirmColour()
{
    if (!m_confirmBtn)
        return;
    bool any = false;
    for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource))
        any = any || (value && value->isSelected);
    // Only the colour changes. The button stays clickable with nothing chosen, and the click
    // handler deals with that case.
    m_confirmBtn->setLayerBackgroundColor(any ? ecPickerStyle::theme(ecPickerStyle::kMainOneId) : ecPickerStyle::hex(ecPickerStyle::kConfirmIdleHex));
}

int ECCustomerTagListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_datasource.size());
}

QNTableViewCell *ECCustomerTagListViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                const QNIndexPath &indexPath)
{
    auto *cell = reusableCell<ECCustomerTagCell>(tableView);
    // Set on every use, because a reused cell may still carry the state of an earlier row.
    cell->setIsRadio(isRadio());
    cell->setCellData(m_datasource.value(indexPath.row));
    return cell;
}

void ECCustomerTagListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // A late tap would otherwise change the tag's records after the owner has had its answer.
    if (!isPresented() || m_answered)
        return;
    // value() gives a null pointer for a row outside the list, which the next test catches.
    const ECCTagsAttrValueModelPtr picked = m_datasource.value(indexPath.row);
    if (!picked)
        return;
    if (isRadio()) {
        for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource)) {
            // Assigned, not flipped: tapping the value already chosen keeps it chosen and answers
            // it again.
            if (value)
                value->isSelected = value == picked;
        }
        // Must come before dismiss(), which would otherwise wipe the choice just made.
        m_isClear = false;
        // The block runs the owner's code and may delete this sheet, so it is closed only if it
        // still exists.
        QPointer<ECCustomerTagListViewController> self(this);
        answer({picked->attrId});
        if (self)
            dismiss();
        return;
    }
    // Stays in the record at once but is provisional: leaving without "确定" wipes it along with all
    // other choices.
    picked->isSelected = !picked->isSelected;
    setConfirmColour();
    reloadKeepingOffset();
}

void ECCustomerTagListViewController::onClickConfirmBtnAction()
{
    if (isRadio() || !isPresented() || m_answered)
        return;
    // Collected by position, not by tapping order: tapping the third value (id 30) and then the
    // first (id 10) answers 10, 30.
    QList<qint64> ids;
    for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource)) {
        if (value && value->isSelected)
            ids.append(value->attrId);
    }
    // Returns before either flag changes, so the sheet still takes taps and closing it still
    // clears.
    if (ids.isEmpty()) {
        QNSVP::showSVPWithType(1, QStringLiteral("你还没有选择任何标签属性"), 2, true, {});
        return;
    }
    m_isClear = false;
    QPointer<ECCustomerTagListViewController> self(this);
    answer(ids);
    if (self)
        dismiss();
}

void ECCustomerTagListViewController::onClickCancelBtnAction()
{
    if (!isPresented() || m_answered)
        return;
    QPointer<ECCustomerTagListViewController> self(this);
    // Closing comes first so that the records are already cleared when the owner hears the empty
    // list. m_isClear is left true on this path for that reason.
    dismiss(); // clears every value's choice while isClear holds
    if (self)
        answer({});
}

void ECCustomerTagListViewController::onClickMaskBtnAction()
{
    if (!isPresented() || m_answered)
        return;
    // Closed without a choice: the dismissal clears the tag's values and the owner is told
    // nothing (it hears of the close when the sheet goes).
    ECCustomerChoiceSheetViewController::onClickMaskBtnAction();
}

void ECCustomerTagListViewController::dismissWithCompletion(Completion completion)
{
    // Wipes only while the sheet is presented, so a dismissal call at another time leaves the
    // records alone. It happens before the base class closes, so a completion already finds them
    // cleared.
    if (isPresented() && m_isClear) {
        for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource)) {
            if (value)
                value->isSelected = false;
        }
    }
    ECCustomerChoiceSheetViewController::dismissWithCompletion(std::move(completion));
}

void ECCustomerTagListViewController::answer(const QList<qint64> &attrIds)
{
    if (m_answered)
        return;
    // Set before the block runs, so a call back into the sheet from the block can't answer twice.
    // It is set even when there is no block, and nothing in this class resets it.
    m_answered = true;
    // The local copy keeps the function alive while it runs, even if it deletes the sheet or
    // installs another block.
    const SelectBlock block = m_selectBlock;
    if (block)
        block(attrIds);
}

#include "moc_ECCustomerTagListViewController.cpp"
