/*
 * Builds the simulated program's parts in the order the header declares them, passing the
 * simulated platform to each action collaborator. The dispatcher is connected to the store's
 * active assignment and, after construction, to its applications. LoadStoredSettings then fills
 * the store as at start-up.
 */
#include "SimulatedProgram.h"

#include "StoredFiles.h"

namespace q5::tool {

// Members are built in declaration order, which is why keys and avoidTitle are ready before macros
// uses them, and the executor's collaborators exist before the executor.
SimulatedProgram::SimulatedProgram(sim::SimPlatform& desktop, const LanguageTable& texts,
                                   SettingsStore& settings)
    : language(texts),
      store(settings),
      avoidTitle(texts.Text("tc_mouse_title")),
      keys(desktop.platform()),
      macros(desktop.platform(), keys, store.macros(), avoidTitle),
      scroller(desktop.platform()),
      media(desktop.platform()),
      system(desktop.platform()),
      social(desktop.platform(), system),
      executor(desktop.platform(),
               ActionCollaborators{scroller, media, system, social, keys, macros}),
      foreground(desktop.windows, desktop.processes),
      dispatcher(desktop.clock, store.active(), executor) {
    dispatcher.UseApplications(store.activeApps(), foreground);
}

void SimulatedProgram::LoadStoredSettings() {
    // Reset, load and activate must come in this order, so the loaded values reach the active
    // copy.
    store.ResetToFactory([this](ActionCode code) { return LabelOfCode(language, code); });
    store.LoadSettings();
    store.Activate();
}

}  // namespace q5::tool
