/*
 * Lays out a search field that acts as a button, plus a sort and a screening button, and passes
 * taps to the owner's callbacks. The field's parts let mouse events through to their ground, where
 * an event filter turns press and release into a tap. The sort button switches its own look when
 * tapped, while the screening button waits for the owner to set it.
 */
#include "ECMConditionsBarView.h"

#include "ECMContentMaterialListStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIButton_Block.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace {
namespace S = ECMContentMaterialListStyle;
} // namespace

ECMConditionsBarView::ECMConditionsBarView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    // A rectangle without width or height is not applied, so a caller may pass an empty one and
    // size the bar later.
    if (frame.isValid())
        setGeometry(frame);
    createUI();
    // Works on the widgets createUI() makes, so it has to come second.
    defaultSettings();
}

ECMConditionsBarView::~ECMConditionsBarView() = default;

void ECMConditionsBarView::createUI()
{
    S::setBackground(this, S::barBackground());

    m_bgView = new QWidget(this);
    // The sheet below selects by this name; the two have to change together.
    m_bgView->setObjectName(QStringLiteral("ECMConditionsBarField"));
    m_bgView->setAttribute(Qt::WA_StyledBackground, true);
    // The sheet restyles the field inside too: without its own rule it paints a white base over
    // the rounded ground.
    m_bgView->setStyleSheet(QStringLiteral("#ECMConditionsBarField { background-color: %1; border-radius: %2px; }"
                                           " QLineEdit { background: transparent; border: none; }")
                                .arg(S::fieldBackground().name())
                                .arg(S::kFieldRadius));

    m_searchIcon = new QLabel(m_bgView);
    m_searchIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_searchIcon"))));
    m_searchIcon->setAlignment(Qt::AlignCenter);

    m_textField = new QLineEdit(m_bgView);
    m_textField->setFrame(false);
    m_textField->setFont(S::systemFont(S::kPlaceholderFontSize));
    m_textField->setPlaceholderText(QStringLiteral("请输入素材关键字"));
    QPalette palette = m_textField->palette();
    palette.setColor(QPalette::PlaceholderText, S::placeholderText());
    palette.setColor(QPalette::Base, Qt::transparent);
    m_textField->setPalette(palette);
    m_textField->setAttribute(Qt::WA_MacShowFocusRect, false);

    m_sortBtn = createBtnWithImage(QStringLiteral("ec_cm_main_sort"), QStringLiteral("ec_cm_main_sort_select"),
                                   &ECMConditionsBarView::handleClickSortBtnAction);
    m_screeningBtn = createBtnWithImage(QStringLiteral("ec_cm_main_screening"),
                                        QStringLiteral("ec_cm_main_screening_select"),
                                        &ECMConditionsBarView::handleClickScreeningBtnAction);
    // Qt holds back the resize event of a widget that is not yet shown, so the children are placed
    // here once. The call has to follow both buttons, since layoutSubviews() uses the children
    // without null checks.
    layoutSubviews();
}

void ECMConditionsBarView::defaultSettings()
{
    // The field only shows its placeholder: taps on the icon, the placeholder or the field's
    // ground all go to the field's ground, so the keyboard never opens here.
    m_textField->setReadOnly(true);
    m_textField->setFocusPolicy(Qt::NoFocus);
    m_textField->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_searchIcon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_bgView->installEventFilter(this);
}

// Builds a square button whose picture follows its selected state, on a rounded ground in the
// field's colour. The click goes to the given member; layoutSubviews() sets the position.
QNButton *ECMConditionsBarView::createBtnWithImage(const QString &image, const QString &selectImage,
                                                   void (ECMConditionsBarView::*action)())
{
    auto *button = new QNButton(this);
    const QSize side(S::kImageButtonSize, S::kImageButtonSize);
    button->setImage(QNImageAsset::imageNamed(image), QNControlState::Normal);
    button->setImage(QNImageAsset::imageNamed(selectImage), QNControlState::Selected);
    button->setBackgroundImage(UIButton_Block::roundedImageWithColor(S::fieldBackground(), S::kImageButtonSize, S::kImageButtonRadius));
    button->resize(side);
    connect(button, &QAbstractButton::clicked, this, action);
    return button;
}

// Clears the state that handleClickSortBtnAction() toggles, so the next tap selects the button
// again.
void ECMConditionsBarView::resetSortBtnStatus() { m_sortBtn->setSelected(false); }

void ECMConditionsBarView::resetScreeningBtnSelectStatus(bool selected) { m_screeningBtn->setSelected(selected); }

void ECMConditionsBarView::handleClickSearchButtonAction()
{
    m_textField->clearFocus();
    if (onClickSearchBtnBlock)
        onClickSearchBtnBlock(m_textField->text());
}

void ECMConditionsBarView::handleClickSortBtnAction()
{
    // Toggled before the callback, so an owner that calls resetSortBtnStatus() inside it has the
    // last word.
    m_sortBtn->setSelected(!m_sortBtn->isSelected());
    if (onClickSortBtnBlock)
        onClickSortBtnBlock();
}

void ECMConditionsBarView::handleClickScreeningBtnAction()
{
    // The look follows the conditions the owner reports back, not the tap.
    if (onClickScreeningBtnBlock)
        onClickScreeningBtnBlock();
}

bool ECMConditionsBarView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bgView) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A double click arrives as press, release, double click, release. The double click
            // does not set this flag, so the release after it is no second tap.
            m_pressedInField = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Qt sends the release to the widget that was pressed even if the pointer has left it;
            // the rectangle test lets sliding off the field cancel the tap.
            const bool tap = m_pressedInField && mouse->button() == Qt::LeftButton
                             && m_bgView->rect().contains(mouse->position().toPoint());
            m_pressedInField = false;
            if (tap)
                handleClickSearchButtonAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECMConditionsBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ECMConditionsBarView::layoutSubviews()
{
    const int w = width();
    const int h = height();
    const int side = S::kImageButtonSize;
    const int buttonTop = (h - side) / 2;
    // Placed from the right edge inwards: the sort button takes its position from this one, so the
    // order matters.
    m_screeningBtn->setGeometry(w - S::kImageButtonGap - side, buttonTop, side, side);
    m_sortBtn->setGeometry(m_screeningBtn->x() - S::kImageButtonGap - side, buttonTop, side, side);

    const int fieldLeft = int(S::kFieldLeft);
    // The right gap is measured from the bar's edge, not from the sort button, so a change of
    // button size or gap has to be matched in S::kFieldRightGap by hand. A bar that is too narrow
    // gives width 0 rather than a negative one.
    const int fieldWidth = qMax(0, int(w - S::kFieldRightGap) - fieldLeft);
    m_bgView->setGeometry(fieldLeft, (h - S::kFieldHeight) / 2, fieldWidth, S::kFieldHeight);

    const int iconTop = (S::kFieldHeight - S::kSearchIconSize) / 2;
    m_searchIcon->setGeometry(S::kSearchIconLeft, iconTop, S::kSearchIconSize, S::kSearchIconSize);
    // QRect::right() is x + width - 1, hence the + 1: an icon at 10 with width 16 has right() 25,
    // and the gap starts at 26. The position is relative to m_bgView, so the text's width comes
    // from fieldWidth, not from the bar.
    const int textLeft = m_searchIcon->geometry().right() + 1 + S::kTextLeftGap;
    m_textField->setGeometry(textLeft, 0, qMax(0, fieldWidth - S::kTextRightGap - textLeft), S::kFieldHeight);
}

#include "moc_ECMConditionsBarView.cpp"
