/*
 * Builds a customer row from two child widgets. The constructor fixes font, colour and corner
 * radius, dataFill puts in the customer, and resizeEvent places both widgets from the constants
 * below. Filling and resizing do not depend on each other, so they may come in either order.
 */
#include "ECTaskDetailCustometCell.h"

#include "CALayer_PZ.h"
#include "ECTaskDetailCouponsModel.h"
#include "ECTaskPagesStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

namespace {
constexpr int kCustomerAvatar = 30;
constexpr int kCustomerAvatarLeft = 15;
constexpr int kCustomerNameGap = 10;
constexpr int kCustomerNameRight = 15;
constexpr int kCustomerNameHeight = 20;
} // namespace

ECTaskDetailCustometCell::ECTaskDetailCustometCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_headerImgV(new PZImageView(contentView()))
    , m_nameLabel(new QLabel(contentView()))
{
    m_headerImgV->resize(kCustomerAvatar, kCustomerAvatar);
    // Half the side of 30, that is 15, turns the square into a circle.
    CALayer_PZ::setCornerRadius(m_headerImgV, kCustomerAvatar / 2.0);
    m_nameLabel->setTextFormat(Qt::PlainText); // the customer's own nickname
    m_nameLabel->setFont(ECTaskRecordStyle::regular(13));
    QPalette pal = m_nameLabel->palette();
    pal.setColor(QPalette::WindowText, ECTaskRecordStyle::theme("kMain_two"));
    m_nameLabel->setPalette(pal);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ECTaskDetailCustometCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the model must be an ECTaskDetailCustomerInfoModel or null. Null
    // clears the name and the avatar address, so nothing of an earlier customer stays.
    auto customer = std::static_pointer_cast<ECTaskDetailCustomerInfoModel>(model);
    m_nameLabel->setText(customer ? customer->nickname : QString());
    // A 100 × 100 thumbnail; the shared placeholder while loading and for a customer without an avatar.
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_headerImgV, customer ? customer->headurl : QString(),
                                                                 UIImageView_QNExtension::defaultPlaceholder());
}

void ECTaskDetailCustometCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int h = height();
    m_headerImgV->setGeometry(kCustomerAvatarLeft, (h - kCustomerAvatar) / 2, kCustomerAvatar, kCustomerAvatar);
    const int nameLeft = kCustomerAvatarLeft + kCustomerAvatar + kCustomerNameGap;
    // At a width of 320 the name starts at 15 + 30 + 10 = 55 and gets 320 - 55 - 15 = 250. Below
    // 70 the width stops at 0 instead of going negative.
    m_nameLabel->setGeometry(nameLeft, (h - kCustomerNameHeight) / 2, qMax(0, width() - nameLeft - kCustomerNameRight),
                             kCustomerNameHeight);
}

#include "moc_ECTaskDetailCustometCell.cpp"
