/*
 * Shows an amount and a QR code for one of two channels, and offers share actions that depend on
 * the channel. The amount and links live in the view model, which setArgs must fill before
 * viewDidLoad reads it. viewDidLoad builds the centre view first and then chooses the tabs;
 * changeNavTab swaps the share items and requests that channel's code, whose picture ends up in
 * m_codeIcon. Taps come back through handleClickItem, which sends either the official-account link
 * or a picture of the centre view.
 */
#include "ECSendCustomerQRCodeViewController.h"

#include "QNPageOpen.h"

#include "ECAlertController.h"
#include "ECSendCustomerQRCodeStyle.h"
#include "ECToastView.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "UIImageView_QNExtension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace QRStyle = ECSendCustomerQRCodeStyle;

namespace {
// Stands in the card until the first answer, and is passed along as the placeholder for each code
// picture loaded later.
constexpr const char *kSendQrPlaceholder = "ec_ob_balance_check_loading";

// A square card whose code keeps a fixed inset on every side.
class ECSendCustomerQRCard : public QWidget
{
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
};
} // namespace

ECSendCustomerQRCodeViewController *ECSendCustomerQRCodeViewController::open(QWidget *from, const Args &args,
                                                                             bool animated)
{
    return qnOpenPage<ECSendCustomerQRCodeViewController>(from, args, animated);
}

// Works before the view exists, since viewModel() creates the model on demand. It refreshes
// nothing on screen: the amount label and the choice of tabs are taken from the model in
// viewDidLoad, while the official-account link and the icon address are read again at each tap.
void ECSendCustomerQRCodeViewController::setArgs(const Args &args)
{
    ECSendCustomerQRCodeViewModel *model = viewModel();
    model->payAmount = args.payAmount;
    model->appletLink = args.appletLink;
    model->publicAccountLink = args.publicAccountLink;
    model->iconUrl = args.iconUrl;
}

ECSendCustomerQRCodeViewController::ECSendCustomerQRCodeViewController(QWidget *parent)
    : QNShareQRController(parent)
{
}

ECSendCustomerQRCodeViewController::~ECSendCustomerQRCodeViewController() = default;

// Created on first use, then the same instance for setArgs, the page and the viewModel property.
// The page keeps ownership, so the returned pointer must not outlive it.
ECSendCustomerQRCodeViewModel *ECSendCustomerQRCodeViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSendCustomerQRCodeViewModel>(this);
    return m_viewModel.get();
}

void ECSendCustomerQRCodeViewController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    // A swipe back would drop the order without the merchant's decision.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
    buildCenterView();
    // The share view stores the callback, so it holds a guarded pointer: a tap delivered after the
    // page is gone does nothing.
    QPointer<ECSendCustomerQRCodeViewController> self(this);
    shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
        if (self)
            self->handleClickItem(item);
    };
    // Presence decides here, not content: a link set to an empty text still passes true, and only
    // a link without a value passes false. The centre view has to be built by now, because the
    // answer for a tab is shown in m_codeIcon.
    showTypeWithValidWACode(viewModel()->appletLink.has_value(), viewModel()->publicAccountLink.has_value());
}

