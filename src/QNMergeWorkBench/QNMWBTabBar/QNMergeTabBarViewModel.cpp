/*
 * Builds the tab bar's entries afresh on each call, and the controller pairs the entry at index i
 * with the page at index i, so an entry moved here needs its page moved in addTabControllers()
 * too.
 */
#include "QNMergeTabBarViewModel.h"

#include "QNImageAsset.h"

namespace {
QNMergeTabBarModel tab(const QString &title, const QString &normal, const QString &selected)
{
    QNMergeTabBarModel model;
    model.title = title;
    model.norImageName = normal;
    model.selImageName = selected;
    return model;
}
} // namespace

const QList<QNMergeTabBarModel> QNMergeTabBarViewModel::deployTabs() const
{
    // Same order as TabIndex, whose values must keep matching these positions.
    return {tab(kMWBControllerTitle, QN_PICTURE("QNMWB_WorkBench_Nor"), QN_PICTURE("QNMWB_WorkBench_Sel")),
            tab(kMWBApplyControllerTitle, QN_PICTURE("QNMWB_Apply_Nor"), QN_PICTURE("QNMWB_Apply_Sel")),
            tab(kMWBIMControllerTitle, QN_PICTURE("QNMWB_IM_Nor"), QN_PICTURE("QNMWB_IM_Sel")),
            tab(kMWBProfileControllerTitle, QN_PICTURE("QNMWB_Profile_Nor"), QN_PICTURE("QNMWB_Profile_Sel"))};
}

#include "moc_QNMergeTabBarViewModel.cpp"
