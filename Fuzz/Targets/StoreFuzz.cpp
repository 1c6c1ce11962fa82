// Any bytes as the key-value store's file: opened, read, written and flushed as the game does at start.
#include "FuzzSupport.h"

#include "Io/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    const std::string path = fuzz::writableFolder() + "fuzz.sqlite";
    fuzz::putFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    {
        engine::UserDefault store(path);
        store.getIntegerForKey("lastLevel");
        store.getStringForKey("nickname");
        store.getBoolForKey("music", true);
        store.hasKey("isFirstSignIn");
        store.setIntegerForKey("lastLevel", 3);
        store.setStringForKey("nickname", "Quill");
        store.flush();
        store.getIntegerForKey("lastLevel");
    }
    fuzz::clearWritableFolder();
    return 0;
}
