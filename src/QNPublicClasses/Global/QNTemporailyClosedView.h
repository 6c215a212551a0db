#pragma once
// The full-screen "store temporarily closed" notice, as services raise it: by message, from
// any core code (the request road's answer hook, a mini-app extension call). The UI layer
// installs the presenter that puts the real notice on screen (QNTemporailyClosedNoticeView);
// without one the message is only logged and kept for headless runs. At most one notice is on
// screen at a time: the presenter keeps the on-screen flag here. Main thread.

#include <QString>
#include <functional>

class QNTemporailyClosedView
{
public:
    using Presenter = std::function<void(const QString &message)>;
    // The stored boolean that picks the live-streaming variant (read, never written here).
    static constexpr const char *kLiveVariantKey = "QNLiveTemporailyClosedViewKey";

    static QNTemporailyClosedView temporarilyClosedViewWithMessage(const QString &message);
    void show() const;
    QString message() const { return m_message; }

    static void setPresenter(Presenter presenter);
    // The message of the last notice raised (tests and headless runs).
    static QString lastMessage();

    // Whether a notice is on screen.
    static bool isShowing();
    static void setShowing(bool showing);
    // Whether the stored flag asks for the live variant (which opens no page after closing).
    static bool isLiveVariant();

private:
    QString m_message;
};
