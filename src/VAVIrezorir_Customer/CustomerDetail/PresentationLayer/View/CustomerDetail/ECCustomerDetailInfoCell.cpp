/*
 * Lays out one customer in either of two arrangements, chosen by whether a phone number is
 * present. dataFill writes the nickname into both name labels and then shows either the upper name
 * with the phone button or the middle name alone. resizeEvent places all of them each time, hidden
 * or not, so switching arrangement needs no new positions. A click on the number travels through
 * onClickPhoneBtnAction to the block the owner has set.
 */
#include "ECCustomerDetailInfoCell.h"

#include "CALayer_PZ.h"
#include "ECCustomerDetailStyle.h"
#include "ECMyCustomerDetailCellModel.h"
#include "PZImageView.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kECInfoAvatar = 50;
constexpr int kECInfoMargin = 15;
constexpr int kECInfoGap = 12;
constexpr int kECInfoLineHeight = 22;
} // namespace

ECCustomerDetailInfoCell::ECCustomerDetailInfoCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_avatarImgView(new PZImageView(contentView()))
    , m_titleLabel(new QLabel(contentView()))
    , m_phoneBtn(new QPushButton(contentView()))
    , m_titleMiddleLabel(new QLabel(contentView()))
{
    using namespace ECCustomerDetailStyle;
    // Starts the row at 80 high; resizeEvent works from the actual height, so another height still
    // centres the content.
    resize(width(), 80);
    setShowsSeparator(false);
    ECCustomerDetailStyle::paint(this, Qt::white);
    // 25 is half of kECInfoAvatar, which makes the square a circle; the two have to change
    // together.
    CALayer_PZ::setCornerRadius(m_avatarImgView, 25);
    for (QLabel *label : {m_titleLabel, m_titleMiddleLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(ECCustomerDetailStyle::font(16, true));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kTitleColor));
        label->setPalette(pal);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_phoneBtn->setFlat(true);
    m_phoneBtn->setCursor(Qt::PointingHandCursor);
    m_phoneBtn->setFont(ECCustomerDetailStyle::font(14));
    m_phoneBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; color: %1; }")
                                  .arg(ECCustomerDetailStyle::hex(kBlueColor).name()));
    // The block is looked up at click time, so it may be set or replaced after construction.
    connect(m_phoneBtn, &QPushButton::clicked, this, [this] { onClickPhoneBtnAction(); });
}

void ECCustomerDetailInfoCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the model has to be an ECMyCustomerDetailRowModel or null. Null
    // empties the texts, so a reused cell does not keep the previous customer.
    auto row = std::static_pointer_cast<ECMyCustomerDetailRowModel>(model);
    const QString nickname = row ? QNString::stringChange(row->nickname) : QString();
    const QString phone = row ? QNString::stringChange(row->phone) : QString();
    m_titleLabel->setText(nickname);
    m_titleMiddleLabel->setText(nickname);
    m_phoneBtn->setText(phone);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_avatarImgView, row ? row->headurl : QString());
    const bool noPhone = QNString::isEmpty(phone);
    m_titleMiddleLabel->setVisible(noPhone);
    // The upper name and the number belong together; without a number only the middle name shows.
    m_titleLabel->setVisible(!noPhone);
    m_phoneBtn->setVisible(!noPhone);
}

void ECCustomerDetailInfoCell::onClickPhoneBtnAction()
{
    if (onClickPhoneBtnActionBlock)
        onClickPhoneBtnActionBlock();
}

void ECCustomerDetailInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int h = height();
    m_avatarImgView->setGeometry(kECInfoMargin, (h - kECInfoAvatar) / 2, kECInfoAvatar, kECInfoAvatar);
    // Texts start at 15 + 50 + 12 = 77. In a row 80 high the upper name covers y 16 to 38, the
    // number 42 to 64 and the middle name 29 to 51; the middle name overlaps both others, which is
    // why they must not show together.
    const int left = kECInfoMargin + kECInfoAvatar + kECInfoGap;
    const int textWidth = qMax(0, width() - left - kECInfoMargin);
    m_titleLabel->setGeometry(left, h / 2 - kECInfoLineHeight - 2, textWidth, kECInfoLineHeight);
    // Capped at the text column, so a long number stops at the right margin.
    const int phoneWidth = qMin(textWidth, m_phoneBtn->sizeHint().width() + 4);
    m_phoneBtn->setGeometry(left, h / 2 + 2, phoneWidth, kECInfoLineHeight);
    m_titleMiddleLabel->setGeometry(left, (h - kECInfoLineHeight) / 2, textWidth, kECInfoLineHeight);
}

#include "moc_ECCustomerDetailInfoCell.cpp"
