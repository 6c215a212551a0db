#pragma once
// The workbench editor's data: the modules loaded for editing (the rows and sub-editors change
// these records) and the save of all of them; and a sub-editor's chosen list, its catalogue of
// product groups with the chosen entries marked, and its limit. Owned by their pages; main
// thread, answers on the main thread.

#include "QNBaseViewModel.h"
#include "QNChangeRequest.h"
#include "QNMWBEditModel.h"

#include <QJsonObject>

#include <functional>

class QNMWBEditViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kWorkbenchAppsApiName = "QNMerchantCenter.workbench.getWorkbenchApps";
    static constexpr QNChangeRoute kSaveApiName{"QNMerchantCenter.workbench.saveWorkbenchEdit"};

    using QNBaseViewModel::QNBaseViewModel;

    QNMWBEModelPtr moduleAt(int index) const;
    QList<QNMWBEModelPtr> modules() const;
    // Whether a load has succeeded: the save stays off until then, so an empty page never
    // saves an empty workbench over the real one.
    bool isLoaded() const { return m_loaded; }

    void requestEditPageWithCompleteBlock(std::function<void(bool success)> completeBlock);
    // Saves the layout through the change road: a lost answer is followed by a read of the
    // workbench, and a layout found saved is a saved one (the toast "网络异常，已刷新最新状态").
    void saveEditWithCompleteBlock(std::function<void(bool success)> completeBlock);

private:
    void rereadSaved(QNChangeRequest::FoundBlock found);

    bool m_loaded = false;
    QNChangeAction m_saveAction;
};

class QNMWBEBaseViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using QNBaseViewModel::QNBaseViewModel;

    // The module edited and its type's catalogue: API name and list key.
    QNMWBEModelPtr editModel;
    QString requestUrl;
    QString listKey = QStringLiteral("moduleList");

    // Copies of the module's entries without the "全部" entry (itemType 1).
    QList<QNMWBItemBaseModel> itemList;
    void takeItemsOfModule();

    QNMWBEditSubPageModelPtr groupAt(int index) const;
    void requestEditPageWithCompleteBlock(std::function<void(bool success)> completeBlock);
    // The catalogue becomes the rows and every chosen entry marks its first match.
    void handleDataWithList(const QList<QNMWBEditSubPageModelPtr> &groups);
    // Empty while another entry may be added, else the refusal to show.
    QString checkProgress() const;
    // Whether a catalogue entry matches a chosen one: by data key for the data overview, else by
    // product instance and menu id; a missing value matches nothing.
    bool matches(const QNMWBItemBaseModel &chosen, const QNMWBItemBaseModel &offered) const;
    // The chosen entry matching a catalogue entry; -1 when none.
    int getIndexForItem(const QNMWBItemBaseModel &offered) const;
    // Appends a catalogue entry (refused over the limit: false); removes a chosen one.
    bool addItem(const QNMWBItemBaseModel &offered);
    void removeItemAt(int index);
    void moveItem(int from, int to);
    // The marks of the catalogue, set from what is chosen now.
    void refreshMarks();
};
