#include "event/hook.h"

#include <map>
#include <vector>

namespace ev {

namespace {

struct HookEntry {
    HookFunction function;
    rt::Ref<rt::Object> context;
    int priority;
};

std::map<int, std::vector<HookEntry>>& Chains() {
    static std::map<int, std::vector<HookEntry>> chains;
    return chains;
}

int nextHookId = 1;
int emitEventHook = 0;

}  // namespace

int AllocHookId() { return nextHookId++; }

void AddHook(int hookId, HookFunction function, rt::Object* context, int priority) {
    auto& chain = Chains()[hookId];
    auto at = chain.begin();
    while (at != chain.end() && at->priority >= priority) ++at;
    chain.insert(at, HookEntry{function, context, priority});
}

rt::Object* RunHooks(int hookId, rt::Object* data) {
    auto found = Chains().find(hookId);
    if (found == Chains().end()) return data;
    // An entry may add entries while the chain runs; run the chain as it stood at the start.
    const std::vector<HookEntry> chain = found->second;
    for (const HookEntry& entry : chain) data = entry.function(hookId, data, entry.context.get());
    return data;
}

int EmitEventHook() { return emitEventHook; }

void InitEventModule() {
    if (emitEventHook) return;
    emitEventHook = AllocHookId();
}

}  // namespace ev
