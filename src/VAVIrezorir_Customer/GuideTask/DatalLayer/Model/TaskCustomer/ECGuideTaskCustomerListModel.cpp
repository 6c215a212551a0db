/*
 * Fills one customer row from JSON through the mapper, whose setters derive the label, the trimmed
 * task titles and the button state.
 */
#include "ECGuideTaskCustomerListModel.h"

#include "QNModelMapper.h"

ECGuideTaskCustomerListModel ECGuideTaskCustomerListModel::fromJson(const QJsonObject &json)
{
    auto model = QNModelMapper::map<ECGuideTaskCustomerListModel>(json);
    const auto time = json.constFind(QStringLiteral("lastRevisitTime"));
    // The mapper passes over a null field, so the setter is called here to give the label.
    if (time != json.constEnd() && time->isNull())
        model.setLastRevisitTime(QString());
    return model;
}

void ECGuideTaskCustomerListModel::setLastRevisitTime(const QString &time)
{
    m_lastRevisitTime = QStringLiteral("最近回访：%1").arg(time);
}

void ECGuideTaskCustomerListModel::setRelateCyclicQuest(const QStringList &titles)
{
    m_relateCyclicQuest = titles.mid(0, kMaxRelatedTasks);
}

void ECGuideTaskCustomerListModel::setCanVisit(bool canVisit)
{
    m_canVisit = canVisit;
    buttonTitle = canVisit ? QStringLiteral("回访") : QStringLiteral("已回访");
    buttonColor = canVisit ? QStringLiteral("kMain_one") : QStringLiteral("CACCD1");
    buttonCanUse = canVisit;
}

double ECGuideTaskCustomerListModel::rowHeight()
{
    // 0 means not yet measured, so the titles must be set before the first read. Two titles give
    // 131.5.
    if (m_rowHeight == 0)
        m_rowHeight = 85.5 + 23.0 * double(m_relateCyclicQuest.size());
    return m_rowHeight;
}

#include "moc_ECGuideTaskCustomerListModel.cpp"
