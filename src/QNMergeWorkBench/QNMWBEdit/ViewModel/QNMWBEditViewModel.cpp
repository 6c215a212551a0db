/*
 * Loads the workbench layout into editable rows, saves it, and runs the sub-editors that choose a
 * module's items from offered product groups. Answers are checked for shape before they replace
 * any rows, because what is loaded here is later written back. A save that fails goes through a
 * recovery step, which can read the workbench again and compare it with what was sent. A
 * sub-editor works on its own item list, filled by takeItemsOfModule, and marks the offered
 * entries from that list; saving needs a successful load first.
 */
#include "QNMWBEditViewModel.h"

#include "PZToastPresenter.h"
#include "QNMWBService.h"
#include "QNModelShape.h"

#include <QHash>
#include <QJsonArray>
#include <QPointer>

namespace {

// Whether the workbench read holds the layout saved: every module sent has the same entries in
// the same order there (a module left without entries may come back hidden, its list left out).
bool mwbHoldsLayout(const QJsonObject &held, const QJsonObject &sent)
{
    // Keyed by module type, so the place of a module among the others plays no part, and of two
    // held modules with the same type the later one counts.
    QHash<qint64, QJsonArray> heldLists;
    for (const QJsonValue &module : held.value(QStringLiteral("moduleList")).toArray()) {
        const QJsonObject object = module.toObject();
        heldLists.insert(object.value(QStringLiteral("moduleType")).toInteger(),
                         object.value(QStringLiteral("menuList")).toArray());
    }
    for (const QJsonValue &module : sent.value(QStringLiteral("moduleList")).toArray()) {
        const QJsonObject object = module.toObject();
        const qint64 type = object.value(QStringLiteral("moduleType")).toInteger();
        // Array comparison is by position: A, B against B, A is a mismatch. A missing menuList
        // reads as an empty array and so equals an empty list, but a type not held at all fails
        // even when nothing was sent for it.
        if (!heldLists.contains(type) || heldLists.value(type) != object.value(QStringLiteral("menuList")).toArray())
            return false;
    }
    return true;
}

bool readableModulesItems(const QJsonValue &list);

// Each module is saved back by its type with its items' ids: one whose type is no number, of
// other kinds, or with markup in its names is no layout to save over the real one. A module
// without a type is one of an unknown type (no settings, row height 0), saved back as read.
bool readableModules(const QJsonValue &list)
{
    // Built once, on the first call, and shared by later ones. The lambda lets the two lists be
    // set by name.
    static const QNModelShape::Needs needs = [] {
        QNModelShape::Needs made;
        made.numbers = {QStringLiteral("moduleType")};
        made.plain = {QStringLiteral("moduleName"), QStringLiteral("menuList.name"), QStringLiteral("menuList.menuId"),
                      QStringLiteral("menuList.productInstanceId"), QStringLiteral("menuList.key")};
        return made;
    }();
    return QNModelShape::rowsMeet(list, needs) && readableModulesItems(list);
}

// Every module's or group's items, where listed, of the item's kinds.
bool readableModulesItems(const QJsonValue &list)
{
    // One bad module refuses the whole list. Skipping it instead would load a shorter layout, and
    // the next save would send that one.
    for (const QJsonValue &module : list.toArray()) {
        if (!module.isObject())
            return false;
        const QJsonValue items = module.toObject().value(QStringLiteral("menuList"));
        // An absent or null list counts as a module without items; anything else present has to
        // fit the item's declared properties.
        if (!items.isUndefined() && !items.isNull() && !QNModelShape::rowsFit(items, QNMWBItemBaseModel::staticMetaObject))
            return false;
    }
    return true;
}

// The groups a sub-editor offers under `key`, each a list of items of the layout's own shape.
bool readableOffer(const QJsonValue &data, const QString &key)
{
    if (!data.isObject())
        return false;
    const QJsonValue groups = data.toObject().value(key);
    static const QNModelShape::Needs needs{
        {QStringLiteral("menuList"), QStringLiteral("menuList.name")},
        {},
        {QStringLiteral("menuList.name"), QStringLiteral("menuList.menuId"), QStringLiteral("menuList.productInstanceId"),
         QStringLiteral("menuList.key")}};
    // The array check has to be there on its own: readableModulesItems walks a value that is no
    // array as an empty list and would accept it.
    return groups.isArray() && readableModulesItems(groups) && QNModelShape::rowsMeet(groups, needs);
}

} // namespace

