/*
 * Adds the four counters to a parent, taking the gold counter's position as the anchor for the
 * others. Without a parent or a gold counter the row comes back with nothing else in it.
 */
#include "GUI/Menu/CounterRow.h"

#include "GUI/Controls/ReviveControl.h"
#include "GUI/Controls/TipControl.h"

namespace menu {

CounterRow addCounterRow(engine::Node* parent, EGoldCtrType goldType, EPropCtrType propType, int goldZ, int othersZ)
{
    CounterRow row;
    if (!parent)
        return row;
    row.gold = GoldControl::createInst(goldType);
    if (!row.gold)
        return row;
    parent->addChild(row.gold, goldZ);
    engine::Vec2 goldAt = row.gold->getPosition();
    auto place = [&](engine::Node* counter, int step) {
        if (!counter)
            return;
        // Props stand 150 left of the gold, tips 300 and revives 450; a counter that could not be
        // made leaves its place empty.
        counter->setPosition(goldAt.x - CounterRow::kSpacing * static_cast<float>(step), goldAt.y);
        parent->addChild(counter, othersZ);
    };
    row.props = PropControl::createInst(propType);
    place(row.props, 1);
    row.tips = TipControl::createInst();
    place(row.tips, 2);
    row.revives = ReviveControl::createInst();
    place(row.revives, 3);
    return row;
}

} // namespace menu
