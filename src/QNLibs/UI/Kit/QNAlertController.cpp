#include "QNAlertController.h"

#include "QNCommonTool.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kAlertWidth = 270;
constexpr int kSheetMargin = 8;
const QColor kBackdrop(0, 0, 0, 102); // black at 0.4
// The buttons are a phone's: flat text over the white card, one hairline above the row and one
// between neighbours, the title in the action's colour.
constexpr int kAlertButtonHeight = 44;
constexpr int kAlertButtonFontPixels = 17;
constexpr int kAlertHairline = 1;
const QColor kAlertHairlineColor(0xDB, 0xDB, 0xDB);
const QColor kAlertActionColor(0x00, 0x7A, 0xFF);
const QColor kAlertDestructiveColor(0xFF, 0x50, 0x50);
const QColor kAlertPressedFill(0xEE, 0xEE, 0xEE);

// The button row (or column): draws the hairlines into the gaps its layout leaves above and
// between the buttons; the rest stays the card's own white, round corners included.
class QNAlertButtonArea : public QWidget
{
public:
    explicit QNAlertButtonArea(QWidget *parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, width(), kAlertHairline, kAlertHairlineColor);
        for (const QWidget *button : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
            if (!button->isVisible())
                continue;
            const QRect face = button->geometry();
            if (face.left() >= kAlertHairline)
                painter.fillRect(face.left() - kAlertHairline, face.top(), kAlertHairline, face.height(),
                                 kAlertHairlineColor);
            if (face.top() > kAlertHairline)
                painter.fillRect(face.left(), face.top() - kAlertHairline, face.width(), kAlertHairline,
                                 kAlertHairlineColor);
        }
    }
};
} // namespace

QNAlertController::QNAlertController(const QString &title, const QString &message, Style style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
    , m_title(title)
    , m_message(message)
{
    setObjectName(QStringLiteral("QNAlertController"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Taps on the backdrop stop here instead of reaching the page under it.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(title);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("card"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("#card { background: white; border-radius: 12px; }"));
    // The texts keep their inset; the buttons run from edge to edge of the card.
    auto *cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    auto *body = new QWidget(m_card);
    cardLayout->addWidget(body);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 20, 16, 20);
    layout->setSpacing(12);
    if (!title.isEmpty()) {
        auto *titleLabel = new QLabel(title, body);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setTextFormat(Qt::PlainText);
        titleLabel->setWordWrap(true);
        titleLabel->setAlignment(Qt::AlignCenter);
        QFont font = titleLabel->font();
        font.setBold(true);
        titleLabel->setFont(font);
        layout->addWidget(titleLabel);
    }
    m_messageLabel = new QLabel(message, body);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setVisible(!message.isEmpty());
    layout->addWidget(m_messageLabel);
    m_fieldLayout = new QVBoxLayout;
    layout->addLayout(m_fieldLayout);
    m_fieldParent = body;
    // Sheets stack their choices; alerts put up to two side by side.
    m_buttonArea = new QNAlertButtonArea(m_card);
    m_buttonArea->setObjectName(QStringLiteral("buttonArea"));
    m_buttonArea->setVisible(false);
    m_buttonLayout = new QBoxLayout(style == Style::ActionSheet ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight,
                                    m_buttonArea);
    m_buttonLayout->setContentsMargins(0, kAlertHairline, 0, 0);
    m_buttonLayout->setSpacing(kAlertHairline);
    cardLayout->addWidget(m_buttonArea);
}

void QNAlertController::addAction(const QString &title, int actionStyle, std::function<void()> handler)
{
    auto *button = new QPushButton(title, m_buttonArea);
    button->setAutoDefault(false);
    button->setFlat(true);
    button->setProperty("actionStyle", actionStyle);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An alert's cancel title is the bold one, as on the phone.
    const bool bold = m_style == Style::Alert && actionStyle == ActionStyleCancel;
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-radius:0;background:transparent;color:%1;font-size:%2px;"
                       "font-weight:%3;min-height:%4px;max-height:%4px;padding:0 8px}"
                       "QPushButton:pressed{background:%5}")
            .arg((actionStyle == ActionStyleDestructive ? kAlertDestructiveColor : kAlertActionColor).name())
            .arg(kAlertButtonFontPixels)
            .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"))
            .arg(kAlertButtonHeight)
            .arg(kAlertPressedFill.name()));
    m_buttons.append(button);
    m_buttonLayout->addWidget(button);
    m_buttonArea->setVisible(true);
    // Three or more titles do not fit side by side: they stack.
    if (m_style == Style::Alert && m_buttons.size() > 2)
        m_buttonLayout->setDirection(QBoxLayout::TopToBottom);
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        // One answer per alert, even when a second click is already queued.
        if (m_handled)
            return;
        m_handled = true;
        // The alert closes first, as the platform's alert does, then the handler runs.
        auto run = handler;
        close();
        if (run)
            run();
    });
    if (isVisible())
        placeCard();
}

QLineEdit *QNAlertController::addTextField()
{
    auto *field = new QLineEdit(m_fieldParent);
    m_fields.append(field);
    m_fieldLayout->addWidget(field);
    if (isVisible())
        placeCard();
    return field;
}

QPushButton *QNAlertController::buttonWithTitle(const QString &title) const
{
    for (QPushButton *b : m_buttons) {
        if (b->text() == title)
            return b;
    }
    return nullptr;
}

void QNAlertController::setVisible(bool visible)
{
    if (visible) {
        // Never a desktop window of its own: join the window of the parent (or the key window)
        // as a child that covers it.
        QWidget *host = parentWidget() ? parentWidget()->window() : QNCommonTool::keyWindow();
        if (host == this)
            host = nullptr;
        if (!host)
            return; // nowhere to show it
        if (parentWidget() != host || isWindow()) {
            if (parentWidget())
                parentWidget()->removeEventFilter(this);
            setParent(host, Qt::Widget);
        }
        host->installEventFilter(this);
        setGeometry(host->rect());
        raise();
    }
    QWidget::setVisible(visible);
    if (visible) {
        placeCard();
        setFocus(Qt::OtherFocusReason);
    }
}

bool QNAlertController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void QNAlertController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCard();
}

void QNAlertController::placeCard()
{
    const int width = m_style == Style::Alert ? std::min(kAlertWidth, this->width() - 2 * kSheetMargin)
                                              : this->width() - 2 * kSheetMargin;
    const int height = std::min(m_card->layout()->heightForWidth(width) > 0 ? m_card->layout()->heightForWidth(width)
                                                                           : m_card->sizeHint().height(),
                                this->height() - 2 * kSheetMargin);
    const int x = (this->width() - width) / 2;
    const int y = m_style == Style::Alert ? (this->height() - height) / 2 : this->height() - height - kSheetMargin;
    m_card->setGeometry(x, y, width, height);
}

void QNAlertController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackdrop);
}

void QNAlertController::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QNAlertController *QNAlertController::showPassing(const QString &message, QWidget *parent, int closeAfterMs,
                                                  std::function<void(QNAlertController *)> dismiss)
{
    auto *alert = new QNAlertController(QString(), message, Style::Alert, parent);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->show();
    QPointer<QNAlertController> held(alert);
    QTimer::singleShot(closeAfterMs, alert, [held, dismiss = std::move(dismiss)] {
        if (!held)
            return;
        if (dismiss)
            dismiss(held);
        else
            held->close();
    });
    return alert;
}

#include "moc_QNAlertController.cpp"
