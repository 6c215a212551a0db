/*
 * Builds the panel once in viewDidLoad and afterwards moves it through a single number, the height
 * of its bottom edge above the overlay's bottom, which placePopView turns into geometry. Keyboard
 * signals choose a new height, moveBottomTo animates towards it, and a resize lays the panel out
 * again at the current height. Text is measured on insertion and once more on confirming, because
 * a replacement passes the first check unmeasured. Once m_finished is set, by a confirmed text or
 * a cancel, no further text reaches the block.
 */
#include "ECTagTextPopController.h"

#include "ECCustomerPickerStyle.h"
#include "ECEditGateTextField.h"
#include "PZViewAnimation.h"
#include "QNGeneralButtonsView.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "SoftKeyboard.h"
#include "UIAlertController_PZ.h"

#include <QLabel>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace ecPickerStyle = ECCustomerPickerStyle;

namespace {
bool ecTagTextIsBlank(const QString &text)
{
    // Only the plain space and the tab count as blank, so a full-width space makes the text valid.
    // An empty text never enters the loop and is blank too.
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return false;
    }
    return true;
}
} // namespace

ECTagTextPopController::ECTagTextPopController(QWidget *parent)
    : ECPresentationOverlay(ecPickerStyle::hex(ecPickerStyle::kPopDimHex), parent)
{
    setObjectName(QStringLiteral("ECTagTextPopController"));
}

ECTagTextPopController *ECTagTextPopController::popWithModel(const ECCTagsPageListModelPtr &model,
                                                             FinishedBlock finishedBlock)
{
    auto *pop = new ECTagTextPopController;
    pop->setModel(model);
    pop->setFinishedBlock(std::move(finishedBlock));
    return pop;
}

void ECTagTextPopController::setModel(const ECCTagsPageListModelPtr &model)
{
    m_model = model;
    // Before the view is loaded there is no label or field to write to, so the model is only
    // stored; viewDidLoad passes it through here again.
    if (!isViewLoaded())
        return;
    m_titleLabel->setText(model ? model->tagName : QString());
    const QString start = !model ? QString() : model->textTagContent.isEmpty() ? model->tagName : model->textTagContent;
    m_textField->setText(start);
}

int ECTagTextPopController::visibleLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at 0 and returns the end of each cluster, then -1 when none is left. "ab"
    // gives 1, 2, -1 and counts 2; an "e" followed by a combining accent is two QChars but gives
    // one boundary and counts 1.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

void ECTagTextPopController::viewDidLoad()
{
    insertBlankAreaButton();
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("tagTextPopView"));
    m_popView->setAutoFillBackground(true);
    ecPickerStyle::setBackground(m_popView, ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    m_popView->show();

    m_titleLabel = new QLabel(m_popView);
    m_titleLabel->setObjectName(QStringLiteral("tagTextTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ecPickerStyle::pickerFont(16, true));
    ecPickerStyle::setTextColor(m_titleLabel, ecPickerStyle::theme(ecPickerStyle::kMainTwoId));

    m_textField = new ECEditGateTextField(m_popView);
    m_textField->setObjectName(QStringLiteral("tagTextField"));
    m_textField->setFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_textField->setPlaceholderText(QStringLiteral("请输入标签值"));
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChangeCharacters(location, length, replacement);
    };

    m_cancelButton = new QNGeneralButtonsViewButton(m_popView);
    m_cancelButton->setObjectName(QStringLiteral("tagTextCancel"));
    m_cancelButton->setTitle(QStringLiteral("取消"));
    m_cancelButton->setTitleFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_cancelButton->setTitleColor(ecPickerStyle::theme(ecPickerStyle::kMainFourId));
    m_cancelButton->setLayerBackgroundColor(ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    m_cancelButton->setBorderColor(ecPickerStyle::hex(ecPickerStyle::kRowLineHex));
    m_cancelButton->setBorderWidth(1);
    connect(m_cancelButton, &QAbstractButton::clicked, this, [this] { onClickCancelAction(); });

    m_confirmButton = new QNGeneralButtonsViewButton(m_popView);
    m_confirmButton->setObjectName(QStringLiteral("tagTextConfirm"));
    m_confirmButton->setTitle(QStringLiteral("确定"));
    m_confirmButton->setTitleFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_confirmButton->setTitleColor(Qt::white);
    m_confirmButton->setLayerBackgroundColor(ecPickerStyle::theme(ecPickerStyle::kMainOneId));
    connect(m_confirmButton, &QAbstractButton::clicked, this, [this] { onClickConfirmAction(); });
    // Return takes the same path as the button, so both meet the same checks and the same
    // m_finished guard.
    connect(m_textField, &QLineEdit::returnPressed, this, [this] { onClickConfirmAction(); });

    const double screenHeight = QNScreen::mainScreenHeight();
    m_restingBCon = screenHeight / 2 - ecPickerStyle::kPopCentreOffset;
    m_popViewBCon = m_restingBCon;

    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    // The keyboard comes up from below the window's bottom and goes back there.
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this, [this](double height, double duration) {
        // Only the difference of the two values is used for the rise, so the screen height cancels
        // out and the panel is lifted by the keyboard's height plus the gap.
        const double bottom = QNScreen::mainScreenHeight();
        keyboardWillChange(bottom, bottom - height, duration);
    });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this, [this](double duration) {
        const double bottom = QNScreen::mainScreenHeight();
        // The 1 is no distance: it merely makes the first value smaller than the second, which
        // selects the way back to the resting height.
        keyboardWillChange(bottom - 1, bottom, duration);
    });
    setModel(m_model);
    placePopView();
}

