#pragma once

#include "resources/text_ids.h"

#include <span>

namespace resources {

struct TextRow {
    ResourceId id;
    const char* german;
    const char* english;
};

/// The texts that every editor of the studio has.
std::span<const TextRow> CommonTexts();
/// The texts of this editor, in ascending order of id.
std::span<const TextRow> EditorTexts();

} // namespace resources
