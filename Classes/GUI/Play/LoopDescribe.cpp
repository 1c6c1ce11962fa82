/*
 * Keeps the order in which the sections of a strip are run through and turns a distance travelled
 * into a position on that strip. Sections are pushed and popped by number, and GetLoopPosition
 * walks them in that order.
 */
#include "GUI/Play/LoopDescribe.h"

#include "Core/Log.h"

namespace {
// Only logs; callers have to stop by themselves.
void check(bool condition, const char* message, const char* operation, int line)
{
    if (!engine::logAssert(condition, message))
        engine::log("error in Classes/GUI/Play/PlayScene, %s, line %d", operation, line);
}
} // namespace

void LoopDescribe::Clear()
{
    // Both lists go together, since a stored index is used on widths without another check.
    widths.clear();
    indexes.clear();
}

bool LoopDescribe::knows(int n, const char* operation, int line) const
{
    bool known = n >= 0 && static_cast<size_t>(n) < widths.size();
    check(known, "PushIndex, pass a invlied index.", operation, line);
    return known;
}

bool LoopDescribe::PushIndex(int n)
{
    if (!knows(n, __func__, __LINE__))
        return false;
    // Pushing the last section again succeeds without storing it twice.
    if (indexes.empty() || indexes.back() != n)
        indexes.push_back(n);
    return true;
}

bool LoopDescribe::PopLastIndex(int n)
{
    if (!knows(n, __func__, __LINE__))
        return false;
    if (indexes.empty() || indexes.back() != n)
        return false;
    indexes.pop_back();
    return true;
}

int LoopDescribe::startOf(int n) const
{
    int start = 0;
    for (int i = 0; i < n; ++i)
        start += widths[i];
    return start;
}

// With widths 100, 200, 300 and sections 0 and 2 pushed, 150 lies 50 into section 2, which starts
// at 300, giving 350.
int LoopDescribe::GetLoopPosition(int a) const
{
    if (widths.empty()) {
        check(false, "GetLoopPosition widths.size() == 0", __func__, __LINE__);
        return a;
    }
    if (indexes.empty())
        return a;
    int passed = 0;
    for (int n : indexes) {
        if (passed + widths[n] >= a)
            return startOf(n) + (a - passed);
        passed += widths[n];
    }
    int last = indexes.back();
    // Beyond the pushed sections the position runs on from the end of the last: 450 gives 50 + 300
    // + 300 = 650.
    if (a > passed && indexes.size() > 1)
        return (a - passed) + widths[last] + startOf(last);
    return a;
}
