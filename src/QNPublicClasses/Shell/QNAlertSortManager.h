#pragma once
// The order of the start-up pop-ups (privacy consent, then the version prompt, then the
// workbench's reminders and adverts). Each later pop-up waits behind two flags: a permitting
// flag raised when the earlier one is settled and a requesting flag raised by its own owner.
// Every write of a flag, even of the value it already has, fires the pop-up when both flags of
// its pair are set and its block is present; writing a block fires nothing. The owners reset
// flags and blocks, never the manager. One instance for the process; main thread.

#include <functional>

class QNAlertSortManager
{
public:
    using AlertBlock = std::function<void()>;

    static QNAlertSortManager &sharedManager();
    QNAlertSortManager(const QNAlertSortManager &) = delete;
    QNAlertSortManager &operator=(const QNAlertSortManager &) = delete;

    bool canAlertVersionUpdate() const { return m_canAlertVersionUpdate; }
    void setCanAlertVersionUpdate(bool value);
    bool needAlertVersionUpdate() const { return m_needAlertVersionUpdate; }
    void setNeedAlertVersionUpdate(bool value);
    AlertBlock alertVersionUpdateBlock() const { return m_alertVersionUpdateBlock; }
    void setAlertVersionUpdateBlock(AlertBlock block) { m_alertVersionUpdateBlock = std::move(block); }

    bool canAlertAdvertRemind() const { return m_canAlertAdvertRemind; }
    void setCanAlertAdvertRemind(bool value);
    bool needAlertAdvertRemind() const { return m_needAlertAdvertRemind; }
    void setNeedAlertAdvertRemind(bool value);
    AlertBlock alertAdvertRemindBlock() const { return m_alertAdvertRemindBlock; }
    void setAlertAdvertRemindBlock(AlertBlock block) { m_alertAdvertRemindBlock = std::move(block); }

    // Tests: every flag down, no blocks.
    void resetForTesting();

private:
    QNAlertSortManager() = default;
    void versionGate();
    void advertGate();

    bool m_canAlertVersionUpdate = false;
    bool m_needAlertVersionUpdate = false;
    AlertBlock m_alertVersionUpdateBlock;
    bool m_canAlertAdvertRemind = false;
    bool m_needAlertAdvertRemind = false;
    AlertBlock m_alertAdvertRemindBlock;
};
