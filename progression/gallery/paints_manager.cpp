/*
 * Fills the manager's references with one scene search for each condition type.
 */
#include "progression/gallery/paints_manager.h"

#include "platform/engine/engine.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/paintings_progres_3stars_music.h"
#include "progression/gallery/paintings_progres_ads.h"
#include "progression/gallery/paintings_progres_after_time.h"
#include "progression/gallery/paintings_progres_stars.h"
#include "progression/gallery/paintings_progres_unlock_arts.h"

// The searches are made only here, so the references reflect the scene at this moment; a condition
// attached later is not picked up. A reference can stay empty, so whoever uses one has to check it
// first.
void PaintsManager::Awake() {
    paintingsProgresStars = engine().FindObjectOfType<PaintingsProgresStars>(true);
    paintingsProgres3StarsMusic = engine().FindObjectOfType<PaintingsProgres3StarsMusic>(true);
    paintingsProgresADS = engine().FindObjectOfType<PaintingsProgresADS>(true);
    paintingsProgresAfterTime = engine().FindObjectOfType<PaintingsProgresAfterTime>(true);
    paintingProgresShare = engine().FindObjectOfType<PaintingProgresShare>(true);
    paintingsProgresUnlockArts = engine().FindObjectOfType<PaintingsProgresUnlockArts>(true);
}
