/*
 * Kills the heroine through the shared hazard helper when called.
 */
#include "GUI/Puzzle/Obstacles/DeadlyDrops.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"

void ShenYuanObsControl::collisionDiedNode()
{
    hazard::killHeroine(this);
}
