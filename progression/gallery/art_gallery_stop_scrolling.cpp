/*
 * Works out both of the controller's stop flags afresh each frame from the pictures' places and
 * positions.
 */
#include "progression/gallery/art_gallery_stop_scrolling.h"

#include "platform/engine/transform.h"
#include "progression/gallery/art_gallery_controller.h"
#include "progression/gallery/art_gallery_painting.h"

void ArtGalleryStopScrolling::Update() {
    if (!artGalleryController) return;
    artGalleryController->scrollleft = artGalleryPainting &&
                                       artGalleryPainting->idInStructure == 1 &&
                                       artGalleryPainting->transform().position().x > kFirstStop;
    bool atLast = false;
    // Which picture carries lastId depends on the collection's size, so all are searched: one that
    // began at place 6 reaches 30 after two recyclings.
    for (const auto& painting : allPaintings) {
        if (painting && painting->idInStructure == lastId &&
            painting->transform().position().x < lastStop)
            atLast = true;
    }
    artGalleryController->scrollright = atLast;
}
