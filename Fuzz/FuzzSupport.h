#pragma once

// What every fuzz target shares: a headless engine over a throw-away resource root and writable folder, a
// silent log, and the clean-up that lets each input load from nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Opens the headless window and the folders once; later calls do nothing.
void start();

// The resource root and the writable folder, each ending with '/'.
const std::string& resourceRoot();
const std::string& writableFolder();

// Writes a file under the resource root (folders made as needed), replacing what was there.
void putResource(const std::string& name, std::string_view bytes);
void putResource(const std::string& name, const uint8_t* data, size_t size);
// Writes a file by its full path.
void putFile(const std::string& path, std::string_view bytes);
// Empties the writable folder: a save file, its journal and whatever was kept aside.
void clearWritableFolder();

// Forgets every cached picture, frame, font, layout and skeleton, drains the release pool and the log's
// memory of what it reported, so that the next input is loaded as the first was.
void forgetLoaded();

// The game's resource sign and key, for the cipher of the resource folder.
extern const char* const kResourceSign;
extern const char* const kResourceKey;

} // namespace fuzz
