/*
 * Lets the user edit the nickname within a length limit and saves it to the server, then locally.
 * m_storedNickName holds the name as it was on loading, and each edit passes through
 * textFieldDidChange(), which cuts the text, updates the counter and clear button, and enables
 * saving if the name differs. save() sends the text; success updates the stored user and pops the
 * page, while failure shows the message and keeps the page open.
 */
#include "AMUpdateUserNickNameVC.h"

#include "AMAccountCentreStyle.h"
#include "AMNetworkService.h"
#include "AMNickNameLimit.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNNavigationViewController.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QShowEvent>
#include <QStyle>

namespace {
constexpr int kNickFieldHeight = 48;
constexpr int kNickCounterWidth = 70;
// Holds the 70-wide counter and leaves 14 free at the field's right end.
constexpr int kNickRightViewWidth = 84;
constexpr int kNickClearSide = 16;
constexpr int kNickClearGap = 6;
} // namespace

AMUpdateUserNickNameVC::AMUpdateUserNickNameVC(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("修改昵称"));
}

AMUpdateUserNickNameVC::~AMUpdateUserNickNameVC() = default;

void AMUpdateUserNickNameVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    // Read once per page; without a stored user it is the default model's nickname.
    m_storedNickName = AMUserInfoModel::userInfo().value_or(AMUserInfoModel()).nickName;

    m_nameTextField = new QLineEdit(this);
    m_nameTextField->setObjectName(QStringLiteral("nameTextField"));
    m_nameTextField->setFrame(false);
    m_nameTextField->setPlaceholderText(QStringLiteral("请输入"));
    // The clear button stands left of the counter, as a phone's field puts it before its right
    // view; the field's own one would take the far right end.
    m_nameTextField->setClearButtonEnabled(false);
    m_nameTextField->setFont(UIFont_PZ::barndFontWithFontType(14));
    m_nameTextField->setTextMargins(14, 0, kNickRightViewWidth, 0);
    QPalette field = m_nameTextField->palette();
    field.setColor(QPalette::Base, AMAccountCentreStyle::pageColor());
    m_nameTextField->setPalette(field);
    UIView_PZ::setCornerRadius(m_nameTextField, 4, UIRectCorner::allCorners);
    // A stored nickname over the limit shows whole until the first edit.
    m_nameTextField->setText(m_storedNickName);

    // Counts the stored name directly, since filling the field from code does not emit textEdited
    // and so does not run textFieldDidChange().
    m_nameLengthLabel = PZLabel::label(AMNickNameLimit::counter(m_storedNickName), AMAccountCentreStyle::greyTextColor(),
                                       UIFont_PZ::barndFontWithFontType(14));
    m_nameLengthLabel->setParent(m_nameTextField);
    m_nameLengthLabel->setObjectName(QStringLiteral("nameLengthLabel"));
    m_nameLengthLabel->setBackgroundColor(std::nullopt);
    m_nameLengthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_clearButton = PZButton::button(QString());
    m_clearButton->setParent(m_nameTextField);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    // Takes the platform style's own clear icon, rendered for the field's pixel ratio so that it
    // stays sharp on dense screens.
    m_clearButton->setImage(
        m_nameTextField->style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, m_nameTextField)
            .pixmap(QSize(kNickClearSide, kNickClearSide), m_nameTextField->devicePixelRatioF())
            .toImage());
    UIView_PZ::setBackgroundColor(m_clearButton, std::nullopt);
    // Nothing to clear in an empty field; textFieldDidChange() keeps to the same rule after each
    // edit.
    m_clearButton->setHidden(m_storedNickName.isEmpty());
    QPointer<AMUpdateUserNickNameVC> page(this);
    m_clearButton->setActionBlock([page](PZButton *, int) {
        if (!page || page->m_nameTextField->text().isEmpty())
            return;
        // Told as the user's edit, so the counter and "保存" follow.
        page->m_nameTextField->clear();
        // clear() emits textChanged but not textEdited, so without this line textFieldDidChange()
        // would not run.
        Q_EMIT page->m_nameTextField->textEdited(QString());
    });

    m_saveBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("保存"), PZButtonShowType::normal);
    m_saveBtn->update(QStringLiteral("保存"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_saveBtn->setParent(this);
    m_saveBtn->setObjectName(QStringLiteral("saveBtn"));
    // The field still equals the stored name, so there is nothing to save until an edit changes
    // it.
    m_saveBtn->setUserInteractionEnabled(false);
    for (QWidget *view : {static_cast<QWidget *>(m_nameTextField), static_cast<QWidget *>(m_saveBtn)})
        view->show();
    layoutViews();

    // textEdited, not textChanged: an input method's uncommitted text is not in text() yet,
    // so a composition is never cut; its commit edits the text and is cut then.
    connect(m_nameTextField, &QLineEdit::textEdited, this, &AMUpdateUserNickNameVC::textFieldDidChange);
    QPointer<AMUpdateUserNickNameVC> self(this);
    m_saveBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->save();
    });
}

