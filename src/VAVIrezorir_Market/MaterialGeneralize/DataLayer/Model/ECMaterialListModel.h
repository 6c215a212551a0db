#pragma once
// One material of a guide task's material list: the material item with the task's progress
// texts, the task's customer range and the two derived lines the row shows (time and second
// line). Rows are held as shared pointers so the share information fetched for a row stays on
// it. Main thread.

#include "ECMaterialGeneralizeSubModel.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

struct ECMaterialListModel;
using ECMaterialListModelPtr = std::shared_ptr<ECMaterialListModel>;

struct ECMaterialListModel : ECMaterialGeneralizeSubModel
{
    Q_GADGET
    Q_PROPERTY(quint64 type MEMBER type)
    Q_PROPERTY(QString totalProgressRateDesc READ totalProgressRateDesc WRITE setTotalProgressRateDesc)
    Q_PROPERTY(QString simpleProgressRateDesc READ simpleProgressRateDesc WRITE setSimpleProgressRateDesc)
    Q_PROPERTY(qint64 customerDataRange MEMBER customerDataRange)

public:
    // The row heights: without a per-material progress, and with one by material type.
    static constexpr double kPlainHeight = 100;
    static constexpr double kShopPageProgressHeight = 122.5;
    static constexpr double kProgressHeight = 126;
    // The task's customers are appointed.
    static constexpr qint64 kAppointedRange = 2;

    quint64 type = 0;
    bool showAllProgress = false;
    bool showEachProgress = false;
    qint64 customerDataRange = 0;

    QString totalProgressRateDesc() const { return m_totalProgressRateDesc; }
    // A non-empty text is kept as "(text)" and shows the overall progress; else the empty text.
    void setTotalProgressRateDesc(const QString &text);
    QString simpleProgressRateDesc() const { return m_simpleProgressRateDesc; }
    // A non-empty text is kept as "任务进度text" and shows the row's progress; else the empty text.
    void setSimpleProgressRateDesc(const QString &text);

    bool isAppointCustomer() const { return customerDataRange == kAppointedRange; }

    // The time line, worked out on the first read against the app's clock and then kept. An
    // activity with no time at all gives the empty text without keeping it, so a later read
    // works it out again. A time that is missing or does not read as "yyyy-MM-dd HH:mm" never
    // turns into an epoch date or "活动已结束": the line stays empty.
    QString timeStr();
    // The second line: the description of image-text material, the group of an activity.
    QString skuStr();

    double rowHeight() const;

    // Anything but an object gives a row with every default.
    static ECMaterialListModelPtr modelWithJson(const QJsonValue &json);

private:
    QString m_totalProgressRateDesc;
    QString m_simpleProgressRateDesc;
    std::optional<QString> m_timeStr;
    std::optional<QString> m_skuStr;
};
