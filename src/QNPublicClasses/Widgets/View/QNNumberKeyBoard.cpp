/*
 * Builds the keypad and turns its taps into calls on the owner's callbacks. Construction creates
 * and tags the keys, then finds them again by tag to give them their colours and connections. The
 * digit keys and the bottom-left key share one handler that tells them apart by tag, while the
 * delete key tracks its own presses and reports through its clickBlock. The keyboard type affects
 * only the bottom-left key: its title, whether it is enabled and the text it reports.
 */
#include "QNNumberKeyBoard.h"

#include "HeavyModules.h"
#include "MediaSupport.h"
#include "MultimediaService.h"
#include "MyAudioTool.h"
#include "QNImageAsset.h"
#include "QNNumberKeyButton.h"
#include "QNScreen.h"
#include "QNWidgetControlsStyle.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

namespace {
namespace ControlsStyle = QNWidgetControlsStyle;

// Written in build and read back by keyWithTag and the click handler. The delete key doesn't carry
// it, so its tag reads as 0.
const char kNumberKeyTagProperty[] = "tag";
// Our stand-in for the system's keyboard click.
const QString kNumberKeyClickSound = QStringLiteral("bundle/qn_keyboard_click.wav");

// One pixel is enough, because the delete key stretches its background picture over its whole area
// when it paints.
QImage numberKeyOnePointImage(const QColor &color)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// The disabled rule repeats the rest colour, so the blank key of the integer type stays as white
// as its neighbours.
QString numberKeyStyleSheet(const QColor &highlighted)
{
    return QStringLiteral("QPushButton { background-color: %1; border: none; color: %2; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { background-color: %1; }")
        .arg(QColor(Qt::white).name(), QColor(Qt::black).name(), highlighted.name());
}
} // namespace

QNNumberKeyBoard::QNNumberKeyBoard(QWidget *parent)
    : QWidget(parent)
{
    // The order matters: awakeFromNib looks up the tagged keys and uses both corner buttons
    // without a null check.
    build();
    awakeFromNib();
}

QNNumberKeyBoard::~QNNumberKeyBoard() = default;

QNNumberKeyBoard *QNNumberKeyBoard::loadKeyboardWithType(qint64 type,
                                                         std::function<void(const QString &)> integerNumberClickedEvent,
                                                         std::function<void(const QString &)> leftBottomBtnClickedEvent,
                                                         std::function<void(const QVariant &)> rightBottomBtnClickedEvent,
                                                         QWidget *parent)
{
    auto *keyboard = new QNNumberKeyBoard(parent);
    const double width = QNScreen::mainScreenWidth();
    // The height follows the width in the design's proportion: at 260/375, a screen 750 wide gives
    // a keyboard 520 high.
    keyboard->setGeometry(0, 0, qRound(width), qRound(ControlsStyle::kKeyboardHeight * width / ControlsStyle::kKeyboardDesignWidth));
    keyboard->integerNumberBlock = std::move(integerNumberClickedEvent);
    keyboard->leftBottomBlock = std::move(leftBottomBtnClickedEvent);
    keyboard->rightBottomBlock = std::move(rightBottomBtnClickedEvent);
    keyboard->setKeyboardType(type);
    return keyboard;
}

