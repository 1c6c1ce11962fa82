#pragma once

#include <vector>

// A ring of track segments: the width of each segment by number, and the order in which the segments follow
// each other on the track. A natural position is measured with the segments laid out in number order.
class LoopDescribe {
public:
    void Clear();
    // Appends a segment unless it is already the last; false for a number without a width.
    bool PushIndex(int n);
    // Takes the last segment off when it is n; false otherwise and for a number without a width.
    bool PopLastIndex(int n);
    // The natural position of a position along the track.
    int GetLoopPosition(int a) const;

    std::vector<int> widths;
    std::vector<int> indexes;

private:
    bool knows(int n, const char* operation, int line) const;
    int startOf(int n) const;
};
