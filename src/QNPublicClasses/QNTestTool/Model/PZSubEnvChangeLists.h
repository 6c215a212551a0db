#pragma once
// The two stored lists of sub-environment headers: "kPZSubEnvChangeUseDataList" (enabled, sent
// in every request body's "headers") and "kPZSubEnvChangeNorDataList" (configured, not sent).
// Every change writes the complete affected arrays to the user defaults at once; the lists in
// memory are rebuilt from them afterwards. Widgets-free; GUI thread.

#include "PZSubEnvChangeModel.h"

#include <array>

namespace PZSubEnvChangeLists {

QString useKey();
QString norKey();

// Index 0 the enabled models, index 1 the others, in stored order; each model's `isUse` (and
// the number in its sourceParams) set from the list that holds it.
using Lists = std::array<PZSubEnvChangeModelList, 2>;
Lists load();

enum class Action : uint { Delete = 0, Edit = 1, Toggle = 2 };

// Whether (section, row) still holds this very model: a cell whose model a reload replaced
// acts on nothing.
bool holds(const Lists &lists, int section, int row, const PZSubEnvChangeModelPtr &model);

// Deletes the model from its list, or moves it to the end of the other list, and writes what
// changed. False (nothing written) unless `holds` answers true.
bool remove(Lists &lists, int section, int row, const PZSubEnvChangeModelPtr &model);
bool toggle(Lists &lists, int section, int row, const PZSubEnvChangeModelPtr &model);

// The editor's save, onto the list as stored under `listKey` now: the edited item (the model
// must still be in `dataList`, by identity, and its loaded item still stored) gets the three
// texts, every other field kept; false and nothing stored otherwise. A new item (exactly key,
// value and desc) is appended.
bool saveEdited(const QString &listKey, const PZSubEnvChangeModelPtr &model, const PZSubEnvChangeModelList &dataList,
                const QString &key, const QString &value, const QString &desc);
void saveAdded(const QString &listKey, const PZSubEnvChangeModelList &dataList, const QString &key,
               const QString &value, const QString &desc);

} // namespace PZSubEnvChangeLists
