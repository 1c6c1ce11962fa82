#pragma once

#include "GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace shots {

// The folder named by QUILLMAR_SHOTS, where tests save pictures for a person to look at; empty when it is not
// set.
inline std::string folder()
{
    const char* named = std::getenv("QUILLMAR_SHOTS");
    return named ? named : "";
}

// Saves a screenshot into that folder, when it is set.
inline void save(driver::GameDriver& play, const std::string& name)
{
    if (const std::string into = folder(); !into.empty()) {
        EXPECT_TRUE(play.screenshot(into + "/" + name + ".png"));
    }
}

} // namespace shots
