#include "PZNetworkServiceAlertView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
class WidgetPresenter : public PZNetworkServiceAlertController::Presenter
{
public:
    bool presentAlert(const QString &title, const QString &message, const QString &leftTitle,
                      const QString &rightTitle, bool rightHighlight,
                      PZNetworkServiceAlertController::Block block) override
    {
        QWidget *host = PZNetworkServiceAlertView::window();
        if (!host)
            return false;
        auto *view = new PZNetworkServiceAlertView(host, title, message);
        view->setObjectName(QStringLiteral("PZNetworkServiceAlert"));
        view->setBlock(std::move(block));
        view->addButton(leftTitle, 0, false);
        if (!rightTitle.isEmpty())
            view->addButton(rightTitle, 1, rightHighlight);
        view->open();
        return true;
    }

    bool presentSheet(const QString &title, const QString &message, const QStringList &actions,
                      const QString &cancelTitle, PZNetworkServiceAlertController::Block block) override
    {
        QWidget *host = PZNetworkServiceAlertView::window();
        if (!host)
            return false;
        auto *view = new PZNetworkServiceAlertView(host, title, message);
        view->setObjectName(QStringLiteral("PZNetworkServiceSheet"));
        view->setBlock(std::move(block));
        for (int i = 0; i < actions.size(); ++i)
            view->addButton(actions.at(i), i, false);
        if (!cancelTitle.isEmpty())
            view->addButton(cancelTitle, -1, false);
        view->open();
        return true;
    }
};
} // namespace

void PZNetworkServiceAlertView::install()
{
    PZNetworkServiceAlertController::setPresenter(std::make_shared<WidgetPresenter>());
}

QWidget *PZNetworkServiceAlertView::window()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QDialog *>(w))
            return w;
    }
    return nullptr;
}

PZNetworkServiceAlertView::PZNetworkServiceAlertView(QWidget *parent, const QString &title, const QString &message)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    if (!title.isEmpty()) {
        auto *titleLabel = new QLabel(title, this);
        titleLabel->setObjectName(QStringLiteral("title"));
        titleLabel->setAlignment(Qt::AlignCenter);
        titleLabel->setWordWrap(true);
        QFont font = titleLabel->font();
        font.setBold(true);
        titleLabel->setFont(font);
        layout->addWidget(titleLabel);
    }
    if (!message.isEmpty()) {
        auto *messageLabel = new QLabel(message, this);
        messageLabel->setObjectName(QStringLiteral("message"));
        messageLabel->setAlignment(Qt::AlignCenter);
        messageLabel->setWordWrap(true);
        messageLabel->setTextFormat(Qt::PlainText); // server text is never markup
        layout->addWidget(messageLabel);
    }
    m_buttons = new QVBoxLayout();
    layout->addLayout(m_buttons);
    // Closing without a choice (Esc) counts as nothing chosen.
    connect(this, &QDialog::rejected, this, [this] { m_block = nullptr; });
}

QPushButton *PZNetworkServiceAlertView::addButton(const QString &title, qint64 index, bool emphasised)
{
    auto *button = new QPushButton(title, this);
    button->setProperty("qnIndex", index);
    button->setAutoDefault(false);
    if (emphasised) {
        button->setDefault(true);
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    connect(button, &QPushButton::clicked, this, [this, index] { choose(index); });
    m_buttons->addWidget(button);
    return button;
}

void PZNetworkServiceAlertView::choose(qint64 index)
{
    auto block = std::exchange(m_block, nullptr);
    accept();
    if (block)
        block(index);
}
