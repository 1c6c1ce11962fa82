#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "GUI/Controls/BaseControl.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Bone;
class SkeletonAnimation;
struct SkeletonEventData;
} // namespace engine

class BalloonControl;
class DisMap;
class DisRole;

// What a monster is doing. The state is also the track its animation plays on, but standing plays on 0.
enum EDisMonsterState : int {
    DIS_MONSTER_NONE = -1,
    DIS_MONSTER_WALK = 0,
    DIS_MONSTER_DIE = 1,
    DIS_MONSTER_STAND = 2,
    DIS_MONSTER_ATTACK = 3,
    DIS_MONSTER_HURT = 4,
    DIS_MONSTER_ENTER = 5,
    DIS_MONSTER_IDLE = 6,
};

// The kinds of monster by the table's "type": walkers carry balloons and fly at the heroine, bosses stand and
// summon, a launcher holds a summoned monster and throws it.
enum EDisMonsterType : int {
    DIS_TYPE_ONE_BALLOON = 0,
    DIS_TYPE_ON_STRING = 1,
    DIS_TYPE_GROUP = 2,
    DIS_TYPE_ONE_AT_A_TIME = 3,
    DIS_TYPE_BOSS_SLIDING = 4,
    DIS_TYPE_BOSS_HIGH = 5,
    DIS_TYPE_BOSS_LOW = 6,
    DIS_TYPE_BOSS_LOW2 = 7,
    DIS_TYPE_BOSS_ESCORTED = 8,
    DIS_TYPE_LAUNCHER = 9,
};

// One monster of a gesture battle, configured by its row of the monster table. A walker pops balloon by
// balloon under the player's strokes and dies with its last; it kills the heroine if it reaches her. A boss
// summons a monster at each attack until the stage tells it to die; an escorted boss brings three launchers,
// and one of them throws its held monster at each of the boss's attacks.
class DisMonster : public vuq::Creatable<DisMonster, BaseControl> {
public:
    static constexpr int kEscortCount = 3;
    static constexpr int kEscortedBoss = 500;
    static constexpr int kFirstHurtId = 501;
    static constexpr int kLastHurtId = 504;
    static constexpr int kHeldId = 504;
    static constexpr int kGuideId = 999;
    static constexpr int kLastStartPoint = 7;
    static constexpr int kSkeletonZ = 1;
    static constexpr int kLooseBalloonZ = 2;
    static constexpr float kSummonDelay = 0.5f;
    static constexpr float kNextBalloonDelay = 0.2f;
    static constexpr float kRemoveDelay = 0.1f;
    static constexpr const char* kBalloonBone = "qiqiu01";

    explicit DisMonster(int id);
    ~DisMonster() override;

    bool init() override;
    void extraInit(DisMap* map, DisRole* role);

    void monsterLogic(float dt);
    void update(float dt) override;
    void setMonsterState(EDisMonsterState state);
    EDisMonsterState getMonsterState() const { return state; }

    engine::Rect getMonsterBox() const;
    engine::Vec2 getMonsterPosition() const { return getPosition(); }
    void setMonsterPosition(const engine::Vec2& position) { setPosition(position); }
    engine::Size getMonsterSize() const;
    engine::Vec2 getBossAttackPos() const;

    int getId() const { return id; }
    int getNType() const { return type; }
    bool getAttack() const { return attack; }
    bool isMoving() const { return moving; }
    float getXSpeed() const { return speed; }
    float getYSpeed() const { return ySpeed; }
    engine::Vec2 getTarget() const { return target; }
    void setMParent(DisMonster* monster) { parent = monster; }
    DisMonster* getMParent() const { return parent.get(); }
    DisMonster* getHeld() const { return children[0].get(); }
    DisMonster* getEscort(int index) const { return children[index].get(); }
    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }

    void setBossSchedule(bool on);
    void updateAttack(float dt);
    void attackLogic(bool release);
    void setMove(bool move);
    void setDirection(int direction);

    // Balloons: the layouts by type, the per-frame placing and what a stroke's sign does.
    int onGethit(int sign);
    void initSign();
    void initSignByType1();
    void initSignByType2();
    void initSignByType3();
    void initSignByType4();
    void initSignByType5() { bossSetUp(); }
    void initSignByType6() { bossSetUp(); }
    void initSignByType7() { bossSetUp(); }
    void initSignByType8() { bossSetUp(); }
    void initSignByType9() { bossSetUp(); }
    void initSignByType10();
    const std::map<int, BalloonControl*>& getBalloons() const { return balloons; }

    void setYSpeedAdd() { }
    void setYSpeedCut() { }
    void dieLogic() { }
    void runLogic() { }

private:
    void readRow();
    void bossSetUp();
    void startWalking();
    void onSkeletonEvent(const engine::SkeletonEventData& event);
    void onTrackEnd(int track);
    void play(int track, int nameIndex, bool loop);
    void clearTracks();
    void scheduleAttacks();
    void summon();
    // The vertical step that brings a flight from `from` to the target in step with its horizontal one.
    float flightYSpeed(const engine::Vec2& from) const;
    BalloonControl* drawBalloon();
    void popEffect(BalloonControl* balloon);
    engine::Vec2 parentAttackPos() const;

    int id = 0;
    EDisMonsterState state = DIS_MONSTER_NONE;
    // A child of the monster.
    engine::SkeletonAnimation* skeleton = nullptr;
    bool facesRight = false;
    // The map owns the monster through its tile map.
    DisMap* gameMap = nullptr;
    int type = DIS_TYPE_ONE_BALLOON;
    int signCount = 0;
    float speed = 0;
    float ySpeed = 0;
    int startKind = 0;
    std::string picture;
    int popKind = -1;
    engine::Color3B lineColour;
    bool attack = true;
    std::string sound;
    float attackInterval = 0;
    bool boss = false;
    float scale = 1;
    // Summoners and the summoned may leave the field in any order: all of them are held weakly.
    engine::WeakPtr<DisMonster> parent;
    std::vector<int> signIds;
    std::map<int, BalloonControl*> balloons;
    std::vector<std::string> names;
    // Part of the skeleton's pose, which lives as long as the skeleton.
    engine::Bone* balloonBone = nullptr;
    bool shown = false;
    bool attackPaused = false;
    engine::Vec2 target;
    bool moving = true;
    engine::WeakPtr<DisMonster> children[kEscortCount];
};
