#pragma once
// A statistics page for the hub's tests and walk, registered under a statistics tab's class name:
// each load sends its options and common parameters to the gateway (a route no service claims,
// so the gateway only records it) and shows what it sent, as a page shows its figures.

#include "ECBaseStatisticsController.h"
#include "ECService.h"
#include "ECStatisticsFiltrateTypeItemModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStringList>

class ECDataHubTestPage : public ECBaseStatisticsController
{
    Q_OBJECT
public:
    static constexpr const char *Path = "ec/data/queryHubTestFigures";

    Q_INVOKABLE explicit ECDataHubTestPage(QWidget *parent = nullptr) : ECBaseStatisticsController(parent)
    {
        m_label = new QLabel(this);
        m_label->setObjectName(QStringLiteral("hubTestFigures"));
        m_label->setGeometry(15, 20, 340, 60);
        m_label->setWordWrap(true);
    }

    int loads = 0;
    int entered = 0;
    QString rangeName;
    QLabel *label() const { return m_label; }

    void pageInterVC() override { ++entered; }
    void setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &range) override
    {
        rangeName = range ? range->disDateStr : QString();
    }
    void loadRequestData() override
    {
        ++loads;
        QVariantMap params = filtrateParam();
        QStringList shown{QStringLiteral("bizType=%1").arg(bizType())};
        for (const ECStatisticsFiltrateTypeItemModelPtr &option : selectFiltrateTypes()) {
            params.insert(option->requestKey, option->value.toVariant());
            shown.append(QStringLiteral("%1=%2").arg(option->requestKey, option->name));
        }
        m_label->setText(shown.join(QLatin1Char(' ')));
        ECService::postWithUrl(QString::fromLatin1(Path), requestVCName(), params, nullptr, nullptr);
    }

private:
    QLabel *m_label = nullptr;
};
