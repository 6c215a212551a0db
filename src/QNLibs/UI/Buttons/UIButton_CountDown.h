#pragma once
// Verification-code countdown on a button: "59S", "58S", … "01S", then the title again. The
// button ignores touches while counting (its enabled state is left alone). Each start runs its
// own countdown, which ends early when the button is destroyed. Ticks come from a 1-second
// timer on the GUI thread; tests switch to manual ticks and drive them. GUI thread only.

#include <QString>
#include <functional>

class QAbstractButton;

class UIButton_CountDown
{
public:
    // Count text: the remaining seconds modulo 60, two digits.
    static void startTime(QAbstractButton *button, qint64 seconds, const QString &title, const QString &waitTittle);
    // Count text: the remaining seconds modulo 61, plain; `completion` runs after the end.
    static void startTime(QAbstractButton *button, qint64 seconds, const QString &title, const QString &waitTittle,
                          std::function<void()> completion);

    // Tests: with manual ticks no timer runs; tickAllForTesting() ticks every running countdown
    // once and answers how many were running.
    static void setManualTicksForTesting(bool manual);
    static int tickAllForTesting();
    static int runningCountdowns();
};
