/*
 * Builds one account row whose child views are created once and refilled for each account.
 * dataFill first clears what the former account left behind, then sets logo, name, badge and
 * checkmark, while layoutViews places them from the content view's size alone. The separator and
 * the badge's disc are painted from the event filter installed on those two children. Rounded
 * corners last for one fill only, so addRoundedCorners has to be called after dataFill.
 */
#include "AMSelectAccountTVCell.h"

#include "AMSelAccountModel.h"
#include "AMSelectAccountViewModel.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNLine.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"
#include "UIFont_PZ.h"
#include "UIImageView_QNExtension.h"
#include "AMSelectAccountStyle.h"

#include <QPainter>
#include <QResizeEvent>

namespace {
constexpr int kLogoSide = 30;
constexpr int kLogoLeading = 18;
constexpr int kNameGap = 8;
constexpr int kCheckSide = 16;
constexpr int kCheckTrailing = 14;
constexpr int kLineInset = 18;
constexpr double kAccountCellCornerRadius = 8;
} // namespace

AMSelectAccountTVCell::AMSelectAccountTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    setShowsSeparator(false);

    m_shopLogoImageView = new PZImageView(content);
    m_shopLogoImageView->setObjectName(QStringLiteral("shopLogoImageView"));
    // Half the side as radius (15 for a side of 30) turns the square logo into a circle; the badge
    // over it gets the same shape.
    UIView_PZ::setCornerRadius(m_shopLogoImageView, kLogoSide / 2.0, UIRectCorner::allCorners);

    m_effectiveLabel = PZLabel::label(QStringLiteral("过期"), QColor(Qt::white), UIFont_PZ::barndMediumFont(8),
                                      QNHexColor::colorWithHexString(AMSelectAccountStyle::kExpiredBadgeHex, 0.8));
    m_effectiveLabel->setParent(content);
    m_effectiveLabel->setObjectName(QStringLiteral("effectiveLabel"));
    m_effectiveLabel->setAlignment(Qt::AlignCenter);
    UIView_PZ::setCornerRadius(m_effectiveLabel, kLogoSide / 2.0, UIRectCorner::allCorners);
    m_effectiveLabel->hide();
    // The event filter paints the disc, so the label must not fill its background as well: two
    // layers of 0.8 opacity would add up to 0.96 and hide more of the logo.
    m_effectiveLabel->setBackgroundColor(std::nullopt);
    m_effectiveLabel->installEventFilter(this);

    m_shopNameLabel = PZLabel::label(QString(), QNHexColor::colorWithHexString(AMSelectAccountStyle::kShopNameHex),
                                     UIFont_PZ::barndMediumFont(14));
    m_shopNameLabel->setParent(content);
    // Clear: the row's white shows behind the name.
    m_shopNameLabel->setBackgroundColor(std::nullopt);
    m_shopNameLabel->setObjectName(QStringLiteral("shopNameLabel"));

    m_selectedImageIcon = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_icon_choose_circle_gary_selected")),
                                          content);
    m_selectedImageIcon->setObjectName(QStringLiteral("selectedImageIcon"));
    m_selectedImageIcon->hide();

    m_lineView = new QWidget(content);
    m_lineView->setObjectName(QStringLiteral("lineView"));
    m_lineView->installEventFilter(this);
    layoutViews();
}

void AMSelectAccountTVCell::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, since Qt allows only one
        // active painter on a widget at a time.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
    QNBaseTableViewCell::paintEvent(event);
}

bool AMSelectAccountTVCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineView && event->type() == QEvent::Paint) {
        // Half a point along the row's bottom: the screen's thinnest line.
        QPainter painter(m_lineView);
        const QRectF line(0, m_lineView->height() - 0.5, m_lineView->width(), 0.5);
        // The optional is read without a test because the text is a constant of six hex digits.
        QNLine::fill(painter, line, *QNHexColor::colorWithHexString(AMSelectAccountStyle::kRowLineHex));
        // The line is complete, so the event stops here; the badge branch below returns false
        // instead, so that the label still draws its text over the disc.
        return true;
    }
    if (watched == m_effectiveLabel && event->type() == QEvent::Paint) {
        // The badge's dark disc under its text (the label draws the text itself).
        QPainter painter(m_effectiveLabel);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QNHexColor::colorWithHexString(AMSelectAccountStyle::kExpiredBadgeHex, 0.8));
        painter.drawEllipse(QRectF(m_effectiveLabel->rect()));
        return false;
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void AMSelectAccountTVCell::addRoundedCorners(UIRectCorner corners)
{
    m_cornerRequests.append(corners);
    // Corners add up: a row asked for the top ones and then the bottom ones ends with both
    // rounded. The whole set is applied on each call, not just the new corners.
    m_roundedCorners |= unsigned(corners);
    UIView_PZ::setCornerRadius(this, kAccountCellCornerRadius, UIRectCorner(m_roundedCorners));
}

void AMSelectAccountTVCell::dataFill(const QNBaseModelPtr &model)
{
    // A reused row may have been the first or last of its group, so its corners go back to square
    // before the new account is shown.
    m_roundedCorners = 0;
    m_cornerRequests.clear();
    UIView_PZ::setCornerRadius(this, 0, UIRectCorner::allCorners);
    // lineView() hands the separator out, so someone may have hidden it for the former row.
    m_lineView->show();
    // The store list only ever hands this cell account rows.
    const auto account = std::static_pointer_cast<AMSelAccountModel>(model);
    // The cast keeps a null model null. Such a row shows no name, badge or checkmark.
    if (!account) {
        m_shopNameLabel->clear();
        m_effectiveLabel->hide();
        m_selectedImageIcon->hide();
        return;
    }
    m_logoUrl = account->logo;
    UIImageView_QNExtension::qn_setImageWithURLString(m_shopLogoImageView, m_logoUrl);
    m_shopNameLabel->setText(account->merchantName);
    m_effectiveLabel->setVisible(AMSelectAccountViewModel::showsExpiredTag(*account));
    m_selectedImageIcon->setVisible(AMSelectAccountViewModel::isSelectedAccount(*account));
}

void AMSelectAccountTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void AMSelectAccountTVCell::layoutViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    // In a row 375 wide and 60 high the logo covers x 18 to 47 and y 15 to 44. The checkmark
    // starts at 375 - 14 - 16 = 345, the name at 47 + 1 + 8 = 56, and the name is 345 - 8 - 56 =
    // 281 wide.
    const QRect logo(kLogoLeading, (h - kLogoSide) / 2, kLogoSide, kLogoSide);
    m_shopLogoImageView->setGeometry(logo);
    m_effectiveLabel->setGeometry(logo);
    // The badge shares the logo's rectangle, so it has to be on top to be seen.
    m_effectiveLabel->raise();
    const QRect check(w - kCheckTrailing - kCheckSide, (h - kCheckSide) / 2, kCheckSide, kCheckSide);
    m_selectedImageIcon->setGeometry(check);
    // QRect::right() is the last column inside the rectangle, hence the + 1.
    const int nameLeft = logo.right() + 1 + kNameGap;
    // In a very narrow row the width stops at 0. The name keeps its room beside the checkmark even
    // while that is hidden, so selecting an account does not shift the text.
    m_shopNameLabel->setGeometry(nameLeft, 0, qMax(0, check.left() - kNameGap - nameLeft), h);
    m_lineView->setGeometry(kLineInset, h - 1, qMax(0, w - 2 * kLineInset), 1);
}

#include "moc_AMSelectAccountTVCell.cpp"
