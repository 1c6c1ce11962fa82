/*
 * Runs particle systems from generated files and checks how many particles live, where they are
 * drawn and what bad input gives. plist() builds a file's text from defaults and overrides, add()
 * writes it and puts the system under the scene or a given parent, and steps() lets time pass
 * before counts are read or pixels drawn. The expected figures rest on 60 director steps to a
 * second.
 */
#include "RenderTestSupport.h"

#include "Render/ParticleSystem.h"

#include <zlib.h>

#include <map>
#include <sstream>

using namespace engine;
using namespace rendertest;

namespace {

// A particle file of the usual keys: still particles of 20 × 20 red, unless a test says otherwise.
std::string plist(std::map<std::string, std::string> overrides = {})
{
    std::map<std::string, std::string> keys = {
        {"maxParticles", "<real>50</real>"},
        {"duration", "<real>-1</real>"},
        {"emitterType", "<real>0</real>"},
        {"angle", "<real>90</real>"},
        {"speed", "<real>0</real>"},
        {"particleLifespan", "<real>2</real>"},
        {"startParticleSize", "<real>20</real>"},
        {"finishParticleSize", "<real>-1</real>"},
        {"startColorRed", "<real>1</real>"},
        {"startColorGreen", "<real>0</real>"},
        {"startColorBlue", "<real>0</real>"},
        {"startColorAlpha", "<real>1</real>"},
        {"finishColorRed", "<real>1</real>"},
        {"finishColorGreen", "<real>0</real>"},
        {"finishColorBlue", "<real>0</real>"},
        {"finishColorAlpha", "<real>1</real>"},
        {"blendFuncSource", "<integer>770</integer>"},
        {"blendFuncDestination", "<integer>771</integer>"},
        {"textureFileName", "<string>dot.png</string>"},
    };
    // An override replaces a default or adds a key, and its value brings its own type tag.
    for (auto& [key, value] : overrides)
        keys[key] = value;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // An empty value drops the key, which is how a test gets a file that names no picture.
    for (auto& [key, value] : keys)
        if (!value.empty())
            out << "  <key>" << key << "</key>" << value << "\n";
    out << "</dict>\n</plist>\n";
    return out.str();
}

std::string gzipBase64(const std::string& bytes)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // One deflate call with Z_FINISH must finish the stream, so the buffer needs room for a result
    // longer than the input; 1024 spare bytes cover this for small pictures.
    std::string packed(bytes.size() + 1024, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes become four digits of six bits; '=' fills up a short last group. A lone byte
    // 0x1f gives the digits 7 and 48 and two fillers: "Hw==".
    for (size_t i = 0; i < packed.size(); i += 3) {
        uint32_t chunk = static_cast<uint8_t>(packed[i]) << 16;
        // The unsigned cast matters where char is signed: a byte of 0x80 or more would spread ones
        // over the bits already set.
        if (i + 1 < packed.size())
            chunk |= static_cast<uint8_t>(packed[i + 1]) << 8;
        if (i + 2 < packed.size())
            chunk |= static_cast<uint8_t>(packed[i + 2]);
        out += digits[(chunk >> 18) & 63];
        out += digits[(chunk >> 12) & 63];
        out += i + 1 < packed.size() ? digits[(chunk >> 6) & 63] : '=';
        out += i + 2 < packed.size() ? digits[chunk & 63] : '=';
    }
    return out;
}

class RenderParticleTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The files name dot.png without a folder, so the picture must lie beside them. White
        // leaves the particle colour as it is.
        writePicture("Particle/dot.png", makeSurface(8, 8, 1, 1, {kWhite}));
    }
    // The returned pointer is borrowed: it is good while the parent holds the system.
    ParticleSystem* add(const std::string& name, const std::string& text, Node* parent = nullptr)
    {
        writeFile(name, text);
        auto* system = ParticleSystem::create(name);
        (parent ? parent : scene)->addChild(system);
        return system;
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            Director::instance().step();
    }
};

