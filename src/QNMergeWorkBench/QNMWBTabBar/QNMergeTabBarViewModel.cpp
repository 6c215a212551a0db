#include "QNMergeTabBarViewModel.h"

namespace {
QNMergeTabBarModel tab(const QString &title, const char *normal, const char *selected)
{
    QNMergeTabBarModel model;
    model.title = title;
    model.norImageName = QString::fromLatin1(normal);
    model.selImageName = QString::fromLatin1(selected);
    return model;
}
} // namespace

const QList<QNMergeTabBarModel> QNMergeTabBarViewModel::deployTabs() const
{
    return {tab(kMWBControllerTitle, "QNMWB_WorkBench_Nor", "QNMWB_WorkBench_Sel"),
            tab(kMWBApplyControllerTitle, "QNMWB_Apply_Nor", "QNMWB_Apply_Sel"),
            tab(kMWBIMControllerTitle, "QNMWB_IM_Nor", "QNMWB_IM_Sel"),
            tab(kMWBProfileControllerTitle, "QNMWB_Profile_Nor", "QNMWB_Profile_Sel")};
}
