// Map objects reach the stages as value maps: "x" and "y" the lower left corner with y up, the editor's
// attributes and the object's own properties side by side, outlines relative with y down, file order.

#include "MapTestSupport.h"

using namespace maptest;

namespace {

// Gives the tests one map that holds a case for each rule: a box with properties, open and closed
// outlines, a bare point, a tile object, a repeated name and a group nested in another.
class MapObjectsTest : public MapTest {
protected:
    // 10 × 5 cells of 8: the map is 40 pixels high, so an editor y of 8 is 32 above the floor.
    TMXTiledMap* loadObjects()
    {
        return load("objects.tmx",
            mapFile(" <objectgroup name=\"MidObj1\">\n"
                    "  <properties><property name=\"depth\" type=\"int\" value=\"3\"/></properties>\n"
                    "  <object id=\"1\" name=\"gate1\" type=\"LiftGate\" x=\"16\" y=\"8\" width=\"24\" height=\"12\">\n"
                    "   <properties>\n"
                    "    <property name=\"liftHeight\" type=\"int\" value=\"60\"/>\n"
                    "    <property name=\"upPosy\" type=\"float\" value=\"100.5\"/>\n"
                    "    <property name=\"baseType\" value=\"liftGate\"/>\n"
                    "   </properties>\n"
                    "  </object>\n"
                    "  <object id=\"2\" name=\"ground\" x=\"4\" y=\"30\">\n"
                    "   <properties><property name=\"iseffect\" type=\"int\" value=\"1\"/></properties>\n"
                    "   <polyline points=\"0,0 20,-10 40,2.5\"/>\n"
                    "  </object>\n"
                    "  <object id=\"3\" name=\"rock\" class=\"Stone\" x=\"50\" y=\"20\">\n"
                    "   <polygon points=\"0,0 10,0 5,-8\"/>\n"
                    "  </object>\n"
                    "  <object id=\"4\" x=\"60\" y=\"35\"><point/></object>\n"
                    "  <object id=\"5\" name=\"lamp\" gid=\"3\" x=\"70\" y=\"40\" width=\"8\" height=\"8\"/>\n"
                    "  <object id=\"6\" name=\"gate1\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>\n"
                    " </objectgroup>\n"
                    " <group name=\"moved\" offsetx=\"1\" offsety=\"1\">\n"
                    "  <objectgroup name=\"Shifted\" offsetx=\"2\" offsety=\"-4\">\n"
                    "   <object id=\"7\" name=\"box\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>\n"
                    "  </objectgroup>\n"
                    " </group>\n",
                10, 5));
    }
};

TEST_F(MapObjectsTest, ObjectCarriesItsCornerSizeNameTypeAndPropertiesInOneMap)
{
    auto* map = loadObjects();
    ASSERT_NE(map, nullptr);
    TMXObjectGroup* group = map->getObjectGroup("MidObj1");
    ASSERT_NE(group, nullptr);
    // A reference into the group, not a copy, and not const because the [] lookup further down
    // needs that.
    ValueMap& gate = group->getObjects().at(0).asValueMap();
    EXPECT_EQ(valueAt(gate, "x").asFloat(), 16);
    EXPECT_EQ(valueAt(gate, "y").asFloat(), 20) << "40 high, minus the editor's top 8, minus the height 12";
    EXPECT_EQ(valueAt(gate, "width").asFloat(), 24);
    EXPECT_EQ(valueAt(gate, "height").asFloat(), 12);
    EXPECT_EQ(valueAt(gate, "name").asString(), "gate1");
    EXPECT_EQ(valueAt(gate, "type").asString(), "LiftGate");
    EXPECT_EQ(valueAt(gate, "id").asInt(), 1);
    EXPECT_EQ(valueAt(gate, "liftHeight").asInt(), 60);
    // Only the object's own y is turned upward. "upPosy" is a custom property and keeps its 100.5,
    // whatever its name suggests.
    EXPECT_EQ(valueAt(gate, "upPosy").asFloat(), 100.5f) << "a property is never turned upward";
    EXPECT_EQ(valueAt(gate, "baseType").asString(), "liftGate");
    // Has to come before the [] on the next line, since that lookup on a standard map adds the key
    // it does not find.
    EXPECT_FALSE(hasKey(gate, "imagPath"));
    EXPECT_EQ(gate["imagPath"].asString(), "") << "the stages read absent keys as empty";
    EXPECT_EQ(group->getProperty("depth").asInt(), 3);
    EXPECT_TRUE(group->getProperty("missing").isNull());
}

TEST_F(MapObjectsTest, OutlinesStayRelativeWithYDown)
{
    auto* map = loadObjects();
    ASSERT_NE(map, nullptr);
    // Held in a local because `line` below refers into it; the reference would dangle if it were
    // taken from a temporary.
    ValueMap ground = map->getObjectGroup("MidObj1")->getObject("ground");
    EXPECT_EQ(valueAt(ground, "x").asInt(), 4);
    EXPECT_EQ(valueAt(ground, "y").asInt(), 10) << "an outline has no height: 40 - 30";
    EXPECT_EQ(valueAt(ground, "iseffect").asInt(), 1);
    const ValueVector& line = valueAt(ground, "polylinePoints").asValueVector();
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(valueAt(line[1].asValueMap(), "x").asInt(), 20);
    // Still the editor's value: a negative y in an outline means above the object's origin, so a
    // reader has to subtract it. The second point thus ends up at 10 - (-10) = 20 above the floor.
    EXPECT_EQ(valueAt(line[1].asValueMap(), "y").asInt(), -10);
    EXPECT_EQ(valueAt(line[2].asValueMap(), "y").asFloat(), 2.5f);
    // The terrain turns each point into (x + px, y - py).
    EXPECT_EQ(valueAt(ground, "y").asInt() - valueAt(line[1].asValueMap(), "y").asInt(), 20);

    // A polygon is stored under "points" and a polyline under "polylinePoints", so the key tells a
    // closed outline from an open one. An object has only the key for the shape it was drawn with.
    ValueMap rock = map->getObjectGroup("MidObj1")->getObject("rock");
    EXPECT_EQ(valueAt(rock, "type").asString(), "Stone") << "newer editors write the type as a class";
    const ValueVector& outline = valueAt(rock, "points").asValueVector();
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_EQ(valueAt(outline[2].asValueMap(), "y").asInt(), -8);
    EXPECT_FALSE(hasKey(rock, "polylinePoints"));
}

TEST_F(MapObjectsTest, ObjectsKeepFileOrderAndTheFirstOfANameIsFound)
{
    auto* map = loadObjects();
    ASSERT_NE(map, nullptr);
    TMXObjectGroup* group = map->getObjectGroup("MidObj1");
    std::vector<int> ids;
    for (const Value& object : group->getObjects())
        ids.push_back(valueAt(object.asValueMap(), "id").asInt());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Two objects are called "gate1", with ids 1 and 6; the lookup stops at the first. The second
    // can only be reached through getObjects().
    EXPECT_EQ(valueAt(group->getObject("gate1"), "id").asInt(), 1);
    // The two lookups fail differently: an unknown object gives an empty map, which can be read
    // without a check, but an unknown group gives a null pointer, which must be tested first.
    EXPECT_TRUE(group->getObject("nobody").empty());
    EXPECT_EQ(map->getObjectGroup("Monster"), nullptr);
    // "Shifted" is counted as well, although it sits inside a <group>: nested groups are found by
    // name like those at the top level.
    EXPECT_EQ(map->getObjectGroups().size(), 2u);

    // Index 3 is the object with id 4, which has neither name nor type in the file; both read as
    // empty text. A point has no height, so y is 40 - 35 = 5.
    ValueMap point = group->getObjects()[3].asValueMap();
    EXPECT_EQ(valueAt(point, "name").asString(), "");
    EXPECT_EQ(valueAt(point, "type").asString(), "");
    EXPECT_EQ(valueAt(point, "y").asFloat(), 5);
}

TEST_F(MapObjectsTest, TileObjectAndShiftedGroupsStillGiveTheLowerLeftCorner)
{
    auto* map = loadObjects();
    ASSERT_NE(map, nullptr);
    ValueMap lamp = map->getObjectGroup("MidObj1")->getObject("lamp");
    // 40 - 40 = 0. Taking off the height of 8 as for a box would put the lamp at -8, below the
    // floor.
    EXPECT_EQ(valueAt(lamp, "y").asFloat(), 0) << "a tile object's editor y is already its bottom";
    EXPECT_EQ(valueAt(lamp, "gid").asInt(), 3);

    // The offsets of the group and of the one around it add up: 1 + 2 = 3 to the right and 1 - 4 =
    // -3 down, which is 3 up.
    TMXObjectGroup* shifted = map->getObjectGroup("Shifted");
    ASSERT_NE(shifted, nullptr);
    ValueMap box = shifted->getObject("box");
    EXPECT_EQ(valueAt(box, "x").asFloat(), 3) << "both offsets to the right";
    // The box's top edge is at 0 - 3 in the editor, so 40 + 3 = 43 above the floor, and its height
    // of 4 brings the lower corner to 39.
    EXPECT_EQ(valueAt(box, "y").asFloat(), 39) << "40 - (1 - 4) - 4";
    // Reported with y up, like the object positions, so the editor's sum of -3 appears as +3. The
    // objects already include it, and adding it again would shift them twice.
    EXPECT_EQ(shifted->getPositionOffset(), Vec2(3, 3));
}

} // namespace
