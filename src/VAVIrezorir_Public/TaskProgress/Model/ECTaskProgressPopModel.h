#pragma once
// A guide task's progress text and its description as two lists of label and value, from one
// answer of "VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo". The headings keep their
// defaults unless the answer names them; the progress reads "(进度<text>)" or nothing.

#include "ECTaskProgressPopItemModel.h"

#include <QJsonObject>
#include <QList>

struct ECTaskProgressPopModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subTitle MEMBER subTitle)
    Q_PROPERTY(QString completionQuantityDesc READ completionQuantityDesc WRITE setCompletionQuantityDesc)
public:
    QString title = QStringLiteral("任务说明");
    QString subTitle = QStringLiteral("任务内容");
    QList<ECTaskProgressPopItemModel> titleArray;
    QList<ECTaskProgressPopItemModel> subTitleArray;

    QString completionQuantityDesc() const { return m_completionQuantityDesc; }
    void setCompletionQuantityDesc(const QString &text)
    {
        m_completionQuantityDesc = text.isEmpty() ? QString() : QStringLiteral("(进度%1)").arg(text);
    }

    // The answer's data: "cyclicQuestInfo" fills titleArray, "cyclicQuestContent" subTitleArray.
    static ECTaskProgressPopModel fromJson(const QJsonObject &data);

private:
    QString m_completionQuantityDesc;
};