TEST_F(RenderParticleTest, EmitsAtItsRateUpToItsMaximum)
{
    // 50 particles living 2 s: 25 a second.
    auto* system = add("Particle/steady.plist", plist());
    EXPECT_EQ(system->getTotalParticles(), 50);
    ASSERT_NE(system->getTexture(), nullptr) << "the picture is found beside the file";
    steps(60);
    EXPECT_NEAR(system->getParticleCount(), 25, 1);
    int most = 0;
    // Looking after each of these steps, four seconds in all, also catches a short overshoot above
    // 50.
    for (int i = 0; i < 240; ++i) {
        steps(1);
        most = std::max(most, system->getParticleCount());
    }
    EXPECT_EQ(most, 50);
    EXPECT_TRUE(system->isActive());

    // In one step of 1/60 s this rate would bear over 1600 particles.
    auto* burst = add("Particle/burst.plist", plist({{"emissionRate", "<real>100000</real>"}}));
    steps(1);
    EXPECT_EQ(burst->getParticleCount(), 50) << "a rate beyond the step still stops at the maximum";
}

TEST_F(RenderParticleTest, NoCountOrDurationFromAFileIsTrusted)
{
    auto* system = add("Particle/greedy.plist",
        plist({{"maxParticles", "<real>1000000000</real>"}, {"particleLifespan", "<real>100000</real>"},
            {"startParticleSize", "<real>1e30</real>"}}));
    // Values beyond a limit are cut to it instead of spoiling the file, and the setter below obeys
    // the same limit.
    EXPECT_EQ(system->getTotalParticles(), ParticleConfig::kMaxParticles);
    EXPECT_EQ(system->getConfig().life.value, ParticleConfig::kMaxSeconds);
    EXPECT_EQ(system->getConfig().startSize.value, ParticleConfig::kMaxSize);
    system->setTotalParticles(1 << 30);
    EXPECT_EQ(system->getTotalParticles(), ParticleConfig::kMaxParticles);
}

TEST_F(RenderParticleTest, FinishedSystemRemovesItselfWhenAsked)
{
    auto* keep = add(
        "Particle/short.plist", plist({{"duration", "<real>0.5</real>"}, {"particleLifespan", "<real>0.25</real>"}}));
    auto* leave = ParticleSystem::create("Particle/short.plist");
    leave->setAutoRemoveOnFinish(true);
    scene->addChild(leave);
    // The plain pointer dangles once the system has removed itself, so from then on just the weak
    // one may be asked.
    WeakPtr<ParticleSystem> gone(leave);
    // 20 steps are a third of a second, inside the half second of emission. After 40 more a whole
    // second has passed, beyond the 0.75 s at which the last particle dies.
    steps(20);
    EXPECT_GT(leave->getParticleCount(), 0);
    steps(40); // 0.5 s of emission, then the last particles live 0.25 s.
    EXPECT_FALSE(keep->isActive());
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_EQ(keep->getParent(), scene) << "without auto-removal it stays, empty";
    EXPECT_EQ(keep->getParticleCount(), 0);

    keep->resetSystem();
    // 50 particles living 0.25 s make 200 a second, so this tenth of a second bears about 20.
    steps(6);
    EXPECT_GT(keep->getParticleCount(), 0) << "a reset system emits again";
}

