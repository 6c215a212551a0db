/*
 * Loads the cancellation reasons into a table, keeps the picked one and sends it with the code and
 * message id given to the constructor. viewDidLoad builds header, footer and button before it asks
 * for the reasons; the answer fills m_dataArray, and the table's callbacks draw from that array
 * and m_selectedString. An application that succeeds pushes the result page. One that fails goes
 * through QNChangeRequest::recover, which is given a re-read of the account's state and one block
 * for each outcome: found made, or not applied.
 */
#include "AMCancelAccountConditionVC.h"

#include "AMCancelAccountResultVC.h"
#include "AMNetworkService.h"
#include "AMNetworkUrlPath.h"
#include "AMUserInfoModel.h"
#include "AMUserInfoViewModel.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "QNChangeRequest.h"
#include "QNModelShape.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImage_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "AMAccountCentreStyle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
constexpr double kConditionSide = 30;
// Shared by the row height and the label's frame; the circle's fixed top in the cell is worked out
// from it too.
constexpr double kConditionRowHeight = 54;
// Has to hold the button with its top gap: where rateHeight leaves 50 as it is, the button ends at
// 50 + 48 = 98 and 52 stay free below.
constexpr double kConditionFooterHeight = 150;
// The request name the cancellation's calls go under: not the page's own, so leaving the page
// does not cancel an application already on its way.
const QString kConditionRequestName = QStringLiteral("AMCancelAccountConditionVC");
const QString kStoreBoundCode = QStringLiteral("1010920201048");

PZImage conditionCircle(const QString &name)
{
    PZImage image;
    image.image = QNImageAsset::imageNamed(name);
    return image;
}

// With no stored user this is a default model, so callers can read the phone without a check of
// their own.
AMUserInfoModel conditionUser()
{
    return AMUserInfoModel::userInfo().value_or(AMUserInfoModel());
}
} // namespace

AMCancelAccountConditionTVCell::AMCancelAccountConditionTVCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    // The top of 19 centres the circle in the row: (54 - 16) / 2 = 19.
    m_selelctedBtn = new PZButton(QRectF(kConditionSide, 19, 16, 16), content);
    m_selelctedBtn->setObjectName(QStringLiteral("selelctedBtn"));
    // Needed for setChecked, by which the table callback marks the chosen row, to have an effect.
    m_selelctedBtn->setCheckable(true);
    // The row takes the tap; the circle only shows the choice.
    m_selelctedBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    UIView_PZ::setBackgroundColor(m_selelctedBtn, std::nullopt);
    m_selelctedBtn->setBackgroundImage(conditionCircle(QStringLiteral("am_icon_choose_circle_gary_normal")),
                                       UIControlState::normal);
    m_selelctedBtn->setBackgroundImage(conditionCircle(QStringLiteral("am_icon_choose_circle_gary_selected")),
                                       UIControlState::selected);
    m_label = PZLabel::label(QString(), UIColor_PZ::shex(AMAccountCentreStyle::kTextHex), UIFont_PZ::barndFontWithFontType(14));
    m_label->setParent(content);
    m_label->setObjectName(QStringLiteral("label"));
    // Reasons come from the server: shown as they are, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setBackgroundColor(std::nullopt);
    // The text starts at 30 + 16 + 19 = 65, which is 19 to the right of the circle.
    m_label->setFrame(QRectF(kConditionSide + 16 + 19, 0, UIScreen_PZ::width() - 60, kConditionRowHeight));
}

void AMCancelAccountConditionTVCell::updateTitle(const QString &title)
{
    m_label->setText(title);
}

AMCancelAccountConditionVC::AMCancelAccountConditionVC(const QString &verifyCode, const QString &msgId, QWidget *parent)
    : QNBaseTableViewController(0, parent), m_verifyCode(verifyCode), m_msgId(msgId)
{
    setWindowTitle(QStringLiteral("注销账号"));
}

AMCancelAccountConditionVC::~AMCancelAccountConditionVC() = default;

