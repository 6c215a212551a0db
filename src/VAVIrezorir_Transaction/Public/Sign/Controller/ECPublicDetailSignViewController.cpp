/*
 * Builds the flag page and passes each user action to the view model, which holds the flag state
 * and decides what a save should do. A flag press or a note edit goes to the model, which answers
 * with looks to update or a reason to enable the save button. Saving sends the note to the model,
 * which answers through callbacks that leave the page, call the subclass's save hook or show a
 * message. The opener's initial values must be in the model before viewDidLoad(), because the
 * buttons, the note and the save button's first state are read from it there.
 */
#include "ECPublicDetailSignViewController.h"

#include "ECPublicDetailSignViewModel.h"
#include "ECTSKitStyle.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace TxKit = ECTSKitStyle;

namespace {
constexpr int kSignMargin = 15;
constexpr int kSignButtonSize = 50;
constexpr int kSignButtonTop = 20;
constexpr int kSignNoteTop = 90;
constexpr int kSignNoteHeight = 160;
constexpr int kSignConfirmHeight = 40;
constexpr int kSignConfirmBottom = 30;
// Dynamic properties on each flag button: the tag identifies it to the view model, and the chosen
// mark records the look for isButtonChosen().
const char *const kSignTagProperty = "tag";
const char *const kSignChosenProperty = "chosen";

QString signRgba(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// The disabled background is fixed, so enabledColour shows only while the button is enabled. The
// 20px radius is half of kSignConfirmHeight and gives round ends; change the two together.
void signConfirmLook(QPushButton *button, const char *enabledColour)
{
    button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:20px;}"
                                         "QPushButton:disabled{background:%3;color:%2;}")
                              .arg(signRgba(TxKit::theme(enabledColour)), signRgba(TxKit::hex(TxKit::kWhiteHex)),
                                   signRgba(TxKit::theme(TxKit::kMainFourId))));
}
} // namespace

ECPublicDetailSignViewController::ECPublicDetailSignViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECPublicDetailSignViewController"));
}

ECPublicDetailSignViewController::~ECPublicDetailSignViewController() = default;

// Creating the model on demand lets an opener fill it before the page has loaded. The page is its
// QObject parent and deletes it.
ECPublicDetailSignViewModel *ECPublicDetailSignViewController::signViewModel()
{
    if (!m_signViewModel)
        m_signViewModel = new ECPublicDetailSignViewModel(this);
    return m_signViewModel;
}

void ECPublicDetailSignViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(tr("标记"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TxKit::hex(TxKit::kWhiteHex));
    setPalette(pal);

    ECPublicDetailSignViewModel *model = signViewModel();
    const QStringList images = model->imagesArray();
    for (int i = 0; i < ECPublicDetailSignViewModel::kFlagCount; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("signButton%1").arg(i + 1));
        // Tags count from one above kTagBase while list positions count from zero, so the first
        // button has position 0 and tag kTagBase + 1.
        button->setProperty(kSignTagProperty, ECPublicDetailSignViewModel::kTagBase + i + 1);
        button->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(images.at(i)))));
        button->setIconSize(QSize(24, 24));
        connect(button, &QPushButton::clicked, this, [this, button] { iconButtonAction(button); });
        m_signButtonCollection << button;
    }
    // This must come before selectedArray() is read below: it turns the stored flag id into one
    // entry per button, where 1 means chosen.
    model->setUpSelectedArray(model->orginSignIconId);
    for (int i = 0; i < m_signButtonCollection.size(); ++i)
        setUpButtonItem(m_signButtonCollection.at(i), model->selectedArray().at(i) == 1);

    m_textView = new QNPlaceholderTextView(this);
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->addPlaceHolder(tr("请输入标记内容"));
    m_textView->setMaxLength(kMaxNoteLength);
    m_textView->setPlainText(model->orginSignContentStr.value_or(QString()));
    connect(m_textView, &QNPlaceholderTextView::maxLengthExceeded, this,
            [] { QNSVP::showSVPWithType(1, tr("超出最大字数"), 2, true, {}); });
    // Connected after the initial note has been filled in, so loading the page does not count as
    // an edit.
    connect(m_textView, &QPlainTextEdit::textChanged, this, &ECPublicDetailSignViewController::onNoteChanged);

    m_confirmButton = new QPushButton(tr("保存"), this);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setFont(TxKit::systemFont(16));
    connect(m_confirmButton, &QPushButton::clicked, this, &ECPublicDetailSignViewController::confirmButtonAction);
    // An id of 0 means no flag yet; the button then keeps its default enabled state and saving is
    // possible at once.
    if (model->orginSignIconId != 0) {
        // The object already carries a flag: nothing to save until something changes.
        signConfirmLook(m_confirmButton, TxKit::kMainFourId);
        m_confirmButton->setEnabled(false);
    } else {
        signConfirmLook(m_confirmButton, TxKit::kMainOneId);
    }
    layoutViews();
}

void ECPublicDetailSignViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void ECPublicDetailSignViewController::layoutViews()
{
    // The save button is created last, so its presence shows that the other views exist. Resizes
    // that arrive earlier are skipped, and viewDidLoad() does the first layout itself.
    if (!m_confirmButton)
        return;
    const int w = width();
    const int count = int(m_signButtonCollection.size());
    // With five buttons on a width of 375 the gap is (375 - 30 - 250) / 4 = 23 after integer
    // division, so the buttons start at 15, 88, 161, 234 and 307. The lost remainder leaves the
    // last one 3 short of the right margin. The count check avoids dividing by zero for a single
    // button.
    const int gap = count > 1 ? (w - 2 * kSignMargin - count * kSignButtonSize) / (count - 1) : 0;
    for (int i = 0; i < count; ++i)
        m_signButtonCollection.at(i)->setGeometry(kSignMargin + i * (kSignButtonSize + gap), kSignButtonTop,
                                                  kSignButtonSize, kSignButtonSize);
    m_textView->setGeometry(kSignMargin, kSignNoteTop, w - 2 * kSignMargin, kSignNoteHeight);
    m_confirmButton->setGeometry(kSignMargin, height() - kSignConfirmBottom - kSignConfirmHeight, w - 2 * kSignMargin,
                                 kSignConfirmHeight);
}

// A press that reaches the page itself takes the focus from the note before the base class handles
// it.
void ECPublicDetailSignViewController::mousePressEvent(QMouseEvent *event)
{
    endEditing();
    QNBaseViewController::mousePressEvent(event);
}

void ECPublicDetailSignViewController::endEditing()
{
    if (m_textView && m_textView->hasFocus())
        m_textView->clearFocus();
}

bool ECPublicDetailSignViewController::isConfirmActive() const { return m_confirmButton && m_confirmButton->isEnabled(); }

bool ECPublicDetailSignViewController::isButtonChosen(const QPushButton *button)
{
    return button && button->property(kSignChosenProperty).toBool();
}

// Look and property change together, so isButtonChosen() matches what is painted. A null button is
// ignored, which iconButtonAction() relies on.
void ECPublicDetailSignViewController::setUpButtonItem(QPushButton *button, bool isSelected)
{
    if (!button)
        return;
    button->setProperty(kSignChosenProperty, isSelected);
    const QColor background = isSelected ? TxKit::hex(TxKit::kWhiteHex) : TxKit::theme(TxKit::kAssistSexId);
    const QColor border = isSelected ? TxKit::theme(TxKit::kMainOneId) : TxKit::hex(TxKit::kWhiteHex);
    button->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid %2;border-radius:4px;}")
                              .arg(signRgba(background), signRgba(border)));
}

void ECPublicDetailSignViewController::iconButtonAction(QPushButton *button)
{
    const int tag = button->property(kSignTagProperty).toInt();
    // The model may restyle other buttons through the first callback, while its return value gives
    // the state of the pressed one. value() yields null for a position outside the list, and
    // setUpButtonItem() skips that.
    const bool chosen = signViewModel()->iconButtonAction(
        tag,
        [this](qint64 position, bool isChosen) { setUpButtonItem(m_signButtonCollection.value(position), isChosen); },
        [this] { activateConfirmButton(); });
    setUpButtonItem(button, chosen);
}

// This goes one way: once enabled, the button stays so even if the user restores the original flag
// and note. Whether anything really changed is decided when saving.
void ECPublicDetailSignViewController::activateConfirmButton()
{
    if (m_confirmButton->isEnabled())
        return;
    m_confirmButton->setEnabled(true);
    signConfirmLook(m_confirmButton, TxKit::kMainOneId);
}

void ECPublicDetailSignViewController::onNoteChanged()
{
    // Once the button is enabled a further comparison could change nothing, so it is skipped.
    if (!m_confirmButton || m_confirmButton->isEnabled())
        return;
    if (signViewModel()->noteDiffersFromOrigin(m_textView->toPlainText()))
        activateConfirmButton();
}

void ECPublicDetailSignViewController::confirmButtonAction()
{
    endEditing();
    const QString note = m_textView->toPlainText();
    // The model picks the outcome: the first callback leaves the page, the second passes flag and
    // note to the save hook, and the third shows a message. The page stays open after the second
    // until the subclass closes it.
    signViewModel()->confirmActionWithFlagContent(
        note, [this] { popPage(); },
        [this](qint64 iconId, const QString &content) { requestWithSignIconId(iconId, content); },
        [](const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, {}); });
}

void ECPublicDetailSignViewController::requestWithSignIconId(qint64, const QString &) {}

void ECPublicDetailSignViewController::delegateActionWithIconId(qint64 iconId, const QString &refuseText)
{
    // The QPointer turns null when the delegate is destroyed, so a page that outlives its delegate
    // simply reports nothing.
    QObject *receiver = m_delegate;
    if (!receiver)
        return;
    // The method is optional, so it is looked up before the call. The signature is normalised to
    // match the meta-object's form, in which a const QString & parameter counts as QString.
    if (receiver->metaObject()->indexOfMethod(
            QMetaObject::normalizedSignature("requestSuccessfulWithIconId(qint64,QString)").constData())
        < 0)
        return;
    // A direct connection runs the delegate's method before this call returns, so it has finished
    // when the caller carries on.
    QMetaObject::invokeMethod(receiver, "requestSuccessfulWithIconId", Qt::DirectConnection, Q_ARG(qint64, iconId),
                              Q_ARG(QString, refuseText));
}

void ECPublicDetailSignViewController::popPage()
{
    // A page that is not in a navigation stack has nothing to pop and stays as it is.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECPublicDetailSignViewController.cpp"
