/*
 * Builds and runs an alert card with an optional title, message, background picture and up to two
 * buttons. The shorter factories fill in defaults and end in the longest one, which stores the
 * texts before building the views, because the builders read them once. Geometry is left to
 * placeCard, which runs after presentation and on each resize once the card exists. A button click
 * travels through handleClickButton, which dismisses the alert and then hands the button's tag to
 * the completion block. The alert presented last is remembered in a shared guarded pointer.
 */
#include "ECAlertController.h"
#include "QNRoundedBox.h"

#include "ECAlertStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <memory>

namespace {
// The QPointer turns null when the alert is deleted, so the shared entry cannot dangle.
QPointer<ECAlertController> &ecAlertLastPresented()
{
    static QPointer<ECAlertController> alert;
    return alert;
}

QFont ecAlertFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Alpha is written only when it matters: opaque black gives "#000000", black with alpha 128 gives
// "#80000000", in Qt's order with alpha first.
QString ecAlertCss(const QColor &color)
{
    return color.name(color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}

// The message as markup: escaped, with the first occurrence of the highlight coloured.
QString ecAlertMessageMarkup(const QString &message, const QString &highlight)
{
    // The search runs on the raw text, before escaping, so a highlight containing "&" or "<" is
    // still found. An empty highlight is ruled out first, because indexOf would report it at
    // position 0.
    const int at = highlight.isEmpty() ? -1 : message.indexOf(highlight);
    if (at < 0)
        return message.toHtmlEscaped();
    // For "Pay 5 now" with highlight "5", at is 4 and the parts are "Pay ", the coloured "5" and "
    // now". Each part is escaped on its own, so only the span is markup. The two-argument arg()
    // fills both places at once, so a "%1" inside the highlight stays as text.
    return message.left(at).toHtmlEscaped()
         + QStringLiteral("<span style=\"color:%1;\">%2</span>")
               .arg(ecAlertCss(ECAlertStyle::hex(ECAlertStyle::kMainHex)), highlight.toHtmlEscaped())
         + message.mid(at + highlight.size()).toHtmlEscaped();
}
} // namespace

ECAlertController::ECAlertController()
{
}

void ECAlertController::viewDidLoad()
{
    ECBasePresentViewController::viewDidLoad();
    setIsTouchBlankViewDismiss(false);
}

ECAlertController *ECAlertController::alertControllerWithTitle(
    const QString &title, const QString &message, const QString &backgroundImg, const QString &highlightMessage,
    const QString &cancelButtonTitle, qint64 cancelButtonType, const QString &confirmButtonTitle,
    qint64 confirmButtonType, bool isTouchBlankViewDismiss, CompletionBlock completionBlock)
{
    auto *alert = new ECAlertController();
    // The load comes before the caller's choice is stored: viewDidLoad turns dismissal by a blank
    // touch off, and running later it would overwrite that choice.
    alert->loadViewIfNeeded();
    alert->m_titleText = title;
    alert->m_message = message;
    alert->m_backImageName = backgroundImg;
    alert->m_highlightMessage = highlightMessage;
    alert->m_cancelButtonTitle = cancelButtonTitle;
    alert->m_cancelButtonType = cancelButtonType;
    alert->m_confirmButtonTitle = confirmButtonTitle;
    alert->m_confirmButtonType = confirmButtonType;
    alert->setIsTouchBlankViewDismiss(isTouchBlankViewDismiss);
    alert->m_completionBlock = std::move(completionBlock);
    // The order sets both stacking and parents: picture and veil are created before the card and
    // lie below it, and the button bar and labels need the card as their parent.
    alert->addBgckImageView();
    alert->addContainerView();
    alert->addBottomView();
    alert->addContentView();
    return alert;
}

// Has no background picture, and a touch on the blank area does not dismiss the alert.
ECAlertController *ECAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                               const QString &highlightMessage,
                                                               const QString &cancelButtonTitle,
                                                               qint64 cancelButtonType,
                                                               const QString &confirmButtonTitle,
                                                               qint64 confirmButtonType,
                                                               CompletionBlock completionBlock)
{
    return alertControllerWithTitle(title, message, QString(), highlightMessage, cancelButtonTitle, cancelButtonType,
                                    confirmButtonTitle, confirmButtonType, false, std::move(completionBlock));
}

