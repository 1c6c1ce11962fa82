#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <utility>
#include <vector>

// The level-6 ball board's answer, for tests that play it: the cells to tap, found by a search over the
// board's states from the start it shows (ball colours 1 and 2, the gap 0, cell 9 the middle) to four of
// each colour alternating round the ring with the gap in the middle. Empty when no taps reach it.
namespace ballboard {

inline std::vector<int> moves(std::array<int, 9> start)
{
    const std::array<int, 9> answer{1, 2, 1, 2, 1, 2, 1, 2, 0};
    auto nextTo = [](int cell, int gap) {
        if (cell == 9)
            return gap != 9;
        return gap == 9 || gap == (cell == 1 ? 8 : cell - 1) || gap == (cell == 8 ? 1 : cell + 1);
    };
    std::map<std::array<int, 9>, std::pair<std::array<int, 9>, int>> cameFrom{{start, {start, 0}}};
    std::queue<std::array<int, 9>> open;
    open.push(start);
    while (!open.empty()) {
        const std::array<int, 9> now = open.front();
        open.pop();
        if (now == answer)
            break;
        const int gap = static_cast<int>(std::find(now.begin(), now.end(), 0) - now.begin()) + 1;
        for (int cell = 1; cell <= 9; ++cell) {
            if (cell == gap || !nextTo(cell, gap))
                continue;
            std::array<int, 9> next = now;
            std::swap(next[cell - 1], next[gap - 1]);
            if (cameFrom.emplace(next, std::make_pair(now, cell)).second)
                open.push(next);
        }
    }
    std::vector<int> moves;
    if (!cameFrom.count(answer))
        return moves;
    for (std::array<int, 9> at = answer; at != start; at = cameFrom.at(at).first)
        moves.insert(moves.begin(), cameFrom.at(at).second);
    return moves;
}

} // namespace ballboard
