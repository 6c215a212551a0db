/*
 * Builds and lays out one consent card. The constructor sets the size, initUI creates the children
 * and fills the text and its links, and layoutCard then places everything; later resizes go
 * through layoutCard again. Title and text are placed down from the top edge, the two buttons up
 * from the bottom edge, and the text view takes the height left between them. A clicked link comes
 * back through titleDidClickedString, which hands its address to the owner's block.
 */
#include "AMPrivacyPolicyAlertView.h"
#include "QNStyleHelpers.h"

#include "AMConfig.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"
#include "AMPrivacyStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace {

// heightShowingWholeText adds up the same values that layoutCard places by, so a new gap or row
// has to go into both. Without title and text they come to 30 + 15 + 30 + 40 + 12 + 20 + 20 = 167.
constexpr double kTitleTop = 30;
constexpr double kAlertSide = 20;
constexpr double kTextTop = 15;
constexpr double kSureTop = 30;
constexpr double kSureHeight = 40;
constexpr double kCancelTop = 12;
constexpr double kCancelWidth = 80;
constexpr double kCancelHeight = 20;
constexpr double kCancelBottom = 20;

// Both texts, brackets included, also stand word for word in the card texts below. Change them
// together, or a link would name words that the text does not contain.
const QString kServiceLink = QStringLiteral("《服务协议》");
const QString kSecretLink = QStringLiteral("《个人信息处理规则》");

} // namespace

QString AMPrivacyPolicyAlertView::oneTapProductName() { return QStringLiteral("泰珑一键登录"); }

