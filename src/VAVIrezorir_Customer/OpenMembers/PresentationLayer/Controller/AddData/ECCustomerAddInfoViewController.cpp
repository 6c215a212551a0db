/*
 * Builds a bottom sheet from a table of options and a bar holding the confirm button, and reports
 * the outcome through one callback. Marks are kept as option text rather than row numbers, in a
 * list that the preset value fills, taps change and the cells read to draw their state. Radio mode
 * bypasses that list on a tap and hands the option straight back, while multiple choice collects
 * marks until confirm joins them. Both paths end in handBack, which runs the callback and then
 * dismisses the sheet.
 */
#include "ECCustomerAddInfoViewController.h"

#include "ECCustomerAddInfoCell.h"
#include "ECCustomerPickerStyle.h"
#include "QNGeneralButtonsView.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNString.h"

#include <QPointer>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCustomerAddInfoViewController::ECCustomerAddInfoViewController(QWidget *parent)
    : ECCustomerChoiceSheetViewController(parent)
{
    setObjectName(QStringLiteral("ECCustomerAddInfoViewController"));
    // The sheet's parts exist from creation on, as the setters below need them.
    loadViewIfNeeded();
}

void ECCustomerAddInfoViewController::viewDidLoad()
{
    ECCustomerChoiceSheetViewController::viewDidLoad();
    createUI();
}

void ECCustomerAddInfoViewController::createUI()
{
    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("addInfoBottomView"));
    m_bottomView->setAutoFillBackground(true);
    ecPickerStyle::setBackground(m_bottomView, ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    m_bottomView->show();

    m_confirmBtn = createConfirmButton(m_bottomView, QStringLiteral("addInfoConfirm"));
    m_confirmBtn->setLayerBackgroundColor(ecPickerStyle::hex(ecPickerStyle::kConfirmIdleHex));
    m_confirmBtn->setCornerRadius(ecPickerStyle::kPickerConfirmRadius);
    connect(m_confirmBtn, &QAbstractButton::clicked, this, [this] { onClickConfirmBtnAction(); });

    // The table comes after the bar and the button because subViewsLayout takes an existing table
    // as proof that all three can be used.
    createTableView(QStringLiteral("addInfoTable"));
    subViewsLayout();
}

// The mode must already be set: "A,B" becomes the single mark "A,B" in radio mode but the marks
// "A" and "B" in multiple choice. An empty value returns before the marks or the button colour are
// touched.
void ECCustomerAddInfoViewController::setSelectedValue(const QString &selectedValue)
{
    m_selectedValue = selectedValue;
    if (QNString::isEmpty(selectedValue))
        return;
    // Every piece is kept as given, so a value that is no longer an option survives a confirm.
    m_selterArr = isRadio() ? QStringList{selectedValue} : selectedValue.split(QLatin1Char(','));
    setConfirmActive();
    if (tableView())
        tableView()->reloadData();
}

void ECCustomerAddInfoViewController::setTableDataSource(const QStringList &options)
{
    m_datasource = options;
    subViewsLayout();
}

void ECCustomerAddInfoViewController::subViewsLayout()
{
    if (!tableView())
        return;
    m_bottomHeight = isRadio() ? ecPickerStyle::bottomInset() : ecPickerStyle::kPickerBarHeight + ecPickerStyle::bottomInset();
    m_tableHeight = tableHeightFor(m_datasource.size(), ecPickerStyle::kPickerScrollFrom);
    m_confirmBtn->setVisible(!isRadio());
    placeSubViews();
    tableView()->reloadData();
}

// The bar is placed first because the table's position is read from it. With a page height of 800,
// a bar of 90 and a table of 300, the bar starts at 710 and the table at 410.
void ECCustomerAddInfoViewController::placeSubViews()
{
    const QSize size = sheetSize();
    const int w = size.width();
    const int h = size.height();
    const int screen = int(QNScreen::mainScreenWidth());
    // Right and bottom edges on the page's, one screen wide.
    m_bottomView->setGeometry(w - screen, h - m_bottomHeight, screen, m_bottomHeight);
    const int confirmWidth = qMax(0, screen - 2 * ecPickerStyle::kSideInset);
    m_confirmBtn->setGeometry((screen - confirmWidth) / 2, ecPickerStyle::kPickerConfirmTop, confirmWidth, ecPickerStyle::kPickerConfirmHeight);
    tableView()->setGeometry(0, m_bottomView->y() - m_tableHeight, w, m_tableHeight);
    m_bottomView->raise();
}

void ECCustomerAddInfoViewController::setConfirmActive()
{
    // The colour only ever moves to the active one; the button is never disabled.
    if (m_confirmBtn)
        m_confirmBtn->setLayerBackgroundColor(ecPickerStyle::theme(ecPickerStyle::kMainOneId));
}

int ECCustomerAddInfoViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_datasource.size());
}

QNTableViewCell *ECCustomerAddInfoViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                               const QNIndexPath &indexPath)
{
    auto *cell = reusableCell<ECCustomerAddInfoCell>(tableView);
    const QString option = m_datasource.value(indexPath.row);
    cell->setTitle(option);
    cell->setIsRadio(isRadio());
    // Set on every call, since a reused cell may still show another row's state. Matching is by
    // text, so two options with equal text are marked together.
    cell->setIsSelected(m_selterArr.contains(option));
    return cell;
}

void ECCustomerAddInfoViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // A sheet that is closing takes no further taps.
    if (!isPresented() || indexPath.row < 0 || indexPath.row >= m_datasource.size())
        return;
    const QString option = m_datasource.at(indexPath.row);
    if (isRadio()) {
        handBack(option);
        return;
    }
    if (m_selterArr.contains(option)) {
        // Clears every copy, so a preset "A,A" is unmarked by one tap. Marking an option again
        // appends it at the end: A,B,C with A tapped twice gives B,C,A.
        m_selterArr.removeAll(option);
    } else {
        // Counts as unsigned, as the limit is a count: a negative limit never refuses.
        if (m_maxLen != 0 && quint64(m_selterArr.size()) >= quint64(m_maxLen)) {
            QNSVP::showSVPWithType(1, QStringLiteral("最多选择%1项").arg(m_maxLen), 2, true, {});
            return;
        }
        m_selterArr.append(option);
    }
    setConfirmActive();
    reloadKeepingOffset();
}

void ECCustomerAddInfoViewController::onClickConfirmBtnAction()
{
    if (isRadio() || !isPresented())
        return;
    // With nothing marked this hands back an empty string, so the callback still runs.
    handBack(m_selterArr.join(QLatin1Char(',')));
}

void ECCustomerAddInfoViewController::handBack(const QString &value)
{
    if (m_handedBack)
        return;
    // Set before the callback runs, so a second tap or confirm arriving while it is still running
    // returns early.
    m_handedBack = true;
    // The callback may replace the stored block or delete this picker; the local copy keeps the
    // running function alive, and the guarded pointer tells whether dismiss can still be called.
    const SelectBlock block = m_selectBlock;
    QPointer<ECCustomerAddInfoViewController> self(this);
    if (block)
        block(value);
    if (self)
        dismiss();
}

#include "moc_ECCustomerAddInfoViewController.cpp"
