#pragma once

#include <string>

namespace showcase {

// Draws the running scene as the next frame will show it and saves it as PNG. The picture is taken
// before the frame is presented: after a present, what a window's back buffer holds is not defined.
bool saveFrame(const std::string& path);
// The name of the graphics device the frames were drawn by, for the record.
std::string rendererName();

// What a saved picture holds, to tell a drawn scene from an empty window.
struct PictureSummary {
    int width = 0;
    int height = 0;
    size_t distinctColours = 0;
    double commonestShare = 1; // The share of the pixels that have the commonest colour.
};
// Reads a PNG back; false when it cannot be read.
bool summarise(const std::string& path, PictureSummary& summary);
// A scene of many kinds of node has hundreds of colours and no colour covering most of it.
bool looksDrawn(const PictureSummary& summary);

} // namespace showcase
