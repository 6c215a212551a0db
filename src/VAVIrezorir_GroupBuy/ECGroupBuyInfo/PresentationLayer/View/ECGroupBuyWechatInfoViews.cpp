/*
 * Builds the WeChat binding's pop-ups and places their children by fixed offsets in each
 * resizeEvent, which suit the sizes given by the static sizeFor methods. A button click only calls
 * callBackBlock or cancleBlock, if one is set; no pop-up hides or deletes itself, so whoever sets
 * the callbacks has to take it down. In the account list each account gets a row and a transparent
 * button over it, both carrying the same tag counted from kFirstTag. A tap stores that tag in
 * m_selectedIndex, and the confirm button turns it back into a position in the list.
 */
#include "ECGroupBuyWechatInfoViews.h"

#include "CALayer_PZ.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
// The pop-ups' plain buttons: system font 15, a border 1 wide, corners of 20.
QPushButton *wechatPopButton(const QString &title, const char *text, const char *ground, const char *border, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFont(Style::font(15));
    button->setCursor(Qt::PointingHandCursor);
    // The disabled state keeps the text colour and uses one colour for both ground and border, so
    // the outline disappears into the button.
    button->setStyleSheet(QStringLiteral("QPushButton { color: #%1; background: #%2; border: 1px solid #%3; border-radius: 20px; }"
                                         "QPushButton:disabled { color: #%1; background: #%4; border-color: #%4; }")
                              .arg(QLatin1String(text), QLatin1String(ground), QLatin1String(border),
                                   QLatin1String(Style::kDisabledColor)));
    return button;
}

QLabel *wechatPopLabel(const QString &text, const char *colour, const QFont &font, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(QLatin1String(colour)));
    return label;
}

// The search's instructions: plain text wrapped to the label's width, 5 points between lines and
// at most three lines, the third ending in "…" when more would follow.
class ECGroupBuySpacedLabel : public QLabel
{
public:
    static constexpr int kLineSpacing = 5;
    static constexpr int kMaxLines = 3;
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        // The height depends on how the text wraps, so it is laid out at the current width, or at
        // 300 while the width is still 0. With a font height of 20, three lines need 3 · 20 + 2 ·
        // 5 = 70.
        const int lines = std::max(1, int(layoutLines(width() > 0 ? width() : 300).size()));
        return {QLabel::sizeHint().width(), lines * fontMetrics().height() + (lines - 1) * kLineSpacing};
    }

protected:
    // Draws the text without QLabel's own painting, as the gap between lines and the limit of
    // three come from layoutLines. The block is centred when the alignment asks for it; one taller
    // than the label starts at 0, so its first line stays visible.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        const QStringList lines = layoutLines(width());
        const int lineHeight = fontMetrics().height();
        const int total = int(lines.size()) * lineHeight + std::max<int>(0, int(lines.size()) - 1) * kLineSpacing;
        int y = (alignment() & Qt::AlignVCenter) ? std::max(0, (height() - total) / 2) : 0;
        for (const QString &line : lines) {
            painter.drawText(QRect(0, y, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += lineHeight + kLineSpacing;
        }
    }

private:
    // Breaks between characters, not words, which suits the Chinese text. With three paragraphs of
    // which the second needs two lines, the result is the first paragraph, the start of the
    // second, and the rest of the second with "…"; the third paragraph is dropped.
    QStringList layoutLines(int width) const
    {
        QStringList out;
        const QFontMetrics metrics(font());
        const QStringList paragraphs = text().split(QLatin1Char('\n'));
        for (int p = 0; p < paragraphs.size(); ++p) {
            QString rest = paragraphs.at(p);
            // The body runs at least once, so an empty paragraph still takes up a line.
            do {
                int fit = int(rest.size());
                // At least one character is taken even if it is wider than the label; with none
                // taken, rest would never shrink and the loop would not end.
                while (fit > 1 && metrics.horizontalAdvance(rest.left(fit)) > width)
                    --fit;
                const bool more = fit < rest.size() || p + 1 < paragraphs.size();
                if (out.size() + 1 == kMaxLines && more) {
                    // The "…" is added before eliding because elidedText leaves a text that fits
                    // unchanged: a third line that fits would otherwise not show that another
                    // paragraph follows.
                    out << metrics.elidedText(rest + QStringLiteral("…"), Qt::ElideRight, width);
                    return out;
                }
                out << rest.left(fit);
                rest = rest.mid(fit);
            } while (!rest.isEmpty());
        }
        return out;
    }
};

