#pragma once
// Page leak detection: while switched on, every base page made counts one for its class in the
// leak store and every such page destroyed takes its one back; a page that comes on screen with
// a title names its class's row. It follows the pages through the one list of page hooks. A
// page's class is known only once its constructor has finished, so a page is counted on the
// next event-loop pass after it was made, and only a counted page is uncounted when it goes.
// Switching on empties the store. While the store is held (the launch, until its first scene is
// on screen) what the store would be told waits, in order: the file is neither opened nor
// written until releaseStore(). A hold that begins with detection off counts pages as if it
// were on, since the launch decides only later: switched on while held, the run is taken to
// have begun with the hold; released still off, what was counted is forgotten.
//
// Whether pages are followed at all is decided once, two seconds after the module registered
// (the launch): switched on then, the page hooks take effect for the rest of the process;
// switched off then, nothing is ever followed, even if detection is switched on later. GUI thread.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

class PZ_MemoryDetectionManage
{
public:
    static PZ_MemoryDetectionManage &shareInstance();

    bool showMD() const { return m_showMD; }
    void setShowMD(bool on);
    void showMD(bool on) { setShowMD(on); }
    // The leak list over the page on screen (nothing when it is already there).
    void openRecordList();

    // The classes never counted.
    static QStringList ingnorVCs();
    // The page's class name; empty for a class in the ignore list.
    static QString getVCName(const QObject *page);
    // Follows the page hooks from now on (once).
    void install();
    // Decides two seconds from now (on the components' clock) whether the hooks take effect:
    // only when detection is on then. Called once at registration.
    void decideHooksAfterLaunch();
    // The hooks took effect at the decision.
    bool hooksInstalled() const { return m_hooks == Hooks::Installed; }
    bool hooksDecided() const { return m_hooks != Hooks::Undecided; }
    // Tests: the decision not taken yet (a new process, as far as the hooks go).
    void resetHooksForTesting() { m_hooks = Hooks::Undecided; ++m_decision; }

    // The launch holds the store; releasing opens it and tells it what waited.
    void holdStore();
    void releaseStore();
    bool isStoreHeld() const { return m_storeHeld; }

    void pageMade(QObject *page);
    void pageAppeared(QObject *page);
    void pageDestroyed(QObject *page);

private:
    PZ_MemoryDetectionManage() = default;
    void countMade(QObject *page, const QString &titleAtCreation);
    void toStore(std::function<void()> work);
    // Whether pages are followed now: switched on, or held before the launch decided.
    bool counting() const { return m_showMD || (m_storeHeld && m_undecided); }

    enum class Hooks { Undecided, Installed, Refused };
    bool m_showMD = false;
    bool m_installed = false;
    Hooks m_hooks = Hooks::Undecided;
    int m_decision = 0;
    bool m_storeHeld = false;
    bool m_undecided = false;
    QList<std::function<void()>> m_heldWork;
    QSet<const QObject *> m_pending;
    QHash<const QObject *, QString> m_counted;
    QHash<const QObject *, QString> m_titleBeforeCount;
};
