#include "QNAlertController.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QNAlertController::QNAlertController(const QString &title, const QString &message, Style style, QWidget *parent)
    : QDialog(parent)
    , m_style(style)
    , m_title(title)
    , m_message(message)
{
    setObjectName(QStringLiteral("QNAlertController"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    if (!title.isEmpty()) {
        auto *titleLabel = new QLabel(title, this);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setTextFormat(Qt::PlainText);
        titleLabel->setAlignment(Qt::AlignCenter);
        QFont font = titleLabel->font();
        font.setBold(true);
        titleLabel->setFont(font);
        layout->addWidget(titleLabel);
    }
    m_messageLabel = new QLabel(message, this);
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
    auto *button = new QPushButton(title, this);
    button->setAutoDefault(false);
    button->setProperty("actionStyle", actionStyle);
    if (actionStyle == ActionStyleDestructive)
        button->setStyleSheet(QStringLiteral("color: #FF5050;"));
    m_buttons.append(button);
    m_buttonLayout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        // One answer per dialog, even when a second click is already queued.
        if (m_handled)
            return;
        m_handled = true;
        // The dialog closes first, as the platform's alert does, then the handler runs.
        auto run = handler;
        close();
        if (run)
            run();
    });
}

QLineEdit *QNAlertController::addTextField()
{
    auto *field = new QLineEdit(this);
    m_fields.append(field);
    m_fieldLayout->addWidget(field);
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
