/*
 * The rows of the menu that the "Add..." button opens: one per program the
 * user may add (its name, a window title of it as the second part), a
 * separator, then "Browse for a program...". Without programs, one disabled
 * row says so in their place. Each row that can be chosen has a command
 * number, which Resolve turns back into the choice.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ProgramChoices.h"
#include "ui/TextLookup.h"

namespace q5 {

struct ProgramMenuRow {
    enum class Kind { Program, NoPrograms, Separator, Browse };

    Kind kind = Kind::Separator;
    std::u16string text;
    std::u16string detail;
    std::uint32_t command = 0;  // 0: the row cannot be chosen
    std::size_t choice = 0;     // the program's index, for Kind::Program

    bool operator==(const ProgramMenuRow&) const = default;
};

class ProgramMenuModel {
public:
    static constexpr std::uint32_t kFirstProgramCommand = 1;
    static constexpr std::uint32_t kBrowseCommand = 0xFFFF;

    struct Picked {
        enum class What { Nothing, Program, Browse };
        What what = What::Nothing;
        std::size_t choice = 0;

        bool operator==(const Picked&) const = default;
    };

    ProgramMenuModel(const std::vector<ProgramChoice>& choices, const TextLookup& texts);

    const std::vector<ProgramMenuRow>& rows() const { return rows_; }
    // What the command of a chosen row stands for; 0 (the menu closed
    // without a choice) or an unknown command is nothing.
    Picked Resolve(std::uint32_t command) const;

private:
    std::vector<ProgramMenuRow> rows_;
    std::size_t programs_ = 0;
};

}  // namespace q5
