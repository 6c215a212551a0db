#pragma once
// The industry page's data: the main industries with their sub-industries, each group padded
// with blank fillers to whole rows of three, and the sub-industry last tapped. Also answers
// which first page the creation wizard opens. Owned by its page; main thread.

#include "AMIndustriesModel.h"
#include "QNBaseViewModel.h"

#include <functional>
#include <optional>

class AMChooseIndustryViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using ListFinish = std::function<void(bool success, const QString &message, const QList<AMIndustriesModel> &list)>;

    Q_INVOKABLE explicit AMChooseIndustryViewModel(QObject *parent = nullptr);

    static double rowCount() { return 3.0; }

    // Whether the industry road is open: only a successful answer whose data is an object with a
    // true "openStatus". The question belongs to no page.
    static void enterFreetrySoulutionAppWith(std::function<void(bool open)> completion);

    void queryIndustryListWithFinish(ListFinish finish);

    QList<AMIndustriesModel> industriesList;
    // Whether the last list answer could not be read (told with industriesUnreadableText()).
    bool industriesUnreadable = false;
    static QString industriesUnreadableText() { return QStringLiteral("行业数据有误，请稍后重试"); }
    // The tapped sub-industry, as (group, item): two equal records in different groups are
    // still different choices.
    std::optional<std::pair<int, int>> selectedIndustriesModel;
};