void AMUpdateUserNickNameVC::textFieldDidChange()
{
    const QString text = m_nameTextField->text();
    const QString kept = AMNickNameLimit::cut(text);
    // setText() moves the cursor to the end, so it is called only when something was really cut;
    // otherwise typing in the middle would throw the cursor out of place. It does not emit
    // textEdited, so this method is not entered again.
    if (kept != text)
        m_nameTextField->setText(kept);
    m_nameLengthLabel->setText(AMNickNameLimit::counter(kept));
    m_clearButton->setHidden(kept.isEmpty());
    // Compared with the name from loading, not with the previous edit: from "Ann", typing "Anna"
    // enables saving and going back to "Ann" disables it. An emptied field counts as a change too.
    m_saveBtn->setUserInteractionEnabled(kept != m_storedNickName);
}

void AMUpdateUserNickNameVC::save()
{
    // Copied now and captured by the reply, so the name stored locally is the one that was sent,
    // even if the field changes while the request runs.
    const QString nickName = m_nameTextField->text();
    showLoading();
    QPointer<AMUpdateUserNickNameVC> self(this);
    // An empty nickname goes out as a non-null empty string, which keeps it distinct from the null
    // QString() passed for each of the four other values.
    AMNetworkService::updateUserInfoWithRequestVCName(
        QStringLiteral("AMUpdateUserNickNameVC"), nickName.isNull() ? QStringLiteral("") : nickName, QString(), QString(),
        QString(), QString(), [self, nickName](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Comes before the success check, so the loading view goes away on either outcome.
            self->hideLoading();
            if (!success) {
                self->makeToastWithMessage(response.message);
                return;
            }
            // Runs after the server accepted the name, so a failed request leaves the local user
            // as it was.
            AMUserInfoModel::saveUserInfoObject(nickName, QStringLiteral("nickName"));
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        });
}

void AMUpdateUserNickNameVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; those leave the focus where it was.
    if (m_nameTextField && !event->spontaneous())
        m_nameTextField->setFocus();
}

void AMUpdateUserNickNameVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // The save button is the last view created, so its presence means that layoutViews() can use
    // all four.
    if (m_saveBtn)
        layoutViews();
}

void AMUpdateUserNickNameVC::mousePressEvent(QMouseEvent *event)
{
    // A touch outside the field ends editing.
    if (m_nameTextField)
        m_nameTextField->clearFocus();
    QNBaseViewController::mousePressEvent(event);
}

void AMUpdateUserNickNameVC::layoutViews()
{
    const int side = AMAccountCentreStyle::kSideInset;
    const int w = qMax(0, width() - 2 * side);
    m_nameTextField->setGeometry(side, 10, w, kNickFieldHeight);
    // The right view, 84 wide at the field's end, holds the counter at its left, 70 wide; the
    // clear button comes just before it.
    const int rightView = w - kNickRightViewWidth;
    // Positions are relative to the field. For a field 347 wide the counter covers x 263 to 333
    // and the clear button 241 to 257, which leaves the gap of 6 between them.
    m_nameLengthLabel->setGeometry(rightView, (kNickFieldHeight - 18) / 2, kNickCounterWidth, 18);
    m_clearButton->setGeometry(rightView - kNickClearGap - kNickClearSide, (kNickFieldHeight - kNickClearSide) / 2,
                               kNickClearSide, kNickClearSide);
    // The field ends at y 58, so the button, as high as the field, covers 108 to 156.
    m_saveBtn->setFrame(QRectF(side, 10 + kNickFieldHeight + 50, w, kNickFieldHeight));
}

#include "moc_AMUpdateUserNickNameVC.cpp"
