#pragma once

#include <QtGlobal>

#include <string_view>
#include <variant>

namespace data {

struct Blob {
    std::string_view bytes;

    bool operator==(const Blob&) const = default;
};

/// One value exactly as the file holds it: none, a number, UTF-8 text or bytes. It owns nothing.
using Cell = std::variant<std::monostate, qint64, double, std::string_view, Blob>;

} // namespace data