// Lays out title, amount, card and hint in one column. Everything placed in this widget also
// appears in the picture that snapshot() sends or saves.
void ECSendCustomerQRCodeViewController::buildCenterView()
{
    const double screenHeight = QNScreen::mainScreenHeight();
    const double screenWidth = QNScreen::mainScreenWidth();
    m_centerView = new QWidget;
    QRStyle::fill(m_centerView, QRStyle::hex(QRStyle::kBackgroundHex));
    auto *column = new QVBoxLayout(m_centerView);
    // Margins follow the main screen, not the page's own width. Adding 0.5 before the cast rounds
    // to the nearest pixel: a width of 375 gives 375 * 0.127 = 47.625, so 48.
    const int side = int(screenWidth * QRStyle::kCardSideRatio + 0.5);
    column->setContentsMargins(side, int(screenHeight * QRStyle::kTitleTopRatio + 0.5), side, QRStyle::kHintGap);
    column->setSpacing(0);

    auto *title = new QLabel(QStringLiteral("需支付"), m_centerView);
    title->setFont(QRStyle::font(16, true));
    title->setAlignment(Qt::AlignCenter);
    QRStyle::textColor(title, QRStyle::hex(QRStyle::kTitleHex));
    column->addWidget(title);
    column->addSpacing(QRStyle::kAmountGap);

    // Text is taken once, with trailing zeros removed: "¥12.50" shows as "¥12.5" and "¥12.00" as
    // "¥12".
    m_amountLabel = new QLabel(viewModel()->displayAmount(), m_centerView);
    m_amountLabel->setFont(QRStyle::font(30, true));
    m_amountLabel->setAlignment(Qt::AlignCenter);
    // Keeps QLabel from detecting rich text, so an amount containing markup is shown literally.
    m_amountLabel->setTextFormat(Qt::PlainText);
    QRStyle::textColor(m_amountLabel, QRStyle::hex(QRStyle::kTitleHex));
    column->addWidget(m_amountLabel);
    column->addSpacing(QRStyle::kCardGap);

    auto *card = new ECSendCustomerQRCard(m_centerView);
    // The name must match the #qrCard selector below. That selector limits the background and
    // radius to the card; without it the image view inside would take them too.
    card->setObjectName(QStringLiteral("qrCard"));
    card->setStyleSheet(QStringLiteral("#qrCard{background:%1;border-radius:%2px;}")
                            .arg(QRStyle::hex(QRStyle::kCardHex).name())
                            .arg(QRStyle::kCardRadius));
    // Makes Qt draw the style sheet background for this QWidget subclass, which has no paint code
    // of its own.
    card->setAttribute(Qt::WA_StyledBackground, true);
    QSizePolicy square(QSizePolicy::Preferred, QSizePolicy::Preferred);
    square.setHeightForWidth(true);
    card->setSizePolicy(square);
    auto *cardLayout = new QVBoxLayout(card);
    // In a card of 300 by 300, an inset of 30 on each side leaves 240 by 240 for the code.
    cardLayout->setContentsMargins(QRStyle::kCodeInset, QRStyle::kCodeInset, QRStyle::kCodeInset, QRStyle::kCodeInset);
    m_codeIcon = new PZImageView(card);
    m_codeIcon->setImage(QNImageAsset::imageNamed(QString::fromLatin1(kSendQrPlaceholder)));
    cardLayout->addWidget(m_codeIcon);
    // The card is the one item with a stretch factor, so spare height in the column goes to it and
    // the labels keep their size.
    column->addWidget(card, 1);
    column->addSpacing(QRStyle::kHintGap);

    auto *hint = new QLabel(QStringLiteral("您心仪的商品已下单，长按图片去支付吧~"), m_centerView);
    hint->setFont(QRStyle::font(13));
    hint->setAlignment(Qt::AlignCenter);
    QRStyle::textColor(hint, QRStyle::hex(QRStyle::kHintHex));
    column->addWidget(hint);
    loadContentView(m_centerView);
    QRStyle::fill(contentView(), QRStyle::hex(QRStyle::kBackgroundHex));
}

// Type 1 gets only the two picture actions; any other type also gets the two link actions, which
// use the official-account link. The number closing each item is what handleClickItem switches on,
// so a new number needs a case there or its tap is ignored.
QList<QNShareItemModel> ECSendCustomerQRCodeViewController::buildDataSourceWithTabType(int type) const
{
    if (type == 1) {
        return {QNShareItemModel::addItem(QStringLiteral("发送图片"), QStringLiteral("QNShare_FaceToFaceScan"), 3),
                QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("QNShare_Download_QR"), 5)};
    }
    return {QNShareItemModel::addItem(QStringLiteral("发送链接"), QStringLiteral("QNShare_Wechat"), 0),
            QNShareItemModel::addItem(QStringLiteral("发送图片"), QStringLiteral("QNShare_FaceToFaceScan"), 3),
            QNShareItemModel::addItem(QStringLiteral("复制链接"), QStringLiteral("QNShare_Copylink"), 4),
            QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("QNShare_Download_QR"), 5)};
}

