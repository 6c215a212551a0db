#include "PZNetworkServiceAlertView.h"

#include <QApplication>
#include <QPushButton>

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
        view->addButton(leftTitle, 0, false, QNAlertController::ActionStyleCancel);
        if (!rightTitle.isEmpty())
            view->addButton(rightTitle, 1, rightHighlight);
        view->show();
        return true;
    }

    bool presentSheet(const QString &title, const QString &message, const QStringList &actions,
                      const QString &cancelTitle, PZNetworkServiceAlertController::Block block) override
    {
        QWidget *host = PZNetworkServiceAlertView::window();
        if (!host)
            return false;
        auto *view = new PZNetworkServiceAlertView(host, title, message, QNAlertController::Style::ActionSheet);
        view->setObjectName(QStringLiteral("PZNetworkServiceSheet"));
        view->setBlock(std::move(block));
        for (int i = 0; i < actions.size(); ++i)
            view->addButton(actions.at(i), i, false);
        if (!cancelTitle.isEmpty())
            view->addButton(cancelTitle, -1, false, QNAlertController::ActionStyleCancel);
        view->show();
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
        if (w->isVisible() && w->windowType() == Qt::Window)
            return w;
    }
    return nullptr;
}

PZNetworkServiceAlertView::PZNetworkServiceAlertView(QWidget *parent, const QString &title, const QString &message,
                                                     Style style)
    : QNAlertController(title, message, style, parent)
{
    // Closing without a choice (Escape) counts as nothing chosen: the block simply never runs.
}

namespace {
// The button's look is its style sheet: the weight is set there, where a font would be overridden.
void setBold(QPushButton *button, bool bold)
{
    QString sheet = button->styleSheet();
    sheet.replace(QStringLiteral("font-weight:bold"), QStringLiteral("font-weight:normal"));
    if (bold)
        sheet.replace(QStringLiteral("font-weight:normal"), QStringLiteral("font-weight:bold"));
    button->setStyleSheet(sheet);
}
} // namespace

QPushButton *PZNetworkServiceAlertView::addButton(const QString &title, qint64 index, bool emphasised, int actionStyle)
{
    addAction(title, actionStyle, [this, index] { choose(index); });
    QPushButton *button = buttons().constLast();
    button->setProperty("qnIndex", index);
    if (emphasised) {
        button->setDefault(true);
        for (QPushButton *other : buttons())
            setBold(other, other == button);
    }
    return button;
}

void PZNetworkServiceAlertView::choose(qint64 index)
{
    // The alert has closed (and is deleted later); the block runs once.
    auto block = std::exchange(m_block, nullptr);
    if (block)
        block(index);
}

#include "moc_PZNetworkServiceAlertView.cpp"
