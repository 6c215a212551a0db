#pragma once
// The screens walk's runner: a list of steps, each waiting for a page and then saving and/or
// acting on it through real input events on what is on screen (QNUserInput), one PNG of the
// whole window per save, numbered in the walk's order. Modules contribute their steps from their
// own walk files (tests/<Module>/walk/); the walk program puts them in order.
//
// The walk ends with exit status 1 and a message (after saving what is on screen) when a step's
// page never comes, when a control it must use cannot be reached by a user (hidden, disabled,
// covered, …), when any window other than the main window appears (alerts, cards and sheets
// belong inside the main window), when the app shows the mediator's page or toast for a name
// no module registers, or when the window holds more widgets than any page needs (a widget made
// per row of a huge list). Each saved page is also checked on its widgets (QNWidgetLookCheck: phone
// widgets only, text that fits, no tappable widget over another); the faults of all pages are
// told at the end and make the status 1. Every toast text shown during the walk is kept (once,
// with the picture saved after it) and printed at the end; a toast a user reads as an error
// ("…失败", "无法…", "请重新…") makes the status 1 unless tests/walk/expected_toasts.tsv lists it
// as one the walk provokes on purpose. Error texts shown on a saved page itself ("…数据有误",
// "…失败") are listed at the end with their picture. Under the sandbox's answer modes the verdict
// changes as setAnswers() says. At the end it prints the folder and the PNGs saved.
//
// Lives as long as the walk program's event loop; GUI thread only.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdio>
#include <functional>

class QLabel;
class QPixmap;
class QNTableView;

class QNWalk : public QObject
{
    Q_OBJECT
public:
    struct Step
    {
        QString name;                // what the walk waits for, for the message
        std::function<bool()> ready; // the page is there (may tap through what comes first)
        std::function<void()> act;   // then: save and/or act on it
    };

    // `requestLog`: leave the request log of the SDKs and the app on (it is silenced otherwise).
    QNWalk(QWidget *window, QString directory, bool requestLog = false, QObject *parent = nullptr);

    void add(QString name, std::function<bool()> ready, std::function<void()> act);
    // A card that may come up over any page (consent prompt, update card): `pass` taps it away
    // and answers true while it was there. Steps ask passInterruptions() before they look.
    void addInterruption(std::function<bool()> pass);
    // How the app is started again (the scene switcher's start).
    void setRestart(std::function<void()> restart) { m_restart = std::move(restart); }
    void start();
    // Where failures are told (standard error by default).
    void setErrorStream(std::FILE *stream) { m_errors = stream; }
    // What the sandbox serves, and so what the walk holds the pages to.
    enum class Answers {
        Whole,  // every step is taken
        // Every load's "data" bad one way: a page may stop the walk, if it tells the failure (an
        // error toast once its feature's page opened, an error text on the page, an alert), or if
        // tests/walk/expected_stops.tsv lists the stop as what the page's text says the answer
        // left shows; any other step that stops with nothing told is a fault. Error toasts are
        // the pages' telling here, listed, not judged.
        Bad,
        // Every load as sparse as allowed: every step is taken, and a page that shows "…有误"
        // refused an answer its model reads, a fault.
        Sparse,
    };
    // Under Bad and Sparse a step whose page never comes or whose control cannot be used saves
    // its picture ("NN-stopped.png") and is told, and the walk goes on at the next feature (a
    // workbench tile, a store chosen from a workbench, a sign-out, a login) with the stacks back at
    // their first page.
    void setAnswers(Answers answers) { m_answers = answers; }
    // Under Bad: the kind served ("first-key-only", …), for the stops tests/walk/expected_stops.tsv
    // lists as the page's own.
    void setBadKind(QString kind) { m_badKind = std::move(kind); }

    // Acting. Real input on what the user sees; a control out of reach ends the walk.
    bool tap(QWidget *target, QPoint pos = QPoint());
    bool type(QWidget *target, const QString &text);
    bool scroll(QWidget *target, QPoint angleDelta);
    // Taps the centre of a row of a table view.
    bool tapRow(QNTableView *table, int row, int section = 0);
    void save(const QString &name);
    // Saves `page` alone, drawn whole at its own size wherever it stands in the window: for a view
    // that is up for less than its page's slide into the window (checked on its widgets too).
    void savePage(const QString &name, QWidget *page);
    // Saves the window as `name`, then taps the back button of `page`: how a step leaves a page
    // it has pictured.
    bool saveAndGoBack(const QString &name, QWidget *page);
    void fail(const QString &message);
    bool finished() const { return m_finished; }
    bool passInterruptions();
    void restart();
    // The rights of the chosen store hold `key` (they are judged after a start).
    static bool storeRightsHold(const QString &key);

