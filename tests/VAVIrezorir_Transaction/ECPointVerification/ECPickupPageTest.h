#pragma once
// What the pickup and leave-the-store page tests share: one temporary folder and one page stage
// on the sandbox gateway per test class, a start page to open the pages from, the navigation
// stack they look at and the order states the gateway holds. Test classes derive from it and
// keep their own slots.

#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class ECPickupPageTest : public QObject
{
protected:
    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    template<class Page>
    Page *settledTop()
    {
        return QNTestNavigation::settledTop<Page>(*nav(), ECTestOrders::kPatienceMs);
    }

    qint64 gatewayStatus(const QString &orderNo)
    {
        return gateway().service<SandboxOrders>().order(orderNo).value_or(QJsonObject()).value("orderStatus").toInteger();
    }

    // Before each case: the stage reset for a user holding `rights` (of the store `store` when
    // one is given), no fixture, request or toast left over, and a blank start page settled on
    // top with nothing in flight. A wait that runs out fails the running case.
    [[nodiscard]] bool openCase(const QString &rights, const QString &store = QString())
    {
        if (!ECTestOrders::resetStage(m_stage, rights))
            return false;
        if (!store.isEmpty())
            ECTestStore::actAsStoreOf(store);
        gateway().clearFixtures();
        gateway().clearReceived();
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        [&] {
            QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
        }();
        return !QTest::currentTestFailed();
    }

    // After each case: no progress toast, the gateway's behaviours as they started, the stage reset.
    [[nodiscard]] bool closeCase()
    {
        QNSVP::dismissAll();
        gateway().clearBehaviours();
        return m_stage.reset();
    }
};
