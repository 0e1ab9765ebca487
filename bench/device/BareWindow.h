// The bare program beside the demo in the footprint benchmark: its window's
// title, by which the benchmark finds it.
#pragma once

inline constexpr wchar_t kBareWindowTitle[] = L"Q5 bare window";
