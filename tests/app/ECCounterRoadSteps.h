#pragma once
// The steps the counter's road tests share, as a cashier takes them on the running app: finding
// pages, buttons, rows and labels by what they show, the payment-method sheet of payment
// collection, and the result page it ends on. GUI thread; shared by tests that build as one
// translation unit.

#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace ECCounterRoadSteps {
inline constexpr int kPatienceMs = 30000;

// Whether a text is matched whole or as a part of the shown text.
enum class Match { Whole, Part };

inline bool matches(const QString &shown, const QString &text, Match match)
{
    return match == Match::Part ? shown.contains(text) : shown == text;
}

inline bool is(const QWidget *page, const char *className)
{
    return page && QByteArray(page->metaObject()->className()) == className;
}

inline bool settled(const QNPageHarness &stage)
{
    QNNavigationViewController *nav = stage.navigation();
    return !nav->viewTransitionInProgress() && !nav->isTransitionRunning();
}

inline QWidget *top(const QNPageHarness &stage)
{
    return stage.navigation()->topViewController();
}

// The page on top is settled and of class `className`.
inline bool topIs(const QNPageHarness &stage, const char *className)
{
    return settled(stage) && is(top(stage), className);
}

// A visible button under `root` whose title reads `text`.
inline QAbstractButton *button(QWidget *root, const QString &text, Match match = Match::Whole)
{
    if (!root)
        return nullptr;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && matches(button->text(), text, match))
            return button;
    }
    return nullptr;
}

// The visible widget of class `className` under `root` holding a visible label that reads `text`.
inline QWidget *holding(QWidget *root, const char *className, const QString &text, Match match = Match::Whole)
{
    if (!root)
        return nullptr;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->inherits(className) || !widget->isVisible())
            continue;
        for (QLabel *label : widget->findChildren<QLabel *>()) {
            if (label->isVisible() && matches(label->text(), text, match))
                return widget;
        }
    }
    return nullptr;
}

// A visible label under `root` reads `text`.
inline bool shows(QWidget *root, const QString &text)
{
    if (!root)
        return false;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == text)
            return true;
    }
    return false;
}

// What is on screen when an awaited page did not come, for the failure's message.
inline void describe(const QNPageHarness &stage, const char *awaited)
{
    QStringList shown;
    for (QLabel *label : stage.window()->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            shown << label->text();
    }
    QWidget *page = top(stage);
    QNAlertController *alert = QNAlertView::lastPresented();
    qWarning("waited for %s; on top %s, alert %s; shown: %s", awaited, page ? page->metaObject()->className() : "none",
             alert && alert->isVisible() ? "shown" : "none", qPrintable(shown.join(QLatin1Char('|'))));
}

// The row of payment collection's payment-method sheet showing `method`, tapped.
[[nodiscard]] inline bool chooseMethod(const QNPageHarness &stage, const QString &method, Match match = Match::Whole)
{
    QWidget *row = nullptr;
    if (!QNTestRunner::waitFor(
            [&] {
                for (QWidget *sheet : stage.window()->findChildren<QWidget *>()) {
                    if (sheet->inherits("ECSettlementPayMethodPopController") && sheet->isVisible())
                        row = holding(sheet, "QNTableViewCell", method, match);
                }
                return row != nullptr;
            },
            kPatienceMs)) {
        describe(stage, "the payment-method sheet");
        return false;
    }
    return QNTestInput::settle(row) && QNTestInput::tap(row);
}

// The cash question of payment collection answered "确认收款", as the cashier who took the cash.
[[nodiscard]] inline bool confirmCashTaken(const QNPageHarness &stage)
{
    QNAlertController *cash = nullptr;
    if (!QNTestRunner::waitFor(
            [&] {
                return (cash = QNAlertView::lastPresented()) && cash->isVisible()
                    && cash->buttonWithTitle(QStringLiteral("确认收款"));
            },
            kPatienceMs)) {
        describe(stage, "the cash question");
        return false;
    }
    QPushButton *confirm = cash->buttonWithTitle(QStringLiteral("确认收款"));
    return QNTestInput::settle(confirm) && QNTestInput::tap(confirm);
}

// The result page once it says `status`. The receipt it prints on arrival finds no printer
// here: the notices about Bluetooth and the printer are declined, as a cashier without one does.
[[nodiscard]] inline QWidget *resultSaying(const QNPageHarness &stage, const QString &status)
{
    QWidget *result = nullptr;
    if (!QNTestRunner::waitFor(
            [&] {
                result = top(stage);
                QNAlertController *notice = QNAlertView::lastPresented();
                if (notice && notice->isVisible()) {
                    QPushButton *decline = notice->buttonWithTitle(QStringLiteral("取消"));
                    if (!decline)
                        decline = notice->buttonWithTitle(QStringLiteral("确定"));
                    if (decline && QNTestInput::settle(decline))
                        (void)QNTestInput::tap(decline);
                    return false;
                }
                return topIs(stage, "ECOpenMembersResultController") && shows(result, status);
            },
            kPatienceMs)) {
        describe(stage, "the result page");
        return nullptr;
    }
    return result;
}
} // namespace ECCounterRoadSteps
