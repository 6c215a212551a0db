/*
 * Shows that the cancellation was applied for: an image, two centred lines of text and a row with
 * the service number, placed below each other. viewDidLoad creates the views once, and layoutViews
 * computes their frames from the current width, there and again on each later resize. The number
 * comes from the build settings; the button may show it shortened, but a tap dials the whole of
 * it.
 */
#include "AMCancelAccountResultVC.h"

#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNBuildSettings.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"
#include "UrlOpener.h"
#include "AMAccountCentreStyle.h"

#include <QFontMetricsF>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kResultImageWidth = 142;
constexpr double kResultImageHeight = 127;
constexpr double kResultLabelWidth = 75;
// The least width of the number button; layoutViews widens it from here.
constexpr double kResultNumberWidth = 70;
// The row keeps this much of the screen free on each side.
constexpr double kResultRowMargin = 15;

// Plain text keeps the inserted phone and other strings from being read as markup; the cleared
// background lets the parent show through.
PZLabel *resultLabel(const QString &text, const QString &colour, const QFont &font, QWidget *parent)
{
    PZLabel *label = PZLabel::label(text, UIColor_PZ::shex(colour), font);
    label->setParent(parent);
    label->setTextFormat(Qt::PlainText);
    label->setBackgroundColor(std::nullopt);
    return label;
}
} // namespace

AMCancelAccountResultVC::AMCancelAccountResultVC(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("注销账号"));
}

AMCancelAccountResultVC::~AMCancelAccountResultVC() = default;

void AMCancelAccountResultVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    AMUserInfoModel user = AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
    m_imageView = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_image_cancelAccount_result")), this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    UIView_PZ::setBackgroundColor(m_imageView, QBrush(Qt::white));
    m_phoneTitleLabel = resultLabel(QStringLiteral("您的账号 %1 申请注销成功").arg(user.countryCodePhone()),
                                    AMAccountCentreStyle::kTextHex, UIFont_PZ::barndMediumFont(17), this);
    m_phoneTitleLabel->setObjectName(QStringLiteral("phoneTitleLabel"));
    m_phoneTitleLabel->setAlignment(Qt::AlignCenter);
    m_subTitleLabel = resultLabel(QStringLiteral("客服会在3个工作日内处理完成，请耐心等待"), AMAccountCentreStyle::kGreyTextHex,
                                  UIFont_PZ::barndFontWithFontType(15), this);
    m_subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
    m_subTitleLabel->setAlignment(Qt::AlignCenter);

    // Label and button share a row widget, so the pair can be centred as one block whatever the
    // number's width.
    m_phoneRow = new QWidget(this);
    UIView_PZ::setBackgroundColor(m_phoneRow, QBrush(Qt::white));
    m_kfPhoneLabel = resultLabel(QStringLiteral("客服电话："), AMAccountCentreStyle::kGreyTextHex,
                                 UIFont_PZ::barndFontWithFontType(15), m_phoneRow);
    m_kfPhoneLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString number = QString::fromUtf8(QNBuildSettings::AMServicePhoneNumber);
    m_kfPhoneNumber = PZButton::button(number, UIColor_PZ::brandColor(1), UIFont_PZ::barndFontWithFontType(15));
    m_kfPhoneNumber->setParent(m_phoneRow);
    m_kfPhoneNumber->setObjectName(QStringLiteral("kfPhoneNumber"));
    // The number is captured by value and does not depend on the button's title, which layoutViews
    // may cut short.
    m_kfPhoneNumber->setActionBlock([number](PZButton *, int) {
        // A device that cannot dial leaves the tap without effect.
        const QUrl url(QStringLiteral("tel://") + number);
        if (platform::UrlOpener::canOpen(url))
            platform::UrlOpener::open(url);
    });
    // The casts give the list one element type, which the loop needs to deduce it; m_phoneRow is a
    // QWidget pointer already.
    for (QWidget *view : {static_cast<QWidget *>(m_imageView), static_cast<QWidget *>(m_phoneTitleLabel),
                          static_cast<QWidget *>(m_subTitleLabel), m_phoneRow,
                          static_cast<QWidget *>(m_kfPhoneLabel), static_cast<QWidget *>(m_kfPhoneNumber)})
        view->show();
    layoutViews();
}

void AMCancelAccountResultVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize can come before viewDidLoad has made the views; the image view, the first one made,
    // stands for them all.
    if (m_imageView)
        layoutViews();
}

// Each frame starts from the bottom of the one above, so moving one shifts the rest: the image
// ends at 45 + 127 = 172, the title runs from 184 to 204, the second line from 212 to 229, and the
// row starts at 233.
void AMCancelAccountResultVC::layoutViews()
{
    const double w = width();
    const QRectF image((w - kResultImageWidth) / 2, 45, kResultImageWidth, kResultImageHeight);
    m_imageView->setGeometry(image.toRect());
    const QRectF title(0, image.bottom() + 12, w, 20);
    m_phoneTitleLabel->setFrame(title);
    const QRectF sub(0, title.bottom() + 8, w, 17);
    m_subTitleLabel->setFrame(sub);
    // 70 points hold a short service number; a longer one (a ten-digit hotline) widens the button
    // to its whole title, as far as the screen allows, and only past that ends in an ellipsis.
    const QString number = QString::fromUtf8(QNBuildSettings::AMServicePhoneNumber);
    // Measured in the button's own title font; another font would make the width and the ellipsis
    // wrong.
    const QFontMetricsF metrics(m_kfPhoneNumber->titleFont());
    // At a width of 375 the room is 375 - 30 - 75 = 270. A number 100.2 wide gets 101 + 2 = 103,
    // and one of 60 stays at 70. On a very narrow page the room does not drop below 70.
    const double room = std::max(kResultNumberWidth, w - 2 * kResultRowMargin - kResultLabelWidth);
    const double numberWidth = std::min(room, std::max(kResultNumberWidth, std::ceil(metrics.horizontalAdvance(number)) + 2));
    // Takes off the 2 added above, so a number that fits is compared with its rounded-up width and
    // is not cut by a fraction.
    const QString shown = metrics.elidedText(number, Qt::ElideRight, numberWidth - 2);
    // Most resizes leave the text as it was, and then the button is not updated again.
    if (m_kfPhoneNumber->title(UIControlState::normal) != shown)
        m_kfPhoneNumber->update(shown, UIColor_PZ::brandColor(1), m_kfPhoneNumber->titleFont());
    const double rowWidth = kResultLabelWidth + numberWidth;
    m_phoneRow->setGeometry(QRectF((w - rowWidth) / 2, sub.bottom() + 4, rowWidth, 18).toRect());
    m_kfPhoneLabel->setFrame(QRectF(0, 0, kResultLabelWidth, 18));
    m_kfPhoneNumber->setFrame(QRectF(kResultLabelWidth, 0, numberWidth, 18));
}

#include "moc_AMCancelAccountResultVC.cpp"
