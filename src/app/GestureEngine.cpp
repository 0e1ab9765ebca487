/*
 * Constructs the members in their declaration order, so each collaborator exists before any later
 * member that takes it, then points the dispatcher at the active application functions and the
 * program in front.
 */
#include "app/GestureEngine.h"

namespace q5 {

GestureEngine::GestureEngine(Platform platform, SettingsStore& store, std::u16string avoidTitle)
    : avoidTitle_(std::move(avoidTitle)),
      keys_(platform),
      macros_(platform, keys_, store.macros(), avoidTitle_),
      scroller_(platform),
      media_(platform),
      system_(platform),
      social_(platform, system_),
      executor_(platform, ActionCollaborators{scroller_, media_, system_, social_, keys_, macros_}),
      foreground_(platform.windows, platform.processes),
      dispatcher_(platform.clock, store.active(), executor_) {
    dispatcher_.UseApplications(store.activeApps(), foreground_);
}

}  // namespace q5
