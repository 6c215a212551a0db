/*
 * Builds a search bar from a line edit, an optional leading icon and a cancel button that starts
 * hidden, and turns their events into the bar's own signals. Both constructors end in
 * defaultSettings(), which creates the children, styles them and lays them out; later size or
 * cancel-button changes go through layoutBar() again. Placeholder colour and font are kept in the
 * bar and pushed to the field together, and the field paints the placeholder over its normal
 * drawing.
 */
#include "QNCommonSearchBar.h"

#include "QNBarsStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UISearchBar_WBAdditions.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int kCommonSearchBarHeight = 44;
constexpr int kCommonSearchFieldInset = 8;
constexpr int kCommonSearchFieldHeight = 36;
constexpr int kCommonSearchCancelWidth = 48;
} // namespace

void QNCommonSearchBarField::setPlaceholderAttributes(const std::optional<QColor> &color, const std::optional<QFont> &font)
{
    m_placeholderColor = color;
    m_placeholderFont = font;
    update();
}

// The base class draws the field and caret first, then the placeholder goes on top.
// setPlaceholder() does not hand its text to QLineEdit, so the text is not drawn twice.
void QNCommonSearchBarField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!isPlaceholderShown())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect textArea = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    QPainter painter(this);
    painter.setFont(m_placeholderFont.value_or(font()));
    painter.setPen(m_placeholderColor.value_or(palette().color(QPalette::PlaceholderText)));
    // The text starts where the caret of the empty field stands (after the magnifier).
    QRect area = textArea.adjusted(2, 0, -2, 0);
    // textMargins() covers only margins set explicitly, not the room a leading action takes, hence
    // the caret as reference. Moving the left edge also narrows the area, so the text is elided to
    // the space that is really left.
    area.setLeft(qMax(area.left(), cursorRect().center().x()));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_placeholder, Qt::ElideRight, area.width()));
}

QNCommonSearchBar::QNCommonSearchBar(QWidget *parent) : QWidget(parent) { defaultSettings(); }

QNCommonSearchBar::QNCommonSearchBar(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // The children do not exist yet. Qt holds back the resize event of a widget that has not been
    // shown, so layoutBar() is not reached from here; defaultSettings() calls it at its end with
    // this size already in place.
    setGeometry(frame);
    defaultSettings();
}

void QNCommonSearchBar::defaultSettings()
{
    // Minimal style: no background of the bar's own.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    // The field has to exist before setSearchBarIcon(), and both field and cancel button before
    // layoutBar(), because those methods use the pointers without a check.
    m_field = new QNCommonSearchBarField(this);
    m_field->setObjectName(QStringLiteral("searchBarField"));
    m_field->setClearButtonEnabled(true);
    m_field->setFrame(false);
    QPalette fieldPal = m_field->palette();
    fieldPal.setColor(QPalette::Base, QNBarsStyle::theme(QNBarsStyle::kSearchFieldColorId));
    m_field->setPalette(fieldPal);
    m_field->installEventFilter(this);
    // textChanged also fires when setText() changes the text from code, so listeners hear about
    // more than typing.
    connect(m_field, &QLineEdit::textChanged, this, &QNCommonSearchBar::textDidChange);
    connect(m_field, &QLineEdit::returnPressed, this, [this] { emit searchButtonClicked(m_field->text()); });

    m_cancelButton = new QNButton(this);
    m_cancelButton->setObjectName(QStringLiteral("searchBarCancelButton"));
    // The app-wide cancel title and colours, set here for every search bar from the first on.
    UISearchBar_WBAdditions::wb_setCancelButtonTitle(QStringLiteral("取消"));
    UISearchBar_WBAdditions::pz_setCancelButtonTitleColor(QNBarsStyle::theme(QNBarsStyle::kBrandColorId),
                                                          int(QNControlState::Normal));
    UISearchBar_WBAdditions::pz_setCancelButtonTitleColor(QNBarsStyle::theme(QNBarsStyle::kRowTextColorId),
                                                          int(QNControlState::Disabled));
    m_cancelButton->setTitle(UISearchBar_WBAdditions::cancelButtonTitle());
    for (QNControlState state : {QNControlState::Normal, QNControlState::Disabled}) {
        const QColor color = UISearchBar_WBAdditions::cancelButtonTitleColor(int(state));
        if (color.isValid())
            m_cancelButton->setTitleColor(color, state);
    }
    QFont cancelFont = m_cancelButton->titleFont();
    cancelFont.setPixelSize(QNBarsStyle::kButtonFontSize);
    m_cancelButton->setTitleFont(cancelFont);
    // An explicit hide is needed: a child that was not hidden by hand would appear together with
    // the bar.
    m_cancelButton->hide();
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QNCommonSearchBar::cancelButtonClicked);

    setSearchBarIcon(QNImageAsset::imageNamed(QStringLiteral("qn_public_searchIcon")));
    layoutBar();
}

