#pragma once
// The counter pages' permission checks: each answers whether the signed-in user holds one
// permission code and, when not, shows its refusal as a toast. They only gate the interface;
// the server checks every operation itself. Main thread.

class ECAuthorizationManager
{
public:
    static bool hasAuthorizationForCustomerManager();
    static bool hasAuthorizationForOpenMember();
    static bool hasAuthorizationForRecharge();
    static bool hasAuthorizationForOpenBill();
    static bool hasAuthorizationForConsume();
};
