/*
 * Provides the rows of the community editor and the sheet for choosing the pay type. The cells are
 * filled from a row's data and keep no edits of their own: typed text, switch changes and taps go
 * out through function members such as inputBlock, and the receiver decides what to store. Each
 * cell lays itself out in place(), which runs on resize and again after changes that move or swap
 * its parts. The sheet slides in over the key window, reports a choice at most once and deletes
 * itself after sliding out.
 */
#include "ECGroupBuyEditInfoCells.h"

#include "CALayer_PZ.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"
#include "UIImageView_QNExtension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
// Shared by the text row and the arrow row so that their values line up: both start at 15 + 100 +
// 10 = 125.
constexpr int kEditKeyWidth = 100;

// Plain text is forced because QLabel would otherwise interpret a value that looks like markup.
// Mouse events pass through the label, so a tap on it still reaches the row.
QLabel *editInfoLabel(QWidget *parent, double size, const QString &colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(Style::font(size));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return label;
}

QWidget *editInfoLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    Style::paint(line, Style::hex(QString::fromLatin1(Style::kLineColor)));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

QLabel *editInfoArrow(QWidget *parent)
{
    auto *arrow = new QLabel(parent);
    arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_cell_arrow_right"), QSize(16, 16))));
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    return arrow;
}

// A cell that has no width yet is laid out for the screen's width, and heights fall back to 50 in
// the same way.
int editInfoWidth(const QWidget *w) { return w->width() > 0 ? w->width() : int(Style::screenWidth()); }

// The field reports its whole text once editing stops, for whatever reason.
class ECGbeLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    std::function<void()> ended;

protected:
    // The base class finishes its own handling first, then the text is reported. Losing focus is
    // enough, so the report can come with unchanged text and more than once.
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        if (ended)
            ended();
    }
};
} // namespace

// ---- text or switch row

ECGroupBuyEditInfoListCell::ECGroupBuyEditInfoListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_keyLabel(editInfoLabel(contentView(), 15, Style::sheetColour(Style::kTitleColor)))
    , m_statusBtn(new QPushButton(contentView()))
    , m_line(editInfoLine(contentView()))
{
    Style::paint(contentView(), Qt::white);
    // Created after the separator line and therefore stacked above it, which is why place() raises
    // the line.
    auto *field = new ECGbeLineEdit(contentView());
    m_valueTF = field;
    m_valueTF->setFont(Style::font(15));
    m_valueTF->setFrame(false);
    m_valueTF->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->ended = [this] {
        if (inputBlock)
            inputBlock(m_valueTF->text());
    };
    // Return ends editing; the report follows from losing focus.
    connect(m_valueTF, &QLineEdit::returnPressed, this, [this] { m_valueTF->clearFocus(); });
    // textEdited is emitted for the user's edits only, so the setText() calls in loadData() and
    // cardEdited() do not come back here.
    connect(m_valueTF, &QLineEdit::textEdited, this, &ECGroupBuyEditInfoListCell::cardEdited);
    m_statusBtn->setCheckable(true);
    m_statusBtn->setAccessibleName(QStringLiteral("开关"));
    m_statusBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 13px; background: %1; }"
                                              "QPushButton:checked { background: %2; }")
                                   .arg(Style::sheetColour(Style::kLineColor), Style::theme("kMain_one").name()));
    m_statusBtn->hide();
    // clicked, unlike toggled, is not emitted by setChecked(), so filling the row does not report
    // a switch change.
    connect(m_statusBtn, &QPushButton::clicked, this, [this](bool on) {
        if (clickBlock)
            clickBlock(on);
    });
}

