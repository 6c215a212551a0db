/*
 * Queues a round trip from the workbench through its header menu into the editor, on to a
 * sub-editor, and back out by the cancel buttons. Each step's condition waits for the page that
 * the previous action opened or uncovered, so the steps work only in this order. Pictures are
 * saved before the tap that leaves the page they show.
 */
#include "QNMWBEditWalkSteps.h"

#include "PZButton.h"
#include "QNMWBController.h"
#include "QNMWBEBaseController.h"
#include "QNMWBEditController.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderPopView.h"
#include "QNMWBHeaderView.h"
#include "QNMWBPublicHeaderView.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Finds the row by the text of a label at any depth inside it, but returns the row, so that the
// tap goes to the row and not to its label. Null means that the menu is closed or has no such
// entry.
QWidget *mwbEditWalkMenuRow(const QNWalk &walk)
{
    auto *menu = walk.visible<QNMWBHeaderPopController>();
    if (!menu)
        return nullptr;
    for (QNMWBHeaderPopView *row : menu->rows()) {
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("自定义工作台"))
                return row;
        }
    }
    return nullptr;
}
} // namespace

namespace QNMWBEditWalkSteps {

// Starts and ends with the workbench as the topmost page, so other steps that begin there can be
// queued before or after it.
void addEditor(QNWalk &walk)
{
    walk.add(QStringLiteral("workbench menu for the editor"),
             [&walk] {
                 auto *home = walk.visible<QNMWBController>();
                 return !walk.passInterruptions() && QNWalk::settled(home) && QNWalk::topOf(home) == home;
             },
             [&walk] { walk.tap(walk.visible<QNMWBController>()->headerView()->moreImageView()); });
    walk.add(QStringLiteral("menu's customise entry"), [&walk] { return mwbEditWalkMenuRow(walk) != nullptr; },
             [&walk] { walk.tap(mwbEditWalkMenuRow(walk)); });
    walk.add(QStringLiteral("workbench editor"),
             [&walk] {
                 auto *editor = walk.visible<QNMWBEditController>();
                 // The section header is checked as well as the loaded data, because the action
                 // takes the add button from that header.
                 return QNWalk::settled(editor) && !editor->isLoadingShown() && editor->viewModel()->isLoaded()
                        && editor->tableView()->headerViewForSection(0);
             },
             [&walk] {
                 walk.save(QStringLiteral("workbench-editor"));
                 // The cast gives null for a header of another class, which keeps addButton() from
                 // being called on it.
                 auto *header = qobject_cast<QNMWBPublicHeaderView *>(
                     walk.visible<QNMWBEditController>()->tableView()->headerViewForSection(0));
                 walk.tap(header ? header->addButton() : nullptr);
             });
    walk.add(QStringLiteral("quick operations' sub-editor"),
             [&walk] {
                 auto *sub = walk.visible<QNMWBEBaseController>();
                 return QNWalk::settled(sub) && !sub->isLoadingShown() && sub->tableView()->numberOfSections() > 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("workbench-editor-quick-operations"));
                 walk.tap(walk.visible<QNMWBEBaseController>()->cancelButton());
             });
    walk.add(QStringLiteral("workbench editor again"),
             [&walk] {
                 auto *editor = walk.visible<QNMWBEditController>();
                 // The editor may still count as visible beneath the sub-editor; being its own
                 // topmost page shows that the sub-editor has gone.
                 return QNWalk::settled(editor) && QNWalk::topOf(editor) == editor;
             },
             [&walk] { walk.tap(walk.visible<QNMWBEditController>()->cancelButton()); });
    // The action is empty: this step is there for its condition, which holds back later steps
    // until the workbench is on top again.
    walk.add(QStringLiteral("workbench after the editor"),
             [&walk] {
                 auto *home = walk.visible<QNMWBController>();
                 return QNWalk::settled(home) && QNWalk::topOf(home) == home;
             },
             [] {});
}

} // namespace QNMWBEditWalkSteps
