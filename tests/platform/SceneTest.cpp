// Scene objects: look-ups in scene order, the lifecycle of late components, active objects,
// re-parenting and temporary objects.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"
#include "platform/Widgets.h"

namespace pelumo {
namespace {

using Trace = std::vector<std::string>;

// Writes every lifecycle call into a trace.
class Recorder : public Component {
  public:
    // The trace is shared by several recorders and belongs to the test, so its order is the order
    // of calls across all the objects.
    Recorder(Trace* trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void Awake() override { trace_->push_back(name_ + ":awake"); }
    void Start() override { trace_->push_back(name_ + ":start"); }
    void Update(float) override { trace_->push_back(name_ + ":update"); }

  private:
    Trace* trace_;
    std::string name_;
};

// Attaches a recorder to another object from its own Awake.
class AttachesInAwake : public Component {
  public:
    AttachesInAwake(Trace* trace, GameObject* other) : trace_(trace), other_(other) {}
    void Awake() override { other_->AddComponent<Recorder>(trace_, "late"); }

  private:
    Trace* trace_;
    GameObject* other_;
};

// Attaches a recorder to another object during its first Update.
class AttachesInUpdate : public Component {
  public:
    AttachesInUpdate(Trace* trace, GameObject* other) : trace_(trace), other_(other) {}
    void Update(float) override {
        // Guards against a new recorder on every frame; with it the trace holds the lifecycle of
        // exactly one late component.
        if (!done_)
            other_->AddComponent<Recorder>(trace_, "late");
        done_ = true;
    }

  private:
    Trace* trace_;
    GameObject* other_;
    bool done_ = false;
};

// Wakes or lulls other components from its Update, as a touch handled in the game's update lights
// the highlights.
class Waker : public Component {
  public:
    Waker(Trace* trace) : trace_(trace) {}
    // Filled by the test between frames: each pair is a component and the idle state to give it
    // during the next update.
    std::vector<std::pair<Component*, bool>> next;
    void Update(float) override {
        trace_->push_back("waker:update");
        for (auto [component, idle] : next)
            component->SetIdle(idle);
        // The changes are applied once; without this the next frame would put the same components
        // to sleep or wake them again.
        next.clear();
    }

  private:
    Trace* trace_;
};

// A recorder whose updates only change how the scene looks.
class ShowingRecorder : public Recorder {
  public:
    // A constant of the class and not a virtual call, so it can be read from the type alone,
    // without an object.
    static constexpr bool kOnlyShows = true;
    using Recorder::Recorder;
};

// The markers add nothing to Component; they exist so that look-ups by class have distinct types
// to tell apart.
class Marker : public Component {};
class OtherMarker : public Component {};
// Is a Marker too, so a look-up for the base class must find it as well as one for its own class.
class DerivedMarker : public Marker {};
// A second base next to Component, as the saved classes have.
class Interface {
  public:
    virtual ~Interface() = default;
    int value = 7;
};
// The Interface part lies behind the Component part, so a look-up by Interface has to give an
// adjusted pointer, not the component's address under another type.
class WithInterface : public Component, public Interface {};

// Compares with a tolerance, as placements that pass through rotations in single precision do not
// come back bit for bit.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The scene direction of the object's local forward axis.
Vec3 Forward(const GameObject& o) {
    return pelumo::Rotate(o.GetTransform().Rotation(), {0, 0, 1});
}

// Forward alone would miss a roll around that axis; forward and up together fix the whole
// orientation.
Vec3 Up(const GameObject& o) {
    return pelumo::Rotate(o.GetTransform().Rotation(), {0, 1, 0});
}

TEST(Scene, LooksUpByNameTagPathAndClassInSceneOrder) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& board = scene.Create("Board");
    GameObject& a = scene.Create("Island", &board);
    // Shares its name with the object before it but is a root, so the look-up by name has to
    // choose between two depths as well as two objects.
    GameObject& b = scene.Create("Island");
    GameObject& panel = scene.Create("Panel", &b);
    GameObject& button = scene.Create("ButtonNext", &panel);
    GameObject& c = scene.Create("Other", &board);
    // Tagged in the order a, c, b, while the look-up below must give a, b, c, the order in which
    // the objects were created.
    a.SetTag("Island");
    c.SetTag("Island");
    b.SetTag("Island");
    // The later object gets its marker first, so that attachment order and scene order disagree.
    auto& first = b.AddComponent<Marker>();
    auto& second = a.AddComponent<Marker>();
    c.AddComponent<OtherMarker>();

