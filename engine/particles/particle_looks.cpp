/*
 * Paints the looks into one sheet of 4 by 4 cells and finds them there again. Painting and lookup
 * both go through PlaceOf, so they agree on where a look lies.
 */
#include "engine/particles/particle_looks.h"

#include <algorithm>

#include "engine/assets/describe.h"
#include "engine/core/per_world.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int Columns = 4;
constexpr int CellPixels = 128;
constexpr int Channels = 4;
// Flake has to stay the last look, or those after it are not painted.
constexpr int LookCount = int(ParticleLook::Flake) + 1;
constexpr int WhiteCell = Columns * Columns - 1;
// The last cell, 15, is kept for white, which leaves room for 15 looks.
static_assert(LookCount <= WhiteCell);

/// Small, so that it does not bleed into its neighbours when the sheet is shrunk.
constexpr const char* WhiteDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
    <rect x="3" y="3" width="2" height="2" fill="#FFF"/></svg>)";

PerWorld<Asset<Texture>> sheet;

glm::ivec2 PlaceOf(int cell) {
    return {cell % Columns, cell / Columns};
}

void Paste(Texture& target, int cell, std::string_view svg) {
    Texture picture = Texture::FromSvg(svg, CellPixels);
    // The copy below relies on rows of exactly one cell's width.
    picture.Resize(CellPixels, CellPixels);
    const glm::ivec2 corner = PlaceOf(cell) * CellPixels;
    for (int y = 0; y < CellPixels; ++y) {
        std::copy_n(picture.Pixels().begin() + y * CellPixels * Channels, CellPixels * Channels,
                    target.EditPixels().begin() + ((corner.y + y) * target.Width() + corner.x) * Channels);
    }
}

Texture DrawSheet() {
    Texture result{Columns * CellPixels, Columns * CellPixels};
    for (int look = 0; look < LookCount; ++look) {
        std::string name = EnumName(ParticleLook(look));
        // File names begin in lower case: Soft is read from soft.svg.
        name.front() = char(name.front() - 'A' + 'a');
        Paste(result, look, Content::ReadFile("effects/looks/" + name + ".svg"));
    }
    Paste(result, WhiteCell, WhiteDot);
    return result;
}

}  // namespace

const Texture& LookSheet::Picture() {
    if (!*sheet) {
        *sheet = Asset<Texture>::Make(DrawSheet());
        Stage::Current().shownInPlay.push_back(sheet->Shared());
    }
    return **sheet;
}

LookSheet::Cell LookSheet::CellOf(ParticleLook look) {
    const Vec2 place{PlaceOf(int(look))};
    // Look 5 sits in column 1, row 1, and gets (0.25, 0.25) to (0.5, 0.5).
    return {place / float(Columns), (place + 1.f) / float(Columns)};
}

Vec2 LookSheet::White() {
    // The middle of cell 15, (0.875, 0.875), is also the middle of the dot.
    return (Vec2{PlaceOf(WhiteCell)} + 0.5f) / float(Columns);
}

}  // namespace engine
