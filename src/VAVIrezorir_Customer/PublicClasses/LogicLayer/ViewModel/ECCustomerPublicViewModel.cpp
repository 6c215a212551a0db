/*
 * Answers the tag-system status from user defaults or, failing that, from the server. A request
 * goes out only when cachedStatus finds nothing usable; its success handler updates the stored
 * text and then calls the block. The handlers capture just the caller's block and touch no member,
 * so questions running side by side don't affect each other's answers.
 */
#include "ECCustomerPublicViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QJsonObject>

ECCustomerPublicViewModel &ECCustomerPublicViewModel::sharedECCustomerPublicViewModel()
{
    // Allocated and never deleted, so its destructor does not run among the static destructors at
    // exit.
    static ECCustomerPublicViewModel *instance = new ECCustomerPublicViewModel; // lives as long as the process
    return *instance;
}

qint64 ECCustomerPublicViewModel::cachedStatus()
{
    // A missing or empty text is unknown, while "abc" reads 0 and so counts as a cached answer
    // that stops further questions.
    const std::optional<QString> text = QNUserDefaults::strForKey(QString::fromLatin1(UpgradeStatusKey));
    if (!text || QNString::isEmpty(*text))
        return StatusUnknown;
    bool ok = false;
    const qint64 status = text->trimmed().toLongLong(&ok);
    return ok ? status : 0;
}

void ECCustomerPublicViewModel::requestCustomerUpgradeType(StatusBlock block)
{
    const qint64 cached = cachedStatus();
    if (cached != StatusUnknown) {
        if (block)
            block(cached);
        return;
    }
    // Each question carries its own caller's block: two callers asking at once (a page and its
    // child pages) each get an answer.
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CheckUpgradeStatusApi), QString::fromLatin1(RequestName), QVariantMap(),
        [block](const PZNetworkResponseModel &response) {
            // A status that is no number says nothing of the tag system: as a failed question.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("status")}, {}};
            // Only an object is checked here. Data of another kind passes on, reads as an object
            // without a status and ends as 0. This early return leaves the stored key as it was,
            // unlike the removal below.
            if (response.data.isObject() && !QNModelShape::meets(response.data.toObject(), needs)) {
                if (block)
                    block(StatusUnknown);
                QNSVP::showSVPWithType(1, QStringLiteral("查询标签升级状态异常"), 2, true, nullptr);
                return;
            }
            const QJsonValue value = response.data.toObject().value(QStringLiteral("status"));
            const QString text = QNModelMapper::textOf(value);
            bool ok = false;
            const qint64 status = text.toLongLong(&ok);
            // The store is updated before the block runs, so a block that reads cachedStatus sees
            // the new state. A status of 2 is stored as "2"; an answer of -1 removes the key and
            // is still handed on as -1.
            if (ok && status != StatusUnknown)
                QNUserDefaults::setStr(text, QString::fromLatin1(UpgradeStatusKey));
            else
                QNUserDefaults::removeObjectForKey(QString::fromLatin1(UpgradeStatusKey));
            if (block)
                block(ok ? status : 0);
        },
        [block](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (block)
                block(StatusUnknown);
            QNSVP::showSVPWithType(1, QStringLiteral("查询标签升级状态异常"), 2, true, nullptr);
        });
}

void ECCustomerPublicViewModel::removeCustomerUpgradeType()
{
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(UpgradeStatusKey));
}

#include "moc_ECCustomerPublicViewModel.cpp"