    EXPECT_EQ(scene.Find("Island"), &a);
    EXPECT_EQ(scene.Find("Nowhere"), nullptr);
    EXPECT_EQ(scene.FindAllWithTag("Island"), (std::vector<GameObject*>{&a, &b, &c}));
    EXPECT_EQ(scene.FindWithTag("Island"), &a);
    EXPECT_TRUE(scene.FindAllWithTag("Bridge").empty());
    // A path goes down one child per part and starts below the object itself. The bare
    // "ButtonNext" therefore fails two levels down, while FindDescendant reaches it.
    EXPECT_EQ(b.Find("Panel/ButtonNext"), &button);
    EXPECT_EQ(b.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(b.Find("ButtonNext"), nullptr);
    EXPECT_EQ(b.FindDescendant("ButtonNext"), &button);
    EXPECT_EQ(board.FindChild("Other"), &c);
    // Scene order is creation order, not the order in which components were attached.
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), &second);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&second, &first}));
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
}

TEST(Scene, GetComponentFollowsAttachmentOrderAndLateComponents) {
    HeadlessEngine f;
    GameObject& o = f.engine.GetScene().Create("Card");
    // Asks before anything is attached, so a remembered "nothing" would show up in the next
    // look-up as a wrong answer.
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    auto& derived = o.AddComponent<DerivedMarker>();
    EXPECT_EQ(o.GetComponent<Marker>(), &derived) << "a component attached after a miss";
    EXPECT_EQ(o.GetComponent<DerivedMarker>(), &derived);
    // An exact Marker attached second must not win over the derived one attached first: attachment
    // order decides, not closeness of the type.
    o.AddComponent<Marker>();
    EXPECT_EQ(o.GetComponent<Marker>(), &derived) << "the first of the class, in attach order";
    auto& other = o.AddComponent<OtherMarker>();
    auto& both = o.AddComponent<WithInterface>();
    // More classes in turn than the object keeps answers for, again and again.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(o.GetComponent<Marker>(), &derived);
        EXPECT_EQ(o.GetComponent<OtherMarker>(), &other);
        // Misses are mixed in with the hits, since an answer of "none" has to stay right through
        // the rounds just as a found component does.
        EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(o.GetComponent<Label>(), nullptr);
        EXPECT_EQ(o.GetComponent<WithInterface>(), &both);
        Interface* reached = o.GetComponent<Interface>();
        // The cast gives the address of the Interface part; reading the value afterwards shows
        // that the pointer really leads to that part.
        ASSERT_EQ(reached, static_cast<Interface*>(&both));
        EXPECT_EQ(reached->value, 7);
        EXPECT_EQ(o.GetComponent<DerivedMarker>(), &derived);
    }
    const GameObject& seen = o;
    // A look-up through a const object asks for the const class and must reach the same component.
    EXPECT_EQ(seen.GetComponent<const OtherMarker>(), &other);
}

TEST(Scene, WakesAndStartsEveryComponentBeforeItsFirstUpdate) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    scene.Create("A").AddComponent<Recorder>(&trace, "a");
    scene.Create("C").AddComponent<Recorder>(&trace, "c");
    EXPECT_TRUE(trace.empty());  // nothing wakes before the scene does
    f.engine.Start();
    // All components wake before the first of them starts, so a Start may rely on what the Awake
    // of another object has set up.
    EXPECT_EQ(trace, (Trace{"a:awake", "c:awake", "a:start", "c:start"}));
    f.engine.Start();  // once only
    EXPECT_EQ(trace.size(), 4u);

    trace.clear();
    scene.Create("B").AddComponent<Recorder>(&trace, "b");
    EXPECT_EQ(trace, (Trace{"b:awake"}));  // a late component wakes on creation
    f.engine.Frame(0.1);
    // B woke when it was attached. The frame then runs its Start before any update, and updates it
    // last because it was created last.
    EXPECT_EQ(trace, (Trace{"b:awake", "b:start", "a:update", "c:update", "b:update"}));
}

