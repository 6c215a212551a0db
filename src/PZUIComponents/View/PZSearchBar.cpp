/*
 * Turns what happens in a line edit into reports to a callback. Signals and filtered focus events
 * of the attached field lead to the textField handlers, which store the option and title first and
 * then call beginSearch, because beginSearch reads both from the members. The stored option is
 * also state: after a clear the next begin goes unreported, and after a search the end does.
 * m_lastText keeps the text an edit started from, and m_editing pairs each reported start of
 * editing with one end. The parts are placed again on every resize.
 */
#include "PZSearchBar.h"

#include "PZFrame.h"

#include "PZButton.h"
#include "PZImageView.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImageView_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"
#include "QNRoundedBox.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
using PZFrame::placed;

// The clear button's picture: a grey disc with a white cross.
QIcon clearIcon()
{
    // 32 pixels at ratio 2 make a canvas of 16 by 16 units, so the disc spans 1 to 15 and the
    // cross, 5.5 to 10.5, is centred on 8.
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(UIColor_PZ::shex(PZUIComponentsStyle::kSearchIconColor));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    return QIcon(pixmap);
}

// Focus moves caused by popups (context menu) or by the window losing activation do not end
// editing: the field keeps the keyboard as far as the user is concerned. Gaining focus with the
// window's activation does begin it when the field was not editing.
bool beginsEditing(const QEvent *event)
{
    return static_cast<const QFocusEvent *>(event)->reason() != Qt::PopupFocusReason;
}

bool endsEditing(const QEvent *event)
{
    const auto reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void setButtonImage(PZButton *button, const QImage &image, std::initializer_list<UIControlState> states)
{
    PZImage pz;
    pz.image = image;
    for (UIControlState state : states)
        button->setBackgroundImage(pz, state);
}
} // namespace

PZSearchBar::PZSearchBar(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PZSearchBar"));
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(PZUIComponentsStyle::kSearchBarBackground)));
    setFrame(frame);
    // Rounded and clipped, following the size.
    QNRoundedBox::apply(this, {6, QColor(), 0, QColor(), true});
    searchTextFiled();
    searchIcon();
    rightIconBtn();
}

PZSearchBar::PZSearchBar(const QRectF &frame, const QString &placeholder, QWidget *parent)
    : PZSearchBar(frame, parent)
{
    if (!placeholder.isNull())
        searchTextFiled()->setPlaceholderText(placeholder);
}

PZSearchBar::~PZSearchBar()
{
    // The application object may already be gone at shutdown, hence the test of qApp.
    if (m_watchingApp && qApp)
        qApp->removeEventFilter(this);
}

PZImageView *PZSearchBar::searchIcon()
{
    // The pointer is a QPointer, so an icon deleted elsewhere reads as null and the next call
    // makes a new one; the button and the field work the same way.
    if (!m_searchIcon) {
        auto *icon = new PZImageView(UIImageView_PZ::imageNamed(QStringLiteral("pzui_icon_search_black")), this);
        icon->setObjectName(QStringLiteral("PZSearchIcon"));
        icon->show();
        m_searchIcon = icon;
    }
    return m_searchIcon;
}

void PZSearchBar::setSearchIcon(PZImageView *searchIcon)
{
    m_searchIcon = searchIcon;
    if (searchIcon && searchIcon->parentWidget() != this)
        searchIcon->setParent(this);
    updateSubViewFrame(QRectF(rect()));
}

PZButton *PZSearchBar::rightIconBtn()
{
    if (!m_rightIconBtn) {
        auto *button = new PZButton(QRectF(), this);
        button->setObjectName(QStringLiteral("PZSearchRightIconBtn"));
        UIView_PZ::setBackgroundColor(button, std::nullopt);
        setButtonImage(button, m_rightIconImage,
                       {UIControlState::normal, UIControlState::selected, UIControlState::highlighted});
        // Starts hidden even when an image is stored; setRightIconWithIconImage or the end of
        // editing shows it.
        button->hide();
        m_rightIconBtn = button;
    }
    return m_rightIconBtn;
}

void PZSearchBar::setRightIconBtn(PZButton *button)
{
    m_rightIconBtn = button;
    if (button && button->parentWidget() != this)
        button->setParent(this);
    updateSubViewFrame(QRectF(rect()));
}

QLineEdit *PZSearchBar::searchTextFiled()
{
    if (!m_searchTextFiled) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("PZSearchTextFiled"));
        field->setFrame(false);
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
        QPalette pal = field->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, UIColor_PZ::shex(PZUIComponentsStyle::kSearchTextColor));
        field->setPalette(pal);
        field->setFont(UIFont_PZ::barndFont(14));
        field->show();
        attachField(field);
    }
    return m_searchTextFiled;
}

