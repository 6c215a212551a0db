#pragma once
// Page leak detection: while switched on, every base page made counts one for its class in the
// leak store and every such page destroyed takes its one back; a page that comes on screen with
// a title names its class's row. It follows the pages through the one list of page hooks. A
// page's class is known only once its constructor has finished, so a page is counted on the
// next event-loop pass after it was made, and only a counted page is uncounted when it goes.
// Switching on empties the store. GUI thread.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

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

    void pageMade(QObject *page);
    void pageAppeared(QObject *page);
    void pageDestroyed(QObject *page);

private:
    PZ_MemoryDetectionManage() = default;
    void countMade(QObject *page);

    bool m_showMD = false;
    bool m_installed = false;
    QSet<const QObject *> m_pending;
    QHash<const QObject *, QString> m_counted;
};
