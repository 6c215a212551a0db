/*
 * Builds the row of operation buttons from a list pulled through a stored function; the cell keeps
 * the function, not the entries. Setting the source runs rebuild(), which discards the old
 * widgets, makes a button per non-null entry and places them with layoutButtons(). The same
 * placement runs again when the content view is resized or the hairline is switched. A button
 * remembers its entry by style alone, as a tag, so opBtnActions() pulls the list again and looks
 * the entry up before calling the delegate.
 */
#include "ECOrderDetailOpMultipleCell.h"

#include "ECOrderDetailCellsStyle.h"
#include "QNLine.h"
#include "QNRoundedBox.h"
#include "UIView_Extension.h"

#include <QEvent>
#include <QPushButton>

namespace {
// The sheet fills and colours the title; the half-point border is the rounded box's, since a
// sheet draws a fractional border a whole pixel.
QString opMultipleButtonSheet(const QColor &text)
{
    return QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
        .arg(ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kButtonWhiteHex).name(), text.name())
        .arg(int(ECOrderDetailCellsStyle::kOpRadius));
}
} // namespace

ECOrderDetailOpMultipleCell::ECOrderDetailOpMultipleCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    // Resizes are watched on the content view because layoutButtons() measures that widget, not
    // the cell.
    contentView()->installEventFilter(this);
}

void ECOrderDetailOpMultipleCell::setDelegate(ECGoodsDetailGoodsOpMultipleCellDelegate *delegate,
                                              QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

ECGoodsDetailGoodsOpMultipleCellDelegate *ECOrderDetailOpMultipleCell::delegate() const
{
    // A tracked delegate whose object has been destroyed reads as null, so callers test one
    // pointer and cannot reach a dangling one. Without a tracking object the raw pointer is
    // returned as it was set.
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECOrderDetailOpMultipleCell::setOpModesSource(QObject *viewModel,
                                                   std::function<QList<QNCommonCellModelPtr>()> source)
{
    m_viewModelDetail = viewModel;
    m_opModes = std::move(source);
    rebuild();
}

QNLineView *ECOrderDetailOpMultipleCell::topLine()
{
    // Made on demand because rebuild() deletes the line with the other children and resets the
    // pointer; the next call makes a new one.
    if (!m_topLine) {
        m_topLine = new QNLineView(ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kOpLineHex), contentView(),
                                   ECOrderDetailCellsStyle::kOpLinePoints);
        m_topLine->setObjectName(QStringLiteral("topLine"));
    }
    return m_topLine;
}

void ECOrderDetailOpMultipleCell::rebuild()
{
    // Everything the content view held goes, the hairline included; it is made again below.
    const auto children = contentView()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren() returned a list of its own, so deleting while walking it is fine. Taking
    // direct children is enough, since each one deletes its own descendants.
    for (QWidget *child : children)
        delete child;
    // Both members pointed at widgets just deleted; they must be cleared before topLine() or
    // layoutButtons() reads them.
    m_topLine = nullptr;
    m_buttons.clear();

    // Calling an empty std::function throws, so a row without a source is built as an empty one.
    const QList<QNCommonCellModelPtr> modes = m_opModes ? m_opModes() : QList<QNCommonCellModelPtr>();
    const QColor accent = ECOrderDetailCellsStyle::theme(ECTSPublicStyle::kMainOneId);
    for (const QNCommonCellModelPtr &mode : modes) {
        if (!mode)
            continue;
        const bool copy = mode->style == kCopyStyle;
        auto *button = new QPushButton(contentView());
        button->setObjectName(QStringLiteral("opButton"));
        button->setText(mode->key());
        button->setFont(ECTSPublicStyle::systemFont(ECOrderDetailCellsStyle::kOpFontSize));
        button->setStyleSheet(
            opMultipleButtonSheet(copy ? accent : ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kOpTextHex)));
        QNRoundedBox::apply(button, {ECOrderDetailCellsStyle::kOpRadius, QColor(), ECOrderDetailCellsStyle::kOpLinePoints,
                                     copy ? accent : ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kOpBorderHex),
                                     true});
        // The tag is the link back to the entry. Entries sharing a style cannot be told apart on a
        // tap: the first in the list is reported.
        button->setProperty("tag", mode->style);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, button] { opBtnActions(button); });
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        m_buttons.append(button);
    }
    // Comes before layoutButtons(), which places the hairline only if it exists.
    topLine()->setVisible(m_showSep);
    layoutButtons();
}

void ECOrderDetailOpMultipleCell::layoutButtons()
{
    // Four buttons, three gaps of 10 and margins of 15 span the row; on a phone the row is as
    // wide as the screen, and a row narrowed by a scroll bar keeps its 15-point margins.
    const double screen = UIView_Extension::screenWidth();
    // Before the first layout the content view may have no width; the screen's width stands in
    // until the resize event places the buttons again.
    const double rowWidth = contentView()->width() > 0 ? contentView()->width() : screen;
    // The width is a quarter of the free space however many buttons there are, so two buttons
    // leave the left half empty. A row 375 wide gives (375 - 60) / 4 = 78.75.
    const double width = (rowWidth - 30 - 30) / 4;
    const double rowHeight = contentView()->height() > 0 ? contentView()->height()
                                                         : ECOrderDetailCellsStyle::kOpRowHeight;
    const double height = ECOrderDetailCellsStyle::kOpButtonHeight;
    double right = rowWidth - ECOrderDetailCellsStyle::kOpSideInset;
    // Placement runs from the right edge leftwards. With an inset of 15 and a gap of 10 on a row
    // 375 wide, the first button starts at 281.25 and the second at 192.5, before rounding to
    // whole pixels.
    for (QPushButton *button : std::as_const(m_buttons)) {
        const double left = right - width;
        button->setGeometry(QRectF(left, (rowHeight - height) / 2, width, height).toRect());
        right = left - ECOrderDetailCellsStyle::kOpGap;
    }
    if (m_topLine) {
        const double lineWidth = rowWidth - 30;
        m_topLine->setGeometry(QRectF((rowWidth - lineWidth) / 2, 0, lineWidth, 1).toRect());
        m_topLine->raise();
    }
}

void ECOrderDetailOpMultipleCell::setShowSep(bool show)
{
    m_showSep = show;
    topLine()->setVisible(show);
    layoutButtons();
}

void ECOrderDetailOpMultipleCell::opBtnActions(QPushButton *sender)
{
    ECGoodsDetailGoodsOpMultipleCellDelegate *target = delegate();
    if (!target || !sender || !m_opModes)
        return;
    const qint64 tag = sender->property("tag").toLongLong();
    // This local list shares ownership of the entries, so the one handed over stays alive even if
    // the delegate changes the view model's list. A tag no longer in the list does nothing.
    const QList<QNCommonCellModelPtr> modes = m_opModes();
    for (const QNCommonCellModelPtr &mode : modes) {
        if (mode && mode->style == tag) {
            target->opCellAction(this, mode);
            return;
        }
    }
}

bool ECOrderDetailOpMultipleCell::eventFilter(QObject *watched, QEvent *event)
{
    // The content view takes its size from the cell's layout, after the cell's own resize.
    if (watched == contentView() && event->type() == QEvent::Resize)
        layoutButtons();
    return QNBaseTableViewCell::eventFilter(watched, event);
}

#include "moc_ECOrderDetailOpMultipleCell.cpp"