TEST(Scene, AFrameOnASceneNotYetStartedStartsItFirst) {
    HeadlessEngine f;
    Trace trace;
    f.engine.GetScene().Create("A").AddComponent<Recorder>(&trace, "a");
    // Start is not called here, so the frame itself has to wake and start the scene before its
    // updates.
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"a:awake", "a:start", "a:update"}));
}

TEST(Scene, AComponentAttachedDuringTheWakePassIsStartedToo) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    // Stands before the maker in scene order and is empty until the maker wakes, so its recorder
    // must join a wake pass that is already under way.
    GameObject& other = scene.Create("Other");
    scene.Create("Maker").AddComponent<AttachesInAwake>(&trace, &other);
    f.engine.Start();
    EXPECT_EQ(trace, (Trace{"late:awake", "late:start"}));
    f.engine.Frame(0.1);
    EXPECT_EQ(trace.back(), "late:update");
}

TEST(Scene, AComponentAttachedDuringUpdateStartsBeforeItUpdates) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    GameObject& maker = scene.Create("Maker");
    // Being later in the same pass, this object could be reached with a component that has woken
    // but not started; such a component has to wait for the next frame.
    GameObject& later = scene.Create("Later");  // updated after the maker in the same pass
    maker.AddComponent<AttachesInUpdate>(&trace, &later);
    f.engine.Start();
    f.engine.Frame(0.1);
    // The frame that attaches the component only wakes it; Start and the first Update both come in
    // the frame after.
    EXPECT_EQ(trace, (Trace{"late:awake"}));
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"late:awake", "late:start", "late:update"}));
}

TEST(Scene, AnUnseenSceneSkipsOnlyTheUpdatesThatChangeHowItLooks) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    GameObject& o = scene.Create("Hud");
    o.AddComponent<ShowingRecorder>(&trace, "shows");
    o.AddComponent<Recorder>(&trace, "rules");
    f.engine.Start();
    trace.clear();
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"shows:update", "rules:update"}));
    // Both recorders sit on one object, so the choice is made for each component by its class and
    // not for the object as a whole.
    scene.SetSeen(false);
    trace.clear();
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"rules:update"}));
    scene.SetSeen(true);
    trace.clear();
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"shows:update", "rules:update"}));
}

// An idle component leaves the update pass and comes back in its place; one woken during the
// pass is updated in that very frame when its turn is still to come, as if it had never slept.
TEST(Scene, IdleComponentsLeaveTheUpdatesAndComeBackInSceneOrder) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    GameObject& a = scene.Create("A");
    GameObject& w = scene.Create("W");
    GameObject& b = scene.Create("B");
    auto& early = a.AddComponent<Recorder>(&trace, "early");
    auto& waker = w.AddComponent<Waker>(&trace);
    auto& late = b.AddComponent<Recorder>(&trace, "late");
    auto& later = b.AddComponent<Recorder>(&trace, "later");
    f.engine.Start();
    trace.clear();

    // One component is put to sleep before the waker in scene order and one after it, to see both
    // sides of the pass.
    early.SetIdle(true);
    late.SetIdle(true);
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"waker:update", "later:update"}));

    trace.clear();
    // The waker stands between A and B. Early has been passed already and waits for the next
    // frame, late is still ahead and updates now, and later is put to sleep before its turn.
    waker.next = {{&early, false}, {&late, false}, {&later, true}};
    f.engine.Frame(0.1);  // early's turn has passed; late's comes; later falls asleep first
    EXPECT_EQ(trace, (Trace{"waker:update", "late:update"}));

    trace.clear();
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"early:update", "waker:update", "late:update"}));

    // Idle and woken again while hidden, destroyed while idle, joined by a late component.
    trace.clear();
    b.SetActive(false);
    // Woken while its object is hidden: the idle state changes, but updates return only when B is
    // active again.
    later.SetIdle(false);
    early.SetIdle(true);
    GameObject& c = scene.Create("C");
    c.AddComponent<Recorder>(&trace, "c");
    // The first component is idle when its object is destroyed, so removal has to cope with a
    // component that is outside the update pass.
    scene.Destroy(a);
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"c:awake", "c:start", "waker:update", "c:update"}));
    trace.clear();
    b.SetActive(true);
    f.engine.Frame(0.1);
    // Both components of B are back in attachment order and ahead of C, so neither hiding nor
    // sleeping has cost them their place.
    EXPECT_EQ(trace, (Trace{"waker:update", "late:update", "later:update", "c:update"}));
    EXPECT_FALSE(late.IsIdle());
}