// Groups the text as 5-4-4-4-3 and moves the caret with it. The caret is remembered as the number
// of non-space characters before it, since spaces may come or go. For "622021" with the caret at
// 6, six characters are counted; in "62202 1" the sixth ends at position 7, so the caret becomes
// 7. A null caret skips both counts.
QString ECGroupBuyEditInfoListCell::groupedCard(const QString &text, int *caret)
{
    int kept = 0;
    for (int i = 0; caret && i < qMin(*caret, int(text.size())); ++i)
        if (text.at(i) != QLatin1Char(' '))
            ++kept;
    const QString grouped = QNString::whiteSpceTextWithFormat(QStringLiteral("54443"), text);
    if (caret) {
        int pos = 0;
        for (int seen = 0; pos < grouped.size() && seen < kept; ++pos)
            if (grouped.at(pos) != QLatin1Char(' '))
                ++seen;
        *caret = pos;
    }
    return grouped;
}

// Keeps the card number grouped while it is typed. Qt passes only the new text, so m_cardText
// holds the previous one for comparison; it is updated for other rows too, which then return at
// once.
void ECGroupBuyEditInfoListCell::cardEdited(const QString &text)
{
    const QString before = m_cardText;
    m_cardText = text;
    if (!m_row || m_row->key != QStringLiteral("卡号"))
        return;
    // What the edit put in: the text between the parts the old and new text share.
    int prefix = 0;
    while (prefix < before.size() && prefix < text.size() && before.at(prefix) == text.at(prefix))
        ++prefix;
    // The suffix may not reach into the prefix, or repeated digits would be counted twice. From
    // "11" to "111" the prefix is 2 and the suffix is held at 0, so one character counts as
    // inserted.
    int suffix = 0;
    while (suffix < before.size() - prefix && suffix < text.size() - prefix
           && before.at(before.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    // A deletion is taken as it is: the spaces stay until the next character regroups the text.
    if (text.size() - prefix - suffix <= 0)
        return;
    // A full field (20 characters and their four spaces) takes nothing more.
    if (before.size() >= 24) {
        m_cardText = before;
        m_valueTF->setText(before);
        // setText() puts the caret at the end; it goes back to where the refused text was entered.
        m_valueTF->setCursorPosition(prefix);
        return;
    }
    // Typed or pasted at the caret (not at the end: the leader's caret is where the text goes),
    // then the whole text regrouped; a paste is taken whole.
    int caret = m_valueTF->cursorPosition();
    const QString grouped = groupedCard(text, &caret);
    m_cardText = grouped;
    // Already grouped: the field is left alone, and with it the caret Qt has set.
    if (grouped == text)
        return;
    m_valueTF->setText(grouped);
    m_valueTF->setCursorPosition(caret);
}

// Fills the row and clears the placeholder, so setPlaceholder() must be called after this. Whether
// the switch is shown is not part of the row's data: the cell keeps its last setting until
// setIsShowBtn() is called.
void ECGroupBuyEditInfoListCell::loadData(const ECGroupBuyEditInfoListCellDataPtr &row)
{
    m_row = row;
    m_keyLabel->setText(row ? row->key : QString());
    m_valueTF->setText(row ? row->value : QString());
    // The comparison in cardEdited() must start from this row's text, not from the text of the row
    // shown before.
    m_cardText = m_valueTF->text();
    m_valueTF->setPlaceholderText(QString());
    m_valueTF->setAccessibleName(row ? row->key : QString());
    m_statusBtn->setAccessibleName(row ? row->key : QString());
    setIsShowBtn(m_showBtn);
}

void ECGroupBuyEditInfoListCell::setPlaceholder(const QString &placeholder) { m_valueTF->setPlaceholderText(placeholder); }

// Shows either the field or the switch. The hidden field still carries the value, and the switch
// is on only when that text is "1", so the text has to be set before this runs.
void ECGroupBuyEditInfoListCell::setIsShowBtn(bool show)
{
    m_showBtn = show;
    m_valueTF->setVisible(!show);
    m_statusBtn->setVisible(show);
    m_statusBtn->setChecked(show && m_valueTF->text() == QLatin1String("1"));
    place();
}

bool ECGroupBuyEditInfoListCell::isOn() const { return m_statusBtn->isChecked(); }

void ECGroupBuyEditInfoListCell::showLine(bool show) { m_line->setVisible(show); }

void ECGroupBuyEditInfoListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyEditInfoListCell::place()
{
    const int w = editInfoWidth(this);
    const int h = height() > 0 ? height() : 50;
    // With a switch the title may use nearly the whole row: at width 375 it gets 275 and ends at
    // 290, before the switch at 314. With a field it keeps its fixed column.
    const int keyWidth = m_showBtn ? w - 100 : kEditKeyWidth;
    m_keyLabel->setGeometry(15, 0, keyWidth, h);
    m_valueTF->setGeometry(15 + kEditKeyWidth + 10, 0, qMax(40, w - 15 - kEditKeyWidth - 10 - 15), h);
    m_statusBtn->setGeometry(w - 15 - 46, (h - 26) / 2, 46, 26);
    m_line->setGeometry(15, h - 1, w - 30, 1);
    // The field spans the row's height: the line is drawn over it, not hidden under it.
    m_line->raise();
}

// ---- value row with an arrow

ECGroupBuyEditInfoListJumpCell::ECGroupBuyEditInfoListJumpCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_keyLabel(editInfoLabel(contentView(), 15, Style::sheetColour(Style::kTitleColor)))
    , m_valueLabel(editInfoLabel(contentView(), 15, Style::sheetColour(Style::kValueColor)))
    , m_arrow(editInfoArrow(contentView()))
    , m_line(editInfoLine(contentView()))
{
    Style::paint(contentView(), Qt::white);
    m_valueLabel->setWordWrap(true);
    // 15 + 100 + 10 + 5 + 22 + 15 around the value.
    m_valueLabel->setMaximumWidth(int(Style::screenWidth()) - 167);
}

void ECGroupBuyEditInfoListJumpCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the table must pass this cell no other kind of model.
    const auto row = std::static_pointer_cast<ECGroupBuyEditInfoListCellData>(model);
    m_keyLabel->setText(row ? row->key : QString());
    m_valueLabel->setText(row ? row->value : QString());
    place();
}

void ECGroupBuyEditInfoListJumpCell::hiddenRightImage(bool hide)
{
    m_iconWidth = hide ? 0 : 22;
    m_arrow->setVisible(!hide);
    place();
}

void ECGroupBuyEditInfoListJumpCell::showLine(bool show) { m_line->setVisible(show); }

void ECGroupBuyEditInfoListJumpCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyEditInfoListJumpCell::place()
{
    const int w = editInfoWidth(this);
    const int h = height() > 0 ? height() : 50;
    m_keyLabel->setGeometry(15, 0, kEditKeyWidth, h);
    const int left = 15 + kEditKeyWidth + 10;
    m_valueLabel->setGeometry(left, 0, qMax(40, w - left - 5 - m_iconWidth - 15), h);
    m_arrow->setGeometry(w - 15 - 22, (h - 22) / 2, 22, 22);
    m_line->setGeometry(15, h - 1, w - 30, 1);
}

// ---- detailed address, typed in place

ECGroupBuyEditInfoListAddressCell::ECGroupBuyEditInfoListAddressCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_valueLabel(editInfoLabel(contentView(), 15, Style::theme("kMain_three").name()))
    , m_inputTV(new QPlainTextEdit(contentView()))
    , m_selectImageBtn(new QPushButton(contentView()))
    , m_line(editInfoLine(contentView()))
{
    Style::paint(contentView(), Qt::white);
    m_valueLabel->setWordWrap(true);
    m_valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_inputTV->setFont(Style::font(15));
    {
        QPalette palette = m_inputTV->palette();
        palette.setColor(QPalette::Text, Style::theme("kMain_three"));
        m_inputTV->setPalette(palette);
    }
    m_inputTV->setFrameShape(QFrame::NoFrame);
    // Label and editor share one rectangle; without the document's default margin the text does
    // not shift when editing starts.
    m_inputTV->document()->setDocumentMargin(0);
    m_inputTV->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputTV->setAccessibleName(QStringLiteral("详细地址"));
    // The cell watches the editor's Return key and loss of focus in eventFilter().
    m_inputTV->installEventFilter(this);
    m_selectImageBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_cell_arrow_right"), QSize(16, 16)))));
    m_selectImageBtn->setFlat(true);
    m_selectImageBtn->setAccessibleName(QStringLiteral("定位"));
    m_selectImageBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_selectImageBtn, &QPushButton::clicked, this, [this] {
        // Typed text is reported before the location is asked for. If the click already took the
        // focus from the editor, the input has ended and isTyping() is false, so it is not
        // reported twice.
        endInput(isTyping());
        if (selectAddressBlock)
            selectAddressBlock();
    });
    // Sets the resting state, label shown and editor hidden. The explicit hide also stops Qt from
    // showing the editor together with the cell.
    endInput(false);
}

