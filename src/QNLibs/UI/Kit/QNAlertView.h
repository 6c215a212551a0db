#pragma once
// One-call alerts and action sheets that report the tapped button as a number. Indexes follow
// the order the actions are added: the cancel button (when a cancel title is given) is 0, the
// listed buttons follow, and a sheet's destructive button comes last. So with a cancel title
// the listed buttons are 1..n, without one 0..n-1. Absent callbacks just close the dialog.
// Dialogs are presented from the top-most presented page of the key window. GUI thread.

#include "QNAlertController.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QNAlertView
{
public:
    using IndexBlock = std::function<void(int index)>;
    using SheetBlock = std::function<void(int index, int actionStyle)>;
    using TextBlock = std::function<void(int index, const QString &text)>;

    static void actionSheet(SheetBlock block, const QString &title, const QString &message, const QString &cancel,
                            const QString &destructive, const QStringList &buttons);
    static void ask(IndexBlock block, const QString &title, const QString &question, const QString &cancel,
                    const QStringList &buttons);
    // textAlignment is the platform number: 0 left, 1 centre, 2 right, 3 justified, 4 natural.
    // Shows nothing when the title or the message is empty.
    static void showAlert(IndexBlock block, int textAlignment, const QString &title, const QString &question,
                          const QString &cancel, const QStringList &buttons);
    static void ask(TextBlock block, bool secureTextEntry, const QString &placeholder, const QString &title,
                    const QString &question, const QString &cancel, const QStringList &buttons);
    // Builds the alert without presenting it.
    static QNAlertController *showAlertController(IndexBlock block, const QString &title, const QString &question,
                                                  const QString &cancel, const QStringList &buttons);
    static void showAlertController(QNAlertController *controller);

    // The dialog presented last, while it is open (tests and diagnostics).
    static QNAlertController *lastPresented();
};
