/*
 * Holds a store's performance figures and prepares what the page's sections show: the progress
 * rows, the explanation lines, the titles and the row counts. A successful query passes its model
 * to setShoppGuideModel, which also resets the display flags and rebuilds the progress rows, so
 * the three change together. The markup helpers keep no state and turn plain text into rich text
 * with bold parts. A stale answer is dropped, and one that does not read leaves everything as it
 * was.
 */
#include "ECStatisticsShoppGuideViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "PZToastPresenter.h"
#include "QNModelShape.h"
#include "QNString.h"

#include <QPointer>

namespace {
QString ecSgvmCount(const QString &text)
{
    return QNString::isEmpty(text) ? QStringLiteral("0") : text;
}

// The store's figures as the cards show them: the sales figure there, the texts plain.
bool ecSgvmReadable(const QJsonValue &data)
{
    // The sales figure stands in two lists because being there and being plain text are separate
    // checks.
    static const QNModelShape::Needs needs{
        {QStringLiteral("salesPerformanceAmount")},
        {},
        {QStringLiteral("salesPerformanceAmount"), QStringLiteral("sellingProgramAmount"), QStringLiteral("saleAmount"),
         QStringLiteral("getFansPeopleNum"), QStringLiteral("openCardNum"), QStringLiteral("achieveRecharge")}};
    return QNModelShape::readable<ECStatisticsShoppGuideModel>(data, needs);
}
} // namespace

ECStatisticsShoppGuideViewModel::ECStatisticsShoppGuideViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECStatisticsShoppGuideViewModel::setShoppGuideModel(const ECStatisticsShoppGuideModelPtr &model)
{
    // Stored first, because the rebuild below reads the member. A null model sets the type back to
    // 0 and gives rows of zeros.
    m_shoppGuideModel = model;
    setShoppGuideType(model ? quint64(model->shopGuideSetting) : 0);
    composingProgressModelsData();
}

void ECStatisticsShoppGuideViewModel::setShoppGuideType(quint64 type)
{
    // Changes the flags alone; the progress rows do not depend on the type and are not rebuilt.
    m_shoppGuideType = type;
    m_hasUnit = type == 0 || type == 1;
    m_hasSalesTarget = type == 0 || type == 2;
}

QStringList ECStatisticsShoppGuideViewModel::headerTitles()
{
    // The position is the section number, in the same order as the cases of desArray, so the two
    // have to be changed together.
    return {QStringLiteral("业绩目标"), QStringLiteral("服务目标"), QStringLiteral("任务统计"), QStringLiteral("排行榜")};
}

QList<QStringList> ECStatisticsShoppGuideViewModel::btnTitles()
{
    // The outer index is not a section number: entry 0 is the pair of task statuses, entry 1 the
    // pair of ranking lists.
    return {{QStringLiteral("进行中"), QStringLiteral("已结束")}, {QStringLiteral("导购业绩"), QStringLiteral("导购任务")}};
}

QStringList ECStatisticsShoppGuideViewModel::desArray() const
{
    if (!m_shoppGuideModel)
        return {};
    // Section 3 switches between two lists, so its lines depend on isguideTask as well.
    switch (trendSection) {
    case 0: return m_shoppGuideModel->storePerformDesc;
    case 1: return m_shoppGuideModel->serviceClientDesc;
    case 2: return m_shoppGuideModel->statiaTaskAwardDesc;
    case 3: return isguideTask != 0 ? m_shoppGuideModel->guidePerformDesc : m_shoppGuideModel->guideTaskAwardDesc;
    default: return {};
    }
}

QStringList ECStatisticsShoppGuideViewModel::explanationMarkup(const QStringList &entries)
{
    QStringList markup;
    for (const QString &entry : entries) {
        // Everything is escaped first and then only the plain bold tags are restored, so other
        // markup shows as text: <b>5</b><i> becomes <b>5</b>&lt;i&gt;. In the reverse order the
        // bold tags would be escaped too.
        QString escaped = entry.toHtmlEscaped();
        escaped.replace(QStringLiteral("&lt;b&gt;"), QStringLiteral("<b>"));
        escaped.replace(QStringLiteral("&lt;/b&gt;"), QStringLiteral("</b>"));
        markup << escaped;
    }
    return markup;
}

QString ECStatisticsShoppGuideViewModel::boldMarkup(const QString &text, const QList<QString> &boldParts)
{
    // One flag per character of the plain text. Parts that overlap or touch merge into one bold
    // run, so the tags never nest.
    QList<bool> bold(text.size(), false);
    for (const QString &part : boldParts) {
        // A part that is empty or not in the text gives -1 and marks nothing.
        const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
        for (qsizetype i = at; at >= 0 && i < at + part.size(); ++i)
            bold[i] = true;
    }
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        // Gathers neighbours with the same flag: ab12c with 12 bold is cut into ab, 12 and c,
        // giving ab<b>12</b>c. Escaping is done per run, after the cut, because it lengthens the
        // text and would shift it against the flags. The first comparison is of a character with
        // itself, so each pass moves on by at least one.
        while (end < text.size() && bold.at(end) == bold.at(i))
            ++end;
        // Rich text folds a row of blanks into one: the lines' three blanks between their parts
        // are kept as fixed spaces.
        const QString run = text.mid(i, end - i).toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        out += bold.at(i) ? QStringLiteral("<b>") + run + QStringLiteral("</b>") : run;
        i = end;
    }
    return out;
}