// Null for an index outside the rows, so callers can pass a table row as it comes. The cast is
// unchecked and relies on the rows being QNMWBEModel, as the load below stores them.
QNMWBEModelPtr QNMWBEditViewModel::moduleAt(int index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<QNMWBEModel>(dataList().at(index));
}

QList<QNMWBEModelPtr> QNMWBEditViewModel::modules() const
{
    // A new list of the same shared records: changing a module through it changes the row too,
    // while adding to or removing from the list does not.
    QList<QNMWBEModelPtr> list;
    for (const QNBaseModelPtr &row : dataList())
        list.append(std::static_pointer_cast<QNMWBEModel>(row));
    return list;
}

// Replaces the rows only with a usable answer; after a failed reload the earlier rows and m_loaded
// stay as they were. The rows are in place before completeBlock runs, so it can read them at once.
void QNMWBEditViewModel::requestEditPageWithCompleteBlock(std::function<void(bool success)> completeBlock)
{
    // The answer may arrive after this object is gone. The guarded pointer is then null and the
    // callback returns without calling completeBlock.
    QPointer<QNMWBEditViewModel> self(this);
    QNMWBService::postWithApiName(QString::fromLatin1(kWorkbenchAppsApiName), requestVCName(), QVariantMap(),
                                  [self, completeBlock](bool success, const PZNetworkResponseModel &response) {
                                      if (!self)
                                          return;
                                      const QJsonValue list = response.data.toObject().value(QStringLiteral("workbenchList"));
                                      // An answer without its list is no workbench: nothing to edit,
                                      // and nothing an empty list could be saved over.
                                      const bool usable = success && list.isArray() && readableModules(list);
                                      if (success && !usable)
                                          PZToastPresenter::makeToastWithMessage(QStringLiteral("工作台数据有误，请稍后重试"));
                                      if (usable) {
                                          QList<QNBaseModelPtr> modules;
                                          for (const QJsonValue &module : list.toArray()) {
                                              if (module.isObject())
                                                  modules.append(QNMWBEModel::fromJson(module.toObject()));
                                          }
                                          self->setDataList(modules);
                                          self->m_loaded = true;
                                      }
                                      if (completeBlock)
                                          completeBlock(usable);
                                  });
}

void QNMWBEditViewModel::saveEditWithCompleteBlock(std::function<void(bool success)> completeBlock)
{
    // Before a first successful load there are no rows from the server, and sending the body built
    // from them would put an empty module list in place of the real layout.
    if (!m_loaded) {
        if (completeBlock)
            completeBlock(false);
        return;
    }
    // The same layout sent again after a lost answer is the same action, with its id.
    const QJsonObject body = QNMWBEditSave::body(modules());
    // The body has to be handed over before requestId() is read below, since whether the id is
    // kept or new depends on it.
    m_saveAction.sendsBody(body);
    QPointer<QNMWBEditViewModel> self(this);
    QNMWBService::postChange(
        kSaveApiName, requestVCName(), m_saveAction.requestId(), true, body.toVariantMap(),
        [self, completeBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Success or a definite refusal closes the action. After a lost answer it stays open,
            // so that sending the same layout again still carries the same id.
            if (success || !PZNetworkServiceManager::isAnswerLost(response))
                self->m_saveAction.settle();
            if (success) {
                if (completeBlock)
                    completeBlock(true);
                return;
            }
            // Three outcomes follow: the first callback reads the workbench again to find out
            // whether the change arrived, the second treats it as saved, and the third reports
            // failure. Only the second has to settle the action itself, because after a lost
            // answer the step above left it open.
            QNChangeRequest::recover(
                self, response,
                [self](QNChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadSaved(std::move(found));
                },
                [self, completeBlock]() {
                    self->m_saveAction.settle();
                    if (completeBlock)
                        completeBlock(true);
                },
                [completeBlock](const QString &lostText) {
                    // The engine showed a refusal as the server gave it; a lost answer not found
                    // made is told here.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (completeBlock)
                        completeBlock(false);
                });
        });
}

