/*
 * Builds a customer row by hand that is already chosen; fields other than these three keep their
 * defaults.
 */
#include "ECMyCustomerPageListModel.h"

std::shared_ptr<ECMyCustomerPageListModel> ECMyCustomerPageListModel::handOff(qint64 wid, const QString &nickname)
{
    auto row = std::make_shared<ECMyCustomerPageListModel>();
    row->wid = wid;
    row->nickname = nickname;
    row->selectBtnStatus = SelectChosen;
    return row;
}

#include "moc_ECMyCustomerPageListModel.cpp"
