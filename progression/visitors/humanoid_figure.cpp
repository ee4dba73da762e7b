/*
 * Draws a random look and builds a figure from primitive meshes on a tree of joints: hips under
 * the root, spine and legs under the hips, head and arms under the spine. Meshes hang beside the
 * joints as leaves, and a single uniform scale on the root brings the whole rig to the look's
 * height. The materials are made once per figure and shared by its parts. While the builders run
 * they collect the small parts in one list, which finally moves into the root's FigureDetail.
 */
#include "progression/visitors/humanoid_figure.h"

#include "platform/engine/transform.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "progression/visitors/figure_detail.h"
#include "progression/visitors/humanoid_rig.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
namespace rig = humanoid_rig;

// Gallery-goers' clothes: mostly muted, a few bright pieces so a crowd is not uniform.
constexpr std::array kShirts = {
    Color{0.78f, 0.20f, 0.18f, 1}, Color{0.20f, 0.36f, 0.62f, 1}, Color{0.92f, 0.90f, 0.84f, 1},
    Color{0.24f, 0.50f, 0.36f, 1}, Color{0.95f, 0.72f, 0.20f, 1}, Color{0.45f, 0.28f, 0.52f, 1},
    Color{0.16f, 0.17f, 0.20f, 1}, Color{0.86f, 0.48f, 0.58f, 1}, Color{0.30f, 0.62f, 0.72f, 1},
};
constexpr std::array kTrousers = {
    Color{0.18f, 0.24f, 0.38f, 1}, Color{0.12f, 0.12f, 0.14f, 1}, Color{0.62f, 0.55f, 0.40f, 1},
    Color{0.40f, 0.40f, 0.43f, 1}, Color{0.36f, 0.25f, 0.18f, 1}, Color{0.30f, 0.40f, 0.58f, 1},
};
constexpr std::array kSkins = {
    Color{0.96f, 0.80f, 0.69f, 1}, Color{0.89f, 0.69f, 0.55f, 1}, Color{0.78f, 0.57f, 0.42f, 1},
    Color{0.62f, 0.43f, 0.30f, 1}, Color{0.45f, 0.30f, 0.21f, 1}, Color{0.33f, 0.22f, 0.16f, 1},
};
constexpr std::array kHair = {
    Color{0.08f, 0.06f, 0.05f, 1}, Color{0.30f, 0.19f, 0.10f, 1}, Color{0.80f, 0.66f, 0.38f, 1},
    Color{0.62f, 0.62f, 0.62f, 1}, Color{0.52f, 0.22f, 0.10f, 1},
};
constexpr std::array kShoes = {Color{0.08f, 0.08f, 0.09f, 1}, Color{0.32f, 0.20f, 0.12f, 1},
                               Color{0.90f, 0.90f, 0.90f, 1}};

// The integer range leaves out its upper end, so the array's size is the right bound and the last
// colour can still be drawn. The array must not be empty.
template <class Array>
Color Pick(engine::Random& random, const Array& colours) {
    return colours[static_cast<size_t>(random.NextRange(0, static_cast<int>(colours.size())))];
}

// Each call makes a new material, so changing the colours of one figure leaves the others alone.
std::shared_ptr<engine::Material> Paint(const Color& colour) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(colour);
    return material;
}

struct Paints {
    std::shared_ptr<engine::Material> skin, hair, shirt, trousers, shoes, nose;
};

// The small parts, which a far figure leaves out.
using Details = std::vector<engine::Ref<engine::Renderer>>;

// `at` is relative to the parent joint. The joint carries no mesh itself, so turning it swings
// everything below it without distorting any part.
GameObject& Joint(GameObject& parent, std::string_view name, Vector3 at) {
    GameObject& joint = parent.CreateChild(std::string(name));
    joint.transform().SetLocalPosition(at);
    return joint;
}

// A mesh hanging off a joint; its scale stays on the mesh so the joints below stay unscaled.
engine::MeshRenderer& Part(GameObject& joint, std::string name, PrimitiveType shape, Vector3 at,
                           Vector3 size, const std::shared_ptr<engine::Material>& paint) {
    GameObject& part = joint.CreateChild(std::move(name));
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale(size);
    auto& mesh = part.AddComponent<engine::MeshFilter>();
    mesh.mesh = shape;
    // A dozen people of twenty-odd parts each: the coarse cut keeps them cheap to draw, and at
    // their size on screen it still reads round.
    mesh.detail = engine::MeshDetail::Low;
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = paint;
    return renderer;
}

