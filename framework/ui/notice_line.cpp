#include "framework/ui/notice_line.h"

#include "platform/engine/game_object.h"

void NoticeLine::Show(const std::string& line) {
    if (text) text->text = line;
    gameObject().SetActive(true);
    StopAllCoroutines();
    // Real time: a frozen run's time scale may still be 0 when the menu comes back.
    StartCoroutine([](NoticeLine& self) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{self.shownSeconds};
        self.gameObject().SetActive(false);
    }(*this));
}