// With an empty highlight the whole message is shown as escaped text in one colour.
ECAlertController *ECAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                               const QString &cancelButtonTitle,
                                                               qint64 cancelButtonType,
                                                               const QString &confirmButtonTitle,
                                                               qint64 confirmButtonType,
                                                               CompletionBlock completionBlock)
{
    return alertControllerWithTitle(title, message, QString(), QString(), cancelButtonTitle, cancelButtonType,
                                    confirmButtonTitle, confirmButtonType, false, std::move(completionBlock));
}

// The empty cancel title means that no cancel button is built, so the cancel type 0 has no effect
// and a click on the remaining button reports tag 1.
ECAlertController *ECAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                               const QString &confirmButtonTitle,
                                                               qint64 confirmButtonType,
                                                               CompletionBlock completionBlock)
{
    return alertControllerWithTitle(title, message, QString(), QString(), QString(), 0, confirmButtonTitle,
                                    confirmButtonType, false, std::move(completionBlock));
}

// The single-button form that leaves dismissal by a blank touch to the caller.
ECAlertController *ECAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                               const QString &confirmButtonTitle,
                                                               qint64 confirmButtonType, bool isTouchBlankViewDismiss,
                                                               CompletionBlock completionBlock)
{
    return alertControllerWithTitle(title, message, QString(), QString(), QString(), 0, confirmButtonTitle,
                                    confirmButtonType, isTouchBlankViewDismiss, std::move(completionBlock));
}

// Here the third string is the background picture and the fourth the confirm title, unlike in the
// other single-button forms.
ECAlertController *ECAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                               const QString &backgroundImg,
                                                               const QString &confirmButtonTitle,
                                                               qint64 confirmButtonType,
                                                               CompletionBlock completionBlock)
{
    return alertControllerWithTitle(title, message, backgroundImg, QString(), QString(), 0, confirmButtonTitle,
                                    confirmButtonType, false, std::move(completionBlock));
}

// The picture label and the half-transparent veil over it are created even without a picture name,
// but then stay hidden. Both are sized later, in placeCard.
void ECAlertController::addBgckImageView()
{
    m_bgckImageView = new QLabel(this);
    m_bgckImageView->setObjectName(QStringLiteral("ECAlertBackImage"));
    m_bgckImageView->setScaledContents(true);
    m_veil = new QWidget(this);
    m_veil->setObjectName(QStringLiteral("ECAlertVeil"));
    m_veil->setAttribute(Qt::WA_StyledBackground, true);
    m_veil->setStyleSheet(QStringLiteral("#ECAlertVeil { background: rgba(0, 0, 0, 128); }"));
    const bool shown = !m_backImageName.isEmpty();
    if (shown)
        m_bgckImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_backImageName)));
    m_bgckImageView->setVisible(shown);
    m_veil->setVisible(shown);
}

void ECAlertController::addContainerView()
{
    // Replaces the base's darker mask.
    setMaskColor(ECAlertStyle::kAlertMaskColor);
    m_containerView = new QWidget(this);
    m_containerView->setObjectName(QStringLiteral("ECAlertCard"));
    m_containerView->setAttribute(Qt::WA_StyledBackground, true);
    m_containerView->setStyleSheet(
        QStringLiteral("#ECAlertCard { background: white; border-radius: %1px; }").arg(ECAlertStyle::kCardRadius));
    m_containerView->show();
}

// An empty title leaves out its button, and placeCard adapts to one or two. The tags given here, 0
// for cancel and 1 for confirm, are the values the completion block receives and buttonWithTag
// looks up.
void ECAlertController::addBottomView()
{
    m_bottomView = new QWidget(m_containerView);
    m_bottomView->setObjectName(QStringLiteral("ECAlertButtonBar"));
    if (!m_cancelButtonTitle.isEmpty())
        m_cancelButton = createButtonWithTitle(m_cancelButtonTitle, m_cancelButtonType, 0);
    if (!m_confirmButtonTitle.isEmpty())
        m_confirmButton = createButtonWithTitle(m_confirmButtonTitle, m_confirmButtonType, 1);
}

