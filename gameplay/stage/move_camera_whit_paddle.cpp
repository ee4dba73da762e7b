/*
 * Places the object from the paddle's time on each Update, with speed scaling all three
 * coordinates; without a paddle it stays put.
 */
#include "gameplay/stage/move_camera_whit_paddle.h"

#include "gameplay/paddle/paddle_controller.h"
#include "platform/engine/transform.h"

void MoveCameraWhitPaddle::Update() {
    if (!paddleLogic) return;
    const engine::Vector3 local = transform().localPosition();
    if (local.x >= max || local.x <= min)
        transform().SetLocalPosition(engine::Vector3{paddleLogic->time - 0.4f, local.y, local.z} *
                                     speed);
}
