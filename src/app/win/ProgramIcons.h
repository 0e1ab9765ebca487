/*
 * Small icons of programs, by executable name, for the application
 * selector and the menu of programs to add. An icon comes from the first of
 * these that gives one: the program's full path when the caller knows it, a
 * running process of that executable, the program's "App Paths" entry in
 * the registry (the user's, then the machine's), the program found where
 * Windows searches for executables, else the generic program icon. Icons
 * are kept per name, path and size and destroyed with the object.
 */
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace q5::win {

class ProgramIcons {
public:
    ProgramIcons() = default;
    ProgramIcons(const ProgramIcons&) = delete;
    ProgramIcons& operator=(const ProgramIcons&) = delete;
    ~ProgramIcons();

    // The icon of `exeName` at `size` x `size` pixels (the caller scales:
    // 16 at 96 DPI); `path` may be empty. Never null: the generic program
    // icon where nothing better is found. It belongs to this object.
    HICON Icon(std::u16string_view exeName, std::u16string_view path, int size);

private:
    struct Key {
        std::u16string name;
        std::u16string path;
        int size = 0;
        bool operator<(const Key& other) const;
    };

    std::map<Key, HICON> m_icons;
};

// The full path of a running process of `exeName` (ignoring case); empty
// when none runs or its path cannot be read.
std::u16string PathOfRunningProgram(std::u16string_view exeName);
// The program's path from its "App Paths" registry entry; empty without one.
std::u16string PathFromAppPaths(std::u16string_view exeName);

}  // namespace q5::win
