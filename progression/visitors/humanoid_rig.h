#pragma once
// The joints of a visitor's body, as paths under the figure's root, and the body's measures in
// metres for a figure of kRigHeight (a figure of another height is the same rig scaled). The
// root stands at the feet and faces +z; a joint's x rotation swings its limb, positive
// backwards. The body is the root's first child, "Hips".

#include <string_view>

namespace humanoid_rig {

inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kSpine = "Hips/Spine";
inline constexpr std::string_view kHead = "Hips/Spine/Head";
inline constexpr std::string_view kArmL = "Hips/Spine/ArmL";
inline constexpr std::string_view kArmR = "Hips/Spine/ArmR";
inline constexpr std::string_view kForearmL = "Hips/Spine/ArmL/ForearmL";
inline constexpr std::string_view kForearmR = "Hips/Spine/ArmR/ForearmR";
inline constexpr std::string_view kHandL = "Hips/Spine/ArmL/ForearmL/HandL";
inline constexpr std::string_view kHandR = "Hips/Spine/ArmR/ForearmR/HandR";
inline constexpr std::string_view kLegL = "Hips/LegL";
inline constexpr std::string_view kLegR = "Hips/LegR";
inline constexpr std::string_view kShinL = "Hips/LegL/ShinL";
inline constexpr std::string_view kShinR = "Hips/LegR/ShinR";
inline constexpr std::string_view kFootL = "Hips/LegL/ShinL/FootL";
inline constexpr std::string_view kFootR = "Hips/LegR/ShinR/FootR";

inline constexpr float kRigHeight = 1.73f;  // sole to the top of the head
inline constexpr float kThigh = 0.43f;
inline constexpr float kShin = 0.43f;
inline constexpr float kAnkle = 0.07f;  // sole to the ankle joint
inline constexpr float kLeg = kThigh + kShin;
inline constexpr float kHipJointBelowHips = 0.05f;
inline constexpr float kHipWidth = 0.09f;  // hips centre to each leg joint
inline constexpr float kHipsHeight = kAnkle + kLeg + kHipJointBelowHips;  // standing straight
inline constexpr float kSpineAboveHips = 0.04f;
inline constexpr float kShoulderHeight = 0.40f;  // above the spine joint
inline constexpr float kShoulderWidth = 0.21f;
inline constexpr float kHeadAboveSpine = 0.47f;
inline constexpr float kUpperArm = 0.28f;
inline constexpr float kForearm = 0.24f;

}  // namespace humanoid_rig