void ECAlertController::addContentView()
{
    if (!m_titleText.isEmpty()) {
        m_titleLabel = new QLabel(m_titleText, m_containerView);
        // Plain text keeps Qt from guessing the format, so a title that contains tags shows them
        // literally.
        m_titleLabel->setTextFormat(Qt::PlainText);
        m_titleLabel->setFont(ecAlertFont(18, true));
        m_titleLabel->setStyleSheet(
            QStringLiteral("color: %1;").arg(ecAlertCss(ECAlertStyle::hex(ECAlertStyle::kTitleHex))));
        m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_titleLabel->setWordWrap(true);
    }
    if (!m_message.isEmpty()) {
        // The highlight is the alert's own markup around escaped text.
        auto *message = new QNMarkupLabel(QNMarkup::composedRules(), m_containerView);
        // placeCard copies this spacing and minimum line height to its measuring label, so changes
        // made here carry over to the two-line limit.
        message->setLineSpacing(5);
        message->setMinimumLineHeight(22.5);
        m_messageLabel = message;
        m_messageLabel->setText(ecAlertMessageMarkup(m_message, m_highlightMessage));
        m_messageLabel->setFont(ecAlertFont(15, false));
        m_messageLabel->setStyleSheet(
            QStringLiteral("color: %1;").arg(ecAlertCss(ECAlertStyle::hex(ECAlertStyle::kMessageHex))));
        m_messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_messageLabel->setWordWrap(true);
    }
}

// The type selects the colours: 1 is white with main-colour border and text, 2 is filled with the
// main colour and has white text, 3 is light blue with main-colour text. Other values, 0 among
// them, keep the white button with a grey border and title-coloured text.
QPushButton *ECAlertController::createButtonWithTitle(const QString &title, qint64 type, qint64 tag)
{
    auto *button = new QPushButton(title, m_bottomView);
    const QColor main = ECAlertStyle::hex(ECAlertStyle::kMainHex);
    QColor background = Qt::white;
    QColor border = ECAlertStyle::hex(ECAlertStyle::kGrayBorderHex);
    QColor text = ECAlertStyle::hex(ECAlertStyle::kTitleHex);
    if (type == 1) {
        border = main;
        text = main;
    } else if (type == 2) {
        background = main;
        border = main;
        text = Qt::white;
    } else if (type == 3) {
        background = ECAlertStyle::kLightBlueButtonColor;
        border = background;
        text = main;
    }
    button->setFont(ecAlertFont(15, false));
    // The style sheet draws no border, because the thin one is applied separately below with the
    // same radius.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px; }")
            .arg(ecAlertCss(background), ecAlertCss(text))
            .arg(ECAlertStyle::kButtonRadius));
    // A border half a point wide.
    QNRoundedBox::apply(button, {double(ECAlertStyle::kButtonRadius), QColor(), 0.5, QColor(ecAlertCss(border)), false});
    button->setProperty("tag", tag);
    connect(button, &QPushButton::clicked, this, [this, tag] { handleClickButton(tag); });
    return button;
}

// Null for other tags, and also for a button whose title was empty.
QPushButton *ECAlertController::buttonWithTag(qint64 tag) const
{
    return tag == 0 ? m_cancelButton : tag == 1 ? m_confirmButton : nullptr;
}

// Looks only at the alert presented last: once that one is hidden or deleted the answer is null,
// even if an earlier alert is still on screen.
ECAlertController *ECAlertController::lastPresented()
{
    ECAlertController *alert = ecAlertLastPresented();
    // Until it has left the screen, so a caller can wait for the close to end.
    return alert && alert->isVisible() ? alert : nullptr;
}

void ECAlertController::show()
{
    ECBasePresentViewController::show();
    // The alert is recorded and laid out only if the base class really presented it; placeCard
    // then works from the widget's current size.
    if (isPresented()) {
        ecAlertLastPresented() = this;
        placeCard();
    }
}

void ECAlertController::showFromParentVC(QWidget *parentVC)
{
    ECBasePresentViewController::showFromParentVC(parentVC);
    if (isPresented()) {
        ecAlertLastPresented() = this;
        placeCard();
    }
}

void ECAlertController::handleClickButton(qint64 tag)
{
    // A click on an alert that is no longer presented is dropped, so it neither starts another
    // dismissal nor reports a tag.
    if (!isPresented())
        return;
    // The completion may run after the alert has been deleted, so it holds a guarded pointer and
    // tests it before touching the member.
    QPointer<ECAlertController> self(this);
    // Read when used: the page may have replaced it since the alert was built.
    dismissWithCompletion([self, tag] {
        if (self && self->m_completionBlock)
            self->m_completionBlock(tag);
    });
}

