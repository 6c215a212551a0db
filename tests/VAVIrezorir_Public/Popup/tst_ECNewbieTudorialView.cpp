// The newcomer tutorial: shown once per installation (null-like stored values count as not
// shown), pictures turned by taps, the last tap closing it and the end callback coming after.

#include "QNTestMain.h"
#include "ECNewbieTudorialView.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Tests take as many of these from the front as they need; the number of pictures is also the
// number of taps until the tutorial closes.
const QStringList kTutorialPictures{QStringLiteral("EC_ob_close"), QStringLiteral("EC_ob_guide_normal"),
                                    QStringLiteral("EC_ob_guide_selected")};
} // namespace

// The tutorial writes its mark to the user defaults as soon as it is shown, so each test starts
// with that mark removed and with a new tutorial. Unlike an object that deletes itself on closing,
// it is only hidden and stays with its owner, which is why cleanup waits for it to hide and then
// deletes it.
class tst_ECNewbieTudorialView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // A QPointer, because goneBeforeTheEnd deletes the tutorial itself; cleanup then sees null,
    // and deleting null does nothing.
    QPointer<ECNewbieTudorialView> m_tutorial;

    static QString stored() { return QNUserDefaults::strForKey(QStringLiteral("isNewUser")).value_or(QString()); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        // Points the defaults at a file in the temporary directory before the harness starts, so
        // the mark is neither read from nor written to the user's own settings.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        // Without this, the first test that shows a tutorial would leave "newUser" behind and
        // show() would present nothing in the tests after it.
        QNUserDefaults::removeObjectForKey(QStringLiteral("isNewUser"));
        // The page keeps its tutorial, as the workbench does.
        m_tutorial = new ECNewbieTudorialView(m_stage.navigation());
    }

    void cleanup()
    {
        if (m_tutorial && m_tutorial->isPresented())
            m_tutorial->dismiss();
        QTRY_VERIFY(!m_tutorial || m_tutorial->isHidden());
        delete m_tutorial;
    }

    // A null string means that the key is left unset, while "" is really stored as empty text. The
    // test tells them apart with isNull(), as isEmpty() would merge the two rows.
    void shownOnce_data()
    {
        QTest::addColumn<QString>("before"); // null: nothing stored
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("empty text") << "";
        QTest::newRow("null text") << "null";
        QTest::newRow("(null) text") << "(null)";
    }

    void shownOnce()
    {
        QFETCH(QString, before);
        if (!before.isNull())
            QNUserDefaults::setStr(before, QStringLiteral("isNewUser"));
        QVERIFY(ECNewbieTudorialView::isNewUser());
        m_tutorial->setContentImageArr(kTutorialPictures);
        QVERIFY(!m_tutorial->isTouchBlankViewDismiss());
        m_tutorial->show();
        QVERIFY(m_tutorial->isPresented());
        // The mark is already there while the tutorial is still open, so one that is never tapped
        // to its end counts as shown as well.
        QCOMPARE(stored(), QStringLiteral("newUser"));
        QVERIFY(!ECNewbieTudorialView::isNewUser());
        QCOMPARE(m_tutorial->contentImageView()->geometry(), QRect(0, 0, 375, 812));
        m_tutorial->dismiss();
        QTRY_VERIFY(m_tutorial->isHidden());
        // A second show, on the same or a new tutorial, presents nothing.
        m_tutorial->show();
        QVERIFY(!m_tutorial->isPresented());
        // Lives on the stack although it has a parent: it is destroyed at the end of the test and
        // leaves the parent's children then, so it is not deleted twice.
        ECNewbieTudorialView other(m_stage.navigation());
        other.show();
        QVERIFY(!other.isPresented());
    }

    // Three pictures take three taps: the index goes from 0 to 1 to 2, and the third tap closes
    // instead of turning.
    void picturesTurnThenTheEnd()
    {
        int ends = 0;
        m_tutorial->setContentImageArr(kTutorialPictures);
        m_tutorial->setNewbieTudorialEndBlock([&ends] { ++ends; });
        m_tutorial->show();
        QLabel *picture = m_tutorial->contentImageView();
        QVERIFY(!picture->pixmap().isNull());
        // The picture covers the whole screen, whatever pixel density the picture comes in.
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(375, 812));
        QCOMPARE(m_tutorial->seltedIndex(), 0);
        QN_SETTLE(picture);
        QN_TAP(picture);
        QCOMPARE(m_tutorial->seltedIndex(), 1);
        QVERIFY(m_tutorial->isPresented());
        QN_TAP(picture);
        QCOMPARE(m_tutorial->seltedIndex(), 2);
        // A tap beside the middle lands on the picture too: it covers the whole screen.
        QN_TAP(picture, QPoint(5, 5));
        QVERIFY(!m_tutorial->isPresented());
        // The tutorial no longer counts as presented, yet the callback has not run: it comes later
        // from the event loop, so code must not expect it within the tap.
        QCOMPARE(ends, 0);
        QTRY_COMPARE(ends, 1);
        QTRY_VERIFY(m_tutorial->isHidden());
    }

    // With a single picture the first tap is already the last. It must close the tutorial and
    // report the end even though the label it lands on is empty.
    void onePicture()
    {
        int ends = 0;
        m_tutorial->setContentImageArr({kTutorialPictures.first()});
        m_tutorial->setNewbieTudorialEndBlock([&ends] { ++ends; });
        m_tutorial->show();
        // Too short a list sets no picture: only the dim cover shows.
        QVERIFY(m_tutorial->contentImageView()->pixmap().isNull());
        QN_TAP(m_tutorial->contentImageView());
        QTRY_COMPARE(ends, 1);
    }

    // Two pictures: the first tap turns, the second closes. No end callback is set, so closing has
    // to work without one.
    void withoutEndCallback()
    {
        m_tutorial->setContentImageArr(kTutorialPictures.mid(0, 2));
        m_tutorial->show();
        QN_TAP(m_tutorial->contentImageView());
        QN_TAP(m_tutorial->contentImageView());
        QTRY_VERIFY(m_tutorial->isHidden());
        QVERIFY(!m_tutorial->isPresented());
    }

    void goneBeforeTheEnd()
    {
        int ends = 0;
        m_tutorial->setContentImageArr(kTutorialPictures.mid(0, 2));
        m_tutorial->setNewbieTudorialEndBlock([&ends] { ++ends; });
        m_tutorial->show();
        QN_TAP(m_tutorial->contentImageView());
        QN_TAP(m_tutorial->contentImageView());
        // Deleted between the closing tap and the callback it would have triggered.
        delete m_tutorial;
        // Gives a callback still under way time to arrive; without the wait the count would be 0
        // whether or not it had been dropped.
        QTest::qWait(20);
        QCOMPARE(ends, 0);
    }
};

QN_TEST_MAIN(tst_ECNewbieTudorialView)
#include "tst_ECNewbieTudorialView.moc"
