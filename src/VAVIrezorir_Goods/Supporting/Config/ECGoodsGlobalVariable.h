#pragma once
// The goods rights of the signed-in user and the guide's id. Holds nothing: every answer is
// worked out from the stored permission codes (and user record) on each read, so a change of
// either counts at the next read. One instance for the process; main thread.

#include <QString>

class ECGoodsGlobalVariable
{
public:
    static ECGoodsGlobalVariable &sharedECGoodsGlobalVariable();

    ECGoodsGlobalVariable(const ECGoodsGlobalVariable &) = delete;
    ECGoodsGlobalVariable &operator=(const ECGoodsGlobalVariable &) = delete;

    // A grant: true only when the codes hold "zoDud#work.goods#new".
    bool hasAddNewGoods() const;
    // Restrictions: available unless the codes hold "zoDud#work.goods#fillter" / "…#share".
    bool hasGoodsFilleter() const;
    bool hasGoodsShare() const;
    bool isGuiderStatistics() const;
    bool isStoreStatistics() const;
    // The signed-in user's id while acting as a guide, else "".
    QString guideWid() const;

private:
    ECGoodsGlobalVariable() = default;
};
