/*
 * Keeps both kinds of installer in one ordered list and calls them through the same raw pointer;
 * the object id tells whether a component behind that pointer still exists.
 */
#include "platform/di/installer_list.h"

#include "platform/async/task_exceptions.h"
#include "platform/core/log.h"
#include "platform/di/container.h"

namespace platform {

void InstallerList::Add(IInstaller* installer) {
    if (!installer)
        return;
    Entry e;
    e.raw = installer;
    // A component yields its id through this cross-cast; an installer that is no Object keeps the
    // empty id.
    if (auto* o = dynamic_cast<Object*>(installer))
        e.object = o->Id();
    entries_.push_back(std::move(e));
}

void InstallerList::Add(std::shared_ptr<IInstaller> installer) {
    if (!installer)
        return;
    Entry e;
    e.raw = installer.get();
    e.owned = std::move(installer);
    entries_.push_back(std::move(e));
}

void InstallerList::InstallAll(Container& container) const {
    for (const auto& e : entries_) {
        // Must come before raw is dereferenced. Entries with an empty id skip the liveness test.
        if (e.object != ObjectId{} && !Object::IsLive(e.object))
            continue;
        IInstaller& i = *e.raw;
        try {
            // Bindings made before a throw are not rolled back here.
            i.InstallBindings(container);
        } catch (...) {
            Log::Errorf("Installer {} failed: {}", detail::TypeName(typeid(i)),
                        DescribeFailure(std::current_exception()));
        }
    }
}

}  // namespace platform
