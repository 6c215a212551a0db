#pragma once
// Name-based notification centre: observers register for a notification name (spelled as the
// system spells it, e.g. "QNAccountLogoutNotificationName") and are called synchronously, in
// registration order, on the thread that posts. Every observer names a context object; the
// registration dies with it. Main thread only.
// Handlers may add or remove observers (themselves included) and post again while a post runs:
// a post calls the observers registered when it started, minus those removed since.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

struct QNNotification
{
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

class QNNotificationCenter
{
public:
    using Handler = std::function<void(const QNNotification &)>;

    static QNNotificationCenter &defaultCenter();

    // Registers `handler` for `name`; removed when `context` is destroyed or removeObserver runs.
    void addObserver(const QObject *context, const QString &name, Handler handler);
    // Removes every registration of `context` (all names when `name` is empty).
    void removeObserver(const QObject *context, const QString &name = QString());
    void postNotificationName(const QString &name, const QVariant &object = QVariant(),
                              const QVariantMap &userInfo = QVariantMap());
    int observerCount(const QString &name) const;

    ~QNNotificationCenter();
    QNNotificationCenter(const QNNotificationCenter &) = delete;
    QNNotificationCenter &operator=(const QNNotificationCenter &) = delete;

private:
    QNNotificationCenter();
    struct Entry;
    struct Private;
    std::unique_ptr<Private> d;
};