void PZSearchBar::setSearchTextFiled(QLineEdit *field)
{
    // Attaching the same field again would connect its signals twice and report each edit twice.
    if (m_searchTextFiled == field)
        return;
    // Detaches the old field without deleting it: with the filter and every connection to this bar
    // removed, its later events no longer reach the handlers.
    if (m_searchTextFiled) {
        m_searchTextFiled->removeEventFilter(this);
        disconnect(m_searchTextFiled, nullptr, this, nullptr);
        if (m_clearAction)
            m_searchTextFiled->removeAction(m_clearAction);
    }
    // The action belongs to the bar, not to the field, so it has to be deleted here; its triggered
    // connection goes with it.
    delete m_clearAction;
    m_clearAction = nullptr;
    m_editing = false;
    if (field)
        attachField(field);
    else
        m_searchTextFiled = nullptr;
}

void PZSearchBar::attachField(QLineEdit *field)
{
    m_searchTextFiled = field;
    if (field->parentWidget() != this)
        field->setParent(this);
    // Our own clear button: the stock one would report its clearing as an edit.
    m_clearAction = new QAction(clearIcon(), QString(), this);
    m_clearAction->setObjectName(QStringLiteral("PZSearchClearAction"));
    field->addAction(m_clearAction, QLineEdit::TrailingPosition);
    m_clearAction->setVisible(false);
    connect(m_clearAction, &QAction::triggered, this, [this] {
        QLineEdit *f = m_searchTextFiled;
        // The handler reports before the field is emptied, so the callback still finds the old
        // text in the field. clear() then emits textChanged but not textEdited, so no change
        // report follows.
        if (f && textFieldShouldClear(f)) {
            f->clear();
            refreshClearButton();
        }
    });
    field->installEventFilter(this);
    // Seeds the comparison text, so that the first edit of a field that already holds text is
    // measured against that text.
    m_lastText = field->text();
    // The field reports a user edit (textEdited) before it reports the new text (textChanged),
    // so m_lastText still holds the text the edit was made to.
    connect(field, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Recovers the edited range by comparing old and new text from both ends. From "abcd" to
        // "abXd" the prefix is 2 and the suffix 1, giving range {2, 1} and replacement "X".
        const QString &old = m_lastText;
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < text.size() && old.at(prefix) == text.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        // The suffix may not run into the prefix, or repeated letters would be counted twice: "aa"
        // to "aaa" has prefix 2 and suffix 0, an insertion of "a" at 2 rather than a negative
        // length.
        while (suffix < old.size() - prefix && suffix < text.size() - prefix
               && old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
            ++suffix;
        if (m_searchTextFiled)
            textField(m_searchTextFiled, QNString::Range{prefix, old.size() - prefix - suffix},
                      text.mid(prefix, text.size() - prefix - suffix));
        refreshClearButton();
    });
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_lastText = text;
        refreshClearButton();
    });
    connect(field, &QLineEdit::returnPressed, this, [this] {
        if (m_searchTextFiled)
            textFieldShouldReturn(m_searchTextFiled);
    });
}

void PZSearchBar::refreshClearButton()
{
    if (m_clearAction && m_searchTextFiled)
        m_clearAction->setVisible(m_editing && !m_searchTextFiled->text().isEmpty());
}

void PZSearchBar::updateSubViewFrame(const QRectF &superViewBounds)
{
    // isHidden tells whether the icon itself is hidden, not whether it is on screen, so a bar that
    // has not been shown yet still leaves room for its icon.
    const bool iconHidden = !m_searchIcon || m_searchIcon->isHidden();
    m_frames = PZSearchLayout::searchBar(superViewBounds, iconHidden);
    if (m_searchIcon)
        m_searchIcon->setGeometry(placed(m_frames.searchIcon));
    if (m_searchTextFiled)
        m_searchTextFiled->setGeometry(placed(m_frames.searchTextFiled));
    if (m_rightIconBtn)
        m_rightIconBtn->setFrame(m_frames.rightIconBtn);
}

void PZSearchBar::beginSearch()
{
    // Without a callback the stored option and title still change, but nothing is reported.
    if (m_searchActionBlock)
        m_searchActionBlock(m_searchTitle.isNull() ? QStringLiteral("") : m_searchTitle, m_searchOption);
}

void PZSearchBar::prepareSearch()
{
    // Nothing is ever scheduled for later, so there is nothing to cancel.
    beginSearch();
}