TEST(Scene, UpdatesOnlyObjectsActiveInTheHierarchy) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    GameObject& parent = scene.Create("Parent");
    GameObject& child = scene.Create("Child", &parent);
    GameObject& off = scene.Create("Off");
    parent.AddComponent<Recorder>(&trace, "parent");
    child.AddComponent<Recorder>(&trace, "child");
    off.AddComponent<Recorder>(&trace, "off");
    // Switched off before the scene starts. Its waking and starting fall into the part of the
    // trace that is cleared below, so an inactive object gets both calls as well.
    off.SetActive(false);
    f.engine.Start();
    trace.clear();

    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"parent:update", "child:update"}));

    trace.clear();
    parent.SetActive(false);
    // Hiding the parent leaves the child's own switch on; only the state derived from the whole
    // chain of parents turns off.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    f.engine.Frame(0.1);
    EXPECT_TRUE(trace.empty());

    off.SetActive(true);
    f.engine.Frame(0.1);
    // Only an update appears and no Start, which shows that the object was started with the scene
    // while it was still off.
    EXPECT_EQ(trace, (Trace{"off:update"}));
}

TEST(Scene, ReparentingCarriesTheActiveStateOfTheNewParentDownTheBranch) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    GameObject& shown = scene.Create("Shown");
    GameObject& hidden = scene.Create("Hidden");
    GameObject& card = scene.Create("Card", &shown);
    GameObject& face = scene.Create("Face", &card);
    GameObject& mask = scene.Create("Mask", &card);
    face.AddComponent<Recorder>(&trace, "face");
    mask.AddComponent<Recorder>(&trace, "mask");
    // Off by its own switch while its sibling is on, so each move of the card has to combine the
    // parent's state with every child's own.
    mask.SetActive(false);
    hidden.SetActive(false);
    f.engine.Start();
    trace.clear();

    // Nothing is switched here; the change of parent alone must turn off the card and the face
    // below it.
    card.SetParent(&hidden);
    EXPECT_FALSE(card.ActiveInHierarchy());
    EXPECT_FALSE(face.ActiveInHierarchy());
    f.engine.Frame(0.1);
    EXPECT_TRUE(trace.empty());

    // Switched on while under a hidden parent: still off in the hierarchy.
    mask.SetActive(true);
    EXPECT_FALSE(mask.ActiveInHierarchy());
    // A root has no parent to hide it, so the face and the mask, by now switched on itself, both
    // come alive.
    card.SetParent(nullptr);
    EXPECT_TRUE(face.ActiveInHierarchy());
    EXPECT_TRUE(mask.ActiveInHierarchy());
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"face:update", "mask:update"}));

    trace.clear();
    // The mask's own switch goes off before the card moves under a visible parent, and the move
    // must not turn it on again.
    mask.SetActive(false);
    card.SetParent(&shown);
    hidden.SetActive(true);  // no longer the card's parent: changes nothing for it
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"face:update"}));
    EXPECT_FALSE(mask.ActiveInHierarchy());
}

