/*
 * Queues on a QNWalk the steps that put goods in the cart, open a membership for the customer
 * picked there and come back. Each step pairs a condition with an action: the condition tells when
 * the screen is ready, and the action leads to the screen the next condition waits for. The
 * helpers look the widgets up anew each time and give null while these are absent. The cart amount
 * read before the goods go in is the one value handed between steps. The order is fixed, with the
 * add-data steps queued between payment and result.
 */
#include "ECOpenMembersWalkSteps.h"

#include "ECOpenMembersAddDataWalkSteps.h"
#include "ECOpenMembersCartView.h"
#include "ECOpenMembersController.h"
#include "ECOpenMembersResultController.h"
#include "ECRechargeBottomView.h"
#include "ECTagTextLabel.h"
#include "QNNavigationViewController.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {
const QString kOmWalkGoods = QStringLiteral("海苔脆片");
const QString kOmWalkGoodsGroup = QStringLiteral("零食");
// Typed only into an empty phone field, but the step after compares the field with it either way,
// so a number the page fills in by itself must be this one.
const QString kOmWalkPhone = QStringLiteral("13900001006");
const QString kOmWalkCode = QStringLiteral("123456");
constexpr qint64 kOmWalkCardTemplate = 93003;

QWidget *omWalkGoodsTab(const QNWalk &walk)
{
    return walk.visibleNamed("ECOpenBillGoodsListViewController");
}

// A visible goods title under `root` (drawn with its tags, "[code]title") holding `title`.
bool omWalkShowsGoods(QWidget *root, const QString &title)
{
    // No root gives an empty list and so false. The title is matched as a part of the text because
    // a code is drawn before it; a longer title holding the same words matches too.
    const QList<ECTagTextLabel *> titles = root ? root->findChildren<ECTagTextLabel *>() : QList<ECTagTextLabel *>();
    return std::any_of(titles.begin(), titles.end(),
                       [&title](const ECTagTextLabel *label) { return label->isVisible() && label->text().contains(title); });
}

// The add button (the stepper's right-most button) of the visible goods row titled `title`.
QWidget *omWalkAddButtonOf(QWidget *goodsTab, const QString &title)
{
    if (!goodsTab)
        return nullptr;
    for (QWidget *row : goodsTab->findChildren<QWidget *>()) {
        if (!row->inherits("ECOpenBillSingleGoodsCell") || !row->isVisible())
            continue;
        if (!omWalkShowsGoods(row, title))
            continue;
        QWidget *add = nullptr;
        for (QWidget *stepper : row->findChildren<QWidget *>()) {
            if (!stepper->inherits("ECGoodsStepper"))
                continue;
            for (QAbstractButton *button : stepper->findChildren<QAbstractButton *>()) {
                // x() counts from the button's parent, so the comparison holds for buttons side by
                // side in one parent. With visible buttons at x 0 and 60, the first is taken
                // because add is still null, then gives way to the one at 60.
                if (button->isVisible() && (!add || button->x() > add->x()))
                    add = button;
            }
        }
        // The first row with the title decides: without a visible button in it the answer is null,
        // and later rows are not tried.
        return add;
    }
    return nullptr;
}

QWidget *omWalkMiniCart(QWidget *page)
{
    if (!page)
        return nullptr;
    for (QWidget *bar : page->findChildren<QWidget *>()) {
        if (bar->inherits("ECOpenBillMiniShoppingCart") && bar->isVisible())
            return bar;
    }
    return nullptr;
}

QLabel *omWalkCartLabel(QWidget *page, const char *name)
{
    QWidget *bar = omWalkMiniCart(page);
    // The name is the label's objectName, not its text. No page, no visible cart bar and no such
    // label all give null.
    return bar ? bar->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
}

