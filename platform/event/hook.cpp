#include "event/hook.h"

#include <map>
#include <memory>
#include <vector>

namespace ev {

namespace {

struct HookEntry {
    HookFunction function;
    rt::Ref<rt::Object> context;
    int priority;
};

// Chains are replaced whole when an entry is added, so that a run holds on to the chain as
// it stood when the run began without copying it for every event.
using Chain = std::vector<HookEntry>;

std::map<int, std::shared_ptr<const Chain>>& Chains() {
    static std::map<int, std::shared_ptr<const Chain>> chains;
    return chains;
}

int nextHookId = 1;
int emitEventHook = 0;

}  // namespace

int AllocHookId() { return nextHookId++; }

void AddHook(int hookId, HookFunction function, rt::Object* context, int priority) {
    std::shared_ptr<const Chain>& held = Chains()[hookId];
    auto chain = held ? std::make_shared<Chain>(*held) : std::make_shared<Chain>();
    auto at = chain->begin();
    while (at != chain->end() && at->priority >= priority) ++at;
    chain->insert(at, HookEntry{function, context, priority});
    held = std::move(chain);
}

rt::Object* RunHooks(int hookId, rt::Object* data) {
    auto found = Chains().find(hookId);
    if (found == Chains().end()) return data;
    const std::shared_ptr<const Chain> chain = found->second;
    for (const HookEntry& entry : *chain) data = entry.function(hookId, data, entry.context.get());
    return data;
}

int EmitEventHook() { return emitEventHook; }

void InitEventModule() {
    if (emitEventHook) return;
    emitEventHook = AllocHookId();
}

}  // namespace ev