void wechatPopCard(QWidget *card)
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    card->setAttribute(Qt::WA_StyledBackground);
    // The rule below selects by this name, which keeps the card's ground and corners off its child
    // widgets.
    card->setObjectName(QStringLiteral("wechatPopCard"));
    card->setStyleSheet(QStringLiteral("#wechatPopCard { background: #%1; border-radius: 10px; }").arg(QLatin1String(Style::kCardColor)));
}

int wechatPopWidth(double screenWidth)
{
    return int(screenWidth) - 20;
}
} // namespace

// ---- search

ECGroupBuySearchWechatInfoView::ECGroupBuySearchWechatInfoView(QWidget *parent) : QWidget(parent)
{
    wechatPopCard(this);
    // The three paragraphs fill kMaxLines exactly, so if one of them wraps, the end of the text is
    // cut.
    m_message = new ECGroupBuySpacedLabel(QStringLiteral("1.进入微信环境商城\n2.在我的-个人信息中绑定手机号\n3.输入所绑定的手机号"), this);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setFont(Style::font(14));
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(QLatin1String(Style::kGreyColor)));
    m_phone = new QLineEdit(this);
    m_phone->setPlaceholderText(QStringLiteral("请输入已绑定的手机号"));
    m_phone->setFont(Style::font(18, true));
    // Only a hint to input methods, not a check: callBackBlock receives the text as typed, which
    // may be empty.
    m_phone->setInputMethodHints(Qt::ImhDigitsOnly);
    m_phone->setTextMargins(15, 0, 0, 0);
    m_phone->setStyleSheet(QStringLiteral("QLineEdit { color: #%1; background: #%2; border: none; border-radius: 5px; }")
                               .arg(QLatin1String(Style::kTitleColor), QLatin1String(Style::kFieldColor)));
    // The style sheet's colour is meant for the typed text; the placeholder has its own palette
    // role, changed here on a copy that is then set back.
    QPalette palette = m_phone->palette();
    palette.setColor(QPalette::PlaceholderText, Style::hex(QString::fromLatin1(Style::kPlaceholderColor)));
    m_phone->setPalette(palette);
    m_cancel = wechatPopButton(QStringLiteral("取消"), Style::kHintColor, Style::kCardColor, Style::kLineColor, this);
    m_submit = wechatPopButton(QStringLiteral("下一步"), Style::kButtonTitleWhite, Style::kBlueColor, Style::kBlueColor, this);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (cancleBlock)
            cancleBlock();
    });
    connect(m_submit, &QPushButton::clicked, this, [this] {
        if (callBackBlock)
            callBackBlock(m_phone->text());
    });
    // Enter goes through the button's click, so it does the same as a tap and does nothing while
    // the button is disabled.
    connect(m_phone, &QLineEdit::returnPressed, m_submit, &QPushButton::click);
}

// A screen 375 wide gives 355 × 230, since 355 · 3 / 5 = 213 is under the minimum; one 440 wide
// gives 420 × 252.
QSize ECGroupBuySearchWechatInfoView::sizeFor(double screenWidth)
{
    const int w = wechatPopWidth(screenWidth);
    // Message, field and buttons one below the other (20 + 80 + 15 + 55 + 10 + 40 + 10): on a
    // narrow screen three fifths of the width would put the field under the buttons.
    return {w, qMax(w * 3 / 5, 230)};
}

void ECGroupBuySearchWechatInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int inner = width() - 30;
    m_message->setGeometry(15, 20, inner, 80);
    m_phone->setGeometry(15, 115, inner, 55);
    // The buttons sit 10 from the edges while inner leaves 15 on each side, so half of inner
    // leaves about 10 between them. At width 355 each is 162 wide: the left one ends at 172 and
    // the right one starts at 183. At height 230 they start at 180, 10 below the field.
    const int button = inner / 2;
    m_cancel->setGeometry(10, height() - 10 - 40, button, 40);
    m_submit->setGeometry(width() - 10 - button, height() - 10 - 40, button, 40);
}

// ---- nothing found

