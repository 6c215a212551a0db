#pragma once
// The toast seam of the service layers: services and view models ask for a toast here; the UI
// installs the presenter that draws it on the main window. Every message is also kept in a
// short history and written to the debug log, so a headless run still shows what the user
// would have read. Main thread.

#include <QString>
#include <QStringList>
#include <functional>

class PZToastPresenter
{
public:
    using Presenter = std::function<void(const QString &message, int seconds)>;

    // Shows the text for the given seconds (2 by default). Empty texts are ignored.
    static void makeToastWithMessage(const QString &message, int seconds = 2);
    static void setPresenter(Presenter presenter);
    static QStringList recentMessages();
    static void clearRecentMessages();
};
