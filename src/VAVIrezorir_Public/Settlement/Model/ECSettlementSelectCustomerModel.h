#pragma once
// The customer chosen for a counter transaction (billing, consume, recharge, membership
// opening), handed from page to page and sent back in order parameters. Data only; the mapper
// fills it from the customer lookup's answer and writes it back. Value type, any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECSettlementSelectCustomerModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.headurl", "headurl|headImgUrl|headUrl")
    Q_CLASSINFO("qn.key.nickname", "nickname|nickName")
    Q_CLASSINFO("qn.key.mobileNo", "mobileNo|phone")
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString headurl MEMBER headurl)
    Q_PROPERTY(QString nickname READ nickname WRITE setNickname)
    Q_PROPERTY(QString mobileNo MEMBER mobileNo)
    Q_PROPERTY(bool bindGuide MEMBER bindGuide)
    Q_PROPERTY(QString guideName MEMBER guideName)
    Q_PROPERTY(qint64 guideWid MEMBER guideWid)
    Q_PROPERTY(qint64 currentPoint MEMBER currentPoint)
    Q_PROPERTY(double currentBalance MEMBER currentBalance)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(qint64 sourceType MEMBER sourceType)
    Q_PROPERTY(bool enableUse MEMBER enableUse)
    Q_PROPERTY(QString unableUseDesc MEMBER unableUseDesc)
    Q_PROPERTY(QString customerDesc READ customerDesc WRITE setCustomerDesc)

public:
    qint64 wid = 0;
    QString headurl;
    QString mobileNo;
    bool bindGuide = false;
    QString guideName;
    qint64 guideWid = 0;
    qint64 currentPoint = 0;
    double currentBalance = 0;
    bool isSelected = false;
    QString userName;
    qint64 sourceType = 0;
    bool enableUse = false;
    QString unableUseDesc;

    // The held nickname, or the customer's name when no nickname is held.
    QString nickname() const { return m_nickname.isEmpty() ? userName : m_nickname; }
    void setNickname(const QString &nickname) { m_nickname = nickname; }
    // "nickname / mobile" when the mobile number is not blank, else the nickname alone. What is
    // written here is kept (it travels back to JSON unread) but never answered.
    QString customerDesc() const;
    void setCustomerDesc(const QString &desc) { m_customerDesc = desc; }

    bool operator==(const ECSettlementSelectCustomerModel &) const = default;

private:
    QString m_nickname;
    QString m_customerDesc;
};