// Only the label is filled; an editor in use keeps its text, so a refill does not overwrite what
// is being typed.
void ECGroupBuyEditInfoListAddressCell::dataFill(const QNBaseModelPtr &model)
{
    m_row = std::static_pointer_cast<ECGroupBuyEditInfoListCellData>(model);
    const QString value = m_row ? m_row->value : QString();
    m_valueLabel->setText(value);
    m_valueLabel->setStyleSheet(QStringLiteral("color: %1;")
                                    .arg(value.isEmpty() ? Style::sheetColour(Style::kPlaceholderColor) : Style::theme("kMain_three").name()));
    place();
}

// Asks for isHidden(), not isVisible(), so that the answer depends on the editor alone and not on
// whether the cell is on screen.
bool ECGroupBuyEditInfoListAddressCell::isTyping() const { return !m_inputTV->isHidden(); }

// Starts from the row's stored value, not from the editor's last text, with the caret behind the
// last character.
void ECGroupBuyEditInfoListAddressCell::startInput()
{
    m_valueLabel->hide();
    m_inputTV->setPlainText(m_row ? m_row->value : QString());
    m_inputTV->show();
    m_inputTV->setFocus(Qt::OtherFocusReason);
    m_inputTV->moveCursor(QTextCursor::End);
}

// Returns to the label and, if asked, reports the text once. The label still shows the old value
// afterwards: the new one appears when the receiver has the cell filled again.
void ECGroupBuyEditInfoListAddressCell::endInput(bool report)
{
    if (m_ending)
        return;
    // Hiding the editor and clearing its focus can send a focus-out event back through
    // eventFilter(); the flag keeps that from ending the input a second time.
    m_ending = true;
    // Read before the hide, since isTyping() is false from then on.
    const bool wasTyping = isTyping();
    m_inputTV->hide();
    m_valueLabel->show();
    m_inputTV->clearFocus();
    m_ending = false;
    // Comes last, when the cell is already at rest, so the receiver may refill it from inside the
    // call.
    if (report && wasTyping && inputBlock)
        inputBlock(m_inputTV->toPlainText());
}

bool ECGroupBuyEditInfoListAddressCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_inputTV) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Return finishes the input instead of entering a line break.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                endInput(true);
                // True swallows the key, so the editor never sees it; the loss of focus below is
                // passed on for the editor's own handling.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && isTyping() && !m_ending) {
            endInput(true);
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECGroupBuyEditInfoListAddressCell::showLine(bool show) { m_line->setVisible(show); }

// Measures the label's text, so the cell must be filled first. Text 40 high gives 40 + 30 + 1 =
// 71; a line of 20 or less gives the minimum of 51.
int ECGroupBuyEditInfoListAddressCell::heightForWidth(int width) const
{
    const int textW = qMax(40, width - 55);
    const QRect bounds = QFontMetrics(m_valueLabel->font())
                             .boundingRect(QRect(0, 0, textW, 10000), Qt::TextWordWrap, m_valueLabel->text());
    return qMax(50, bounds.height() + 30) + 1;
}

void ECGroupBuyEditInfoListAddressCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyEditInfoListAddressCell::place()
{
    const int w = editInfoWidth(this);
    const int h = height() > 0 ? height() : 50;
    const QRect text(15, 10, qMax(40, w - 55), qMax(20, h - 20));
    m_valueLabel->setGeometry(text);
    m_inputTV->setGeometry(text);
    m_selectImageBtn->setGeometry(w - 15 - 30, (h - 30) / 2, 30, 30);
    m_line->setGeometry(15, h - 1, w - 30, 1);
}