// Answers whether the last save reached the server, by reading the workbench and comparing. It
// changes neither the rows nor m_loaded, so the user's edits stay on screen whatever comes back.
void QNMWBEditViewModel::rereadSaved(QNChangeRequest::FoundBlock found)
{
    QPointer<QNMWBEditViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kWorkbenchAppsApiName), requestVCName(), false, QVariantMap(),
        [self, found](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("workbenchList"));
            if (!success) {
                // A failed read says nothing about the save, so it must not be reported as
                // NotMade.
                found(QNChangeRequest::Found::Unknown);
                return;
            }
            // A layout it cannot read is told as on the first load, and proves nothing either way.
            if (!list.isArray() || !readableModules(list)) {
                PZToastPresenter::makeToastWithMessage(QStringLiteral("工作台数据有误，请稍后重试"));
                found(QNChangeRequest::Found::Unknown);
                return;
            }
            QList<QNMWBEModelPtr> held;
            for (const QJsonValue &module : list.toArray()) {
                if (module.isObject())
                    held.append(QNMWBEModel::fromJson(module.toObject()));
            }
            // What was read goes through fromJson and body first, which gives it the form of a
            // sent layout. Compared raw, fields that are never sent, such as an item's name, would
            // make equal lists differ.
            found(mwbHoldsLayout(QNMWBEditSave::body(held), self->m_saveAction.body().toJsonObject()) ? QNChangeRequest::Found::Made
                                                                                : QNChangeRequest::Found::NotMade);
        });
}

// Fills the sub-editor's own list, so adding, removing and moving there leave the module's
// menuList alone. Run it before the groups are handled, since it does not refresh the marks
// itself.
void QNMWBEBaseViewModel::takeItemsOfModule()
{
    itemList.clear();
    if (!editModel)
        return;
    for (const QNMWBItemBaseModel &item : editModel->menuList) {
        // The "all" entry is no choice of the user's. Left in, it would use up one of the places
        // checkProgress counts.
        if (item.itemType != QNMWBItemBaseModel::kItemTypeAll)
            itemList.append(item.mutableCopy());
    }
}

QNMWBEditSubPageModelPtr QNMWBEBaseViewModel::groupAt(int index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<QNMWBEditSubPageModel>(dataList().at(index));
}

// requestUrl, listKey and editModel have to be set before the answer is handled: they name the
// request, the field holding the groups, and the type the groups are laid out by.
void QNMWBEBaseViewModel::requestEditPageWithCompleteBlock(std::function<void(bool success)> completeBlock)
{
    QPointer<QNMWBEBaseViewModel> self(this);
    QNMWBService::postWithApiName(requestUrl, requestVCName(), QVariantMap(),
                                  [self, completeBlock](bool success, const PZNetworkResponseModel &response) {
                                      if (!self)
                                          return;
                                      // The offer is added to the layout and saved back by its
                                      // items' ids: groups it cannot read offer nothing.
                                      const bool readable =
                                          success && readableOffer(response.data, self->listKey);
                                      if (success && !readable)
                                          PZToastPresenter::makeToastWithMessage(
                                              QStringLiteral("工作台数据有误，请稍后重试"));
                                      if (readable) {
                                          QList<QNMWBEditSubPageModelPtr> groups;
                                          const uint type = self->editModel ? self->editModel->moduleType() : 0;
                                          for (const QJsonValue &group : response.data.toObject().value(self->listKey).toArray()) {
                                              if (!group.isObject())
                                                  continue;
                                              QNMWBEditSubPageModelPtr model = QNMWBEditSubPageModel::fromJson(group.toObject());
                                              // The JSON parse leaves the type unset. It is taken
                                              // from the edited module before the rows are shown,
                                              // as a group's height depends on it; without a
                                              // module it is 0.
                                              model->setModuleType(type);
                                              groups.append(model);
                                          }
                                          self->handleDataWithList(groups);
                                      }
                                      if (completeBlock)
                                          completeBlock(readable);
                                  });
}

