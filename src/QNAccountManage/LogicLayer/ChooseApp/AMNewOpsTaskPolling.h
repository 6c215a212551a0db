#pragma once
// The free-trial creation task shared by the wizard's two trial pages: reading the task and its
// allowance of status questions from the creation answer, and asking for the status (the first
// question at once, another one a fixed wait after each "still running" answer while the
// allowance lasts). A view model that goes away ends the polling silently. Main thread.

#include "AMNetworkService.h"
#include "AMSelAccountModel.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>

namespace AMNewOpsTaskPolling {

using Finish = std::function<void(bool success, const QString &message, const AMSelAccountModel &account)>;
// Runs `call` after `ms` unless `context` is gone by then.
using DelayScheduler = std::function<void(int ms, QObject *context, std::function<void()> call)>;

inline constexpr int kStatusRetryDelayMs = 3000;
inline constexpr qint64 kDefaultStatusCount = 3;

// Tests replace the timer so they move time on without waiting; nullptr restores it.
void setDelayScheduler(DelayScheduler scheduler);
DelayScheduler delayScheduler();

// A server integer that may come as a number, text or a flag; anything else is 0.
qint64 integerValue(const QJsonValue &value);

// The allowance in a creation answer: JSON null gives the default, a missing key 0.
qint64 countFromCreation(const QJsonObject &data);
QString taskIdFromCreation(const QJsonObject &data);

// Whether an answer counts: a success whose data is a JSON object.
inline bool hasObjectData(bool success, const PZNetworkResponseModel &response)
{
    return success && response.succeed() && response.data.isObject();
}

// One status question for `vm->taskId`, lowering `vm->count` as it is sent. VM is a QObject
// with QString taskId, qint64 count and requestVCName().
template<class VM>
void getNewOpsStatus(VM *vm, Finish finish)
{
    QPointer<VM> self(vm);
    // answer unjudged: a creation's status; only its "status" number decides, the account record read with its defaults
    AMNetworkService::getNewOpsStatusWithRequestVCName(
        vm->requestVCName(), vm->taskId, [self, finish](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!hasObjectData(success, response)) {
                if (finish)
                    finish(false, response.message, AMSelAccountModel());
                return;
            }
            const QJsonObject data = response.data.toObject();
            const qint64 status = integerValue(data.value(QStringLiteral("status")));
            const AMSelAccountModel account = AMSelAccountModel::fromRecord(data.toVariantMap());
            if (status == 1) {
                if (finish)
                    finish(true, response.message, account);
            } else if (status == 2 && self->count > 0) {
                delayScheduler()(kStatusRetryDelayMs, self.data(), [self, finish] {
                    if (self)
                        getNewOpsStatus(self.data(), finish);
                });
            } else if (finish) {
                finish(false, account.errMsg, AMSelAccountModel());
            }
        });
    // The allowance counts questions sent, not answers received.
    --vm->count;
}

// Handles the answer of a task-based creation: stores the task and starts asking.
template<class VM>
void startFromCreationAnswer(VM *vm, bool success, const PZNetworkResponseModel &response, Finish finish)
{
    if (!hasObjectData(success, response)) {
        if (finish)
            finish(false, response.message, AMSelAccountModel());
        return;
    }
    const QJsonObject data = response.data.toObject();
    vm->taskId = taskIdFromCreation(data);
    vm->count = countFromCreation(data);
    getNewOpsStatus(vm, std::move(finish));
}

// Handles the answer of a direct creation.
inline void finishDirectCreation(bool success, const PZNetworkResponseModel &response, const Finish &finish)
{
    if (!finish)
        return;
    if (hasObjectData(success, response))
        finish(true, response.message, AMSelAccountModel::fromRecord(response.data.toObject().toVariantMap()));
    else
        finish(false, response.message, AMSelAccountModel());
}

} // namespace AMNewOpsTaskPolling
