// The account pages' input rows: the phone row's stored area and phone, choosing an area
// (kept for the next row), the code/password row's title and field placement, mode switches,
// the eye button, the divider's rules and the send-code button's enabled look; the header view.

#include "QNTestMain.h"
#include "AMLoginTopView.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMZoneInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "UIColor_PZ.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// Builds the input rows and the header of the account pages as real widgets and checks what they
// show after construction, taps, typing and direct calls. The phone row reads its area and phone
// from the defaults store when it is built, so tests write the store first and construct the row
// afterwards. The code/password row takes its title in the constructor and its mode from a later
// call, and both decide which buttons, divider and placeholder appear. The store is shared by the
// tests, so it is pointed at a temporary file once and cleared before each test. The declaration
// lets data tables carry the search bar option as a column.
Q_DECLARE_METATYPE(PZSearchBarOption)

class tst_AMInputViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // From here on the defaults live in the temporary directory, which goes away with the test
        // object. Without this step the removals in init() and the saved area would change the
        // settings of whoever runs the test.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
    }

    // Runs before each data row as well as each plain test. The two keys are the ones the phone
    // row starts from, and the empty function takes back the chooser that choosingAnAreaIsKept()
    // installs.
    void init()
    {
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNUserPhone"));
        AMPhoneNumberView::setAreaChooserForTesting({});
    }

    void phoneRowStartsFromStoredValues_data()
    {
        QTest::addColumn<QString>("storedPhone");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("stored phone") << QStringLiteral("13800000001");
    }
    void phoneRowStartsFromStoredValues()
    {
        QFETCH(QString, storedPhone);
        // The empty row writes nothing, so together with init() it covers a missing key and not a
        // stored empty string.
        if (!storedPhone.isEmpty())
            QNUserDefaults::setStr(storedPhone, QStringLiteral("QNUserPhone"));
        AMPhoneNumberView row(QRectF(0, 0, 315, 48));
        // No area is stored at this point, so these are the defaults: the zone has the 00 prefix
        // used in requests, while the button shows the same code with a plus sign.
        QCOMPARE(row.zone(), QStringLiteral("0086"));
        QCOMPARE(row.areaCodeBtn()->title(), QStringLiteral("+86"));
        QCOMPARE(row.phoneTextFiled()->searchTextFiled()->text(), storedPhone);
        QCOMPARE(row.phoneTextFiled()->searchTextFiled()->placeholderText(), QStringLiteral("请输入手机号码"));
        // Divider at 79.5, the field 16 right of it and 13 short of the trailing edge.
        QCOMPARE(row.phoneTextFiled()->frame(), QRectF(96, 0, 315 - 13 - 96, 48));
    }

    void choosingAnAreaIsKept()
    {
        // The test chooser finishes inside the tap itself, without a page or an event loop turn,
        // so the row can be checked right after QN_TAP.
        AMPhoneNumberView::setAreaChooserForTesting([](QWidget *, std::function<void(const AMZoneInfoModel &)> finish) {
            AMZoneInfoModel hk;
            hk.zoneName = QStringLiteral("中国香港");
            hk.displayName = QStringLiteral("+852");
            hk.zone = QStringLiteral("00852");
            // Saving is what carries the area over to the row built later. The finish call reaches
            // the row that is open now.
            AMZoneInfoModel::saveZoneInfoModel(hk);
            finish(hk);
        });
        AMPhoneNumberView row(QRectF(0, 0, 315, 48));
        row.show();
        QN_TAP(row.areaCodeBtn());
        QCOMPARE(row.zone(), QStringLiteral("00852"));
        QCOMPARE(row.areaCodeBtn()->title(), QStringLiteral("+852"));
        // This row has no link to the first one, so a zone of 00852 here can come from nothing but
        // the store.
        AMPhoneNumberView next;
        QCOMPARE(next.zone(), QStringLiteral("00852"));
        QCOMPARE(next.areaCodeBtn()->title(), QStringLiteral("+852"));
    }

    void titlePlacesTheField_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("fieldLeft");
        QTest::newRow("titled") << QStringLiteral("验证码") << 95.5;
        QTest::newRow("untitled") << QString() << 18.0;
    }
    void titlePlacesTheField()
    {
        QFETCH(QString, title);
        QFETCH(double, fieldLeft);
        // The row is built with true as its third argument, yet the checks below expect the
        // password look, so the constructor argument alone must not switch the buttons.
        AMPasswordView row(QRectF(0, 0, 315, 48), title, true);
        // isHidden() asks for the widget's own flag, so it works on a row that was never shown;
        // isVisible() would be false for every child here.
        QCOMPARE(row.titleLabel()->isHidden(), title.isEmpty());
        QCOMPARE(row.passwordTextFiled()->frame().x(), fieldLeft);
        // A new row has the password look until the page applies its mode.
        QVERIFY(!row.eyeBtn()->isHidden());
        QVERIFY(row.sendVerificationCodeBtn()->isHidden());
        QCOMPARE(row.passwordTextFiled()->searchTextFiled()->echoMode(), QLineEdit::Password);
        QCOMPARE(row.passwordTextFiled()->searchTextFiled()->placeholderText(), QStringLiteral("请输入密码"));
        QVERIFY(row.passwordLineV()->isHidden());
        // The inner field fills the bar.
        QCOMPARE(row.passwordTextFiled()->searchTextFiled()->geometry(),
                 QRect(QPoint(0, 0), row.passwordTextFiled()->size()));
    }

    void modeSwitchAlwaysEmptiesTheField_data()
    {
        QTest::addColumn<bool>("code");
        QTest::newRow("to code") << true;
        QTest::newRow("to password") << false;
    }
    void modeSwitchAlwaysEmptiesTheField()
    {
        QFETCH(bool, code);
        // A new row has the password look, so with code true the first round is a real change,
        // while with code false both rounds keep the look and still have to empty the field.
        AMPasswordView row(QRectF(0, 0, 315, 48), QString(), code);
        row.show();
        QLineEdit *field = row.passwordTextFiled()->searchTextFiled();
        for (int round = 0; round < 2; ++round) { // the second round switches to the mode already shown
            // Text is typed again in each round because the previous switch emptied the field;
            // otherwise the second emptiness check would pass without proving anything.
            QN_TYPE(field, QStringLiteral("1234"), false);
            row.setIsVerificationCodeLogin(code, QStringLiteral("占位"));
            QVERIFY(field->text().isEmpty());
            QVERIFY(!field->hasFocus());
            QCOMPARE(row.eyeBtn()->isHidden(), code);
            QCOMPARE(row.sendVerificationCodeBtn()->isHidden(), !code);
            QCOMPARE(field->placeholderText(), QStringLiteral("占位"));
            QCOMPARE(field->echoMode(), code ? QLineEdit::Normal : QLineEdit::Password);
            // The divider sits 8 left of the button shown.
            const QRect anchor = code ? row.sendVerificationCodeBtn()->geometry() : row.eyeBtn()->geometry();
            // QRect::right() is the last pixel inside, so adding 1 gives the edge. With a button
            // starting at 250 the divider should end at 242, and one pixel either way is accepted
            // for rounding half points.
            QVERIFY(qAbs(row.passwordLineV()->geometry().right() + 1 - (anchor.left() - 8)) <= 1);
        }
    }

    void eyeButtonTogglesHiddenText()
    {
        AMPasswordView row(QRectF(0, 0, 315, 48));
        row.show();
        QLineEdit *field = row.passwordTextFiled()->searchTextFiled();
        QN_TAP(row.eyeBtn());
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        QCOMPARE(row.eyeBtn()->image(), QNImageAsset::imageNamed(QStringLiteral("am_icon_password_show")));
        // Two missing assets would compare equal as null images, so the comparison above needs
        // this check to mean something.
        QVERIFY(!row.eyeBtn()->image().isNull());
        QN_TAP(row.eyeBtn());
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QCOMPARE(row.eyeBtn()->image(), QNImageAsset::imageNamed(QStringLiteral("am_icon_password_hidden")));
        // A mode switch leaves the eye as it is.
        QN_TAP(row.eyeBtn());
        row.setIsVerificationCodeLogin(false, QStringLiteral("请输入密码"));
        // Three taps leave the button on (on, off, on), and the switch to password mode in between
        // must not reset it.
        QVERIFY(row.eyeBtn()->isChecked());
    }

    void dividerRules_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<PZSearchBarOption>("option");
        QTest::addColumn<bool>("visible");
        QTest::newRow("typing") << QString() << "1" << PZSearchBarOption::change << true;
        QTest::newRow("editing began") << QString() << "1" << PZSearchBarOption::begin << true;
        QTest::newRow("editing ended") << QString() << "1" << PZSearchBarOption::end << false;
        QTest::newRow("return") << QString() << "1" << PZSearchBarOption::search << false;
        // Differs from the "typing" row in its text alone, which shows that the empty text hides
        // the divider. The titled row below keeps it despite being empty.
        QTest::newRow("empty, untitled") << QString() << "" << PZSearchBarOption::change << false;
        QTest::newRow("empty, titled") << QStringLiteral("验证码") << "" << PZSearchBarOption::clear << true;
    }
    void dividerRules()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(PZSearchBarOption, option);
        QFETCH(bool, visible);
        AMPasswordView row(QRectF(0, 0, 315, 48), title, false);
        // isVisible() is true only when the widget and its parents are shown, so without this call
        // the rows that expect a divider would fail.
        row.show();
        // The bar's callback is called directly, so each option can be paired with any text
        // without producing the matching keyboard or focus event.
        row.passwordTextFiled()->searchActionBlock()(text, option);
        QCOMPARE(row.passwordLineV()->isVisible(), visible);
    }

    // Both dividers are half a point of #E0E0E0, 16 high and centred: the phone row's from x
    // 79.5 to 80, the code row's ending 8 left of its send-code button.
    void dividersAreHairlines()
    {
        AMPhoneNumberView phone(QRectF(0, 0, 315, 48));
        auto *phoneLine = qobject_cast<QNLineView *>(phone.phoneLineV());
        // The accessor gives a more general pointer, and the cast yields null for another class;
        // stopping here protects the calls below.
        QVERIFY(phoneLine);
        QCOMPARE(phoneLine->points(), 0.5);
        QCOMPARE(phoneLine->color(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(phoneLine->geometry(), QRect(79, 16, 1, 16)); // its right half is 79.5 to 80

        AMPasswordView code(QRectF(0, 0, 315, 48), QStringLiteral("验证码"), true);
        // The divider follows the button of the mode in use, so the code mode is applied before
        // its distance to the send-code button is measured.
        code.setIsVerificationCodeLogin(true, QStringLiteral("请输入"));
        auto *codeLine = qobject_cast<QNLineView *>(code.passwordLineV());
        QVERIFY(codeLine);
        QCOMPARE(codeLine->points(), 0.5);
        QCOMPARE(codeLine->geometry().right() + 1, code.sendVerificationCodeBtn()->geometry().left() - 8);
        QCOMPARE(codeLine->geometry().width(), 1);
        // The line covers y 16 to 31, and QRect::center() halves 16 + 31 = 47 down to 23, hence
        // the 1 taken from the middle of the 48 high row.
        QCOMPARE(codeLine->geometry().center().y(), 24 - 1);
    }

    void sendButtonEnabledLook_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled: brand colour") << true;
        QTest::newRow("disabled: grey") << false;
    }
    void sendButtonEnabledLook()
    {
        QFETCH(bool, enabled);
        AMPasswordView row(QRectF(0, 0, 315, 48));
        // A countdown title is set first, so the check below proves that setting the enabled state
        // brings the normal title back in both cases.
        row.sendVerificationCodeBtn()->update(QStringLiteral("30s后重新获取"), std::nullopt, std::nullopt);
        row.setSendVerificationCodeBtnEnabled(enabled);
        PZButton *send = row.sendVerificationCodeBtn();
        QCOMPARE(send->isEnabled(), enabled);
        QCOMPARE(send->title(), QStringLiteral("获取验证码"));
        QCOMPARE(*send->titleColor(UIControlState::normal),
                 enabled ? UIColor_PZ::brandColor(1) : UIColor_PZ::shex(QStringLiteral("9E9E9E")));
        QVERIFY(send->frame().width() <= 100);
        // frame() is a QRectF, whose right() is x plus width, so no 1 is added as with QRect: 315
        // - 18 = 297.
        QCOMPARE(send->frame().right(), 315.0 - 18);
    }

    void topViewTexts()
    {
        AMLoginTopView top;
        QCOMPARE(top.subTitleLabel()->text(), QStringLiteral("泰珑店宝"));
        QVERIFY(top.titleLabel()->text().isEmpty());
        top.setTitleStr(QStringLiteral("欢迎登录"));
        QCOMPARE(top.titleLabel()->text(), QStringLiteral("欢迎登录"));
        // The gap is 10 below the title's lower edge. For a title from 0 with height 30, bottom()
        // is 29 and the subtitle starts at 29 + 1 + 10 = 40.
        QCOMPARE(top.subTitleLabel()->geometry().top(), top.titleLabel()->geometry().bottom() + 1 + 10);
    }
};

// The Q_OBJECT class is defined in this source file, so its generated moc code has to be included
// after it, or its meta-object would be undefined when linking.
QN_TEST_MAIN(tst_AMInputViews)
#include "tst_AMInputViews.moc"