// Lists the part's renderer among those FigureDetail may switch off; parts not passed through here
// stay visible at any distance.
void Detail(Details& details, engine::MeshRenderer& part) {
    details.emplace_back(part);
}

// Cylinders are 2 high and 1 across: a limb of `length` and `width` hanging down from its joint.
void Limb(GameObject& joint, std::string name, float length, float width,
          const std::shared_ptr<engine::Material>& paint) {
    // The mesh is centred on its own origin, so it is moved down by half its length to put its top
    // at the joint. A limb of length 0.4 gets a height scale of 0.2, which makes it 0.4 high, and
    // a centre at -0.2.
    Part(joint, std::move(name), PrimitiveType::Cylinder, {0, -length / 2, 0},
         {width, length / 2, width}, paint);
}

// The neck belongs to the spine and stays put when the head turns, while skull, nose and hair hang
// from the Head joint and follow it. Only the nose counts as a small part.
void BuildHead(GameObject& spine, const FigureLook& look, const Paints& paints, Details& details) {
    Part(spine, "Neck", PrimitiveType::Cylinder, {0, rig::kHeadAboveSpine - 0.02f, 0},
         {0.085f, 0.05f, 0.085f}, paints.skin);
    GameObject& head = Joint(spine, "Head", {0, rig::kHeadAboveSpine, 0});
    Part(head, "Skull", PrimitiveType::Sphere, {0, 0.12f, 0.01f}, {0.19f, 0.23f, 0.21f},
         paints.skin);
    Detail(details, Part(head, "Nose", PrimitiveType::Sphere, {0, 0.1f, 0.115f},
                         {0.035f, 0.05f, 0.05f}, paints.nose));
    // Hair sits up and back, leaving the face free, so a figure's heading reads from afar.
    Part(head, "Hair", PrimitiveType::Sphere, {0, 0.15f, -0.018f}, {0.205f, 0.2f, 0.215f},
         paints.hair);
    // Long hair adds a capsule lower and further back than the hair sphere, and the sphere stays
    // as it is.
    if (look.longHair) {
        Part(head, "HairBack", PrimitiveType::Capsule, {0, 0.04f, -0.07f}, {0.19f, 0.12f, 0.09f},
             paints.hair);
    }
}

// Chains shoulder, elbow and wrist, each joint one limb length below the last, so bending one
// carries along all that hangs from it. The spheres at shoulder and elbow cover the ends of the
// cylinders where they meet. `side` ends every name, which keeps the two arms' joints apart, as in
// "ArmL" and "ArmR".
void BuildArm(GameObject& spine, std::string_view side, float x, const FigureLook& look,
              const Paints& paints, Details& details) {
    const std::string s(side);
    GameObject& arm = Joint(spine, "Arm" + s, {x, rig::kShoulderHeight, 0});
    Detail(details, Part(arm, "Shoulder" + s, PrimitiveType::Sphere, {0, 0, 0}, {0.1f, 0.1f, 0.1f},
                         paints.shirt));
    Limb(arm, "UpperArm" + s, rig::kUpperArm, 0.085f, paints.shirt);
    GameObject& forearm = Joint(arm, "Forearm" + s, {0, -rig::kUpperArm, 0});
    // Short sleeves change only the paint from the elbow down; shoulder and upper arm keep the
    // shirt's.
    const auto& sleeve = look.shortSleeves ? paints.skin : paints.shirt;
    Detail(details, Part(forearm, "Elbow" + s, PrimitiveType::Sphere, {0, 0, 0},
                         {0.08f, 0.08f, 0.08f}, sleeve));
    Limb(forearm, "LowerArm" + s, rig::kForearm, 0.07f, sleeve);
    GameObject& hand = Joint(forearm, "Hand" + s, {0, -rig::kForearm, 0});
    Detail(details, Part(hand, "Palm" + s, PrimitiveType::Sphere, {0, -0.04f, 0.005f},
                         {0.07f, 0.11f, 0.05f}, paints.skin));
}

