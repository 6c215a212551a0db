#include "QNAlertController.h"

#include "QNCommonTool.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int kAlertWidth = 270;
constexpr int kSheetMargin = 8;
const QColor kBackdrop(0, 0, 0, 102); // black at 0.4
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
    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(16, 20, 16, 12);
    layout->setSpacing(12);
    if (!title.isEmpty()) {
        auto *titleLabel = new QLabel(title, m_card);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setTextFormat(Qt::PlainText);
        titleLabel->setWordWrap(true);
        titleLabel->setAlignment(Qt::AlignCenter);
        QFont font = titleLabel->font();
        font.setBold(true);
        titleLabel->setFont(font);
        layout->addWidget(titleLabel);
    }
    m_messageLabel = new QLabel(message, m_card);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setVisible(!message.isEmpty());
    layout->addWidget(m_messageLabel);
    m_fieldLayout = new QVBoxLayout;
    layout->addLayout(m_fieldLayout);
    // Sheets stack their choices; alerts put them side by side.
    m_buttonLayout = style == Style::ActionSheet ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                                 : static_cast<QBoxLayout *>(new QHBoxLayout);
    layout->addLayout(m_buttonLayout);
}

void QNAlertController::addAction(const QString &title, int actionStyle, std::function<void()> handler)
{
    auto *button = new QPushButton(title, m_card);
    button->setAutoDefault(false);
    button->setProperty("actionStyle", actionStyle);
    if (actionStyle == ActionStyleDestructive)
        button->setStyleSheet(QStringLiteral("color: #FF5050;"));
    m_buttons.append(button);
    m_buttonLayout->addWidget(button);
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
    auto *field = new QLineEdit(m_card);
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