// ---- bound WeChat account

ECGroupBuyweChatColleCell::ECGroupBuyweChatColleCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_icon(new QLabel(contentView()))
    , m_cellTitle(editInfoLabel(contentView(), 15, Style::sheetColour(Style::kTitleColor)))
    , m_userName(editInfoLabel(contentView(), 15, Style::sheetColour(Style::kValueColor)))
    , m_subName(editInfoLabel(contentView(), 14, Style::sheetColour(Style::kHintColor)))
    , m_update(editInfoLabel(contentView(), 15, Style::theme("kMain_one").name()))
    , m_lineView(new QNLineView(Style::hex(QString::fromLatin1(Style::kLineColor)), contentView(), 0.5))
{
    m_lineView->setEdge(Qt::BottomEdge);
    m_lineView->setAttribute(Qt::WA_TransparentForMouseEvents);
    Style::paint(contentView(), Qt::white);
    m_icon->setScaledContents(true);
    CALayer_PZ::setCornerRadius(m_icon, 18); // a round avatar
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_update->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_icon->hide();
    m_userName->hide();
    m_subName->hide();
}

// A row counts as bound when it has an openid. Then avatar, nickname and account name are shown
// with the offer to change; otherwise the title is shown with the offer to add. Both cases set
// every part's visibility, so a cell can go from one state to the other.
void ECGroupBuyweChatColleCell::setWechatColleCellData(const ECGroupBuyEditInfoListCellDataPtr &row)
{
    const bool bound = row && !QNString::isEmpty(row->openid);
    if (bound) {
        // The avatar's thumbnail (100 × 100 at quality 70), as the logo's.
        UIImageView_QNExtension::qn_setImageWithURLString(
            m_icon, UIImageView_ECExtension::thumbnailURLString(row->wechatIcon, QSizeF(100, 100), 70),
            QNImageAsset::imageNamed(QN_PICTURE("qn_public_image_placehoder"), QSize(36, 36)));
        m_userName->setText(row->wechatNickname);
        m_subName->setText(row->wechatAccountName);
        m_update->setText(QStringLiteral("更换账号"));
    } else {
        m_cellTitle->setText(QStringLiteral("微信账号"));
        m_update->setText(QStringLiteral("添加账号"));
    }
    m_icon->setVisible(bound);
    m_userName->setVisible(bound);
    m_subName->setVisible(bound);
    m_cellTitle->setVisible(!bound);
    place();
}

void ECGroupBuyweChatColleCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyweChatColleCell::place()
{
    const int w = editInfoWidth(this);
    const int h = height() > 0 ? height() : 50;
    const int screen = int(Style::screenWidth());
    m_icon->setGeometry(15, (h - 36) / 2, 36, 36);
    m_cellTitle->setGeometry(15, (h - 20) / 2, 70, 20);
    m_userName->setGeometry(15 + 36 + 10, (h - 36) / 2, screen / 2, 18);
    // Name and account name are each 18 high and together match the avatar: in a row 50 high they
    // start at 7 and 25.
    m_subName->setGeometry(15 + 36 + 10, (h - 36) / 2 + 36 - 18, screen / 2, 18);
    m_update->setGeometry(w - 15 - 70, (h - 20) / 2, 70, 20);
    // The line is as long as the screen less 15 on each side and is centred in the cell.
    m_lineView->setGeometry((w - (screen - 30)) / 2, h - 1, screen - 30, 1);
}

// ---- pay-type sheet