void ECTagTextPopController::show()
{
    // The view must be loaded first, since the focus call below needs the field that viewDidLoad
    // creates.
    loadViewIfNeeded();
    if (!presentFrom(UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window()), true))
        return;
    m_textField->setFocus(Qt::OtherFocusReason);
}

bool ECTagTextPopController::shouldChangeCharacters(qsizetype location, qsizetype length,
                                                    const QString &replacement) const
{
    // Replacing selected text is always taken; "确定" judges the result.
    if (length > 0 || replacement.isEmpty())
        return true;
    // The whole resulting text is measured instead of adding lengths, because clusters can merge.
    // With 15 letters in the field another letter makes 16 and is refused, while a combining
    // accent joins its letter, stays at 15 and is taken.
    QString next = m_textField->text();
    next.insert(qBound(qsizetype(0), location, next.size()), replacement);
    return visibleLength(next) <= kTextMaxLength;
}

void ECTagTextPopController::keyboardWillChange(double fromTop, double toTop, double duration)
{
    // A top edge moving up means the keyboard is rising. From 800 to 500 the panel's bottom goes
    // to 300 plus the gap, an absolute height, so a repeated show signal doesn't add up.
    if (fromTop > toTop)
        moveBottomTo(fromTop - toTop + ecPickerStyle::kPopKeyboardGap, duration);
    else
        moveBottomTo(m_restingBCon, duration);
}

void ECTagTextPopController::moveBottomTo(double value, double duration)
{
    // Starts from the height the panel has now, so a move that begins halfway through another
    // doesn't jump. From 200 to 300, t = 0.5 gives 250.
    const double from = m_popViewBCon;
    QPointer<ECTagTextPopController> self(this);
    PZViewAnimation::animate(this, duration, [self, from, value](double t) {
        // The overlay deletes itself after closing, so a late animation step may find it gone.
        if (!self)
            return;
        self->m_popViewBCon = from + (value - from) * t;
        self->placePopView();
    });
}

void ECTagTextPopController::placePopView()
{
    // A resize can arrive before viewDidLoad has made the panel.
    if (!m_popView)
        return;
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    const int h = height() > 0 ? height() : int(QNScreen::mainScreenHeight());
    const int popWidth = qMax(0, w - 2 * ecPickerStyle::kPopWidthInset);
    // The stored height counts upwards while widget coordinates count downwards: in an overlay 800
    // high, a height of 300 puts the bottom edge at y = 500.
    const int bottom = h - int(std::lround(m_popViewBCon));
    m_popView->setGeometry(ecPickerStyle::kPopWidthInset, bottom - ecPickerStyle::kPopHeight, popWidth, ecPickerStyle::kPopHeight);
    const int inner = qMax(0, popWidth - 2 * ecPickerStyle::kSideInset);
    m_titleLabel->setGeometry(ecPickerStyle::kSideInset, 20, inner, 24);
    m_textField->setGeometry(ecPickerStyle::kSideInset, 64, inner, ecPickerStyle::kPopFieldHeight);
    // The confirm button takes what the halving leaves over: if 301 pixels remain after the gap,
    // cancel gets 150 and confirm 151.
    const int buttonWidth = (inner - ecPickerStyle::kSideInset) / 2;
    const int buttonTop = ecPickerStyle::kPopHeight - ecPickerStyle::kPopButtonHeight - 20;
    m_cancelButton->setGeometry(ecPickerStyle::kSideInset, buttonTop, buttonWidth, ecPickerStyle::kPopButtonHeight - 10);
    m_confirmButton->setGeometry(ecPickerStyle::kSideInset + buttonWidth + ecPickerStyle::kSideInset, buttonTop, inner - buttonWidth - ecPickerStyle::kSideInset,
                                 ecPickerStyle::kPopButtonHeight - 10);
    m_cancelButton->setCornerRadius(ecPickerStyle::kPopRadius);
    m_confirmButton->setCornerRadius(ecPickerStyle::kPopRadius);
}

void ECTagTextPopController::resizeEvent(QResizeEvent *event)
{
    ECPresentationOverlay::resizeEvent(event);
    placePopView();
}

void ECTagTextPopController::onClickConfirmAction()
{
    if (!isPresented() || m_finished)
        return;
    const QString text = m_textField->text();
    // Measured again here because a replacement of selected text may have made it longer than the
    // limit. Both refusals return before m_finished is set, so the user can correct the text and
    // confirm again.
    if (visibleLength(text) > kTextMaxLength) {
        QNSVP::showSVPWithType(2, QStringLiteral("最多输入15个字"), 2, true, {});
        return;
    }
    if (ecTagTextIsBlank(text)) {
        QNSVP::showSVPWithType(2, QStringLiteral("请输入有效值的标签值"), 2, true, {});
        return;
    }
    // Set before the block runs, so a second click or Return, even one arriving while the block is
    // running, hands nothing over.
    m_finished = true;
    // The block is copied and the panel watched because the callback may replace the block or
    // destroy the panel; the copy stays valid and dismiss is skipped if the panel is gone.
    const FinishedBlock block = m_finishedBlock;
    QPointer<ECTagTextPopController> self(this);
    if (block)
        block(text);
    if (self)
        dismiss();
}

void ECTagTextPopController::onClickCancelAction()
{
    if (!isPresented())
        return;
    // Marks the panel as done without calling the block, so a confirm that arrives during closing
    // is ignored.
    m_finished = true;
    dismiss();
}

void ECTagTextPopController::onClickMaskBtnAction()
{
    onClickCancelAction();
}

#include "moc_ECTagTextPopController.cpp"