void AMCancelAccountConditionVC::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    const double width = UIScreen_PZ::width();
    QNTableView *table = tableView();
    UIView_PZ::setBackgroundColor(table, QBrush(Qt::white));
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(Qt::white));

    const double headerHeight = UIScreen_PZ::rateHeight(46);
    auto *header = new QWidget();
    header->resize(int(width), int(headerHeight));
    UIView_PZ::setBackgroundColor(header, QBrush(Qt::white));
    PZLabel *heading = PZLabel::label(QStringLiteral("请选择注销原因"), UIColor_PZ::shex(AMAccountCentreStyle::kTextHex),
                                      UIFont_PZ::barndMediumFont(16));
    heading->setParent(header);
    heading->setBackgroundColor(std::nullopt);
    heading->setFrame(QRectF(kConditionSide, 0, width - kConditionSide, headerHeight));
    table->setTableHeaderView(header);
    table->setTableHeaderViewHeight(headerHeight);

    auto *footer = new QWidget();
    footer->resize(int(width), int(kConditionFooterHeight));
    UIView_PZ::setBackgroundColor(footer, QBrush(Qt::white));
    m_sureBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("确定"), PZButtonShowType::normal);
    m_sureBtn->setParent(footer);
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    m_sureBtn->setFrame(QRectF(kConditionSide, UIScreen_PZ::rateHeight(50), width - 2 * kConditionSide, 48));
    QPointer<AMCancelAccountConditionVC> self(this);
    // The block holds the page weakly, so a tap delivered after the page is gone does nothing.
    m_sureBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->sureTapped();
    });
    table->setTableFooterView(footer);
    table->setTableFooterViewHeight(kConditionFooterHeight);
    // Comes last, so the answer finds a table whose header and footer are already in place.
    requestReasons();
}

void AMCancelAccountConditionVC::requestReasons()
{
    m_dataArray.clear();
    const AMUserInfoModel user = conditionUser();
    QPointer<AMCancelAccountConditionVC> self(this);
    AMNetworkService::queryDropAccountReasonWithRequestVCName(
        kConditionRequestName, user.phone, AMUserInfoViewModel::storedCountryCode(),
        [self](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // No reasons given (a failed request, no list or a null one) is the empty state and
            // nothing else.
            const QJsonValue list = response.data.toObject().value(QStringLiteral("reasonList"));
            // toObject() turns data of a wrong type into an empty object, whose list is undefined
            // as well; the test of the data's own type keeps the two apart. Null data or
            // {"reasonList": null} is the empty state, while data that is a bare array goes on and
            // is told as unreadable.
            if (!success || ((response.data.isObject() || response.data.isUndefined() || response.data.isNull())
                             && (list.isUndefined() || list.isNull()))) {
                UIView_PZ::showEmptyViewWithTitle(self->tableView(), QStringLiteral("暂无数据"));
                return;
            }
            // The chosen reason goes back to the server as it is: a list that is no list of plain
            // texts is told, and the reasons shown stay (no empty state for what could not be read).
            const std::optional<QStringList> read = AMCancelAccountConditionVC::readableReasons(response.data);
            if (!read) {
                self->makeToastWithMessage(AMCancelAccountConditionVC::reasonsUnreadableText());
                return;
            }
            UIView_PZ::hideEmptyView(self->tableView());
            const QStringList reasons = *read;
            // The array is set before the reload, because the table takes its row count and texts
            // from it.
            self->m_dataArray = reasons;
            self->tableView()->reloadData();
        });
}

// All or nothing: ["a", 3] gives nullopt, not a list of one. An empty array is readable and gives
// an empty list, which the caller must not mistake for nullopt.
std::optional<QStringList> AMCancelAccountConditionVC::readableReasons(const QJsonValue &data)
{
    const QJsonValue list = data.toObject().value(QStringLiteral("reasonList"));
    if (!data.isObject() || !list.isArray())
        return std::nullopt;
    QStringList reasons;
    for (const QJsonValue &reason : list.toArray()) {
        // Being a string is not enough: the reason is wrapped in a one-key object so that
        // QNModelShape can judge it too.
        if (!reason.isString()
            || !QNModelShape::meets(QJsonObject{{QStringLiteral("reason"), reason}}, {{}, {}, {QStringLiteral("reason")}}))
            return std::nullopt;
        reasons.append(reason.toString());
    }
    return reasons;
}

// Null when the table has no cell for the row or the cell is of another type. The const_cast lets
// this const accessor call the table's non-const side.
AMCancelAccountConditionTVCell *AMCancelAccountConditionVC::cellAt(int row) const
{
    auto *self = const_cast<AMCancelAccountConditionVC *>(this);
    return qobject_cast<AMCancelAccountConditionTVCell *>(self->tableView()->cellForRowAtIndexPath({0, row}));
}

int AMCancelAccountConditionVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataArray.size());
}

QNTableViewCell *AMCancelAccountConditionVC::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                            const QNIndexPath &indexPath)
{
    // Text and check mark are both set on each call, so nothing a cell showed before stays on it.
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMCancelAccountConditionTVCell>(table);
    const QString reason = m_dataArray.value(indexPath.row);
    cell->updateTitle(reason);
    // Rows of the same text are one choice.
    cell->selelctedBtn()->setChecked(!m_selectedString.isEmpty() && reason == m_selectedString);
    return cell;
}

double AMCancelAccountConditionVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kConditionRowHeight;
}