ECGroupBuyNoneWechatInfoView::ECGroupBuyNoneWechatInfoView(QWidget *parent) : QWidget(parent)
{
    wechatPopCard(this);
    m_title = wechatPopLabel(QStringLiteral("温馨提示"), Style::kTitleColor, Style::font(18, true), Qt::AlignCenter, this);
    m_content = wechatPopLabel(QStringLiteral("当前手机号未查询到客户信息"), Style::kTitleColor, Style::font(15), Qt::AlignCenter, this);
    m_message = wechatPopLabel(QStringLiteral("请于商城-个人信息中添加此手机号"), Style::kBlueColor, Style::font(14), Qt::AlignCenter, this);
    m_message->setWordWrap(true);
    m_submit = wechatPopButton(QStringLiteral("确定"), Style::kBlueColor, Style::kCardColor, Style::kBlueColor, this);
    // The notice has a single way out, so its confirm button reports through cancleBlock.
    connect(m_submit, &QPushButton::clicked, this, [this] {
        if (cancleBlock)
            cancleBlock();
    });
}

// A screen 375 wide gives 355 × 202. The button then starts at 152, clear of the message, which
// ends at 115.
QSize ECGroupBuyNoneWechatInfoView::sizeFor(double screenWidth)
{
    const int w = wechatPopWidth(screenWidth);
    return {w, w * 4 / 7};
}

void ECGroupBuyNoneWechatInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_title->setGeometry(0, 25, width(), 25);
    m_content->setGeometry(0, 65, width(), 25);
    m_message->setGeometry(0, 95, width(), 20);
    m_submit->setGeometry(10, height() - 10 - 40, width() - 20, 40);
}

// ---- account row

ECGroupWechatInfoCell::ECGroupWechatInfoCell(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("wechatInfoRow"));
    setStyleSheet(QStringLiteral("#wechatInfoRow { background: #%1; border-radius: 5px; }").arg(QLatin1String(Style::kFieldColor)));
    m_avatar = new PZImageView(this);
    // Half of the 50 × 50 that resizeEvent gives the avatar; the two must change together.
    CALayer_PZ::setCornerRadius(m_avatar, 25); // a round avatar
    m_title = wechatPopLabel(QString(), Style::kValueColor, Style::font(15, true), Qt::AlignLeft | Qt::AlignVCenter, this);
    m_subTitle = wechatPopLabel(QString(), Style::kHintColor, Style::font(15), Qt::AlignLeft | Qt::AlignVCenter, this);
    m_rightIcon = new QLabel(this);
    m_rightIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_ob_guide_selected"), QSize(22, 22))));
    m_rightIcon->hide();
}

void ECGroupWechatInfoCell::setCellData(const ECGroupWechatInfoModel &account)
{
    // An account lacking either id leaves its row blank, but the row still exists and can be
    // chosen, so that positions keep matching the list handed in.
    if (QNString::isEmpty(account.openid) || QNString::isEmpty(account.appid))
        return;
    // Server texts as plain text.
    m_title->setTextFormat(Qt::PlainText);
    m_subTitle->setTextFormat(Qt::PlainText);
    m_title->setText(account.nickname);
    m_subTitle->setText(account.wechatAccountName);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_avatar, account.headUrl);
}

void ECGroupWechatInfoCell::selected(bool on)
{
    m_rightIcon->setVisible(on);
}

void ECGroupWechatInfoCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int top = (height() - 50) / 2;
    m_avatar->setGeometry(20, top, 50, 50);
    // Texts start 10 after the avatar (20 + 50 + 10) and take at most half the screen, or less
    // where the tick needs room: 52 is its 22, the margin of 20 and a gap of 10. On a screen 375
    // wide the row is 335, so the width is the smaller of 187 and 203.
    const int textWidth = qMax(0, qMin(int(Style::screenWidth() / 2), width() - 80 - 52));
    m_title->setGeometry(80, top, textWidth, 25);
    m_subTitle->setGeometry(80, top + 25, textWidth, 25);
    m_rightIcon->setGeometry(width() - 20 - 22, (height() - 22) / 2, 22, 22);
}

// ---- account list

