/*
 * Collects a reduced copy of each picture the driver announces and lays the copies out row by row
 * on one sheet. `Save` sizes the grid from all the tiles held, writes the file and empties the
 * list for the next sheet.
 */
#include "tools/playtest/contact_sheet.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "tools/driver/driver.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int Shrink = 2;  // Each side of a tile is this share of the picture's.
constexpr int Gap = 8;     // Pixels around the tiles.
constexpr std::uint8_t Backing[] = {0x1B, 0x24, 0x47, 0xFF};

/// Each pixel of the copy is the mean of a square of them.
Texture Shrunk(const Texture& picture) {
    // The division rounds down, so an odd last row or column is left out and the squares never
    // reach past the picture.
    Texture tile{picture.Width() / Shrink, picture.Height() / Shrink};
    const auto from = picture.Pixels();
    const auto to = tile.EditPixels();
    for (int y = 0; y < tile.Height(); ++y) {
        for (int x = 0; x < tile.Width(); ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < Shrink; ++dy) {
                    for (int dx = 0; dx < Shrink; ++dx) {
                        sum += from[((y * Shrink + dy) * picture.Width() + x * Shrink + dx) * 4 + channel];
                    }
                }
                to[(y * tile.Width() + x) * 4 + channel] = std::uint8_t(sum / (Shrink * Shrink));
            }
        }
    }
    return tile;
}

}  // namespace

ContactSheet::ContactSheet(Driver& driver) {
    driver.PictureSaved.Subscribe(this, &ContactSheet::Add);
}

void ContactSheet::Add(const Texture& picture) {
    _tiles.push_back(Shrunk(picture));
}

void ContactSheet::Save(const std::string& path) {
    // This must come first: with no tiles the cell width would be 0 and the clamp below would have
    // its bounds reversed.
    if (_tiles.empty()) throw std::runtime_error("no picture has been taken since the last sheet");
    int cellWidth = 0, cellHeight = 0;
    for (const Texture& tile : _tiles) {
        // The largest tile sets the cell, so pictures of different sizes do not overlap.
        cellWidth = std::max(cellWidth, tile.Width() + Gap);
        cellHeight = std::max(cellHeight, tile.Height() + Gap);
    }
    // As many columns as make the sheet about as wide as it is high.
    const int count = int(_tiles.size());
    // Twelve tiles of 270 by 480 make cells of 278 by 488; the root of 12 * 488 / 278 is about
    // 4.6, so there are 5 columns, 3 rows and a sheet of 1398 by 1472.
    const int columns = std::clamp(int(std::lround(std::sqrt(double(count) * cellHeight / cellWidth))), 1, count);
    const int rows = (count + columns - 1) / columns;

    Texture sheet{columns * cellWidth + Gap, rows * cellHeight + Gap};
    const auto pixels = sheet.EditPixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Backing[i % 4];
    for (int index = 0; index < count; ++index) {
        const Texture& tile = _tiles[index];
        const int left = Gap + index % columns * cellWidth, top = Gap + index / columns * cellHeight;
        const auto row = tile.Pixels();
        for (int y = 0; y < tile.Height(); ++y) {
            std::copy_n(row.begin() + y * tile.Width() * 4, tile.Width() * 4,
                        pixels.begin() + ((top + y) * sheet.Width() + left) * 4);
        }
    }
    const std::filesystem::path folder = std::filesystem::path{path}.parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (!folder.empty()) std::filesystem::create_directories(folder);
    sheet.SavePng(path);
    // Reached once the picture is written; if saving throws, the tiles are kept.
    _tiles.clear();
}

}  // namespace playtest
