#pragma once
// The full-screen "service temporarily closed" notice. Services raise it by message; the UI
// installs the presenter that draws it (at most one on screen). Main thread.

#include <QString>
#include <functional>

class QNTemporailyClosedView
{
public:
    using Presenter = std::function<void(const QString &message)>;

    static QNTemporailyClosedView temporarilyClosedViewWithMessage(const QString &message);
    void show() const;
    QString message() const { return m_message; }

    static void setPresenter(Presenter presenter);
    // The message of the last notice raised (tests and headless runs).
    static QString lastMessage();

private:
    QString m_message;
};
