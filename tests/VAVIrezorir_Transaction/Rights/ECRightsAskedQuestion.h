#pragma once
// A question the after-sale operations ask, caught by a test instead of shown as an alert: its
// texts and the answer the alert would give (call it with a button's index to tap that button).
// listen() keeps each question asked in the test's slot; stop() gives the questions back to the
// alert. GUI thread.

#include "ECRightsOperationViewModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct ECRightsAskedQuestion
{
    QString title;
    QString message;
    QString cancel;
    QStringList buttons;
    std::function<void(int)> answer;

    // Empties `asked` and keeps every question asked from now on there, the last one winning;
    // `asked` must outlive the listening (stop() in cleanupTestCase()).
    static void listen(std::optional<ECRightsAskedQuestion> &asked)
    {
        asked.reset();
        ECRightsOperationViewModel::setQuestionPresenter(
            [&asked](const QString &title, const QString &message, const QString &cancel, const QStringList &buttons,
                     std::function<void(int)> answer) {
                asked = ECRightsAskedQuestion{title, message, cancel, buttons, std::move(answer)};
            });
    }

    static void stop() { ECRightsOperationViewModel::setQuestionPresenter({}); }
};
