#pragma once
// Typing into a text field the way a user edits it, step by step: "type:<text>" keys the text
// in, "paste:<text>" pastes it through the clipboard, "selectAll", "key:Home" and
// "key:Backspace" press those keys. The first step taps the field to focus it; later steps keep
// the caret and selection where the earlier ones left them. A refused tap or key stops the steps
// with the test failed. GUI thread.

#include "QNTestInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace ECTestTyping {
inline void typeSteps(QWidget *field, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (!field->hasFocus())
            QN_TAP(field);
        if (step.startsWith(QLatin1String("type:"))) {
            QTest::keyClicks(field, arg);
        } else if (step.startsWith(QLatin1String("paste:"))) {
            QGuiApplication::clipboard()->setText(arg);
            QN_KEY(field, Qt::Key_V, Qt::ControlModifier);
        } else if (step == QLatin1String("selectAll")) {
            QN_KEY(field, Qt::Key_A, Qt::ControlModifier);
        } else if (step == QLatin1String("key:Home")) {
            QN_KEY(field, Qt::Key_Home);
        } else if (step == QLatin1String("key:Backspace")) {
            QN_KEY(field, Qt::Key_Backspace);
        }
    }
}
} // namespace ECTestTyping
