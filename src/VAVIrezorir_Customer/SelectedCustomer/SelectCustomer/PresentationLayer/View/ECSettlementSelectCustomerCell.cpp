#include "ECSettlementSelectCustomerCell.h"

#include "QNRoundedBox.h"

#include "ECSettlementSelectCustomerModel.h"
#include "ECSettlementSelectCustomerStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QMouseEvent>

namespace S = ECSettlementSelectCustomerStyle;

namespace {
constexpr int kScCellNameHeight = 22;
} // namespace

ECSettlementSelectCustomerCell::ECSettlementSelectCustomerCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    awakeFromNib();
}

ECSettlementSelectCustomerCell *ECSettlementSelectCustomerCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECSettlementSelectCustomerCell>(tableView);
}

void ECSettlementSelectCustomerCell::awakeFromNib()
{
    setShowsSeparator(false);
    S::paint(this, S::hex(S::kWhiteHex));
    customerView = new QWidget(contentView());
    S::paint(customerView, S::hex(S::kWhiteHex));
    icon = new PZImageView(customerView);
    icon->setObjectName(QStringLiteral("customerAvatar"));
    nameLabel = new QLabel(customerView);
    nameLabel->setFont(S::systemFont(S::kNameFontSize, true));
    S::setTextColor(nameLabel, S::hex(S::kTitleTextHex));
    phoneLabel = new QLabel(customerView);
    phoneLabel->setFont(S::systemFont(S::kLineFontSize));
    S::setTextColor(phoneLabel, S::hex(S::kGreyTextHex));
    descLabel = new QLabel(customerView);
    descLabel->setFont(S::systemFont(S::kLineFontSize));
    S::setTextColor(descLabel, S::hex(S::kGreyTextHex));
    selectButton = new QLabel(customerView);
    selectButton->setObjectName(QStringLiteral("selectButton"));
    selectButton->setAlignment(Qt::AlignCenter);
    selectButton->setFont(S::systemFont(S::kButtonFontSize));
    selectButton->installEventFilter(this);
    selectButton->setCursor(Qt::PointingHandCursor);
    selectButton->hide();
}

void ECSettlementSelectCustomerCell::dataFill(const QNBaseModelPtr &model)
{
    // The picker hands this row customer records only.
    const auto customer = std::static_pointer_cast<ECSettlementSelectCustomerModel>(model);
    selectButton->hide();
    if (!customer)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(icon, customer->headurl,
                                                                 QNImageAsset::imageNamed(S::kPictureDefaultHeader));
    nameLabel->setText(customer->nickname());
    phoneLabel->setText(customer->mobileNo);
    if (customer->bindGuide) {
        descLabel->setText(QStringLiteral("专属导购：") + customer->guideName);
        nameLabelTopConstraint = S::kNameTopWithGuide;
        nameLabelBottomConstraint = S::kNameBottomWithGuide;
    } else {
        descLabel->setText(QString());
        nameLabelTopConstraint = S::kNameTopWithoutGuide;
        nameLabelBottomConstraint = S::kNameBottomWithoutGuide;
    }
    placeViews();
}

void ECSettlementSelectCustomerCell::styleButton(const QColor &border, const QColor &fill, const QColor &text)
{
    selectButton->setStyleSheet(QStringLiteral("QLabel#selectButton{border:none;background:%1;color:%2;"
                                               "border-radius:%3px;}")
                                    .arg(fill.name(), text.name())
                                    .arg(S::kButtonRadius));
    QNRoundedBox::apply(selectButton, {double(S::kButtonRadius), QColor(), 0.5, border, false});
}

void ECSettlementSelectCustomerCell::buildOperationButtonWithTitle(const QString &title)
{
    const QColor main = S::theme(S::kMainOneId);
    styleButton(main, main, S::hex(S::kWhiteHex));
    selectButton->setText(title);
    selectButtonWidthConstraint = title.size() >= 4 ? S::kButtonWide : S::kButtonNarrow;
    selectButton->show();
    placeViews();
}

void ECSettlementSelectCustomerCell::buildCancelButton()
{
    styleButton(S::hex(S::kCancelBorderHex), S::hex(S::kCancelFillHex), S::hex(S::kDarkTextHex));
    selectButton->setText(QStringLiteral("取消"));
    selectButton->show();
    placeViews();
}

void ECSettlementSelectCustomerCell::didClickSelectButton()
{
    if (didClickButtonBlock)
        didClickButtonBlock();
}

bool ECSettlementSelectCustomerCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == selectButton && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && selectButton->rect().contains(mouse->position().toPoint())) {
            didClickSelectButton();
            return true;
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECSettlementSelectCustomerCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECSettlementSelectCustomerCell::placeViews()
{
    const int w = width();
    const int h = height();
    customerView->setGeometry(0, 0, w, h);
    icon->setGeometry(S::kRowSideInset, (h - S::kAvatarSize) / 2, S::kAvatarSize, S::kAvatarSize);
    const int buttonWidth = selectButtonWidthConstraint;
    selectButton->setGeometry(w - S::kRowSideInset - buttonWidth, (h - S::kButtonHeight) / 2, buttonWidth, S::kButtonHeight);
    const int textLeft = S::kRowSideInset + S::kAvatarSize + S::kAvatarGap;
    const int textWidth = qMax(0, w - textLeft - S::kRowSideInset - S::kButtonWide - S::kAvatarGap);
    // The text block: name, phone and guide line, centred as a whole with the guide line.
    const int block = kScCellNameHeight + S::kNameBottomWithGuide + 2 * S::kLineHeight;
    const int top = (h - block) / 2;
    const int nameTop = top + nameLabelTopConstraint;
    nameLabel->setGeometry(textLeft, nameTop, textWidth, kScCellNameHeight);
    const int phoneTop = nameTop + kScCellNameHeight + nameLabelBottomConstraint;
    phoneLabel->setGeometry(textLeft, phoneTop, textWidth, S::kLineHeight);
    descLabel->setGeometry(textLeft, phoneTop + S::kLineHeight, textWidth, S::kLineHeight);
}

#include "moc_ECSettlementSelectCustomerCell.cpp"
