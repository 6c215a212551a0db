#pragma once
// The e-commerce module's application delegate. At launch it registers the e-commerce hosts and
// sets the BI page's environment; once the app is active (its first scene on screen) it starts
// the push channel; when the app is opened by one of
// its own links it opens the community group-buy activity a calendar reminder points to. A link
// comes from outside the app: it can name only that one page, hand it only its activity id and
// title, and only for the account and store now chosen. Keeps no state. The shell forwards
// application events to it by name. Main thread.

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class ZODudDelegate : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kReminderSourceType = "community_Activity_remind";
    static constexpr const char *kGroupActivityCode = "zoDud#work.groupactivity#all";
    static constexpr int kOpenDelayMs = 1000;

    Q_INVOKABLE ZODudDelegate() = default;
    ~ZODudDelegate() override;

    Q_INVOKABLE bool applicationDidFinishLaunchingWithOptions(QObject *application, const QVariantMap &launchOptions);
    // Starts the push channel when it is not running yet.
    Q_INVOKABLE void applicationDidBecomeActive(QObject *application);
    // Always YES, whether or not the link was used.
    Q_INVOKABLE bool applicationOpenURLOptions(QObject *application, const QUrl &url, const QVariantMap &options);

    // The pairs after the first "params=" ("key:value" joined by "&&"), after percent-decoding;
    // nullopt without "params=".
    static std::optional<QVariantMap> analysisUrl(const QString &url);
    // bizSign of the stored chosen account; empty without one.
    static QString currentBizSign();
    static bool hasAuth(const QString &code);
    // Whether a link's activity id can be handed to the activity page: a plain identifier.
    static bool isPlainIdentifier(const QString &text);
};
