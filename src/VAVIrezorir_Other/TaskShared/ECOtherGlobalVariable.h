#pragma once
// The task record centre's process-wide shared state: one instance, no fields yet. Not
// copyable, so every holder reaches the same one.

class ECOtherGlobalVariable
{
public:
    static ECOtherGlobalVariable &sharedECOtherGlobalVariable()
    {
        static ECOtherGlobalVariable instance;
        return instance;
    }
    ECOtherGlobalVariable(const ECOtherGlobalVariable &) = delete;
    ECOtherGlobalVariable &operator=(const ECOtherGlobalVariable &) = delete;

private:
    ECOtherGlobalVariable() = default;
};