TEST(Scene, UpdatesRunInSceneOrderWhenComponentsArriveLate) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    GameObject& first = scene.Create("First");
    GameObject& second = scene.Create("Second");
    first.AddComponent<Marker>();  // no Update of its own: never called
    second.AddComponent<Recorder>(&trace, "second");
    f.engine.Start();
    // Attached after the start to the first object, so it goes last in time but first in scene
    // order.
    first.AddComponent<Recorder>(&trace, "first-late");
    GameObject& third = scene.Create("Third");
    third.AddComponent<Recorder>(&trace, "third");
    second.AddComponent<Recorder>(&trace, "second-late");
    trace.clear();
    f.engine.Frame(0.1);
    // Starts follow the order of attachment: first, third, second. Updates follow the order of the
    // objects, and within one object the order of its components.
    EXPECT_EQ(trace,
              (Trace{"first-late:start", "third:start", "second-late:start", "first-late:update",
                     "second:update", "second-late:update", "third:update"}));
}

TEST(Scene, TagLookUpsFollowRetaggingAndDestructionInSceneOrder) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& a = scene.Create("A");
    GameObject& b = scene.Create("B");
    GameObject& c = scene.Create("C", &a);
    c.SetTag("Card");
    // The tag index gains the objects in the order c, a, so the answer has to be put into scene
    // order and not given in order of tagging.
    a.SetTag("Card");  // tagged after a later object: still first, in scene order
    EXPECT_EQ(scene.FindAllWithTag("Card"), (std::vector<GameObject*>{&a, &c}));
    EXPECT_EQ(scene.FindWithTag("Card"), &a);
    a.SetTag("Island");
    b.SetTag("Card");
    EXPECT_EQ(scene.FindAllWithTag("Card"), (std::vector<GameObject*>{&b, &c}));
    EXPECT_EQ(scene.FindAllWithTag("Island"), (std::vector<GameObject*>{&a}));
    // All three objects carry other tags by now, so nothing is left under this one.
    EXPECT_EQ(scene.FindAllWithTag("Untagged"), (std::vector<GameObject*>{}));
    c.SetTag("Untagged");
    // The word is a tag like the others in a look-up: an object given it explicitly is found by
    // it.
    EXPECT_EQ(scene.FindAllWithTag("Untagged"), (std::vector<GameObject*>{&c}));
    EXPECT_EQ(scene.FindAllWithTag("Card"), (std::vector<GameObject*>{&b}));
    // Both must leave the tag look-ups, although they carry different tags and only the parent was
    // named.
    scene.Destroy(a);  // and its child c
    f.engine.Frame(0.1);
    EXPECT_TRUE(scene.FindAllWithTag("Island").empty());
    EXPECT_EQ(scene.FindWithTag("Island"), nullptr);
    EXPECT_TRUE(scene.FindAllWithTag("Untagged").empty());
    EXPECT_EQ(scene.FindAllWithTag("Card"), (std::vector<GameObject*>{&b}));
}

TEST(Scene, ReparentingKeepsTheScenePlacementAndAppendsAsLastChild) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& deck = scene.Create("Deck");
    // The two parents differ in place and in turn, so the card's local values have to be worked
    // out anew for its scene placement to stay the same.
    deck.GetTransform().SetLocalPosition({5, 1, -2});
    deck.GetTransform().SetLocalEulerAngles({0, 90, 0});
    GameObject& hand = scene.Create("Hand");
    hand.GetTransform().SetLocalPosition({-3, 0, 4});
    hand.GetTransform().SetLocalEulerAngles({30, 200, 10});
    GameObject& first = scene.Create("First", &hand);
    GameObject& card = scene.Create("Card", &deck);
    card.GetTransform().SetLocalPosition({1, 2, 3});
    card.GetTransform().SetLocalEulerAngles({10, 20, 30});

    // Taken before the move as scene values; local ones are bound to change with the parent and
    // would prove nothing.
    Vec3 position = card.GetTransform().Position();
    Vec3 forward = Forward(card), up = Up(card);
    card.SetParent(&hand);
    ExpectNear(card.GetTransform().Position(), position);
    ExpectNear(Forward(card), forward);
    ExpectNear(Up(card), up);
    EXPECT_EQ(hand.Children(), (std::vector<GameObject*>{&first, &card}));
    EXPECT_EQ(deck.ChildCount(), 0);

    // Back to a root object, then under the same parent again: still the same placement.
    card.SetParent(nullptr);
    ExpectNear(card.GetTransform().Position(), position);
    ExpectNear(Forward(card), forward);
    card.SetParent(&hand);
    // Setting the parent it already has must neither list the card twice nor shift it.
    card.SetParent(&hand);
    EXPECT_EQ(hand.Children(), (std::vector<GameObject*>{&first, &card}));
    ExpectNear(card.GetTransform().Position(), position);
}

