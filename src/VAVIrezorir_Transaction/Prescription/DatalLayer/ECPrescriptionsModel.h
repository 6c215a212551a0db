#pragma once
// One prescription form of an order of prescription drugs, as the list, the single-form lookup
// and the detail answer it: its times, numbers, status, goods lines, prescription, review
// outcome, disease pictures and the operations offered on it.
//
// operationList keeps on every write (the mapper's included) only the operations the signed-in
// user's stored permission text offers: no code, or the whole code found inside that text. That
// is only an interface gate; the server checks the review right again. showListOpFooter follows
// it: whether anything was kept.
//
// Pages hold forms as ECPrescriptionsModelPtr and replace a whole form rather than editing one.
// A value filled by the model mapper; main thread.

#include "ECOrderOpListModel.h"
#include "ECPrescriptionDiseaseDescModel.h"
#include "ECPrescriptionInfoModel.h"
#include "ECPrescriptionVerifyResultModel.h"
#include "ECPrescriptionsMedicalGoodsInfosModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECPrescriptionsModel;
using ECPrescriptionsModelPtr = std::shared_ptr<ECPrescriptionsModel>;

struct ECPrescriptionsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString closeTime MEMBER closeTime)
    Q_PROPERTY(QString prescriptionTime MEMBER prescriptionTime)
    Q_PROPERTY(QString verifyTime MEMBER verifyTime)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(qint64 medicalStatus MEMBER medicalStatus)
    Q_PROPERTY(QString medicalStatusName MEMBER medicalStatusName)
    Q_PROPERTY(QList<ECPrescriptionsMedicalGoodsInfosModel> medicalGoodsInfos MEMBER medicalGoodsInfos)
    Q_PROPERTY(ECPrescriptionInfoModel prescriptionInfo MEMBER prescriptionInfo)
    Q_PROPERTY(ECPrescriptionVerifyResultModel verifyResult MEMBER verifyResult)
    Q_PROPERTY(ECPrescriptionDiseaseDescModel diseaseDesc MEMBER diseaseDesc)
    Q_PROPERTY(QList<ECOrderOpListModel> operationList READ operationList WRITE setOperationList)
    Q_PROPERTY(bool showListOpFooter READ showListOpFooter)
    // The form's number comes under "id" only; a key "ID" is not read.
    Q_CLASSINFO("qn.key.ID", "id")

public:
    QString createTime;       // the order was placed (time stamp as text, s or ms)
    QString closeTime;        // the form was closed
    QString prescriptionTime; // the prescription was written
    QString verifyTime;       // the form was reviewed
    QString orderNo;
    QString ID; // the form's number: "medicalNo" of the detail and review, "keyword" of the lookup
    qint64 medicalStatus = 0;
    QString medicalStatusName; // shown as the server sends it
    QList<ECPrescriptionsMedicalGoodsInfosModel> medicalGoodsInfos;
    ECPrescriptionInfoModel prescriptionInfo;
    ECPrescriptionVerifyResultModel verifyResult;
    ECPrescriptionDiseaseDescModel diseaseDesc;

    const QList<ECOrderOpListModel> &operationList() const { return m_operationList; }
    // Keeps, in order, the operations whose permissionCode is empty or found whole (a code
    // joining several with ";" too) inside the stored permission text; with none stored, only
    // those without a code. Sets showListOpFooter.
    void setOperationList(const QList<ECOrderOpListModel> &operations);
    bool showListOpFooter() const { return m_showListOpFooter; }

    // A form mapped from `json` (never null; anything but an object gives an empty form).
    static ECPrescriptionsModelPtr modelWithJson(const QJsonValue &json);
    // The forms of an array (elements that are no objects are skipped); empty for anything else.
    static QList<ECPrescriptionsModelPtr> modelsWithJson(const QJsonValue &array);

    bool operator==(const ECPrescriptionsModel &) const = default;

private:
    QList<ECOrderOpListModel> m_operationList;
    bool m_showListOpFooter = false;
};
