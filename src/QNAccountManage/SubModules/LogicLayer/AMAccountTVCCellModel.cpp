/*
 * Derives what a tap does from the page name and the action passed in.
 */
#include "AMAccountTVCCellModel.h"

AMAccountTVCCellModel::AMAccountTVCCellModel(const QString &title, const QString &subTitle, const QString &vcName,
                                             std::function<void()> tapActionBlock)
    : title(title), subTitle(subTitle), vcName(vcName), tapActionBlock(std::move(tapActionBlock))
{
    tapActionType = vcName.isEmpty() ? TapNothing : TapOpenPage;
    // Needs this->, because the bare name is the parameter, which has already been moved from.
    if (this->tapActionBlock)
        tapActionType = TapRunAction;
}

#include "moc_AMAccountTVCCellModel.cpp"