// The open-membership page once its card offers are laid out and nothing loads over it.
ECOpenMembersController *omWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECOpenMembersController>();
    if (!page || !QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown())
        return nullptr;
    // A page without card tiles counts as not ready yet. The bottom bar is asked for here because
    // the last step on this page taps its pay button without testing the bar again.
    if (page->cartViews().isEmpty() || !page->bottomView() || !page->bottomView()->isVisible())
        return nullptr;
    return page;
}

// The tile is picked by template id, so its place among the offers doesn't matter. A null page
// gives an empty list and so null, which lets callers pass omWalkPage() straight in.
ECOpenMembersCartView *omWalkTile(ECOpenMembersController *page, qint64 templateId)
{
    for (ECOpenMembersCartView *tile : page ? page->cartViews() : QList<ECOpenMembersCartView *>()) {
        if (tile->cartModel().cardTemplateInfo.membershipCardTemplateId == templateId)
            return tile;
    }
    return nullptr;
}

// The result page once it is settled and offers its way back.
ECOpenMembersResultController *omWalkResult(const QNWalk &walk)
{
    auto *result = walk.visible<ECOpenMembersResultController>();
    if (!result || !QNWalk::settled(result) || QNWalk::topOf(result) != result || result->isLoadingShown())
        return nullptr;
    return QNWalk::buttonTitled(result, QStringLiteral("继续开单")) ? result : nullptr;
}
} // namespace

