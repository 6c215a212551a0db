#pragma once
// The detail of one prescription form ("VAVIrezorir.order.queryMedicalFormDetail" by its
// number): the server's key/value rows grouped into table sections (the form's rows, then, when
// not opened from an order, the medication rows; a row with upSpacing above 0 opens a section),
// the form as a record and the bottom bar's buttons, one per operation the form offers. The
// answer is a patient's medical record: it never reaches the debug log or the network-log
// viewer. Only the answer to the latest load is applied; a failed load leaves everything as it
// was. Owned by its page; main thread.

#include "ECPrescriptionsModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>

class ECPrescriptionDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECPrescriptionDetailViewModel(QObject *parent = nullptr);

    QString ID; // sent as "medicalNo"
    ECPrescriptionsModelPtr detailModel;
    QList<QNCommonCellSection> diskeyValues;
    bool isFromOrder = false;

    void loadPrescriptionDetailSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    // Appends `rows` as sections: the first row and every row with upSpacing > 0 open one.
    void sepdataBySpace(const QList<QNCommonCellModelPtr> &rows);
    // One button per operation of the form, in order, titled with its name; the last one
    // emphasised (type 1), the others plain (0).
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;

private:
    QNLatestRequest m_requests;
};
