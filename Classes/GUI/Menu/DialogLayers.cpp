/*
 * Places the two layers of a dialog's layout, scaling the grey one both ways and leaving the sheet
 * unscaled.
 */
#include "GUI/Menu/DialogLayers.h"

#include "GUI/Form.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Ui/Panel.h"

namespace menu {

engine::Node* placeDialogLayers(engine::Node* content)
{
    placeAtOwn(findWidget<engine::Panel>(content, "grayLayer"), VUQ_SCALE_BOTH);
    engine::Node* sheet = findWidget<engine::Node>(content, "contentNode");
    placeAtOwn(sheet);
    return sheet;
}

} // namespace menu
