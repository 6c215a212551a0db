#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"

#include "PZStorageNotice.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"
#include "QNStorageFailure.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// A toast is read, never touched: while one shows, the merchant's next tap on the list beneath
// it (the row right under the message box included) reaches the row. Only the busy indicator
// may hold the page, and only when its caller asks for that.
class tst_PZToastTaps : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr;
    QList<QPushButton *> m_rows;
    QList<int> m_taps;

    // The message box of the toast on screen, once it shows; nullptr while none does.
    QWidget *visibleToastBox() const
    {
        const QList<PZToastOverlay *> overlays = PZToastOverlay::overlaysOn(m_window);
        if (!overlays.isEmpty() && overlays.last()->isVisible())
            return overlays.last()->box();
        if (QNSVP::isShowing() && QNSVP::hud()->isVisible() && QNSVP::hud()->parentWidget() == m_window)
            return QNSVP::hud()->findChild<QFrame *>(QStringLiteral("QNSVPBezel"));
        return nullptr;
    }

    // The list row under the middle of `box`.
    QPushButton *rowUnder(QWidget *box) const
    {
        const QPoint centre = box->mapTo(m_window, box->rect().center());
        for (QPushButton *row : m_rows)
            if (row->geometry().contains(centre))
                return row;
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_window = new QWidget;
        m_window->resize(375, 812);
        auto *layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_rows.clear();
        m_taps.clear();
        for (int i = 0; i < 12; ++i) {
            auto *row = new QPushButton(QStringLiteral("售后单 %1").arg(i + 1), m_window);
            row->setFlat(true);
            row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(row);
            m_rows << row;
            m_taps << 0;
            connect(row, &QPushButton::clicked, this, [this, i] { ++m_taps[i]; });
        }
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(!visibleToastBox());
        QNStorageFailure::resetForTesting();
    }

    void cleanup()
    {
        QNSVP::dismissAll();
        PZToastOverlay::removeAll(m_window);
        PZToastPresenter::setPresenter(nullptr);
        QNStorageFailure::resetForTesting();
        delete m_window;
        m_window = nullptr;
        QNTestEvents::flush();
    }

    void tapUnderAToastReachesTheRow_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("type");
        // The notice of a read-only data folder, as the app shell shows it.
        QTest::newRow("storage failure notice") << "storage" << 0;
        QTest::newRow("service layers' toast on the window") << "seam" << 0;
        QTest::newRow("service layers' toast on the shared HUD") << "seamHud" << 0;
        // Text toasts whose caller did not allow editing still let the page be used.
        QTest::newRow("HUD text above the centre, no edit") << "hud" << 0;
        QTest::newRow("HUD text centred, no edit") << "hud" << 1;
        QTest::newRow("HUD text below the centre, no edit") << "hud" << 2;
        QTest::newRow("HUD custom view, no edit") << "hud" << 4;
    }

    void tapUnderAToastReachesTheRow()
    {
        QFETCH(QString, channel);
        QFETCH(int, type);
        if (channel == QLatin1String("storage")) {
            PZToastOverlay::install();
            PZStorageNotice::install();
            QNStorageFailure::report(QNStorageFailure::kSettings, QStringLiteral("/data/readonly/settings.ini"));
        } else if (channel == QLatin1String("seam")) {
            PZToastOverlay::install();
            PZToastPresenter::makeToastWithMessage(QStringLiteral("网络连接失败，请检查网络"));
        } else if (channel == QLatin1String("seamHud")) {
            PZToastPresenter::setPresenter(QNSVP::toastPresenter());
            PZToastPresenter::makeToastWithMessage(QStringLiteral("服务出错，请稍后重试"));
        } else {
            QNSVP::showSVPWithType(type, QStringLiteral("请选择售后单"), 0, false, nullptr);
        }
        QWidget *box = nullptr;
        QTRY_VERIFY((box = visibleToastBox()));
        QPushButton *row = rowUnder(box);
        QVERIFY(row);

        QN_TAP(row);
        const int index = int(m_rows.indexOf(row));
        QTRY_COMPARE(m_taps.at(index), 1);
        // The toast is still up: the tap went through it, not around it.
        QVERIFY(visibleToastBox());
        // A row away from the message box too.
        QN_TAP(m_rows.first());
        QTRY_COMPARE(m_taps.first(), index == 0 ? 2 : 1);
    }

    // The busy indicator holds the page only when its caller asks for that.
    void busyIndicatorHoldsThePageOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("allowEdit");
        QTest::addColumn<int>("expectedTaps");
        QTest::newRow("holds the page") << false << 0;
        QTest::newRow("lets it be used") << true << 1;
    }

    void busyIndicatorHoldsThePageOnlyWhenAsked()
    {
        QFETCH(bool, allowEdit);
        QFETCH(int, expectedTaps);
        QNSVP::showSVPWithType(3, QStringLiteral("加载中"), 0, allowEdit, nullptr);
        QWidget *box = nullptr;
        QTRY_VERIFY((box = visibleToastBox()));
        QPushButton *row = rowUnder(box);
        QVERIFY(row);
        // Real input at the row's middle, through the window's own hit-testing.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, row->mapTo(m_window, row->rect().center()));
        QNTestEvents::flush();
        QCOMPARE(m_taps.at(int(m_rows.indexOf(row))), expectedTaps);
        QCOMPARE(QNSVP::touchesPassThrough(), allowEdit);
    }
};

QN_TEST_MAIN(tst_PZToastTaps)
#include "tst_PZToastTaps.moc"
