#pragma once

#include "GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace shots {

// Saves a screenshot into the folder named by QUILLMAR_SHOTS, when it is set.
inline void save(driver::GameDriver& play, const std::string& name)
{
    if (const char* folder = std::getenv("QUILLMAR_SHOTS")) {
        EXPECT_TRUE(play.screenshot(std::string(folder) + "/" + name + ".png"));
    }
}

} // namespace shots