void PZSearchBar::setRightIconWithIconImage(const QImage &image, IconActionBlock actionBlock)
{
    // Stored before the button is requested, since rightIconBtn() gives a newly made button this
    // image; the end of editing also consults it to decide whether the button returns.
    m_rightIconImage = image;
    PZButton *button = rightIconBtn();
    button->setActionBlock(std::move(actionBlock));
    setButtonImage(button, image, {UIControlState::normal, UIControlState::selected, UIControlState::highlighted});
    button->setVisible(!image.isNull());
}

bool PZSearchBar::textFieldShouldBeginEditing(QLineEdit *textField)
{
    if (m_rightIconBtn)
        m_rightIconBtn->hide();
    // When the last action was a clear, editing begins without a report, and the option stays
    // clear until another action replaces it.
    if (m_searchOption == PZSearchBarOption::clear)
        return true;
    m_searchOption = PZSearchBarOption::begin;
    m_searchTitle = textField ? textField->text() : QString();
    beginSearch();
    return true;
}

void PZSearchBar::textFieldDidEndEditing(QLineEdit *textField)
{
    if (m_rightIconBtn)
        m_rightIconBtn->setVisible(!m_rightIconImage.isNull());
    // Return has already set the option to search and reports by itself, so the loss of focus it
    // causes must not add an end report.
    if (m_searchOption == PZSearchBarOption::search)
        return;
    m_searchOption = PZSearchBarOption::end;
    m_searchTitle = textField ? textField->text() : QString();
    beginSearch();
}

// Rebuilds the new text from m_lastText, since the field already shows the edit. Spaces go only
// after the replacement because the range counts units of the text as shown: "a b" with "c"
// inserted at 3 becomes "a bc", then "abc".
bool PZSearchBar::textField(QLineEdit *, const QNString::Range &range, const QString &replacementString)
{
    QString title = m_lastText.isNull() ? QStringLiteral("") : m_lastText;
    // Location is limited first, then length to what remains: {5, 2} on a text of 3 units becomes
    // {3, 0}, an append.
    const qsizetype location = std::clamp<qsizetype>(range.location, 0, title.size());
    const qsizetype length = std::clamp<qsizetype>(range.length, 0, title.size() - location);
    title.replace(location, length, replacementString);
    title.remove(QLatin1Char(' '));
    m_searchTitle = title;
    m_searchOption = PZSearchBarOption::change;
    prepareSearch();
    return true;
}

bool PZSearchBar::textFieldShouldClear(QLineEdit *)
{
    m_searchTitle = QStringLiteral("");
    m_searchOption = PZSearchBarOption::clear;
    beginSearch();
    return true;
}

bool PZSearchBar::textFieldShouldReturn(QLineEdit *textField)
{
    // Title and option must be set before clearFocus(), which runs textFieldDidEndEditing
    // synchronously; seeing search there, it stays silent, and the single report comes from
    // beginSearch below.
    m_searchTitle = textField ? textField->text() : QString();
    m_searchOption = PZSearchBarOption::search;
    if (textField)
        textField->clearFocus();
    beginSearch();
    return true;
}

void PZSearchBar::setFrame(const QRectF &frame)
{
    // Keeps the fractional frame for frame(), while the widget itself takes the whole-pixel
    // geometry.
    m_frame = frame;
    setGeometry(placed(frame));
}

void PZSearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateSubViewFrame(QRectF(rect()));
}

// Serves two installations: on the field for good, and on the application while editing. During
// editing a field event can therefore arrive twice, and m_editing lets just the first start or end
// count. Returning false lets every event continue to its target.
bool PZSearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchTextFiled) {
        if (event->type() == QEvent::FocusIn && beginsEditing(event) && !m_editing) {
            m_editing = true;
            textFieldShouldBeginEditing(m_searchTextFiled);
            refreshClearButton();
            // While editing, a press anywhere outside the bar dismisses the keyboard.
            qApp->installEventFilter(this);
            m_watchingApp = true;
        } else if (event->type() == QEvent::FocusOut && endsEditing(event) && m_editing) {
            // The state is reset before the handler runs, so a callback that moves focus again
            // meets a finished edit.
            m_editing = false;
            qApp->removeEventFilter(this);
            m_watchingApp = false;
            refreshClearButton();
            textFieldDidEndEditing(m_searchTextFiled);
        }
        return false;
    }
    // Presses can also be delivered to window objects, so only those sent to widgets are
    // considered.
    if (m_watchingApp && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *press = static_cast<QMouseEvent *>(event);
        // Compared in global coordinates because the pressed widget may be anywhere in the
        // application. A press on the bar's own icon or button lies inside and keeps the focus.
        const QRect mine(mapToGlobal(QPoint(0, 0)), size());
        if (!mine.contains(press->globalPosition().toPoint()) && m_searchTextFiled)
            m_searchTextFiled->clearFocus();
    }
    return false;
}

#include "moc_PZSearchBar.cpp"
