// Any bytes as a resource file with the game's cipher set: plain files pass as they are, files that begin
// with the sign are opened with the key, and anything tampered is refused.
#include "FuzzSupport.h"

#include "Io/FileUtils.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/fuzz.bin", data, size);
    engine::FileUtils::instance().getData("res/fuzz.bin");
    engine::FileUtils::instance().getString("res/fuzz.bin");
    engine::FileUtils::decipher(std::vector<uint8_t>(data, data + size), fuzz::kResourceSign, fuzz::kResourceKey);
    fuzz::forgetLoaded();
    return 0;
}
