// Workbench entries whose icon the server gives as an address: the placeholder first, then the
// picture from the gateway; a bundle picture name shows at once without any request.

#include "QNTestMain.h"
#include "QNImageAsset.h"
#include "QNMWBEntryItemView.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>

// Builds a workbench entry view twice, once with menuIcon set to an address and once with icon set
// to a picture name, and checks the pixmap on its label. One gateway, started in initTestCase,
// serves both cases and keeps a record of requests, so the second case clears that record before
// it builds its view.
class tst_QNMWBEntryIcon : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_gateway.start(0)); }

    void iconFromAddress()
    {
        QNMWBItemBaseModel entry;
        entry.name = QStringLiteral("订单");
        entry.menuIcon = m_gateway.baseUrl() + QStringLiteral("/download/img_sample.webp");
        QNMWBEntryItemView view(entry, 32);
        view.resize(80, 80);
        view.show();
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
        QVERIFY(!placeholder.isNull());
        // Must come before QTRY_COMPARE, which runs the event loop and lets the downloaded picture
        // replace the placeholder.
        QCOMPARE(view.iconLabel()->pixmap().size(), placeholder.size());
        QTRY_COMPARE(view.iconLabel()->pixmap().size(), QSize(64, 48));
        QCOMPARE(m_gateway.count(QStringLiteral("/download/img_sample.webp")), 1);
    }

    void iconByPictureName()
    {
        QNMWBItemBaseModel entry;
        entry.name = QStringLiteral("开单");
        entry.icon = QStringLiteral("QNMWB_Entry_Billing");
        m_gateway.clearReceived();
        QNMWBEntryItemView view(entry, 32);
        // QImage equality also looks at the pixel format, so the expected picture is converted to
        // the format the pixmap yields.
        QCOMPARE(view.iconLabel()->pixmap().toImage(), QNImageAsset::imageNamed(entry.icon).convertToFormat(
                                                           view.iconLabel()->pixmap().toImage().format()));
        QCOMPARE(m_gateway.received().size(), 0);
    }
};

QN_TEST_MAIN(tst_QNMWBEntryIcon)
#include "tst_QNMWBEntryIcon.moc"
