#include "SandboxCustomerServices.h"

SandboxCustomerServices::SandboxCustomerServices(QString dir, SandboxPayments &payments)
    : fixturesDir(std::move(dir)), openMembers(fixturesDir, payments)
{
    // The detail's points are those the points service holds once a change was made.
    customerDetail.setPointsSource([this](qint64 wid) { return customerPoints.points(wid); });
    // The points ledger lists those changes first, newest first.
    customerAccounts.setPointRecords([this](qint64 wid) { return customerPoints.pointRecords(wid); });
    // The status check knows counter-opened cards.
    customerStatus.setMemberCheck([this](qint64 wid) { return openMembers.isMember(wid); });
    // A card opened at the counter makes its customer a member wherever the app reads
    // membership: the customer list, the scanned-code look-up and the detail's general
    // information.
    customerBook.setMemberCheck([this](qint64 wid) { return openMembers.isMember(wid); });
    customerDetail.setMemberCheck([this](qint64 wid) { return openMembers.isMember(wid); });
    // A recorded call is a revisit of the guide tasks holding the customer.
    customerDetail.setVisitObserver([this](const QString &store, const QString &guide, const QList<qint64> &wids) {
        guideTaskCustomers.recordVisit(store, guide, wids);
    });
    // A revisit task's progress in the task list is where its customers stand.
    guideTasks.setRevisitProgress([this](const RequestContext &request, qint64 questId, const QString &store) {
        return guideTaskCustomers.progressOf(request, questId, store);
    });
}
