#pragma once
// View model of the aggregated scan's two pages: loads the scan types and looks a code up,
// read by the camera or typed, with the chosen type's key. Failures whose server code is one of
// the scan service's own (or a trailing part of one) are to be shown as an alert, others as a
// toast. Each page owns one; main thread.

#include "QNBaseViewModel.h"
#include "QNMWBScanTypeModel.h"

#include <QList>
#include <functional>
#include <optional>

class QNMWBScanViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kScanTabListApiName = "QNMerchantCenter.workbench.getScanTabList";
    static constexpr const char *kAggregationScanApiName = "QNMerchantCenter.workbench.aggregationScan";
    static constexpr const char *kCodeSourceAuto = "AUTO_IDETIFY";
    static constexpr const char *kCodeSourceManual = "MANUAL_INPUT";

    using SuccessBlock = std::function<void(const QNMWBScanResponseModel *response)>;
    using ErrorBlock = std::function<void(bool showAsAlert, const QString &message)>;

    Q_INVOKABLE explicit QNMWBScanViewModel(QObject *parent = nullptr);

    QList<QNMWBScanTypeModel> &getScanTypes() { return m_recordTypes; }
    // The type in effect: an index into the types; none until the strip exists.
    std::optional<QNMWBScanTypeModel> selectedModel() const { return m_selectedModel; }
    void setSelectedModel(const std::optional<QNMWBScanTypeModel> &model) { m_selectedModel = model; }
    const QNMWBScanResponseModel &respModel() const { return m_respModel; }

    void requestScanTypeWithSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void requestCode(const QString &code, bool isAuto, SuccessBlock successBlock, ErrorBlock errorBlock);
    // A null `entryKey` is left out of the request.
    void requestCode(const QString &code, bool isAuto, const QString &entryKey, SuccessBlock successBlock,
                     ErrorBlock errorBlock);
    static bool judgingShowAlert(const QString &errorCode);
    // Opens the route of the last answer through the route table, its properties handed on as
    // "scanProperties"; a route that cannot open is told as a toast. `finished` runs when the
    // router has answered.
    void openResponseRoute(std::function<void()> finished);

private:
    QList<QNMWBScanTypeModel> m_recordTypes;
    std::optional<QNMWBScanTypeModel> m_selectedModel;
    QNMWBScanResponseModel m_respModel;
};
