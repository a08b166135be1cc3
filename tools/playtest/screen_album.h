#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/entity.h"

namespace playtest {

class Driver;

/// Saves a numbered picture of each new screen, once it has settled. Screens differ by what can be pressed on them.
class ScreenAlbum : public engine::Entity {
public:
    ScreenAlbum(Driver& driver, std::string folder);

    /// Adds a picture of the present moment.
    void Add(std::string_view title);

private:
    using Buttons = std::set<std::string>;

    void Look();

    Driver& _driver;
    std::string _folder;
    int _count = 0;
    double _nextLook = 0;
    Buttons _last;
    std::set<Buttons> _seen;
};

}  // namespace playtest