TEST(Scene, ReparentingUnderParentsThatStandAlikeKeepsTheStoredAngles) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& from = scene.Create("From");
    GameObject& to = scene.Create("To");
    to.GetTransform().SetLocalPosition({4, 0, 0});
    GameObject& card = scene.Create("Card", &from);
    // An angle outside the usual range on purpose: rebuilt from a rotation it could come back as
    // 177, the same turn under another number. The exact comparison below demands that -183 is
    // kept.
    card.GetTransform().SetLocalEulerAngles({0, -183, 0});
    card.SetParent(&to);
    EXPECT_EQ(card.GetTransform().LocalEulerAngles(), (Vec3{0, -183, 0}));
    // The card stood at the origin and the new parent stands at x = 4, so its local x becomes 0 -
    // 4 = -4.
    ExpectNear(card.GetTransform().LocalPosition(), {-4, 0, 0});
}

TEST(Scene, ReparentingUnderItsOwnChildIsRefused) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& parent = scene.Create("Parent");
    GameObject& child = scene.Create("Child", &parent);
    // Would close a loop in the hierarchy, so the call leaves both links as they were: the parent
    // stays a root and the child stays under it.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
    // The shortest loop of all, an object under itself, is refused in the same way.
    parent.SetParent(&parent);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST(Scene, DestroyingATemporaryObjectRemovesItAndItsChildrenAtTheEndOfTheFrame) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    GameObject& keeper = scene.Create("Keeper");
    GameObject& effect = scene.Create("Effect", &keeper);
    GameObject& spark = scene.Create("Spark", &effect);
    effect.AddComponent<Recorder>(&trace, "effect");
    spark.AddComponent<Recorder>(&trace, "spark");
    f.engine.Start();
    // The numbers are copied now, as the references to both objects may not be used once the frame
    // has removed them.
    uint64_t effectOrder = effect.Order();
    uint64_t sparkOrder = spark.Order();
    // Lasts 2 seconds, far longer than the frame of 0.1 below, so only the removal of its target
    // can end it that early.
    TweenId move = f.engine.Animations().Move(effect, {3, 0, 0}, 2.0);
    trace.clear();

    scene.Destroy(effect);
    scene.Destroy(effect);                     // twice is harmless
    EXPECT_EQ(scene.Find("Effect"), &effect);  // still there for the rest of the frame
    f.engine.Frame(0.1);
    // Doomed objects still get the updates of this frame; they go when it ends.
    EXPECT_EQ(trace, (Trace{"effect:update", "spark:update"}));
    EXPECT_EQ(scene.Find("Effect"), nullptr);
    EXPECT_EQ(scene.Find("Spark"), nullptr);
    EXPECT_EQ(scene.FindByOrder(effectOrder), nullptr);
    EXPECT_EQ(scene.FindByOrder(sparkOrder), nullptr);
    EXPECT_EQ(scene.FindByOrder(keeper.Order()), &keeper);
    EXPECT_EQ(keeper.ChildCount(), 0);
    // Only the keeper is left: the spark went with its parent, without a Destroy of its own.
    EXPECT_EQ(scene.Size(), 1u);
    EXPECT_FALSE(f.engine.Animations().IsRunning(move));

    trace.clear();
    // Runs past the 2 seconds of the move, so a tween or an update still holding on to the removed
    // objects would have had its turn.
    f.engine.RunUntil(3.0);
    EXPECT_TRUE(trace.empty());
}