TEST_F(RenderParticleTest, LifeZeroStopsNewParticlesAndCountZeroClearsThem)
{
    auto* system = add("Particle/rain.plist", plist({{"particleLifespan", "<real>10</real>"}}));
    // Fifty particles living 10 s are born at 5 a second, about ten here. After the next second
    // the oldest is 3 s old, so none has died and the count must be equal.
    steps(120);
    int before = system->getParticleCount();
    EXPECT_GT(before, 0);
    system->setLife(0);
    steps(60);
    EXPECT_EQ(system->getParticleCount(), before) << "old drops keep falling, new ones are not born";
    system->setTotalParticles(0);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(RenderParticleTest, PositionTypeDecidesWhetherParticlesFollowTheEmitter)
{
    // Particles are born at (100, 100). After both moves free ones are still there, relative ones
    // have gone with the parent to (400, 100), and grouped ones sit at the emitter, (400, 300).
    struct Row {
        PositionType type;
        bool followsEmitter;
        bool followsParent;
    } rows[] = {
        {PositionType::Free, false, false},
        {PositionType::Relative, false, true},
        {PositionType::Grouped, true, true},
    };
    for (const Row& row : rows) {
        auto* holder = Node::create();
        scene->addChild(holder);
        auto* system = add("Particle/still.plist", plist({{"particleLifespan", "<real>10</real>"}}), holder);
        system->setPositionType(row.type);
        system->setPosition(100, 100);
        steps(30);
        system->setPosition(100, 300); // The emitter moves up 200,
        holder->setPosition(300, 0); // and its parent right 300.
        // From here nothing is born, so the pixel shows particles from before the moves.
        system->stopSystem();
        draw();
        Vec2 expected{row.followsParent ? 400.f : 100.f, row.followsEmitter ? 300.f : 100.f};
        EXPECT_TRUE(near(at(expected), kRed)) << static_cast<int>(row.type) << " " << at(expected);
        holder->removeFromParent();
    }
}

TEST_F(RenderParticleTest, RadiusModeCirclesTheEmitter)
{
    // Equal radii and no rotation hold the particles at one point, 60 left of the emitter at 440.
    // Being 20 wide they reach 450 and leave the emitter black.
    auto* system = add("Particle/ring.plist",
        plist({{"emitterType", "<real>1</real>"}, {"maxRadius", "<real>60</real>"}, {"minRadius", "<real>60</real>"},
            {"angle", "<real>0</real>"}, {"rotatePerSecond", "<real>0</real>"},
            {"particleLifespan", "<real>5</real>"}}));
    system->setPosition(500, 300);
    steps(10);
    draw();
    EXPECT_TRUE(near(at({440, 300}), kRed)) << "angle 0 sits on the far side of the radius";
    EXPECT_TRUE(near(at({500, 300}), kBlack));
}

TEST_F(RenderParticleTest, EmbeddedPictureIsUsedWhenTheFileNamesNone)
{
    writePicture("tmp.png", makeSurface(8, 8, 1, 1, {kWhite}));
    std::string png = readBytes("tmp.png");
    auto* system = add("Particle/embedded.plist",
        plist({{"textureFileName", ""}, {"textureImageData", "<string>" + gzipBase64(png) + "</string>"}}));
    ASSERT_NE(system->getTexture(), nullptr);
    system->setPosition(300, 300);
    steps(10);
    draw();
    EXPECT_TRUE(near(at({300, 300}), kRed));
}

TEST_F(RenderParticleTest, BrokenFilesGiveSystemsThatEmitNothing)
{
    // Well formed, with 41 dictionaries inside one another; the two loops must run equally often
    // to keep the tags matched.
    std::string nested = "<plist><dict><key>a</key>";
    for (int i = 0; i < 40; ++i)
        nested += "<dict><key>a</key>";
    nested += "<real>1</real>";
    for (int i = 0; i < 40; ++i)
        nested += "</dict>";
    nested += "</dict></plist>";
    struct Row {
        const char* name;
        std::string text;
    } rows[] = {
        {"Particle/empty.plist", ""},
        {"Particle/notxml.plist", "maxParticles = 10"},
        {"Particle/truncated.plist", plist().substr(0, 300)},
        {"Particle/notparticles.plist", "<plist><dict><key>name</key><string>x</string></dict></plist>"},
        {"Particle/badnumber.plist", plist({{"particleLifespan", "<real>soon</real>"}})},
        {"Particle/nan.plist", plist({{"speed", "<real>nan</real>"}})},
        {"Particle/nopicture.plist", plist({{"textureFileName", "<string>none.png</string>"}})},
        {"Particle/badembedded.plist",
            plist({{"textureFileName", ""}, {"textureImageData", "<string>H4sIAAAAAAAAA////</string>"}})},
        {"Particle/nested.plist", nested},
    };
    for (const Row& row : rows) {
        auto* system = add(row.name, row.text);
        // Half a second at the default rate of 25 a second would bear about 12 particles, so zero
        // shows that nothing is emitted.
        steps(30);
        EXPECT_EQ(system->getParticleCount(), 0) << row.name;
        EXPECT_TRUE(logged(row.name)) << row.name;
    }
    draw();
}

} // namespace