// Follows the arm's scheme with hip, knee and ankle. Of its parts only the knee sphere is a
// detail, so a far figure keeps its thighs, lower legs and shoes.
void BuildLeg(GameObject& hips, std::string_view side, float x, const Paints& paints,
              Details& details) {
    const std::string s(side);
    GameObject& leg = Joint(hips, "Leg" + s, {x, -rig::kHipJointBelowHips, 0});
    Limb(leg, "Thigh" + s, rig::kThigh, 0.145f, paints.trousers);
    GameObject& shin = Joint(leg, "Shin" + s, {0, -rig::kThigh, 0});
    Detail(details, Part(shin, "Knee" + s, PrimitiveType::Sphere, {0, 0, 0},
                         {0.125f, 0.125f, 0.125f}, paints.trousers));
    Limb(shin, "LowerLeg" + s, rig::kShin, 0.105f, paints.trousers);
    GameObject& foot = Joint(shin, "Foot" + s, {0, -rig::kShin, 0});
    // Centred half the ankle height below the foot joint, so the top of the shoe meets the joint
    // and its sole lies kAnkle below. The forward shift makes the 0.25 long shoe reach 0.17 ahead
    // of the ankle and 0.08 behind it.
    Part(foot, "Shoe" + s, PrimitiveType::Cube, {0, -rig::kAnkle / 2, 0.045f},
         {0.1f, rig::kAnkle, 0.25f}, paints.shoes);
}

}  // namespace

// The number and order of the draws are part of the result: one more draw here changes the rest of
// this look and whatever the caller draws from the same generator afterwards.
FigureLook RandomFigureLook(engine::Random& random) {
    FigureLook look;
    look.skin = Pick(random, kSkins);
    look.hair = Pick(random, kHair);
    look.shirt = Pick(random, kShirts);
    look.trousers = Pick(random, kTrousers);
    look.shoes = Pick(random, kShoes);
    look.height = random.NextRange(1.58f, 1.92f);
    // The range gives 0, 1 or 2, so one figure in three has short sleeves. Long hair is a separate
    // draw with the same odds.
    look.shortSleeves = random.NextRange(0, 3) == 0;
    look.longHair = random.NextRange(0, 3) == 0;
    return look;
}

void BuildHumanoidFigure(GameObject& root, const FigureLook& look) {
    // Green and blue are cut more than red, which makes the nose darker and a little redder than
    // the face around it: skin of 0.96, 0.80, 0.69 gives about 0.86, 0.66, 0.55.
    const Color nose{look.skin.r * 0.9f, look.skin.g * 0.82f, look.skin.b * 0.8f, 1};
    const Paints paints{Paint(look.skin),     Paint(look.hair),  Paint(look.shirt),
                        Paint(look.trousers), Paint(look.shoes), Paint(nose)};
    // A look exactly as tall as the rig gives 1. Scaling all three axes alike keeps the
    // proportions, and limbs do not skew when their joints turn.
    const float scale = look.height / rig::kRigHeight;
    root.transform().SetLocalScale({scale, scale, scale});

    // The first object created under the root, so that it becomes the first child, which
    // DancingHumanoid takes as the body the dances move.
    GameObject& hips = Joint(root, rig::kHips, {0, rig::kHipsHeight, 0});
    Part(hips, "Pelvis", PrimitiveType::Capsule, {0, -0.03f, 0}, {0.3f, 0.09f, 0.19f},
         paints.trousers);
    GameObject& spine = Joint(hips, "Spine", {0, rig::kSpineAboveHips, 0});
    Part(spine, "Torso", PrimitiveType::Capsule, {0, 0.22f, 0}, {0.34f, 0.22f, 0.2f}, paints.shirt);
    Details details;
    BuildHead(spine, look, paints, details);
    // The two sides differ only in the name's suffix and the sign of x.
    BuildArm(spine, "L", rig::kShoulderWidth, look, paints, details);
    BuildArm(spine, "R", -rig::kShoulderWidth, look, paints, details);
    BuildLeg(hips, "L", rig::kHipWidth, paints, details);
    BuildLeg(hips, "R", -rig::kHipWidth, paints, details);
    // Comes last because the list is moved away here, after every builder has added to it.
    root.AddComponent<FigureDetail>().details = std::move(details);
}