// Objects removed from the middle and the end of the scene, a parent together with its own
// child, and an object made after the first doomed one: every survivor keeps its place in the
// scene, its updates and their order.
TEST(Scene, DestroyingObjectsAnywhereLeavesTheOthersInSceneOrder) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    Trace trace;
    std::vector<GameObject*> made;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        made.push_back(&scene.Create(name));
        made.back()->AddComponent<Recorder>(&trace, name);
    }
    // A child of B but created after E, so it stands last in the scene: order follows creation and
    // not the hierarchy.
    GameObject& child = scene.Create("BChild", made[1]);
    child.AddComponent<Recorder>(&trace, "BChild");
    f.engine.Start();
    // Belongs right behind A's first recorder in the updates, although it is the youngest
    // component of all so far.
    made[0]->AddComponent<Recorder>(&trace, "A-late");
    f.engine.Frame(0.1);

    scene.Destroy(child);  // and its parent: removed once
    scene.Destroy(*made[1]);
    scene.Destroy(*made[4]);
    // Created while the three doomed objects are still in the scene, so its place has to close up
    // when they leave.
    GameObject& f2 = scene.Create("F");
    f2.AddComponent<Recorder>(&trace, "F");
    trace.clear();
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"F:start", "A:update", "A-late:update", "B:update", "C:update",
                            "D:update", "E:update", "BChild:update", "F:update"}));
    // Seven objects minus the child, B and E leave four; the child was doomed both by itself and
    // through its parent but counts once.
    ASSERT_EQ(scene.Size(), 4u);
    EXPECT_EQ(&scene.At(0), made[0]);
    EXPECT_EQ(&scene.At(1), made[2]);
    EXPECT_EQ(&scene.At(2), made[3]);
    EXPECT_EQ(&scene.At(3), &f2);
    // The order number still leads to F although its position in the scene has moved from the
    // seventh to the fourth.
    EXPECT_EQ(scene.FindByOrder(f2.Order()), &f2);
    EXPECT_EQ(scene.Find("BChild"), nullptr);

    trace.clear();
    f.engine.Frame(0.1);
    EXPECT_EQ(trace, (Trace{"A:update", "A-late:update", "C:update", "D:update", "F:update"}));
}

// A component found by the path of its object: the first object of the first name in scene
// order, then the path below it; nothing when a part is missing or carries another component.
TEST(Scene, FindComponentFollowsThePathOfItsObject) {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    // Has the name of the path's last part and comes first in the scene, so a search by that last
    // name alone would end here.
    GameObject& decoy = scene.Create("Panel");
    GameObject& dialog = scene.Create("Dialog");
    GameObject& container = scene.Create("Container", &dialog);
    GameObject& panel = scene.Create("Panel", &container);
    Label& label = panel.AddComponent<Label>();
    Label& decoyLabel = decoy.AddComponent<Label>();
    EXPECT_EQ(scene.FindComponent<Label>("Dialog/Container/Panel"), &label);
    // A single name is a path of one part and gives the first object so named, the decoy.
    EXPECT_EQ(scene.FindComponent<Label>("Panel"), &decoyLabel);
    // The object exists but carries no label; the search does not go on to the child that has one.
    EXPECT_EQ(scene.FindComponent<Label>("Dialog/Container"), nullptr);
    EXPECT_EQ(scene.FindComponent<Label>("Dialog/Nowhere/Panel"), nullptr);
    EXPECT_EQ(scene.FindComponent<Label>("Nowhere"), nullptr);
    EXPECT_EQ(scene.FindComponent<Button>("Dialog/Container/Panel"), nullptr);
}

}  // namespace
}  // namespace pelumo
