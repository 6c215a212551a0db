/*
 * Finds the alert a test is waiting for and reads what stands in it. waitForAlert() runs the event
 * loop until a sheet is presented, showing and settled; button() and visibleTexts() then search
 * below a root widget at the moment of the call and don't wait themselves.
 */
#include "QNTestAlert.h"

#include "PZAlertController.h"
#include "PZButton.h"
#include "QNTestInput.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

namespace QNTestAlert {

PZAlertController *waitForAlert()
{
    constexpr int kAlertPatienceMs = 30000;
    if (!QTest::qWaitFor([] { return !PZAlertController::presentedSheets().isEmpty(); }, kAlertPatienceMs))
        return nullptr;
    // Held weakly, because the waits below run the event loop and the alert may be deleted
    // meanwhile; the pointer then reads null and the wait simply runs out.
    QPointer<PZAlertController> alert = PZAlertController::presentedSheets().last();
    // Its card comes in once the presentation has finished.
    if (!QTest::qWaitFor([alert] { return alert && alert->isShowIng() && alert->isVisible(); }, kAlertPatienceMs))
        return nullptr;
    return QNTestInput::settle(alert->alertView() ? alert->alertView() : alert.data()) ? alert.data() : nullptr;
}

QAbstractButton *button(QWidget *root, const QString &text)
{
    for (QAbstractButton *candidate : root->findChildren<QAbstractButton *>()) {
        const auto *pz = qobject_cast<PZButton *>(candidate);
        // The whole title has to match; with duplicates the first one found wins.
        if (candidate->isVisible() && (pz ? pz->title() : candidate->text()) == text)
            return candidate;
    }
    return nullptr;
}

QStringList visibleTexts(QWidget *root)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts.append(label->text());
    for (QTextEdit *edit : root->findChildren<QTextEdit *>())
        if (edit->isVisible())
            texts.append(edit->toPlainText());
    return texts;
}

} // namespace QNTestAlert
