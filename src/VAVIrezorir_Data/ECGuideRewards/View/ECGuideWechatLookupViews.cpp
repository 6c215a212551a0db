/*
 * Implements the three panels of the lookup and the entry cell that the last of them repeats. Each
 * panel builds its children once, places them by hand on resize and reports through std::function
 * members that may be left empty, so moving from one panel to the next is up to the owner. The
 * phone entry and the list check their input before reporting and show a notice instead when it
 * fails. In the list, select and setWechatInfoList keep the ticks and m_selectedIndex together.
 */
#include "ECGuideWechatLookupViews.h"

#include "CALayer_PZ.h"
#include "ECGuideRewardStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>

namespace {
// The radius of 20 is half the 40 height these panels give their buttons, which makes the ends
// fully round; change both together.
void gwlOutlined(QPushButton *button)
{
    button->setFont(ECGuideRewardStyle::systemFont(15));
    namespace S = ECGuideRewardStyle;
    button->setStyleSheet(S::boxSheet("QPushButton", S::hex(S::kCardColour), S::hex(S::kPromptText), S::hex(S::kLookupButtonBorder), 20));
}

void gwlFilled(QPushButton *button)
{
    button->setFont(ECGuideRewardStyle::systemFont(15));
    namespace S = ECGuideRewardStyle;
    button->setStyleSheet(S::boxSheet("QPushButton", S::hex(S::kLookupButtonBlue), S::hex(S::kButtonTitleWhite), S::hex(S::kLookupButtonBlue), 20));
}

void gwlWhite(QWidget *view)
{
    ECGuideRewardStyle::card(view, ECGuideRewardStyle::hex(ECGuideRewardStyle::kCardColour), 10);
}
} // namespace

ECGuideBindingWeChatView::ECGuideBindingWeChatView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    setObjectName(QStringLiteral("bindingWeChatView"));
    gwlWhite(this);
    m_titleLabel = S::label(this, S::systemFont(15), S::hex(S::kPromptText), Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setText(QStringLiteral("请在微信商城【我的-个人信息】中授权绑定手机号"));
    m_contentImgView = new QLabel(this);
    m_contentImgView->setAlignment(Qt::AlignCenter);
    // Kept at full size so that each resize scales from the original; scaling the shown pixmap
    // again would lose detail each time.
    m_contentImage = QNImageAsset::imageNamed(QN_PICTURE("ECGuidePay_Binging_BgView"));
    m_promptLabel = S::label(this, S::systemFont(13), S::hex(S::kGreyText), Qt::AlignCenter);
    m_promptLabel->setText(QStringLiteral("若未绑定，请按提示前往绑定"));
    m_submitBtn = new QPushButton(QStringLiteral("已绑定，下一步"), this);
    gwlFilled(m_submitBtn);
    connect(m_submitBtn, &QPushButton::clicked, this, [this] {
        if (submitBlock)
            submitBlock();
    });
}