namespace ECOpenMembersWalkSteps {

// The queued lambdas hold walk by reference, so it must outlive them.
void addOpenMembers(QNWalk &walk)
{
    // The cart may still hold goods of the sale before: the amount shown before the tap tells
    // when this goods has gone in.
    auto amountBefore = std::make_shared<QString>();
    walk.add(QStringLiteral("members-only goods tab"),
             [&walk] { return QNWalk::settled(omWalkGoodsTab(walk)) && QNWalk::labelHolding(omWalkGoodsTab(walk), kOmWalkGoodsGroup); },
             [&walk] { walk.tap(QNWalk::labelHolding(omWalkGoodsTab(walk), kOmWalkGoodsGroup)); });
    walk.add(QStringLiteral("members-only goods row"),
             [&walk] { return QNWalk::settled(omWalkGoodsTab(walk)) && omWalkAddButtonOf(omWalkGoodsTab(walk), kOmWalkGoods); },
             [&walk, amountBefore] {
                 // The amount has to be read before the tap, or the next step could compare the
                 // new amount with itself and wait on.
                 QLabel *amount = omWalkCartLabel(omWalkGoodsTab(walk), "amountLabel");
                 *amountBefore = amount ? amount->text() : QString();
                 walk.tap(omWalkAddButtonOf(omWalkGoodsTab(walk), kOmWalkGoods));
             });
    walk.add(QStringLiteral("members-only goods added"),
             [&walk, amountBefore] {
                 QLabel *amount = omWalkCartLabel(omWalkGoodsTab(walk), "amountLabel");
                 // Going from "12.00" to "20.00" makes the step ready, while an unchanged "12.00"
                 // waits. If no label was there before, the stored text is empty and a first
                 // "0.00" would already differ from it, so zero is ruled out separately.
                 return amount && amount->text() != *amountBefore && amount->text() != QStringLiteral("0.00");
             },
             [&walk] { walk.tap(omWalkCartLabel(omWalkGoodsTab(walk), "totalLabel")); });
    walk.add(QStringLiteral("members-only cart page"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
                 return QNWalk::settled(page) && omWalkShowsGoods(page, kOmWalkGoods);
             },
             // The customer picker finds the customer the walk named before: no member, so
             // its row offers "开通会员", which opens the opening for her.
             [&walk] { walk.tap(QNWalk::rightBarButtonOf(walk.visibleNamed("ECOpenBillShoppingCartViewController"))); });
    // While passInterruptions() returns true the page isn't looked at and the step stays unready.
    walk.add(QStringLiteral("open-membership page with its card offers"),
             [&walk] { return !walk.passInterruptions() && omWalkTile(omWalkPage(walk), kOmWalkCardTemplate) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("open-members"));
                 ECOpenMembersController *page = omWalkPage(walk);
                 if (page->phoneTextField()->text().isEmpty())
                     walk.type(page->phoneTextField(), kOmWalkPhone);
             });
    walk.add(QStringLiteral("open-membership page with the phone"),
             [&walk] {
                 ECOpenMembersController *page = omWalkPage(walk);
                 return page && page->phoneTextField()->text() == kOmWalkPhone && page->codeBtn()->isEnabled();
             },
             [&walk] { walk.tap(omWalkPage(walk)->codeBtn()); });
    // The countdown on the button says the code went out.
    walk.add(QStringLiteral("open-membership code sent"),
             [&walk] {
                 ECOpenMembersController *page = omWalkPage(walk);
                 // A caption such as "59S" passes: the test is on the closing capital S, not on
                 // the number.
                 return page && page->codeBtn()->text().endsWith(QLatin1Char('S'));
             },
             [&walk] { walk.type(omWalkPage(walk)->codeTextField(), kOmWalkCode); });
    walk.add(QStringLiteral("open-membership code typed"),
             [&walk] {
                 ECOpenMembersController *page = omWalkPage(walk);
                 return page && page->codeTextField()->text() == kOmWalkCode;
             },
             [&walk] {
                 ECOpenMembersCartView *tile = omWalkTile(omWalkPage(walk), kOmWalkCardTemplate);
                 // A tile that is already chosen is not tapped; the next step asks for the
                 // selected state, however it came about.
                 if (!tile->cartModel().selected)
                     walk.tap(tile);
             });
    walk.add(QStringLiteral("open-membership page filled"),
             [&walk] {
                 ECOpenMembersCartView *tile = omWalkTile(omWalkPage(walk), kOmWalkCardTemplate);
                 return tile && tile->cartModel().selected;
             },
             [&walk] {
                 walk.save(QStringLiteral("open-members-filled"));
                 walk.tap(omWalkPage(walk)->bottomView()->payButton());
             });
    // A card taken free: payment collection has nothing to collect and opens the member form.
    ECOpenMembersAddDataWalkSteps::addAddData(walk);
    // The receipt the result page prints on arrival finds no Bluetooth here: its notice (switch
    // it on, or allow the app to use it) is put aside.
    walk.add(QStringLiteral("open-membership result"),
             [&walk] {
                 auto *page = walk.visible<ECOpenMembersResultController>();
                 // "确定" is looked for first and "取消" only when it is missing. The search covers
                 // the whole window, so it can also turn up a button of the result page itself,
                 // which isAncestorOf() rules out below. After a tap the answer is false, so the
                 // result is judged only on a later look that finds no notice.
                 QWidget *notice = QNWalk::settled(page) ? QNWalk::buttonTitled(walk.window(), QStringLiteral("确定")) : nullptr;
                 if (!notice && QNWalk::settled(page))
                     notice = QNWalk::buttonTitled(walk.window(), QStringLiteral("取消"));
                 if (notice && !page->isAncestorOf(notice)) {
                     walk.tap(notice);
                     return false;
                 }
                 return omWalkResult(walk) != nullptr;
             },
             [&walk] {
                 walk.save(QStringLiteral("open-members-result"));
                 walk.tap(QNWalk::buttonTitled(omWalkResult(walk), QStringLiteral("继续开单")));
             });
    // Back on the cart the opening started from.
    walk.add(QStringLiteral("cart after the opening"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
                 return !walk.visible<ECOpenMembersController>() && QNWalk::settled(page) && QNWalk::topOf(page) == page;
             },
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECOpenBillShoppingCartViewController");
                 // Leaves through the navigation stack instead of a back button, which drops the
                 // pages above the root in one go and without an animation.
                 if (auto *nav = QNNavigationViewController::navigationControllerOf(page))
                     nav->popToRootViewControllerAnimated(false);
             });
}

} // namespace ECOpenMembersWalkSteps
