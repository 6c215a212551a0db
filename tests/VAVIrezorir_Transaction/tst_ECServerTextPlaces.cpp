// Server strings in the transaction pages are text: a coupon's name with a tag shows the tag,
// and the receipt-extension record (the one place that keeps the server's simple markup)
// neither loads nor runs what a string names.

#include "QNTestMain.h"
#include "ECOBCouponListModel.h"
#include "ECOrderDetailExtendTrackingCell.h"
#include "ECSettlementCouponCell.h"
#include "QNCommonCellModel.h"
#include "QNHostileMarkup.h"
#include "QNModelMapper.h"
#include "QNSafeTextDocument.h"

#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <memory>

class tst_ECServerTextPlaces : public QObject
{
    Q_OBJECT

    QNHostileMarkup m_hostile;

    static QJsonObject couponNamed(const QString &name)
    {
        return QJsonObject{{"code", "A"},          {"name", name},        {"type", 0},
                           {"cashTicketAmt", 10},  {"cashTicketCondition", 100}, {"isValid", true},
                           {"startDate", 1700049600}, {"expDate", qint64(1700049600000)}, {"activityType", 6}};
    }

private slots:
    void initTestCase() { QVERIFY(m_hostile.isValid()); }

    void serverText_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("bold tag") << QStringLiteral("<b>满100减10</b>");
        for (const QNHostileMarkup::Case &c : m_hostile.cases())
            QTest::newRow(qPrintable(c.name)) << c.text;
    }

    void serverText()
    {
        QFETCH(QString, server);
        const int refused = QNSafeTextDocument::refusedLoads();

        // A coupon's name is plain text: its tags are shown, not applied.
        ECSettlementCouponCell coupon;
        coupon.resize(375, 132);
        coupon.setModel(QVariant::fromValue(QNModelMapper::map<ECOBCouponListModel>(couponNamed(server))));
        coupon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&coupon));
        QCOMPARE(coupon.nameLabel()->text(), server);
        QString fault = QNHostileMarkup::checkShownLiterally(coupon.nameLabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("coupon name: ") + fault));

        // The record row keeps its colour markup and shows everything else as text.
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(QStringLiteral("延长收货"));
        row->value = QStringLiteral("已延长<font color=\"#00AA00\">1</font>次") + server;
        row->style = -22;
        ECOrderDetailExtendTrackingCell record;
        record.resize(375, 120);
        record.setBaseModel(row);
        record.show();
        QVERIFY(QTest::qWaitForWindowExposed(&record));
        const QString expected = server.startsWith(QStringLiteral("<b>")) ? QStringLiteral("满100减10") : server;
        fault = QNHostileMarkup::checkShownLiterally(record.labContent(), refused, expected);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("extension record: ") + fault));
    }
};

QN_TEST_MAIN(tst_ECServerTextPlaces)
#include "tst_ECServerTextPlaces.moc"
