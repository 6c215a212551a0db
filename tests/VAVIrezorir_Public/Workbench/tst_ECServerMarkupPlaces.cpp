// Server strings at the module's markup places: the detail row's markup value, the statistics
// explanation, the alert's highlighted message and the key/value label. Whatever a string
// names (a local picture, a background, a script link) is neither loaded nor run, and tags
// outside the allowed colour markup show as text.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECStatisticsDesMonostratumCell.h"
#include "PZAnimationClock.h"
#include "QNHostileMarkup.h"
#include "QNMarkupLabel.h"
#include "QNPageHarness.h"
#include "QNRichTextLabel.h"
#include "QNSafeTextDocument.h"
#include "QN_Title_Detail_Arrows.h"
#include "QNNavigationViewController.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Feeds each sample string through four display places in one data-driven run and asks the same
// checker whether it appears literally. A single harness stage serves the whole run and is reset
// before every row, while the alert, which outlives the test function, is dismissed afterwards.
// Each check returns a fault text, empty on success, so a failure names the place as well as the
// row.
class tst_ECServerMarkupPlaces : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started in, so it is destroyed first.
    QNPageHarness m_stage;
    QNHostileMarkup m_hostile;

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_hostile.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        // A failed QVERIFY leaves the test function early, so an alert may still be up here. The
        // wait below keeps it from leaking into the next row.
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    void hostileText_data()
    {
        QTest::addColumn<QString>("server");
        for (const QNHostileMarkup::Case &c : m_hostile.cases())
            QTest::newRow(qPrintable(c.name)) << c.text;
    }

    void hostileText()
    {
        QFETCH(QString, server);
        // Read before any widget receives the string, and shared by all four checks as their
        // baseline.
        const int refused = QNSafeTextDocument::refusedLoads();

        QN_Title_H5Detail_Arrows row;
        row.resize(375, 120);
        // The font tag is allowed markup placed in front, so the check below is given only the
        // server part.
        row.setCellDetail(QStringLiteral("<font color=\"#00AA00\">已付款</font>") + server);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QString fault = QNHostileMarkup::checkShownLiterally(row.cellDetaillabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("detail row: ") + fault));

        QWidget panel;
        panel.resize(375, 300);
        // The unique_ptr is declared after the panel and so deletes the label first, which
        // detaches it from its parent and avoids a double delete. The value label below has no
        // such holder and is deleted by the panel.
        std::unique_ptr<QLabel> explanation(ECStatisticsDesMonostratumCell::textLabel());
        explanation->setParent(&panel);
        explanation->setText(ECStatisticsDesMonostratumCell::displayMarkup(QStringLiteral("<b>支付金额：</b>") + server));
        auto *value = new QNRichTextLabel(&panel);
        value->setGeometry(0, 150, 375, 100);
        value->setPlainValue(server, QColor(0, 128, 0));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        fault = QNHostileMarkup::checkShownLiterally(explanation.get(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("statistics explanation: ") + fault));
        fault = QNHostileMarkup::checkShownLiterally(value, refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("key/value label: ") + fault));

        // A server message with its highlighted part: both are text inside the alert's markup.
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("提示"), QStringLiteral("券") + server, server, QStringLiteral("取消"), 0,
            QStringLiteral("确认"), 1, [](qint64) {});
        alert->showFromParentVC(m_stage.navigation());
        QTRY_VERIFY(alert->messageLabel() && alert->messageLabel()->isVisible());
        // The expected text is the whole message: for a server string "abc" the message is "券abc",
        // with "abc" highlighted.
        fault = QNHostileMarkup::checkShownLiterally(alert->messageLabel(), refused, QStringLiteral("券") + server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("alert message: ") + fault));
        QVERIFY(qobject_cast<QNMarkupLabel *>(alert->messageLabel()));
    }
};

QN_TEST_MAIN(tst_ECServerMarkupPlaces)
#include "tst_ECServerMarkupPlaces.moc"
