#include "AMChooseIndustryViewModel.h"

#include "AMNetworkService.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

AMChooseIndustryViewModel::AMChooseIndustryViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void AMChooseIndustryViewModel::enterFreetrySoulutionAppWith(std::function<void(bool open)> completion)
{
    // answer unjudged: only the switch "openStatus" is read; anything but a true value takes the solution page
    AMNetworkService::getSwitchStatusV2WithRequestVCName(
        QString(), [completion](bool success, const PZNetworkResponseModel &response) {
            bool open = false;
            if (success && response.succeed() && response.data.isObject()) {
                const QJsonValue status = response.data.toObject().value(QStringLiteral("openStatus"));
                if (status.isBool())
                    open = status.toBool();
                else if (status.isDouble())
                    open = status.toDouble() != 0;
                else if (status.isString())
                    open = status.toString().trimmed().toLongLong() != 0
                           || status.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            }
            if (completion)
                completion(open);
        });
}

void AMChooseIndustryViewModel::queryIndustryListWithFinish(ListFinish finish)
{
    QPointer<AMChooseIndustryViewModel> self(this);
    AMNetworkService::queryIndustryListWithRequestVCName(
        requestVCName(), [self, finish](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("industryList"));
            self->industriesUnreadable = false;
            if (!success || !response.succeed()) {
                if (finish)
                    finish(false, response.message, self->industriesList);
                return;
            }
            // No list at all is the failed load's road: the empty state "暂无数据" (the
            // succeeded answer's own message says nothing of it, so none is shown).
            if (list.isUndefined() || list.isNull()) {
                if (finish)
                    finish(false, QString(), self->industriesList);
                return;
            }
            // The chips show the names as written: a list of other kinds, or names that are no
            // plain text, is told and changes nothing shown. A main industry without
            // sub-industries is a header alone, a sub-industry without a name an empty chip and
            // one without an id a filler nobody can choose.
            static const QNModelShape::Needs needs{
                {},
                {},
                {QStringLiteral("industryList.industryName"), QStringLiteral("industryList.childList.industryName")}};
            if (!QNModelShape::readableRows<AMIndustriesModel>(response.data, QStringLiteral("industryList"), needs)) {
                self->industriesUnreadable = true;
                if (finish)
                    finish(false, industriesUnreadableText(), self->industriesList);
                return;
            }
            self->industriesList.clear();
            for (const QJsonValue &entry : list.toArray()) {
                if (entry.isObject())
                    self->industriesList.append(AMIndustriesModel::fromJson(entry.toObject()));
            }
            self->selectedIndustriesModel.reset();
            const int columns = int(rowCount());
            for (AMIndustriesModel &main : self->industriesList) {
                const auto n = main.childList.size();
                if (n > 0 && n % columns != 0) {
                    for (qsizetype i = 0; i < columns - n % columns; ++i)
                        main.childList.append(AMIndustriesModel());
                }
            }
            if (finish)
                finish(true, QString(), self->industriesList);
        });
}

#include "moc_AMChooseIndustryViewModel.cpp"