AMPrivacyPolicyAlertView::AMPrivacyPolicyAlertView(const QRectF &frame, const QString &title, const QString &cancel,
                                                   bool isAgain, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_cancelTitle(cancel)
    , m_isAgain(isAgain)
    , m_serviceUrl(AMConfig::service_url())
{
    setObjectName(isAgain ? QStringLiteral("againAlertView") : QStringLiteral("firstAlertView"));
    // The size has to be set before initUI, because initUI ends with a layout that reads width()
    // and height(). The widget is still hidden here, so Qt holds its resize event back until the
    // card is shown, when the children exist.
    setGeometry(frame.toRect());
    initUI();
}

QString AMPrivacyPolicyAlertView::contentString() const
{
    const QString product = oneTapProductName();
    const QStringList lines{
        QStringLiteral("尊敬的泰珑用户，为了更好地保障您的合法权益，我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理解“个人信息处理规则”的条款。"),
        QStringLiteral("我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使用。"),
        QStringLiteral("为了改善注册及登录界面用户体验，集成第三方 SDK 一键登录服务：") + product
            + QStringLiteral(" SDK，用于帮助实现用户一键登录行为。"),
        QStringLiteral("为了实现网关取号技术，") + product
            + QStringLiteral(" SDK 需要获取 IP 地址、网卡（MAC）地址、国际移动设备识别（IMEI）、sim 卡信息，并会收集手机机型、系统类型、系统版本、网络环境、网关取号报错日志等用于改善 SDK 性能"),
        QStringLiteral("您可以阅读《服务协议》与《个人信息处理规则》全文了解详细信息。"),
        QStringLiteral("请点击“同意并继续”开始接受我们的服务"),
    };
    // Each entry becomes a paragraph of its own, since the line break is the only separator.
    return lines.join(QLatin1Char('\n'));
}

QString AMPrivacyPolicyAlertView::againContentString() const
{
    return QStringLiteral("您可再次阅读《个人信息处理规则》了解详细信息请点击“同意并继续”开始接受我们的服务");
}

void AMPrivacyPolicyAlertView::initUI()
{
    // The rules address is read when the text is built, so a later prompt follows the address
    // the server announced last.
    if (!m_isAgain)
        m_links.insert(kServiceLink, m_serviceUrl);
    m_links.insert(kSecretLink, AMConfig::secret_url());

    m_titleLabel = PZLabel::label(m_title, UIColor_PZ::shex(AMPrivacyStyle::kAlertTitleHex),
                                  QNStyleHelpers::semiboldFont(18));
    m_titleLabel->setParent(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);

    // This frame is only a start: layoutCard at the end of initUI replaces it with the real one.
    m_contentView = new AMConfiGurableTextView(QRectF(0, 0, 0, 322), true, this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setConfiDelegate(this);
    m_contentView->setFrameShape(QFrame::NoFrame);
    m_contentView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentView->setVerticalScrollBarPolicy(m_isAgain ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_contentView->placeholderLabel()->setText(QString());
    AMTextAttributes body;
    body.font = UIFont_PZ::barndFontWithFontType(15);
    body.foregroundColor = UIColor_PZ::shex(AMPrivacyStyle::kAlertBodyHex);
    body.lineSpacing = 3;
    body.alignment = Qt::AlignLeft;
    m_contentView->setAttributeDic(body);
    AMTextAttributes link;
    QFont linkFont(UIFont_PZ::systemFontFamily());
    linkFont.setPixelSize(15);
    link.font = linkFont;
    link.foregroundColor = UIColor_PZ::brandColor();
    m_contentView->setSelectedAttributeDic(link);
    // m_links is a QMap and sorts by key, so the list is filled by hand to keep the order in which
    // the links appear in the text.
    AMConfiGurableTextView::LinkMap links;
    // The text of the card that asks again does not mention the service agreement, so that card
    // gets the rules link alone.
    if (!m_isAgain)
        links.append({kServiceLink, m_links.value(kServiceLink)});
    links.append({kSecretLink, m_links.value(kSecretLink)});
    m_contentView->setSelectedStrUrlDic(links);
    m_contentView->setAttributedString(cardText());

    // The card's text shows as it is, with no fade at its bottom; m_moreTextFade stays unset.
    QScrollBar *textBar = m_contentView->verticalScrollBar();
    connect(textBar, &QScrollBar::valueChanged, this, [this] { updateMoreTextFade(); });
    connect(textBar, &QScrollBar::rangeChanged, this, [this] { updateMoreTextFade(); });

    m_sureBtn = PZButton::button(QStringLiteral("同意并继续"), QColor(Qt::white), UIFont_PZ::barndFontWithFontType(15));
    m_sureBtn->setParent(this);
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    UIView_PZ::setBackgroundColor(m_sureBtn, QBrush(UIColor_PZ::brandColor()));
    UIView_PZ::setBorder(m_sureBtn, 0, std::nullopt, 8);

    m_cancelBtn = PZButton::button(m_cancelTitle, UIColor_PZ::shex(AMPrivacyStyle::kAlertCancelTitleHex),
                                   UIFont_PZ::barndFontWithFontType(15));
    m_cancelBtn->setParent(this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    UIView_PZ::setBackgroundColor(m_cancelBtn, std::nullopt);
    // This has to stay last: layoutCard uses the title, the text view and both buttons without
    // testing them for null.
    layoutCard();
}

void AMPrivacyPolicyAlertView::titleDidClickedString(const QString &linkText, const QString &urlString)
{
    // Both links report through the same block, so the owner can tell them apart by address only.
    Q_UNUSED(linkText)
    if (m_urlLinkBlock)
        m_urlLinkBlock(urlString);
}

// The set height is a minimum, and the wrapped title may exceed it. On a first card 300 wide the
// title wraps at 300 - 40 = 260; if it then needs 44, the result is 44 and not 20. The word wrap
// set in initUI is what makes heightForWidth answer for several lines.
double AMPrivacyPolicyAlertView::titleHeightFor(double width) const
{
    // The title's own line height where the font needs more than the set height: never cut.
    return qMax(m_isAgain ? kAgainTitleHeight : kFirstTitleHeight,
                double(m_titleLabel->heightForWidth(int(width - 2 * kAlertSide))));
}

// The same sum as layoutCard, solved for the height. A first card whose title fits in 20 and whose
// text measures 200.3 needs 30 + 20 + 15 + 201 + 30 + 40 + 12 + 20 + 20 = 388.
double AMPrivacyPolicyAlertView::heightShowingWholeText(double width) const
{
    // Measured on a copy, because setting a text width on the shown document would lay out the
    // visible text anew. The copy has no parent, so the unique_ptr frees it.
    std::unique_ptr<QTextDocument> text(m_contentView->document()->clone());
    // At least 1, since a negative text width tells QTextDocument not to wrap at all, which would
    // give far too small a height.
    text->setTextWidth(qMax(1.0, width - 2 * kAlertSide));
    return kTitleTop + titleHeightFor(width) + kTextTop + std::ceil(text->size().height()) + kSureTop + kSureHeight
           + kCancelTop + kCancelHeight + kCancelBottom;
}

// For a first card 400 high with a title of 20: cancel starts at 400 - 20 - 20 = 360, the sure
// button at 360 - 12 - 40 = 308, the text at 30 + 20 + 15 = 65, and the text is 308 - 30 - 65 =
// 213 high. On a very low card the text height stops at 0 instead of turning negative.
void AMPrivacyPolicyAlertView::layoutCard()
{
    const double w = width();
    const double h = height();
    const double titleHeight = titleHeightFor(w);
    m_titleLabel->setGeometry(QRectF(kAlertSide, kTitleTop, w - 2 * kAlertSide, titleHeight).toRect());
    const double cancelY = h - kCancelBottom - kCancelHeight;
    const double sureY = cancelY - kCancelTop - kSureHeight;
    const double textY = kTitleTop + titleHeight + kTextTop;
    m_contentView->setGeometry(QRectF(kAlertSide, textY, w - 2 * kAlertSide, qMax(0.0, sureY - kSureTop - textY)).toRect());
    // The again card's text does not scroll: the page makes the card as high as the whole text
    // needs. Only a window too low for that card lets its text scroll, so none of it is lost.
    if (m_isAgain)
        m_contentView->setVerticalScrollBarPolicy(h + 0.5 < heightShowingWholeText(w) ? Qt::ScrollBarAsNeeded
                                                                                       : Qt::ScrollBarAlwaysOff);
    // The text reads from its first line, whatever the view did with its cursor.
    m_contentView->moveCursor(QTextCursor::Start);
    // Moving the cursor scrolls only as far as the cursor needs, so the bar is also set to its
    // very top.
    m_contentView->verticalScrollBar()->setValue(0);
    constexpr int kFadeHeight = 28;
    const QRect text = m_contentView->geometry();
    if (m_moreTextFade)
        m_moreTextFade->setGeometry(text.x(), text.bottom() + 1 - kFadeHeight, text.width(), kFadeHeight);
    updateMoreTextFade();
    m_sureBtn->setFrame(QRectF(kAlertSide, sureY, w - 2 * kAlertSide, kSureHeight));
    m_cancelBtn->setFrame(QRectF((w - kCancelWidth) / 2, cancelY, kCancelWidth, kCancelHeight));
}

void AMPrivacyPolicyAlertView::updateMoreTextFade()
{
    if (!m_moreTextFade)
        return;
    const QScrollBar *bar = m_contentView->verticalScrollBar();
    m_moreTextFade->setVisible(bar->value() < bar->maximum());
    m_moreTextFade->raise();
}

void AMPrivacyPolicyAlertView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCard();
}

void AMPrivacyPolicyAlertView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Only the rounded shape is filled; the four corners outside it stay unpainted, so what lies
    // behind the card shows there.
    card.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(card, Qt::white);
}

#include "moc_AMPrivacyPolicyAlertView.cpp"