// Keeps the text, not the row: with the reasons A, B, A a tap on the first row checks the first
// and the third. The reload also clears the mark of the row chosen before.
void AMCancelAccountConditionVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataArray.size())
        return;
    m_selectedString = m_dataArray.at(indexPath.row);
    tableView()->reloadData();
}

// Sends the application and settles its outcome in one of two ways: applied, for a plain success
// or one found by the re-read, or the last block below, which reports on this page. Both hide the
// loading sign if the page still exists.
void AMCancelAccountConditionVC::sureTapped()
{
    // An empty string stands for no choice, so a picked reason without text is turned down here as
    // well.
    if (m_selectedString.isEmpty()) {
        makeToastWithMessage(QStringLiteral("请选择注销原因"));
        return;
    }
    showLoading();
    const AMUserInfoModel user = conditionUser();
    const QString countryCode = AMUserInfoViewModel::storedCountryCode();
    QPointer<AMCancelAccountConditionVC> self(this);
    // The stack is held apart from the page: a user who went back while the request ran must
    // still learn that the cancellation was applied.
    QPointer<QNNavigationViewController> stack(QNNavigationViewController::navigationControllerOf(this));
    // Works without the page: page and stack are tested separately, so a page already left skips
    // only the hiding and the result is still pushed.
    auto applied = [self, stack] {
        if (self)
            self->hideLoading();
        if (stack)
            stack->pushViewController(new AMCancelAccountResultVC(), true);
    };
    // After a lost answer the account's own check tells whether the application was made.
    const QNChangeRequest::Reread reread = [phone = user.phone, countryCode](QNChangeRequest::FoundBlock found) {
        // answer unjudged: the re-read after a lost application: only the switch "result" says made, anything else unknown
        AMNetworkService::checkDropAccountWithRequestVCName(
            kConditionRequestName, phone, countryCode, [found](bool success, const PZNetworkResponseModel &response) {
                const QJsonObject data = response.data.toObject();
                // A failed check or a missing "result" proves nothing, so it must not be reported
                // as NotMade, which would tell the user that no application exists.
                if (!success || !data.contains(QStringLiteral("result"))) {
                    found(QNChangeRequest::Found::Unknown);
                    return;
                }
                // Goes through QVariant, so numbers and texts count too: true, 1 and "1" give
                // Made; false, 0, "false" and null give NotMade.
                found(data.value(QStringLiteral("result")).toVariant().toBool() ? QNChangeRequest::Found::Made
                                                                                 : QNChangeRequest::Found::NotMade);
            });
    };
    AMNetworkService::accountLogoutWithRequestVCName(
        kConditionRequestName, user.phone, countryCode, m_verifyCode, m_msgId, m_selectedString,
        [self, stack, applied, reread](bool success, const PZNetworkResponseModel &response) {
            if (success) {
                applied();
                return;
            }
            // The stack outlives the page: an application found made still shows its result.
            const QObject *context = stack ? static_cast<const QObject *>(stack.data()) : self.data();
            // Null only when both the stack and the page are gone, and then nobody is left to
            // tell.
            if (!context)
                return;
            QNChangeRequest::recover(
                context, response, reread,
                [applied] {
                    // Uses the request name the application was sent under; the two must stay the
                    // same.
                    QNChangeRequest::settlePending(AMNetworkUrlPath::accountLogout(), kConditionRequestName);
                    applied();
                },
                [self, response](const QString &lostText) {
                    // Nothing was applied: a page the user left has nothing more to say.
                    if (!self)
                        return;
                    self->hideLoading();
                    // A text about the lost answer takes precedence and ends here; the response's
                    // own code and message are used only when it is empty.
                    if (!lostText.isEmpty()) {
                        self->makeToastWithMessage(lostText);
                        return;
                    }
                    QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self);
                    // The message fills the %1 of the alert, so without one the alert would break
                    // off mid-sentence; such an answer falls through to the plain toast.
                    if (response.errcode == kStoreBoundCode && !response.message.isEmpty()) {
                        // Held weakly because the button is tapped later, when the stack may be
                        // gone. It is also null when the page is in no stack, and then the tap
                        // pops nothing.
                        QPointer<QNNavigationViewController> stack(navigation);
                        PZAlertController::alertWithTitle(
                            QStringLiteral("注销失败"),
                            QStringLiteral("检测到您的账号已被店铺绑定%1").arg(response.message), QString(),
                            QStringLiteral("知道了"), [stack](PZButton *, int) {
                                // Back to the second page of the stack, out of the cancellation.
                                if (stack && stack->viewControllers().size() > 1)
                                    stack->popToViewController(stack->viewControllers().at(1), true);
                            });
                        return;
                    }
                    self->makeToastWithMessage(response.message);
                });
        });
}

#include "moc_AMCancelAccountConditionVC.cpp"