ECGroupBuyWechatInfoListView::ECGroupBuyWechatInfoListView(QWidget *parent) : QWidget(parent)
{
    wechatPopCard(this);
    m_title = wechatPopLabel(QStringLiteral("选定保存后即会生效，请谨慎操作"), Style::kWarningColor, Style::font(14), Qt::AlignCenter, this);
    m_list = new QScrollArea(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size setWechatInfoList gives it; once that is higher than the list's
    // area, the list scrolls.
    m_list->setWidgetResizable(false);
    m_list->setStyleSheet(QStringLiteral("QScrollArea { background: #%1; }").arg(QLatin1String(Style::kCardColor)));
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    m_content = new QWidget;
    m_content->setStyleSheet(QStringLiteral("background: #%1;").arg(QLatin1String(Style::kCardColor)));
    m_list->setWidget(m_content);
    m_cancel = wechatPopButton(QStringLiteral("取消"), Style::kHintColor, Style::kCardColor, Style::kLineColor, this);
    m_submit = wechatPopButton(QStringLiteral("确定"), Style::kButtonTitleWhite, Style::kBlueColor, Style::kBlueColor, this);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (cancleBlock)
            cancleBlock();
    });
    connect(m_submit, &QPushButton::clicked, this, [this] {
        // 0 means that nothing has been chosen, as tags start at kFirstTag. The pop-up then asks
        // for a choice and calls nothing; otherwise tag 546, for example, is reported as position
        // 2.
        if (m_selectedIndex == 0) {
            QNSVP::showSVPWithType(1, QStringLiteral("请先选择相应的分账账户"), 2, false, nullptr);
            return;
        }
        if (callBackBlock)
            callBackBlock(m_selectedIndex - kFirstTag);
    });
}

QSize ECGroupBuyWechatInfoListView::sizeFor(double screenWidth, qsizetype accounts)
{
    // Each row takes 100: 90 for itself and 10 below it. The list's area is 115 less than the
    // pop-up, so two accounts give 320 in all and an area of 205 for 200 of rows, without
    // scrolling; five give 440 and an area of 325 for 500 of rows, which scroll.
    const int rows = accounts >= 4 ? 320 : int(100 * qMax<qsizetype>(0, accounts));
    return {wechatPopWidth(screenWidth), 120 + rows};
}

void ECGroupBuyWechatInfoListView::setWechatInfoList(const QList<ECGroupWechatInfoModel> &accounts)
{
    // Leaves m_selectedIndex at 0 in a new view, so the confirm button asks for a choice; it also
    // keeps first() below off an empty list.
    if (accounts.isEmpty())
        return;
    // The pop-up is 20 narrower than the screen and the list another 20 narrower than the pop-up,
    // so the rows fill the list's width.
    const int rowWidth = int(Style::screenWidth()) - 40;
    m_content->resize(rowWidth, int(100 * accounts.size()));
    for (int i = 0; i < accounts.size(); ++i) {
        auto *row = new ECGroupWechatInfoCell(m_content);
        row->setGeometry(0, 100 * i, rowWidth, 90);
        row->setProperty("tag", kFirstTag + i);
        row->setCellData(accounts.at(i));
        // The row has no click handling of its own, so this invisible button of the same size lies
        // above it and takes the taps. It is the row's sibling, hence the raise().
        auto *mask = new QPushButton(m_content);
        mask->setFlat(true);
        mask->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        mask->setGeometry(row->geometry());
        mask->setProperty("tag", kFirstTag + i);
        const int tag = kFirstTag + i;
        connect(mask, &QPushButton::clicked, this, [this, tag] { maskBtnEvent(tag); });
        // Widgets added to a parent that is already visible stay hidden until shown.
        row->show();
        mask->show();
        mask->raise();
        m_cells.append(row);
        m_masks.append(mask);
    }
    // The tick and m_selectedIndex are set together, as in maskBtnEvent, so that the confirm
    // button reports the row the user sees ticked.
    m_cells.first()->selected(true);
    m_selectedIndex = kFirstTag;
}

// Only moves the choice; callBackBlock hears of it when the confirm button is clicked. Comparing
// every row's tag clears the old tick and sets the new one in one pass.
void ECGroupBuyWechatInfoListView::maskBtnEvent(int tag)
{
    m_selectedIndex = tag;
    for (ECGroupWechatInfoCell *row : std::as_const(m_cells))
        row->selected(row->property("tag").toInt() == tag);
}

void ECGroupBuyWechatInfoListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_title->setGeometry(0, 15, width(), 25);
    // The 60 kept free below the list are the button's 40, its bottom margin of 10 and a gap of
    // 10.
    m_list->setGeometry(10, 55, width() - 20, qMax(0, height() - 55 - 60));
    const int button = (width() - 30) / 2;
    m_cancel->setGeometry(10, height() - 10 - 40, button, 40);
    m_submit->setGeometry(width() - 10 - button, height() - 10 - 40, button, 40);
}

#include "moc_ECGroupBuyWechatInfoViews.cpp"