// Type 1 means the mini program and every other value the official account, in the item list and
// in the request alike. Type 0 therefore gives four items and channel type 0, type 1 two items and
// channel type 1.
void ECSendCustomerQRCodeViewController::changeNavTab(int type)
{
    tabType = type;
    const QList<QNShareItemModel> items = buildDataSourceWithTabType(type);
    setShareItemViewUI(items, int(items.size()));
    fetchChannelQRCodeWithType(type == 1 ? ECSendCustomerQRCodeViewModel::MiniProgram
                                         : ECSendCustomerQRCodeViewModel::OfficialAccount);
}

// The view model drops an answer once a newer request has been made, so after a quick tab switch
// only the last completion runs and an older code cannot replace the newer one. A failed request
// still completes, with an empty url, so the loading state ends in that case too.
void ECSendCustomerQRCodeViewController::fetchChannelQRCodeWithType(qint64 channelType)
{
    showLoading();
    QPointer<ECSendCustomerQRCodeViewController> self(this);
    viewModel()->requestGetChannelQRCodeWithType(channelType, [self](const QString &url) {
        if (!self)
            return;
        self->hideLoading();
        if (self->m_codeIcon)
            UIImageView_QNExtension::qn_setImageWithURLString(self->m_codeIcon, url,
                                                             QNImageAsset::imageNamed(QString::fromLatin1(kSendQrPlaceholder)));
    });
}

// Grabs the centre view as it looks now, with whatever m_codeIcon is showing; the share items are
// not part of it. Before the view is built the result is a null image.
QImage ECSendCustomerQRCodeViewController::snapshot() const
{
    return m_centerView ? m_centerView->grab().toImage() : QImage();
}

void ECSendCustomerQRCodeViewController::handleClickItem(const QNShareItemModel &item)
{
    // An absent link becomes a null string, so the isEmpty() test under case 4 covers absent and
    // empty links together.
    const QString link = viewModel()->publicAccountLink.value_or(QString());
    switch (item.shareType) {
    case 0: {
        const QString title = QStringLiteral("请您支付");
        // Sharing waits for the icon download to answer, limited by kThumbTimeoutMs. Link and
        // texts are captured by value, so the callback does not touch the page.
        const QString description = QStringLiteral("您心仪的商品已下单，快来支付吧~");
        // Without a fetchable icon the card goes without a thumbnail.
        QNImageLoader::shared()->downloadImage(
            QUrl(viewModel()->iconUrl), this,
            [link, title, description](const QImage &image, const QString &) {
                QNShareManager::sharedQNShareManager().shareLinkURL(link, title, description, image, 0);
            },
            QRStyle::kThumbTimeoutMs);
        break;
    }
    case 3:
        QNShareManager::sharedQNShareManager().shareImage(snapshot(), QImage(), QString(), QString(), 0);
        break;
    case 4:
        // Returns before the clipboard is written, so its earlier content stays.
        if (link.isEmpty()) {
            QNSVP::showSVPWithType(1, QStringLiteral("链接为空"), 2.0, true, {});
            break;
        }
        // The template holds Chinese text in a char literal, hence fromUtf8. A single arg() call
        // does not scan the inserted link again, so a "%20" in it stays as it is.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(kCopyTemplate).arg(link));
        ECToastView::showWithText(QStringLiteral("复制成功，请发送客户"));
        break;
    case 5:
        QNShareManager::sharedQNShareManager().saveToPhoto(snapshot(), {});
        break;
    default:
        break;
    }
}

// Asks first and leaves only on tag 0, the return button; tag 1 keeps the page open. Leaving goes
// to the root of the stack, not to the page before.
void ECSendCustomerQRCodeViewController::backAction()
{
    QPointer<ECSendCustomerQRCodeViewController> self(this);
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("是否退出支付？"), QStringLiteral("可在 工作台-订单管理 模块查看此订单"), QStringLiteral("返回工作台"),
        0, QStringLiteral("继续支付"), 1, [self](qint64 tag) {
            if (!self || tag != 0)
                return;
            // The lookup may find no navigation controller, in which case nothing is popped.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popToRootViewControllerAnimated(true);
        });
    alert->showFromParentVC(this);
}

#include "moc_ECSendCustomerQRCodeViewController.cpp"
