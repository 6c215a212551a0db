#pragma once
// The tag-system status the customer pages choose their tag pages and requests by (2: the tag
// system 2.0; anything else: the old one), cached in user defaults under
// "ECCustomer_CheckUpgradeStatus" from the first successful question until it is removed (the
// workbench's permission check and the customer list page leaving remove it). One instance for
// the process; main thread.

#include <QObject>
#include <QString>

#include <functional>

class ECCustomerPublicViewModel : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *UpgradeStatusKey = "ECCustomer_CheckUpgradeStatus";
    static constexpr const char *CheckUpgradeStatusApi = "ZODud.guideCustomer.checkUpgradeStatus";
    // Not a page's request name: no page going away cancels the question.
    static constexpr const char *RequestName = "RequestCustomer";
    // What a failed question answers (the old tag system's behaviour).
    static constexpr qint64 StatusUnknown = -1;
    static constexpr qint64 StatusTagSystem2 = 2;

    using StatusBlock = std::function<void(qint64 status)>;

    static ECCustomerPublicViewModel &sharedECCustomerPublicViewModel();

    // Gives the status to `block` (may be empty): at once, before returning, from the cache when
    // it holds a status other than -1; otherwise once the server has answered. Every call's block
    // is answered exactly once, by its own question: a second caller never takes the first
    // one's answer away. A failed question answers -1 and shows "查询标签升级状态异常", caching
    // nothing; an answer without a status answers 0 and caches nothing.
    void requestCustomerUpgradeType(StatusBlock block);
    // Removes the cached status: the next caller asks the server.
    void removeCustomerUpgradeType();

    // The cached status, -1 when there is none (a text that is no number reads 0).
    static qint64 cachedStatus();

private:
    ECCustomerPublicViewModel() = default;
};
