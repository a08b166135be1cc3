/*
 * Adds the UI's component types to the registry that it is given. A new component has to join one
 * of these lists to be registered here.
 */
#include "engine/ui/types.h"

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Mask>();
    types.Add<RectTransform, RowLayout, ColumnLayout, GridLayout, LayoutElement, FitText, ScaleToFit>();
    types.Add<Image, CutoutMaskImage, SpriteRenderer, RawImage, Text>();
    types.Add<Button, Slider, ScrollView, RecyclingList, CellView>();
}

}  // namespace engine
