/*
 * Decides which keyboard messages the combination dialog swallows: its command keys, or Alt+F4.
 */
#include "editors/ComboDialogLook.h"

#include "ui/DialogKeys.h"

namespace q5::combo {

bool IsSwallowedKeyMessage(std::uint32_t message, std::uintptr_t key, std::intptr_t flags) {
    return IsDialogCommandKey(message, key) || IsAltF4(message, key, flags);
}

}  // namespace q5::combo
