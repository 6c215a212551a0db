#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// The sandbox's receiver addresses per customer, as the counter settlement picks, adds and edits
// them. Seeded from settlement.json "customers[].addresses" (each record: "id", "name", "phone",
// the region "provinceName"/"cityName"/"countyName"/"areaName" with their "…Code", the street
// "detailAddress", "postCode", "isDefault", and "unservable" for an address no delivery type
// reaches). Fixture books: member 5001001 holds 26 addresses (9001 first, 9002 "unservable"),
// enough for two pages of 20; member 5001018 none.
//
// Routes (paths with or without "/zodud"; a session and a "storeId" are required; "ecBizWid"
// must name a customer of settlement.json, else "未查询到该客户"):
//   "ec/guideCommon/queryAddressList" {ecBizWid, size (1-50, default 20), nextStartCursorId}:
//       data {addressList: [{id, name, phone, address (the whole line), postalCode, isDefault}],
//       hasNext, nextStartCursorId (the id the next page starts at; absent on the last page)}.
//       Without a cursor the list starts at the first address; an unknown cursor is refused.
//   "ec/guideCommon/addressDetail" {addressId, ecBizWid}: data is the address in full (id, name,
//       phone, the four region names and codes, address (the street), postalCode, isDefault).
//   "ec/guideCommon/saveAddressInfo" {addressInfo, ecBizWid}: without "id" a new address is
//       added (new ids from 9501 up), with the id of one of the customer's addresses that one is
//       replaced; data {addressId, status true}. The phone is checked against its dial zone (the
//       zones of paths/manage/user/getAllZones.json): a bare number must match the "+86" rule, a
//       "zone-number" the rule of that zone, each as a whole; otherwise "请输入正确的手机号".
//       A name or street missing is refused as well; the region is taken as sent.
//
// Refusals carry errcode BadRequestCode (or NoCustomerCode/NoAddressCode) and a Chinese errmsg.
// Thread-safe; the books are kept in the gateway's state file under "addressBook".
class SandboxAddressBook : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoCustomerCode = "32001";
    static constexpr const char *NoAddressCode = "32002";
    static constexpr const char *PhoneCode = "32003";

    explicit SandboxAddressBook(const QString &fixturesDir);
    ~SandboxAddressBook() override;
    SandboxAddressBook(const SandboxAddressBook &) = delete;
    SandboxAddressBook &operator=(const SandboxAddressBook &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope of a request body ({"param": {...}}) from a session (`hasSession`).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, bool hasSession = true);

    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("addressBook"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // One address of the buyer in the confirm order's shape: "id", "name", "phone", the region
    // names and codes, "detailAddress", "postCode", "fullAddress", "isDefault" and "deliverable"
    // (false for an unservable address). None when the buyer has no such address.
    std::optional<QJsonObject> address(qint64 buyerWid, qint64 addressId) const;
    // Every address of the buyer, in the same shape, in book order.
    QJsonArray addresses(qint64 buyerWid) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