QString QNCommonSearchBar::text() const { return m_field->text(); }
void QNCommonSearchBar::setText(const QString &text) { m_field->setText(text); }
QString QNCommonSearchBar::placeholder() const { return m_field->placeholder(); }
void QNCommonSearchBar::setPlaceholder(const QString &placeholder) { m_field->setPlaceholder(placeholder); }

void QNCommonSearchBar::setPlaceholder_textColor(const QColor &color)
{
    m_placeholderColor = color;
    restylePlaceholder();
}

void QNCommonSearchBar::setPlaceholder_textFont(const QFont &font)
{
    m_placeholderFont = font;
    restylePlaceholder();
}

void QNCommonSearchBar::restylePlaceholder()
{
    // Only a placeholder already there is restyled; a later one waits for the next setter.
    if (m_field->placeholder().isEmpty())
        return;
    // Both attributes go over together, so setting the colour does not drop a font set earlier.
    // Once applied they stay in the field when the placeholder text changes.
    m_field->setPlaceholderAttributes(m_placeholderColor, m_placeholderFont);
}

void QNCommonSearchBar::setSearchBarIcon(const QImage &image)
{
    m_searchBarIcon = image;
    // The previous action goes first, otherwise each call would add one more icon. The pointer is
    // cleared because a null image returns below without assigning a new one.
    if (m_iconAction) {
        m_field->removeAction(m_iconAction);
        delete m_iconAction;
        m_iconAction = nullptr;
    }
    if (image.isNull())
        return;
    m_iconAction = new QAction(QIcon(QPixmap::fromImage(image)), QString(), m_field);
    m_iconAction->setObjectName(QStringLiteral("searchBarIcon"));
    m_field->addAction(m_iconAction, QLineEdit::LeadingPosition);
}

void QNCommonSearchBar::setShowsCancelButton(bool shows)
{
    m_showsCancelButton = shows;
    m_cancelButton->setVisible(shows);
    // Runs after the flag is stored, since layoutBar() reads it to decide how much width the field
    // gives up.
    layoutBar();
}

QSize QNCommonSearchBar::sizeHint() const { return QSize(QNBarsStyle::kBarMargin * 20, kCommonSearchBarHeight); }

void QNCommonSearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void QNCommonSearchBar::layoutBar()
{
    // In a bar of 375 by 44 with the cancel button shown, the field is 36 high at y 4 and 375 - 16
    // - 48 = 311 wide, ending at x 319; the button starts at 375 - 48 - 4 = 323. Without the
    // button the field is 359 wide. The qMax() calls keep sizes from going negative in a tiny bar.
    const int cancel = m_showsCancelButton ? kCommonSearchCancelWidth : 0;
    const int fieldHeight = qMin(kCommonSearchFieldHeight, qMax(0, height() - 2));
    m_field->setGeometry(kCommonSearchFieldInset, (height() - fieldHeight) / 2,
                         qMax(0, width() - 2 * kCommonSearchFieldInset - cancel), fieldHeight);
    m_cancelButton->setGeometry(width() - cancel - kCommonSearchFieldInset / 2, 0, cancel, height());
}

bool QNCommonSearchBar::eventFilter(QObject *watched, QEvent *event)
{
    // The events are only observed: the base class result is returned, so the field still handles
    // its focus. Focus-out also arrives when the window is deactivated, so editing can end without
    // the user leaving the field.
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn)
            emit textDidBeginEditing();
        else if (event->type() == QEvent::FocusOut)
            emit textDidEndEditing();
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_QNCommonSearchBar.cpp"
