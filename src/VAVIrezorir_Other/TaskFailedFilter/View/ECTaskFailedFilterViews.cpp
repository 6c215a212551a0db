#include "ECTaskFailedFilterViews.h"

ECTaskFailedFilterCell::ECTaskFailedFilterCell(QWidget *parent)
    : ECTaskRecordFilterCell(parent)
{
    tapBlock = [this](const ECTaskRecordFilterItemModel &) {
        if (optionTapBlock)
            optionTapBlock(m_option);
    };
}

void ECTaskFailedFilterCell::setCellModel(const ECTaskFailedFilterValueInfoModel &model)
{
    m_option = model;
    // The pill itself is the task filter's: its title and its chosen look.
    ECTaskRecordFilterItemModel pill;
    pill.taskTypeName = model.name;
    pill.isSeleter = model.isChoosed;
    ECTaskRecordFilterCell::setCellModel(pill);
}

#include "moc_ECTaskFailedFilterViews.cpp"