// Stacks the texts and the button bar from top to bottom, then centres the card vertically. With a
// title 25 high and a message 45 high, the title is at y = 30, the message at 30 + 25 + 15 = 70
// and the bar at 70 + 45 + 20 = 135. Without the message the bar is at 30 + 25 + 20 = 75.
void ECAlertController::placeCard()
{
    if (m_bgckImageView)
        m_bgckImageView->setGeometry(rect());
    if (m_veil)
        m_veil->setGeometry(rect());
    const int cardWidth = width() - 2 * ECAlertStyle::kCardInset;
    // Leaves 15 on each side of the text, matching the x position of both labels.
    const int textWidth = cardWidth - 30;
    int y = 30;
    auto textHeight = [textWidth](QLabel *label) {
        // At most two lines: the label is cut below the second, its text set from the top. Two
        // lines are measured in the label's own font and format.
        const bool markup = qobject_cast<QNMarkupLabel *>(label) != nullptr;
        // A throwaway label of the same kind is filled with two short lines and measured; the
        // unique_ptr deletes it when the call ends.
        std::unique_ptr<QLabel> probe(markup ? new QNMarkupLabel : new QLabel);
        probe->setFont(label->font());
        if (auto *lines = qobject_cast<QNMarkupLabel *>(label)) {
            auto *probeLines = static_cast<QNMarkupLabel *>(probe.get());
            // Without the label's own spacing and minimum height, the measured two lines would
            // differ from the real ones, and the cut could fall inside a line.
            probeLines->setLineSpacing(lines->lineSpacing());
            probeLines->setMinimumLineHeight(lines->minimumLineHeight());
        } else {
            probe->setTextFormat(Qt::PlainText);
        }
        probe->setWordWrap(true);
        probe->setText(markup ? QStringLiteral("字<br>字") : QStringLiteral("字\n字"));
        // The smaller height wins: a one-line text keeps its own height, and a text of three lines
        // gets the height of two.
        return qMin(label->heightForWidth(textWidth), probe->heightForWidth(textWidth));
    };
    if (m_titleLabel) {
        const int h = textHeight(m_titleLabel);
        m_titleLabel->setGeometry(15, y, textWidth, h);
        y += h + (m_messageLabel ? 15 : 20);
    }
    if (m_messageLabel) {
        const int h = textHeight(m_messageLabel);
        m_messageLabel->setGeometry(15, y, textWidth, h);
        y += h + 20;
    }
    // With no text at all the top margin of 30 goes too, and the card is just the button bar.
    if (!m_titleLabel && !m_messageLabel)
        y = 0;
    m_bottomView->setGeometry(0, y, cardWidth, ECAlertStyle::kBarHeight);
    // Three gaps of 10 surround two equal buttons. A card 300 wide gives 135 each: cancel covers
    // 10 to 145 and confirm starts at 155. With an odd width the leftover pixel goes into the
    // middle gap, since confirm is placed from the right edge.
    const int both = (cardWidth - 3 * 10) / 2;
    if (m_cancelButton && m_confirmButton) {
        m_cancelButton->setGeometry(10, 10, both, 40);
        m_confirmButton->setGeometry(cardWidth - 10 - both, 10, both, 40);
    } else if (QPushButton *only = m_cancelButton ? m_cancelButton : m_confirmButton) {
        // A lone button of either kind takes the full width less 10 on each side.
        only->setGeometry(10, 10, cardWidth - 20, 40);
    }
    const int cardHeight = y + ECAlertStyle::kBarHeight;
    m_containerView->setGeometry(ECAlertStyle::kCardInset, (height() - cardHeight) / 2, cardWidth, cardHeight);
    m_containerView->raise();
}

void ECAlertController::resizeEvent(QResizeEvent *event)
{
    ECBasePresentViewController::resizeEvent(event);
    // A resize can arrive before the factory has built the card, when there is nothing to place
    // yet. Later ones also stretch the picture and the veil to the new size.
    if (m_containerView)
        placeCard();
}

#include "moc_ECAlertController.cpp"
