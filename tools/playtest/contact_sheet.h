#pragma once

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/render/texture.h"

namespace playtest {

class Driver;

/// Keeps a small copy of every picture that the driver saves, and tiles them into one, in the order they were taken.
class ContactSheet : public engine::Entity {
public:
    explicit ContactSheet(Driver& driver);

    /// Saves the sheet of the pictures since the last one, and starts afresh. Throws when there are none.
    void Save(const std::string& path);

private:
    void Add(const engine::Texture& picture);

    std::vector<engine::Texture> _tiles;
};

}  // namespace playtest
