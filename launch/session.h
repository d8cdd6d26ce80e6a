// What the desktop session says of itself.
#pragma once

#include <cctype>
#include <string_view>

// Whether XDG_CURRENT_DESKTOP's list ("ubuntu:GNOME", "KDE") names the desktop, in any case.
inline bool sessionNames(std::string_view desktops, std::string_view name) {
    auto same = [name](std::string_view d) {
        if (d.size() != name.size()) return false;
        for (std::size_t i = 0; i < d.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(d[i])) !=
                std::tolower(static_cast<unsigned char>(name[i])))
                return false;
        return true;
    };
    for (std::size_t from = 0;;) {
        const std::size_t colon = desktops.find(':', from);
        if (same(desktops.substr(from, colon - from))) return true;
        if (colon == std::string_view::npos) return false;
        from = colon + 1;
    }
}