// The picture is placed last because it fills what the title and the button leave between them.
void ECGuideBindingWeChatView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window is the screen less 20; its parts are the screen less 60, 30 and 50 wide.
    const int w = width();
    const int h = height();
    const int titleWidth = qMax(0, w - 40);
    m_titleLabel->setGeometry((w - titleWidth) / 2, 20, titleWidth, 42);
    const int buttonWidth = qMax(0, w - 30);
    m_submitBtn->setGeometry((w - buttonWidth) / 2, h - 50 - 40, buttonWidth, 40);
    const int promptWidth = qMax(0, w - 40);
    m_promptLabel->setGeometry((w - promptWidth) / 2, h - 15 - 20, promptWidth, 20);
    const int imageWidth = qMax(0, w - 10);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the title covers rows
    // 20 to 61, so the picture starts at 67.
    const int imageTop = m_titleLabel->geometry().bottom() + 1 + 5;
    // At a height of 400 the button is at y 310, which leaves 310 - 15 - 67 = 228; a panel too low
    // for a picture gets 0, and no scaling is tried.
    const int imageHeight = qMax(0, m_submitBtn->y() - 15 - imageTop);
    m_contentImgView->setGeometry((w - imageWidth) / 2, imageTop, imageWidth, imageHeight);
    // Aspect fit: the whole picture, as large as the place allows.
    if (!m_contentImage.isNull() && imageWidth > 0 && imageHeight > 0)
        m_contentImgView->setPixmap(QPixmap::fromImage(
            m_contentImage.scaled(QSize(imageWidth, imageHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

ECGuideSearchWechatInfoView::ECGuideSearchWechatInfoView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    setObjectName(QStringLiteral("searchWechatInfoView"));
    gwlWhite(this);
    m_messageLabel = S::label(this, S::systemFont(15), S::hex(S::kPromptText));
    m_messageLabel->setText(QStringLiteral("请输入已绑定手机号查询微信账号"));
    m_phoneNumField = new QLineEdit(this);
    m_phoneNumField->setFont(S::systemFont(18, true));
    m_phoneNumField->setPlaceholderText(QStringLiteral("请输入手机号"));
    m_phoneNumField->setTextMargins(15, 0, 0, 0);
    // Only a hint for on-screen keyboards: letters from a hardware keyboard or a paste still get
    // in, and the click handler below checks only the length.
    m_phoneNumField->setInputMethodHints(Qt::ImhDigitsOnly);
    // The colours go by palette: a style sheet's text colour would also repaint the placeholder.
    m_phoneNumField->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; border-radius: 5px; }")
                                       .arg(S::hex(S::kPage).name()));
    QPalette colours = m_phoneNumField->palette();
    colours.setColor(QPalette::Text, S::hex(S::kTitleColour));
    colours.setColor(QPalette::PlaceholderText, S::hex(S::kHintText));
    m_phoneNumField->setPalette(colours);
    m_line = new S::HalfLine(this, S::hex(S::kLookupButtonBorder));
    m_cancelBtn = new QPushButton(QStringLiteral("取消"), this);
    gwlOutlined(m_cancelBtn);
    m_submitBtn = new QPushButton(QStringLiteral("查询账号"), this);
    gwlFilled(m_submitBtn);
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] {
        if (cancleBlock)
            cancleBlock();
    });
    connect(m_submitBtn, &QPushButton::clicked, this, [this] {
        const QString phone = m_phoneNumField->text();
        // 19 characters pass and 20 are refused. After a refusal the panel stays as it is, with
        // the typed text kept for correction.
        if (QNString::isEmpty(phone) || phone.size() >= 20) {
            QNSVP::showSVPWithType(1, QStringLiteral("请输入正确的手机号"), 2.0, true, nullptr);
            return;
        }
        if (callBackBlock)
            callBackBlock(phone);
    });
}

void ECGuideSearchWechatInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_messageLabel->setGeometry(20, 20, w - 40, 20);
    m_phoneNumField->setGeometry(20, 55, w - 40, 75);
    // Screen − 90 wide (the host is screen − 20), centred, its bottom 10 above the field's.
    const int lineWidth = qMax(0, w - 70);
    // The field ends at 55 + 75 = 130, so the line takes row 119 and its lower edge is at 120.
    m_line->setGeometry((w - lineWidth) / 2, m_phoneNumField->geometry().bottom() + 1 - 10 - 1, lineWidth, 1);
    // The line lies inside the field's rectangle and would be covered by its opaque background if
    // it were lower in the stacking order.
    m_line->raise();
    // Rounds down, and the right button is placed from the right edge, so a spare pixel widens the
    // gap: a width of 355 gives buttons of 157 at x 10 and 188.
    const int buttonWidth = (w - 40) / 2;
    m_cancelBtn->setGeometry(10, h - 50, buttonWidth, 40);
    m_submitBtn->setGeometry(w - 10 - buttonWidth, h - 50, buttonWidth, 40);
}