ECGroupBuyPayTypePopView::ECGroupBuyPayTypePopView(QWidget *parent)
    : QWidget(parent), m_panel(new QWidget(this)), m_bank(new QPushButton(QStringLiteral("银行卡"), m_panel))
    , m_alipay(new QPushButton(QStringLiteral("支付宝"), m_panel)), m_close(new QPushButton(QStringLiteral("取消"), m_panel))
{
    // Without this attribute the dim background of the style sheet would not be painted on a
    // QWidget subclass.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("ECGroupBuyPayTypePopView { background: rgba(0, 0, 0, 100); }"));
    Style::paint(m_panel, Qt::white);
    // The value handed to selectBlock, read back from the button that was clicked; buttonFor()
    // uses the same numbers.
    m_bank->setProperty("payMethod", 0);
    m_alipay->setProperty("payMethod", 1);
    for (QPushButton *button : {m_bank, m_alipay, m_close}) {
        button->setFont(Style::font(16));
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                              .arg(Style::sheetColour(Style::kTitleColor)));
    }
    for (QPushButton *button : {m_bank, m_alipay}) {
        connect(button, &QPushButton::clicked, this, [this, button] {
            // While the sheet slides out its buttons can still be hit; a second choice is dropped
            // here.
            if (m_hiding)
                return;
            // The sheet goes on to use itself after this call, so the receiver must not delete it
            // from inside.
            if (selectBlock)
                selectBlock(button->property("payMethod").toInt());
            showAnimate(false);
        });
    }
    connect(m_close, &QPushButton::clicked, this, [this] { showAnimate(false); });
    // Starts a full panel height below its open place, so the first animation brings it in from
    // under the edge.
    m_shift = panelHeight();
}

// Two rows of 45, a gap of 5 and the cancel row of 45 make 140; the extra 34 stays empty beneath
// them.
int ECGroupBuyPayTypePopView::panelHeight() { return 140 + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0); }

QPushButton *ECGroupBuyPayTypePopView::buttonFor(qint32 payMethod) const
{
    return payMethod == 0 ? m_bank : payMethod == 1 ? m_alipay : nullptr;
}

// The sheet becomes a child of the key window and covers it. Since setParent() hides a widget,
// show() follows it.
void ECGroupBuyPayTypePopView::show()
{
    if (QWidget *window = QNCommonTool::keyWindow()) {
        setParent(window);
        setGeometry(window->rect());
    }
    QWidget::show();
    raise();
    showAnimate(true);
}

// shift is how far the panel sits below its open place: 0 is open, panelHeight() is just out of
// sight. It is remembered so that a resize can place the panel again.
void ECGroupBuyPayTypePopView::placePanel(int shift)
{
    m_shift = shift;
    const int h = panelHeight();
    m_panel->setGeometry(0, height() - h + shift, width(), h);
    m_bank->setGeometry(0, 0, width(), 45);
    m_alipay->setGeometry(0, 45, width(), 45);
    m_close->setGeometry(0, 95, width(), 45);
}

void ECGroupBuyPayTypePopView::showAnimate(bool show)
{
    if (!show)
        m_hiding = true;
    // Placed for the current size first, because the animation takes its start from the panel's
    // position.
    placePanel(m_shift);
    auto *animation = new QPropertyAnimation(m_panel, "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(0.5));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(m_panel->pos());
    // With a layer 812 high and a panel of 174, the panel rests at 638 when open and at 812 when
    // closed.
    animation->setEndValue(QPoint(0, height() - panelHeight() + (show ? 0 : panelHeight())));
    QPointer<ECGroupBuyPayTypePopView> self(this);
    connect(animation, &QPropertyAnimation::finished, this, [self, show] {
        if (!self)
            return;
        self->m_shift = show ? 0 : panelHeight();
        if (!show) {
            self->hide();
            // A sheet serves one choice only: once it has slid out it is gone, and a pointer kept
            // to it must be a guarded one.
            self->deleteLater();
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECGroupBuyPayTypePopView::mousePressEvent(QMouseEvent *event)
{
    // A touch that reaches the layer (anywhere but on the panel's buttons, the panel's own
    // ground included) closes without a choice.
    if (!m_hiding)
        showAnimate(false);
    QWidget::mousePressEvent(event);
}

void ECGroupBuyPayTypePopView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanel(m_shift);
}

#include "moc_ECGroupBuyEditInfoCells.cpp"
