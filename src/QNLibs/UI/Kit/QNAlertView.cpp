#include "QNAlertView.h"

#include "QNCommonTool.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

QPointer<QNAlertController> &last()
{
    static QPointer<QNAlertController> controller;
    return controller;
}

// Cancel first, then the listed buttons; each handler reports the index fixed when it was added.
void addStandardActions(QNAlertController *alert, const QString &cancel, const QStringList &buttons,
                        const std::function<void(int index, int style)> &report)
{
    int index = 0;
    if (!cancel.isEmpty()) {
        const int i = index++;
        alert->addAction(cancel, QNAlertController::ActionStyleCancel, [report, i] {
            report(i, QNAlertController::ActionStyleCancel);
        });
    }
    for (const QString &title : buttons) {
        const int i = index++;
        alert->addAction(title, QNAlertController::ActionStyleDefault, [report, i] {
            report(i, QNAlertController::ActionStyleDefault);
        });
    }
}

std::function<void(int, int)> indexOnly(QNAlertView::IndexBlock block)
{
    return [block = std::move(block)](int index, int) {
        if (block)
            block(index);
    };
}

Qt::Alignment alignmentFor(int textAlignment)
{
    switch (textAlignment) {
    case 0: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignRight | Qt::AlignVCenter;
    case 3: return Qt::AlignJustify | Qt::AlignVCenter;
    case 4: return Qt::AlignLeading | Qt::AlignVCenter;
    default: return Qt::AlignCenter;
    }
}

} // namespace

void QNAlertView::actionSheet(SheetBlock block, const QString &title, const QString &message, const QString &cancel,
                              const QString &destructive, const QStringList &buttons)
{
    auto *sheet = new QNAlertController(title, message, QNAlertController::Style::ActionSheet);
    auto report = [block](int index, int style) {
        if (block)
            block(index, style);
    };
    addStandardActions(sheet, cancel, buttons, report);
    if (!destructive.isEmpty()) {
        const int i = (cancel.isEmpty() ? 0 : 1) + int(buttons.size());
        sheet->addAction(destructive, QNAlertController::ActionStyleDestructive,
                         [report, i] { report(i, QNAlertController::ActionStyleDestructive); });
    }
    showAlertController(sheet);
}

void QNAlertView::ask(IndexBlock block, const QString &title, const QString &question, const QString &cancel,
                      const QStringList &buttons)
{
    showAlertController(showAlertController(std::move(block), title, question, cancel, buttons));
}

void QNAlertView::showAlert(IndexBlock block, int textAlignment, const QString &title, const QString &question,
                            const QString &cancel, const QStringList &buttons)
{
    if (title.isEmpty() || question.isEmpty())
        return;
    QNAlertController *alert = showAlertController(std::move(block), title, question, cancel, buttons);
    alert->messageLabel()->setAlignment(alignmentFor(textAlignment));
    showAlertController(alert);
}

void QNAlertView::ask(TextBlock block, bool secureTextEntry, const QString &placeholder, const QString &title,
                      const QString &question, const QString &cancel, const QStringList &buttons)
{
    // The field exists before any button can be tapped; the handler reads it at tap time.
    auto field = std::make_shared<QPointer<QLineEdit>>();
    QNAlertController *alert = showAlertController(
        [block, field](int index) {
            const QString text = *field ? (*field)->text() : QString();
            if (block)
                block(index, text);
        },
        title, question, cancel, buttons);
    QLineEdit *edit = alert->addTextField();
    edit->setEchoMode(secureTextEntry ? QLineEdit::Password : QLineEdit::Normal);
    QFont font = edit->font();
    font.setPixelSize(14);
    edit->setFont(font);
    // ASCII-capable keyboard: the nearest desktop hint.
    edit->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    edit->setPlaceholderText(placeholder);
    *field = edit;
    showAlertController(alert);
}

QNAlertController *QNAlertView::showAlertController(IndexBlock block, const QString &title, const QString &question,
                                                    const QString &cancel, const QStringList &buttons)
{
    auto *alert = new QNAlertController(title, question, QNAlertController::Style::Alert);
    addStandardActions(alert, cancel, buttons, indexOnly(std::move(block)));
    return alert;
}

void QNAlertView::showAlertController(QNAlertController *controller)
{
    if (!controller)
        return;
    if (QWidget *host = QNCommonTool::topPresentingWidget()) {
        // The alert covers the presenting window from inside it.
        controller->setParent(host->window());
    }
    last() = controller;
    controller->show();
}

QNAlertController *QNAlertView::lastPresented() { return last(); }
