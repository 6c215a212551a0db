#pragma once
// The customer services: the customer book, its filter, tags, groups and records, the detail
// and its accounts, points and information, coupons and sends, memberships opened at the
// counter, recharges, bookings, the scanned-code status, the customers' maintenance and the
// guide tasks with their customers and cards.

#include "SandboxAppointments.h"
#include "SandboxCouponDetail.h"
#include "SandboxCustomerAccounts.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerDetail.h"
#include "SandboxCustomerFilter.h"
#include "SandboxCustomerGroups.h"
#include "SandboxCustomerGuideInfo.h"
#include "SandboxCustomerInfo.h"
#include "SandboxCustomerMaintenance.h"
#include "SandboxCustomerPoints.h"
#include "SandboxCustomerRecords.h"
#include "SandboxCustomerSends.h"
#include "SandboxCustomerStatus.h"
#include "SandboxCustomerTags.h"
#include "SandboxGuideTaskCustomers.h"
#include "SandboxGuideTasks.h"
#include "SandboxOpenMembers.h"
#include "SandboxQuestInfo.h"
#include "SandboxRecharge.h"

#include <QList>
#include <QString>

class SandboxPayments;

struct SandboxCustomerServices
{
    // Memberships opened at the counter are paid through the billing's payments.
    SandboxCustomerServices(QString dir, SandboxPayments &payments);

    const QString fixturesDir;
    SandboxCustomerBook customerBook{fixturesDir};
    SandboxCustomerFilter customerFilter{fixturesDir};
    SandboxCustomerSends customerSends{fixturesDir};
    SandboxCustomerGroups customerGroups{fixturesDir};
    SandboxCustomerRecords customerRecords{fixturesDir};
    SandboxCustomerDetail customerDetail{fixturesDir};
    SandboxCustomerTags customerTags{fixturesDir};
    SandboxCustomerAccounts customerAccounts{fixturesDir};
    SandboxCustomerGuideInfo customerGuideInfo{fixturesDir};
    SandboxCouponDetail couponDetail{fixturesDir};
    SandboxOpenMembers openMembers;
    SandboxCustomerInfo customerInfo{fixturesDir};
    SandboxCustomerPoints customerPoints{fixturesDir};
    SandboxCustomerMaintenance customerMaintenance{fixturesDir};
    SandboxQuestInfo questInfo{fixturesDir};
    SandboxRecharge recharge{fixturesDir};
    SandboxAppointments appointments{fixturesDir};
    SandboxCustomerStatus customerStatus{fixturesDir};
    SandboxGuideTaskCustomers guideTaskCustomers{fixturesDir};
    SandboxGuideTasks guideTasks{fixturesDir};

    // The order they are asked in. The customer tags share the library list's name with the
    // customer filter and take only the tagging pages' request: they come before it. The
    // bookings take only their own "ec/book/" paths, after the customer records.
    QList<SandboxService *> table()
    {
        return {&customerBook, &customerDetail, &customerTags, &customerFilter, &customerRecords, &customerSends,
                &customerGroups, &customerGuideInfo, &couponDetail, &customerAccounts, &openMembers,
                &customerInfo, &customerPoints, &customerMaintenance, &questInfo, &recharge, &appointments,
                &customerStatus, &guideTaskCustomers, &guideTasks};
    }
};
