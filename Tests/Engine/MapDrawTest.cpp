// Drawing tile layers: a layer moved out of its map keeps drawing after the map is gone, and only the
// cells in view cost anything, however large the map.

#include "MapTestSupport.h"

#include "Render/Renderer.h"

using namespace maptest;

namespace {

// Columns alternate red and green (tiles 1 and 2), on every row.
std::string stripes(int width, int height)
{
    std::string cells;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            cells += std::string(cells.empty() ? "" : ",") + (column % 2 ? "2" : "1");
    return mapFile(csvLayer("l", cells), width, height);
}

class MapDrawTest : public MapTest { };

TEST_F(MapDrawTest, LayerTakenOutOfItsMapStillDrawsAfterTheMapIsGone)
{
    auto* map = load("stripes.tmx", stripes(4, 3));
    ASSERT_NE(map, nullptr);
    WeakPtr<TMXTiledMap> gone(map);
    RefPtr<TMXLayer> layer(map->getLayer("l"));
    layer->removeFromParent();
    Director::instance().step();
    EXPECT_FALSE(gone) << "nothing holds the map any more";
    TextureCache::instance().removeAllTextures();

    auto* holder = Node::create();
    holder->setPosition(100, 100);
    scene->addChild(holder);
    holder->addChild(layer.get(), 10);
    draw();
    EXPECT_TRUE(near(at({102, 122}), kRed)) << at({102, 122});
    EXPECT_TRUE(near(at({110, 102}), kGreen)) << at({110, 102});
    EXPECT_TRUE(near(at({140, 110}), kBlack)) << "the layer is 32 wide";
}

TEST_F(MapDrawTest, TenTimesWiderMapCostsTheSameToDraw)
{
    int drawn[2] = {0, 0};
    int sizes[2] = {400, 4000};
    for (int i = 0; i < 2; ++i) {
        auto* map = load("wide" + std::to_string(i) + ".tmx", stripes(sizes[i], 20));
        ASSERT_NE(map, nullptr);
        map->setPosition(-2000, 0); // Column 250 at the left edge of the screen.
        scene->addChild(map);
        Director::instance().getRenderer()->resetStats();
        draw();
        drawn[i] = map->getLayer("l")->getDrawnTileCount();
        EXPECT_EQ(Director::instance().getRenderer()->getDrawCalls(), 1) << "one batch for one picture";
        EXPECT_TRUE(near(at({4, 4}), kRed)) << at({4, 4});
        EXPECT_TRUE(near(at({12, 4}), kGreen)) << at({12, 4});
        EXPECT_TRUE(near(at({1132, 156}), kGreen)) << "column 391, the top row";
        map->removeFromParent();
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_LE(drawn[0], (1136 / 8 + 2) * 20) << "about one screen of cells";
    EXPECT_GE(drawn[0], (1136 / 8) * 20);
}

TEST_F(MapDrawTest, CullingFollowsScaleAndRotation)
{
    auto* map = load("turned.tmx", stripes(20, 10));
    ASSERT_NE(map, nullptr);
    map->setScale(2);
    map->setRotation(90);
    map->setPosition(400, 500); // 160 × 320 on screen, all of it in view.
    scene->addChild(map);
    draw();
    EXPECT_EQ(map->getLayer("l")->getDrawnTileCount(), 200);
    map->setPosition(400, 100); // The lower part, below the screen, drops out.
    draw();
    EXPECT_LT(map->getLayer("l")->getDrawnTileCount(), 200);
    EXPECT_GT(map->getLayer("l")->getDrawnTileCount(), 0);
}

TEST_F(MapDrawTest, TallTileWhoseCellIsBelowTheViewStillShowsItsTop)
{
    // One 8 × 24 tile, white over blue, standing on cells of 8 × 8.
    writePicture("tall.png", makeSurface(8, 24, 1, 3, {kWhite, kBlue, kBlue}));
    auto* map = load("tall.tmx",
        "<map orientation=\"orthogonal\" width=\"3\" height=\"2\" tilewidth=\"8\" tileheight=\"8\">"
        "<tileset firstgid=\"1\" name=\"tall\" tilewidth=\"8\" tileheight=\"24\" tilecount=\"1\" columns=\"1\">"
        "<image source=\"tall.png\" width=\"8\" height=\"24\"/></tileset>"
        "<layer name=\"l\"><data encoding=\"csv\">0,0,0,0,1,0</data></layer></map>");
    ASSERT_NE(map, nullptr);
    map->setPosition(100, -9); // The bottom row's cell spans y -9 to -1; its tile reaches up to 15.
    scene->addChild(map);
    draw();
    EXPECT_EQ(map->getLayer("l")->getDrawnTileCount(), 1);
    EXPECT_TRUE(near(at({112, 12}), kWhite)) << at({112, 12});
    EXPECT_TRUE(near(at({112, 2}), kBlue)) << at({112, 2});
}

} // namespace