    // Finding.
    QWidget *window() const { return m_window; }
    template<class T>
    T *visible() const
    {
        for (T *page : m_window->findChildren<T *>()) {
            if (page->isVisible())
                return page;
        }
        return nullptr;
    }
    // A visible widget of the class named, by the meta-object's name: pages of modules whose
    // headers a step does not use.
    QWidget *visibleNamed(const char *className) const;
    // The e-commerce workbench, the page the modules' features are opened from, on screen at
    // rest; null while it is hidden or a push or pop runs.
    QWidget *workbench() const;
    // A tile of `workbench` titled `title` that a user can reach (the entries of its bundle table,
    // each a widget holding its title label).
    static QWidget *workbenchTile(QWidget *workbench, const QString &title);
    // Taps the workbench tile titled `title` once the workbench shows it (a card over it passed).
    void addOpenTile(const QString &title);
    // Waits until no page of class `pageClass` is visible and the workbench is back at rest: the
    // last step of a feature opened from a tile.
    void addBackOnWorkbench(const QString &name, const char *pageClass);
    // On screen with its stack at rest (no push or pop running).
    static bool settled(QWidget *page);
    // The page on top of the stack `page` is in.
    static QWidget *topOf(QWidget *page);
    static QWidget *backButtonOf(QWidget *page);
    static QWidget *rightBarButtonOf(QWidget *page);
    static void pop(QWidget *page);
    static void popToRoot(QWidget *page);
    // A reachable button under `root` whose title reads `text` (or holds it: "去结算", "结算(1)").
    static QWidget *buttonTitled(QWidget *root, const QString &text, bool part = false);
    // A visible button under `root` showing `text`, reachable or not.
    static QWidget *visibleButtonTitled(QWidget *root, const QString &text);
    // A reachable row (a widget of class `rowClass`) under `root` holding a label that reads `text`.
    static QWidget *rowLabelled(QWidget *root, const QString &text, const char *rowClass);
    // A visible label under `root` whose text holds `text`.
    static QLabel *labelHolding(QWidget *root, const QString &text);
    static bool showsText(QWidget *root, const QString &text);
    // A reachable widget under `root` of class `className` showing `text` (a label's or a
    // button's title: rows that show their text on a button that lets taps through).
    static QWidget *itemLabelled(QWidget *root, const char *className, const QString &text);

private:
    void runStep(int index, int attempt);
    void quietRequestLog() const;
    void finish(int status);
    // Numbers and keeps `picture`, notes the toasts seen before it, checks `root`'s widgets.
    void keep(const QString &name, const QPixmap &picture, QWidget *root);
    // A visible window other than the main one, described; empty when there is none.
    QString foreignWindow() const;
    // The mediator's page or toast for a missing name, described; empty when neither showed.
    QString fallbackShown() const;
    // Ends the walk (true) when a foreign window or the mediator's fallback is there.
    bool stopsHere();
    // Notes the toasts shown since the last look (both presenters keep their latest texts).
    void collectToasts();
    // Stops the walk when the window holds more widgets than any page needs.
    void countWidgets();
    qsizetype m_mostWidgets = 0;
    QString m_mostWidgetsAt;
    // The toasts a user reads as errors that the expected list does not hold, one line each.
    QStringList unexpectedErrorToasts() const;

    QWidget *m_window = nullptr;
    QString m_directory;
    QList<Step> m_steps;
    QList<std::function<bool()>> m_interruptions;
    std::function<void()> m_restart;
    QStringList m_saved;
    QStringList m_lookFaults; // of the pages saved, by picture
    struct Toast
    {
        QString text;
        QString beforePicture; // the picture saved next; empty while none has been
    };
    QList<Toast> m_toasts; // in the order first shown, each text once
    int m_shots = 0; // pictures taken, for their numbers
    bool m_finished = false;
    bool m_requestLog = false;
    Answers m_answers = Answers::Whole;
    QString m_badKind;
    bool m_recovering = false; // between a failed step and the next feature's first step
    int m_current = 0; // the step being taken
    int m_generation = 0; // steps scheduled before a jump to the next feature are dropped
    QStringList m_notTaken; // under Bad or Sparse: the steps that failed untold, in order
    QStringList m_toldStops; // under Bad: the steps whose page stopped the walk and told why
    QStringList m_toldInFeature; // each telling since the feature's page opened, once
    QSet<QObject *> m_overlaysBefore; // the toast overlays already up when the feature's page opened
    QString m_afterToldStop; // the picture of the told stop the walk jumped from; empty after a feature is walked
    int m_resumedAt = -1; // the feature the walk jumped to after its last stop
    // The telling of the feature's page starts here: the toasts seen so far are the earlier page's.
    void beginTelling();
    // An alert up in the window, by its texts; empty when none is.
    QString alertShown() const;
    // Stops the walk at the step being taken; `told` makes a stop under Bad a page's own (it
    // told the failure) rather than a fault. A foreign window or the fallback never is.
    void stop(const QString &message, bool mayBeTold);
    QStringList m_pageErrors; // "<picture>: <text>" for each error text a saved page showed
    // The first step at or after `from` that starts a feature; -1 when none is left.
    int nextFeature(int from) const;
    std::FILE *m_errors = stderr;
};
