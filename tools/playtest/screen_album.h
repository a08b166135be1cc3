#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/entity.h"

namespace playtest {

class Driver;

/// Saves a numbered picture of each new screen, once it has settled. Screens differ by what can be pressed on them.
/// Unless told otherwise, it also takes a few of each run.
class ScreenAlbum : public engine::Entity {
public:
    ScreenAlbum(Driver& driver, std::string folder, bool takesRuns = true);

    /// Adds a picture of the present moment.
    void Add(std::string_view title);

private:
    using Buttons = std::set<std::string>;

    void Look();
    void FollowRun();

    Driver& _driver;
    std::string _folder;
    bool _takesRuns;
    int _count = 0;
    double _nextLook = 0;
    float _nextRunPicture = 0;  ///< How far down the lane.
    Buttons _last;
    std::set<Buttons> _seen;
};

}  // namespace playtest
