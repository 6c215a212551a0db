// The input helper every UI test and the screens walk act through: it refuses what a user could
// not reach (hidden, disabled, zero-sized, outside the window or covered) and delivers real
// events where a user's would land.

#include "QNTestMain.h"
#include "QNUserInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

class tst_QNUserInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QPushButton *m_button = nullptr;

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_button = new QPushButton(QStringLiteral("登录"), m_window.get());
        m_button->setGeometry(30, 700, 150, 40);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    // What keeps a user from the button, and the word the refusal uses.
    void refusals_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("hidden") << "hidden" << "hidden";
        QTest::newRow("parent hidden") << "parent hidden" << "hidden";
        QTest::newRow("created after its parent was shown") << "created late" << "hidden";
        QTest::newRow("disabled") << "disabled" << "disabled";
        QTest::newRow("parent disabled") << "parent disabled" << "disabled";
        QTest::newRow("zero-sized") << "zero-sized" << "no size";
        QTest::newRow("below the window") << "outside" << "outside";
        QTest::newRow("covered by an overlay") << "covered" << "covered";
    }
    void refusals()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        int taps = 0;
        QPushButton *target = m_button;
        if (fault == QLatin1String("hidden")) {
            m_button->hide();
        } else if (fault == QLatin1String("parent hidden") || fault == QLatin1String("parent disabled")) {
            auto *panel = new QWidget(m_window.get());
            panel->setGeometry(0, 600, 375, 200);
            m_button->setParent(panel);
            m_button->setGeometry(30, 100, 150, 40);
            panel->show();
            m_button->show();
            if (fault == QLatin1String("parent hidden"))
                panel->hide();
            else
                panel->setEnabled(false);
        } else if (fault == QLatin1String("created late")) {
            target = new QPushButton(QStringLiteral("快速注册"), m_window.get());
            target->setGeometry(200, 700, 150, 40);
        } else if (fault == QLatin1String("disabled")) {
            m_button->setEnabled(false);
        } else if (fault == QLatin1String("zero-sized")) {
            m_button->resize(0, 0);
        } else if (fault == QLatin1String("outside")) {
            m_button->move(30, 820);
        } else if (fault == QLatin1String("covered")) {
            auto *overlay = new QWidget(m_window.get());
            overlay->setGeometry(m_window->rect());
            overlay->show();
        }
        connect(target, &QPushButton::clicked, this, [&taps] { ++taps; });
        const QString why = QNUserInput::tap(target);
        QVERIFY2(why.contains(reason), qPrintable(why));
        QCOMPARE(taps, 0); // nothing was sent
    }

    // A tap lands on the widget under the point and travels up to the button; a child that is
    // transparent for the pointer does not count as covering.
    void tapReachesTheButtonThroughItsParts()
    {
        int taps = 0;
        connect(m_button, &QPushButton::clicked, this, [&taps] { ++taps; });
        auto *inside = new QLabel(m_button);
        inside->setGeometry(m_button->rect());
        inside->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->show();
        QCOMPARE(QNUserInput::tap(m_button), QString());
        QCOMPARE(taps, 1);
        // Outside the button's rectangle the point is refused.
        QVERIFY(!QNUserInput::tap(m_button, QPoint(200, 10)).isEmpty());
        QCOMPARE(taps, 1);
    }

    // Typing goes to the field that took the focus by the tap; keys edit it.
    void typingAndKeys()
    {
        auto *field = new QLineEdit(m_window.get());
        field->setGeometry(30, 100, 315, 48);
        field->show();
        QCOMPARE(QNUserInput::type(field, QStringLiteral("13800000001")), QString());
        QCOMPARE(field->text(), QStringLiteral("13800000001"));
        QCOMPARE(QNUserInput::key(field, Qt::Key_Backspace), QString());
        QCOMPARE(field->text(), QStringLiteral("1380000000"));
        QCOMPARE(QNUserInput::type(field, QStringLiteral("中文")), QString());
        QCOMPARE(field->text(), QStringLiteral("1380000000中文"));
        // A widget that takes no focus takes no typing.
        auto *caption = new QLabel(QStringLiteral("手机号"), m_window.get());
        caption->setGeometry(30, 40, 100, 20);
        caption->show();
        QVERIFY(QNUserInput::type(caption, QStringLiteral("x")).contains(QStringLiteral("focus")));
    }

    // A wheel turn over a list's content reaches the scroll area behind it.
    void wheelScrollsTheList()
    {
        auto *area = new QScrollArea(m_window.get());
        area->setGeometry(0, 0, 375, 300);
        auto *content = new QWidget;
        content->resize(375, 3000);
        auto *row = new QLabel(QStringLiteral("行"), content);
        row->setGeometry(0, 0, 375, 3000);
        area->setWidget(content);
        area->show();
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QCOMPARE(QNUserInput::scroll(area->viewport(), QPoint(0, -120)), QString());
        QVERIFY(area->verticalScrollBar()->value() > 0);
    }
};

QN_TEST_MAIN(tst_QNUserInput)
#include "tst_QNUserInput.moc"