QString ECStatisticsShoppGuideViewModel::changeText(const QString &text)
{
    // The match is on the exact text, so -100.0 would be shown as it is. Blank text becomes 0, as
    // in ecSgvmCount.
    if (text == QLatin1String("-100"))
        return QStringLiteral("--");
    return QNString::isEmpty(text) ? QStringLiteral("0") : text;
}

ECStatisticsShoppGuideProgressModelPtr ECStatisticsShoppGuideViewModel::addProgress(const QString &title, double scal,
                                                                                    const QString &color,
                                                                                    const QString &subTitle,
                                                                                    const QList<QString> &boldParts)
{
    auto row = std::make_shared<ECStatisticsShoppGuideProgressModel>();
    row->title = title;
    row->scal = scal;
    row->color = color;
    row->subTitle = subTitle;
    row->boldParts = boldParts;
    return row;
}

void ECStatisticsShoppGuideViewModel::composingProgressModelsData()
{
    // Stands in for a missing model, so the three rows are built even then, with 0 for blank
    // texts.
    const ECStatisticsShoppGuideModel empty;
    const ECStatisticsShoppGuideModel &m = m_shoppGuideModel ? *m_shoppGuideModel : empty;
    m_progress.clear();
    const auto add = [this](const QString &title, const QString &color, double scal, const QString &format,
                            const QString &ranking, const QString &achieved, const QString &missing, const QString &unit) {
        // The values are cleaned once and used both in the sentence and as its bold parts, so each
        // bold part is really found in the text.
        const QString rank = ecSgvmCount(ranking);
        const QString done = ecSgvmCount(achieved);
        const QString gap = changeText(missing);
        // A null unit chooses the three-value sentence, any other the five-value one, where the
        // unit is used twice: rank 2, done 300, gap 200 and unit 元 give 排名第2   充值300元   还差200元.
        // Passing all values in one arg call keeps a percent sign inside a value from being taken
        // as a place marker.
        const QString text = unit.isNull() ? format.arg(rank, done, gap) : format.arg(rank, done, unit, gap, unit);
        m_progress.append(addProgress(title, scal, color, text, {rank, done, gap}));
    };
    add(QStringLiteral("吸粉"), QStringLiteral("2589FF"), m.getFansCompleteRate, QStringLiteral("排名第%1   吸粉%2人   还差%3人"),
        m.getFansRanking, m.getFansPeopleNum, m.getGapFans, QString());
    add(QStringLiteral("开卡"), QStringLiteral("00C9A9"), m.openCardCompleteRate, QStringLiteral("排名第%1   开卡%2人   还差%3人"),
        m.openCardRanking, m.openCardNum, m.openCardGapNum, QString());
    // A null currency name is swapped for a non-null one, since a null unit would choose the
    // three-value call for a sentence with five places.
    add(QStringLiteral("充值"), QStringLiteral("FFBB13"), m.rechargeRate, QStringLiteral("排名第%1   充值%2%3   还差%4%5"),
        m.rechargeRanking, m.achieveRecharge, m.rechargeGapAmount, currencyName.isNull() ? QStringLiteral("") : currencyName);
}

void ECStatisticsShoppGuideViewModel::queryPerformanceDataSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    // Starting another query makes this one stale, so figures for a period the user has left
    // cannot overwrite the current ones.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShoppGuideViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(StoreDataPath), requestVCName(), ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel),
        [self, ticket, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !ticket.isLatest())
                return;
            if (!ecSgvmReadable(response.data)) {
                // The network layer saw a success: the page's own message, the figures shown kept.
                PZToastPresenter::makeToastWithMessage(QStringLiteral("门店业绩数据有误，请稍后重试"));
                if (errorBlock)
                    errorBlock(QString());
                return;
            }
            // sceneType is read when the answer arrives, not when the request was sent. The setter
            // finishes the flags and rows before the success block runs.
            self->setShoppGuideModel(ECStatisticsShoppGuideModel::modelWithJson(response.data, self->sceneType));
            if (successBlock)
                successBlock();
        },
        [self, ticket, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

int ECStatisticsShoppGuideViewModel::numberOfRowsInSection(int section) const
{
    if (section == 0)
        return 1;
    // Two rows are added around the progress rows, so three of them give 5. Before a model has
    // been set there are none, and the section stays empty.
    if (section == 1)
        return m_progress.isEmpty() ? 0 : int(m_progress.size()) + 2;
    // Other sections get no rows from here; the task statistics and the two guide lists count
    // their own in their view models.
    return 0;
}

// The ranking counts its summary row even when the setting has no commission, so the row is hidden
// by a height of 0 and the numbers of the rows after it stay the same.
double ECStatisticsShoppGuideViewModel::heightForRowAtIndexPath(int section, int row, quint64 subListType) const
{
    // Only the ranking has a totals row; the task list's row 0 is its column header.
    if (section == 3 && row == 0 && !m_hasUnit && subListType == 1)
        return 0;
    // Means no height is set here; 0 could not say that, since it is the real height of a hidden
    // row.
    return -1;
}

#include "moc_ECStatisticsShoppGuideViewModel.cpp"
