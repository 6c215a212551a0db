/*
 * Draws a section header whose colours, arrow and insets depend on the row's kind, and reports
 * presses on its right side. A fill stores the click flag, insets and right title width in
 * members, then places the labels from them; a resize places them again from the same members
 * without the model. The press handler tests against the label geometry left by the last layout,
 * so what can be pressed follows what was last placed.
 */
#include "ECOpenBillShoppingCartHeaderCell.h"

#include "ECOpenBillCartStyle.h"
#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillStyle.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

ECOpenBillShoppingCartHeaderCell::ECOpenBillShoppingCartHeaderCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    addAllSubViews();
    addAllConstraints();
}

void ECOpenBillShoppingCartHeaderCell::addAllSubViews()
{
    using namespace ECOpenBillStyle;
    setBackground(this, hex(White));
    setBackground(contentView(), hex(White));
    // The labels are children of the cell itself, not of contentView(), so their geometry shares
    // the coordinates of the cell's mouse events.
    m_leftTitleLabel = new QLabel(this);
    m_leftTitleLabel->setFont(systemFont(13));
    setTextColor(m_leftTitleLabel, hex(ECOpenBillCartStyle::TitleText));
    m_rightTitleLabel = new QLabel(this);
    m_rightTitleLabel->setFont(systemFont(13, true));
    m_rightTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightArrowIcon = new QLabel(this);
    m_rightArrowIcon->setScaledContents(true);
}

void ECOpenBillShoppingCartHeaderCell::addAllConstraints()
{
    const int w = width() > 0 ? width() : 375;
    const int h = height() > 0 ? height() : ECOpenBillCartStyle::kRowHeight;
    // The right title is placed first and the left title gets what remains. At width 375 with
    // inset 30 and title width 60, rightX is 285 and the title ends at 345, where the arrow
    // starts; a left inset of 15 leaves the left title 270.
    const int rightX = w - m_rightInset - m_rightWidth;
    m_rightTitleLabel->setGeometry(rightX, 0, m_rightWidth, h);
    m_rightArrowIcon->setGeometry(w - 15 - 15, (h - 15) / 2, 15, 15);
    m_leftTitleLabel->setGeometry(m_leftInset, 0, qMax(0, rightX - m_leftInset), h);
}

void ECOpenBillShoppingCartHeaderCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    addAllConstraints();
}

void ECOpenBillShoppingCartHeaderCell::dataFill(const QNBaseModelPtr &model)
{
    using namespace ECOpenBillStyle;
    if (!model)
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(model);
    m_enableClick = row->enableClickHeader;
    m_leftTitleLabel->setText(row->headerLeftTitle);
    // Rows are reused, so the usual inset is restored here before the suit and threshold-met kinds
    // narrow it to 10.
    m_leftInset = 15;
    auto showArrow = [this](const char *name) {
        m_arrowImageName = QString::fromLatin1(name);
        m_rightArrowIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_arrowImageName)));
        m_rightArrowIcon->show();
    };
    switch (row->getCellStyle()) {
    case ECOpenBillShoppingCartAdaptCellModel::HeaderThresholdMetRow:
    case ECOpenBillShoppingCartAdaptCellModel::WholeSetSuitHeaderRow:
    case ECOpenBillShoppingCartAdaptCellModel::FlexibleSuitHeaderRow:
        showArrow("ec_openmember_result_arrow");
        m_rightTitleLabel->show();
        setTextColor(m_rightTitleLabel, hex(ECOpenBillCartStyle::HeaderRightText));
        m_rightInset = 30;
        m_leftInset = 10;
        break;
    case ECOpenBillShoppingCartAdaptCellModel::HeaderThresholdNotMetRow:
        showArrow("ec_openbill_blue_right_arrow");
        m_rightTitleLabel->show();
        setTextColor(m_rightTitleLabel, theme("kMain_one"));
        m_rightInset = 30;
        break;
    case ECOpenBillShoppingCartAdaptCellModel::InvalidHeaderRow:
        m_arrowImageName.clear();
        m_rightArrowIcon->hide();
        m_rightTitleLabel->show();
        setTextColor(m_rightTitleLabel, hex(ECOpenBillCartStyle::InvalidHeaderRightText));
        // With no arrow to leave room for, the text moves out to the 15 margin.
        m_rightInset = 15;
        break;
    default:
        m_arrowImageName.clear();
        m_rightArrowIcon->hide();
        m_rightTitleLabel->hide();
        break;
    }
    m_rightTitleLabel->setText(row->headerRightTitle);
    // Measured after setText(), since sizeHint() depends on the current text and font; the extra
    // 10 is slack. An empty title is cut to 10 in total, which gives the left title nearly the
    // whole row.
    m_rightWidth = m_rightTitleLabel->sizeHint().width() + 10;
    if (row->headerRightTitle.isEmpty())
        m_rightWidth = 10;
    addAllConstraints();
}

void ECOpenBillShoppingCartHeaderCell::mousePressEvent(QMouseEvent *event)
{
    // A header that takes no taps swallows the touch.
    if (!m_enableClick) {
        event->accept();
        return;
    }
    // The base class gets the press wherever it lands on a clickable header; only the report below
    // is limited to the right side.
    QNBaseTableViewCell::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (!m_rightTitleLabel->geometry().contains(at) && !m_rightArrowIcon->geometry().contains(at))
        return;
    if (!baseModel())
        return;
    const auto row = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(baseModel());
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOpenBillShoppingCartViewController")}, {{QStringLiteral("model"), QVariant::fromValue(*row)}});
}

#include "moc_ECOpenBillShoppingCartHeaderCell.cpp"
