/*
 * Builds a bar from a select-all control and a button, and reports their taps as small "method"
 * messages sent through UIResponder_Callback instead of calling a page directly. The select-all
 * control is a plain widget without a clicked signal, so an event filter pairs its press and
 * release. The one-argument setSelected() keeps the flag, picture, caption and layout in step; the
 * two-argument form builds on it and also titles the button. Calling either from code sends no
 * message, only a tap does.
 */
#include "ECVerificationOrderBottomView.h"

#include "ECVerificationOrderStyle.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

ECVerificationOrderBottomView::ECVerificationOrderBottomView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECVerificationOrderStyle;
    S::setBackground(this, S::theme(S::kMainWhiteId));
    m_backView = new QWidget(this);
    S::setBackground(m_backView, S::theme(S::kMainWhiteId));

    m_selectedAllView = new QWidget(m_backView);
    m_selectedAllView->setCursor(Qt::PointingHandCursor);
    m_selectedAllView->installEventFilter(this);
    m_selectedImageView = new PZImageView(m_selectedAllView);
    m_selectedLabel = new QLabel(m_selectedAllView);
    m_selectedLabel->setTextFormat(Qt::PlainText);
    m_selectedLabel->setFont(S::systemFont(13));
    m_selectedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    S::setTextColor(m_selectedLabel, S::hex(S::kTextHex));
    // The whole control takes the tap.
    m_selectedImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_verificationBtn = new QPushButton(QStringLiteral("备货"), m_backView);
    m_verificationBtn->setFont(S::systemFont(14));
    m_verificationBtn->setCursor(Qt::PointingHandCursor);
    // The two colours fill %1 and %2 in one pass, then the radius fills %3. name() gives the
    // colour as #rrggbb, a form style sheets understand.
    m_verificationBtn->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none;"
                                                    " border-radius: %3px; }")
                                         .arg(S::hex(S::kBlueHex).name(), S::theme(S::kMainWhiteId).name())
                                         .arg(int(S::kButtonRadius)));
    connect(m_verificationBtn, &QPushButton::clicked, this, &ECVerificationOrderBottomView::verificationTapped);

    // Runs after the parts are built because it writes to the picture and the caption and, through
    // layoutBar(), places the button too; all of them must exist by then.
    setSelected(false);
    resize(375, int(barHeight()));
}

// Static, so a page can reserve the room before it has a bar. With a home indicator the sum is 54
// + 34 = 88.
double ECVerificationOrderBottomView::barHeight()
{
    namespace S = ECVerificationOrderStyle;
    return S::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0);
}

void ECVerificationOrderBottomView::setSelected(bool selected)
{
    m_selected = selected;
    const int side = int(ECVerificationOrderStyle::kSelectImageSide);
    m_selectedImageView->setImage(QNImageAsset::imageNamed(
        selected ? QN_PICTURE("EX_Publick_Select") : QN_PICTURE("EX_Publick_UnSelect"), QSize(side, side)));
    m_selectedLabel->setText(selected ? QStringLiteral("取消全选") : QStringLiteral("全选"));
    // The two captions differ in width, and the tap area is as wide as picture, gap and caption
    // together, so it has to be measured again.
    layoutBar();
}

// The type is read here, not in setVerificationType(), so set the type first; a type set later
// shows at the next call. With type 2 and 3 selected orders the title is "备货核销(3)"; a count of
// zero or less leaves the bare title.
void ECVerificationOrderBottomView::setSelected(bool selected, qint64 selectedNum)
{
    setSelected(selected);
    const QString title = m_verificationType == 2 ? QStringLiteral("备货核销") : QStringLiteral("核销");
    m_verificationBtn->setText(selectedNum > 0 ? QStringLiteral("%1(%2)").arg(title).arg(selectedNum) : title);
}

// The flip comes before the message, so a receiver that asks selected() gets the new state. The
// button's count stays as it was until the two-argument setSelected() is called.
void ECVerificationOrderBottomView::selectedAllTapped()
{
    setSelected(!m_selected);
    UIResponder_Callback::performOperationWithCallbackControllers(this, {},
                                                                  {{QStringLiteral("method"), QStringLiteral("selectedAll")}});
}

// The message names only the action. Neither the selected orders nor the type travel with it, so
// the receiver has to know them.
void ECVerificationOrderBottomView::verificationTapped()
{
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {}, {{QStringLiteral("method"), QStringLiteral("verificationClick")}});
}

// Returning true consumes the control's press and release, so they go no further than this filter.
// Events of other kinds or other objects go on to the base class.
bool ECVerificationOrderBottomView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_selectedAllView) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_selectPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is relative to the watched control, so it is tested against that
            // control's own rectangle and not the bar's.
            const bool tapped = m_selectPressed && mouse->button() == Qt::LeftButton &&
                                m_selectedAllView->rect().contains(mouse->position().toPoint());
            m_selectPressed = false;
            if (tapped)
                selectedAllTapped();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECVerificationOrderBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void ECVerificationOrderBottomView::layoutBar()
{
    namespace S = ECVerificationOrderStyle;
    // The parts are centred in kBarHeight alone. The extra height that barHeight() adds for a home
    // indicator stays empty below them.
    const int barH = int(S::kBarHeight);
    m_backView->setGeometry(0, 0, width(), barH);
    const int side = int(S::kSelectImageSide);
    const int labelLeft = side + int(S::kSelectLabelGap);
    const int labelWidth = m_selectedLabel->sizeHint().width();
    // The tap area ends where the caption ends, so the empty middle of the bar does not select
    // anything. The picture and caption below are placed relative to this area, hence their left
    // edges without the margin.
    m_selectedAllView->setGeometry(int(S::kMargin), 0, labelLeft + labelWidth, barH);
    m_selectedImageView->setGeometry(0, (barH - side) / 2, side, side);
    m_selectedLabel->setGeometry(labelLeft, 0, labelWidth, barH);
    const int bw = int(S::kButtonWidth);
    const int bh = int(S::kButtonHeight);
    m_verificationBtn->setGeometry(width() - int(S::kMargin) - bw, (barH - bh) / 2, bw, bh);
}

#include "moc_ECVerificationOrderBottomView.cpp"
