// A mechanism copied from another, whose copy still names the original in its `Creatable`: the row of the copy
// would make the original. Its table must not compile. With QUILLMAR_COPY_RENAMED the copy names itself, and
// the same table compiles.

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObsTables.h"

class GateObsControl : public vuq::Creatable<GateObsControl, BaseObsControl> { };

#ifdef QUILLMAR_COPY_RENAMED
class LeverObsControl : public vuq::Creatable<LeverObsControl, BaseObsControl> { };
#else
class LeverObsControl : public vuq::Creatable<GateObsControl, BaseObsControl> { };
#endif

constexpr ObsTypeRow kCopiedTypes[] = {
    obsRow<GateObsControl>("Gate", OBJECT_SOLID),
    obsRow<LeverObsControl>("Lever", OBJECT_TRIGGER),
};

ObsTypeTable copiedTypes()
{
    return kCopiedTypes;
}