// Data overview entries are the same when their keys are, the others only when both ids are: one
// menuId under two product instances makes two different entries. Empty ids match nothing, so
// entries without ids are not mistaken for one another.
bool QNMWBEBaseViewModel::matches(const QNMWBItemBaseModel &chosen, const QNMWBItemBaseModel &offered) const
{
    if (editModel && editModel->moduleType() == QNMWBEModel::DataGeneral)
        return !chosen.key.isEmpty() && chosen.key == offered.key;
    return !chosen.menuId.isEmpty() && !chosen.productInstanceId.isEmpty() && chosen.menuId == offered.menuId
           && chosen.productInstanceId == offered.productInstanceId;
}

void QNMWBEBaseViewModel::handleDataWithList(const QList<QNMWBEditSubPageModelPtr> &groups)
{
    QList<QNBaseModelPtr> rows;
    for (const QNMWBEditSubPageModelPtr &group : groups)
        rows.append(group);
    // The rows go in first because refreshMarks, at the end, reads the groups back from dataList.
    setDataList(rows);
    for (QNMWBItemBaseModel &chosen : itemList) {
        // Clears the place found in an earlier offer. The loop below reads a negative section as
        // not found yet and stops at the first match; an entry that is no longer offered keeps the
        // empty path.
        chosen.selectedIndexPath = {};
        for (int s = 0; s < groups.size() && chosen.selectedIndexPath.section < 0; ++s) {
            for (int i = 0; i < groups.at(s)->menuList.size(); ++i) {
                if (matches(chosen, groups.at(s)->menuList.at(i))) {
                    chosen.selectedIndexPath = {s, i};
                    break;
                }
            }
        }
    }
    refreshMarks();
}

void QNMWBEBaseViewModel::refreshMarks()
{
    // Set from membership every time, never flipped: a mark always says what is chosen now.
    for (int s = 0; s < dataList().size(); ++s) {
        // groupAt returns a temporary pointer, but the list stays alive during the loop because
        // dataList holds the group as well.
        for (QNMWBItemBaseModel &offered : groupAt(s)->menuList)
            offered.isSelected = getIndexForItem(offered) >= 0;
    }
}

// Empty text means there is room. With a limit of 9, eight chosen items return nothing and nine
// return the message to show. Without a module the limit is 0, so the list counts as full.
QString QNMWBEBaseViewModel::checkProgress() const
{
    const qint64 most = editModel ? editModel->editCustomModel().editVCSubCount : 0;
    if (quint64(itemList.size()) < quint64(most))
        return {};
    return QStringLiteral("工作台最多可添加%1个%2，请先移除后再添加").arg(most).arg(editModel ? editModel->moduleName : QString());
}

int QNMWBEBaseViewModel::getIndexForItem(const QNMWBItemBaseModel &offered) const
{
    for (int i = 0; i < itemList.size(); ++i) {
        if (matches(itemList.at(i), offered))
            return i;
    }
    return -1;
}

bool QNMWBEBaseViewModel::addItem(const QNMWBItemBaseModel &offered)
{
    // Both a full list and an entry already chosen give false; checkProgress tells them apart, as
    // its text is empty when only the duplicate was the reason.
    if (!checkProgress().isEmpty() || getIndexForItem(offered) >= 0)
        return false;
    itemList.append(offered.mutableCopy());
    // Has to follow the append, since the marks are worked out from what itemList holds.
    refreshMarks();
    return true;
}

void QNMWBEBaseViewModel::removeItemAt(int index)
{
    if (index < 0 || index >= itemList.size())
        return;
    itemList.removeAt(index);
    // Takes the chosen mark off the matching offered entry, so it shows as available again.
    refreshMarks();
}

void QNMWBEBaseViewModel::moveItem(int from, int to)
{
    if (from < 0 || to < 0 || from >= itemList.size() || to >= itemList.size())
        return;
    // Order does not affect membership, so the marks need no refresh here.
    itemList.move(from, to);
}

#include "moc_QNMWBEditViewModel.cpp"
