#include "ECOpenMembersAddDataWalkSteps.h"

#include "ECCustomerAddInfoViewController.h"
#include "ECEditGateTextField.h"
#include "ECOpenMembersAddCustomFieldCell.h"
#include "ECOpenMembersAddDataController.h"
#include "QNGeneralButtonsView.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

namespace {
const QNIndexPath kAddDataWalkName{1, 0};
const QNIndexPath kAddDataWalkPhone{1, 1};
const QNIndexPath kAddDataWalkSex{1, 2};
const QNIndexPath kAddDataWalkChild{3, 1};

ECOpenMembersAddDataController *addDataWalkForm(const QNWalk &walk)
{
    auto *form = walk.visible<ECOpenMembersAddDataController>();
    return form && QNWalk::settled(form) && form->isFormShown() && !form->isLoadingShown() ? form : nullptr;
}

// The field row showing `indexPath` when it shows whole in the table. Found among the rows on
// screen by the place, title and hint each row shows, as the user finds a field by what is
// drawn: a row the table reused for another field since (after an edit's reload) is not it.
ECOpenMembersAddCustomFieldCell *addDataWalkCell(ECOpenMembersAddDataController *form, QNIndexPath indexPath)
{
    if (!form)
        return nullptr;
    const auto field = form->viewModel()->fieldAt(indexPath);
    if (!field)
        return nullptr;
    QWidget *viewport = form->tableView()->viewport();
    for (auto *cell : viewport->findChildren<ECOpenMembersAddCustomFieldCell *>()) {
        if (!cell->isVisible() || !(cell->indexPath() == indexPath) || cell->titleLabel()->text() != field->name)
            continue;
        if (cell->inputView()->isVisible() && cell->inputView()->placeholderText() != field->placeholder)
            continue;
        const QRect inView(cell->mapTo(viewport, QPoint()), cell->size());
        if (viewport->rect().contains(inView))
            return cell;
    }
    return nullptr;
}

// Types into the field row showing `indexPath`; the walk stops when it is gone.
void addDataWalkType(QNWalk &walk, QNIndexPath indexPath, const QString &text)
{
    ECOpenMembersAddCustomFieldCell *cell = addDataWalkCell(addDataWalkForm(walk), indexPath);
    if (!cell) {
        walk.fail(QStringLiteral("the member form no longer shows the field to type into"));
        return;
    }
    // The keyboard's return ends the editing before the next field is tapped: the form redraws
    // its rows when an edit ends, and a tap that ends it lands on a row drawn anew.
    if (walk.type(cell->inputView(), text)) {
        const QString why = QNUserInput::key(cell->inputView(), Qt::Key_Return);
        if (!why.isEmpty())
            walk.fail(QStringLiteral("cannot end the typing: %1").arg(why));
    }
}

QString addDataWalkValue(ECOpenMembersAddDataController *form, QNIndexPath indexPath)
{
    const auto field = form ? form->viewModel()->fieldAt(indexPath) : std::nullopt;
    return field ? field->value : QString();
}

ECCustomerAddInfoViewController *addDataWalkPicker(const QNWalk &walk)
{
    auto *picker = walk.visible<ECCustomerAddInfoViewController>();
    return picker && QNWalk::settled(picker) ? picker : nullptr;
}

QWidget *addDataWalkSubmit(ECOpenMembersAddDataController *form)
{
    for (int i = 0; form && form->bottomButtonsView() && i < 2; ++i) {
        QNGeneralButtonsViewButton *button = form->bottomButtonsView()->getButtonWithIndex(i);
        if (button && button->isVisible() && button->text() == QStringLiteral("提交资料"))
            return button;
    }
    return nullptr;
}
} // namespace

namespace ECOpenMembersAddDataWalkSteps {
void addAddData(QNWalk &walk)
{
    walk.add(QStringLiteral("add-data form"),
             [&walk] { return addDataWalkCell(addDataWalkForm(walk), kAddDataWalkName) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("open-members-add-data"));
                 addDataWalkType(walk, kAddDataWalkName, QStringLiteral("杨丽"));
             });
    walk.add(QStringLiteral("add-data form with the name typed"),
             [&walk] { return addDataWalkCell(addDataWalkForm(walk), kAddDataWalkPhone) != nullptr; },
             [&walk] { addDataWalkType(walk, kAddDataWalkPhone, QStringLiteral("13900001006")); });
    walk.add(QStringLiteral("add-data form with the phone typed"),
             [&walk] { return addDataWalkCell(addDataWalkForm(walk), kAddDataWalkSex) != nullptr; },
             [&walk] { walk.tapRow(addDataWalkForm(walk)->tableView(), kAddDataWalkSex.row, kAddDataWalkSex.section); });
    walk.add(QStringLiteral("option picker of the sex"),
             [&walk] {
                 ECCustomerAddInfoViewController *picker = addDataWalkPicker(walk);
                 return picker && picker->tableView()->cellForRowAtIndexPath({0, 0}) != nullptr;
             },
             [&walk] { walk.tapRow(addDataWalkPicker(walk)->tableView(), 0); });
    walk.add(QStringLiteral("add-data form with the sex chosen"),
             [&walk] {
                 ECOpenMembersAddDataController *form = addDataWalkForm(walk);
                 return form && !addDataWalkPicker(walk) && !addDataWalkValue(form, kAddDataWalkSex).isEmpty()
                     && !addDataWalkValue(form, kAddDataWalkPhone).isEmpty();
             },
             [&walk] {
                 // The wheel turns the form down to the repeatable group.
                 ECOpenMembersAddDataController *form = addDataWalkForm(walk);
                 if (!addDataWalkCell(form, kAddDataWalkChild))
                     walk.scroll(form->tableView()->viewport(), QPoint(0, -1200));
             });
    walk.add(QStringLiteral("add-data form at the child's group"),
             [&walk] { return addDataWalkCell(addDataWalkForm(walk), kAddDataWalkChild) != nullptr; },
             [&walk] { addDataWalkType(walk, kAddDataWalkChild, QStringLiteral("小明")); });
    walk.add(QStringLiteral("add-data form filled"),
             [&walk] { return addDataWalkSubmit(addDataWalkForm(walk)) != nullptr; },
             [&walk] { walk.tap(addDataWalkSubmit(addDataWalkForm(walk))); });
    walk.add(QStringLiteral("membership result pushed"),
             [&walk] {
                 QWidget *result = walk.visibleNamed("ECOpenMembersResultController");
                 return result && QNWalk::settled(result);
             },
             [] {});
}
} // namespace ECOpenMembersAddDataWalkSteps