// What the keyboard's interface file holds: a 4 × 3 grid of keys on a grey ground that shows
// through hairline gaps; 1-9 in three rows, then the bottom-left key, 0 and the delete key.
void QNNumberKeyBoard::build()
{
    setObjectName(QStringLiteral("QNNumberKeyBoard"));
    // A child widget does not paint its Window colour unless told to, and without it the gaps
    // between the keys would show the parent.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ControlsStyle::keyboardBackgroundColor());
    setPalette(palette);

    auto *grid = new QGridLayout(this);
    // The single top margin draws a hairline above the first row; the other edges are flush.
    grid->setContentsMargins(0, ControlsStyle::kKeyGap, 0, 0);
    grid->setSpacing(ControlsStyle::kKeyGap);
    const auto makeKey = [this](const QString &title, int tag) {
        auto *key = new QPushButton(title, this);
        key->setObjectName(QStringLiteral("key%1").arg(tag));
        key->setProperty(kNumberKeyTagProperty, tag);
        // Tapping a key must not take the focus from the field being filled in.
        key->setFocusPolicy(Qt::NoFocus);
        key->setFont(ControlsStyle::systemFont(ControlsStyle::kDigitFontSize));
        // A push button's height is fixed by default; expanding lets the keys fill their rows.
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return key;
    };
    // Digit 6 gets tag 1006 and lands in row 5 / 3 = 1, column 5 % 3 = 2, both counted from 0.
    for (int digit = 1; digit <= 9; ++digit)
        grid->addWidget(makeKey(QString::number(digit), kFirstDigitTag + digit), (digit - 1) / 3, (digit - 1) % 3);
    m_leftBottomButton = makeKey(QStringLiteral("."), kLeftBottomTag);
    grid->addWidget(m_leftBottomButton, 3, 0);
    grid->addWidget(makeKey(QStringLiteral("0"), kFirstDigitTag), 3, 1);
    m_rightBottomButton = new QNNumberKeyButton(this);
    m_rightBottomButton->setObjectName(QStringLiteral("deleteKey"));
    m_rightBottomButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_rightBottomButton->normalImage = QNImageAsset::imageNamed(QStringLiteral("qn_keyboard_delete"));
    // The same picture serves both states, so a press changes only the background behind it.
    m_rightBottomButton->selectedImage = m_rightBottomButton->normalImage;
    grid->addWidget(m_rightBottomButton, 3, 2);
    for (int row = 0; row < 4; ++row)
        grid->setRowStretch(row, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
}

void QNNumberKeyBoard::awakeFromNib()
{
    for (int tag = kLeftBottomTag; tag <= kFirstDigitTag + 9; ++tag) {
        QPushButton *key = keyWithTag(tag);
        if (!key)
            continue;
        key->setStyleSheet(numberKeyStyleSheet(ControlsStyle::keyHighlightColor()));
        connect(key, &QPushButton::clicked, this, [this, key] { keyboardNumberBtnOnClickedEvent(key); });
        // The sound goes with the press, not the click, so it is heard as the finger lands, even
        // if the release then falls outside the key.
        connect(key, &QPushButton::pressed, this, &QNNumberKeyBoard::playClick);
    }
    // The loop has already styled this key along with the digits, so its own highlight colour has
    // to be set afterwards.
    m_leftBottomButton->setStyleSheet(numberKeyStyleSheet(ControlsStyle::keyBottomLeftHighlightColor()));
    const QPointer<QNNumberKeyBoard> weakSelf(this);
    // The callback is looked up at each step, not captured, so an owner can set or replace
    // rightBottomBlock after construction, as loadKeyboardWithType does.
    m_rightBottomButton->clickBlock = [weakSelf] {
        if (weakSelf && weakSelf->rightBottomBlock)
            weakSelf->rightBottomBlock(QVariant());
    };
    m_rightBottomButton->selectedBgImage = numberKeyOnePointImage(ControlsStyle::deleteKeyPressedColor());
    m_rightBottomButton->normalBgImage = numberKeyOnePointImage(ControlsStyle::deleteKeyRestColor());
    // Copies the pictures set above into the ones that are painted, so it has to come after them.
    m_rightBottomButton->showRestImages();
}

QPushButton *QNNumberKeyBoard::keyWithTag(int tag) const
{
    // The delete key is a push button too, so the search finds it and the loop has to leave it out
    // by pointer.
    const auto keys = findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QPushButton *key : keys) {
        if (key != m_rightBottomButton && key->property(kNumberKeyTagProperty).toInt() == tag)
            return key;
    }
    return nullptr;
}

void QNNumberKeyBoard::setKeyboardType(qint64 type)
{
    m_keyboardType = type;
    if (!m_leftBottomButton)
        return;
    if (type == 1) {
        m_leftBottomButton->setText(QString());
        m_leftBottomButton->setEnabled(false);
    } else if (type == 2) {
        m_leftBottomButton->setText(QStringLiteral("·"));
        m_leftBottomButton->setFont(ControlsStyle::systemFont(ControlsStyle::kDecimalPointFontSize));
    }
}

// Digits report their title, so tag 1007 gives "7". Without a callback for its kind, a tap does
// nothing.
void QNNumberKeyBoard::keyboardNumberBtnOnClickedEvent(QPushButton *key)
{
    if (!key)
        return;
    const int tag = key->property(kNumberKeyTagProperty).toInt();
    if (tag == kLeftBottomTag) {
        // The decimal variant shows a middle dot but always reports a full stop.
        if (leftBottomBlock)
            leftBottomBlock(m_keyboardType == 2 ? QStringLiteral(".") : key->text());
    } else if (tag == kIgnoredTag) {
        return;
    } else if (integerNumberBlock) {
        integerNumberBlock(key->text());
    }
}

// The pool task captures nothing, so it may finish after the keyboard that started it has been
// deleted.
void QNNumberKeyBoard::playClick()
{
    // Loading the media back end on first use and asking it whether it can play are slow, so
    // they happen on a pool thread; the sound itself belongs to the GUI thread and is played
    // there. Where nothing can play (no back end, no decoders, no output: headless machines)
    // the click is silently skipped.
    QThreadPool::globalInstance()->start([] {
        if (!platform::MediaSupport::playbackAvailable())
            return;
        platform::MultimediaService *media = platform::HeavyModules::multimedia();
        if (!media || !media->hasAudioOutput())
            return;
        // The application object lives in the GUI thread, so a call queued on it runs there and
        // does not depend on a keyboard still being around.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { MyAudioTool::playSound(kNumberKeyClickSound); }, Qt::QueuedConnection);
    });
}

#include "moc_QNNumberKeyBoard.cpp"