ECGuideWechatInfoCell::ECGuideWechatInfoCell(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    setObjectName(QStringLiteral("wechatInfoCell"));
    S::card(this, S::hex(S::kPage), 5);
    m_avatar = new PZImageView(this);
    CALayer_PZ::setCornerRadius(m_avatar, 25); // a round avatar
    m_titleLabel = S::label(this, S::systemFont(15, true), S::hex(S::kWaitTitleColour));
    m_tagLabel = S::label(this, S::systemFont(11), S::hex(S::kTagTextColour), Qt::AlignCenter);
    // Radius 9 is half the tag's height of 18 set in resizeEvent.
    m_tagLabel->setStyleSheet(S::boxSheet("QLabel", S::hex(S::kTagFillColour), S::hex(S::kTagTextColour), QColor(), 9));
    m_subTitle = S::label(this, S::systemFont(15), S::hex(S::kPromptText));
    m_rightIcon = new QLabel(this);
    m_rightIcon->setAlignment(Qt::AlignCenter);
    m_rightIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_ob_guide_selected"), QSize(22, 22))));
    // Hides the icon explicitly, so showing the cell later doesn't bring it up with the other
    // children.
    setTicked(false);
}

void ECGuideWechatInfoCell::setCellData(const ECGuideWeChatChannelInfoModel &model)
{
    // An identity lacking either id leaves the labels and avatar untouched; a new cell then stays
    // blank but still takes its place in the list.
    if (QNString::isEmpty(model.openId) || QNString::isEmpty(model.appid))
        return;
    m_titleLabel->setText(model.nickName);
    // Every source other than 1 is tagged as "公众号".
    m_tagLabel->setText(model.source == 1 ? QStringLiteral("小程序") : QStringLiteral("公众号"));
    m_subTitle->setText(model.sourceName);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_avatar, model.headUrl);
}

void ECGuideWechatInfoCell::setTicked(bool ticked)
{
    m_ticked = ticked;
    m_rightIcon->setVisible(ticked);
}

void ECGuideWechatInfoCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_avatar->setGeometry(10, (h - 50) / 2, 50, 50);
    const int avatarTop = (h - 50) / 2;
    const int beside = 10 + 50 + 5;
    // Half the screen constant, whatever the cell's own width.
    m_titleLabel->setGeometry(beside, avatarTop, int(ECGuideRewardStyle::kScreenWidth / 2), 25);
    // Ends 5 above the avatar's bottom: in a cell 90 high the avatar covers 20 to 70 and the tag
    // 47 to 65.
    const int tagTop = avatarTop + 50 - 5 - 18;
    m_tagLabel->setGeometry(beside, tagTop, 50, 18);
    const int subLeft = beside + 50 + 5;
    // The 45 kept free on the right holds the tick, 22 wide and 10 from the edge, and a gap of 13.
    m_subTitle->setGeometry(subLeft, tagTop, qMax(0, w - 45 - subLeft), 18);
    m_rightIcon->setGeometry(w - 10 - 22, (h - 22) / 2, 22, 22);
}

