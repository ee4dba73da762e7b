/*
 * Binds the scene's tutorial screen to Next, which stores each step and then either shows the
 * following one or goes home.
 */
#include "framework/states/state_tutorial.h"

#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_home.h"
#include "framework/states/state_services.h"
#include "framework/ui/tutorial.h"

namespace Kivomar::Framework {

void StateTutorial::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    SceneBaseState::OnSceneLoaded(scene, mode);
    m_tutorial = scene.FindObjectOfType<Tutorial>();
    if (!m_tutorial) return;
    next_.Bind(*m_tutorial, m_tutorial->OnNext, *this, [this] { Next(); });
    m_tutorial->Setup(RequiredUserData().TutorialStep());
}

void StateTutorial::Exit() {
    next_.Unbind();
    m_tutorial = nullptr;
    SceneBaseState::Exit();
}

// The step is raised before completion is tested, so the test sees the new one: from step 2, 3 is
// saved and then checked. Progress is kept even when there is no tutorial screen.
void StateTutorial::Next() {
    IUserData& userData = RequiredUserData();
    userData.SetTutorialStep(userData.TutorialStep() + 1);
    userData.Save();
    if (userData.IsCompletedTutorial()) {
        StateMachine->ChangeState<StateHome>();
    } else if (m_tutorial) {
        m_tutorial->Setup(userData.TutorialStep());
    }
}

}  // namespace Kivomar::Framework
