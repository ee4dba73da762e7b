/*
 * Checks how SkinManager picks a template and how SkinLoader swaps its view to match. Two
 * templates, "classic" and "neon", are built in memory and put into the engine's resources, and
 * the fixture declares the screen types whose attributes name them. The tests then switch
 * templates through LoadTemplate or NextSkin and read the result from m_Skin, Current() and
 * GetData(). The loader test goes one step further and follows the view object in the scene
 * through a reload.
 */
#include "framework/ui/skin_manager.h"

#include "core/registry/bootstrap.h"
#include "framework/ui/skin_loader.h"
#include "framework/ui/template_data.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Kivomar::Framework::ScreenData;
using Kivomar::Framework::SkinAttribute;
using Kivomar::Framework::SkinLoader;
using Kivomar::Framework::SkinManager;
using Kivomar::Framework::TemplateData;

struct ClassicHome {
    static inline const SkinAttribute skinAttribute{"classic"};
};
struct NeonHome {
    static inline const SkinAttribute skinAttribute{"neon"};
};
// Its attribute names no template, so it must add no entry to Skins().
struct PlainScreen {
    static inline const SkinAttribute skinAttribute{};
};

// A template whose "Home" view is an object named `<template>Home`.
std::shared_ptr<TemplateData> Template(const std::string& name) {
    auto data = std::make_shared<TemplateData>();
    data->Name = name;
    auto home = std::make_shared<ScreenData>();
    home->Tag = "Home";
    // The builder does nothing: the tests tell views apart by object name alone, such as
    // "neonHome".
    home->view = {name + "Home", [](engine::GameObject&) {}};
    data->Data.push_back(home);
    return data;
}

class SkinManagerTest : public ::testing::Test {
  protected:
    SkinManagerTest() {
        engine.resources().Add("classic", Template("classic"));
        engine.resources().Add("neon", Template("neon"));
        engine::GameObject& root = engine.CreateGameObject("Bootstrap");
        root.AddComponent<Kivomar::HarborSDK::Bootstrap>();
        manager = &root.CreateChild("SkinManager").AddComponent<SkinManager>();
        // PlainScreen sits between the other two, so the order test also shows that it leaves no
        // gap.
        manager->DeclareScreens<ClassicHome, PlainScreen, NeonHome>();
        engine.Step();
        manager->Startup();
    }

    engine::Engine engine;
    SkinManager* manager = nullptr;
};

TEST_F(SkinManagerTest, TheDeclaredTemplatesAreOfferedInDeclarationOrder) {
    EXPECT_EQ(manager->Skins(), (std::vector<std::string>{"classic", "neon"}));
}

TEST_F(SkinManagerTest, NextSkinStepsThroughTheTemplatesAndWraps) {
    struct Case {
        std::string from;
        std::string to;
    };
    // "neon" is last and wraps to "classic"; the last two names are not among the declared
    // templates, so stepping from them lands on the first one.
    const std::vector<Case> cases = {
        {"classic", "neon"}, {"neon", "classic"}, {"", "classic"}, {"retired", "classic"}};
    for (const Case& c : cases) {
        // Set directly, without LoadTemplate, because "retired" has no template to load.
        manager->m_Skin = c.from;
        manager->NextSkin();
        EXPECT_EQ(manager->m_Skin, c.to) << "from '" << c.from << "'";
        EXPECT_EQ(manager->Current()->Name, c.to);
    }
}

TEST_F(SkinManagerTest, AnUnknownTemplateKeepsTheCurrentOne) {
    manager->LoadTemplate("neon");
    manager->LoadTemplate("missing");
    EXPECT_EQ(manager->m_Skin, "neon");
    EXPECT_EQ(manager->Current()->Name, "neon");
}

TEST_F(SkinManagerTest, ScreenViewsAreFoundByTagInAnyLetterCase) {
    manager->LoadTemplate("neon");
    ASSERT_NE(manager->GetData("HOME"), nullptr);
    EXPECT_EQ(manager->GetData("home")->view.name, "neonHome");
    EXPECT_EQ(manager->GetData("Settings"), nullptr);
}

TEST_F(SkinManagerTest, WithoutDeclaredTemplatesNextSkinKeepsTheCurrentOne) {
    engine::GameObject& other = engine.CreateGameObject("Other");
    SkinManager& bare = other.AddComponent<SkinManager>();
    bare.Startup();
    // This manager declares no screens, yet "classic" loads because the templates are in the
    // resources of the engine both managers share.
    bare.LoadTemplate("classic");
    bare.NextSkin();
    EXPECT_EQ(bare.m_Skin, "classic");
}

TEST_F(SkinManagerTest, TheLoaderReplacesItsViewAtOnceWhenTheTemplateChanges) {
    manager->LoadTemplate("classic");
    engine::GameObject& screen = engine.CreateGameObject("Screen");
    // Inactive while the loader is added, so that m_ViewName is set before waking reads it.
    screen.SetActive(false);
    SkinLoader& loader = screen.AddComponent<SkinLoader>();
    loader.m_ViewName = "home";
    screen.SetActive(true);  // wakes: loads the view
    ASSERT_TRUE(loader.m_instance);
    EXPECT_EQ(loader.m_instance->name(), "classicHome");
    // Kept because Reload points m_instance at the new view; it is read only before the next Step.
    engine::GameObject* old = loader.m_instance.get();

    manager->NextSkin();
    loader.Reload();
    EXPECT_EQ(loader.m_instance->name(), "neonHome");
    EXPECT_FALSE(old->activeSelf());  // lookups of active objects no longer find it
    EXPECT_EQ(engine.Find("classicHome"), nullptr);
    engine.Step();
    EXPECT_EQ(engine.FindObjectsOfType<SkinLoader>().size(), 1u);
}

}  // namespace