ECGuideWechatInfoListView::ECGuideWechatInfoListView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    setObjectName(QStringLiteral("wechatInfoListView"));
    gwlWhite(this);
    m_titlaLabel = S::label(this, S::systemFont(15), S::hex(S::kPromptText));
    m_titlaLabel->setText(QStringLiteral("选定后在账户页面点击保存即可生效"));
    m_listBgView = new QScrollArea(this);
    m_listBgView->setFrameShape(QFrame::NoFrame);
    // The content keeps the size setWechatInfoList gives it; that fixed height is what makes a
    // long list scroll.
    m_listBgView->setWidgetResizable(false);
    // Made without a parent because setWidget below takes ownership.
    m_listContent = new QWidget;
    S::setBackground(m_listContent, S::hex(S::kCardColour));
    m_listBgView->setWidget(m_listContent);
    m_cancelBtn = new QPushButton(QStringLiteral("取消"), this);
    gwlOutlined(m_cancelBtn);
    m_submitBtn = new QPushButton(QStringLiteral("确定"), this);
    gwlFilled(m_submitBtn);
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] {
        if (cancleBlock)
            cancleBlock();
    });
    connect(m_submitBtn, &QPushButton::clicked, this, [this] {
        // 0 can mean "nothing chosen" because the first entry is stored as kTagBase, not as 0.
        if (m_selectedIndex == 0) {
            QNSVP::showSVPWithType(1, QStringLiteral("请先选择相应的分账账户"), 2.0, true, nullptr);
            return;
        }
        // The owner gets a plain position in the list it passed in: 546 is handed on as 2. Cutting
        // the list to kMaxEntries drops only the tail, so positions still match.
        if (callBackBlock)
            callBackBlock(m_selectedIndex - kTagBase);
    });
}

void ECGuideWechatInfoListView::setWechatInfoList(const QList<ECGuideWeChatChannelInfoModel> &all)
{
    // Nothing is built or chosen for an empty list, so the submit button goes on showing its
    // notice.
    if (all.isEmpty())
        return;
    const QList<ECGuideWeChatChannelInfoModel> list = all.mid(0, kMaxEntries);
    // Equals the scroll area's width when this view is the screen less 20, and can be worked out
    // before any layout has run.
    const int width = int(ECGuideRewardStyle::kScreenWidth) - 40;
    // Each entry takes 100: a cell of 90 and a gap of 10, so three entries make 300.
    m_listContent->resize(width, int(list.size()) * 100);
    for (int i = 0; i < list.size(); ++i) {
        auto *cell = new ECGuideWechatInfoCell(m_listContent);
        cell->setGeometry(0, 100 * i, width, 90);
        cell->setCellData(list.at(i));
        // A child added to a parent that is already visible stays hidden until shown.
        cell->show();
        m_cellList.append(cell);
        // A transparent button made after the cell lies above it and takes the tap for its whole
        // area.
        auto *button = new QPushButton(m_listContent);
        button->setGeometry(cell->geometry());
        button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        button->show();
        connect(button, &QPushButton::clicked, this, [this, i] { select(i); });
        m_entryButtons.append(button);
    }
    // A single identity is chosen even if the server has not marked it checked.
    if (list.size() == 1) {
        select(0);
        return;
    }
    // Every checked entry shows its tick; the last of them is the choice until a tap.
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i).checked)
            continue;
        m_cellList.at(i)->setTicked(true);
        // With positions 1 and 3 checked, both show ticks and the value ends at 547, so confirming
        // hands on 3. With none checked it stays 0.
        m_selectedIndex = kTagBase + i;
    }
}

void ECGuideWechatInfoListView::select(int position)
{
    // A position without a cell changes neither the choice nor the ticks.
    if (position < 0 || position >= m_cellList.size())
        return;
    m_selectedIndex = kTagBase + position;
    // Goes over all cells, not just the previous choice, since several may still be ticked from
    // the server's marks.
    for (int i = 0; i < m_cellList.size(); ++i)
        m_cellList.at(i)->setTicked(i == position);
}

void ECGuideWechatInfoListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // Screen − 50 wide, centred: the host is screen − 20.
    m_titlaLabel->setGeometry(15, 15, qMax(0, w - 30), 25);
    // Starts below the title and ends 10 above the buttons: a height of 400 leaves 285.
    m_listBgView->setGeometry(10, 55, w - 20, qMax(0, h - 55 - 60));
    const int buttonWidth = (w - 30) / 2;
    m_cancelBtn->setGeometry(10, h - 50, buttonWidth, 40);
    m_submitBtn->setGeometry(w - 10 - buttonWidth, h - 50, buttonWidth, 40);
}

#include "moc_ECGuideWechatLookupViews.cpp"
