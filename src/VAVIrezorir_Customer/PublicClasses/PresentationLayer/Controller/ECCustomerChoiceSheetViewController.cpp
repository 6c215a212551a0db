/*
 * Builds the parts a choice sheet needs and calls the subclass's layout hooks at the right
 * moments. The subclass creates its table through createTableView; after that a mode change runs
 * subViewsLayout and a resize runs placeSubViews. The table pointer doubles as the sign that the
 * views exist, and both the destructor and the resize handler test it.
 */
#include "ECCustomerChoiceSheetViewController.h"

#include "ECCustomerPickerStyle.h"
#include "QNGeneralButtonsView.h"
#include "QNScreen.h"

ECCustomerChoiceSheetViewController::ECCustomerChoiceSheetViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

ECCustomerChoiceSheetViewController::~ECCustomerChoiceSheetViewController()
{
    // The table asks its data source while it goes; it must not find this half-destroyed sheet.
    if (m_tableView) {
        // Child widgets are deleted by the QWidget destructor, which runs after this class's own
        // part is gone, so the links must be cut here.
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void ECCustomerChoiceSheetViewController::setIsRadio(bool isRadio)
{
    // The mode is stored first because the layout reads it. The layout runs even when the mode is
    // unchanged or no table exists yet, so an override must cope with both.
    m_isRadio = isRadio;
    subViewsLayout();
}

void ECCustomerChoiceSheetViewController::createTableView(const QString &objectName)
{
    const QColor white = ECCustomerPickerStyle::hex(ECCustomerPickerStyle::kWhiteHex);
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setObjectName(objectName);
    // Zero-sized until placeSubViews gives the table its place.
    m_tableView->setGeometry(0, 0, 0, 0);
    m_tableView->setAutoFillBackground(true);
    ECCustomerPickerStyle::setBackground(m_tableView, white);
    ECCustomerPickerStyle::setBackground(m_tableView->viewport(), white);
    m_tableView->setRowHeight(ECCustomerPickerStyle::kRowHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
}

int ECCustomerChoiceSheetViewController::tableHeightFor(qsizetype count, int scrollFrom)
{
    // With scrollFrom 7, six rows are six row heights tall and seven or more get the fixed
    // maximum. No rows give a height of 0.
    return count < scrollFrom ? int(count) * ECCustomerPickerStyle::kRowHeight : ECCustomerPickerStyle::kTableMaxHeight;
}

QSize ECCustomerChoiceSheetViewController::sheetSize() const
{
    // Width and height fall back to the screen separately.
    return {width() > 0 ? width() : int(QNScreen::mainScreenWidth()),
            height() > 0 ? height() : int(QNScreen::mainScreenHeight())};
}

void ECCustomerChoiceSheetViewController::reloadKeepingOffset()
{
    // Needs the table to exist. The offset is read before the reload and put back after it, so a
    // tap far down the list doesn't move the rows.
    const int offset = m_tableView->contentOffsetY();
    m_tableView->reloadData();
    m_tableView->setContentOffsetY(offset);
}

QNGeneralButtonsViewButton *ECCustomerChoiceSheetViewController::createConfirmButton(QWidget *parent,
                                                                                   const QString &objectName)
{
    auto *button = new QNGeneralButtonsViewButton(parent);
    button->setObjectName(objectName);
    button->setTitle(QStringLiteral("确定"));
    button->setTitleFont(ECCustomerPickerStyle::pickerFont(ECCustomerPickerStyle::kTitleFontSize));
    button->setTitleColor(Qt::white);
    return button;
}

double ECCustomerChoiceSheetViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // The same constant feeds setRowHeight and tableHeightFor; if one changed alone, the table's
    // height would no longer match its rows.
    return ECCustomerPickerStyle::kRowHeight;
}

void ECCustomerChoiceSheetViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    // A resize can arrive before the table is created, when there is nothing to place.
    if (m_tableView)
        placeSubViews();
}

#include "moc_ECCustomerChoiceSheetViewController.cpp"
