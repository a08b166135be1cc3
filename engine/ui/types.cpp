#include "engine/ui/types.h"

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<Canvas, CanvasGroup, Mask>();
    registry.Add<RectTransform, RowLayout, ColumnLayout, GridLayout, LayoutElement, FitText>();
    registry.Add<Image, CutoutMaskImage, SpriteRenderer, RawImage, Text>();
    registry.Add<Button, Slider, ScrollView, RecyclingList, CellView>();
}

}  // namespace engine
