// One plan of the content builds any number of scenes, each the same as a scene built straight
// from the content folder: object by object, and for the widgets, value by value.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "board/Rotator.h"
#include "cards/CardView.h"
#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "online/ButtonAddGame.h"
#include "online/GameHubAI.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "tips/DialogTipAI.h"
#include "tips/TipsAI.h"
#include "ui/ArrangedPlace.h"
#include "ui/ScreenAnchor.h"
#include "ui/ShowHideAI.h"

namespace pelumo {
namespace {

// Numbers go out with the stream's default of six significant digits, so 1 and 1.0000001 read the
// same and smaller differences than that do not fail the comparison.
void Write(std::ostream& out, const Vec3& v) {
    out << v.x << ',' << v.y << ',' << v.z;
}

void Write(std::ostream& out, const Color& c) {
    out << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
}

// Names an object that a setting links to.
std::string NameOf(const GameObject* o) {
    // Links are compared by name because two scenes hold different objects, whose addresses never
    // match; an unset link reads as "-".
    return o ? o->Name() : "-";
}

// Describes the values that the layouts give components of the classes with settings.
void WriteSettings(std::ostream& out, const Component& c) {
    // These checks are separate and not an else chain, so a component that belongs to several of
    // the classes writes the values of each. A component of none of them adds nothing, and only
    // its class name is compared.
    if (auto* w = dynamic_cast<const Widget*>(&c)) {
        out << ' ' << w->width << 'x' << w->height << " d" << w->depth << " c";
        Write(out, w->color);
        out << " b" << w->blocksPointer;
    }
    if (auto* l = dynamic_cast<const Label*>(&c)) {
        // The text stands in quotes so that an empty one, or one with spaces at its ends, can
        // still be told from its neighbours.
        out << " '" << l->text << "' " << l->key << ' ' << l->fontSize << ' '
            << static_cast<int>(l->align) << l->alignTop << l->bold << ' ';
        Write(out, l->outline);
        out << ' ';
        Write(out, l->backing);
    }
    if (auto* s = dynamic_cast<const Sprite*>(&c))
        out << ' ' << s->spriteName;
    if (auto* p = dynamic_cast<const Photo*>(&c))
        out << ' ' << p->textureName;
    if (auto* b = dynamic_cast<const Button*>(&c)) {
        // Shortcuts are written in their stored order, so the same keys in another order count as
        // a difference.
        for (const std::string& key : b->shortcuts)
            out << " key:" << key;
        out << ' ' << b->hintKey;
    }
    if (auto* p = dynamic_cast<const Panel*>(&c))
        out << ' ' << p->alpha << p->clip << ' ' << p->clipSize.x << 'x' << p->clipSize.y;
    if (auto* t = dynamic_cast<const TableLayout*>(&c))
        out << ' ' << t->rowHeight;
    if (auto* q = dynamic_cast<const Quad3D*>(&c)) {
        out << ' ' << q->picture << ' ' << q->width << 'x' << q->length << ' ' << q->layer
            << q->doubleSided << ' ';
        Write(out, q->color);
    }
    if (auto* l = dynamic_cast<const Label3D*>(&c)) {
        out << ' ' << l->text << ' ' << l->size << ' ';
        Write(out, l->color);
    }
    if (auto* b = dynamic_cast<const BoxCollider*>(&c)) {
        out << ' ';
        Write(out, b->center);
        out << ' ';
        Write(out, b->size);
    }
    if (auto* cam = dynamic_cast<const Camera*>(&c))
        out << ' ' << cam->fieldOfView << ' ' << cam->lensShift.x << ',' << cam->lensShift.y;
    if (auto* f = dynamic_cast<const ScreenFader*>(&c)) {
        out << ' ';
        Write(out, f->color);
    }
    if (auto* s = dynamic_cast<const ShowHideAI*>(&c)) {
        // The three linked objects are written as names, with "-" for each that is not set.
        out << ' ' << s->Speed << ' ' << s->YPositionFrom << ' ' << s->YPositionTo << ' '
            << NameOf(s->PanelToFade) << ' ' << NameOf(s->PanelToFade2) << ' '
            << NameOf(s->ContainerToMove);
    }
    if (auto* r = dynamic_cast<const Rotator*>(&c))
        out << ' ' << r->xSpeed << ',' << r->ySpeed << ',' << r->zSpeed;
    if (auto* t = dynamic_cast<const TipsAI*>(&c)) {
        out << ' ';
        Write(out, t->FlashColor1);
        out << ' ';
        Write(out, t->FlashColor2);
    }
    if (auto* d = dynamic_cast<const DialogTipAI*>(&c))
        out << ' ' << NameOf(d->Message);
    if (auto* a = dynamic_cast<const ScreenAnchor*>(&c))
        out << ' ' << a->edge << ' ' << a->tallEdge;
    if (auto* t = dynamic_cast<const ArrangedPlace*>(&c)) {
        // A LargePlace is also an ArrangedPlace: its screen is written first, then the values that
        // both have.
        if (auto* large = dynamic_cast<const LargePlace*>(t))
            out << ' ' << large->screen;
        // Two digits tell whether a position and a size are set, and only the position's value
        // follows. A place at 1,2,3 without a size therefore ends in "101,2,3": 1 for the
        // position, 0 for the size, then the coordinates. The check before reading the position is
        // needed because an empty optional must not be dereferenced.
        out << ' ' << t->sprite << ' ' << t->position.has_value() << t->size.has_value();
        if (t->position)
            Write(out, *t->position);
    }
    if (auto* v = dynamic_cast<const CardView*>(&c)) {
        out << ' ' << v->handCardHeight << ' ' << v->tableCardHeight << ' ' << v->opponentCardHeight
            << ' ' << v->handOverlap << ' ' << v->glideTime;
    }
    if (auto* hub = dynamic_cast<const GameHubAI*>(&c))
        out << ' ' << hub->IssueAddress << ' ' << hub->leaderBoardID;
    if (auto* add = dynamic_cast<const ButtonAddGame*>(&c)) {
        out << ' ' << NameOf(add->ScrollView) << ' ' << NameOf(add->GamesList) << ' '
            << NameOf(add->EntryTemplate);
    }
}

// Describes every object of a scene in order: its place in the tree, tag, switch, placement,
// its components' classes, and the values that the layouts give components.
std::string Describe(const Scene& scene) {
    // One line is written for each object, in index order, so the same objects in another order
    // give a different text.
    std::ostringstream out;
    for (size_t i = 0; i < scene.Size(); ++i) {
        const GameObject& o = scene.At(i);
        // An object without a parent starts with a bare "/". The switch is the object's own, so an
        // object that is on below a parent that is off still reads as on.
        out << (o.Parent() ? o.Parent()->Name() : "") << '/' << o.Name() << ' ' << o.Tag() << ' '
            << o.ActiveSelf() << ' ';
        // Placement is written relative to the parent, so moving a parent changes its own line and
        // not those of its children.
        Write(out, o.GetTransform().LocalPosition());
        out << ' ';
        Write(out, o.GetTransform().LocalEulerAngles());
        out << ' ';
        Write(out, o.GetTransform().LocalScale());
        for (const auto& c : o.Components()) {
            // Dereferencing the component makes typeid give its actual class rather than
            // Component. The spelling of the name depends on the compiler, which does no harm as
            // both texts come from the same program.
            out << " +" << typeid(*c).name();
            WriteSettings(out, *c);
        }
        out << '\n';
    }
    return out.str();
}

// The scene built without a plan gives the expected text, and two games built from one plan must
// give the same.
TEST(ScenePlan, BuildsSceneAfterSceneTheSameAsTheContentFolderDoes) {
    SceneContent content;
    ScenePlan plan;
    std::string error;
    ASSERT_TRUE(LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, content, error)) << error;
    ASSERT_TRUE(PlanScene(content, plan, error)) << error;

    HeadlessGame straight;
    ASSERT_TRUE(straight.Build(error)) << error;
    // Described before any Start, as the planned games are too, so the texts compare what building
    // made and not what running changed.
    const std::string expected = Describe(straight.GetEngine().GetScene());
    // Guards against an empty comparison: two scenes without objects would describe alike and
    // pass.
    ASSERT_GT(straight.GetEngine().GetScene().Size(), 100u);
    // The second round is the one that shows a plan can be used again: it fails if building or
    // running the first game altered the plan.
    for (int build = 1; build <= 2; ++build) {
        SCOPED_TRACE("build " + std::to_string(build) + " from one plan");
        // Each game gets another number, 1 and then 2, and the scene must not depend on it.
        HeadlessGame game(static_cast<uint64_t>(build));
        ASSERT_TRUE(game.Build(plan, error)) << error;
        EXPECT_EQ(Describe(game.GetEngine().GetScene()), expected);
        // Starting comes after the comparison, and lets the second build meet a plan whose first
        // scene has already been started.
        game.Start();
    }
}

}  // namespace
}  // namespace pelumo
