#pragma once
// `--screens DIR`: walks the way in of a first-time user headless, acting through real input
// events on what is on screen (QNUserInput), and saves one PNG of the whole window per stop:
// first scene, welcome page, registration and its password page, the creation wizard's first
// two steps, then (the app started again) login by password and by SMS code, the store list,
// the main tab bar, the workbench's more menu, the announcements of its message centre with one
// announcement, the aggregated scan from the quick operations with its manual entry, an order's
// detail and its receiver edit, the guide
// cards further down, and the task record centre with its filter, opened from the workbench's entry. It signs up a new phone number and signs in
// with the sandbox's fixture account.
//
// The walk ends with exit status 1 and a message (after saving what is on screen) when a stop
// never comes, when a control it must use cannot be reached by a user (hidden, disabled,
// covered, …), or when any window other than the main window appears: alerts, cards and
// sheets belong inside the main window. At the end it prints the folder and the PNGs saved.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>

class AMLoginVC;
class QWidget;

class QNScreensWalk : public QObject
{
    Q_OBJECT
public:
    // `requestLog`: leave the request log of the SDKs and the app on (it is silenced otherwise).
    QNScreensWalk(QWidget *window, QString directory, bool requestLog = false, QObject *parent = nullptr);
    void start();
    // Where failures are told (standard error by default).
    void setErrorStream(std::FILE *stream) { m_errors = stream; }

private:
    struct Step
    {
        QString name;                // what the walk waits for, for the message
        std::function<bool()> ready; // the page is there (may tap through what comes first)
        std::function<void()> act;   // then: save and/or act on it
    };
    void runStep(int index, int attempt);
    void quietRequestLog() const;
    void save(const QString &name);
    void fail(const QString &message);
    void finish(int status);
    // Real input on what the user sees; a control out of reach ends the walk.
    bool tap(QWidget *target, QPoint pos = QPoint());
    bool type(QWidget *target, const QString &text);
    bool scroll(QWidget *target, QPoint angleDelta);
    // A visible widget of the class named, by the meta-object's name.
    QWidget *orderBarButton(int index) const;
    QWidget *orderOperationButton(const QString &title) const;
    QWidget *cancelButtonOf(QWidget *filter) const;
    QWidget *visibleNamed(const char *className) const;
    QWidget *receiverRowOf(QWidget *detail) const;
    // The workbench's "任务记录" entry when a user can reach it.
    QWidget *taskRecordEntry() const;
    bool settlementReady() const;
    // Passes the consent prompt and the update card; true while one of them was there.
    bool passFirstRunCards();
    // A visible window other than the main one, described; empty when there is none.
    QString foreignWindow() const;
    // The creation wizard's first page on screen (industries, or the older solution groups).
    QWidget *wizardFirstPage() const;
    // On screen with its stack at rest (no push or pop running).
    bool settled(QWidget *page) const;
    // Taps the first choice of the wizard's first page.
    void chooseInWizard();
    void signInByPassword(AMLoginVC *login, const QString &phone);
    void keepStoreAndRestart(const QString &sceneType, const QString &storeId, const QString &storeName);

    QWidget *m_window = nullptr;
    QString m_directory;
    QList<Step> m_steps;
    QStringList m_saved;
    int m_shots = 0; // pictures taken, for their numbers
    bool m_finished = false;
    bool m_requestLog = false;
    std::FILE *m_errors = stderr;
    QString m_newPhone;
    QPointer<QWidget> m_wizardFirst; // the creation wizard's first page
};
